// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "csv_record.h"
#include "text_blocks.h"

namespace velmora::batch {

// Reads CSV as spreadsheets write it (RFC 4180): cells separated by commas,
// or by another separator (a semicolon, a tab); a cell in double quotes may
// hold separators, line breaks and doubled quotes;
// rows end with CRLF, LF or CR, the last one with or without its line break.
// Lenient where spreadsheets differ: a quote inside an unquoted cell, or
// text after a closing quote, is kept as text.
class CsvReader {
 public:
  explicit CsvReader(TextBlocks& input, char separator = ',')
      : input_(input), separator_(separator) {}

  // Reads the next row into `record`; false at the end of the input. Raises
  // BatchError for a quote that is never closed, naming the line it opens on.
  bool Next(CsvRecord& record);

 private:
  enum class State {
    kRowStart,      // nothing of the row read yet
    kCellStart,     // after a separator
    kUnquoted,      // inside a cell without quotes
    kQuoted,        // inside a quoted cell
    kQuoteInQuoted  // a quote inside a quoted cell: its end, or the first of two
  };

  // Takes characters from the current block into `record`; true when the
  // row is complete.
  bool Scan(CsvRecord& record);
  void EndLine(char c);

  TextBlocks& input_;
  char separator_;
  std::string_view block_;
  State state_ = State::kRowStart;
  int line_ = 1;                 // of the next character
  bool skip_line_feed_ = false;  // a carriage return ended the last line
  int quote_line_ = 0;           // where the open quote is
  bool quoted_return_ = false;   // a quoted cell's text so far ends in a carriage return
};

}  // namespace velmora::batch
