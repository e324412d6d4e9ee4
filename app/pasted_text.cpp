// SPDX-License-Identifier: MIT
#include "pasted_text.h"

namespace velmora {
namespace {

// Line feed, vertical tab, form feed, carriage return, next line, and the
// Unicode line and paragraph separators.
bool IsLineBreak(QChar c) {
  switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029': return true;
    default: return false;
  }
}

}  // namespace

QString PastedText(const QString& pasted) {
  qsizetype begin = 0;
  qsizetype end = pasted.size();
  while (begin < end && IsLineBreak(pasted[begin])) ++begin;
  while (end > begin && IsLineBreak(pasted[end - 1])) --end;
  QString text;
  text.reserve(end - begin);
  for (qsizetype i = begin; i < end; ++i) {
    if (!IsLineBreak(pasted[i])) {
      text += pasted[i];
      continue;
    }
    if (pasted[i] == u'\r' && pasted[i + 1] == u'\n') ++i;  // within the text, so i + 1 < end
    text += u' ';
  }
  return text;
}

}  // namespace velmora
