// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "text_codec.h"

namespace velmora::batch {

// What was found out about a sheet before its rows are computed.
struct SheetFacts {
  Encoding encoding = Encoding::kUtf8;
  char separator = ',';
  int header_line = 1;         // the header row's line in the input
  bool holds_results = false;  // a sheet this program wrote, read back
};

// A row that did not compute: where it is, the column of the cell that
// failed (empty when no one cell did) and the message written for it.
struct FailedRow {
  int line = 0;
  std::string column;
  std::string message;
};

// What became of a row below the header.
enum class RowKind {
  kComputed,
  kFailed,
  kSkipped,  // no bore, temperatures or state: a totals or notes row
  kBlank,
};

// A row whose old results differ from the new ones, with the check cell
// written for it ("流量(t/h) 原为 33.0828").
struct DifferingRow {
  int line = 0;
  std::string differences;
};

// Follows a conversion as it goes, for a window that shows it. Every call
// comes from the thread that converts.
class ConversionObserver {
 public:
  virtual ~ConversionObserver() = default;
  virtual void HeaderFound(const SheetFacts& /*facts*/) {}
  // Bytes of the input read so far, of `bytes_total` (0 when not known).
  virtual void Progressed(std::size_t /*bytes_read*/, std::size_t /*bytes_total*/) {}
  // Each row once it is written, after RowFailed for a failed one.
  virtual void RowRead(RowKind /*kind*/) {}
  virtual void RowFailed(const FailedRow& /*row*/) {}
  // With ConversionSettings::check, each row whose old results differ.
  virtual void RowDiffers(const DifferingRow& /*row*/) {}
  // Asked between rows, and between the blocks of the first pass that
  // finds the encoding; true ends the conversion early (the summary says
  // so, and the output holds only part of the rows, or none).
  virtual bool CancelRequested() { return false; }
};

}  // namespace velmora::batch
