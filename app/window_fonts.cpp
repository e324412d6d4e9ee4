#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {
namespace {

// Each face is named first by its own family, then by the fallback we choose
// where it is missing (everywhere but a Chinese Windows desktop). Leaving the
// fallback to fontconfig would pick a modern CJK sans face whose Latin letters
// are as wide as a Chinese character, and "mm" or "kg/m3" would overflow their
// unit labels. AR PL UMing is a classic Song face with half-width Latin
// letters, as 宋体 has; AR PL UKai's brush strokes stand in for the display
// face 方正姚体, with UMing behind it should only one of the two be installed.
QStringList FamiliesOf(Face face) {
  switch (face) {
    case Face::kYaoTi:
      return {QStringLiteral("方正姚体"), QStringLiteral("FZYaoTi"),
              QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")};
    case Face::kSongTi:
      return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")};
  }
  return {};
}

// The first of the face's families that is installed, or the last one when
// none is. A font naming only that family is drawn the same as one naming
// the whole list, and far cheaper: for every family it names that is not
// installed Qt asks fontconfig for fallbacks, and for a list of several it
// builds their fallback lists before it draws anything.
QString InstalledFamily(Face face) {
  const QStringList installed = QFontDatabase::families();
  const QStringList wanted = FamiliesOf(face);
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return wanted.last();
}

}  // namespace

QFont WindowFont(Face face, qreal points, bool bold, bool italic) {
  // Chosen once: the fonts installed do not change while the window is up.
  static const QString kYaoTiFamily = InstalledFamily(Face::kYaoTi);
  static const QString kSongTiFamily = InstalledFamily(Face::kSongTi);
  QFont font(face == Face::kYaoTi ? kYaoTiFamily : kSongTiFamily);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace velmora
