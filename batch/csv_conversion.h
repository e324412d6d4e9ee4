// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>

#include "byte_streams.h"
#include "conversion_observer.h"
#include "row_runner.h"
#include "text_codec.h"

namespace velmora::batch {

struct ConversionSettings {
  std::optional<Encoding> input_encoding;  // found from the input when not set
  Encoding output_encoding = Encoding::kUtf8;
  bool output_in_input_encoding = false;  // instead of output_encoding
  bool byte_order_mark = true;            // before UTF-8 and UTF-16 output
  std::optional<char> separator;          // found from the header when not set
  Language language = Language::kChinese;
  // Compare a result sheet's old results with the new ones, in a column of
  // its own; a sheet without results is an error.
  bool check = false;
  ConversionObserver* observer = nullptr;  // told of the progress when set
};

struct ConversionSummary {
  std::size_t rows = 0;         // below the header, blank ones included
  std::size_t failed_rows = 0;  // rows that did not compute
  SheetFacts facts;
  bool cancelled = false;          // the observer asked to stop before the end
  std::size_t skipped_rows = 0;    // without bore, temperatures and state: carried as they are
  std::size_t differing_rows = 0;  // with `check`: whose old results differ from the new
  std::size_t computed_rows = 0;   // neither blank, skipped nor failed
};

// Reads a sheet's CSV from `input` and writes it to `output` with each row's
// results after its cells, one row at a time. The header may have title
// rows above it, carried unchanged; a sheet this program wrote has its old
// results computed anew in their place. The output has the input's
// separator. Raises BatchError when it cannot go on; a row that fails is
// reported in its own cells. `input` is read twice when its encoding is not
// set.
ConversionSummary ConvertCsv(ByteSource& input, ByteSink& output,
                             const ConversionSettings& settings);

}  // namespace velmora::batch
