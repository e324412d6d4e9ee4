// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "error_code.h"
#include "model/calc_error.h"
#include "model/numeric_text.h"
#include "model/result_format.h"

namespace flowmodel {
namespace {

using testsupport::ErrorCodeOf;

std::optional<ErrorCode> CodeOfToNumber(const std::string& text) {
  return ErrorCodeOf([&] { ToNumber(text); });
}

struct Accepted {
  std::string text;
  double value;
};

TEST(ToNumber, AcceptsSignedDecimalsWithGroupsAndExponents) {
  const Accepted rows[] = {
      {"42", 42},
      {" 42 ", 42},
      {"   -12.3400  ", -12.34},
      {"+5", 5},
      {"1,000", 1000},
      {"12,345,678.5", 12345678.5},
      {"123,456", 123456},
      {"0,000", 0},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"2.5e+2", 250},
      {"1,000e3", 1e6},
      {".5", 0.5},
      {"5.", 5},
      {"-.5e1", -5},
      {"007", 7},
      {"0.1", 0.1},
      // beyond 64 bits: the nearest double, 2^64
      {"18446744073709551617", 18446744073709551616.0},
      {"1.7976931348623157e308", DBL_MAX},
      {"4.9406564584124654e-324", DBL_TRUE_MIN},
      {"1e-400", 0},  // too small for a double: zero, no error
      {"0e999999999999999999999", 0},
  };
  for (const Accepted& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ToNumber(row.text), row.value);
    EXPECT_TRUE(IsNumericText(row.text));
  }
  EXPECT_TRUE(std::signbit(ToNumber("-0")));
}

TEST(ToNumber, RejectsEverythingElseAsTypeMismatch) {
  const std::string rows[] = {
      "",
      "   ",
      "5abc",
      "abc",
      "-",
      "+",
      ".",
      "-.",
      "+-1",
      "--1",
      "1e",
      "1e+",
      "e5",
      "1e5.5",
      "1.2.3",
      "1..2",
      "1 000",
      "- 5",
      "5 .",
      // groups of three only, and only between digits of the integer part
      "1,5",
      "1,00",
      "1,0000",
      "1000,000",
      ",100",
      "1,",
      "1,,000",
      "1.000,5",
      "1,000.000,1",
      // notations the program does not take
      "1d3",
      "0x10",
      "inf",
      "-infinity",
      "nan",
      "(5)",
      "$5",
      "5%",
      "1_000",
      // white space other than the space, and non-ASCII
      "\t5",
      "5\n",
      "5\r",
      "\xe3\x80\x80"
      "5",
      "\xef\xbc\x95",
      "5\xc2\xa0",
      std::string("5\0", 2),
      std::string("\0", 1),
  };
  for (const std::string& text : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(CodeOfToNumber(text), ErrorCode::kTypeMismatch);
    EXPECT_FALSE(IsNumericText(text));
  }
}

TEST(ToNumber, RaisesOverflowBeyondTheDoubleRange) {
  const std::string rows[] = {"1e999", "-1e309", "1.7976931348623159e308",
                              "1" + std::string(400, '0'), "1e99999999999999999999999"};
  for (const std::string& text : rows) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(CodeOfToNumber(text), ErrorCode::kOverflow);
    EXPECT_FALSE(IsNumericText(text));
  }
}

// The halfway point between 1 and the next double, written out exactly:
// it rounds to even, and any non-zero digit after it, however far away,
// tips it up.
TEST(ToNumber, RoundsCorrectlyWhateverTheLength) {
  const std::string half = "1.00000000000000011102230246251565404236316680908203125";
  const double above_one = 1.0000000000000002;
  const std::string zeros(1'000'000, '0');
  EXPECT_EQ(ToNumber(half), 1.0);
  EXPECT_EQ(ToNumber(half + zeros), 1.0);
  EXPECT_EQ(ToNumber(half + zeros + "1"), above_one);
  EXPECT_EQ(ToNumber(std::string(1'000'000, '9') + "e-999990"), 1e10);
  EXPECT_EQ(ToNumber("0." + zeros + "1e1000001"), 1.0);
}

// Random long digit strings against the C library's correctly rounded
// conversion, which is fine for texts already known to be plain decimals.
TEST(ToNumber, AgreesWithCorrectlyRoundedReferenceOnRandomTexts) {
  std::mt19937_64 random(20261213);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 1200);
  std::uniform_int_distribution<int> exponent(-1400, 300);
  for (int i = 0; i < 300; ++i) {
    std::string text;
    const int n = length(random);
    for (int j = 0; j < n; ++j) text += static_cast<char>('0' + digit(random));
    if (i % 3 == 0) text.insert(text.size() / 2, ".");
    text += "e" + std::to_string(exponent(random));
    const double reference = std::strtod(text.c_str(), nullptr);
    if (std::isinf(reference)) continue;
    EXPECT_EQ(ToNumber(text), reference) << text;
  }
}

// A German locale, whose decimal separator is ",", by its glibc name or by
// the Windows C runtime's; null where neither is installed.
const char* SetGermanLocale() {
  for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"}) {
    if (const char* set = std::setlocale(LC_ALL, name)) return set;
  }
  return nullptr;
}

TEST(ToNumber, IgnoresTheLocale) {
  if (SetGermanLocale() == nullptr) GTEST_SKIP() << "no German locale installed";
  char printed[8];
  std::snprintf(printed, sizeof printed, "%.1f", 1.5);
  EXPECT_STREQ(printed, "1,5") << "the C library's own numbers follow the locale";
  EXPECT_EQ(ToNumber("1,000.5"), 1000.5);
  EXPECT_EQ(CodeOfToNumber("1,5"), ErrorCode::kTypeMismatch);
  EXPECT_EQ(FormatResult(1000.5), "1000.5000");
  std::setlocale(LC_ALL, "C");
}

std::optional<ErrorCode> CodeOfStateCode(const std::string& text) {
  return ErrorCodeOf([&] { ToStateCode(text); });
}

TEST(ToStateCode, RoundsHalvesToEvenWithinSixteenBits) {
  const std::pair<std::string, int> rows[] = {
      {"2", 2},
      {"2.4", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"2.6", 3},
      {"-0.5", 0},
      {"-1.5", -2},
      {"-2.5", -2},
      {"0.49999999999999994", 0},
      {"32767", 32767},
      {"32767.4", 32767},
      {"-32768", -32768},
      {"-32768.5", -32768},
      {"1,002", 1002},
      {"3e0", 3},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(ToStateCode(text), expected) << text;
}

TEST(ToStateCode, RaisesForTextsAndRangesItCannotTake) {
  const std::pair<std::string, ErrorCode> rows[] = {
      {"100000", ErrorCode::kOverflow},   {"32767.5", ErrorCode::kOverflow},
      {"32768", ErrorCode::kOverflow},    {"-32769", ErrorCode::kOverflow},
      {"-32768.6", ErrorCode::kOverflow}, {"1e300", ErrorCode::kOverflow},
      {"1e999", ErrorCode::kOverflow},    {"abc", ErrorCode::kTypeMismatch},
      {"", ErrorCode::kTypeMismatch},     {"2,5", ErrorCode::kTypeMismatch},
  };
  for (const auto& [text, code] : rows) EXPECT_EQ(CodeOfStateCode(text), code) << text;
}

}  // namespace
}  // namespace flowmodel
