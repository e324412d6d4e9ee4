// SPDX-License-Identifier: MIT
// Fuzz target for the whole conversion of a sheet, from the bytes of a file
// to the bytes of its result. Every input is converted found by itself,
// read whole and written as UTF-8 with a byte-order mark; read in short
// pieces in the encoding it is in, written as GB18030; and checked, written
// in its own encoding. The first two must say the same. The result is a
// well-formed CSV with the input's separator whose rows are the input's:
// the title rows above the header unchanged, then the header's cells with
// the result columns in place of any old ones, then any cells a row has
// beyond the header's, every carried cell unchanged. A sheet's result read
// back and checked differs in no row.

#include <algorithm>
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
#include "decoded_input.h"
#include "fuzz_check.h"
#include "header_columns.h"
#include "header_search.h"
#include "reference_csv.h"
#include "result_columns.h"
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
using velmora::batch::ResultColumn;

// A sheet of 64 KiB has hundreds of rows; more only makes each run slower.
constexpr std::size_t kMaxInput = 1 << 16;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char kSeparators[] = {',', ';', '\t'};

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

bool IsWorkbook(std::string_view bytes) {
  return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The text of bytes in `encoding` after its byte-order mark; nothing when
// they are not in it.
std::optional<std::string> TextIn(std::string_view bytes, Encoding encoding) {
  std::string text;
  switch (encoding) {
    case Encoding::kUtf8:
      if (velmora::batch::CheckUtf8(bytes, true).invalid) return std::nullopt;
      if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      return std::string(bytes);
    case Encoding::kGb18030:
      if (velmora::batch::DecodeGb18030(bytes, true, &text).invalid) return std::nullopt;
      return text;
    case Encoding::kUtf16Le:
    case Encoding::kUtf16Be:
      if (velmora::batch::Utf16ByMark(bytes) == encoding) bytes.remove_prefix(2);
      if (velmora::batch::DecodeUtf16(bytes, encoding == Encoding::kUtf16Be, true, text).invalid)
        return std::nullopt;
      return text;
  }
  return std::nullopt;
}

// The input's text as the engine should read it, when it is in an encoding
// the engine finds by itself.
struct DecodedText {
  Encoding encoding;
  std::string text;
};

std::optional<DecodedText> Decoded(std::string_view bytes) {
  std::optional<Encoding> encoding = velmora::batch::Utf16ByMark(bytes);
  if (!encoding) {
    encoding =
        velmora::batch::CheckUtf8(bytes, true).invalid ? Encoding::kGb18030 : Encoding::kUtf8;
  }
  std::optional<std::string> text = TextIn(bytes, *encoding);
  if (!text) return std::nullopt;
  return DecodedText{*encoding, std::move(*text)};
}

velmora::batch::CsvRecord RecordOf(const CsvRow& row) {
  velmora::batch::CsvRecord record;
  record.Clear(row.line);
  for (const std::string& cell : row.cells) record.AddCell() = cell;
  return record;
}

bool IsBlank(const CsvRow& row) {
  return std::all_of(row.cells.begin(), row.cells.end(),
                     [](const std::string& cell) { return cell.empty(); });
}

// Where the header is, as the reference reader splits the text: the
// highest of the first 20 complete rows that names the needed columns, with
// the first separator that finds it that high.
struct Place {
  char separator;
  std::size_t rows_above;
  CsvSheet sheet;  // the text read with that separator
};

std::optional<Place> HeaderPlace(std::string_view text) {
  std::optional<Place> found;
  for (const char separator : kSeparators) {
    CsvSheet sheet = fuzzcheck::ReadCsv(text, separator);
    const std::size_t searched = std::min(sheet.rows.size(), velmora::batch::kHeaderSearchRows);
    for (std::size_t i = 0; i < searched && (!found || i < found->rows_above); ++i) {
      if (velmora::batch::NamesNeededColumns(RecordOf(sheet.rows[i]))) {
        found = Place{separator, i, std::move(sheet)};
        break;
      }
    }
  }
  return found;
}

// The result columns the conversion writes for a header whose old results
// are `old`.
std::vector<ResultColumn> ResultColumns(const CsvRow& header, const velmora::batch::OldResults& old,
                                        bool check) {
  bool flow = false, diff_pressure = false;
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    if (old.contains(i)) continue;
    const auto column = velmora::batch::ColumnNamed(header.cells[i]);
    diff_pressure = diff_pressure || column == Column::kDiffPressure;
    flow = flow || column == Column::kFlow;
  }
  std::vector<ResultColumn> columns{ResultColumn::kDensity, ResultColumn::kVelocity,
                                    ResultColumn::kHeatRate};
  if (diff_pressure) columns.push_back(ResultColumn::kFlow);
  if (flow) columns.push_back(ResultColumn::kDiffPressure);
  columns.insert(columns.end(), {ResultColumn::kCode, ResultColumn::kMessage});
  if (check) columns.push_back(ResultColumn::kCheck);
  return columns;
}

