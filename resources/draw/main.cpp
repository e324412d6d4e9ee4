// Draws the window's bitmaps and icons into a resources directory:
//   draw_resources <resources dir>
// It needs the fonts it draws with (DejaVu Serif and AR PL UKai) and runs
// without a display on Qt's offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <array>
#include <cstdio>

#include "caption_bitmap.h"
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

constexpr std::array kIconSizes = {16, 32, 48, 64, 128, 256};

QFont CaptionFont(const Bitmap& bitmap) {
  QFont font(QString::fromLatin1(bitmap.family));
  font.setPixelSize(bitmap.pixelSize);
  font.setBold(true);
  return font;
}

bool Save(const QImage& image, const QDir& root, const QString& file) {
  const QString path = root.filePath(file);
  QDir().mkpath(QFileInfo(path).path());
  if (image.save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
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
    const QImage image =
        DrawCaptionBitmap(bitmap.size, QString::fromUtf8(bitmap.caption), CaptionFont(bitmap));
    saved = Save(image, root, QString::fromLatin1(bitmap.file)) && saved;
  }
  for (int size : kIconSizes) {
    saved =
        Save(DrawWindowIcon(size), root, QStringLiteral("icons/velmora-%1.png").arg(size)) && saved;
  }
  return saved ? 0 : 1;
}
