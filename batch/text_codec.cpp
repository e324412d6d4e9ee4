// SPDX-License-Identifier: MIT
#include "text_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "gb18030_tables.h"

namespace velmora::batch {
namespace {

constexpr std::uint32_t kMaxCodePoint = 0x10FFFF;
constexpr std::uint32_t kEuroSign = 0x20AC;

// Length of the ASCII run at the start of `bytes`, eight bytes at a time.
std::size_t AsciiPrefix(std::string_view bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

bool IsTrail(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of `bytes`; 0
// when it is invalid, and -1 when it is cut off by the end of `bytes`.
int Utf8SequenceLength(std::string_view bytes) {
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  int length;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= bytes.size()) return -1;
    const auto b = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    if (i == 1 ? (b < low || b > high) : !IsTrail(b)) return 0;
  }
  return length;
}

void AppendUtf8(std::uint32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// Four-byte sequences are counted from 81 30 81 30; the first of the
// supplementary planes is 90 30 81 30.
constexpr std::uint32_t kSupplementaryFirstIndex = (0x90 - 0x81) * 12600;

std::uint32_t FourByteIndex(unsigned char b1, unsigned char b2, unsigned char b3,
                            unsigned char b4) {
  return (((b1 - 0x81u) * 10 + (b2 - 0x30u)) * 126 + (b3 - 0x81u)) * 10 + (b4 - 0x30u);
}

// The code point of a four-byte index, or nothing past the mapped ranges.
bool FourByteCodePoint(std::uint32_t index, std::uint32_t& code_point) {
  if (index < gb18030::kFourByteBmpCount) {
    const auto* runs = gb18030::kFourByteRuns;
    const auto* run = std::upper_bound(runs, runs + gb18030::kFourByteRunCount, index,
                                       [](std::uint32_t i, const gb18030::FourByteRun& r) {
                                         return i < r.first_index;
                                       }) -
                      1;
    code_point = run->first_code_point + (index - run->first_index);
    return true;
  }
  if (index < kSupplementaryFirstIndex) return false;
  code_point = 0x10000 + (index - kSupplementaryFirstIndex);
  return code_point <= kMaxCodePoint;
}

int TrailSlot(unsigned char trail) {
  if (trail >= 0x40 && trail <= 0x7E) return trail - 0x40;
  if (trail >= 0x80 && trail <= 0xFE) return trail - 0x80 + (0x7E - 0x40 + 1);
  return -1;
}

// The two-byte sequence of each code point of the Basic Multilingual Plane
// that has one (lead byte high, trail byte low), 0 for the others.
const std::array<std::uint16_t, 0x10000>& TwoByteOf() {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
    t->fill(0);
    for (int lead = 0; lead < gb18030::kLeadCount; ++lead) {
      for (int trail = 0; trail < gb18030::kTrailCount; ++trail) {
        const int trail_byte = trail < 0x3F ? 0x40 + trail : 0x80 + (trail - 0x3F);
        (*t)[gb18030::kTwoByte[lead * gb18030::kTrailCount + trail]] =
            static_cast<std::uint16_t>((0x81 + lead) << 8 | trail_byte);
      }
    }
    return t;
  }();
  return *table;
}

// The code point of the well-formed UTF-8 sequence at `at`, which it steps
// past.
std::uint32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  const auto b0 = static_cast<unsigned char>(utf8[at]);
  const int length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
  std::uint32_t code_point = length == 1 ? b0 : b0 & (0x7F >> length);
  for (int k = 1; k < length; ++k)
    code_point = code_point << 6 | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
  at += static_cast<std::size_t>(length);
  return code_point;
}

void AppendFourByte(std::uint32_t index, std::string& out) {
  out += static_cast<char>(0x81 + index / 12600);
  out += static_cast<char>(0x30 + index / 1260 % 10);
  out += static_cast<char>(0x81 + index / 10 % 126);
  out += static_cast<char>(0x30 + index % 10);
}

void AppendGb18030(std::uint32_t code_point, std::string& out) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
    return;
  }
  if (code_point >= 0x10000) {
    AppendFourByte(kSupplementaryFirstIndex + (code_point - 0x10000), out);
    return;
  }
  if (const std::uint16_t two = TwoByteOf()[code_point]; two != 0) {
    out += static_cast<char>(two >> 8);
    out += static_cast<char>(two & 0xFF);
    return;
  }
  const auto* runs = gb18030::kFourByteRuns;
  const auto* run = std::upper_bound(runs, runs + gb18030::kFourByteRunCount, code_point,
                                     [](std::uint32_t c, const gb18030::FourByteRun& r) {
                                       return c < r.first_code_point;
                                     }) -
                    1;
  AppendFourByte(run->first_index + (code_point - run->first_code_point), out);
}

}  // namespace