// What should stop the conversion: its line and the start of its message;
// nothing when it should go through.
struct Stop {
  int line;
  std::string message_start;
};

std::optional<Stop> ExpectedStop(const Place& place, bool check) {
  const CsvRow& header = place.sheet.rows[place.rows_above];
  const velmora::batch::OldResults old = velmora::batch::FindOldResults(RecordOf(header));
  if (check && old.count == 0) return Stop{header.line, "表头里没有可复核的结果列"};
  try {
    velmora::batch::HeaderColumns columns(RecordOf(header),
                                          [&](std::size_t cell) { return old.contains(cell); });
  } catch (const BatchError& error) {
    return Stop{header.line, error.what()};
  }
  if (place.sheet.open_quote_line) return Stop{*place.sheet.open_quote_line, "引号没有闭合"};
  return std::nullopt;
}

// The cells of `row` from `first` to before `end`, the missing ones empty.
std::vector<std::string> CellsOf(const CsvRow& row, std::size_t first, std::size_t end) {
  std::vector<std::string> cells;
  for (std::size_t i = first; i < end; ++i)
    cells.push_back(i < row.cells.size() ? row.cells[i] : std::string());
  return cells;
}

// The output's text is well-formed CSV as the writer makes it (quotes only
// where needed, CRLF after every row) and holds the input's rows: the
// title rows as they were, the header with the result columns in place of
// the old ones, each row's own cells in their places.
void CheckOutput(const Place& place, const Outcome& converted, std::string_view text,
                 bool after_mark, bool check, const std::string& shown) {
  const CsvSheet& input = place.sheet;
  const CsvSheet output = fuzzcheck::ReadCsv(text, place.separator);
  FUZZ_CHECK(!output.open_quote_line &&
                 fuzzcheck::WriteCsv(output.rows, after_mark, place.separator) == text,
             shown + " gave " + Quoted(std::string(text)));
  FUZZ_CHECK(output.rows.size() == input.rows.size() &&
                 converted.summary.rows + place.rows_above + 1 == input.rows.size() &&
                 converted.summary.facts.separator == place.separator,
             shown + " gave " + std::to_string(output.rows.size()) + " rows");
  for (std::size_t r = 0; r < place.rows_above; ++r)
    FUZZ_CHECK(output.rows[r].cells == input.rows[r].cells,
               shown + " title row " + std::to_string(r));

  const CsvRow& header = input.rows[place.rows_above];
  const velmora::batch::OldResults old = velmora::batch::FindOldResults(RecordOf(header));
  const std::vector<ResultColumn> columns = ResultColumns(header, old, check);
  const std::size_t size = header.cells.size();
  const std::size_t results_at = old.count > 0 ? old.first : size;
  const std::size_t after = results_at + old.count;
  std::vector<std::string> titles;
  for (const ResultColumn column : columns)
    titles.push_back(velmora::batch::ResultTitle(column, velmora::batch::Language::kChinese));

  std::size_t differing = 0;
  for (std::size_t r = place.rows_above; r < input.rows.size(); ++r) {
    const CsvRow& in = input.rows[r];
    const std::vector<std::string>& out = output.rows[r].cells;
    const std::string where = shown + " row on line " + std::to_string(in.line);
    const std::size_t extra = in.cells.size() > size ? in.cells.size() - size : 0;
    FUZZ_CHECK(out.size() == size - old.count + columns.size() + extra,
               where + ": " + std::to_string(out.size()) + " cells");
    std::vector<std::string> carried = CellsOf(in, 0, results_at);
    const auto results = out.begin() + static_cast<std::ptrdiff_t>(results_at);
    const auto rest = results + static_cast<std::ptrdiff_t>(columns.size());
    FUZZ_CHECK(std::vector<std::string>(out.begin(), results) == carried, where);
    carried = CellsOf(in, after, in.cells.size() > size ? in.cells.size() : size);
    FUZZ_CHECK(std::vector<std::string>(rest, out.end()) == carried, where);
    if (r == place.rows_above) {
      FUZZ_CHECK(std::vector<std::string>(results, rest) == titles, where + " header");
      continue;
    }
    // A blank row has no results, nor anything to check.
    if (IsBlank(in)) {
      FUZZ_CHECK(std::all_of(results, rest, [](const std::string& c) { return c.empty(); }), where);
    }
    if (check) differing += rest[-1].empty() ? 0 : 1;
  }
  // Every row that differs says so; a skipped (totals) row keeps the check
  // cell it had.
  FUZZ_CHECK(!check || differing >= converted.summary.differing_rows, shown);
}

