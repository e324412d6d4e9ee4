// SPDX-License-Identifier: MIT
// Fuzz target for the CSV reader and writer. Every input is taken as a
// file's bytes (in UTF-8, GB18030, or UTF-16 after its byte-order mark;
// others are not this target's concern) and read with each separator,
// whole and in short pieces; both must give the rows of the second reader
// in reference_csv.h, with their lines, or fail on a quote never closed
// exactly where it says. The rows written back by the writer and read again
// are the same cells.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch_error.h"
#include "byte_streams.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "csv_writer.h"
#include "decoded_input.h"
#include "fuzz_check.h"
#include "reference_csv.h"
#include "stepped_source.h"
#include "text_codec.h"

namespace {

using fuzzcheck::CsvRow;
using fuzzcheck::CsvSheet;
using fuzzcheck::Quoted;
using velmora::batch::BatchError;
using velmora::batch::Encoding;

constexpr std::size_t kMaxInput = 1 << 16;

// All that a reader gives for `bytes`, read from `source`.
CsvSheet ReadAll(velmora::batch::ByteSource& source, Encoding encoding, char separator,
                 const std::string& shown) {
  velmora::batch::DecodedInput input(source, encoding);
  velmora::batch::CsvReader reader(input, separator);
  velmora::batch::CsvRecord record;  // one record for all rows, as the conversion reads
  CsvSheet sheet;
  try {
    while (reader.Next(record)) {
      FUZZ_CHECK(record.size() > 0, shown);
      FUZZ_CHECK(sheet.rows.empty() || record.line() > sheet.rows.back().line,
                 shown + ": row on line " + std::to_string(record.line()) + " after line " +
                     std::to_string(sheet.rows.back().line));
      CsvRow& row = sheet.rows.emplace_back();
      row.line = record.line();
      for (std::size_t i = 0; i < record.size(); ++i) row.cells.emplace_back(record[i]);
    }
  } catch (const BatchError& error) {
    FUZZ_CHECK(error.where() == BatchError::Where::kInput &&
                   std::string_view(error.what()).find("never closed") != std::string_view::npos,
               shown + ": " + error.what());
    sheet.open_quote_line = error.line();
  }
  return sheet;
}

std::string Describe(const CsvSheet& sheet) {
  std::string out = std::to_string(sheet.rows.size()) + " rows";
  if (sheet.open_quote_line)
    out += ", open quote on line " + std::to_string(*sheet.open_quote_line);
  for (const CsvRow& row : sheet.rows) {
    out += "\n    line " + std::to_string(row.line) + ":";
    for (const std::string& cell : row.cells) out += " " + Quoted(cell);
  }
  return out;
}

// The rows as the writer writes them, in `encoding`.
std::string Written(const std::vector<CsvRow>& rows, Encoding encoding, char separator) {
  std::string bytes;
  velmora::batch::StringSink sink(bytes);
  velmora::batch::CsvWriter writer(sink, encoding, false, separator);
  for (const CsvRow& row : rows) {
    for (const std::string& cell : row.cells) writer.AddCell(cell);
    writer.EndRow();
  }
  writer.Flush();
  return bytes;
}

std::vector<std::vector<std::string>> CellsOf(const CsvSheet& sheet) {
  std::vector<std::vector<std::string>> cells;
  for (const CsvRow& row : sheet.rows) cells.push_back(row.cells);
  return cells;
}

// A workbook's leading bytes, which the decoded input refuses: not this
// target's concern.
bool IsWorkbook(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The text of `bytes` in the encoding it is in, or nothing.
std::optional<std::pair<Encoding, std::string>> Decoded(std::string_view bytes) {
  if (IsWorkbook(bytes)) return std::nullopt;
  std::string text;
  if (const auto utf16 = velmora::batch::Utf16ByMark(bytes)) {
    if (velmora::batch::DecodeUtf16(bytes.substr(2), *utf16 == Encoding::kUtf16Be, true, text)
            .invalid)
      return std::nullopt;
    return std::pair{*utf16, text};
  }
  if (!velmora::batch::CheckUtf8(bytes, true).invalid) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::pair{Encoding::kUtf8, std::string(bytes)};
  }
  if (velmora::batch::DecodeGb18030(bytes, true, &text).invalid) return std::nullopt;
  return std::pair{Encoding::kGb18030, text};
}

void CheckWithSeparator(std::string_view bytes, Encoding encoding, const std::string& text,
                        char separator) {
  const std::string shown = Quoted(std::string(bytes)) + " split by " + Quoted({separator});
  const CsvSheet expected = fuzzcheck::ReadCsv(text, separator);
  velmora::batch::MemorySource whole(bytes);
  const CsvSheet read = ReadAll(whole, encoding, separator, shown);
  FUZZ_CHECK(read == expected,
             shown + " read as\n  " + Describe(read) + "\nnot\n  " + Describe(expected));
  fuzzcheck::SteppedSource pieces(bytes);
  FUZZ_CHECK(ReadAll(pieces, encoding, separator, shown) == expected, shown + " read in pieces");

  // Written back, the rows read as the same cells; the writer quotes only
  // where it must, in every encoding.
  const std::string written = Written(read.rows, Encoding::kUtf8, separator);
  FUZZ_CHECK(written == fuzzcheck::WriteCsv(read.rows, false, separator),
             shown + " written as " + Quoted(written));
  // Rows whose first cell starts as a workbook does are refused as one.
  if (!IsWorkbook(written)) {
    velmora::batch::MemorySource again(written);
    const CsvSheet reread = ReadAll(again, Encoding::kUtf8, separator, Quoted(written));
    FUZZ_CHECK(!reread.open_quote_line && CellsOf(reread) == CellsOf(read),
               shown + " written as " + Quoted(written) + " read back as\n  " + Describe(reread));
  }
  std::string gb18030;
  velmora::batch::EncodeGb18030(written, gb18030);
  FUZZ_CHECK(Written(read.rows, Encoding::kGb18030, separator) == gb18030, shown);
  std::string utf16;
  velmora::batch::EncodeUtf16(written, false, utf16);
  FUZZ_CHECK(Written(read.rows, Encoding::kUtf16Le, separator) == utf16, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto decoded = Decoded(bytes);
  if (!decoded) return 0;
  for (const char separator : {',', ';', '\t'})
    CheckWithSeparator(bytes, decoded->first, decoded->second, separator);
  return 0;
}
