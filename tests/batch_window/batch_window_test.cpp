// SPDX-License-Identifier: MIT
// The batch window driven as a user drives it: files queued, the result
// beside each compared byte for byte with velmora-batch's, a run cancelled,
// the question before a result is replaced, failed rows, a result sheet
// re-checked, the rows counted, a file that is no sheet, a drop.
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <string>

#include "batch_error.h"
#include "batch_window.h"
#include "byte_streams.h"
#include "csv_conversion.h"
#include "result_file_name.h"
#include "text_codec.h"

using velmora::batch::BatchWindow;
using velmora::batch::BatchWindowTexts;

namespace {

// The file list's columns, as the window orders them.
enum Column {
  kFile = 0,
  kStatus = 1,
  kEncoding = 2,
  kSeparator = 3,
  kHeader = 4,
  kRowsRead = 5,
  kComputed = 6,
  kFailed = 7,
  kSkipped = 8,
  kDiffering = 9,
  kNote = 10,
};

const BatchWindowTexts& Chinese() { return velmora::batch::ChineseBatchWindowTexts(); }
const BatchWindowTexts& English() { return velmora::batch::EnglishBatchWindowTexts(); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QString Write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

QByteArray WorkedExamples() {
  return ReadAll(QStringLiteral(VELMORA_BATCH_DATA "/worked_examples.csv"));
}

QByteArray ToGb18030(const QByteArray& utf8) {
  std::string out;
  velmora::batch::EncodeGb18030(std::string_view(utf8.constData(), utf8.size()), out);
  return QByteArray::fromStdString(out);
}

QByteArray ToUtf16Le(const QByteArray& utf8) {
  std::string out = "\xFF\xFE";
  velmora::batch::EncodeUtf16(std::string_view(utf8.constData(), utf8.size()), false, out);
  return QByteArray::fromStdString(out);
}

// A sheet as a European-locale spreadsheet saves it: a title row above the
// header, semicolons, a blank row and a totals row.
const QByteArray kTitledSemicolonSheet =
    "城东热力站 差压流量计读数 2026年12月12日\r\n"
    "管径(毫米);温度1(摄氏度);温度2(摄氏度);状态;差压(帕)\r\n"
    "100;95;70;1;1000\r\n"
    "100;95;70;1;abc\r\n"
    "\r\n"
    ";;;;合计 1000\r\n";

// A sheet of `rows` rows that all compute.
QByteArray LongSheet(int rows) {
  QByteArray sheet = "管径,温度1,温度2,状态,差压\r\n";
  for (int i = 0; i < rows; ++i)
    sheet += "100,95,70,1," + QByteArray::number(500 + i % 1500) + "\r\n";
  return sheet;
}

// What velmora-batch writes for `input` with the options given.
QByteArray ProgramOutput(const QString& input, const QStringList& options) {
  QTemporaryDir dir;
  const QString output = dir.filePath(QStringLiteral("out.csv"));
  QProcess program;
  program.start(QStringLiteral(VELMORA_BATCH_PROGRAM),
                QStringList{input, QStringLiteral("-o"), output} + options);
  if (!program.waitForFinished(120000) || program.exitCode() == 2) {
    qFatal("velmora-batch failed: %s", program.readAllStandardError().constData());
  }
  return ReadAll(output);
}

// What velmora-batch writes beside `sheet` saved as `name`, as it does when
// started from the file manager.
QByteArray ProgramOutputBeside(const QString& name, const QByteArray& sheet, bool chinese) {
  QTemporaryDir dir;
  const QString input = Write(dir.path(), name, sheet);
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("VELMORA_BATCH_OWN_CONSOLE"), QStringLiteral("1"));
  program.setProcessEnvironment(environment);
  program.start(
      QStringLiteral(VELMORA_BATCH_PROGRAM),
      {QStringLiteral("--header"), chinese ? QStringLiteral("zh") : QStringLiteral("en"), input});
  program.closeWriteChannel();  // the key it waits for
  if (!program.waitForFinished(120000) || program.exitCode() == 2) {
    qFatal("velmora-batch failed: %s", program.readAllStandardError().constData());
  }
  const auto language =
      chinese ? velmora::batch::Language::kChinese : velmora::batch::Language::kEnglish;
  return ReadAll(
      QString::fromStdString(velmora::batch::ResultFileName(input.toStdString(), language)));
}

// The file names in `dir`, sorted.
QStringList FilesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A window and what the tests look at in it.
class ShownWindow {
 public:
  explicit ShownWindow(const BatchWindowTexts& texts)
      : window(texts), finished(&window, &BatchWindow::queueFinished) {
    window.show();
    files = window.findChild<QTreeWidget*>(QStringLiteral("files"));
    failed_rows = window.findChild<QTreeWidget*>(QStringLiteral("failedRows"));
    cancel = window.findChild<QPushButton*>(QStringLiteral("cancel"));
    check = window.findChild<QCheckBox*>(QStringLiteral("check"));
  }

