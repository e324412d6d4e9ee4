// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "csv_record.h"
#include "header_columns.h"
#include "sheet_language.h"

namespace velmora::batch {

// What one row gives: the texts the window would show in its result fields,
// or the failure's code and message. Empty texts where there is nothing.
struct RowResult {
  std::string density;
  std::string velocity;
  std::string heat_rate;
  std::string flow;                     // find-flow rows
  std::string diff_pressure;            // find-differential-pressure rows
  std::string code;                     // the window's error code, empty for other failures
  std::string message;                  // the window's message on one line, or the row's own
  std::optional<Column> failed_column;  // the cell whose reading failed, if one did
  bool failed = false;
  bool skipped = false;  // no bore, temperatures or state: a totals or notes row
};

// Computes each row as the window would: the row's cells are the texts
// typed into the window's fields. A row with a differential pressure finds
// the flow, one with a flow the differential pressure; where the header has
// both columns, the one that is filled decides.
class RowRunner {
 public:
  RowRunner(const HeaderColumns& columns, std::size_t header_size, Language language);

  // Blank rows are not computed: they give an empty result, not a failure.
  // Nor are rows without a bore, temperatures and state code (a totals row,
  // a note): they are skipped. A failure on reading one cell names its
  // column before the window's message: "差压: 错误码13 ...".
  void Run(const CsvRecord& row, RowResult& result);

 private:
  const HeaderColumns& columns_;
  std::size_t header_size_;
  Language language_;
};

}  // namespace velmora::batch
