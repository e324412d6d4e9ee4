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

// The command line taken apart: each option with its value, if it came
// with one, and the files, in order.
struct Arguments {
  struct Option {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<Option> options;
  std::vector<std::string> files;
};

// The options that give one case, kept until all are read.
struct CaseTexts {
  std::optional<std::string> bore, t1, t2, state, dp, flow;
  bool any() const { return bore || t1 || t2 || state || dp || flow; }
};

// What the options have said so far.
struct Parsed {
  BatchOptions options;
  CaseTexts one;
};

// An option, its short form (empty when none), whether it takes a value
// ("--name=value" or the next argument), and what it sets.
struct OptionRule {
  std::string_view name;
  std::string_view short_name;
  bool takes_value;
  void (*apply)(Parsed& parsed, const std::string& name, const std::string& value);
};

template <std::optional<std::string> CaseTexts::*text>
void SetCaseText(Parsed& parsed, const std::string&, const std::string& value) {
  parsed.one.*text = value;
}

constexpr OptionRule kOptionRules[] = {
    {"--help", "-h", false,
     [](Parsed& p, const std::string&, const std::string&) {
       p.options.action = BatchOptions::Action::kHelp;
     }},
    {"--version", "", false,
     [](Parsed& p, const std::string&, const std::string&) {
       p.options.action = BatchOptions::Action::kVersion;
     }},
    {"--output", "-o", true,
     [](Parsed& p, const std::string& name, const std::string& value) {
       // An empty name, say from an unset variable, must not fall back to
       // standard output unnoticed.
       if (value.empty()) Usage(name + " 后面的文件名为空", name + " needs a file name");
       p.options.output = value;
     }},
    {"--encoding", "", true,
     [](Parsed& p, const std::string&, const std::string& value) {
       p.options.encoding = EncodingNamed(value);
     }},
    {"--no-bom", "", false,
     [](Parsed& p, const std::string&, const std::string&) { p.options.byte_order_mark = false; }},
    {"--header", "", true,
     [](Parsed& p, const std::string&, const std::string& value) {
       p.options.language = LanguageNamed(value);
     }},
    {"--separator", "", true,
     [](Parsed& p, const std::string&, const std::string& value) {
       p.options.separator = SeparatorNamed(value);
     }},
    {"--check", "", false,
     [](Parsed& p, const std::string&, const std::string&) { p.options.check = true; }},
    {"--bore", "", true, SetCaseText<&CaseTexts::bore>},
    {"--t1", "", true, SetCaseText<&CaseTexts::t1>},
    {"--t2", "", true, SetCaseText<&CaseTexts::t2>},
    {"--state", "", true, SetCaseText<&CaseTexts::state>},
    {"--dp", "", true, SetCaseText<&CaseTexts::dp>},
    {"--flow", "", true, SetCaseText<&CaseTexts::flow>},
};

const OptionRule& RuleNamed(const std::string& name) {
  const auto found = std::ranges::find_if(kOptionRules, [&](const OptionRule& rule) {
    return rule.name == name || (!rule.short_name.empty() && rule.short_name == name);
  });
  if (found == std::end(kOptionRules)) Usage("不认识的选项 " + name, "unknown option " + name);
  return *found;
}

// Splits the arguments into options and files: "-" alone is standard input,
// and everything after "--" is a file.
Arguments Split(const std::vector<std::string>& arguments) {
  Arguments split;
  bool only_files = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (only_files || argument == "-" || !argument.starts_with("-")) {
      if (argument.empty()) Usage("文件名为空", "the file name is empty");
      split.files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      only_files = true;
      continue;
    }
    Arguments::Option option{argument, std::nullopt};
    if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
      option.name = argument.substr(0, equals);
      option.value = argument.substr(equals + 1);
    }
    const OptionRule& rule = RuleNamed(option.name);
    if (!rule.takes_value && option.value)
      Usage(option.name + " 不带值", option.name + " takes no value");
    if (rule.takes_value && !option.value) {
      if (i + 1 == arguments.size())
        Usage(option.name + " 后面缺少值", option.name + " needs a value");
      option.value = arguments[++i];
    }
    split.options.push_back(std::move(option));
  }
  return split;
}

// What the files and the one-case options together can mean.
void CheckInputs(BatchOptions& options, std::vector<std::string> files, const CaseTexts& one) {
  if (!files.empty() && one.any()) {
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
    return;
  }
  if (!one.any()) Usage("没有输入文件", "no input file");
  if (!one.bore || !one.t1 || !one.t2 || !one.state) {
    Usage("一个算例需要 --bore、--t1、--t2 和 --state",
          "one case needs --bore, --t1, --t2 and --state");
  }
  if (one.dp.has_value() == one.flow.has_value()) {
    Usage("一个算例需要 --dp 或 --flow 其中之一", "one case needs one of --dp and --flow");
  }
  options.single_case =
      BatchOptions::Case{*one.bore, *one.t1, *one.t2, *one.state, one.dp, one.flow};
}

}  // namespace

BatchOptions ParseOptions(const std::vector<std::string>& arguments) {
  Arguments split = Split(arguments);
  Parsed parsed;
  for (const Arguments::Option& option : split.options)
    RuleNamed(option.name).apply(parsed, option.name, option.value.value_or(std::string()));
  if (parsed.options.action == BatchOptions::Action::kConvert)
    CheckInputs(parsed.options, std::move(split.files), parsed.one);
  return parsed.options;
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
