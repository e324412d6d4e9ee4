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
  bool byte_order_mark = true;  // before UTF-8 output
  Language language = Language::kChinese;
  ConversionObserver* observer = nullptr;  // told of the progress when set
};

struct ConversionSummary {
  std::size_t rows = 0;         // below the header, blank ones included
  std::size_t failed_rows = 0;  // rows that did not compute
  SheetFacts facts;
  bool cancelled = false;  // the observer asked to stop before the end
};

// Reads a sheet's CSV from `input` and writes it to `output` with each row's
// results after its cells, one row at a time. Raises BatchError when it
// cannot go on; a row that fails is reported in its own cells. `input` is
// read twice when its encoding is not set.
ConversionSummary ConvertCsv(ByteSource& input, ByteSink& output,
                             const ConversionSettings& settings);

}  // namespace velmora::batch
