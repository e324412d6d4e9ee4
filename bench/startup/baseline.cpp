// The least a Qt program with this window's looks must pay at start-up: a
// window of the same size at the same place, with one label in each of the
// two faces the calculator uses, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "first_frame_probe.h"
#include "window_fonts.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(784, 573);
  window.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());

  QLabel yaoTi(QStringLiteral("流量："), &window);
  yaoTi.setFont(velmora::WindowFont(velmora::Face::kYaoTi, 18));
  yaoTi.setGeometry(48, 84, 81, 33);
  QLabel songTi(QStringLiteral("kg/m3 ℃"), &window);
  songTi.setFont(velmora::WindowFont(velmora::Face::kSongTi, 18));
  songTi.setGeometry(48, 144, 160, 33);

  FirstFrameProbe probe(window);
  window.show();
  return application.exec();
}
