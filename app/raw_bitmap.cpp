// SPDX-License-Identifier: MIT
#include "raw_bitmap.h"

#include <QImage>
#include <QResource>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace velmora {
namespace {

constexpr qsizetype kHeaderBytes = 12;
constexpr qsizetype kBytesPerPixel = 4;

}  // namespace

QPixmap RawBitmap(const QString& path) {
  const QResource resource(path);
  // Compressed data would have to be unpacked first: the resources holding
  // raw bitmaps are built uncompressed.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() < kHeaderBytes) {
    return {};
  }
  const uchar* data = resource.data();
  std::array<std::uint32_t, 3> header{};
  for (std::size_t i = 0; i < header.size(); ++i) {
    header[i] = qFromLittleEndian<std::uint32_t>(data + 4 * i);
  }
  const auto width = static_cast<int>(header[0]);
  const auto height = static_cast<int>(header[1]);
  const auto format = static_cast<QImage::Format>(header[2]);
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  const qsizetype bytesPerLine = qsizetype{width} * kBytesPerPixel;
  if (resource.size() != kHeaderBytes + bytesPerLine * height) return {};
  const uchar* pixels = data + kHeaderBytes;
  // Wraps the pixels where they lie when they are aligned as QImage needs.
  QImage image = reinterpret_cast<quintptr>(pixels) % alignof(std::uint32_t) == 0
                     ? QImage(pixels, width, height, bytesPerLine, format)
                     : QImage(pixels, width, height, bytesPerLine, format).copy();
  return QPixmap::fromImage(image);
}

}  // namespace velmora
