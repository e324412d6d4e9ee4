// SPDX-License-Identifier: MIT
#include "batch_options.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "batch_error.h"

namespace velmora::batch {
namespace {

[[noreturn]] void Usage(const std::string& chinese, const std::string& english) {
  throw BatchError(BatchError::Where::kCommandLine, 0, chinese + "; 见 --help",
                   english + "; see --help");
}

Encoding EncodingNamed(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "utf-8" || lower == "utf8") return Encoding::kUtf8;
  // Windows' "Unicode" is little-endian.
  if (lower == "utf-16" || lower == "utf-16le") return Encoding::kUtf16Le;
  if (lower == "utf-16be") return Encoding::kUtf16Be;
  // GBK and GB2312 are parts of GB18030, which reads and writes them alike.
  if (lower == "gb18030" || lower == "gbk" || lower == "gb2312") return Encoding::kGb18030;
  Usage("不认识的编码 " + std::string(name), "unknown encoding " + std::string(name));
}

char SeparatorNamed(std::string_view name) {
  if (name == "comma") return ',';
  if (name == "semicolon") return ';';
  if (name == "tab") return '\t';
  // Any other one character but those that quote or end a row.
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 0x80 && name[0] != '"' &&
      name[0] != '\r' && name[0] != '\n')
    return name[0];
  Usage("--separator 只能是 comma、semicolon、tab 或一个字符",
        "--separator takes comma, semicolon, tab or one character");
}

Language LanguageNamed(std::string_view name) {
  if (name == "zh") return Language::kChinese;
  if (name == "en") return Language::kEnglish;
  Usage("--header 只能是 zh 或 en", "--header takes zh or en");
}

}  // namespace

BatchOptions ParseOptions(const std::vector<std::string>& arguments) {
  BatchOptions options;
  std::optional<std::string> bore, t1, t2, state, dp, flow;
  // The options that give one case, each with the field text it sets.
  const std::pair<std::string_view, std::optional<std::string>*> case_options[] = {
      {"--bore", &bore},   {"--t1", &t1}, {"--t2", &t2},
      {"--state", &state}, {"--dp", &dp}, {"--flow", &flow},
  };
  std::vector<std::string> files;
  bool only_files = false;

  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (only_files || argument == "-" || !argument.starts_with("-")) {
      if (argument.empty()) Usage("文件名为空", "the file name is empty");
      files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      only_files = true;
      continue;
    }
    // "--name=value" or "--name value".
    std::string name(argument);
    std::optional<std::string> attached;
    if (const std::size_t equals = name.find('='); equals != std::string::npos) {
      attached = name.substr(equals + 1);
      name.erase(equals);
    }
    const auto value = [&]() -> std::string {
      if (attached) return *attached;
      if (i + 1 == arguments.size()) Usage(name + " 后面缺少值", name + " needs a value");
      return arguments[++i];
    };
    const auto flag = [&] {
      if (attached) Usage(name + " 不带值", name + " takes no value");
    };

    if (name == "-h" || name == "--help") {
      flag();
      options.action = BatchOptions::Action::kHelp;
    } else if (name == "--version") {
      flag();
      options.action = BatchOptions::Action::kVersion;
    } else if (name == "-o" || name == "--output") {
      options.output = value();
      // An empty name, say from an unset variable, must not fall back to
      // standard output unnoticed.
      if (options.output.empty()) Usage(name + " 后面的文件名为空", name + " needs a file name");
    } else if (name == "--encoding") {
      options.encoding = EncodingNamed(value());
    } else if (name == "--no-bom") {
      flag();
      options.byte_order_mark = false;
    } else if (name == "--header") {
      options.language = LanguageNamed(value());
    } else if (name == "--separator") {
      options.separator = SeparatorNamed(value());
    } else if (name == "--check") {
      flag();
      options.check = true;
    } else if (const auto found = std::ranges::find_if(
                   case_options, [&](const auto& option) { return option.first == name; });
               found != std::end(case_options)) {
      *found->second = value();
    } else {
      Usage("不认识的选项 " + name, "unknown option " + name);
    }
  }
  if (options.action != BatchOptions::Action::kConvert) return options;

  const bool any_case_option = bore || t1 || t2 || state || dp || flow;
  if (!files.empty() && any_case_option) {
    Usage("文件和 --bore 等选项不能一起用", "give a file or --bore etc., not both");
  }
  if (files.size() > 1) {
    // Each result goes beside its input.
    if (std::ranges::find(files, "-") != files.end())
      Usage("标准输入 - 只能单独给出", "standard input - must be the only input");
    if (!options.output.empty()) Usage("给了几个文件时不能用 -o", "-o takes one input file only");
  }
  if (!files.empty()) {
    options.inputs = std::move(files);
    return options;
  }
  if (!any_case_option) Usage("没有输入文件", "no input file");
  if (!bore || !t1 || !t2 || !state) {
    Usage("一个算例需要 --bore、--t1、--t2 和 --state",
          "one case needs --bore, --t1, --t2 and --state");
  }
  if (dp.has_value() == flow.has_value()) {
    Usage("一个算例需要 --dp 或 --flow 其中之一", "one case needs one of --dp and --flow");
  }
  options.single_case = BatchOptions::Case{*bore, *t1, *t2, *state, dp, flow};
  return options;
}

