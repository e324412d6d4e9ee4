// SPDX-License-Identifier: MIT
#include "csv_reader.h"

#include "batch_error.h"

namespace velmora::batch {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Where the plain text of an unquoted cell ends.
std::size_t PlainLength(std::string_view text, char separator) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == separator || c == '\n' || c == '\r') break;
    ++i;
  }
  return i;
}

}  // namespace

void CsvReader::EndLine(char c) {
  ++line_;
  skip_line_feed_ = c == '\r';
}

bool CsvReader::Next(CsvRecord& record) {
  for (;;) {
    if (block_.empty()) {
      block_ = input_.Next();
      if (block_.empty()) {
        switch (state_) {
          case State::kRowStart: return false;
          case State::kQuoted:
            throw BatchError::InInput(quote_line_, "引号没有闭合", "a quote that is never closed");
          default: state_ = State::kRowStart; return true;
        }
      }
    }
    if (Scan(record)) return true;
  }
}

bool CsvReader::Scan(CsvRecord& record) {
  std::size_t i = 0;
  const std::string_view text = block_;
  bool complete = false;
  while (i < text.size() && !complete) {
    const char c = text[i];
    switch (state_) {
      case State::kRowStart:
        if (skip_line_feed_ && c == '\n') {
          skip_line_feed_ = false;
          ++i;
          continue;
        }
        skip_line_feed_ = false;
        record.Clear(line_);
        record.AddCell();
        state_ = State::kCellStart;
        continue;  // the character starts the first cell
      case State::kCellStart:
        if (c == '"') {
          state_ = State::kQuoted;
          quote_line_ = line_;
          quoted_return_ = false;
          ++i;
        } else {
          state_ = State::kUnquoted;
        }
        continue;
      case State::kUnquoted: {
        const std::size_t plain = PlainLength(text.substr(i), separator_);
        record.LastCell().append(text.substr(i, plain));
        i += plain;
        if (i == text.size()) break;
        if (text[i] == separator_) {
          record.AddCell();
          state_ = State::kCellStart;
        } else {
          EndLine(text[i]);
          state_ = State::kRowStart;
          complete = true;
        }
        ++i;
        break;
      }
      case State::kQuoted: {
        const std::size_t quote = text.find('"', i);
        const std::string_view inside =
            text.substr(i, quote == std::string_view::npos ? std::string_view::npos : quote - i);
        for (const char k : inside) {
          if (IsLineEnd(k) && !(k == '\n' && quoted_return_)) ++line_;
          quoted_return_ = k == '\r';
        }
        record.LastCell().append(inside);
        i += inside.size();
        if (i < text.size()) {
          state_ = State::kQuoteInQuoted;
          ++i;
        }
        break;
      }
      case State::kQuoteInQuoted:
        quoted_return_ = false;
        if (c == '"') {
          record.LastCell() += '"';
          state_ = State::kQuoted;
          ++i;
        } else {
          state_ = State::kUnquoted;  // the cell's quoted part is over
        }
        break;
    }
  }
  block_.remove_prefix(i);
  return complete;
}

}  // namespace velmora::batch
