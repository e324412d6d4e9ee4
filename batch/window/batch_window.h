// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

#include "batch_window_texts.h"
#include "conversion_worker.h"

class QCheckBox;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora::batch {

class FailedRowsList;

// The window for many cases: a queue of sheets converted one after another
// off the window's thread, each with what was found in it, how far it has
// come, its failed rows, and its result saved beside it.
class BatchWindow : public QWidget {
  Q_OBJECT

 public:
  explicit BatchWindow(const BatchWindowTexts& texts, QWidget* parent = nullptr);
  ~BatchWindow() override;

  // Adds the sheets to the queue; the first starts at once when none runs.
  void addFiles(const QStringList& paths);

 signals:
  // Every file in the queue has been dealt with.
  void queueFinished();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class State { kQueued, kRunning, kDone, kCancelled, kFailed, kNotReplaced };
  struct QueuedFile {
    QString input;
    QString result;
    State state = State::kQueued;
    QTreeWidgetItem* item = nullptr;
    int progress = 0;  // of kProgressSteps
    QString note;      // where the result went, or why there is none
    RowTally tally;
    bool checked = false;  // started with the check box ticked
    // The first ConversionWorker::kListedRows that failed or differ.
    QList<FailedRow> listed_rows;
  };

  void buildControls();
  void createButtons();
  void createFileList();
  void createProgress();
  void chooseFiles();
  void startNext();
  void askToReplace(QueuedFile& file);
  void start(QueuedFile& file);
  void cancel();
  void openResult();

  void showHeader(const SheetFacts& facts);
  void showProgress(const ConversionProgress& progress);
  void showOutcome(const ConversionOutcome& outcome);
  void showState(QueuedFile& file, State state, const QString& note = QString());
  void showCounts(const QueuedFile& file);
  void showSelectedFile();
  void appendListedRows(const QList<FailedRow>& rows);
  void updateButtons();

  QueuedFile* running();
  QueuedFile* selected();
  QString text(const char* utf8) const;

  const BatchWindowTexts& texts_;
  std::vector<QueuedFile> files_;
  std::size_t running_index_ = 0;
  bool busy_ = false;  // a file runs, or the question about one is open
  // The selection moves to the next file that starts only when it was on
  // the one before, so that it stays where the user put it.
  bool follow_running_ = true;
  QElapsedTimer running_since_;

  // The flag that stops the sheet that runs (or ran last).
  std::shared_ptr<std::atomic<bool>> cancel_running_ = std::make_shared<std::atomic<bool>>(false);
  QThread worker_thread_;
  ConversionWorker* worker_;  // lives in worker_thread_

  QPushButton* add_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* open_button_ = nullptr;
  QCheckBox* check_box_ = nullptr;
  QTreeWidget* file_list_ = nullptr;
  QProgressBar* progress_bar_ = nullptr;
  QLabel* status_label_ = nullptr;
  QLabel* note_label_ = nullptr;
  FailedRowsList* failed_list_ = nullptr;
  QLabel* failed_note_ = nullptr;
  QPointer<QMessageBox> question_;
};

}  // namespace velmora::batch
