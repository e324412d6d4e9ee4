// SPDX-License-Identifier: MIT
#include "batch_window.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "failed_rows_list.h"
#include "raw_bitmap.h"
#include "result_path.h"
#include "same_file.h"

namespace velmora::batch {
namespace {

// The file list's columns, in the order of BatchWindowTexts::file_columns.
enum FileColumn {
  kFileName,
  kStatus,
  kEncoding,
  kSeparator,
  kHeader,
  kRowsRead,
  kComputed,
  kFailed,
  kSkipped,
  kDiffering,
  kNote,
};

// The remaining time is shown once a file has run this long: a short file
// is done before a guess would mean anything.
constexpr qint64 kRemainingTimeAfterMs = 1000;
constexpr int kProgressSteps = 1000;

QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (!data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
      files.append(url.toLocalFile());
    }
  }
  return files;
}

}  // namespace

BatchWindow::BatchWindow(const BatchWindowTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts), worker_(new ConversionWorker) {
  setWindowTitle(text(texts_.title));
  QIcon icon;
  for (const char* size : {"16", "32", "64"}) {
    icon.addPixmap(RawBitmap(QStringLiteral(":/icons/velmora-%1.pixels").arg(size)));
  }
  setWindowIcon(icon);
  setAcceptDrops(true);
  buildControls();
  resize(1000, 620);

  worker_->moveToThread(&worker_thread_);
  connect(&worker_thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(worker_, &ConversionWorker::headerFound, this, &BatchWindow::showHeader);
  connect(worker_, &ConversionWorker::progressed, this, &BatchWindow::showProgress);
  connect(worker_, &ConversionWorker::finished, this, &BatchWindow::showOutcome);
  worker_thread_.start();
}

BatchWindow::~BatchWindow() {
  cancel_running_->store(true);
  worker_thread_.quit();
  worker_thread_.wait();
}

QString BatchWindow::text(const char* utf8) const { return QString::fromUtf8(utf8); }

void BatchWindow::buildControls() {
  createButtons();
  createFileList();
  createProgress();
  failed_list_ = new FailedRowsList(texts_, this);
  auto* failed_label = new QLabel(text(texts_.failed_rows_label), this);
  failed_label->setBuddy(failed_list_);
  failed_note_ = new QLabel(this);
  failed_note_->setObjectName(QStringLiteral("failedNote"));
  failed_note_->setWordWrap(true);
  failed_note_->hide();
  auto* hint = new QLabel(text(texts_.drop_hint), this);
  hint->setWordWrap(true);
  auto* files_label = new QLabel(text(texts_.files_label), this);
  files_label->setBuddy(file_list_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_button_);
  buttons->addWidget(cancel_button_);
  buttons->addWidget(open_button_);
  buttons->addWidget(check_box_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(hint);
  layout->addWidget(files_label);
  layout->addWidget(file_list_, 3);
  layout->addWidget(progress_bar_);
  layout->addWidget(note_label_);
  layout->addWidget(status_label_);
  layout->addWidget(failed_label);
  layout->addWidget(failed_list_, 2);
  layout->addWidget(failed_note_);

  setTabOrder(add_button_, cancel_button_);
  setTabOrder(cancel_button_, open_button_);
  setTabOrder(open_button_, check_box_);
  setTabOrder(check_box_, file_list_);
  setTabOrder(file_list_, failed_list_);
  updateButtons();
}

void BatchWindow::createButtons() {
  add_button_ = new QPushButton(text(texts_.add_files), this);
  add_button_->setObjectName(QStringLiteral("addFiles"));
  cancel_button_ = new QPushButton(text(texts_.cancel), this);
  cancel_button_->setObjectName(QStringLiteral("cancel"));
  open_button_ = new QPushButton(text(texts_.open_result), this);
  open_button_->setObjectName(QStringLiteral("openResult"));
  for (QPushButton* button : {add_button_, cancel_button_, open_button_}) {
    button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    button->setAutoDefault(false);
  }
  check_box_ = new QCheckBox(text(texts_.check_results), this);
  check_box_->setObjectName(QStringLiteral("check"));
  check_box_->setAccessibleName(check_box_->text().remove(QLatin1Char('&')));
  check_box_->setToolTip(text(texts_.check_results_tip));
  check_box_->setAccessibleDescription(text(texts_.check_results_tip));
  add_button_->setShortcut(QKeySequence::Open);
  // Ctrl+Q on every system: Windows has no standard key to quit.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  connect(add_button_, &QPushButton::clicked, this, &BatchWindow::chooseFiles);
  connect(cancel_button_, &QPushButton::clicked, this, &BatchWindow::cancel);
  connect(open_button_, &QPushButton::clicked, this, &BatchWindow::openResult);
}

void BatchWindow::createFileList() {
  file_list_ = new QTreeWidget(this);
  file_list_->setObjectName(QStringLiteral("files"));
  file_list_->setAccessibleName(text(texts_.file_list_name));
  file_list_->setRootIsDecorated(false);
  file_list_->setUniformRowHeights(true);
  QStringList columns;
  for (const char* column : texts_.file_columns) columns.append(text(column));
  file_list_->setHeaderLabels(columns);
  // Each short column as wide as its caption or its widest usual text,
  // whatever the language and the font; the note takes the rest.
  file_list_->header()->setStretchLastSection(true);
  file_list_->header()->setMinimumSectionSize(40);
  const QString many_rows = QStringLiteral("1000000");
  const std::pair<int, QStringList> kUsualTexts[] = {
      {kStatus,
       {text(texts_.queued), text(texts_.running), text(texts_.done), text(texts_.cancelled),
        text(texts_.failed)}},
      {kEncoding, {QStringLiteral("GB18030"), QStringLiteral("UTF-16LE")}},
      {kSeparator, {text(texts_.comma), text(texts_.semicolon), text(texts_.tab)}},
      {kHeader, {text(texts_.header_line).arg(20)}},
      {kRowsRead, {many_rows}},
      {kComputed, {many_rows}},
      {kFailed, {many_rows}},
      {kSkipped, {many_rows}},
      {kDiffering, {many_rows}},
  };
  const QFontMetrics cell_metrics = file_list_->fontMetrics();
  const QFontMetrics caption_metrics = file_list_->header()->fontMetrics();
  constexpr int kCellMargins = 14;
  file_list_->setColumnWidth(kFileName, 180);
  for (const auto& [column, usual] : kUsualTexts) {
    int width = caption_metrics.horizontalAdvance(columns[column]);
    for (const QString& sample : usual)
      width = std::max(width, cell_metrics.horizontalAdvance(sample));
    file_list_->setColumnWidth(column, width + kCellMargins);
  }
  connect(file_list_, &QTreeWidget::currentItemChanged, this, &BatchWindow::showSelectedFile);
  connect(file_list_, &QTreeWidget::itemActivated, this, &BatchWindow::openResult);
}

void BatchWindow::createProgress() {
  progress_bar_ = new QProgressBar(this);
  progress_bar_->setObjectName(QStringLiteral("progress"));
  progress_bar_->setAccessibleName(text(texts_.progress_name));
  progress_bar_->setRange(0, kProgressSteps);
  progress_bar_->setValue(0);
  const auto selectable = Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse;
  note_label_ = new QLabel(this);
  note_label_->setObjectName(QStringLiteral("note"));
  note_label_->setAccessibleName(text(texts_.note_name));
  note_label_->setWordWrap(true);
  note_label_->setTextInteractionFlags(selectable);
  status_label_ = new QLabel(this);
  status_label_->setObjectName(QStringLiteral("status"));
  status_label_->setAccessibleName(text(texts_.status_name));
  status_label_->setTextInteractionFlags(selectable);
}

void BatchWindow::addFiles(const QStringList& paths) {
  for (const QString& path : paths) {
    QueuedFile file;
    file.input = QFileInfo(path).absoluteFilePath();
    file.result = ResultPathBeside(file.input, texts_.sheet_language);
    file.item = new QTreeWidgetItem(file_list_);
    file.item->setText(kFileName, QFileInfo(path).fileName());
    file.item->setToolTip(kFileName, file.input);
    for (int column : {kRowsRead, kComputed, kFailed, kSkipped, kDiffering}) {
      file.item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    files_.push_back(std::move(file));
    showState(files_.back(), State::kQueued);
  }
  if (!file_list_->currentItem() && !files_.empty()) {
    file_list_->setCurrentItem(files_.front().item);
  }
  // Started from the event loop, not from inside a drop or a dialog.
  QMetaObject::invokeMethod(this, &BatchWindow::startNext, Qt::QueuedConnection);
}

void BatchWindow::chooseFiles() {
  // The dialog opens where the last sheet came from.
  const QString folder = files_.empty() ? QString() : QFileInfo(files_.back().input).absolutePath();
  const QStringList paths = QFileDialog::getOpenFileNames(this, text(texts_.choose_files), folder,
                                                          text(texts_.file_filter));
  if (!paths.isEmpty()) addFiles(paths);
}

void BatchWindow::startNext() {
  if (busy_) return;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i].state != State::kQueued) continue;
    follow_running_ = !selected() || selected() == &files_[running_index_];
    running_index_ = i;
    QueuedFile& file = files_[i];
    if (IsSameFile(file.result, file.input)) {
      showState(file, State::kFailed, text(texts_.would_replace_input));
      continue;
    }
    busy_ = true;
    if (QFileInfo::exists(file.result)) {
      askToReplace(file);
    } else {
      start(file);
    }
    updateButtons();
    return;
  }
  updateButtons();
  status_label_->setText(text(texts_.all_done));
  emit queueFinished();
}

