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
  // GBK and GB2312 are parts of GB18030, which reads and writes them alike.
  if (lower == "gb18030" || lower == "gbk" || lower == "gb2312") return Encoding::kGb18030;
  Usage("不认识的编码 " + std::string(name), "unknown encoding " + std::string(name));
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
  if (files.size() > 1) Usage("只能给一个文件", "give one file only");
  if (files.size() == 1 && any_case_option) {
    Usage("文件和 --bore 等选项不能一起用", "give a file or --bore etc., not both");
  }
  if (files.size() == 1) {
    options.input = files.front();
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
  return R"(用法: velmora-batch [选项] 文件.csv
      velmora-batch [选项] --bore 管径 --t1 温度1 --t2 温度2 --state 状态 --dp 差压|--flow 流量
逐行计算 CSV 文件 (文件名为 - 时读标准输入), 结果 CSV 写到标准输出.
表头按列名找列: 管径, 温度1, 温度2, 状态, 以及 差压 (求流量) 或 流量 (求差压);
其他列原样保留. 每行的结果与窗口程序对同样的输入显示的完全一样.

  -o, --output 文件     结果写到文件 (完整写好后才替换原文件)
  --encoding 编码       utf-8 或 gb18030: 输入和输出的编码 (默认自动识别输入, 输出 UTF-8)
  --no-bom              UTF-8 输出不带字节顺序标记
  --header zh|en        结果列名用中文 (默认) 或英文
  -h, --help            显示本帮助
  --version             显示版本
退出状态: 0 全部算出; 1 有的行没有算出 (原因在该行的 提示 列); 2 输入或选项有错.

Usage: velmora-batch [options] FILE.csv
       velmora-batch [options] --bore BORE --t1 T1 --t2 T2 --state STATE --dp DP|--flow FLOW
Computes every row of a CSV file (- reads standard input) and writes the
result CSV to standard output. Columns are found by their names: bore, t1,
t2, state, and dp (find the flow) or flow (find the differential pressure),
or their Chinese names; other columns are kept as they are. Each row's
results are exactly what the window shows for the same inputs.

  -o, --output FILE     write the result to FILE (replaced only once complete)
  --encoding ENCODING   utf-8 or gb18030, for input and output (default: the
                        input's is found, the output is UTF-8)
  --no-bom              no byte-order mark before UTF-8 output
  --header zh|en        Chinese (default) or English result column names
  -h, --help            show this help
  --version             show the version
Exit status: 0 every row computed; 1 some rows did not (the reason is in
their message column); 2 bad input or options.
)";
}

}  // namespace velmora::batch
