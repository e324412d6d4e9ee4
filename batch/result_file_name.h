// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sheet_language.h"

namespace velmora::batch {

// The name of the result written beside an input (a path in UTF-8, with /
// or \ between folders): "-结果" (or "-results" in English) before the
// input's extension, which is kept: "站/读数.csv" gives "站/读数-结果.csv"; an
// input without one gets ".csv".
std::string ResultFileName(std::string_view input, Language language);

// ResultFileName, or when a file of that name is there, the first of
// "读数-结果 (2).csv", "读数-结果 (3).csv" and so on that is not: a result
// written beside its input never replaces another file.
std::string UnusedResultFileName(std::string_view input, Language language,
                                 const std::function<bool(const std::string&)>& exists);

}  // namespace velmora::batch
