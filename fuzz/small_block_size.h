// SPDX-License-Identifier: MIT
// block_size.h of the engine the fuzzers link (see CMakeLists.txt).
#pragma once

#include <cstddef>

namespace velmora::batch {

// Blocks of 64 bytes: a fuzz input of a few hundred bytes crosses many block
// ends, as a sheet of megabytes does with the program's, and no input costs
// buffers of a megabyte, which under AddressSanitizer would take most of
// each run.
inline constexpr std::size_t kBlockSize = 64;

}  // namespace velmora::batch
