// SPDX-License-Identifier: MIT
#pragma once

namespace velmora::batch {

// The language of the column names the program writes and of its own
// messages. The window's messages are its own, in Chinese, either way.
enum class Language { kChinese, kEnglish };

}  // namespace velmora::batch