  // Queues the files and waits until the queue is done.
  bool Run(const QStringList& paths) {
    finished.clear();
    window.addFiles(paths);
    return WaitUntilFinished();
  }
  // The queue may be done already, while the test clicked.
  bool WaitUntilFinished() { return !finished.isEmpty() || finished.wait(120000); }
  QString Cell(int row, Column column) const { return files->topLevelItem(row)->text(column); }

  BatchWindow window;
  QSignalSpy finished;
  QTreeWidget* files;
  QTreeWidget* failed_rows;
  QPushButton* cancel;
  QCheckBox* check;
};

// The message box the window shows, once it shows one.
QMessageBox* OpenQuestion(QWidget& window) {
  for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
    if (box->isVisible()) return box;
  }
  return nullptr;
}

// What the engine itself reports for the rows that fail in `sheet`.
struct RecordingObserver : velmora::batch::ConversionObserver {
  void RowFailed(const velmora::batch::FailedRow& row) override { rows.push_back(row); }
  std::vector<velmora::batch::FailedRow> rows;
};

}  // namespace

class BatchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void resultEqualsBatchProgram_data();
  void resultEqualsBatchProgram();
  void failedRowsAreListed();
  void rowsAreCountedByWhatBecameOfThem();
  void checkFlagsAChangedOldValue();
  void checkWithoutOldResultsSaysWhy();
  void cancelHalfWay();
  void existingResultIsReplacedOnlyWhenAllowed_data();
  void existingResultIsReplacedOnlyWhenAllowed();
  void fileThatIsNoSheetSaysWhy();
  void droppedFilesAreQueued();
  void everyControlIsNamedAndReachedByTab();
};

void BatchWindowTest::resultEqualsBatchProgram_data() {
  QTest::addColumn<bool>("chinese");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("sheet");
  QTest::addColumn<QString>("encoding");
  QTest::addColumn<QString>("result");
  const QByteArray sheet = WorkedExamples();
  QTest::newRow("UTF-8, Chinese") << true << "读数.csv" << sheet << "UTF-8"
                                  << "读数-结果.csv";
  QTest::newRow("UTF-8, English") << false << "读数.csv" << sheet << "UTF-8"
                                  << "读数-results.csv";
  QTest::newRow("GB18030, Chinese") << true << "读数.csv" << ToGb18030(sheet) << "GB18030"
                                    << "读数-结果.csv";
  // Excel's "Unicode 文本": tabs, saved as .txt, which the result keeps.
  QByteArray tabbed = sheet;
  tabbed.replace(',', '\t');
  QTest::newRow("UTF-16, tabs, .txt") << true << "读数.txt" << ToUtf16Le(tabbed) << "UTF-16LE"
                                      << "读数-结果.txt";
  QTest::newRow("semicolons under a title, English")
      << false << "readings" << kTitledSemicolonSheet << "UTF-8"
      << "readings-results.csv";
}

