// SPDX-License-Identifier: MIT
#include "text_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#ifdef VELMORA_CHECK_AGAINST_ICONV
#include <iconv.h>
#endif

namespace velmora::batch {
namespace {

std::string Decoded(std::string_view gb18030) {
  std::string out;
  const CodecProgress progress = DecodeGb18030(gb18030, true, &out);
  return progress.invalid ? "<invalid at " + std::to_string(progress.consumed) + ">" : out;
}

std::string Encoded(std::string_view utf8) {
  std::string out;
  EncodeGb18030(utf8, out);
  return out;
}

// Sequences of each length and each kind, both ways.
TEST(Gb18030, KnownSequences) {
  struct Known {
    std::string gb18030, utf8;
  };
  const Known known[] = {
      {"abc,1.5\r\n", "abc,1.5\r\n"},
      {"\xB9\xDC\xBE\xB6", "管径"},              // GB2312
      {"\x81\x40", "丂"},                        // GBK, below GB2312
      {"\xA1\xE6", "℃"},                         // a symbol
      {"\xA2\xE3", "€"},                         // GBK's euro, not 0x80
      {"\x81\x30\x81\x30", "\xC2\x80"},          // the first four-byte sequence
      {"\x81\x30\x8A\x31", "ä"},                 // most Latin-1 letters take four bytes
      {"\xA8\xBC", "\xEE\x9F\x87"},              // U+E7C7, as code page 54936 has it
      {"\x81\x35\xF4\x37", "ḿ"},                 // U+1E3F
      {"\x84\x31\xA4\x39", "\xEF\xBF\xBF"},      // U+FFFF, the last of the plane
      {"\x90\x30\x81\x30", "\xF0\x90\x80\x80"},  // U+10000
      {"\x95\x32\x90\x31", "\xF0\xA0\x82\x87"},  // U+20087
      {"\xE3\x32\x9A\x35", "\xF4\x8F\xBF\xBF"},  // U+10FFFF
  };
  for (const Known& k : known) {
    SCOPED_TRACE(k.utf8);
    EXPECT_EQ(Decoded(k.gb18030), k.utf8);
    EXPECT_EQ(Encoded(k.utf8), k.gb18030);
  }
}

// Code page 936 has one single byte above ASCII, which Windows writes for
// € in a "GBK" file; € is written back as GB18030 has it.
TEST(Gb18030, TheEuroOfCodePage936IsRead) {
  EXPECT_EQ(Decoded("\x80"
                    "5,\xA2\xE3"
                    "5"),
            "€5,€5");
  EXPECT_EQ(Encoded("€"), "\xA2\xE3");
}

TEST(Gb18030, InvalidSequences) {
  const std::string invalid[] = {
      "\xFF",              // no other single byte above ASCII
      "\x81\x20",          // a trail byte out of range
      "\x81\x30\x20\x30",  // four bytes with a bad third
      "\x84\x31\xA5\x30",  // past U+FFFF in the first planes
      "\xE3\x32\x9A\x36",  // past U+10FFFF
      "\xFE\x39\xFE\x39",  // beyond every plane
      "\xB9",              // cut off at the end
      "\x81\x30\x81",
  };
  for (const std::string& bytes : invalid) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    const std::string with_prefix = "ok" + bytes;
    const CodecProgress progress = DecodeGb18030(with_prefix, true, nullptr);
    EXPECT_TRUE(progress.invalid);
    EXPECT_EQ(progress.consumed, 2u);
  }
}

// A sequence cut by the end of a block waits for the next one.
TEST(Gb18030, ACutSequenceIsLeftForTheNextBlock) {
  std::string out;
  CodecProgress progress = DecodeGb18030("a\x81\x30\x81", false, &out);
  EXPECT_FALSE(progress.invalid);
  EXPECT_EQ(progress.consumed, 1u);
  EXPECT_EQ(out, "a");
  progress = DecodeGb18030("a\x81\x30\x20", false, &out);
  EXPECT_TRUE(progress.invalid);  // no byte that comes later can mend it
}

// Every code point has exactly one sequence, and every sequence one code
// point: all 23,940 two-byte and 39,420 four-byte sequences of the Basic
// Multilingual Plane, and the supplementary planes' first and last.
TEST(Gb18030, EveryCodePointRoundTrips) {
  std::string utf8;
  for (std::uint32_t c = 0x80; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are no characters
    if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  utf8 += "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";  // U+10000 and U+10FFFF
  const std::string gb18030 = Encoded(utf8);
  EXPECT_EQ(gb18030.size(), 23940u * 2 + 39420u * 4 + 8);
  EXPECT_EQ(Decoded(gb18030), utf8);
}

#ifdef VELMORA_CHECK_AGAINST_ICONV
// The C library's converter agrees on every sequence but the few that
// GB18030-2005 moved from private use to standard characters (and the
// sequences it then left without one).
TEST(Gb18030, AgreesWithTheCLibrary) {
  iconv_t converter = iconv_open("UTF-8", "GB18030");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  const auto by_iconv = [&](std::string bytes) -> std::string {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    char* in_at = bytes.data();
    char* out_at = out;
    std::size_t in_left = bytes.size(), out_left = sizeof out;
    if (iconv(converter, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1))
      return "<invalid>";
    return std::string(out, out_at);
  };
  const auto moved_in_2005 = [](std::uint32_t first_bytes) {
    return (first_bytes >= 0xA6D9 && first_bytes <= 0xA6F3) || first_bytes == 0xA8BC ||
           (first_bytes >= 0xFE51 && first_bytes <= 0xFEA0) || first_bytes == 0x8135F437 ||
           (first_bytes >= 0x82359037 && first_bytes <= 0x82359134) ||
           (first_bytes >= 0x84318236 && first_bytes <= 0x84318335);
  };
  int compared = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F || moved_in_2005(static_cast<std::uint32_t>(lead << 8 | trail))) continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      ASSERT_EQ(Decoded(bytes), by_iconv(bytes)) << std::hex << lead << trail;
      ++compared;
    }
  }
  for (std::uint32_t index = 0; index < 39420 + 20; ++index) {
    const std::uint32_t b1 = 0x81 + index / 12600, b2 = 0x30 + index / 1260 % 10,
                        b3 = 0x81 + index / 10 % 126, b4 = 0x30 + index % 10;
    if (moved_in_2005(b1 << 24 | b2 << 16 | b3 << 8 | b4)) continue;
    const std::string bytes{static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3),
                            static_cast<char>(b4)};
    const std::string ours = Decoded(bytes);
    ASSERT_EQ(ours.starts_with("<invalid") ? "<invalid>" : ours, by_iconv(bytes)) << index;
    ++compared;
  }
  iconv_close(converter);
  EXPECT_GT(compared, 60000);
}
#endif

