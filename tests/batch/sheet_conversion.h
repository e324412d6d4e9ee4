// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "csv_conversion.h"

namespace batchtest {

// A sheet converted in memory: the output's bytes and the summary.
struct Converted {
  std::string output;
  velmora::batch::ConversionSummary summary;
};

inline Converted Convert(std::string_view input, const velmora::batch::ConversionSettings& settings,
                         velmora::batch::ByteSource* source = nullptr) {
  velmora::batch::MemorySource in(input);
  Converted converted;
  velmora::batch::StringSink out(converted.output);
  converted.summary = velmora::batch::ConvertCsv(source ? *source : in, out, settings);
  return converted;
}

// UTF-8 output without the byte-order mark: what most cases compare.
inline velmora::batch::ConversionSettings PlainUtf8() {
  velmora::batch::ConversionSettings settings;
  settings.byte_order_mark = false;
  return settings;
}

}  // namespace batchtest
