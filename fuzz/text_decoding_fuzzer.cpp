// SPDX-License-Identifier: MIT
// Fuzz target for everything that turns a sheet's bytes into text: the
// UTF-8 check, the GB18030 and UTF-16 decoders and encoders, the choice of
// encoding and the decoded input read in blocks. Every input is taken as a
// whole file's bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "batch_error.h"
#include "byte_streams.h"
#include "decoded_input.h"
#include "fuzz_check.h"
#include "reference_csv.h"
#include "stepped_source.h"
#include "text_codec.h"

#ifdef VELMORA_CHECK_AGAINST_ICONV
#include <iconv.h>
#endif

namespace {

using fuzzcheck::Quoted;
using velmora::batch::BatchError;
using velmora::batch::CodecProgress;
using velmora::batch::Encoding;

constexpr std::size_t kMaxInput = 1 << 16;

// What one codec makes of a whole input: where it stops, and the UTF-8.
struct Decoding {
  std::optional<std::size_t> invalid_at;
  std::string text;
  bool operator==(const Decoding&) const = default;
};

Decoding Valid(std::string_view text) { return {std::nullopt, std::string(text)}; }

constexpr Encoding kEncodings[] = {Encoding::kUtf8, Encoding::kGb18030, Encoding::kUtf16Le,
                                   Encoding::kUtf16Be};

// One codec's step over `bytes`, its text appended to `out`.
CodecProgress Step(std::string_view bytes, Encoding encoding, bool at_end, std::string& out) {
  switch (encoding) {
    case Encoding::kUtf8: {
      const CodecProgress p = velmora::batch::CheckUtf8(bytes, at_end);
      out.append(bytes.substr(0, p.consumed));
      return p;
    }
    case Encoding::kGb18030: return velmora::batch::DecodeGb18030(bytes, at_end, &out);
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be:
      return velmora::batch::DecodeUtf16(bytes, encoding == Encoding::kUtf16Be, at_end, out);
  }
  return {};
}

Decoding Whole(std::string_view bytes, Encoding encoding) {
  Decoding d;
  const CodecProgress p = Step(bytes, encoding, true, d.text);
  if (p.invalid) d.invalid_at = p.consumed;
  return d;
}

// The same, fed in pieces of kPieceSizes with what a piece leaves carried
// over to the next, as the decoded input does.
Decoding InPieces(std::string_view bytes, Encoding encoding) {
  Decoding d;
  std::string pending;
  std::size_t taken = 0;  // bytes of the input before `pending`
  std::size_t pieces = 0;
  for (std::size_t at = 0; at < bytes.size() || !pending.empty();) {
    const std::size_t step = fuzzcheck::kPieceSizes[pieces++ % fuzzcheck::kPieceSizes.size()];
    const std::size_t n = std::min(step, bytes.size() - at);
    pending.append(bytes.substr(at, n));
    at += n;
    const bool at_end = at == bytes.size();
    const std::size_t before = d.text.size();
    const CodecProgress p = Step(pending, encoding, at_end, d.text);
    FUZZ_CHECK(p.consumed <= pending.size(), Quoted(std::string(bytes)));
    if (p.invalid) {
      d.invalid_at = taken + p.consumed;
      return d;
    }
    // Nothing is left unconsumed at the end, and a piece consumes nothing
    // it does not decode.
    FUZZ_CHECK(!at_end || p.consumed == pending.size(), Quoted(std::string(bytes)));
    FUZZ_CHECK(p.consumed > 0 || d.text.size() == before, Quoted(std::string(bytes)));
    taken += p.consumed;
    pending.erase(0, p.consumed);
    if (at_end) break;
  }
  return d;
}

// The length of the GB18030 sequence at the start of valid `bytes`; the
// lone 0x80 of code page 936 is one byte.
std::size_t Gb18030SequenceLength(std::string_view bytes) {
  if (static_cast<unsigned char>(bytes[0]) <= 0x80) return 1;
  const auto second = static_cast<unsigned char>(bytes[1]);
  return second >= 0x30 && second <= 0x39 ? 4 : 2;
}

constexpr std::string_view kCp936Euro = "\x80";

// Valid GB18030 as the encoder writes it back: code page 936's € as
// GB18030's own.
std::string Gb18030Written(std::string_view valid) {
  std::string out;
  while (!valid.empty()) {
    const std::size_t n = Gb18030SequenceLength(valid);
    out += valid.substr(0, n) == kCp936Euro ? std::string_view("\xA2\xE3") : valid.substr(0, n);
    valid.remove_prefix(n);
  }
  return out;
}

#ifdef VELMORA_CHECK_AGAINST_ICONV

// The sequences GB18030-2005 moved from private use to standard characters,
// and those it then left without one: the C library follows 2005, the
// program the 2000 edition as code page 54936 has it.
bool MovedIn2005(std::string_view sequence) {
  std::uint32_t bytes = 0;
  for (const char c : sequence) bytes = bytes << 8 | static_cast<unsigned char>(c);
  struct Range {
    std::uint32_t first, last;
  };
  constexpr Range kMoved[] = {
      {0xA6D9, 0xA6F3},         {0xA8BC, 0xA8BC},         {0xFE51, 0xFEA0},
      {0x8135F437, 0x8135F437}, {0x82359037, 0x82359134}, {0x84318236, 0x84318335},
  };
  for (const Range& r : kMoved)
    if (bytes >= r.first && bytes <= r.last) return true;
  return false;
}

bool HoldsMovedSequence(std::string_view valid_gb18030) {
  while (!valid_gb18030.empty()) {
    const std::size_t n = Gb18030SequenceLength(valid_gb18030);
    if (MovedIn2005(valid_gb18030.substr(0, n))) return true;
    valid_gb18030.remove_prefix(n);
  }
  return false;
}

// The C library's reading of `bytes` in the encoding `from`, converted to
// UTF-8 (to UTF-32 for UTF-8 itself, so that it is checked).
// The C library's converter from `from`, opened once for the whole run.
iconv_t ConverterFrom(std::string_view from) {
  static iconv_t const utf8 = iconv_open("UTF-32LE", "UTF-8");
  static iconv_t const gb18030 = iconv_open("UTF-8", "GB18030");
  static iconv_t const cp936 = iconv_open("UTF-8", "CP936");
  static iconv_t const utf16le = iconv_open("UTF-8", "UTF-16LE");
  static iconv_t const utf16be = iconv_open("UTF-8", "UTF-16BE");
  if (from == "UTF-8") return utf8;
  if (from == "GB18030") return gb18030;
  if (from == "CP936") return cp936;
  return from == "UTF-16BE" ? utf16be : utf16le;
}

Decoding ByIconv(std::string_view bytes, const std::string& from) {
  const bool utf8 = from == "UTF-8";
  iconv_t converter = ConverterFrom(from);
  FUZZ_CHECK(converter != reinterpret_cast<iconv_t>(-1), from);
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  std::string in(bytes);
  std::string out(in.size() * 4 + 4, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  Decoding d;
  if (iconv(converter, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1))
    d.invalid_at = static_cast<std::size_t>(in_at - in.data());
  d.text = utf8 ? std::string(bytes.substr(0, static_cast<std::size_t>(in_at - in.data())))
                : std::string(out.data(), out_at);
  return d;
}

// The C library's reading of GB18030, whose converter has no single 0x80:
// that byte as its code page 936 converter reads it, the rest as GB18030.
// `valid` is how much of `bytes` the program decodes.
Decoding Gb18030ByIconv(std::string_view bytes, std::size_t valid) {
  Decoding d;
  std::size_t start = 0;
  for (std::size_t at = 0; at < valid;) {
    const std::size_t n = Gb18030SequenceLength(bytes.substr(at));
    if (bytes.substr(at, n) == kCp936Euro) {
      const Decoding before = ByIconv(bytes.substr(start, at - start), "GB18030");
      d.text += before.text;
      if (before.invalid_at) {
        d.invalid_at = start + *before.invalid_at;
        return d;
      }
      d.text += ByIconv(kCp936Euro, "CP936").text;
      start = at + n;
    }
    at += n;
  }
  const Decoding rest = ByIconv(bytes.substr(start), "GB18030");
  d.text += rest.text;
  if (rest.invalid_at) d.invalid_at = start + *rest.invalid_at;
  return d;
}

const char* IconvName(Encoding encoding) {
  return encoding == Encoding::kUtf16Be ? "UTF-16BE" : "UTF-16LE";
}
#endif

std::string EncodedAs(std::string_view utf8, Encoding encoding) {
  std::string out;
  if (encoding == Encoding::kGb18030) {
    velmora::batch::EncodeGb18030(utf8, out);
  } else {
    velmora::batch::EncodeUtf16(utf8, encoding == Encoding::kUtf16Be, out);
  }
  return out;
}

void CheckUtf8Check(std::string_view bytes, const Decoding& utf8) {
  FUZZ_CHECK(InPieces(bytes, Encoding::kUtf8) == utf8, Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
  FUZZ_CHECK(ByIconv(bytes, "UTF-8") == utf8, Quoted(std::string(bytes)));
#endif
  if (utf8.invalid_at) return;
  // Valid text goes to GB18030 and UTF-16 and comes back unchanged, also
  // per the C library.
  const std::string gb18030 = EncodedAs(bytes, Encoding::kGb18030);
  FUZZ_CHECK(Whole(gb18030, Encoding::kGb18030) == Valid(bytes), Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
  if (!HoldsMovedSequence(gb18030)) {
    FUZZ_CHECK(ByIconv(gb18030, "GB18030") == Valid(bytes), Quoted(std::string(bytes)));
  }
#endif
  for (const Encoding utf16 : {Encoding::kUtf16Le, Encoding::kUtf16Be}) {
    const std::string encoded = EncodedAs(bytes, utf16);
    FUZZ_CHECK(Whole(encoded, utf16) == Valid(bytes), Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
    FUZZ_CHECK(ByIconv(encoded, IconvName(utf16)) == Valid(bytes), Quoted(std::string(bytes)));
#endif
  }
}

// GB18030 or UTF-16 read from `bytes`: the same in pieces, valid UTF-8,
// and every sequence one code point that stands for it alone (but code page
// 936's €, written back as GB18030's).
void CheckDecoder(std::string_view bytes, Encoding encoding, const Decoding& decoded) {
  const std::string shown =
      Quoted(std::string(bytes)) + " in " + std::string(velmora::batch::EncodingName(encoding));
  FUZZ_CHECK(InPieces(bytes, encoding) == decoded, shown);
  FUZZ_CHECK(!velmora::batch::CheckUtf8(decoded.text, true).invalid, shown);
  const std::size_t valid = decoded.invalid_at.value_or(bytes.size());
  const std::string_view valid_bytes = bytes.substr(0, valid);
  const bool gb18030 = encoding == Encoding::kGb18030;
  FUZZ_CHECK(EncodedAs(decoded.text, encoding) ==
                 (gb18030 ? Gb18030Written(valid_bytes) : std::string(valid_bytes)),
             shown);
#ifdef VELMORA_CHECK_AGAINST_ICONV
  if (!gb18030) {
    FUZZ_CHECK(ByIconv(bytes, IconvName(encoding)) == decoded, shown);
  } else if (!HoldsMovedSequence(valid_bytes)) {
    FUZZ_CHECK(Gb18030ByIconv(bytes, valid) == decoded, shown);
  }
#endif
}

// The line a decoding stops on, or nothing when it does not stop.
std::optional<int> FaultLine(const Decoding& d) {
  if (!d.invalid_at) return std::nullopt;
  return fuzzcheck::LineAt(d.text, d.text.size());
}

bool IsWorkbook(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

void CheckRefusal(std::string_view bytes, const BatchError& error) {
  FUZZ_CHECK(IsWorkbook(bytes) && error.line() == 0 && error.where() == BatchError::Where::kInput &&
                 std::string_view(error.what()).find("工作簿") != std::string_view::npos,
             Quoted(std::string(bytes)) + ": " + error.what());
}

std::string_view MarkOf(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8: return "\xEF\xBB\xBF";
    case Encoding::kUtf16Le: return "\xFF\xFE";
    case Encoding::kUtf16Be: return "\xFE\xFF";
    case Encoding::kGb18030: break;
  }
  return {};
}

// The decoded input hands on, block by block, what the codec gives for the
// whole input after its byte-order mark, or fails on the line of the first
// fault; a workbook it refuses.
template <typename Source>
void CheckDecodedInput(std::string_view bytes, Encoding encoding) {
  std::string_view body = bytes;
  const std::string_view mark = MarkOf(encoding);
  if (!mark.empty() && body.starts_with(mark)) body.remove_prefix(mark.size());
  const Decoding whole = Whole(body, encoding);
  Source source(bytes);
  velmora::batch::DecodedInput input(source, encoding);
  std::string text;
  try {
    for (std::string_view block; !(block = input.Next()).empty();) text.append(block);
  } catch (const BatchError& error) {
    if (IsWorkbook(bytes)) return CheckRefusal(bytes, error);
    FUZZ_CHECK(whole.invalid_at && error.line() == FaultLine(whole) &&
                   error.where() == BatchError::Where::kInput,
               Quoted(std::string(bytes)) + " failed on line " + std::to_string(error.line()));
    return;
  }
  FUZZ_CHECK(!IsWorkbook(bytes), Quoted(std::string(bytes)) + " read as a sheet");
  FUZZ_CHECK(!whole.invalid_at, Quoted(std::string(bytes)) + " read without a fault");
  FUZZ_CHECK(text == whole.text, Quoted(std::string(bytes)) + " read as " + Quoted(text));
}

// A workbook refused; UTF-16 by its byte-order mark; else UTF-8 when the
// whole input is UTF-8, else GB18030 when it is that, else a failure on
// the later line of the two faults. Asked to stop, it finds nothing but
// from the leading bytes.
template <typename Source>
void CheckDetection(std::string_view bytes, const Decoding& utf8, const Decoding& gb18030) {
  const std::optional<Encoding> by_mark = velmora::batch::Utf16ByMark(bytes);
  Source source(bytes);
  try {
    const std::optional<Encoding> found = velmora::batch::DetectEncoding(source);
    FUZZ_CHECK(!IsWorkbook(bytes) && found.has_value(), Quoted(std::string(bytes)));
    if (by_mark) {
      FUZZ_CHECK(found == by_mark, Quoted(std::string(bytes)));
    } else {
      FUZZ_CHECK(*found == (utf8.invalid_at ? Encoding::kGb18030 : Encoding::kUtf8) &&
                     (!utf8.invalid_at || !gb18030.invalid_at),
                 Quoted(std::string(bytes)));
    }
  } catch (const BatchError& error) {
    if (IsWorkbook(bytes)) return CheckRefusal(bytes, error);
    FUZZ_CHECK(!by_mark && utf8.invalid_at && gb18030.invalid_at &&
                   error.line() == std::max(*FaultLine(utf8), *FaultLine(gb18030)),
               Quoted(std::string(bytes)) + " failed on line " + std::to_string(error.line()));
  }
  if (IsWorkbook(bytes)) return;
  Source again(bytes);
  const std::optional<Encoding> stopped =
      velmora::batch::DetectEncoding(again, [] { return true; });
  FUZZ_CHECK(stopped == by_mark, Quoted(std::string(bytes)) + " found while asked to stop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Decoding utf8 = Whole(bytes, Encoding::kUtf8);
  const Decoding gb18030 = Whole(bytes, Encoding::kGb18030);
  CheckUtf8Check(bytes, utf8);
  CheckDecoder(bytes, Encoding::kGb18030, gb18030);
  for (const Encoding utf16 : {Encoding::kUtf16Le, Encoding::kUtf16Be})
    CheckDecoder(bytes, utf16, Whole(bytes, utf16));

  using velmora::batch::MemorySource;
  CheckDetection<MemorySource>(bytes, utf8, gb18030);
  CheckDetection<fuzzcheck::SteppedSource>(bytes, utf8, gb18030);
  for (const Encoding encoding : kEncodings) {
    CheckDecodedInput<MemorySource>(bytes, encoding);
    CheckDecodedInput<fuzzcheck::SteppedSource>(bytes, encoding);
  }
  return 0;
}