std::string Utf16Decoded(std::string_view bytes, bool big_endian) {
  std::string out;
  const CodecProgress progress = DecodeUtf16(bytes, big_endian, true, out);
  return progress.invalid ? "<invalid at " + std::to_string(progress.consumed) + ">" : out;
}

// Both byte orders, a pair of surrogates, and what is not UTF-16.
TEST(Utf16, BothByteOrders) {
  const std::string text = "a,管\xF0\xA0\x80\x87\r\n";  // U+20007 takes a surrogate pair
  const std::string little{"a\0,\0\xA1\x7B\x40\xD8\x07\xDC\r\0\n\0", 14};
  const std::string big{"\0a\0,\x7B\xA1\xD8\x40\xDC\x07\0\r\0\n", 14};
  EXPECT_EQ(Utf16Decoded(little, false), text);
  EXPECT_EQ(Utf16Decoded(big, true), text);
  std::string encoded;
  EncodeUtf16(text, false, encoded);
  EXPECT_EQ(encoded, little);
  encoded.clear();
  EncodeUtf16(text, true, encoded);
  EXPECT_EQ(encoded, big);

  EXPECT_EQ(Utf16Decoded(std::string("a\0\x07\xDC", 4), false), "<invalid at 2>");  // a low half
  EXPECT_EQ(Utf16Decoded(std::string("a\0\x40\xD8"
                                     "b\0",
                                     6),
                         false),
            "<invalid at 2>");
  EXPECT_EQ(Utf16Decoded(std::string("a\0b", 3), false), "<invalid at 2>");  // half a unit
  // Cut by the end of a block, a pair or a unit waits for the next one.
  std::string out;
  const CodecProgress cut = DecodeUtf16(std::string("a\0\x40\xD8\x07", 5), false, false, out);
  EXPECT_FALSE(cut.invalid);
  EXPECT_EQ(cut.consumed, 2u);
}

TEST(Utf8, WellFormedOnly) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain", true},
      {"管径 ℃ \xF0\xA0\x80\x87", true},
      {"\xC0\xAF", false},          // overlong
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xB9\xDC", false},          // GB18030's 管
      {"\xE7\xAE", false},          // cut off at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(!CheckUtf8(c.bytes, true).invalid, c.valid);
  }
  const CodecProgress cut = CheckUtf8("ab\xE7\xAE", false);
  EXPECT_FALSE(cut.invalid);
  EXPECT_EQ(cut.consumed, 2u);
}

}  // namespace
}  // namespace velmora::batch
