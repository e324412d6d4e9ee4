// SPDX-License-Identifier: MIT
#include "stress_random.h"

#include <string_view>

namespace {

constexpr unsigned kLongestPasteBits = 20;  // 1 MiB
constexpr std::string_view kNumberCharacters = "0123456789.,+-eEdD ";
constexpr std::string_view kControlCharacters = "\t\n\r\x01\x1b\x7f";

}  // namespace

std::size_t StressRandom::Length(unsigned max_bits) {
  const std::size_t bits = Below(max_bits + 1);
  return Below((std::size_t{1} << bits) + 1);
}

QString StressRandom::AsciiText(std::size_t length) {
  QString text;
  text.reserve(static_cast<qsizetype>(length));
  for (std::size_t i = 0; i < length; ++i) {
    const char c = Percent(70) ? kNumberCharacters[Below(kNumberCharacters.size())]
                               : static_cast<char>(0x20 + Below(0x5f));
    text += QLatin1Char(c);
  }
  return text;
}

QString StressRandom::ChineseText(std::size_t length) {
  static const QString kFullWidth = QStringLiteral("０１２３４５６７８９．，－＋　");
  QString text;
  text.reserve(static_cast<qsizetype>(length));
  for (std::size_t i = 0; i < length; ++i) {
    if (Percent(30)) {
      text +=
          kFullWidth.at(static_cast<qsizetype>(Below(static_cast<std::size_t>(kFullWidth.size()))));
    } else {
      text += QChar(static_cast<char16_t>(0x4E00 + Below(0x9FA6 - 0x4E00)));  // CJK unified
    }
  }
  return text;
}

QString StressRandom::PasteText() {
  const std::size_t length = Length(kLongestPasteBits);
  QString text;
  switch (Below(4)) {
    case 0:  // a long run of one digit, perhaps after "0.": huge, exact or tiny
      text =
          QString(static_cast<qsizetype>(length), QLatin1Char(static_cast<char>('0' + Below(10))));
      if (Percent(50)) text.prepend(QStringLiteral("0."));
      break;
    case 1:  // a number as a spreadsheet might give it
      text = QStringLiteral("-1,234.5e") + QString::number(Below(700));
      text += QString(static_cast<qsizetype>(length % 64), QLatin1Char(' '));
      break;
    case 2: text = AsciiText(length); break;
    default: text = ChineseText(length / 3) + AsciiText(length / 3); break;
  }
  if (Percent(30)) {  // a stray line break, tab or control character
    const auto at = static_cast<qsizetype>(Below(static_cast<std::size_t>(text.size()) + 1));
    text.insert(at, QLatin1Char(kControlCharacters[Below(kControlCharacters.size())]));
  }
  return text;
}
