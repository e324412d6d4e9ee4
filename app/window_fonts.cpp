#include "window_fonts.h"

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

}  // namespace

QFont WindowFont(Face face, qreal points, bool bold, bool italic) {
  QFont font;
  font.setFamilies(FamiliesOf(face));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace velmora
