// SPDX-License-Identifier: MIT
#include "header_search.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "batch_error.h"
#include "csv_reader.h"
#include "csv_record.h"
#include "header_columns.h"

namespace velmora::batch {
namespace {

constexpr char kSeparators[] = {',', ';', '\t'};

// Beyond this, what was read is looked at as it is: a quote that one
// separator opens and never closes must not read the whole input ahead.
constexpr std::size_t kReadAheadLimit = std::size_t{4} << 20;

// The complete rows at the start of `text`, at most one more than the
// search needs; when `whole` is false the last one read may be cut off and
// is left out.
std::vector<CsvRecord> FirstRows(std::string_view text, bool whole, char separator) {
  TextInMemory memory(text);
  CsvReader reader(memory, separator);
  std::vector<CsvRecord> rows;
  CsvRecord row;
  try {
    while (rows.size() <= kHeaderSearchRows && reader.Next(row)) rows.push_back(row);
  } catch (const BatchError&) {
    // A quote never closed: the rows before it are all there is to look at
    // (reading the sheet says where it opens).
    return rows;
  }
  if (!whole && !rows.empty()) rows.pop_back();
  return rows;
}

// The header's place among `rows`, if one of the first 20 is.
std::optional<std::size_t> HeaderAmong(const std::vector<CsvRecord>& rows) {
  const std::size_t searched = std::min(rows.size(), kHeaderSearchRows);
  for (std::size_t i = 0; i < searched; ++i)
    if (NamesNeededColumns(rows[i])) return i;
  return std::nullopt;
}

[[noreturn]] void NoHeader(std::string_view text, const std::vector<char>& separators) {
  std::optional<CsvRecord> best;
  for (const char separator : separators) {
    std::vector<CsvRecord> rows = FirstRows(text, true, separator);
    rows.resize(std::min(rows.size(), kHeaderSearchRows));
    const auto filled =
        std::find_if(rows.begin(), rows.end(), [](const CsvRecord& row) { return !row.IsBlank(); });
    if (filled != rows.end() && (!best || filled->size() > best->size())) best = *filled;
  }
  if (!best) throw BatchError::InInput(1, "没有表头", "no header row");
  // It does not name the columns, which the header's own error says.
  [[maybe_unused]] const HeaderColumns complaint(*best);
  throw BatchError::InInput(best->line(), "没有表头", "no header row");
}

}  // namespace

HeaderPlace FindHeader(TextBlocks& text, std::optional<char> separator, std::string& read_ahead) {
  const std::vector<char> separators =
      separator ? std::vector<char>{*separator}
                : std::vector<char>(std::begin(kSeparators), std::end(kSeparators));
  bool whole = false;
  const auto read_more = [&] {
    const std::string_view block = text.Next();
    whole = block.empty();
    read_ahead.append(block);
  };
  // Enough lines for the search, as a start.
  std::size_t line_ends = 0;
  while (!whole && line_ends <= kHeaderSearchRows && read_ahead.size() < kReadAheadLimit) {
    const std::size_t before = read_ahead.size();
    read_more();
    for (std::size_t i = before; i < read_ahead.size(); ++i)
      if (read_ahead[i] == '\n' || read_ahead[i] == '\r') ++line_ends;
  }

  for (;;) {
    const bool enough = whole || read_ahead.size() >= kReadAheadLimit;
    struct Tried {
      std::optional<std::size_t> header;
      std::size_t rows;  // complete ones read
    };
    std::vector<Tried> tried;
    std::optional<HeaderPlace> found;
    for (const char candidate : separators) {
      const std::vector<CsvRecord> rows = FirstRows(read_ahead, enough, candidate);
      tried.push_back({HeaderAmong(rows), rows.size()});
      if (tried.back().header && (!found || *tried.back().header < found->rows_above))
        found = HeaderPlace{candidate, *tried.back().header};
    }
    // A separator that has not yet seen the rows above the header found
    // might find one higher up.
    const std::size_t needed = found ? found->rows_above + 1 : kHeaderSearchRows;
    const bool undecided = std::any_of(
        tried.begin(), tried.end(), [&](const Tried& t) { return !t.header && t.rows < needed; });
    if (found && (!undecided || enough)) return *found;
    if (enough) NoHeader(read_ahead, separators);
    read_more();
  }
}

}  // namespace velmora::batch
