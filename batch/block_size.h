// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace velmora::batch {

// The size of the blocks a sheet is read and written in: large enough that
// a call per block costs nothing, small enough that memory stays flat.
inline constexpr std::size_t kBlockSize = std::size_t{1} << 20;

}  // namespace velmora::batch
