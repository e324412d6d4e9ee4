// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The encodings a sheet comes in. Input is checked or decoded a block at
// a time: each call handles what it can from the start of `bytes` and says
// how far it got, so a sequence cut by the end of a block is carried over to
// the next one. Inside the program every text is UTF-8.
namespace velmora::batch {

// UTF-16 is what a spreadsheet saves as "Unicode text"; it is known by its
// byte-order mark.
enum class Encoding { kUtf8, kGb18030, kUtf16Le, kUtf16Be };

// The encoding's name as people know it: "UTF-8", "GB18030", "UTF-16LE".
std::string_view EncodingName(Encoding encoding);

struct CodecProgress {
  std::size_t consumed = 0;  // bytes taken; where the invalid sequence starts when `invalid`
  bool invalid = false;
};

// Checks well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF). When `at_end` is false a sequence cut off at the end is
// left unconsumed; when true it is invalid.
CodecProgress CheckUtf8(std::string_view bytes, bool at_end);

// Decodes GB18030 into UTF-8 appended to `out` (nothing is appended when
// `out` is null: a check only). The same rules for the end as CheckUtf8.
// The single byte 0x80, which code page 936 has for € and Windows writes in
// a "GBK" file, is read as €.
CodecProgress DecodeGb18030(std::string_view bytes, bool at_end, std::string* out);

// Decodes UTF-16 (little- or big-endian) into UTF-8 appended to `out`: a
// surrogate without its pair is invalid. The same rules for the end as
// CheckUtf8.
CodecProgress DecodeUtf16(std::string_view bytes, bool big_endian, bool at_end, std::string& out);

// Encodes well-formed UTF-8 into GB18030; every code point has a sequence.
void EncodeGb18030(std::string_view utf8, std::string& out);

// Encodes well-formed UTF-8 into UTF-16.
void EncodeUtf16(std::string_view utf8, bool big_endian, std::string& out);

}  // namespace velmora::batch
