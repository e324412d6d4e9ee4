// SPDX-License-Identifier: MIT
#include "reference_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace fuzzcheck {
namespace {

std::string Without(const std::string& text, const std::string& dropped) {
  std::string kept;
  for (char c : text) {
    if (dropped.find(c) == std::string::npos) kept += c;
  }
  return kept;
}

double Strtod(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);  // the fuzz tools keep the "C" locale
}

// "d.dddddddddddddde±x" for |x|: the 15 significant digits and the power of
// ten of the first one.
void FifteenDigits(double x, std::string& digits, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
  digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
  exponent = std::atoi(buffer + 17);
}

// Adds one to a string of decimal digits.
void AddOne(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(0, "1");
}

}  // namespace

bool MatchesValueGrammar(const std::string& text) {
  static const std::regex grammar(
      " *[+-]?"
      "(([0-9]+|[0-9]{1,3}(,[0-9]{3})+)(\\.[0-9]*)?|\\.[0-9]+)"
      "([eE][+-]?[0-9]+)? *");
  return std::regex_match(text, grammar);
}

double CLibraryValue(const std::string& text) { return Strtod(Without(text, " ,")); }

double CLibraryLeadingValue(const std::string& text) {
  std::string number;
  for (char c : Without(text, " \t\n")) {
    if (c == 'D' || c == 'd') c = 'e';
    if (std::string("0123456789+-.eE").find(c) == std::string::npos) break;
    number += c;
  }
  return Strtod(number);
}

std::string FourDecimalReference(double x) {
  std::string integer = "0";
  std::string fraction;
  if (x != 0.0) {
    std::string digits;
    int exponent = 0;
    FifteenDigits(x, digits, exponent);
    if (exponent >= 0) {
      const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
      digits.resize(std::max(digits.size(), integer_digits), '0');
      integer = digits.substr(0, integer_digits);
      fraction = digits.substr(integer_digits);
    } else {
      fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
  }
  fraction.resize(std::max<std::size_t>(fraction.size(), 5), '0');
  std::string shown = integer + fraction.substr(0, 4);
  if (fraction[4] >= '5') AddOne(shown);  // the rest only adds to a half or more

  const bool zero = shown.find_first_not_of('0') == std::string::npos;
  const std::string sign = (x < 0.0 && !zero) ? "-" : "";
  return sign + shown.substr(0, shown.size() - 4) + "." + shown.substr(shown.size() - 4);
}

bool FifteenDigitsOverflow(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
  return std::isinf(Strtod(buffer));
}

}  // namespace fuzzcheck
