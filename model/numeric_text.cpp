// SPDX-License-Identifier: MIT
#include "model/numeric_text.h"

#include <cmath>
#include <cstddef>

#include "model/calc_error.h"
#include "model/decimal_reader.h"

namespace flowmodel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The lenient scan: blanks are invisible wherever they stand, and the scan
// stops at the first character that cannot continue the number.
class LenientScanner {
 public:
  explicit LenientScanner(std::string_view text) : text_(text) {}

  double Scan() {
    DecimalReader reader;
    if (Accept('-'))
      reader.SetNegative();
    else
      Accept('+');
    bool point = false;
    for (;;) {
      const char c = Peek();
      if (IsDigit(c)) {
        point ? reader.AddFractionDigit(c) : reader.AddIntegerDigit(c);
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
      ++pos_;
    }
    if (!reader.HasDigits()) return 0.0;
    ScanExponent(reader);
    return reader.Value();
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  bool Accept(char wanted) {
    if (Peek() != wanted) return false;
    ++pos_;
    return true;
  }

  // The exponent counts only when a digit follows the letter and sign;
  // otherwise the number ends before the letter.
  void ScanExponent(DecimalReader& reader) {
    const char letter = Peek();
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return;
    ++pos_;
    const bool negative = Accept('-');
    if (!negative) Accept('+');
    if (!IsDigit(Peek())) return;
    if (negative) reader.SetExponentNegative();
    while (IsDigit(Peek())) reader.AddExponentDigit(text_[pos_++]);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The strict grammar, over the whole text:
//   number   = space* [sign] mantissa [exponent] space*
//   mantissa = integer ["." digit*] | "." digit+
//   integer  = digit+ | digit{1,3} ("," digit{3})+
//   exponent = ("E" | "e") [sign] digit+
// Returns false when the text does not match.
class StrictScanner {
 public:
  explicit StrictScanner(std::string_view text) : text_(text) {}

  bool Scan(DecimalReader& reader) {
    SkipSpaces();
    if (Accept('-'))
      reader.SetNegative();
    else
      Accept('+');
    if (!ScanInteger(reader)) return false;
    if (Accept('.')) {
      while (IsDigit(Peek())) reader.AddFractionDigit(text_[pos_++]);
    }
    if (!reader.HasDigits()) return false;
    if (Accept('E') || Accept('e')) {
      if (Accept('-'))
        reader.SetExponentNegative();
      else
        Accept('+');
      if (!IsDigit(Peek())) return false;
      while (IsDigit(Peek())) reader.AddExponentDigit(text_[pos_++]);
    }
    SkipSpaces();
    return pos_ == text_.size();
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool Accept(char wanted) {
    if (Peek() != wanted) return false;
    ++pos_;
    return true;
  }

  void SkipSpaces() {
    while (Accept(' ')) {
    }
  }

  std::size_t ScanDigitRun(DecimalReader& reader) {
    const std::size_t start = pos_;
    while (IsDigit(Peek())) reader.AddIntegerDigit(text_[pos_++]);
    return pos_ - start;
  }

  // Digit groups, when used, group by three: 1,000 and 12,345,678, never 1,5.
  bool ScanInteger(DecimalReader& reader) {
    const std::size_t first_group = ScanDigitRun(reader);
    if (Peek() != ',') return true;
    if (first_group == 0 || first_group > 3) return false;
    while (Accept(',')) {
      if (ScanDigitRun(reader) != 3) return false;
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Halves go to the even neighbour, independent of the floating-point
// rounding mode.
double RoundHalfToEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;  // exact
  if (fraction > 0.5) return floor + 1.0;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

double LeadingNumber(std::string_view text) { return LenientScanner(text).Scan(); }

double ToNumber(std::string_view text) {
  DecimalReader reader;
  if (!StrictScanner(text).Scan(reader)) throw CalcError(ErrorCode::kTypeMismatch);
  return reader.Value();
}

std::int16_t ToStateCode(std::string_view text) {
  const double rounded = RoundHalfToEven(ToNumber(text));
  if (rounded < -32768.0 || rounded > 32767.0) throw CalcError(ErrorCode::kOverflow);
  return static_cast<std::int16_t>(rounded);
}

bool IsNumericText(std::string_view text) noexcept {
  try {
    ToNumber(text);
    return true;
  } catch (const CalcError&) {
    return false;
  }
}

}  // namespace flowmodel