// Asked without a loop of its own, so the window goes on answering and the
// queue waits for the answer.
void BatchWindow::askToReplace(QueuedFile& file) {
  question_ =
      new QMessageBox(QMessageBox::Question, text(texts_.title),
                      text(texts_.replace_question).arg(QDir::toNativeSeparators(file.result)),
                      QMessageBox::Yes | QMessageBox::No, this);
  question_->setDefaultButton(QMessageBox::No);
  question_->setEscapeButton(QMessageBox::No);
  question_->setAttribute(Qt::WA_DeleteOnClose);
  question_->setWindowModality(Qt::WindowModal);
  const std::size_t index = running_index_;
  connect(question_, &QMessageBox::finished, this, [this, index](int answer) {
    QueuedFile& asked = files_[index];
    if (asked.state != State::kQueued) return;  // cancelled meanwhile
    if (answer == QMessageBox::Yes) {
      start(asked);
    } else {
      showState(asked, State::kNotReplaced);
      busy_ = false;
      startNext();
    }
  });
  question_->open();
}

void BatchWindow::start(QueuedFile& file) {
  showState(file, State::kRunning);
  if (follow_running_) file_list_->setCurrentItem(file.item);
  status_label_->setText(text(texts_.working_on).arg(QFileInfo(file.input).fileName()));
  running_since_.start();
  cancel_running_ = std::make_shared<std::atomic<bool>>(false);
  file.checked = check_box_->isChecked();
  const ConversionRequest request{file.input, file.result, texts_.sheet_language, file.checked,
                                  cancel_running_};
  QMetaObject::invokeMethod(
      worker_, [worker = worker_, request] { worker->convert(request); }, Qt::QueuedConnection);
  updateButtons();
}

