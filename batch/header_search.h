// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "text_blocks.h"

namespace velmora::batch {

// How far down a sheet its header may be: title rows above it are common.
inline constexpr std::size_t kHeaderSearchRows = 20;

// Where a sheet's header is: the separator between its cells and how many
// rows come before it.
struct HeaderPlace {
  char separator = ',';
  std::size_t rows_above = 0;
};

// Finds the header: the first of the first 20 rows that names the columns a
// header needs, read with the first of the separators comma, semicolon and
// tab that finds one that high (only `separator`, when it is set). Reads
// ahead in `text` into `read_ahead`, which is to be read again before the
// rest. Raises BatchError when no row is a header, as the first row that is
// not blank, with the separator that splits it most, is not.
HeaderPlace FindHeader(TextBlocks& text, std::optional<char> separator, std::string& read_ahead);

}  // namespace velmora::batch
