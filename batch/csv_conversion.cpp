// SPDX-License-Identifier: MIT
#include "csv_conversion.h"

#include <optional>
#include <string_view>
#include <vector>

#include "batch_error.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "csv_writer.h"
#include "decoded_input.h"
#include "header_columns.h"
#include "header_search.h"
#include "result_columns.h"

namespace velmora::batch {
namespace {

// The input's encoding, found by a first pass when not set; none when the
// observer asked to stop during that pass.
std::optional<Encoding> InputEncoding(ByteSource& input, const ConversionSettings& settings,
                                      ConversionObserver& observer) {
  if (settings.input_encoding) return settings.input_encoding;
  const std::optional<Encoding> found =
      DetectEncoding(input, [&observer] { return observer.CancelRequested(); });
  input.Rewind();
  return found;
}

RowKind KindOf(const CsvRecord& row, const RowResult& result) {
  if (result.failed) return RowKind::kFailed;
  if (result.skipped) return RowKind::kSkipped;
  return row.IsBlank() ? RowKind::kBlank : RowKind::kComputed;
}

// The result columns written: the flow and the differential pressure as
// the sheet finds them.
std::vector<ResultColumn> ResultColumns(const HeaderColumns& columns, bool check) {
  std::vector<ResultColumn> written{ResultColumn::kDensity, ResultColumn::kVelocity,
                                    ResultColumn::kHeatRate};
  if (columns.has(Column::kDiffPressure)) written.push_back(ResultColumn::kFlow);
  if (columns.has(Column::kFlow)) written.push_back(ResultColumn::kDiffPressure);
  written.insert(written.end(), {ResultColumn::kCode, ResultColumn::kMessage});
  if (check) written.push_back(ResultColumn::kCheck);
  return written;
}

std::string_view NewText(const RowResult& result, ResultColumn column) {
  switch (column) {
    case ResultColumn::kDensity: return result.density;
    case ResultColumn::kVelocity: return result.velocity;
    case ResultColumn::kHeatRate: return result.heat_rate;
    case ResultColumn::kFlow: return result.flow;
    case ResultColumn::kDiffPressure: return result.diff_pressure;
    case ResultColumn::kCode: return result.code;
    case ResultColumn::kMessage: return result.message;
    case ResultColumn::kCheck: break;
  }
  return {};
}

std::string_view OldText(const CsvRecord& row, const OldResults& old, ResultColumn column) {
  const std::optional<std::size_t> at = old[column];
  return at && *at < row.size() ? row[*at] : std::string_view();
}

// The check cell: the old results that differ from the new, each named
// with its old text; empty when none does.
std::string Differences(const CsvRecord& row, const OldResults& old,
                        const std::vector<ResultColumn>& columns, const RowResult& result,
                        Language language) {
  const bool chinese = language == Language::kChinese;
  std::string differences;
  for (const ResultColumn column : columns) {
    if (column == ResultColumn::kCheck) continue;
    const std::string_view was = OldText(row, old, column);
    if (was == NewText(result, column)) continue;
    if (!differences.empty()) differences += "; ";
    differences += ResultTitle(column, language);
    differences += chinese ? " 原为 " : " was ";
    differences += was.empty() ? (chinese ? "空" : "empty") : was;
  }
  return differences;
}

// The row's cells from `first` to before `end`, the missing ones empty.
void WriteCells(CsvWriter& writer, const CsvRecord& row, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i)
    writer.AddCell(i < row.size() ? row[i] : std::string_view());
}

}  // namespace

ConversionSummary ConvertCsv(ByteSource& input, ByteSink& output,
                             const ConversionSettings& settings) {
  ConversionSummary summary;
  ConversionObserver no_observer;
  ConversionObserver& observer = settings.observer ? *settings.observer : no_observer;
  const std::optional<Encoding> encoding = InputEncoding(input, settings, observer);
  if (!encoding) {
    summary.cancelled = true;
    return summary;
  }
  summary.facts.encoding = *encoding;
  DecodedInput decoded(input, summary.facts.encoding);
  std::string read_ahead;
  const HeaderPlace place = FindHeader(decoded, settings.separator, read_ahead);
  summary.facts.separator = place.separator;
  ReplayedText text(std::move(read_ahead), decoded);
  CsvReader reader(text, place.separator);
  CsvWriter writer(
      output, settings.output_in_input_encoding ? summary.facts.encoding : settings.output_encoding,
      settings.byte_order_mark, place.separator);

  // Title rows above the header, as they are.
  CsvRecord row;
  for (std::size_t i = 0; i < place.rows_above && reader.Next(row); ++i) {
    WriteCells(writer, row, 0, row.size());
    writer.EndRow();
  }
  CsvRecord header;
  reader.Next(header);
  // A sheet this program wrote: its old results are not read, but made anew
  // in their place.
  const OldResults old = FindOldResults(header);
  if (settings.check && old.count == 0) {
    throw BatchError::InInput(header.line(), "表头里没有可复核的结果列",
                              "the header has no result columns to check");
  }
  const HeaderColumns columns(header, [&](std::size_t cell) { return old.contains(cell); });
  summary.facts.header_line = header.line();
  summary.facts.holds_results = old.count > 0;
  observer.HeaderFound(summary.facts);
  const std::size_t results_at = old.count > 0 ? old.first : header.size();
  const std::size_t after_results = results_at + old.count;
  const std::vector<ResultColumn> result_columns = ResultColumns(columns, settings.check);
  WriteCells(writer, header, 0, results_at);
  for (const ResultColumn column : result_columns)
    writer.AddCell(ResultTitle(column, settings.language));
  WriteCells(writer, header, after_results, header.size());
  writer.EndRow();

  RowRunner runner(columns, header.size(), settings.language);
  RowResult result;
  std::string check;
  std::size_t bytes_told = 0;
  while (reader.Next(row)) {
    if (observer.CancelRequested()) {
      summary.cancelled = true;
      break;
    }
    if (decoded.bytes_read() != bytes_told) {
      bytes_told = decoded.bytes_read();
      observer.Progressed(bytes_told, input.SizeHint());
    }
    runner.Run(row, result);
    ++summary.rows;
    const RowKind kind = KindOf(row, result);
    if (kind == RowKind::kSkipped) ++summary.skipped_rows;
    if (kind == RowKind::kComputed) ++summary.computed_rows;
    if (kind == RowKind::kFailed) {
      ++summary.failed_rows;
      observer.RowFailed({row.line(),
                          result.failed_column
                              ? std::string(ColumnTitle(*result.failed_column, settings.language))
                              : std::string(),
                          result.message});
    }
    check.clear();
    if (settings.check && !result.skipped && !row.IsBlank()) {
      check = Differences(row, old, result_columns, result, settings.language);
      if (!check.empty()) {
        ++summary.differing_rows;
        observer.RowDiffers({row.line(), check});
      }
    }
    // The row's cells in the header's places, the missing ones empty, with
    // the results in their place; a skipped row keeps what it had there.
    WriteCells(writer, row, 0, results_at);
    for (const ResultColumn column : result_columns) {
      writer.AddCell(result.skipped                   ? OldText(row, old, column)
                     : column == ResultColumn::kCheck ? std::string_view(check)
                                                      : NewText(result, column));
    }
    WriteCells(writer, row, after_results, header.size());
    // Cells beyond the header's are kept, after the results.
    WriteCells(writer, row, header.size(), row.size());
    writer.EndRow();
    observer.RowRead(kind);
  }
  writer.Flush();
  return summary;
}

}  // namespace velmora::batch