// Stops the file that runs and every one still waiting.
void BatchWindow::cancel() {
  for (QueuedFile& file : files_) {
    if (file.state == State::kQueued) showState(file, State::kCancelled);
  }
  if (question_) {
    question_->close();
    busy_ = false;
  }
  if (running()) {
    cancel_running_->store(true);
  } else {
    startNext();
  }
  updateButtons();
}

void BatchWindow::openResult() {
  const QueuedFile* file = selected();
  if (file && file->state == State::kDone) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(file->result));
  }
}

void BatchWindow::showHeader(const SheetFacts& facts) {
  QueuedFile* file = running();
  if (!file) return;
  running_since_.start();  // the rows are read from here on
  const std::string_view encoding = EncodingName(facts.encoding);
  file->item->setText(kEncoding,
                      QString::fromUtf8(encoding.data(), static_cast<qsizetype>(encoding.size())));
  const char* separator = facts.separator == ';'    ? texts_.semicolon
                          : facts.separator == '\t' ? texts_.tab
                          : facts.separator == ','  ? texts_.comma
                                                    : nullptr;
  file->item->setText(kSeparator,
                      separator ? text(separator) : QString(QChar::fromLatin1(facts.separator)));
  file->item->setText(kHeader, text(texts_.header_line).arg(facts.header_line));
}

void BatchWindow::showProgress(const ConversionProgress& progress) {
  QueuedFile* file = running();
  if (!file) return;
  file->tally = progress.tally;
  file->listed_rows.append(progress.new_listed_rows);
  showCounts(*file);
  if (file == selected()) appendListedRows(progress.new_listed_rows);
  if (progress.bytes_total <= 0) return;
  const double done = static_cast<double>(progress.bytes_read) / progress.bytes_total;
  file->progress = static_cast<int>(done * kProgressSteps);
  if (file == selected()) progress_bar_->setValue(file->progress);
  QString status = text(texts_.working_on).arg(QFileInfo(file->input).fileName());
  const qint64 elapsed = running_since_.elapsed();
  if (elapsed >= kRemainingTimeAfterMs && done > 0 && done < 1) {
    const qint64 left = static_cast<qint64>(elapsed * (1 - done) / done / 1000 + 0.5);
    status += QStringLiteral(" — ") +
              (left < 60 ? text(texts_.seconds_left).arg(left)
                         : text(texts_.minutes_seconds_left).arg(left / 60).arg(left % 60));
  }
  status_label_->setText(status);
}

