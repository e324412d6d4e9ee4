// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "csv_record.h"
#include "sheet_language.h"

namespace velmora::batch {

// The columns the program writes after a row's cells, in their order: the
// results, the error code and message, and with --check the comparison
// with the results the sheet held before.
enum class ResultColumn {
  kDensity,
  kVelocity,
  kHeatRate,
  kFlow,          // the flow found from a differential pressure
  kDiffPressure,  // the differential pressure found from a flow
  kCode,
  kMessage,
  kCheck,
};
inline constexpr std::size_t kResultColumnCount = 8;

// The column's name as the program writes it, with the unit the window's
// label shows: "密度(kg/m3)" or "density(kg/m3)", "错误码" or "code".
std::string ResultTitle(ResultColumn column, Language language);

// Where a sheet that this program wrote holds its results: a run of cells
// in the header named density, velocity, heat, one or both of flow and dp,
// code, message and perhaps check, in that order and in either language,
// with or without their units.
struct OldResults {
  std::size_t first = 0;  // the run's first cell
  std::size_t count = 0;  // 0 when the sheet holds no results
  std::array<std::optional<std::size_t>, kResultColumnCount> index;

  std::optional<std::size_t> operator[](ResultColumn column) const {
    return index[static_cast<std::size_t>(column)];
  }
  bool contains(std::size_t cell) const { return cell >= first && cell < first + count; }
};

// The header's run of result cells; count 0 when there is none.
OldResults FindOldResults(const CsvRecord& header);

}  // namespace velmora::batch
