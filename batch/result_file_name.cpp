// SPDX-License-Identifier: MIT
#include "result_file_name.h"

namespace velmora::batch {
namespace {

// The input split before its extension's dot; the extension is empty when
// the name has none (a dot that starts the name begins no extension).
struct NameParts {
  std::string_view stem;
  std::string_view extension;
};

NameParts Split(std::string_view path) {
  const std::size_t folder_end = path.find_last_of("/\\");
  const std::size_t name_start = folder_end == std::string_view::npos ? 0 : folder_end + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot <= name_start) return {path, {}};
  return {path.substr(0, dot), path.substr(dot)};
}

std::string Named(std::string_view input, Language language, int number) {
  const NameParts parts = Split(input);
  std::string name(parts.stem);
  name += language == Language::kChinese ? "-结果" : "-results";
  if (number > 1) name += " (" + std::to_string(number) + ")";
  name += parts.extension.empty() ? std::string_view(".csv") : parts.extension;
  return name;
}

}  // namespace

std::string ResultFileName(std::string_view input, Language language) {
  return Named(input, language, 1);
}

std::string UnusedResultFileName(std::string_view input, Language language,
                                 const std::function<bool(const std::string&)>& exists) {
  for (int number = 1;; ++number) {
    std::string name = Named(input, language, number);
    if (!exists(name)) return name;
  }
}

}  // namespace velmora::batch
