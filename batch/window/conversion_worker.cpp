// SPDX-License-Identifier: MIT
#include "conversion_worker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <exception>
#include <string>

#include "batch_error.h"
#include "csv_conversion.h"
#include "device_streams.h"
#include "result_columns.h"
#include "system_reason.h"

namespace velmora::batch {
namespace {

// Often enough for a progress bar to move smoothly, seldom enough that the
// window's thread spends next to nothing on it.
constexpr qint64 kReportIntervalMs = 100;
// Rows between two looks at the clock.
constexpr qint64 kRowsBetweenClockReads = 256;

// Gathers what the engine tells in the converting thread and passes it on
// to the window in reports at most every kReportIntervalMs.
class ForwardingObserver final : public ConversionObserver {
 public:
  ForwardingObserver(ConversionWorker& worker, const ConversionRequest& request)
      : worker_(worker),
        cancel_requested_(*request.cancel),
        check_title_(ResultTitle(ResultColumn::kCheck, request.language)) {
    since_report_.start();
  }

  void HeaderFound(const SheetFacts& facts) override { emit worker_.headerFound(facts); }

  void Progressed(std::size_t bytes_read, std::size_t bytes_total) override {
    progress_.bytes_read = static_cast<qint64>(bytes_read);
    progress_.bytes_total = static_cast<qint64>(bytes_total);
  }

  void RowRead(RowKind kind) override {
    RowTally& tally = progress_.tally;
    ++tally.rows;
    switch (kind) {
      case RowKind::kComputed: ++tally.computed; break;
      case RowKind::kFailed: ++tally.failed; break;
      case RowKind::kSkipped: ++tally.skipped; break;
      case RowKind::kBlank: break;
    }
  }

  void RowFailed(const FailedRow& row) override { List(row); }

  void RowDiffers(const DifferingRow& row) override {
    ++progress_.tally.differing;
    List({row.line, check_title_, row.differences});
  }

  // The engine asks this once before each row it computes, and between the
  // blocks of its first pass over the input.
  bool CancelRequested() override {
    if (++asked_ % kRowsBetweenClockReads == 0 && since_report_.elapsed() >= kReportIntervalMs) {
      Report();
    }
    return cancel_requested_.load(std::memory_order_relaxed);
  }

  // The last report, with the engine's own counts.
  void ReportEnd(const RowTally& tally) {
    progress_.tally = tally;
    Report();
  }

 private:
  void List(const FailedRow& row) {
    if (++listed_ <= ConversionWorker::kListedRows) progress_.new_listed_rows.append(row);
  }

  void Report() {
    emit worker_.progressed(progress_);
    progress_.new_listed_rows.clear();
    since_report_.restart();
  }

  ConversionWorker& worker_;
  const std::atomic<bool>& cancel_requested_;
  const std::string check_title_;
  ConversionProgress progress_;
  qint64 asked_ = 0;
  qint64 listed_ = 0;
  QElapsedTimer since_report_;
};

ConversionOutcome Failure(ConversionOutcome::Result result, const QString& reason, int line = 0) {
  ConversionOutcome outcome;
  outcome.result = result;
  outcome.reason = reason;
  outcome.line = line;
  return outcome;
}

QString InLanguage(const std::string& chinese, const std::string& english, Language language) {
  return QString::fromStdString(language == Language::kChinese ? chinese : english);
}

// Why the system refused `file`, in the request's language; `error_number`
// is errno right after the failing call.
QString SystemReasonOf(const QFileDevice& file, int error_number, Language language) {
  const SystemReason reason = ReasonOf(file, error_number);
  return InLanguage(reason.chinese, reason.english, language);
}

RowTally TallyOf(const ConversionSummary& summary) {
  RowTally tally;
  tally.rows = static_cast<qint64>(summary.rows);
  tally.computed = static_cast<qint64>(summary.computed_rows);
  tally.failed = static_cast<qint64>(summary.failed_rows);
  tally.skipped = static_cast<qint64>(summary.skipped_rows);
  tally.differing = static_cast<qint64>(summary.differing_rows);
  return tally;
}

}  // namespace

void ConversionWorker::convert(const ConversionRequest& request) { emit finished(run(request)); }

ConversionOutcome ConversionWorker::run(const ConversionRequest& request) {
  using Result = ConversionOutcome::Result;
  const Language language = request.language;
  QFile input(request.input);
  errno = 0;
  if (!input.open(QIODevice::ReadOnly)) {
    // Where the system gives no number (Windows), what is there says it.
    const int error_number = errno != 0 ? errno : !QFileInfo::exists(request.input) ? ENOENT : 0;
    return Failure(Result::kCannotOpen, SystemReasonOf(input, error_number, language));
  }
  QSaveFile output(request.output);
  errno = 0;
  if (!output.open(QIODevice::WriteOnly)) {
    return Failure(Result::kCannotWrite, SystemReasonOf(output, errno, language));
  }
  ForwardingObserver observer(*this, request);
  try {
    DeviceSource source(input, /*read_twice=*/true);
    ConversionSettings settings;
    // As velmora-batch writes a result beside its input.
    settings.output_in_input_encoding = true;
    settings.byte_order_mark = true;
    settings.language = language;
    settings.check = request.check;
    settings.observer = &observer;
    DeviceSink sink(output);
    const ConversionSummary summary = ConvertCsv(source, sink, settings);
    observer.ReportEnd(TallyOf(summary));
    ConversionOutcome outcome;
    outcome.tally = TallyOf(summary);
    if (summary.cancelled) {
      output.cancelWriting();
      outcome.result = Result::kCancelled;
      return outcome;
    }
    errno = 0;
    if (!output.commit()) {
      return Failure(Result::kCannotWrite, SystemReasonOf(output, errno, language));
    }
    return outcome;
  } catch (const BatchError& error) {
    const bool in_output = error.where() == BatchError::Where::kOutput;
    return Failure(in_output ? Result::kCannotWrite : Result::kNotASheet,
                   InLanguage(error.chinese(), error.english(), language), error.line());
  } catch (const std::exception& error) {
    return Failure(Result::kCannotWrite, QString::fromUtf8(error.what()));
  }
}

}  // namespace velmora::batch
