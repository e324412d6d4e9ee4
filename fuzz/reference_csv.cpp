// SPDX-License-Identifier: MIT
#include "reference_csv.h"

namespace fuzzcheck {
namespace {

// The length of the line break at `at`: 2 for CRLF, 1 for CR or LF, else 0.
std::size_t LineBreakAt(std::string_view text, std::size_t at) {
  if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
  return text[at] == '\n' ? 1 : 0;
}

bool NeedsQuotes(const std::string& cell, char separator) {
  return cell.find_first_of("\"\r\n") != std::string::npos ||
         cell.find(separator) != std::string::npos;
}

}  // namespace

CsvSheet ReadCsv(std::string_view text, char separator) {
  CsvSheet sheet;
  int line = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    CsvRow row{line, {std::string()}};
    for (;;) {  // one cell a pass
      std::string& cell = row.cells.back();
      if (at < text.size() && text[at] == '"') {
        const int quote_line = line;
        ++at;
        for (;;) {
          if (at == text.size()) {
            sheet.open_quote_line = quote_line;
            return sheet;
          }
          if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
              cell += '"';
              at += 2;
              continue;
            }
            ++at;
            break;
          }
          if (const std::size_t n = LineBreakAt(text, at); n > 0) {
            cell.append(text.substr(at, n));
            at += n;
            ++line;
            continue;
          }
          cell += text[at++];
        }
      }
      while (at < text.size() && text[at] != separator && LineBreakAt(text, at) == 0)
        cell += text[at++];
      if (at == text.size()) break;
      if (text[at] == separator) {
        ++at;
        row.cells.emplace_back();
        continue;
      }
      at += LineBreakAt(text, at);
      ++line;
      break;
    }
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

std::string WriteCsv(const std::vector<CsvRow>& rows, bool after_byte_order_mark, char separator) {
  std::string out;
  for (const CsvRow& row : rows) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (i > 0) out += separator;
      const std::string& cell = row.cells[i];
      const bool read_as_mark =
          out.empty() && !after_byte_order_mark && cell.starts_with("\xEF\xBB\xBF");
      if (!NeedsQuotes(cell, separator) && !read_as_mark) {
        out += cell;
        continue;
      }
      out += '"';
      for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
      }
      out += '"';
    }
    out += "\r\n";
  }
  return out;
}

int LineAt(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t at = 0; at < offset;) {
    const std::size_t n = LineBreakAt(text, at);
    // A CRLF cut by `offset` has already ended its line at the CR.
    line += n > 0 ? 1 : 0;
    at += n > 0 ? n : 1;
  }
  return line;
}

}  // namespace fuzzcheck
