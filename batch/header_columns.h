// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "csv_record.h"
#include "sheet_language.h"

namespace velmora::batch {

// The columns a row's calculation reads.
enum class Column { kBore, kTemperature1, kTemperature2, kState, kDiffPressure, kFlow };
inline constexpr std::size_t kColumnCount = 6;

// A header cell without its spaces, split into the name and a unit in
// brackets at its end, Latin letters in lower case: "差压 (Pa)" gives "差压"
// and "pa", "Flow [t/h]" gives "flow" and "t/h".
struct HeaderName {
  std::string name;
  std::string unit;
};
HeaderName SplitHeader(std::string_view cell);

// The column a header cell names, if any: 管径 or bore, 温度1 or t1, 温度2
// or t2, 状态 or state, 差压 or dp, 流量 or flow.
std::optional<Column> ColumnNamed(std::string_view cell);

// The column's name as the program writes it: 管径 or bore, and so on.
std::string_view ColumnTitle(Column column, Language language);

// The name with the field's unit, as a heading: 管径(mm), 状态, dp(Pa).
std::string ColumnHeading(Column column, Language language);

// Whether a row names the columns a header needs: the bore, both
// temperatures, the state code, and the differential pressure or the flow.
bool NamesNeededColumns(const CsvRecord& row);

// Where each column is in a header row.
class HeaderColumns {
 public:
  // Raises BatchError (on the header's line) when the bore, a temperature,
  // the state code, or both differential pressure and flow are missing,
  // when a column is named twice, or named with a unit other than its
  // field's (mm, ℃, Pa, t/h, or their Chinese names). The cells for which
  // `ignored` is true (the results of a sheet read back) are not looked at.
  explicit HeaderColumns(const CsvRecord& header,
                         const std::function<bool(std::size_t)>& ignored = nullptr);

  std::optional<std::size_t> operator[](Column column) const {
    return index_[static_cast<std::size_t>(column)];
  }
  bool has(Column column) const { return (*this)[column].has_value(); }

 private:
  std::array<std::optional<std::size_t>, kColumnCount> index_;
};

}  // namespace velmora::batch