void CheckStop(const std::optional<Stop>& expected, const Outcome& converted,
               const std::string& shown) {
  FUZZ_CHECK(expected && converted.error && converted.error->starts_with(expected->message_start) &&
                 converted.error_line == expected->line,
             shown + ": " + converted.error.value_or("no error") + " on line " +
                 std::to_string(converted.error_line) + ", expected " +
                 (expected ? expected->message_start + " on line " + std::to_string(expected->line)
                           : std::string("none")));
}

// The sheet checked, written in its own encoding.
void CheckChecked(std::string_view bytes, const DecodedText& decoded, const Place& place,
                  const std::string& shown) {
  ConversionSettings checked;
  checked.check = true;
  checked.input_encoding = decoded.encoding;
  checked.output_in_input_encoding = true;
  fuzzcheck::SteppedSource pieces(bytes);
  const Outcome outcome = Convert(pieces, checked);
  const std::optional<Stop> expected = ExpectedStop(place, true);
  if (expected || outcome.error) return CheckStop(expected, outcome, shown + " checked");
  const std::optional<std::string> text = TextIn(outcome.output, decoded.encoding);
  FUZZ_CHECK(text.has_value(), shown + " checked");
  const bool marked = decoded.encoding != Encoding::kGb18030;
  CheckOutput(place, outcome, *text, marked, true, shown + " checked");
}

// A result read back and checked: every row computes as it did.
void CheckReadBack(const Outcome& first, char separator, const std::string& shown) {
  ConversionSettings checked;
  checked.check = true;
  checked.separator = separator;
  velmora::batch::MemorySource source(first.output);
  const Outcome again = Convert(source, checked);
  FUZZ_CHECK(!again.error && again.summary.differing_rows == 0,
             shown + " read back: " + again.error.value_or("") + " " +
                 std::to_string(again.summary.differing_rows) + " rows differ in " +
                 Quoted(again.output));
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
  if (IsWorkbook(bytes)) {
    FUZZ_CHECK(
        first.error && first.error_line == 0 && first.error->find("工作簿") != std::string::npos,
        shown + " read as a sheet");
    return 0;
  }
  if (!decoded) {
    FUZZ_CHECK(first.error.has_value(), shown + " is in no encoding yet converted");
    return 0;
  }
  const std::optional<Place> place = HeaderPlace(decoded->text);
  if (!place) {
    FUZZ_CHECK(first.error.has_value(), shown + " has no header yet converted");
    return 0;
  }
  const std::optional<Stop> expected = ExpectedStop(*place, false);
  if (expected || first.error) {
    CheckStop(expected, first, shown);
    return 0;
  }
  FUZZ_CHECK(std::string_view(first.output).starts_with(kUtf8Mark), shown);
  const std::string_view first_text = std::string_view(first.output).substr(kUtf8Mark.size());
  CheckOutput(*place, first, first_text, true, false, shown);

  // The same rows in GB18030 (whose first cell may be quoted where the
  // UTF-8 after its byte-order mark needs no quotes).
  std::string second_text;
  FUZZ_CHECK(!velmora::batch::DecodeGb18030(second.output, true, &second_text).invalid, shown);
  const CsvSheet second_rows = fuzzcheck::ReadCsv(second_text, place->separator);
  FUZZ_CHECK(fuzzcheck::WriteCsv(second_rows.rows, false, place->separator) == second_text &&
                 second_rows == fuzzcheck::ReadCsv(first_text, place->separator) &&
                 second.summary.rows == first.summary.rows &&
                 second.summary.failed_rows == first.summary.failed_rows,
             shown + " in GB18030");

  CheckChecked(bytes, *decoded, *place, shown);
  CheckReadBack(first, place->separator, shown);
  return 0;
}
