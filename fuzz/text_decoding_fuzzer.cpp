// SPDX-License-Identifier: MIT
// Fuzz target for everything that turns a sheet's bytes into text: the
// UTF-8 check, the GB18030 decoder and encoder, the choice between the two
// and the decoded input read in blocks. Every input is taken as a whole
// file's bytes.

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

Decoding Whole(std::string_view bytes, Encoding encoding) {
  Decoding d;
  const CodecProgress p = encoding == Encoding::kUtf8
                              ? velmora::batch::CheckUtf8(bytes, true)
                              : velmora::batch::DecodeGb18030(bytes, true, &d.text);
  if (p.invalid) d.invalid_at = p.consumed;
  if (encoding == Encoding::kUtf8) d.text = bytes.substr(0, p.consumed);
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
    const CodecProgress p = encoding == Encoding::kUtf8
                                ? velmora::batch::CheckUtf8(pending, at_end)
                                : velmora::batch::DecodeGb18030(pending, at_end, &d.text);
    if (encoding == Encoding::kUtf8) d.text.append(pending, 0, p.consumed);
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

#ifdef VELMORA_CHECK_AGAINST_ICONV
// The length of the GB18030 sequence at the start of valid `bytes`.
std::size_t Gb18030SequenceLength(std::string_view bytes) {
  if (static_cast<unsigned char>(bytes[0]) < 0x80) return 1;
  const auto second = static_cast<unsigned char>(bytes[1]);
  return second >= 0x30 && second <= 0x39 ? 4 : 2;
}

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
Decoding ByIconv(std::string_view bytes, const char* from) {
  const bool utf8 = std::string_view(from) == "UTF-8";
  static iconv_t const to_utf8 = iconv_open("UTF-8", "GB18030");
  static iconv_t const to_utf32 = iconv_open("UTF-32LE", "UTF-8");
  iconv_t converter = utf8 ? to_utf32 : to_utf8;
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
#endif

std::string Encoded(std::string_view utf8) {
  std::string out;
  velmora::batch::EncodeGb18030(utf8, out);
  return out;
}

void CheckUtf8Check(std::string_view bytes, const Decoding& utf8) {
  FUZZ_CHECK(InPieces(bytes, Encoding::kUtf8) == utf8, Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
  FUZZ_CHECK(ByIconv(bytes, "UTF-8") == utf8, Quoted(std::string(bytes)));
#endif
  if (utf8.invalid_at) return;
  // Valid text goes to GB18030 and comes back unchanged, also per the C library.
  const std::string gb18030 = Encoded(bytes);
  FUZZ_CHECK(Whole(gb18030, Encoding::kGb18030) == Valid(bytes), Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
  if (!HoldsMovedSequence(gb18030)) {
    FUZZ_CHECK(ByIconv(gb18030, "GB18030") == Valid(bytes), Quoted(std::string(bytes)));
  }
#endif
}

void CheckGb18030Decoder(std::string_view bytes, const Decoding& gb18030) {
  FUZZ_CHECK(InPieces(bytes, Encoding::kGb18030) == gb18030, Quoted(std::string(bytes)));
  FUZZ_CHECK(!velmora::batch::CheckUtf8(gb18030.text, true).invalid, Quoted(std::string(bytes)));
  const std::size_t valid = gb18030.invalid_at.value_or(bytes.size());
  // Every sequence stands for one code point, and that code point for it alone.
  FUZZ_CHECK(Encoded(gb18030.text) == bytes.substr(0, valid), Quoted(std::string(bytes)));
#ifdef VELMORA_CHECK_AGAINST_ICONV
  if (!HoldsMovedSequence(bytes.substr(0, valid))) {
    FUZZ_CHECK(ByIconv(bytes, "GB18030") == gb18030, Quoted(std::string(bytes)));
  }
#endif
}

// The line a decoding stops on, or nothing when it does not stop.
std::optional<int> FaultLine(std::string_view bytes, const Decoding& d) {
  if (!d.invalid_at) return std::nullopt;
  return fuzzcheck::LineAt(bytes, *d.invalid_at);
}

// The decoded input hands on, block by block, what the codec gives for the
// whole input (a UTF-8 byte-order mark dropped), or fails on the line of
// the first fault.
template <typename Source>
void CheckDecodedInput(std::string_view bytes, Encoding encoding, const Decoding& whole) {
  std::string_view body = bytes;
  if (encoding == Encoding::kUtf8 && body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  Source source(bytes);
  velmora::batch::DecodedInput input(source, encoding);
  std::string text;
  try {
    for (std::string_view block; !(block = input.Next()).empty();) text.append(block);
  } catch (const BatchError& error) {
    FUZZ_CHECK(whole.invalid_at && error.line() == FaultLine(bytes, whole) &&
                   error.where() == BatchError::Where::kInput,
               Quoted(std::string(bytes)) + " failed on line " + std::to_string(error.line()));
    return;
  }
  FUZZ_CHECK(!whole.invalid_at, Quoted(std::string(bytes)) + " read without a fault");
  FUZZ_CHECK(text == (encoding == Encoding::kUtf8 ? body : std::string_view(whole.text)),
             Quoted(std::string(bytes)) + " read as " + Quoted(text));
}

// UTF-8 when the whole input is UTF-8, else GB18030 when it is that, else a
// failure on the later line of the two faults.
template <typename Source>
void CheckDetection(std::string_view bytes, const Decoding& utf8, const Decoding& gb18030) {
  Source source(bytes);
  try {
    const Encoding found = velmora::batch::DetectEncoding(source);
    FUZZ_CHECK(found == (utf8.invalid_at ? Encoding::kGb18030 : Encoding::kUtf8) &&
                   (!utf8.invalid_at || !gb18030.invalid_at),
               Quoted(std::string(bytes)));
  } catch (const BatchError& error) {
    FUZZ_CHECK(utf8.invalid_at && gb18030.invalid_at &&
                   error.line() == std::max(*FaultLine(bytes, utf8), *FaultLine(bytes, gb18030)),
               Quoted(std::string(bytes)) + " failed on line " + std::to_string(error.line()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Decoding utf8 = Whole(bytes, Encoding::kUtf8);
  const Decoding gb18030 = Whole(bytes, Encoding::kGb18030);
  CheckUtf8Check(bytes, utf8);
  CheckGb18030Decoder(bytes, gb18030);

  using velmora::batch::MemorySource;
  CheckDetection<MemorySource>(bytes, utf8, gb18030);
  CheckDetection<fuzzcheck::SteppedSource>(bytes, utf8, gb18030);
  for (const Encoding encoding : {Encoding::kUtf8, Encoding::kGb18030}) {
    const Decoding& whole = encoding == Encoding::kUtf8 ? utf8 : gb18030;
    CheckDecodedInput<MemorySource>(bytes, encoding, whole);
    CheckDecodedInput<fuzzcheck::SteppedSource>(bytes, encoding, whole);
  }
  return 0;
}