void BatchWindow::showOutcome(const ConversionOutcome& outcome) {
  QueuedFile* file = running();
  if (!file) return;
  busy_ = false;
  using Result = ConversionOutcome::Result;
  switch (outcome.result) {
    case Result::kDone:
      file->tally = outcome.tally;
      showCounts(*file);
      file->progress = kProgressSteps;
      showState(*file, State::kDone, QDir::toNativeSeparators(file->result));
      break;
    case Result::kCancelled: showState(*file, State::kCancelled); break;
    case Result::kCannotOpen:
      showState(*file, State::kFailed, text(texts_.cannot_open).arg(outcome.reason));
      break;
    case Result::kCannotWrite:
      showState(*file, State::kFailed, text(texts_.cannot_write).arg(outcome.reason));
      break;
    case Result::kNotASheet:
      showState(*file, State::kFailed,
                outcome.line > 0 ? text(texts_.at_line).arg(outcome.line).arg(outcome.reason)
                                 : outcome.reason);
      break;
  }
  if (file == selected()) showSelectedFile();
  startNext();
}

void BatchWindow::showState(QueuedFile& file, State state, const QString& note) {
  file.state = state;
  const char* name = nullptr;
  switch (state) {
    case State::kQueued: name = texts_.queued; break;
    case State::kRunning: name = texts_.running; break;
    case State::kDone: name = texts_.done; break;
    case State::kCancelled: name = texts_.cancelled; break;
    case State::kFailed: name = texts_.failed; break;
    case State::kNotReplaced: name = texts_.not_replaced; break;
  }
  file.item->setText(kStatus, text(name));
  file.item->setToolTip(kStatus, text(name));
  file.note = note;
  file.item->setText(kNote, note);
  file.item->setToolTip(kNote, note);
  if (&file == selected()) note_label_->setText(note);
  updateButtons();
}

void BatchWindow::showCounts(const QueuedFile& file) {
  const RowTally& tally = file.tally;
  file.item->setText(kRowsRead, QString::number(tally.rows));
  file.item->setText(kComputed, QString::number(tally.computed));
  file.item->setText(kFailed, QString::number(tally.failed));
  file.item->setText(kSkipped, QString::number(tally.skipped));
  // Only a checked sheet has differing rows to count.
  file.item->setText(kDiffering, file.checked ? QString::number(tally.differing) : QString());
}

void BatchWindow::showSelectedFile() {
  failed_list_->clear();
  const QueuedFile* file = selected();
  progress_bar_->setValue(file ? file->progress : 0);
  note_label_->setText(file ? file->note : QString());
  if (file) appendListedRows(file->listed_rows);
  failed_note_->setText(text(texts_.only_first_failed).arg(ConversionWorker::kListedRows));
  updateButtons();
}

void BatchWindow::appendListedRows(const QList<FailedRow>& rows) {
  failed_list_->append(rows);
  const QueuedFile* file = selected();
  failed_note_->setVisible(file &&
                           file->tally.failed + file->tally.differing > file->listed_rows.size());
}

void BatchWindow::updateButtons() {
  const bool waiting = std::any_of(files_.begin(), files_.end(), [](const QueuedFile& file) {
    return file.state == State::kQueued || file.state == State::kRunning;
  });
  cancel_button_->setEnabled(waiting);
  const QueuedFile* file = selected();
  open_button_->setEnabled(file && file->state == State::kDone);
}

BatchWindow::QueuedFile* BatchWindow::running() {
  if (running_index_ >= files_.size()) return nullptr;
  QueuedFile& file = files_[running_index_];
  return file.state == State::kRunning ? &file : nullptr;
}

BatchWindow::QueuedFile* BatchWindow::selected() {
  const QTreeWidgetItem* item = file_list_->currentItem();
  for (QueuedFile& file : files_) {
    if (file.item == item) return &file;
  }
  return nullptr;
}

void BatchWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void BatchWindow::dropEvent(QDropEvent* event) {
  const QStringList files = LocalFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  addFiles(files);
}

// Closing stops the file that runs: its result is not written.
void BatchWindow::closeEvent(QCloseEvent* event) {
  cancel_running_->store(true);
  QWidget::closeEvent(event);
}

}  // namespace velmora::batch
