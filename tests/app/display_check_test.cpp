// SPDX-License-Identifier: MIT
#include <QTest>

#include "display_check.h"

using velmora::CanOpenWindow;
using velmora::DisplayEnvironment;

// Table-driven checks of CanOpenWindow, each row building a DisplayEnvironment from the requested
// platform, the X and Wayland display values, the plugin order Qt would try and whether the
// desktop takes windows, plus a check of the wording of NoDisplayMessage.
class DisplayCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows encode these rules: an empty platform falls back to the default order, so either
  // display is enough; a named plugin needs its own display; a semicolon list passes if any entry
  // can open; text after a colon is plugin options and is ignored.
  void decidesFromPlatformAndDisplays_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("canOpen");

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "" << false;
    QTest::newRow("X display") << ""
                               << ":0"
                               << "" << true;
    QTest::newRow("Wayland display") << ""
                                     << ""
                                     << "wayland-0" << true;
    // xcb is named, so a Wayland display does not help: only the requested plugin counts.
    QTest::newRow("xcb without X display") << "xcb"
                                           << ""
                                           << "wayland-0" << false;
    QTest::newRow("xcb with X display") << "xcb"
                                        << ":99"
                                        << "" << true;
    // The reverse case: wayland is named, so an X display is not enough.
    QTest::newRow("wayland without its display") << "wayland"
                                                 << ":0"
                                                 << "" << false;
    // wayland-egl is judged like wayland, and any non-empty Wayland value such as "w" satisfies
    // it.
    QTest::newRow("wayland-egl with its display") << "wayland-egl"
                                                  << ""
                                                  << "w" << true;
    QTest::newRow("offscreen needs no display") << "offscreen"
                                                << ""
                                                << "" << true;
    QTest::newRow("plugin options ignored") << "offscreen:fontengine=freetype"
                                            << ""
                                            << "" << true;
    // wayland fails for want of its display, then xcb opens on ":1", so the list as a whole
    // passes.
    QTest::newRow("first of a list fails, second works") << "wayland;xcb"
                                                         << ":1"
                                                         << "" << true;
    QTest::newRow("no entry of a list works") << "wayland;xcb"
                                              << ""
                                              << "" << false;
  }

  void decidesFromPlatformAndDisplays() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, canOpen);
    // Qt built for Linux tries xcb, then wayland.
    const DisplayEnvironment environment{platform.toStdString(), display.toStdString(),
                                         wayland.toStdString(), "xcb;wayland", false};
    // The fourth member, "xcb;wayland", is the order used when the platform is empty; the last,
    // false, says the desktop takes no windows, yet these rows still expect true, so that flag
    // does not decide under xcb or wayland.
    QCOMPARE(CanOpenWindow(environment), canOpen);
  }

  // Windows sets no DISPLAY: what counts is whether its desktop takes a
  // window, which Wine's refuses when it has no X server to draw on.
  void decidesFromWindowsDesktop_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("desktopTakesWindows");
    QTest::addColumn<bool>("canOpen");

    // Under the windows plugin the display values play no part, and desktopTakesWindows decides.
    QTest::newRow("Windows, no variable set") << ""
                                              << "" << true << true;
    // A DISPLAY value does not rescue a desktop that refuses windows.
    QTest::newRow("Wine without X, DISPLAY named") << ""
                                                   << ":93" << false << false;
    QTest::newRow("windows plugin asked for") << "windows"
                                              << "" << true << true;
    QTest::newRow("windows plugin, desktop refuses") << "windows:darkmode=1"
                                                     << "" << false << false;
    // offscreen passes without asking the desktop.
    QTest::newRow("offscreen needs no desktop") << "offscreen"
                                                << "" << false << true;
  }

  void decidesFromWindowsDesktop() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(bool, desktopTakesWindows);
    QFETCH(bool, canOpen);
    // An empty Wayland value and the order "windows" model a Windows build, where an empty
    // platform means the windows plugin.
    const DisplayEnvironment environment{platform.toStdString(), display.toStdString(), "",
                                         "windows", desktopTakesWindows};
    QCOMPARE(CanOpenWindow(environment), canOpen);
  }

  // The message must stay on one line and end with a complete xvfb-run command followed by the
  // program path it was given, so it can be copied as it stands.
  void messageIsOneLineNamingXvfbRun() {
    const QString message = QString::fromStdString(velmora::NoDisplayMessage("build/app/velmora"));
    QVERIFY(!message.contains(QLatin1Char('\n')));
    QVERIFY(message.contains(QStringLiteral("no display")));
    QVERIFY(message.endsWith(
        QStringLiteral("xvfb-run -a -s \"-screen 0 1024x768x24\" build/app/velmora")));
  }
};

// CanOpenWindow and NoDisplayMessage are plain functions over the environment passed to them, so
// no QApplication is created and no display is opened.
QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
