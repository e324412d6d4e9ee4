// SPDX-License-Identifier: MIT
// Which header cells name which column, and what command lines mean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_error.h"
#include "batch_options.h"
#include "header_columns.h"
#include "sheet_conversion.h"

namespace velmora::batch {
namespace {

TEST(HeaderNames, SpacesUnitsAndCaseAreDropped) {
  struct Case {
    std::string cell;
    std::optional<Column> column;
  };
  const Case cases[] = {
      {"管径", Column::kBore},
      {"管径(mm)", Column::kBore},
      {" 管 径 （mm）", Column::kBore},
      {"Bore [mm]", Column::kBore},
      {"温度1(℃)", Column::kTemperature1},
      {"T2", Column::kTemperature2},
      {"状态", Column::kState},
      {"差压 (Pa)", Column::kDiffPressure},
      {"DP【Pa】", Column::kDiffPressure},
      {"flow (t/h)", Column::kFlow},
      {"流量\xE3\x80\x80(t/h)", Column::kFlow},
      {"温度", std::nullopt},
      {"flow rate", std::nullopt},
      {"(mm)", std::nullopt},
      {"差压(Pa) 备注", std::nullopt},  // the unit must end the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(ColumnNamed(c.cell), c.column);
  }
}

// A figure in kPa or kg/h would be read as Pa or t/h: the program takes only
// the units the window's fields take.
TEST(HeaderNames, OtherUnitsAreRefused) {
  const std::string_view refused[] = {
      "管径,温度1,温度2,状态,差压(kPa)",    "管径,温度1,温度2,状态,DP [bar]",
      "管径,温度1,温度2,状态,流量（kg/h）", "管径(m),温度1,温度2,状态,差压",
      "管径,温度1(°F),温度2,状态,差压",
  };
  for (const std::string_view header : refused) {
    SCOPED_TRACE(header);
    EXPECT_THROW(
        batchtest::Convert(std::string(header) + "\n100,95,70,1,1\n", batchtest::PlainUtf8()),
        BatchError);
  }
  const std::string accepted[] = {
      "管径 (mm),温度1(℃),T2 [°C],状态(1/2/3),差压 (Pa),Flow (T/H)\n100,95,70,1,1000,\n",
      "管径(毫米),温度1(摄氏度),温度2（摄氏度）,状态,差压(帕),流量(吨/小时)\n100,95,70,1,,30\n",
  };
  for (const std::string& sheet : accepted) {
    SCOPED_TRACE(sheet);
    EXPECT_EQ(batchtest::Convert(sheet, batchtest::PlainUtf8()).summary.failed_rows, 0u);
  }
}

BatchOptions Parse(std::vector<std::string> arguments) { return ParseOptions(arguments); }

TEST(CommandLine, WhatItAsksFor) {
  const BatchOptions file = Parse({"--encoding=GB18030", "--no-bom", "-o", "out.csv", "数据.csv"});
  EXPECT_EQ(file.inputs, std::vector<std::string>{"数据.csv"});
  EXPECT_EQ(file.output, "out.csv");
  EXPECT_EQ(file.encoding, Encoding::kGb18030);
  EXPECT_FALSE(file.byte_order_mark);
  EXPECT_FALSE(file.single_case);
  EXPECT_FALSE(file.separator);
  EXPECT_FALSE(file.check);

  EXPECT_EQ(Parse({"-"}).inputs, std::vector<std::string>{"-"});
  EXPECT_EQ(Parse({"--header", "en", "--", "-o"}).inputs, std::vector<std::string>{"-o"});
  EXPECT_EQ(Parse({"a.csv", "--check", "b.csv"}).inputs,
            (std::vector<std::string>{"a.csv", "b.csv"}));
  EXPECT_TRUE(Parse({"--check", "a.csv"}).check);
  EXPECT_EQ(Parse({"--encoding", "UTF-16", "a.csv"}).encoding, Encoding::kUtf16Le);
  EXPECT_EQ(Parse({"--encoding", "utf-16be", "a.csv"}).encoding, Encoding::kUtf16Be);
  for (const auto& [name, separator] : {std::pair{"comma", ','}, std::pair{"semicolon", ';'},
                                        std::pair{"tab", '\t'}, std::pair{"|", '|'}}) {
    EXPECT_EQ(Parse({"--separator", name, "a.csv"}).separator, separator);
  }
  EXPECT_EQ(Parse({"--header", "en", "x.csv"}).language, Language::kEnglish);
  EXPECT_EQ(Parse({"x.csv", "--help"}).action, BatchOptions::Action::kHelp);
  EXPECT_EQ(Parse({"--version"}).action, BatchOptions::Action::kVersion);

  const BatchOptions one =
      Parse({"--bore", "100", "--t1", "95", "--t2=70", "--state", "1", "--flow", "33.0829"});
  ASSERT_TRUE(one.single_case);
  EXPECT_EQ(one.single_case->t2, "70");
  EXPECT_EQ(one.single_case->flow, "33.0829");
  EXPECT_FALSE(one.single_case->diff_pressure);
}

TEST(CommandLine, MistakesAreRefused) {
  const std::vector<std::string> refused[] = {
      {},
      {"--bogus", "x.csv"},
      {"-o"},
      {"--encoding", "latin1", "x.csv"},
      {"--header", "fr", "x.csv"},
      {"--no-bom=1", "x.csv"},
      {"--check=yes", "x.csv"},
      {"--separator", "colon", "x.csv"},
      {"--separator", "\"", "x.csv"},
      {"-o", "out.csv", "a.csv", "b.csv"},
      {"a.csv", "-"},
      {"x.csv", "--bore", "100"},
      {"--bore", "100", "--t1", "95", "--t2", "70", "--dp", "1000"},
      {"--bore", "100", "--t1", "95", "--t2", "70", "--state", "1"},
      {"--bore", "100", "--t1", "95", "--t2", "70", "--state", "1", "--dp", "1", "--flow", "1"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    try {
      ParseOptions(arguments);
      ADD_FAILURE() << "accepted";
    } catch (const BatchError& error) {
      EXPECT_EQ(error.where(), BatchError::Where::kCommandLine);
      EXPECT_NE(std::string(error.what()).find("--help"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace velmora::batch
