// SPDX-License-Identifier: MIT
#include "batch_program.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <memory>
#include <string_view>

#include "batch_error.h"
#include "batch_options.h"
#include "console.h"
#include "csv_conversion.h"
#include "csv_writer.h"

#ifndef VELMORA_VERSION
#error "VELMORA_VERSION must name the program's version"
#endif

namespace velmora::batch {
namespace {

constexpr std::string_view kProgram = "velmora-batch";

void Complain(std::string_view where, const std::string& what) {
  std::string line(kProgram);
  line += ": ";
  if (!where.empty()) line.append(where).append(": ");
  line += what;
  line += '\n';
  console::WriteText(console::Stream::kError, line);
}

// What the system said when `file` could not be written, in both languages.
void ComplainCannotWrite(std::string_view name, const QFileDevice& file) {
  const std::string reason = file.errorString().toStdString();
  Complain(name, "无法写入: " + reason + " (cannot write: " + reason + ")");
}

QString FileName(const std::string& utf8) { return QString::fromUtf8(utf8); }

// Where the result goes. A file is written beside its place and renamed into
// it once complete (`replaced`), so that a run that fails or is broken off
// leaves it as it was; but a device or a pipe (-o /dev/null) is written to,
// not replaced by a file.
struct Output {
  std::unique_ptr<QFileDevice> device;  // open unless it could not be
  QSaveFile* replaced = nullptr;
};

Output OutputFile(const std::string& name) {
  const QFileInfo info(FileName(name));
  Output output;
  if (info.exists() && !info.isFile() && !info.isDir()) {
    output.device = std::make_unique<QFile>(FileName(name));
  } else {
    auto file = std::make_unique<QSaveFile>(FileName(name));
    output.replaced = file.get();
    output.device = std::move(file);
  }
  output.device->open(QIODevice::WriteOnly);
  return output;
}

Output StandardOutput() {
  auto file = std::make_unique<QFile>();
  file->open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return {std::move(file)};
}

// Whether writing `output` would replace the file being read.
bool IsSameFile(const std::string& output, const std::string& input) {
  if (input == "-") return false;
  const QFileInfo output_info(FileName(output));
  return output_info.exists() &&
         output_info.canonicalFilePath() == QFileInfo(FileName(input)).canonicalFilePath();
}

// The one case as a sheet of one row, with the columns in the order of the
// options and named in the language asked for.
QByteArray SingleCaseSheet(const BatchOptions::Case& one, Language language) {
  QByteArray sheet;
  QBuffer buffer(&sheet);
  buffer.open(QIODevice::WriteOnly);
  CsvWriter writer(buffer, Encoding::kUtf8, false);
  const bool chinese = language == Language::kChinese;
  const bool find_flow = one.diff_pressure.has_value();
  writer.AddCell(chinese ? "管径" : "bore");
  writer.AddCell(chinese ? "温度1" : "t1");
  writer.AddCell(chinese ? "温度2" : "t2");
  writer.AddCell(chinese ? "状态" : "state");
  writer.AddCell(find_flow ? (chinese ? "差压" : "dp") : (chinese ? "流量" : "flow"));
  writer.EndRow();
  for (const std::string& cell : {one.bore, one.t1, one.t2, one.state}) writer.AddCell(cell);
  writer.AddCell(find_flow ? *one.diff_pressure : *one.flow);
  writer.EndRow();
  writer.Flush();
  return sheet;
}

int Convert(const BatchOptions& options) {
  ConversionSettings settings;
  settings.input_encoding = options.encoding;
  settings.output_encoding = options.encoding.value_or(Encoding::kUtf8);
  settings.byte_order_mark = options.byte_order_mark;
  settings.language = options.language;

  // The input.
  std::unique_ptr<QIODevice> input;
  std::string input_name = options.input == "-" ? "<stdin>" : options.input;
  QByteArray sheet;
  if (options.single_case) {
    sheet = SingleCaseSheet(*options.single_case, options.language);
    input = std::make_unique<QBuffer>(&sheet);
    input->open(QIODevice::ReadOnly);
    settings.input_encoding = Encoding::kUtf8;
    input_name = "--bore";
  } else if (options.input == "-") {
    auto file = std::make_unique<QFile>();
    file->open(stdin, QIODevice::ReadOnly);
    input = std::move(file);
  } else {
    auto file = std::make_unique<QFile>(FileName(options.input));
    if (!file->open(QIODevice::ReadOnly)) {
      Complain(input_name, "无法打开: " + file->errorString().toStdString() +
                               " (cannot open: " + file->errorString().toStdString() + ")");
      return kCannotGoOn;
    }
    input = std::move(file);
  }

  // The output.
  const bool to_file = !options.output.empty() && options.output != "-";
  const std::string output_name = to_file ? options.output : "<stdout>";
  if (to_file && IsSameFile(options.output, options.input) && !options.single_case) {
    Complain(output_name, "输出文件就是输入文件 (the output file is the input file)");
    return kCannotGoOn;
  }
  Output output = to_file ? OutputFile(options.output) : StandardOutput();
  if (!output.device->isOpen()) {
    ComplainCannotWrite(output_name, *output.device);
    return kCannotGoOn;
  }

  ConversionSummary summary;
  try {
    summary = ConvertCsv(*input, *output.device, settings);
  } catch (const BatchError& error) {
    std::string where = error.where() == BatchError::Where::kOutput ? output_name : input_name;
    if (error.line() > 0) where += ":" + std::to_string(error.line());
    Complain(where, error.what());
    return kCannotGoOn;
  }
  input->close();
  if (output.replaced ? !output.replaced->commit() : !output.device->flush()) {
    ComplainCannotWrite(output_name, *output.device);
    return kCannotGoOn;
  }
  if (!to_file && std::fflush(stdout) != 0) {
    Complain(output_name, "写入失败 (cannot write)");
    return kCannotGoOn;
  }
  return summary.failed_rows > 0 ? kSomeRowsFailed : kEveryRowComputed;
}

}  // namespace

int RunBatchProgram(const std::vector<std::string>& arguments) {
  BatchOptions options;
  try {
    options = ParseOptions(arguments);
  } catch (const BatchError& error) {
    Complain("", error.what());
    return kCannotGoOn;
  }
  switch (options.action) {
    case BatchOptions::Action::kHelp:
      console::WriteText(console::Stream::kOutput, HelpText());
      return kEveryRowComputed;
    case BatchOptions::Action::kVersion:
      console::WriteText(console::Stream::kOutput,
                         std::string(kProgram) + " " + VELMORA_VERSION + "\n");
      return kEveryRowComputed;
    case BatchOptions::Action::kConvert: break;
  }
  return Convert(options);
}

}  // namespace velmora::batch
