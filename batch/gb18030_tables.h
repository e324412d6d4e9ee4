// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The mapping between GB18030 and Unicode, as Windows' code page 54936 has
// it. Two-byte sequences are looked up; the four-byte sequences of the Basic
// Multilingual Plane number the code points no shorter sequence takes, in
// order, in runs; those beyond it follow from arithmetic alone.
namespace velmora::batch::gb18030 {

inline constexpr int kLeadCount = 0xFE - 0x81 + 1;                         // lead bytes 0x81-0xFE
inline constexpr int kTrailCount = (0x7E - 0x40 + 1) + (0xFE - 0x80 + 1);  // 0x40-0x7E, 0x80-0xFE
inline constexpr int kTwoByteCount = kLeadCount * kTrailCount;
inline constexpr int kFourByteRunCount = 206;
inline constexpr std::uint32_t kFourByteBmpCount = 39420;

struct FourByteRun {
  std::uint32_t first_index;       // of the four-byte sequence, counted from 81 30 81 30
  std::uint32_t first_code_point;  // its code point; the run goes on one by one
};

extern const std::uint16_t kTwoByte[kTwoByteCount];
extern const FourByteRun kFourByteRuns[kFourByteRunCount];

}  // namespace velmora::batch::gb18030
