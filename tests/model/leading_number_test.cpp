// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "error_code.h"
#include "model/calc_error.h"
#include "model/numeric_text.h"

namespace flowmodel {
namespace {

using testsupport::ErrorCodeOf;

TEST(LeadingNumber, ReadsTheNumberAtTheStartAndIgnoresTheRest) {
  const std::pair<std::string, double> rows[] = {
      {" 5", 5},
      {"+5", 5},
      {"5abc", 5},
      {"12abc", 12},
      {"abc", 0},
      {"-", 0},
      {"", 0},
      {"1,5", 1},
      {"0.000", 0},
      {"1 2", 12},
      {"\t-\n3", -3},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"5.", 5},
      {".e5", 0},
      {"+-5", 0},
      {"1e5x", 1e5},
      {"1e", 1},
      {"1e+", 1},
      {"1e-x", 1},
      {"2d2", 200},
      {"2D-2", 0.02},
      {" 1 e 2", 100},
      {"1E 0 1", 10},
      {"$5", 0},
      {"\r5", 0},
      {"1e-400", 0},
      {"0e99999999999999999999", 0},
      {"-12.3400", -12.34},
      {"\xef\xbc\x95", 0},  // a full-width digit is not a digit
      {"0x10", 0},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(LeadingNumber(text), expected) << text;
}

TEST(LeadingNumber, RaisesOverflowOnlyForNumbersBeyondTheDoubleRange) {
  const std::string texts[] = {"1e999", "-1e309 and more", std::string(400, '9'),
                               "1e" + std::string(30, '9')};
  for (const std::string& text : texts) {
    EXPECT_EQ(ErrorCodeOf([&] { LeadingNumber(text); }), ErrorCode::kOverflow)
        << text.substr(0, 40);
  }
}

TEST(LeadingNumber, ReadsAMillionDigits) {
  const std::string digits(1'000'000, '1');
  EXPECT_EQ(LeadingNumber("0." + digits + "x"), 0.1111111111111111);
  EXPECT_EQ(LeadingNumber(std::string(1'000'000, ' ') + "7"), 7);
}

}  // namespace
}  // namespace flowmodel
