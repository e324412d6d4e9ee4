// SPDX-License-Identifier: MIT
// The names of the results written beside their inputs.
#include "result_file_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora::batch {
namespace {

TEST(ResultFileName, BesideTheInputWithItsExtension) {
  struct Case {
    std::string input;
    Language language;
    std::string result;
  };
  const Case cases[] = {
      {"读数.csv", Language::kChinese, "读数-结果.csv"},
      {"/home/站/读数.CSV", Language::kChinese, "/home/站/读数-结果.CSV"},
      {"C:\\站.点\\读数.txt", Language::kEnglish, "C:\\站.点\\读数-results.txt"},
      {"C:\\站.点\\读数", Language::kChinese, "C:\\站.点\\读数-结果.csv"},
      {"a.b/.csv", Language::kEnglish, "a.b/.csv-results.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ResultFileName(c.input, c.language), c.result);
  }
}

TEST(ResultFileName, AFileThereIsNeverReplaced) {
  const std::set<std::string> there = {"d/读数-结果.csv", "d/读数-结果 (2).csv"};
  const auto exists = [&](const std::string& name) { return there.contains(name); };
  EXPECT_EQ(UnusedResultFileName("d/读数.csv", Language::kChinese, exists), "d/读数-结果 (3).csv");
  EXPECT_EQ(UnusedResultFileName("d/读数.csv", Language::kEnglish, exists), "d/读数-results.csv");
}

}  // namespace
}  // namespace velmora::batch
