// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <utility>

#include "model/numeric_text.h"
#include "model/result_format.h"

namespace flowmodel {
namespace {

TEST(FormatResult, WritesFourDecimalsAfterRoundingToFifteenDigits) {
  const std::pair<double, std::string> rows[] = {
      {997.75262, "997.7526"},
      {33.0828711, "33.0829"},
      {0.0, "0.0000"},
      {-12.34, "-12.3400"},
      {1234567.891, "1234567.8910"},
      {0.12344, "0.1234"},
      {-0.5, "-0.5000"},
      // a half in the 15-digit value rounds away from zero
      {968.60405, "968.6041"},
      {916.07765, "916.0777"},
      {0.00005, "0.0001"},
      {-0.00005, "-0.0001"},
      {0.0000499999999, "0.0000"},
      {9.99995, "10.0000"},
      {99999.99995, "100000.0000"},
      // an exact half at the sixteenth digit goes to the even fifteenth
      {100000000000000.5, "100000000000000.0000"},
      {100000000000001.5, "100000000000002.0000"},
      // never an exponent form
      {1.5e16, "15000000000000000.0000"},
      {0.00001, "0.0000"},
      {1e15, "1000000000000000.0000"},
      {DBL_TRUE_MIN, "0.0000"},
      // negative values that round to zero show no sign
      {-0.0, "0.0000"},
      {-0.00001, "0.0000"},
  };
  for (const auto& [value, expected] : rows) EXPECT_EQ(FormatResult(value), expected) << value;
}

TEST(FormatResult, PrintsAllIntegerDigitsOfTheLargestDouble) {
  const std::string expected = "179769313486232" + std::string(294, '0') + ".0000";
  EXPECT_EQ(FormatResult(DBL_MAX), expected);
  EXPECT_EQ(FormatResult(-DBL_MAX), "-" + expected);
  // Fifteen digits round the largest double up past the double range, so
  // this one text does not read back.
  EXPECT_FALSE(IsNumericText(expected));
  EXPECT_EQ(FormatResult(1.79769313486231e308),
            "179769313486231" + std::string(294, '0') + ".0000");
}

TEST(IsNumericText, RefusesPartialNumbersAndTakesWholeOnes) {
  EXPECT_FALSE(IsNumericText(""));
  EXPECT_FALSE(IsNumericText("-"));
  EXPECT_FALSE(IsNumericText("."));
  EXPECT_FALSE(IsNumericText("1e"));
  EXPECT_TRUE(IsNumericText("1e5"));
  EXPECT_TRUE(IsNumericText("0"));
  EXPECT_TRUE(IsNumericText("-12.3400"));
  EXPECT_TRUE(IsNumericText(kZeroText));
}

}  // namespace
}  // namespace flowmodel
