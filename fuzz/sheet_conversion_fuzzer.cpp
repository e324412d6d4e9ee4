// SPDX-License-Identifier: MIT
// Fuzz target for the whole conversion of a sheet, from the bytes of a file
// to the bytes of its result. Every input is converted twice: found by
// itself, read whole and written as UTF-8 with a byte-order mark; and read
// in short pieces in the encoding it is in, written as GB18030. Both must
// say the same. The result is a well-formed CSV whose rows are the input's:
// the header's cells, then the result columns, then any cells a row has
// beyond the header's, every carried cell unchanged.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch_error.h"
#include "byte_streams.h"
#include "csv_conversion.h"
#include "csv_record.h"
#include "fuzz_check.h"
#include "header_columns.h"
#include "reference_csv.h"
#include "stepped_source.h"
#include "text_codec.h"

namespace {

using fuzzcheck::CsvRow;
using fuzzcheck::CsvSheet;
using fuzzcheck::Quoted;
using velmora::batch::BatchError;
using velmora::batch::Column;
using velmora::batch::ConversionSettings;
using velmora::batch::Encoding;

// A sheet of 64 KiB has hundreds of rows; more only makes each run slower.
constexpr std::size_t kMaxInput = 1 << 16;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A conversion's result: the output's bytes, or what stopped it.
struct Outcome {
  std::string output;
  velmora::batch::ConversionSummary summary;
  std::optional<std::string> error;
  int error_line = 0;
};

Outcome Convert(velmora::batch::ByteSource& source, const ConversionSettings& settings) {
  Outcome outcome;
  velmora::batch::StringSink sink(outcome.output);
  try {
    outcome.summary = velmora::batch::ConvertCsv(source, sink, settings);
  } catch (const BatchError& error) {
    // Only the input can fail: memory never does.
    FUZZ_CHECK(error.where() == BatchError::Where::kInput, error.what());
    outcome.error = error.what();
    outcome.error_line = error.line();
  }
  return outcome;
}

// The input's text as the engine should read it, when it is in either encoding.
struct DecodedText {
  Encoding encoding;
  std::string text;
};

std::optional<DecodedText> Decoded(std::string_view bytes) {
  if (!velmora::batch::CheckUtf8(bytes, true).invalid) {
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
    return DecodedText{Encoding::kUtf8, std::string(bytes)};
  }
  std::string text;
  if (velmora::batch::DecodeGb18030(bytes, true, &text).invalid) return std::nullopt;
  return DecodedText{Encoding::kGb18030, text};
}

bool IsBlank(const CsvRow& row) {
  for (const std::string& cell : row.cells)
    if (!cell.empty()) return false;
  return true;
}

// What should stop the conversion of a text read as `sheet`: its line and
// the start of its message; nothing when it should go through.
struct Stop {
  int line;
  std::string message_start;
};

std::optional<Stop> ExpectedStop(const CsvSheet& sheet) {
  const std::optional<int> quote = sheet.open_quote_line;
  if (sheet.rows.empty() && quote) return Stop{*quote, "引号没有闭合"};
  if (sheet.rows.empty()) return Stop{1, "没有表头"};
  const CsvRow& header = sheet.rows.front();
  if (IsBlank(header)) return Stop{header.line, "没有表头"};
  velmora::batch::CsvRecord record;
  record.Clear(header.line);
  for (const std::string& cell : header.cells) record.AddCell() = cell;
  try {
    velmora::batch::HeaderColumns columns(record);
  } catch (const BatchError& error) {
    return Stop{header.line, error.what()};
  }
  if (quote) return Stop{*quote, "引号没有闭合"};
  return std::nullopt;
}

bool HasColumn(const CsvRow& header, Column column) {
  for (const std::string& cell : header.cells)
    if (velmora::batch::ColumnNamed(cell) == column) return true;
  return false;
}

// The result columns of a header, as the conversion names them in Chinese.
std::vector<std::string> ResultNames(const CsvRow& header) {
  std::vector<std::string> names{"密度", "流速", "热量"};
  if (HasColumn(header, Column::kDiffPressure)) names.emplace_back("流量");
  if (HasColumn(header, Column::kFlow)) names.emplace_back("差压");
  names.emplace_back("错误码");
  names.emplace_back("提示");
  return names;
}

// One input row against its output row: its cells first, padded to the
// header's count, the results, then the cells beyond the header's. A blank
// row has no results; a row that failed has no figures, and one that did
// not has a density, a velocity, a heat rate and its one answer.
void CheckRow(const CsvRow& in, const CsvRow& out, std::size_t header_size, std::size_t results,
              std::size_t& failed, const std::string& shown) {
  const std::string where = shown + " row on line " + std::to_string(in.line);
  const std::size_t extra = in.cells.size() > header_size ? in.cells.size() - header_size : 0;
  FUZZ_CHECK(out.cells.size() == header_size + results + extra,
             where + ": " + std::to_string(out.cells.size()) + " cells");
  for (std::size_t i = 0; i < header_size; ++i) {
    const std::string carried = i < in.cells.size() ? in.cells[i] : std::string();
    FUZZ_CHECK(out.cells[i] == carried, where + ": cell " + Quoted(out.cells[i]));
  }
  for (std::size_t i = 0; i < extra; ++i)
    FUZZ_CHECK(out.cells[header_size + results + i] == in.cells[header_size + i], where);

  const auto result = [&](std::size_t k) -> const std::string& {
    return out.cells[header_size + k];
  };
  const std::string& code = result(results - 2);
  const std::string& message = result(results - 1);
  std::size_t figures = 0;
  for (std::size_t k = 0; k + 2 < results; ++k) figures += result(k).empty() ? 0 : 1;
  if (IsBlank(in)) {
    FUZZ_CHECK(figures == 0 && code.empty() && message.empty(), where);
  } else if (!message.empty()) {
    ++failed;
    FUZZ_CHECK(figures == 0, where);
  } else {
    FUZZ_CHECK(extra == 0 && code.empty() && figures == 4 && !result(0).empty() &&
                   !result(1).empty() && !result(2).empty(),
               where);
  }
}

// The output is well-formed CSV as the writer makes it (quotes only where
// needed, CRLF after every row) and holds the input's rows.
void CheckOutput(const CsvSheet& input, const Outcome& converted, const std::string& shown) {
  FUZZ_CHECK(std::string_view(converted.output).starts_with(kBom), shown);
  const std::string_view text = std::string_view(converted.output).substr(kBom.size());
  const CsvSheet output = fuzzcheck::ReadCsv(text);
  FUZZ_CHECK(!output.open_quote_line && fuzzcheck::WriteCsv(output.rows, true) == text,
             shown + " gave " + Quoted(std::string(text)));
  FUZZ_CHECK(
      output.rows.size() == input.rows.size() && converted.summary.rows + 1 == input.rows.size(),
      shown + " gave " + std::to_string(output.rows.size()) + " rows");

  const CsvRow& header = input.rows.front();
  const std::vector<std::string> names = ResultNames(header);
  std::vector<std::string> expected_header = header.cells;
  expected_header.insert(expected_header.end(), names.begin(), names.end());
  FUZZ_CHECK(output.rows.front().cells == expected_header, shown + " header");

  std::size_t failed = 0;
  for (std::size_t r = 1; r < input.rows.size(); ++r)
    CheckRow(input.rows[r], output.rows[r], header.cells.size(), names.size(), failed, shown);
  FUZZ_CHECK(failed == converted.summary.failed_rows, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string shown = Quoted(std::string(bytes));
  const auto decoded = Decoded(bytes);

  ConversionSettings found_by_itself;  // UTF-8 out, with the byte-order mark
  velmora::batch::MemorySource whole(bytes);
  const Outcome first = Convert(whole, found_by_itself);

  ConversionSettings as_gb18030;
  if (decoded) as_gb18030.input_encoding = decoded->encoding;
  as_gb18030.output_encoding = Encoding::kGb18030;
  fuzzcheck::SteppedSource pieces(bytes);
  const Outcome second = Convert(pieces, as_gb18030);

  FUZZ_CHECK(first.error == second.error && first.error_line == second.error_line,
             shown + ": " + first.error.value_or("no error") + " but " +
                 second.error.value_or("no error"));
  if (!decoded) {
    FUZZ_CHECK(first.error.has_value(), shown + " is in no encoding yet converted");
    return 0;
  }
  const CsvSheet input = fuzzcheck::ReadCsv(decoded->text);
  const std::optional<Stop> expected = ExpectedStop(input);
  if (expected || first.error) {
    FUZZ_CHECK(
        expected && first.error && first.error->starts_with(expected->message_start) &&
            first.error_line == expected->line,
        shown + ": " + first.error.value_or("no error") + " on line " +
            std::to_string(first.error_line) + ", expected " +
            (expected ? expected->message_start + " on line " + std::to_string(expected->line)
                      : std::string("none")));
    return 0;
  }
  CheckOutput(input, first, shown);

  // The same rows in GB18030 (whose first cell may be quoted where the
  // UTF-8 after its byte-order mark needs no quotes).
  std::string second_text;
  FUZZ_CHECK(!velmora::batch::DecodeGb18030(second.output, true, &second_text).invalid, shown);
  const CsvSheet second_rows = fuzzcheck::ReadCsv(second_text);
  FUZZ_CHECK(fuzzcheck::WriteCsv(second_rows.rows) == second_text &&
                 second_rows == fuzzcheck::ReadCsv(first.output.substr(kBom.size())) &&
                 second.summary.rows == first.summary.rows &&
                 second.summary.failed_rows == first.summary.failed_rows,
             shown + " in GB18030");
  return 0;
}