CodecProgress CheckUtf8(std::string_view bytes, bool at_end) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiPrefix(bytes.substr(i));
    if (i == bytes.size()) break;
    const int length = Utf8SequenceLength(bytes.substr(i));
    if (length == 0 || (length < 0 && at_end)) return {i, true};
    if (length < 0) break;
    i += static_cast<std::size_t>(length);
  }
  return {i, false};
}

CodecProgress DecodeGb18030(std::string_view bytes, bool at_end, std::string* out) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t ascii = AsciiPrefix(bytes.substr(i));
    if (out) out->append(bytes.substr(i, ascii));
    i += ascii;
    if (i == bytes.size()) break;
    const std::size_t left = bytes.size() - i;
    const auto b1 = static_cast<unsigned char>(bytes[i]);
    if (b1 == 0x80) {
      if (out) AppendUtf8(kEuroSign, *out);
      ++i;
      continue;
    }
    if (b1 == 0xFF) return {i, true};
    if (left < 2) {
      if (at_end) return {i, true};
      break;
    }
    const auto b2 = static_cast<unsigned char>(bytes[i + 1]);
    if (const int slot = TrailSlot(b2); slot >= 0) {
      if (out) AppendUtf8(gb18030::kTwoByte[(b1 - 0x81) * gb18030::kTrailCount + slot], *out);
      i += 2;
      continue;
    }
    if (b2 < 0x30 || b2 > 0x39) return {i, true};
    if (left < 4) {
      // A third byte already there must be able to go on.
      const bool third_bad = left == 3 && (static_cast<unsigned char>(bytes[i + 2]) < 0x81 ||
                                           static_cast<unsigned char>(bytes[i + 2]) > 0xFE);
      if (at_end || third_bad) return {i, true};
      break;
    }
    const auto b3 = static_cast<unsigned char>(bytes[i + 2]);
    const auto b4 = static_cast<unsigned char>(bytes[i + 3]);
    std::uint32_t code_point;
    if (b3 < 0x81 || b3 > 0xFE || b4 < 0x30 || b4 > 0x39 ||
        !FourByteCodePoint(FourByteIndex(b1, b2, b3, b4), code_point)) {
      return {i, true};
    }
    if (out) AppendUtf8(code_point, *out);
    i += 4;
  }
  return {i, false};
}

void EncodeGb18030(std::string_view utf8, std::string& out) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t ascii = AsciiPrefix(utf8.substr(i));
    out.append(utf8.substr(i, ascii));
    i += ascii;
    if (i == utf8.size()) break;
    AppendGb18030(NextCodePoint(utf8, i), out);
  }
}

CodecProgress DecodeUtf16(std::string_view bytes, bool big_endian, bool at_end, std::string& out) {
  const auto unit_at = [&](std::size_t at) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return big_endian ? (first << 8 | second) : (second << 8 | first);
  };
  std::size_t i = 0;
  while (i + 2 <= bytes.size()) {
    const std::uint32_t unit = unit_at(i);
    if (unit < 0xD800 || unit > 0xDFFF) {
      AppendUtf8(unit, out);
      i += 2;
      continue;
    }
    if (unit > 0xDBFF) return {i, true};  // a low surrogate first
    if (i + 4 > bytes.size()) {
      if (at_end) return {i, true};
      return {i, false};
    }
    const std::uint32_t low = unit_at(i + 2);
    if (low < 0xDC00 || low > 0xDFFF) return {i, true};
    AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
    i += 4;
  }
  if (i < bytes.size() && at_end) return {i, true};  // half a unit at the end
  return {i, false};
}

void EncodeUtf16(std::string_view utf8, bool big_endian, std::string& out) {
  const auto append_unit = [&](std::uint32_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const std::uint32_t code_point = NextCodePoint(utf8, i);
    if (code_point < 0x10000) {
      append_unit(code_point);
    } else {
      append_unit(0xD800 + ((code_point - 0x10000) >> 10));
      append_unit(0xDC00 + ((code_point - 0x10000) & 0x3FF));
    }
  }
}

std::string_view EncodingName(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8: return "UTF-8";
    case Encoding::kGb18030: return "GB18030";
    case Encoding::kUtf16Le: return "UTF-16LE";
    case Encoding::kUtf16Be: return "UTF-16BE";
  }
  return {};
}

}  // namespace velmora::batch
