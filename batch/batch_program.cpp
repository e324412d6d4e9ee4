// SPDX-License-Identifier: MIT
#include "batch_program.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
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
#include "result_file_name.h"
#include "same_file.h"
#include "system_reason.h"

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
void ComplainCannotWrite(std::string_view name, const QFileDevice& file, int error_number) {
  const SystemReason reason = ReasonOf(file, error_number);
  Complain(name, "无法写入: " + reason.chinese + " (cannot write: " + reason.english + ")");
}

QString FileName(const std::string& utf8) { return QString::fromUtf8(utf8); }

// Where the result goes. A file is written beside its place and renamed into
// it once complete (`replaced`), so that a run that fails or is broken off
// leaves it as it was; but a device or a pipe (-o /dev/null) is written to,
// not replaced by a file.
struct Output {
  std::unique_ptr<QFileDevice> device;  // open unless it could not be
  QSaveFile* replaced = nullptr;
  int open_error = 0;  // errno when it could not be opened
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
  errno = 0;
  if (!output.device->open(QIODevice::WriteOnly)) output.open_error = errno;
  return output;
}

Output StandardOutput() {
  auto file = std::make_unique<QFile>();
  file->open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return {std::move(file)};
}

// Whether writing `output` would replace the file being read.
bool WouldReplaceInput(const std::string& output, const std::string& input) {
  return input != "-" && IsSameFile(FileName(output), FileName(input));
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
    writer.AddCell(ColumnHeading(column, language));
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
std::unique_ptr<Input> OpenInput(const BatchOptions& options, const std::string& name,
                                 ConversionSettings& settings) {
  auto input = std::make_unique<Input>();
  if (options.single_case) {
    input->name = "--bore";
    input->single_case = SingleCaseSheet(*options.single_case, options.language);
    input->source = std::make_unique<MemorySource>(input->single_case);
    settings.input_encoding = Encoding::kUtf8;
    return input;
  }
  input->file = std::make_unique<QFile>();
  if (name == "-") {
    input->name = "<stdin>";
    input->file->open(stdin, QIODevice::ReadOnly);
  } else {
    input->name = name;
    input->file->setFileName(FileName(name));
    errno = 0;
    if (!input->file->open(QIODevice::ReadOnly)) {
      // Where the system gives no number (Windows), what is there says it.
      const int error_number = errno != 0 ? errno : !QFileInfo::exists(FileName(name)) ? ENOENT : 0;
      const SystemReason reason = ReasonOf(*input->file, error_number);
      Complain(input->name,
               "无法打开: " + reason.chinese + " (cannot open: " + reason.english + ")");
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
  settings.separator = options.separator;
  settings.check = options.check;
  settings.language = options.language;
  return settings;
}

// One sheet (the file `input_name`, or the one case) into `output_name`, or
// standard output when that is empty; the exit status for it.
int ConvertSheet(const BatchOptions& options, const std::string& input_name,
                 const std::string& output_name, ConversionSettings settings,
                 ConversionSummary& summary) {
  const std::unique_ptr<Input> input = OpenInput(options, input_name, settings);
  if (!input) return kCannotGoOn;

  const bool to_file = !output_name.empty();
  const std::string output_shown = to_file ? output_name : "<stdout>";
  if (to_file && WouldReplaceInput(output_name, input_name) && !options.single_case) {
    Complain(output_shown, "输出文件就是输入文件 (the output file is the input file)");
    return kCannotGoOn;
  }
  Output output = to_file ? OutputFile(output_name) : StandardOutput();
  if (!output.device->isOpen()) {
    ComplainCannotWrite(output_shown, *output.device, output.open_error);
    return kCannotGoOn;
  }

  try {
    DeviceSink sink(*output.device);
    summary = ConvertCsv(*input->source, sink, settings);
  } catch (const BatchError& error) {
    std::string where = error.where() == BatchError::Where::kOutput ? output_shown : input->name;
    if (error.line() > 0) where += ":" + std::to_string(error.line());
    Complain(where, error.what());
    return kCannotGoOn;
  }
  errno = 0;
  if (output.replaced ? !output.replaced->commit() : !output.device->flush()) {
    ComplainCannotWrite(output_shown, *output.device, errno);
    return kCannotGoOn;
  }
  return summary.failed_rows > 0 || summary.differing_rows > 0 ? kSomeRowsFailed
                                                               : kEveryRowComputed;
}

// The one sheet to standard output or to -o.
int Convert(const BatchOptions& options) {
  const std::string input = options.inputs.empty() ? std::string() : options.inputs.front();
  const std::string output = options.output == "-" ? std::string() : options.output;
  ConversionSummary summary;
  return ConvertSheet(options, input, output, SettingsOf(options), summary);
}

// What became of one file, in both languages.
std::string SummaryLine(const std::string& input, const std::string& output,
                        const ConversionSummary& summary, bool check) {
  const auto count = [](std::size_t n) { return std::to_string(n); };
  std::string chinese = count(summary.rows) + " 行, " + count(summary.failed_rows) +
                        " 行没有算出, " + count(summary.skipped_rows) + " 行跳过";
  std::string english = "rows: " + count(summary.rows) +
                        ", not computed: " + count(summary.failed_rows) +
                        ", skipped: " + count(summary.skipped_rows);
  if (check) {
    chinese += ", " + count(summary.differing_rows) + " 行复核不同";
    english += ", differing from the old results: " + count(summary.differing_rows);
  }
  return input + " -> " + output + ": " + chinese + " (" + english + ")\n";
}

// Each file's result beside it, under a name no file has yet; a line for
// each. The worst of the files' statuses.
int ConvertBesideInputs(const BatchOptions& options) {
  ConversionSettings settings = SettingsOf(options);
  // As the file manager's user saved it, unless asked otherwise.
  settings.output_in_input_encoding = !options.encoding;
  int status = kEveryRowComputed;
  for (const std::string& input : options.inputs) {
    const std::string output = UnusedResultFileName(
        input, options.language,
        [](const std::string& name) { return QFileInfo::exists(FileName(name)); });
    ConversionSummary summary;
    const int file_status = ConvertSheet(options, input, output, settings, summary);
    if (file_status != kCannotGoOn) {
      console::WriteText(console::Stream::kOutput,
                         SummaryLine(input, output, summary, options.check));
    }
    status = std::max(status, file_status);
  }
  return status;
}

// Started from the file manager: a console window of its own, which
// closes as the program ends. The environment variable stands in for it
// in tests.
bool HasOwnConsole() {
  return console::HasOwnConsole() || qEnvironmentVariableIsSet("VELMORA_BATCH_OWN_CONSOLE");
}

int Run(const std::vector<std::string>& arguments, bool own_console) {
  // A double-click gives no file: say how it is used.
  if (own_console && arguments.empty()) {
    console::WriteText(console::Stream::kOutput, HelpText());
    return kEveryRowComputed;
  }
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
  // A console that closes with the program cannot show a sheet: the
  // results go beside the files, as they do for several files.
  const bool files = !options.inputs.empty() && options.inputs.front() != "-";
  if (options.inputs.size() > 1 || (own_console && files && options.output.empty()))
    return ConvertBesideInputs(options);
  return Convert(options);
}

}  // namespace

int RunBatchProgram(const std::vector<std::string>& arguments) {
  const bool own_console = HasOwnConsole();
  const int status = Run(arguments, own_console);
  if (own_console) {
    console::WriteText(console::Stream::kOutput,
                       "按任意键关闭窗口 (press any key to close this window)\n");
    console::WaitForKey();
  }
  return status;
}

}  // namespace velmora::batch
