// SPDX-License-Identifier: MIT
#include "csv_conversion.h"

#include <algorithm>
#include <string_view>

#include "batch_error.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "csv_writer.h"
#include "decoded_input.h"
#include "header_columns.h"

namespace velmora::batch {
namespace {

// The names of the result columns; the flow and the differential pressure
// are named as the input columns are.
struct ResultColumnNames {
  std::string_view density, velocity, heat_rate, code, message;
};
constexpr ResultColumnNames kChineseNames{"密度", "流速", "热量", "错误码", "提示"};
constexpr ResultColumnNames kEnglishNames{"density", "velocity", "heat", "code", "message"};

Encoding InputEncoding(ByteSource& input, const ConversionSettings& settings) {
  if (settings.input_encoding) return *settings.input_encoding;
  const Encoding found = DetectEncoding(input);
  input.Rewind();
  return found;
}

}  // namespace

ConversionSummary ConvertCsv(ByteSource& input, ByteSink& output,
                             const ConversionSettings& settings) {
  ConversionSummary summary;
  summary.facts.encoding = InputEncoding(input, settings);
  ConversionObserver no_observer;
  ConversionObserver& observer = settings.observer ? *settings.observer : no_observer;
  DecodedInput text(input, summary.facts.encoding);
  CsvReader reader(text);
  CsvWriter writer(output, settings.output_encoding, settings.byte_order_mark);
  const ResultColumnNames& names =
      settings.language == Language::kChinese ? kChineseNames : kEnglishNames;

  CsvRecord header;
  if (!reader.Next(header) || header.IsBlank()) {
    throw BatchError::InInput(std::max(header.line(), 1), "没有表头", "no header row");
  }
  const HeaderColumns columns(header);
  summary.facts.header_line = header.line();
  observer.HeaderFound(summary.facts);
  const bool finds_flow = columns.has(Column::kDiffPressure);
  const bool finds_diff_pressure = columns.has(Column::kFlow);
  for (std::size_t i = 0; i < header.size(); ++i) writer.AddCell(header[i]);
  for (std::string_view name : {names.density, names.velocity, names.heat_rate})
    writer.AddCell(name);
  if (finds_flow) writer.AddCell(ColumnTitle(Column::kFlow, settings.language));
  if (finds_diff_pressure) writer.AddCell(ColumnTitle(Column::kDiffPressure, settings.language));
  writer.AddCell(names.code);
  writer.AddCell(names.message);
  writer.EndRow();

  RowRunner runner(columns, header.size(), settings.language);
  CsvRecord row;
  RowResult result;
  std::size_t bytes_told = 0;
  while (reader.Next(row)) {
    if (observer.CancelRequested()) {
      summary.cancelled = true;
      break;
    }
    if (text.bytes_read() != bytes_told) {
      bytes_told = text.bytes_read();
      observer.Progressed(bytes_told, input.SizeHint());
    }
    runner.Run(row, result);
    ++summary.rows;
    if (result.failed) {
      ++summary.failed_rows;
      observer.RowFailed({row.line(),
                          result.failed_column
                              ? std::string(ColumnTitle(*result.failed_column, settings.language))
                              : std::string(),
                          result.message});
    }
    // The row's cells in the header's places, the missing ones empty.
    for (std::size_t i = 0; i < header.size(); ++i)
      writer.AddCell(i < row.size() ? row[i] : std::string_view());
    writer.AddCell(result.density);
    writer.AddCell(result.velocity);
    writer.AddCell(result.heat_rate);
    if (finds_flow) writer.AddCell(result.flow);
    if (finds_diff_pressure) writer.AddCell(result.diff_pressure);
    writer.AddCell(result.code);
    writer.AddCell(result.message);
    // Cells beyond the header's are kept, after the results.
    for (std::size_t i = header.size(); i < row.size(); ++i) writer.AddCell(row[i]);
    writer.EndRow();
  }
  writer.Flush();
  return summary;
}

}  // namespace velmora::batch
