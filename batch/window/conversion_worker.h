// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

#include "conversion_observer.h"
#include "sheet_language.h"

namespace velmora::batch {

// One sheet to convert, and where its result goes.
struct ConversionRequest {
  QString input;
  QString output;
  Language language = Language::kChinese;
  bool check = false;  // compare a result sheet's old results with the new
  // Set from any thread, it stops the conversion before its next row. One
  // flag for each request, so that a cancel can never miss its sheet.
  std::shared_ptr<std::atomic<bool>> cancel;
};

// The rows of a sheet below its header, by what became of them.
struct RowTally {
  qint64 rows = 0;  // blank ones included
  qint64 computed = 0;
  qint64 failed = 0;
  qint64 skipped = 0;    // totals and notes rows
  qint64 differing = 0;  // when checked: whose old results differ
};

// How far a conversion has come, told a few times a second.
struct ConversionProgress {
  qint64 bytes_read = 0;
  qint64 bytes_total = 0;  // 0 when not known
  RowTally tally;          // so far
  // The rows that failed or differ since the last report, as long as fewer
  // than kListedRows were told before: a sheet whose every row fails keeps
  // memory flat. A differing row is listed under the check column's name
  // with its check cell as the message.
  QList<FailedRow> new_listed_rows;
};

// How a conversion ended.
struct ConversionOutcome {
  enum class Result { kDone, kCancelled, kCannotOpen, kCannotWrite, kNotASheet };
  Result result = Result::kDone;
  // The system's or the engine's words in the request's language, when not
  // done.
  QString reason;
  int line = 0;  // the input's line the engine stopped at, 0 for none
  RowTally tally;
};

// Converts sheets with the engine, one at a time, in the thread it lives in;
// everything it tells the window goes through queued signals.
class ConversionWorker : public QObject {
  Q_OBJECT

 public:
  static constexpr int kListedRows = 1000;

  // Reads the request's sheet and writes its result, in the sheet's own
  // encoding (UTF-8 with a byte-order mark when it was UTF-8). The result is
  // written to a temporary file beside it and renamed into place only when
  // complete, so a cancelled or failed conversion leaves no file behind.
  void convert(const velmora::batch::ConversionRequest& request);

 signals:
  void headerFound(const velmora::batch::SheetFacts& facts);
  void progressed(const velmora::batch::ConversionProgress& progress);
  void finished(const velmora::batch::ConversionOutcome& outcome);

 private:
  ConversionOutcome run(const ConversionRequest& request);
};

}  // namespace velmora::batch

Q_DECLARE_METATYPE(velmora::batch::SheetFacts)
Q_DECLARE_METATYPE(velmora::batch::ConversionProgress)
Q_DECLARE_METATYPE(velmora::batch::ConversionOutcome)
