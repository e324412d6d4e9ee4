// SPDX-License-Identifier: MIT
#include "batch_program.h"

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
#include "device_streams.h"
#include "header_columns.h"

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
std::string SingleCaseSheet(const BatchOptions::Case& one, Language language) {
  std::string sheet;
  StringSink sink(sheet);
  CsvWriter writer(sink, Encoding::kUtf8, false);
  const bool find_flow = one.diff_pressure.has_value();
  for (Column column : {Column::kBore, Column::kTemperature1, Column::kTemperature2, Column::kState,
                        find_flow ? Column::kDiffPressure : Column::kFlow})
    writer.AddCell(ColumnTitle(column, language));
  writer.EndRow();
  for (const std::string& cell : {one.bore, one.t1, one.t2, one.state}) writer.AddCell(cell);
  writer.AddCell(find_flow ? *one.diff_pressure : *one.flow);
  writer.EndRow();
  writer.Flush();
  return sheet;
}

// Where the sheet comes from: the one case, standard input or a file.
struct Input {
  std::string name;  // as messages name it
  std::string single_case;
  std::unique_ptr<QFile> file;
  std::unique_ptr<ByteSource> source;
};

// Null, after saying why, when the file cannot be opened.
std::unique_ptr<Input> OpenInput(const BatchOptions& options, ConversionSettings& settings) {
  auto input = std::make_unique<Input>();
  if (options.single_case) {
    input->name = "--bore";
    input->single_case = SingleCaseSheet(*options.single_case, options.language);
    input->source = std::make_unique<MemorySource>(input->single_case);
    settings.input_encoding = Encoding::kUtf8;
    return input;
  }
  input->file = std::make_unique<QFile>();
  if (options.input == "-") {
    input->name = "<stdin>";
    input->file->open(stdin, QIODevice::ReadOnly);
  } else {
    input->name = options.input;
    input->file->setFileName(FileName(options.input));
    if (!input->file->open(QIODevice::ReadOnly)) {
      const std::string reason = input->file->errorString().toStdString();
      Complain(input->name, "无法打开: " + reason + " (cannot open: " + reason + ")");
      return nullptr;
    }
  }
  try {
    input->source = std::make_unique<DeviceSource>(*input->file, !settings.input_encoding);
  } catch (const BatchError& error) {
    Complain(input->name, error.what());
    return nullptr;
  }
  return input;
}

ConversionSettings SettingsOf(const BatchOptions& options) {
  ConversionSettings settings;
  settings.input_encoding = options.encoding;
  settings.output_encoding = options.encoding.value_or(Encoding::kUtf8);
  settings.byte_order_mark = options.byte_order_mark;
  settings.language = options.language;
  return settings;
}

int Convert(const BatchOptions& options) {
  ConversionSettings settings = SettingsOf(options);
  const std::unique_ptr<Input> input = OpenInput(options, settings);
  if (!input) return kCannotGoOn;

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
    DeviceSink sink(*output.device);
    summary = ConvertCsv(*input->source, sink, settings);
  } catch (const BatchError& error) {
    std::string where = error.where() == BatchError::Where::kOutput ? output_name : input->name;
    if (error.line() > 0) where += ":" + std::to_string(error.line());
    Complain(where, error.what());
    return kCannotGoOn;
  }
  if (output.replaced ? !output.replaced->commit() : !output.device->flush()) {
    ComplainCannotWrite(output_name, *output.device);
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
