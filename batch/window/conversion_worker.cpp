// SPDX-License-Identifier: MIT
#include "conversion_worker.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <exception>

#include "batch_error.h"
#include "csv_conversion.h"
#include "decoded_input.h"
#include "device_streams.h"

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
  ForwardingObserver(ConversionWorker& worker, const std::atomic<bool>& cancel_requested)
      : worker_(worker), cancel_requested_(cancel_requested) {
    since_report_.start();
  }

  void HeaderFound(const SheetFacts& facts) override { emit worker_.headerFound(facts); }

  void Progressed(std::size_t bytes_read, std::size_t bytes_total) override {
    progress_.bytes_read = static_cast<qint64>(bytes_read);
    progress_.bytes_total = static_cast<qint64>(bytes_total);
  }

  void RowFailed(const FailedRow& row) override {
    if (++progress_.failed_rows <= ConversionWorker::kListedFailedRows) {
      progress_.new_failed_rows.append(row);
    }
  }

  // The engine asks this once before each row it computes.
  bool CancelRequested() override {
    ++progress_.rows;
    if (progress_.rows % kRowsBetweenClockReads == 0 &&
        since_report_.elapsed() >= kReportIntervalMs) {
      Report();
    }
    return cancel_requested_.load(std::memory_order_relaxed);
  }

  // The last report, with the engine's own count of the rows.
  void ReportEnd(qint64 rows) {
    progress_.rows = rows;
    Report();
  }

 private:
  void Report() {
    emit worker_.progressed(progress_);
    progress_.new_failed_rows.clear();
    since_report_.restart();
  }

  ConversionWorker& worker_;
  const std::atomic<bool>& cancel_requested_;
  ConversionProgress progress_;
  QElapsedTimer since_report_;
};

ConversionOutcome Failure(ConversionOutcome::Result result, const QString& reason, int line = 0) {
  ConversionOutcome outcome;
  outcome.result = result;
  outcome.reason = reason;
  outcome.line = line;
  return outcome;
}

}  // namespace

void ConversionWorker::convert(const ConversionRequest& request) { emit finished(run(request)); }

ConversionOutcome ConversionWorker::run(const ConversionRequest& request) {
  using Result = ConversionOutcome::Result;
  QFile input(request.input);
  if (!input.open(QIODevice::ReadOnly)) return Failure(Result::kCannotOpen, input.errorString());
  QSaveFile output(request.output);
  ForwardingObserver observer(*this, *request.cancel);
  try {
    DeviceSource source(input, /*read_twice=*/true);
    // Found here rather than by the engine, since the result is written in it.
    const Encoding encoding = DetectEncoding(source);
    source.Rewind();
    ConversionSettings settings;
    settings.input_encoding = encoding;
    settings.output_encoding = encoding;
    settings.byte_order_mark = true;
    settings.language = request.language;
    settings.observer = &observer;
    // Opened only now, so that a file that is no sheet leaves nothing behind.
    if (!output.open(QIODevice::WriteOnly)) {
      return Failure(Result::kCannotWrite, output.errorString());
    }
    DeviceSink sink(output);
    const ConversionSummary summary = ConvertCsv(source, sink, settings);
    observer.ReportEnd(static_cast<qint64>(summary.rows));
    ConversionOutcome outcome;
    outcome.rows = static_cast<qint64>(summary.rows);
    outcome.failed_rows = static_cast<qint64>(summary.failed_rows);
    if (summary.cancelled) {
      output.cancelWriting();
      outcome.result = Result::kCancelled;
    } else if (!output.commit()) {
      return Failure(Result::kCannotWrite, output.errorString());
    }
    return outcome;
  } catch (const BatchError& error) {
    const bool in_output = error.where() == BatchError::Where::kOutput;
    return Failure(in_output ? Result::kCannotWrite : Result::kNotASheet,
                   QString::fromUtf8(error.what()), error.line());
  } catch (const std::exception& error) {
    return Failure(Result::kCannotWrite, QString::fromUtf8(error.what()));
  }
}

}  // namespace velmora::batch