// The result beside the sheet is what velmora-batch writes beside it, name
// and bytes.
void BatchWindowTest::resultEqualsBatchProgram() {
  QFETCH(bool, chinese);
  QFETCH(QString, name);
  QFETCH(QByteArray, sheet);
  QFETCH(QString, encoding);
  QFETCH(QString, result);
  QTemporaryDir dir;
  const QString input = Write(dir.path(), name, sheet);
  ShownWindow shown(chinese ? Chinese() : English());
  QVERIFY(shown.Run({input}));

  QCOMPARE(shown.Cell(0, kStatus), Text((chinese ? Chinese() : English()).done));
  QCOMPARE(shown.Cell(0, kEncoding), encoding);
  QCOMPARE(ReadAll(dir.filePath(result)), ProgramOutputBeside(name, sheet, chinese));
  QCOMPARE(ReadAll(input), sheet);
  QCOMPARE(FilesIn(dir.path()),
           QDir(dir.path()).entryList({name, result}, QDir::Files, QDir::Name));
}

void BatchWindowTest::failedRowsAreListed() {
  const QByteArray sheet = WorkedExamples();
  RecordingObserver engine;
  std::string ignored;
  velmora::batch::MemorySource source(std::string_view(sheet.constData(), sheet.size()));
  velmora::batch::StringSink sink(ignored);
  velmora::batch::ConversionSettings settings;
  settings.observer = &engine;
  velmora::batch::ConvertCsv(source, sink, settings);
  QVERIFY(!engine.rows.empty());

  QTemporaryDir dir;
  ShownWindow shown(Chinese());
  QVERIFY(shown.Run({Write(dir.path(), QStringLiteral("examples.csv"), sheet)}));
  QCOMPARE(shown.Cell(0, kFailed), QString::number(engine.rows.size()));
  QCOMPARE(shown.failed_rows->topLevelItemCount(), static_cast<int>(engine.rows.size()));
  for (int i = 0; i < shown.failed_rows->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = shown.failed_rows->topLevelItem(i);
    QCOMPARE(item->text(0), QString::number(engine.rows[i].line));
    QCOMPARE(item->text(1), QString::fromStdString(engine.rows[i].column));
    QCOMPARE(item->text(2), QString::fromStdString(engine.rows[i].message));
  }
}

// Blank and totals rows are read but neither computed nor failed.
void BatchWindowTest::rowsAreCountedByWhatBecameOfThem() {
  QTemporaryDir dir;
  ShownWindow shown(Chinese());
  QVERIFY(shown.Run({Write(dir.path(), QStringLiteral("站.csv"), kTitledSemicolonSheet)}));
  QCOMPARE(shown.Cell(0, kSeparator), Text(Chinese().semicolon));
  QCOMPARE(shown.Cell(0, kHeader), Text(Chinese().header_line).arg(2));
  QCOMPARE(shown.Cell(0, kRowsRead), QStringLiteral("4"));
  QCOMPARE(shown.Cell(0, kComputed), QStringLiteral("1"));
  QCOMPARE(shown.Cell(0, kFailed), QStringLiteral("1"));
  QCOMPARE(shown.Cell(0, kSkipped), QStringLiteral("1"));
  QCOMPARE(shown.Cell(0, kDiffering), QString());  // not checked
}

