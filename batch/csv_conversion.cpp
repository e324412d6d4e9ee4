// SPDX-License-Identifier: MIT
#include "csv_conversion.h"

#include <QIODevice>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>
#include <string_view>

#include "batch_error.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "csv_writer.h"
#include "decoded_input.h"
#include "header_columns.h"

namespace velmora::batch {
namespace {

struct ResultColumnNames {
  std::string_view density, velocity, heat_rate, flow, diff_pressure, code, message;
};
constexpr ResultColumnNames kChineseNames{"密度", "流速", "热量", "流量", "差压", "错误码", "提示"};
constexpr ResultColumnNames kEnglishNames{"density", "velocity", "heat",   "flow",
                                          "dp",      "code",     "message"};

// Finding the encoding reads the whole input, and then it is read again: a
// pipe is first copied to a temporary file, so memory stays flat.
QIODevice& Rewindable(QIODevice& input, std::unique_ptr<QTemporaryFile>& copy) {
  if (!input.isSequential()) return input;
  copy = std::make_unique<QTemporaryFile>();
  if (!copy->open()) {
    throw BatchError::InInput(0, "无法建立临时文件: " + copy->errorString().toStdString(),
                              "cannot make a temporary file: " + copy->errorString().toStdString());
  }
  std::string block(1 << 20, '\0');
  for (;;) {
    const qint64 read = input.read(block.data(), static_cast<qint64>(block.size()));
    if (read < 0) {
      throw BatchError::InInput(0, "读取失败: " + input.errorString().toStdString(),
                                "cannot read: " + input.errorString().toStdString());
    }
    if (read == 0) break;
    if (copy->write(block.data(), read) != read) {
      throw BatchError::InInput(
          0, "无法写临时文件: " + copy->errorString().toStdString(),
          "cannot write a temporary file: " + copy->errorString().toStdString());
    }
  }
  copy->seek(0);
  return *copy;
}

Encoding InputEncoding(QIODevice& input, const ConversionSettings& settings) {
  if (settings.input_encoding) return *settings.input_encoding;
  const Encoding found = DetectEncoding(input);
  input.seek(0);
  return found;
}

}  // namespace

ConversionSummary ConvertCsv(QIODevice& input_device, QIODevice& output,
                             const ConversionSettings& settings) {
  std::unique_ptr<QTemporaryFile> copy;
  QIODevice& input = settings.input_encoding ? input_device : Rewindable(input_device, copy);
  DecodedInput text(input, InputEncoding(input, settings));
  CsvReader reader(text);
  CsvWriter writer(output, settings.output_encoding, settings.byte_order_mark);
  const ResultColumnNames& names =
      settings.language == Language::kChinese ? kChineseNames : kEnglishNames;

  CsvRecord header;
  if (!reader.Next(header) || header.IsBlank()) {
    throw BatchError::InInput(std::max(header.line(), 1), "没有表头", "no header row");
  }
  const HeaderColumns columns(header);
  const bool finds_flow = columns.has(Column::kDiffPressure);
  const bool finds_diff_pressure = columns.has(Column::kFlow);
  for (std::size_t i = 0; i < header.size(); ++i) writer.AddCell(header[i]);
  for (std::string_view name : {names.density, names.velocity, names.heat_rate})
    writer.AddCell(name);
  if (finds_flow) writer.AddCell(names.flow);
  if (finds_diff_pressure) writer.AddCell(names.diff_pressure);
  writer.AddCell(names.code);
  writer.AddCell(names.message);
  writer.EndRow();

  ConversionSummary summary;
  RowRunner runner(columns, header.size(), settings.language);
  CsvRecord row;
  RowResult result;
  while (reader.Next(row)) {
    runner.Run(row, result);
    ++summary.rows;
    if (result.failed) ++summary.failed_rows;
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
