// SPDX-License-Identifier: MIT
// Draws the window's bitmaps and icons into a resources directory, as PNG
// files and, for the pictures the window shows, as raw pixels too:
//   draw_resources <resources dir>
// It needs the fonts it draws with (DejaVu Serif and AR PL UKai) and runs
// without a display on Qt's offscreen platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "caption_bitmap.h"
#include "installer_picture.h"
#include "window_icon.h"

namespace {

struct Bitmap {
  const char* file;
  QSize size;
  const char* caption;
  const char* family;
  int pixelSize;
};

// clang-format off
const std::array kBitmaps = std::to_array<Bitmap>({
  {"bitmaps/banner.png",  {494, 92}, "Velmora", "DejaVu Serif",  64},
  // The compute bitmap is wider and taller than its buttons, which show only
  // its middle: the caption stays inside that middle.
  {"bitmaps/compute.png", {125, 32}, "计 算",   "AR PL UKai CN", 19},
  {"bitmaps/exit.png",    {133, 36}, "退 出",   "AR PL UKai CN", 24},
});
// clang-format on

// The bitmaps are drawn at their own size and at twice it, for screens with
// two device pixels (or, scaled down, 1.25 or 1.5) to each logical one.
constexpr std::array kBitmapScales = {1, 2};

// The Windows installer's finish page takes a 24-bit BMP.
const Bitmap kInstallerPicture = {
    "installer/finish.bmp", {164, 314}, "Velmora", "DejaVu Serif", 28};

constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};
// The sizes the window's title bar shows, 16 and 32, and both doubled (the
// 16 doubled is the 32); the others are for the desktop.
constexpr std::array kWindowIconSizes = {16, 32, 64};

QFont CaptionFont(const Bitmap& bitmap) {
  QFont font(QString::fromLatin1(bitmap.family));
  font.setPixelSize(bitmap.pixelSize);
  font.setBold(true);
  return font;
}

// "bitmaps/banner.png" at scale 2 is "bitmaps/banner@2x.png", as Qt names
// the pictures for denser screens.
QString ScaledFile(const char* file, int scale) {
  QString name = QString::fromLatin1(file);
  if (scale != 1) name.replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(scale));
  return name;
}

bool Save(const QImage& image, const QDir& root, const QString& file) {
  const QString path = root.filePath(file);
  QDir().mkpath(QFileInfo(path).path());
  if (image.save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The pixels of a PNG as the program's pixmap holds them once read, for
// app/raw_bitmap.h: width, height and format as little-endian 32-bit words,
// then the rows. Taken from the PNG as read back, so that both show alike.
bool SaveRawPixels(const QDir& root, const QString& pngFile) {
  QImage image(root.filePath(pngFile));
  image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
  const QString path = root.filePath(QString(pngFile).replace(QStringLiteral(".png"), ".pixels"));
  QFile file(path);
  bool written = !image.isNull() && file.open(QIODevice::WriteOnly);
  for (const auto word :
       {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
        static_cast<std::uint32_t>(image.format())}) {
    const std::uint32_t little = qToLittleEndian(word);
    written = written && file.write(reinterpret_cast<const char*>(&little), 4) == 4;
  }
  for (int y = 0; written && y < image.height(); ++y) {
    const qsizetype row = qsizetype{image.width()} * 4;
    written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
  }
  if (!written) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return written;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources dir>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  bool saved = true;
  for (const Bitmap& bitmap : kBitmaps) {
    for (const int scale : kBitmapScales) {
      const QImage image = DrawCaptionBitmap(bitmap.size, QString::fromUtf8(bitmap.caption),
                                             CaptionFont(bitmap), scale);
      const QString file = ScaledFile(bitmap.file, scale);
      saved = Save(image, root, file) && SaveRawPixels(root, file) && saved;
    }
  }
  saved = Save(DrawInstallerPicture(kInstallerPicture.size,
                                    QString::fromLatin1(kInstallerPicture.caption),
                                    CaptionFont(kInstallerPicture)),
               root, QString::fromLatin1(kInstallerPicture.file)) &&
          saved;
  for (int size : kIconSizes) {
    const QString file = QStringLiteral("icons/velmora-%1.png").arg(size);
    saved = Save(DrawWindowIcon(size), root, file) && saved;
    if (std::ranges::find(kWindowIconSizes, size) != kWindowIconSizes.end()) {
      saved = SaveRawPixels(root, file) && saved;
    }
  }
  return saved ? 0 : 1;
}
