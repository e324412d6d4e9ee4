// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "csv_record.h"
#include "header_columns.h"
#include "row_fields.h"

namespace velmora::batch {

// The language of the result columns' names and of the program's own row
// messages. The window's messages are its own, in Chinese, either way.
enum class Language { kChinese, kEnglish };

// What one row gives: the texts the window would show in its result fields,
// or the failure's code and message. Empty texts where there is nothing.
struct RowResult {
  std::string density;
  std::string velocity;
  std::string heat_rate;
  std::string flow;           // find-flow rows
  std::string diff_pressure;  // find-differential-pressure rows
  std::string code;           // the window's error code, empty for other failures
  std::string message;        // the window's message on one line, or the row's own
  bool failed = false;
};

// Runs each row's calculation as the window does: the row's cells are the
// field texts, FindFlow or FindDiffPressure runs over them, and what it
// writes or shows is taken back. A row with a differential pressure finds
// the flow, one with a flow the differential pressure; where the header has
// both columns, the one that is filled decides.
class RowRunner {
 public:
  RowRunner(const HeaderColumns& columns, std::size_t header_size, Language language);

  // Blank rows are not computed: they give an empty result, not a failure.
  void Run(const CsvRecord& row, RowResult& result);

 private:
  const HeaderColumns& columns_;
  std::size_t header_size_;
  Language language_;
  RowFields fields_;
  KeptMessage message_;
};

}  // namespace velmora::batch
