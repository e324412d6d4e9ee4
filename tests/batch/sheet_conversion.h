// SPDX-License-Identifier: MIT
#pragma once

#include <QBuffer>
#include <QByteArray>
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
                         QIODevice* device = nullptr) {
  QByteArray in(input.data(), static_cast<qsizetype>(input.size()));
  QBuffer in_buffer(&in);
  in_buffer.open(QIODevice::ReadOnly);
  QByteArray out;
  QBuffer out_buffer(&out);
  out_buffer.open(QIODevice::WriteOnly);
  Converted converted;
  converted.summary =
      velmora::batch::ConvertCsv(device ? *device : in_buffer, out_buffer, settings);
  converted.output = out.toStdString();
  return converted;
}

// UTF-8 output without the byte-order mark: what most cases compare.
inline velmora::batch::ConversionSettings PlainUtf8() {
  velmora::batch::ConversionSettings settings;
  settings.byte_order_mark = false;
  return settings;
}

}  // namespace batchtest