// Last month's result sheet with one old value changed, re-checked with
// the tick box: that row is counted and listed, and the result is
// velmora-batch's with --check.
void BatchWindowTest::checkFlagsAChangedOldValue() {
  QTemporaryDir dir;
  const QByteArray sheet = "管径,温度1,温度2,状态,差压\r\n100,95,70,1,1000\r\n100,95,70,1,2000\r\n";
  QByteArray old = ProgramOutput(Write(dir.path(), QStringLiteral("readings.csv"), sheet), {});
  QVERIFY2(old.contains(",33.0829,"), old.constData());
  old.replace(",33.0829,", ",33.0828,");
  const QString input = Write(dir.path(), QStringLiteral("一月-结果.csv"), old);

  ShownWindow shown(Chinese());
  shown.check->setFocus();
  QTest::keyClick(shown.check, Qt::Key_Space);
  QVERIFY(shown.check->isChecked());
  QVERIFY(shown.Run({input}));
  QCOMPARE(shown.Cell(0, kStatus), Text(Chinese().done));
  QCOMPARE(shown.Cell(0, kDiffering), QStringLiteral("1"));
  QCOMPARE(shown.Cell(0, kComputed), QStringLiteral("2"));
  QCOMPARE(shown.failed_rows->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = shown.failed_rows->topLevelItem(0);
  QCOMPARE(row->text(0), QStringLiteral("2"));
  QCOMPARE(row->text(1), QStringLiteral("复核"));
  QCOMPARE(row->text(2), QStringLiteral("流量(t/h) 原为 33.0828"));
  QCOMPARE(ReadAll(dir.filePath(QStringLiteral("一月-结果-结果.csv"))),
           ProgramOutput(input, {QStringLiteral("--check")}));
}

// A sheet with no old results cannot be checked: the engine's words, in the
// window's language only.
void BatchWindowTest::checkWithoutOldResultsSaysWhy() {
  QTemporaryDir dir;
  ShownWindow shown(English());
  shown.check->setChecked(true);
  QVERIFY(shown.Run({Write(dir.path(), QStringLiteral("a.csv"), WorkedExamples())}));
  QCOMPARE(shown.Cell(0, kStatus), Text(English().failed));
  QCOMPARE(shown.Cell(0, kNote),
           Text(English().at_line)
               .arg(1)
               .arg(QStringLiteral("the header has no result columns to check")));
  QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("a.csv")});
}

// Cancelled as soon as the header is found. A sheet finished before the
// cancel could act is tried again, twice as long.
void BatchWindowTest::cancelHalfWay() {
  for (int rows = 200000; rows <= 1600000; rows *= 2) {
    QTemporaryDir dir;
    const QString input = Write(dir.path(), QStringLiteral("long.csv"), LongSheet(rows));
    ShownWindow shown(Chinese());
    QObject::connect(shown.files, &QTreeWidget::itemChanged, shown.cancel,
                     [&shown](QTreeWidgetItem* item, int column) {
                       if (column == kEncoding && !item->text(column).isEmpty()) {
                         shown.cancel->click();
                       }
                     });
    QVERIFY(shown.Run({input}));
    if (shown.Cell(0, kStatus) == Text(Chinese().done)) continue;
    QCOMPARE(shown.Cell(0, kStatus), Text(Chinese().cancelled));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("long.csv")});
    return;
  }
  QFAIL("every sheet was finished before it could be cancelled");
}

void BatchWindowTest::existingResultIsReplacedOnlyWhenAllowed_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

void BatchWindowTest::existingResultIsReplacedOnlyWhenAllowed() {
  QFETCH(bool, replace);
  QTemporaryDir dir;
  const QString input = Write(dir.path(), QStringLiteral("a.csv"), WorkedExamples());
  const QString result = Write(dir.path(), QStringLiteral("a-结果.csv"), "old\r\n");
  ShownWindow shown(Chinese());
  shown.window.addFiles({input});
  QTRY_VERIFY_WITH_TIMEOUT(OpenQuestion(shown.window), 30000);
  QMessageBox* question = OpenQuestion(shown.window);
  QVERIFY(question->text().contains(QStringLiteral("a-结果.csv")));
  QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
  question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
  QVERIFY(shown.WaitUntilFinished());

  if (replace) {
    QCOMPARE(shown.Cell(0, kStatus), Text(Chinese().done));
    QCOMPARE(ReadAll(result), ProgramOutput(input, {}));
  } else {
    QCOMPARE(shown.Cell(0, kStatus), Text(Chinese().not_replaced));
    QCOMPARE(ReadAll(result), QByteArray("old\r\n"));
  }
  QCOMPARE(FilesIn(dir.path()), (QStringList{"a-结果.csv", "a.csv"}));
}

