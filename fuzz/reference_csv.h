// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A second CSV reader and writer for the sheet fuzz targets: the same rules
// as the engine's, written as the plainest loop over the whole text, with
// no blocks, no states carried between calls and no reused storage.
namespace fuzzcheck {

struct CsvRow {
  int line = 0;  // where the row starts, from 1
  std::vector<std::string> cells;
  bool operator==(const CsvRow&) const = default;
};

struct CsvSheet {
  std::vector<CsvRow> rows;            // the rows complete before any open quote
  std::optional<int> open_quote_line;  // where a quote never closed opens
  bool operator==(const CsvSheet&) const = default;
};

// Cells separated by `separator` (a comma, a semicolon or a tab); rows end with CRLF, LF or CR, the
// last with or without. A cell that starts with a quote runs to the next single quote,
// "" inside standing for one; text after that quote, and a quote inside an
// unquoted cell, are kept as text.
CsvSheet ReadCsv(std::string_view text, char separator = ',');

// Every cell quoted exactly when it holds the separator, a quote or a line break,
// and the first one also when it starts with U+FEFF, unless the text comes
// after a byte-order mark; every row ended with CRLF.
std::string WriteCsv(const std::vector<CsvRow>& rows, bool after_byte_order_mark = false,
                     char separator = ',');

// The line that `offset` bytes into `text` are on, counted as a text editor
// does (CRLF is one line end).
int LineAt(std::string_view text, std::size_t offset);

}  // namespace fuzzcheck
