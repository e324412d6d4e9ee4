// SPDX-License-Identifier: MIT
// The window as it comes up: every control where the layout puts it, with
// its text, font and colours, and the start-up state.
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "platform.h"
#include "shown_form1.h"

namespace {

// What a person reads on a control.
QString ShownText(const QWidget* widget) {
  // QGroupBox shows its title, and QAbstractButton covers both radio and push buttons; shapes and
  // pictures fall through to empty, matching the "" rows.
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
  return {};
}

// 15 twips to a pixel, rounded down: Text1(0) at 1830, 495, size 1815 × 495, comes to 122, 33,
// size 121 × 33.
QRect FromTwips(int left, int top, int width, int height) {
  return {left / 15, top / 15, width / 15, height / 15};
}

// The labels holding mm, ℃, kg/m3, m/s, GJ/h, t/h and Pa, in the order the layout rows list them.
const QStringList kUnitLabels = {"Label11", "Label12", "Label20", "Label16", "Label17",
                                 "Label22", "Label18", "Label15", "Label19", "Label14"};

// The face as the window names it where it is installed, else the fallback
// chosen for it: the program's own small copy of AR PL UKai for 方正姚体, of
// AR PL UMing for 宋体.
QString InstalledFace(const QString& face) {
  // The face is tried first, then each fallback in turn: its Latin name, the program's bundled
  // copy, then the system copies.
  const QStringList fallbacks =
      face == QStringLiteral("方正姚体")
          ? QStringList{"FZYaoTi", "AR PL UKai CN Velmora", "AR PL UKai CN", "AR PL UMing CN"}
          : QStringList{"SimSun", "AR PL UMing CN Velmora", "AR PL UMing CN"};
  const QStringList installed = QFontDatabase::families();
  for (const QString& family : QStringList{face} + fallbacks) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  // If none is installed, the last fallback is expected.
  return fallbacks.last();
}

}  // namespace

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's own fonts, registered as its start registers them.
  void initTestCase() { velmora::PrepareApplication(*qApp); }

  void windowFrame() {
    ShownForm1 shown;
    // 74 spaces separate the two words.
    QCOMPARE(shown.form.windowTitle(),
             QStringLiteral("Velmora") + QString(74, QLatin1Char(' ')) + QStringLiteral("Brenvik"));
    QCOMPARE(shown.form.size(), QSize(784, 573));
    // The window opens at the top-left of the primary screen's available area.
    QCOMPARE(shown.form.pos(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    QVERIFY(!shown.form.windowIcon().isNull());
    QVERIFY(shown.form.windowFlags() & Qt::WindowMaximizeButtonHint);
  }

  // Positions in twips relative to the container: a second reading of the
  // control table, written out here on its own.
  void controlPlacedWithItsText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");

    // Twips as in the layout table; text is what ShownText returns; an empty accessibleName is not
    // checked.
    struct Row {
      const char* control;
      const char* container;
      int left, top, width, height;
      const char* text;
      const char* accessibleName;
    };
    // clang-format off
    const Row rows[] = {
      {"Picture1",   "Form1",  2280,  120, 7410, 1335, "",        "Velmora 横幅"},
      {"Command3",   "Form1",  2190, 7545, 2055,  495, "",        "退出"},
      {"Frame1",     "Form1",   480, 1680, 5175, 3090, "输入",    ""},
      {"Frame2",     "Form1",   480, 4800, 5175, 2430, "输出1",   ""},
      {"Frame3",     "Form1",  6120, 1680, 5175, 6375, "输出2",   ""},
      {"Label2",     "Frame1",  480,  525, 1335,  495, "管  径：", ""},
      {"Text1(0)",   "Frame1", 1830,  495, 1815,  495, "0",       "管径输入 (mm)"},
      {"Label11",    "Frame1", 4020,  600,  495,  495, "mm",      ""},
      {"Label3",     "Frame1",  480, 1125, 1335,  495, "温度1：", ""},
      {"Text1(1)",   "Frame1", 1830, 1110, 1815,  495, "0",       "温度1输入 (℃)"},
      {"Label12",    "Frame1", 4020, 1200,  615,  495, "℃",       ""},
      {"Label1",     "Frame1",  480, 1710, 1335,  495, "温度2：", ""},
      {"Text1(2)",   "Frame1", 1830, 1710, 1815,  495, "0",       "温度2输入 (℃)"},
      {"Label20",    "Frame1", 4020, 1800,  615,  495, "℃",       ""},
      {"Label4",     "Frame1",  480, 2280, 1335,  495, "状  态：", ""},
      {"Text1(3)",   "Frame1", 1830, 2310, 1815,  495, "0",       "状态输入"},
      {"Label5",     "Frame2",  480,  540, 1335,  495, "密  度：", ""},
      {"Text1(4)",   "Frame2", 1845,  480, 1815,  495, "0",       "密度结果 (kg/m3)"},
      {"Label16",    "Frame2", 4020,  555,  975,  495, "kg/m3",   ""},
      {"Label6",     "Frame2",  480, 1080, 1335,  495, "流  速：", ""},
      {"Text1(5)",   "Frame2", 1845, 1095, 1815,  495, "0",       "流速结果 (m/s)"},
      {"Label17",    "Frame2", 4020, 1140,  735,  495, "m/s",     ""},
      {"Label21",    "Frame2",  480, 1680, 1335,  495, "热  量：", ""},
      {"Text1(6)",   "Frame2", 1830, 1725, 1815,  495, "0",       "热量结果 (GJ/h)"},
      {"Label22",    "Frame2", 4020, 1755,  855,  495, "GJ/h",    ""},
      {"Shape3",     "Frame3",  225,  570, 4695, 2655, "",        ""},
      {"Option1(0)", "Frame3",  360,  600, 1335,  375, "求差压",  ""},
      {"Command2",   "Frame3", 2160,  705, 1335,  375, "",        "计算差压"},
      {"Image1",     "Frame3", 2160,  720, 1335,  255, "",        ""},
      {"Label7",     "Frame3",  720, 1260, 1215,  495, "流量：",  ""},
      {"Text1(7)",   "Frame3", 1920, 1275, 1815,  495, "0",       "流量输入 (t/h)"},
      {"Label18",    "Frame3", 3990, 1290,  735,  375, "t/h",     ""},
      {"Shape5",     "Frame3",  345, 2010, 4455, 1095, "",        ""},
      {"Label8",     "Frame3",  720, 2280, 1095,  495, "差压：",  ""},
      {"Text1(8)",   "Frame3", 1920, 2295, 1815,  495, "0",       "差压结果 (Pa)"},
      {"Label15",    "Frame3", 3990, 2370,  735,  375, "Pa",      ""},
      {"Shape4",     "Frame3",  240, 3420, 4695, 2655, "",        ""},
      {"Option1(1)", "Frame3",  360, 3480, 1335,  375, "求流量",  ""},
      {"Command1",   "Frame3", 2160, 3555, 1335,  375, "",        "计算流量"},
      {"Label9",     "Frame3",  720, 4140, 1095,  495, "差压：",  ""},
      {"Text1(9)",   "Frame3", 1920, 4140, 1815,  495, "0",       "差压输入 (Pa)"},
      {"Label19",    "Frame3", 3990, 4185,  735,  375, "Pa",      ""},
      {"Shape6",     "Frame3",  360, 4875, 4455, 1095, "",        ""},
      {"Label10",    "Frame3",  720, 5160, 1215,  495, "流量：",  ""},
      {"Text1(10)",  "Frame3", 1920, 5160, 1815,  495, "0",       "流量结果 (t/h)"},
      {"Label14",    "Frame3", 3990, 5190,  735,  375, "t/h",     ""},
    };
    // clang-format on
    for (const Row& row : rows) {
      // Each row is named after its control and converted from twips to pixels.
      QTest::newRow(row.control) << QString::fromUtf8(row.control)
                                 << QString::fromUtf8(row.container)
                                 << FromTwips(row.left, row.top, row.width, row.height)
                                 << QString::fromUtf8(row.text)
                                 << QString::fromUtf8(row.accessibleName);
    }
  }

  void controlPlacedWithItsText() {
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);

    ShownForm1 shown;
    const QWidget* widget = shown.form.control(control.toStdString());
    QVERIFY(widget);
    const QWidget* parent = widget->parentWidget();
    // Controls placed directly on the window are listed under Form1.
    QCOMPARE(parent == &shown.form ? QStringLiteral("Form1") : parent->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(ShownText(widget), text);
    if (!accessibleName.isEmpty()) QCOMPARE(widget->accessibleName(), accessibleName);
  }

  // A screen reader tells every control apart: each field says what it
  // holds and whether it is typed into or a result, each compute button
  // what it computes; the banner is a picture; controls that show nothing
  // are passed over instead of being read as their group's title.
  void screenReaderNamesTellControlsApart() {
    ShownForm1 shown;
    auto accessible = [&](const char* key) {
      return QAccessible::queryAccessibleInterface(shown.form.control(key));
    };
    QSet<QString> fieldNames;
    for (flowmodel::FieldIndex field : AllFields()) {
      const QString name =
          QAccessible::queryAccessibleInterface(shown.field(field))->text(QAccessible::Name);
      // Indices 0 to 3, 7 and 9 are the typed inputs: bore, both temperatures, state, flow input
      // and differential-pressure input; the rest are results.
      const bool input = QList{0, 1, 2, 3, 7, 9}.contains(static_cast<int>(field));
      QVERIFY2(name.contains(input ? QStringLiteral("输入") : QStringLiteral("结果")),
               qPrintable(name));
      fieldNames.insert(name);
    }
    // Set size equal to the field count means no two fields share a name.
    QCOMPARE(fieldNames.size(), flowmodel::kFieldCount);

    QCOMPARE(accessible("Command1")->role(), QAccessible::Button);
    QCOMPARE(accessible("Command1")->text(QAccessible::Name), QStringLiteral("计算流量"));
    QCOMPARE(accessible("Command2")->text(QAccessible::Name), QStringLiteral("计算差压"));
    QCOMPARE(accessible("Picture1")->role(), QAccessible::Graphic);
    QCOMPARE(accessible("Picture1")->text(QAccessible::Name), QStringLiteral("Velmora 横幅"));

    // Decorations have no role and no name, so a screen reader passes them over.
    for (const char* decoration : {"Image1", "Shape3", "Shape4", "Shape5", "Shape6"}) {
      QAccessibleInterface* read = accessible(decoration);
      QCOMPARE(read->role(), QAccessible::NoRole);
      QVERIFY2(read->text(QAccessible::Name).isEmpty(), decoration);
    }
    // Only a group box bears its own title.
    for (const QWidget* widget : shown.form.findChildren<QWidget*>()) {
      // Skips unnamed parts of controls and group boxes themselves, then checks each named child
      // of a group.
      if (widget->objectName().isEmpty() || qobject_cast<const QGroupBox*>(widget)) continue;
      const auto* group = qobject_cast<const QGroupBox*>(widget->parentWidget());
      if (!group) continue;
      QVERIFY2(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))
                       ->text(QAccessible::Name) != group->title(),
               qPrintable(widget->objectName()));
    }
  }

  void fontsAndColoursByRole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("boldItalic");
    QTest::addColumn<QPalette::ColorRole>("textRole");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QPalette::ColorRole>("backgroundRole");
    QTest::addColumn<QColor>("background");

    // Expected colours come from the live system colours, so the rows hold under any scheme.
    const velmora::SystemColours system = velmora::platform::DesktopColours();
    const QColor buttonText = system.buttonText;
    const QColor buttonFace = system.buttonFace;
    const QColor activeBorder = system.activeBorder;
    const QColor green(0, 128, 0);
    using R = QPalette;
    QTest::newRow("group box") << "Frame1"
                               << "方正姚体" << 18.0 << true << R::WindowText << buttonText
                               << R::Window << buttonFace;
    // Frame3 takes the active-border colour as its background, unlike Frame1.
    QTest::newRow("mode group") << "Frame3"
                                << "方正姚体" << 18.0 << true << R::WindowText << buttonText
                                << R::Window << activeBorder;
    QTest::newRow("option button")
        << "Option1(1)"
        << "方正姚体" << 14.25 << true << R::WindowText << buttonText << R::Window << buttonFace;
    QTest::newRow("field name") << "Label7"
                                << "方正姚体" << 18.0 << false << R::WindowText << buttonText
                                << R::Window << buttonFace;
    QTest::newRow("unit") << "Label16"
                          << "宋体" << 18.0 << false << R::WindowText << buttonText << R::Window
                          << buttonFace;
    QTest::newRow("text field") << "Text1(0)"
                                << "宋体" << 18.0 << false << R::Text << green << R::Base
                                << system.windowBackground;
    // Text1(1) has a white background, unlike Text1(0).
    QTest::newRow("white text field")
        << "Text1(1)"
        << "宋体" << 18.0 << false << R::Text << green << R::Base << QColor(Qt::white);
    // An empty family skips the font checks; text and background share the Button role.
    QTest::newRow("compute button")
        << "Command1"
        << "" << 0.0 << false << R::Button << activeBorder << R::Button << activeBorder;
    QTest::newRow("exit button") << "Command3"
                                 << "" << 0.0 << false << R::Button << buttonFace << R::Button
                                 << buttonFace;
  }

  void fontsAndColoursByRole() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, boldItalic);
    QFETCH(QPalette::ColorRole, textRole);
    QFETCH(QColor, text);
    QFETCH(QPalette::ColorRole, backgroundRole);
    QFETCH(QColor, background);

    ShownForm1 shown;
    const QWidget* widget = shown.form.control(control.toStdString());
    if (!family.isEmpty()) {
      // The first family must be the one InstalledFace resolves, since a missing face is replaced
      // by a fallback.
      QCOMPARE(widget->font().families().value(0), InstalledFace(family));
      QCOMPARE(widget->font().pointSizeF(), points);
      QCOMPARE(widget->font().bold(), boldItalic);
      QCOMPARE(widget->font().italic(), boldItalic);
    }
    // Only the Active colour group is checked.
    QCOMPARE(widget->palette().color(QPalette::Active, textRole), text);
    QCOMPARE(widget->palette().color(QPalette::Active, backgroundRole), background);
  }

  // Latin letters must be half as wide as a Chinese character, as in a
  // classic Song face, or the units overflow their labels.
  void unitsFitTheirLabels() {
    ShownForm1 shown;
    for (const QString& key : kUnitLabels) {
      const auto* label = qobject_cast<QLabel*>(shown.form.control(key.toStdString()));
      // A failure names the family actually used, which shows which fallback was chosen.
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
               qPrintable(key + " is set in " + QFontInfo(label->font()).family()));
    }
  }

  void startsInFindFlowModeWithZerosAndNoMessage() {
    ShownForm1 shown;
    for (flowmodel::FieldIndex field : AllFields())
      QCOMPARE(shown.field(field)->text(), QStringLiteral("0"));
    QVERIFY(!shown.button("Option1(0)")->isChecked());
    QVERIFY(shown.button("Option1(1)")->isChecked());
    const QStringList disabled = {"Text1(7)", "Text1(8)", "Command2"};
    for (const QWidget* widget : shown.form.findChildren<QWidget*>()) {
      if (widget->objectName().isEmpty()) continue;  // parts of a control, not controls
      // Only the find-differential-pressure controls start disabled.
      QCOMPARE(widget->isEnabled(), !disabled.contains(widget->objectName()));
    }
    QVERIFY(shown.sink.messages.isEmpty());
    // Each zero is shown as a freshly set text: the caret before it.
    for (flowmodel::FieldIndex field : AllFields()) {
      // The first field is left out: it holds the focus and its selection, which sets its own
      // caret.
      if (field != flowmodel::FieldIndex::kPipeBore)
        QCOMPARE(shown.field(field)->cursorPosition(), 0);
    }
    // The first field holds the focus, its zero selected to be typed over.
    QCOMPARE(QApplication::focusWidget(), shown.field(flowmodel::FieldIndex::kPipeBore));
    QCOMPARE(shown.field(flowmodel::FieldIndex::kPipeBore)->selectedText(), QStringLiteral("0"));
  }

  void controlsStayInPlaceWhenTheWindowGrows() {
    ShownForm1 shown;
    const auto controls = shown.form.findChildren<QWidget*>();
    QList<QRect> before;
    for (const QWidget* widget : controls) before.append(widget->geometry());
    // Grows the window, then maximizes it; qWait(0) processes the events that follow.
    shown.form.resize(1000, 760);
    shown.form.showMaximized();
    QTest::qWait(0);
    // The same findChildren order, compared one by one: no control may move or resize.
    for (qsizetype i = 0; i < controls.size(); ++i) QCOMPARE(controls[i]->geometry(), before[i]);
  }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