std::string HelpText() {
  return R"(用法: velmora-batch [选项] 文件.csv [更多文件...]
      velmora-batch [选项] --bore 管径 --t1 温度1 --t2 温度2 --state 状态 --dp 差压|--flow 流量
逐行计算 CSV 文件 (文件名为 - 时读标准输入), 结果 CSV 写到标准输出.
给了几个文件时, 每个结果写在输入文件旁边: 读数.csv 的结果是 读数-结果.csv
(已有同名文件时用 读数-结果 (2).csv 等, 不覆盖任何文件).
表头是前 20 行中第一个列出所需列名的行: 管径, 温度1, 温度2, 状态, 以及 差压 (求流量)
或 流量 (求差压); 表头上面的标题行和其他列原样保留. 分隔符 (逗号, 分号或制表符) 从表头识别.
本程序写出的结果表可以再读入: 旧的结果列重新计算. 每行的结果与窗口程序对同样的输入显示的完全一样.

  -o, --output 文件     结果写到文件 (完整写好后才替换原文件)
  --encoding 编码       utf-8, gb18030 或 utf-16: 输入和输出的编码
                        (默认自动识别输入; 输出 UTF-8, 写在输入旁边时用输入的编码)
  --no-bom              UTF-8 和 UTF-16 输出不带字节顺序标记
  --separator 分隔符    comma, semicolon, tab 或一个字符 (默认从表头识别)
  --check               复核旧的结果表: 加一列 复核, 列出与重新计算不同的旧结果
  --header zh|en        结果列名用中文 (默认) 或英文
  -h, --help            显示本帮助
  --version             显示版本
退出状态: 0 全部算出; 1 有的行没有算出 (原因在该行的 提示 列) 或复核有不同;
2 输入或选项有错.

Usage: velmora-batch [options] FILE.csv [MORE FILES...]
       velmora-batch [options] --bore BORE --t1 T1 --t2 T2 --state STATE --dp DP|--flow FLOW
Computes every row of a CSV file (- reads standard input) and writes the
result CSV to standard output. Given several files, it writes each result
beside its input: readings.csv gives readings-结果.csv, or with --header en
readings-results.csv (readings-results (2).csv and so on when that name is
taken: no file is replaced). The header is the first of the first 20 rows
that names the columns bore, t1, t2, state, and dp (find the flow) or flow
(find the differential pressure), or their Chinese names; title rows above it
and other columns are kept as they are. The separator (comma, semicolon or
tab) is found from the header. A result sheet of this program may be read
back: its old result columns are computed anew. Each row's results are
exactly what the window shows for the same inputs.

  -o, --output FILE     write the result to FILE (replaced only once complete)
  --encoding ENCODING   utf-8, gb18030 or utf-16, for input and output
                        (default: the input's is found; the output is UTF-8,
                        or the input's when written beside it)
  --no-bom              no byte-order mark before UTF-8 and UTF-16 output
  --separator SEP       comma, semicolon, tab or one character (default:
                        found from the header)
  --check               re-check a result sheet: a column check names the old
                        results that differ from the new ones
  --header zh|en        Chinese (default) or English result column names
  -h, --help            show this help
  --version             show the version
Exit status: 0 every row computed; 1 some rows did not (the reason is in
their message column), or a check found differences; 2 bad input or options.
)";
}

}  // namespace velmora::batch
