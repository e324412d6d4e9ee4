// SPDX-License-Identifier: MIT
#include "window_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace velmora {
namespace {

// Copies of the two fallback faces holding only the glyphs the window's
// fixed captions need, and printable ASCII (made at build time, see
// app/CMakeLists.txt). Their glyphs are drawn exactly as from the whole
// faces. They spare the program mapping and scanning the two whole fonts at
// start-up (docs/speed.md).
struct SubsetFace {
  const char* resource;
  const char* family;  // as app/CMakeLists.txt names it
};
constexpr SubsetFace kSubsetKai = {":/fonts/ukai-velmora.ttf", "AR PL UKai CN Velmora"};
constexpr SubsetFace kSubsetMing = {":/fonts/uming-velmora.ttf", "AR PL UMing CN Velmora"};

// Each face is named first by its own family, then by the fallbacks we
// choose where it is missing (everywhere but a Chinese Windows desktop).
// Leaving the fallback to fontconfig would pick a modern CJK sans face whose
// Latin letters are as wide as a Chinese character, and "mm" or "kg/m3"
// would overflow their unit labels. AR PL UMing is a classic Song face with
// half-width Latin letters, as 宋体 has; AR PL UKai's brush strokes stand in
// for the display face 方正姚体, with UMing behind it should only one of the
// two be installed.
QStringList FamiliesOf(Face face) {
  switch (face) {
    case Face::kYaoTi:
      return {QStringLiteral("方正姚体"), QStringLiteral("FZYaoTi"),
              QString::fromUtf8(kSubsetKai.family), QStringLiteral("AR PL UKai CN"),
              QStringLiteral("AR PL UMing CN")};
    case Face::kSongTi:
      return {QStringLiteral("宋体"), QStringLiteral("SimSun"),
              QString::fromUtf8(kSubsetMing.family), QStringLiteral("AR PL UMing CN")};
  }
  return {};
}

// The first of the face's families that is installed, or the last one when
// none is. A font naming only that family is drawn the same as one naming
// the whole list, and far cheaper: for every family it names that is not
// installed Qt asks fontconfig for fallbacks, and for a list of several it
// builds their fallback lists before it draws anything.
//
// The one exception: the fields, set in the Song face, take whatever is
// typed, so behind the subset of UMing comes the whole face, for the
// characters the subset lacks. Left to fontconfig they would be drawn in
// the Kai face. The captions in the Kai face are fixed, and all in its
// subset.
QStringList InstalledFamilies(Face face) {
  const QStringList installed = QFontDatabase::families();
  const QStringList wanted = FamiliesOf(face);
  for (const QString& family : wanted) {
    if (!installed.contains(family, Qt::CaseInsensitive)) continue;
    if (family == QString::fromUtf8(kSubsetMing.family)) {
      return {family, QStringLiteral("AR PL UMing CN")};
    }
    return {family};
  }
  return {wanted.last()};
}

}  // namespace

void RegisterSubsetFaces() {
  for (const SubsetFace& subset : {kSubsetKai, kSubsetMing}) {
    const QResource resource(QString::fromUtf8(subset.resource));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
      continue;
    }
    // Read where it lies in the program, without a copy.
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())));
  }
}

QFont WindowFont(Face face, qreal points, bool bold, bool italic) {
  // Chosen once: the fonts installed do not change while the window is up.
  static const QStringList kYaoTiFamilies = InstalledFamilies(Face::kYaoTi);
  static const QStringList kSongTiFamilies = InstalledFamilies(Face::kSongTi);
  QFont font;
  font.setFamilies(face == Face::kYaoTi ? kYaoTiFamilies : kSongTiFamilies);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace velmora