// A workbook saved under a CSV name, between two sheets: it says what the
// engine says, in the window's language alone, leaves nothing behind, and
// the queue goes on.
void BatchWindowTest::fileThatIsNoSheetSaysWhy() {
  // A zip's first bytes, as a workbook starts, then bytes in no encoding.
  static constexpr char kWorkbookStart[] = "PK\x03\x04\x14\x00\x06\x00\x08\x00\xff\xfe\x80\x81";
  const QByteArray workbook(kWorkbookStart, sizeof kWorkbookStart - 1);
  std::string engine_message;
  try {
    std::string ignored;
    velmora::batch::MemorySource source(std::string_view(workbook.constData(), workbook.size()));
    velmora::batch::StringSink sink(ignored);
    velmora::batch::ConvertCsv(source, sink, {});
  } catch (const velmora::batch::BatchError& error) {
    engine_message = error.chinese();
  }
  QCOMPARE(engine_message, std::string("这是 Excel 工作簿, 请在表格程序中另存为 CSV"));

  QTemporaryDir dir;
  const QStringList inputs{Write(dir.path(), QStringLiteral("1.csv"), WorkedExamples()),
                           Write(dir.path(), QStringLiteral("2.csv"), workbook),
                           Write(dir.path(), QStringLiteral("3.csv"), WorkedExamples())};
  ShownWindow shown(Chinese());
  QVERIFY(shown.Run(inputs));
  QCOMPARE(shown.Cell(0, kStatus), Text(Chinese().done));
  QCOMPARE(shown.Cell(1, kStatus), Text(Chinese().failed));
  QCOMPARE(shown.Cell(1, kNote), QString::fromStdString(engine_message));
  QCOMPARE(shown.Cell(2, kStatus), Text(Chinese().done));
  QCOMPARE(FilesIn(dir.path()),
           (QStringList{"1-结果.csv", "1.csv", "2.csv", "3-结果.csv", "3.csv"}));
}

void BatchWindowTest::droppedFilesAreQueued() {
  QTemporaryDir dir;
  const QString input = Write(dir.path(), QStringLiteral("dropped.csv"), WorkedExamples());
  ShownWindow shown(English());
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(input), QUrl::fromLocalFile(dir.path())});
  // Qt hands a drop over the file list to the window, which takes drops.
  QVERIFY(!shown.files->acceptDrops() && !shown.files->viewport()->acceptDrops());
  const QPoint at = shown.files->geometry().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shown.window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shown.window, &drop);
  QVERIFY(shown.WaitUntilFinished());
  QCOMPARE(shown.files->topLevelItemCount(), 1);  // the folder is left out
  QCOMPARE(shown.Cell(0, kFile), QStringLiteral("dropped.csv"));
  QCOMPARE(shown.Cell(0, kStatus), Text(English().done));
  QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("dropped-results.csv"))));
}

void BatchWindowTest::everyControlIsNamedAndReachedByTab() {
  ShownWindow shown(Chinese());
  QTemporaryDir dir;
  QVERIFY(shown.Run({Write(dir.path(), QStringLiteral("a.csv"), WorkedExamples())}));
  QApplication::setActiveWindow(&shown.window);
  QVERIFY(QTest::qWaitForWindowActive(&shown.window));
  shown.window.findChild<QPushButton*>(QStringLiteral("addFiles"))->setFocus();
  QSet<QWidget*> reached;
  for (int i = 0; i < 12; ++i) {
    reached.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* widget : shown.window.findChildren<QWidget*>()) {
    if (widget->parentWidget() != &shown.window || !widget->isVisible()) continue;
    if (qobject_cast<QLabel*>(widget)) continue;
    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
      QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
    }
  }
}

QTEST_MAIN(BatchWindowTest)
#include "batch_window_test.moc"
