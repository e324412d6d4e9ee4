// SPDX-License-Identifier: MIT
// Sheets as spreadsheets write them, through the whole conversion: how the
// CSV is read, which columns are found, what each row gives, how it is
// written back.
#include <gtest/gtest.h>

#include <string>

#include "batch_error.h"
#include "sheet_conversion.h"

namespace velmora::batch {
namespace {

using batchtest::Convert;
using batchtest::PlainUtf8;

// The find-flow and find-differential-pressure results of the worked
// example (bore 100, 95 ℃ to 70 ℃, state 1, 1000 Pa or 30 t/h).
const std::string kFlowResults = "962.6609,1.2125,3.4713,33.0829,,";
const std::string kDpResults = "962.6609,1.0995,3.1478,822.3110,,";
const std::string kHeader = "管径,温度1,温度2,状态,差压,密度,流速,热量,流量,错误码,提示\r\n";

// A sheet in GB18030 as a Chinese Windows saves it: 管径 is B9 DC BE B6.
std::string Gb18030(std::string_view utf8) {
  std::string out;
  EncodeGb18030(utf8, out);
  return out;
}

struct SheetCase {
  const char* name;
  std::string input;
  std::string expected;
  std::size_t failed_rows = 0;
  ConversionSettings settings = PlainUtf8();
};

ConversionSettings WithBom() {
  ConversionSettings s;
  return s;
}
ConversionSettings English() {
  ConversionSettings s = PlainUtf8();
  s.language = Language::kEnglish;
  return s;
}
ConversionSettings Gb18030Both() {
  ConversionSettings s = PlainUtf8();
  s.input_encoding = Encoding::kGb18030;
  s.output_encoding = Encoding::kGb18030;
  return s;
}

TEST(CsvCases, ReadAndWrittenAsSpreadsheetsDo) {
  const SheetCase cases[] = {
      {"plain LF, last line broken", "管径,温度1,温度2,状态,差压\n100,95,70,1,1000\n",
       kHeader + "100,95,70,1,1000," + kFlowResults + "\r\n"},
      {"CRLF, last line without its break", "管径,温度1,温度2,状态,差压\r\n100,95,70,1,1000",
       kHeader + "100,95,70,1,1000," + kFlowResults + "\r\n"},
      {"empty last line ends nothing more", "管径,温度1,温度2,状态,差压\r\n100,95,70,1,1000\r\n",
       kHeader + "100,95,70,1,1000," + kFlowResults + "\r\n"},
      {"a blank line is kept blank, not computed",
       "管径,温度1,温度2,状态,差压\n\n,,,,\n100,95,70,1,1000\n\n",
       kHeader + ",,,,,,,,,,\r\n,,,,,,,,,,\r\n100,95,70,1,1000," + kFlowResults +
           "\r\n,,,,,,,,,,\r\n"},
      {"byte-order mark read and written", "\xEF\xBB\xBFstate,t2,t1,bore,dp\n1,70,95,100,1000\n",
       "\xEF\xBB\xBFstate,t2,t1,bore,dp,密度,流速,热量,流量,错误码,提示\r\n1,70,95,100,1000," +
           kFlowResults + "\r\n",
       0, WithBom()},
      {"quoted cells with commas, quotes and line breaks carried unchanged",
       "note,管径,温度1,温度2,状态,差压\n\"a, \"\"b\"\"\r\nc\",\"100\",95,70,1,\"1,000\"\n",
       "note," + kHeader.substr(0, kHeader.size() - 2) +
           "\r\n\"a, \"\"b\"\"\r\nc\",100,95,70,1,"
           "\"1,000\"," +
           kFlowResults + "\r\n"},
      {"a line break inside quotes does not end the row",
       "管径,温度1,温度2,状态,差压,备注\n100,95,70,1,1000,\"line 1\nline 2\"\n100,95,70,1,1000,x\n",
       "管径,温度1,温度2,状态,差压,备注,密度,流速,热量,流量,错误码,提示\r\n"
       "100,95,70,1,1000,\"line 1\nline 2\"," +
           kFlowResults + "\r\n100,95,70,1,1000,x," + kFlowResults + "\r\n"},
      {"extra and reordered columns, units in brackets, English names",
       "日期,Flow (t/h),State,T2 (℃),t1（℃）,表号,Bore [mm]\n2024-01-02,30,1,70,95,FT-01,100\n",
       "日期,Flow (t/h),State,T2 (℃),t1（℃）,表号,Bore [mm],density,velocity,heat,dp,code,"
       "message\r\n2024-01-02,30,1,70,95,FT-01,100," +
           kDpResults + "\r\n",
       0, English()},
      {"units and spaces in Chinese headers",
       "管径(mm), 温度1 (℃),温度2(℃),状态,差压 (Pa)\n100,95,70,1,1000\n",
       "管径(mm), 温度1 (℃),温度2(℃),状态,差压 (Pa),密度,流速,热量,流量,错误码,提示\r\n"
       "100,95,70,1,1000," +
           kFlowResults + "\r\n"},
      {"both mode columns: the filled one decides, both or neither fail",
       "管径,温度1,温度2,状态,差压,流量\n100,95,70,1,1000,\n100,95,70,1,,30\n"
       "100,95,70,1,1000,30\n100,95,70,1, ,\n",
       "管径,温度1,温度2,状态,差压,流量,密度,流速,热量,流量,差压,错误码,提示\r\n"
       "100,95,70,1,1000,,962.6609,1.2125,3.4713,33.0829,,,\r\n"
       "100,95,70,1,,30,962.6609,1.0995,3.1478,,822.3110,,\r\n"
       "100,95,70,1,1000,30,,,,,,,\"差压和流量都填了, 请只填一个\"\r\n"
       "100,95,70,1, ,,,,,,,,差压和流量都没有填\r\n",
       2},
      {"a short row has its missing cells empty: the zero test",
       "管径,温度1,温度2,状态,差压\n100,95,70,1\n", kHeader + "100,95,70,1,,,,,,,请输入差压值!\r\n",
       1},
      {"a long row fails and keeps its extra cells after the results",
       "管径,温度1,温度2,状态,差压\n100,95,70,1,1000,x,y\n",
       kHeader + "100,95,70,1,1000,,,,,,本行的单元格比表头多,x,y\r\n", 1},
      {"GB18030 in and out",
       Gb18030("管径,温度1,温度2,状态,流量,备注\r\n100,95,70,1,30,\xF0\xA0\x80\x87 注\r\n"),
       Gb18030("管径,温度1,温度2,状态,流量,备注,密度,流速,热量,差压,错误码,提示\r\n"
               "100,95,70,1,30,\xF0\xA0\x80\x87 注," +
               kDpResults + "\r\n"),
       0, Gb18030Both()},
      {"GB18030 found by itself, written as UTF-8",
       Gb18030("管径,温度1,温度2,状态,差压\r\n100,95,70,1,0\r\n"),
       kHeader + "100,95,70,1,0,,,,,,请输入差压值!\r\n", 1},
      {"a first cell that starts with U+FEFF is quoted, not left to be read as a mark",
       "\xEF\xBB\xBF\xEF\xBB\xBF备注,管径,温度1,温度2,状态,差压\n,100,95,70,1,1000\n",
       "\"\xEF\xBB\xBF备注\",管径,温度1,温度2,状态,差压,密度,流速,热量,流量,错误码,提示\r\n"
       ",100,95,70,1,1000," +
           kFlowResults + "\r\n"},
      {"a bare carriage return ends a line", "管径,温度1,温度2,状态,差压\r100,95,70,1,1000\r",
       kHeader + "100,95,70,1,1000," + kFlowResults + "\r\n"},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const batchtest::Converted converted = Convert(c.input, c.settings);
    EXPECT_EQ(converted.output, c.expected);
    EXPECT_EQ(converted.summary.failed_rows, c.failed_rows);
  }
}

// Each row's message is the window's, on one line; the code cell holds the
// window's error code, empty for the zero test and the row's own failures.
TEST(CsvCases, FailedRowsSayWhyAndTheRunGoesOn) {
  const batchtest::Converted converted = Convert(
      "bore,t1,t2,state,dp\n"
      "100,95,70,1,5abc\n"       // not a number
      "100,95,-70,1,1000\n"      // negative temperature in the enthalpy
      "0,95,70,1,1000\n"         // zero bore
      "100,95,70,100000,1000\n"  // state code out of range
      "100,95,70,1,abc\n"        // reads as zero: the zero test
      "100,95,70,1,1000\n",
      English());
  EXPECT_EQ(converted.output,
            "bore,t1,t2,state,dp,density,velocity,heat,flow,code,message\r\n"
            "100,95,70,1,5abc,,,,,13,错误码13  原因:类型不匹配 请输入正确数值!!\r\n"
            "100,95,-70,1,1000,,,,,5,错误码5  原因:无效的参数 请输入正确数值!!\r\n"
            "0,95,70,1,1000,,,,,11,错误码11  原因:除数为零 请输入正确数值!!\r\n"
            "100,95,70,100000,1000,,,,,6,错误码6  原因:溢出 请输入正确数值!!\r\n"
            "100,95,70,1,abc,,,,,,请输入差压值!\r\n"
            "100,95,70,1,1000," +
                kFlowResults + "\r\n");
  EXPECT_EQ(converted.summary.rows, 6u);
  EXPECT_EQ(converted.summary.failed_rows, 5u);
}

// What stops a run names the line it is on.
TEST(CsvCases, InputThatCannotBeReadNamesItsLine) {
  struct ErrorCase {
    const char* name;
    std::string input;
    int line;
    const char* says;
    ConversionSettings settings = PlainUtf8();
  };
  ConversionSettings utf8 = PlainUtf8();
  utf8.input_encoding = Encoding::kUtf8;
  const ErrorCase cases[] = {
      {"empty input", "", 1, "no header row"},
      {"no flow or differential pressure", "管径,温度1,温度2,状态\n", 1, "差压/dp or 流量/flow"},
      {"no bore", "\"温度1\",温度2,状态,dp\n", 1, "管径/bore"},
      {"a column named twice", "bore,t1,t2,state,dp,管径(mm)\n", 1, "twice"},
      {"a quote never closed names where it opens",
       "bore,t1,t2,state,dp\n100,95,70,1,1000\n100,95,70,1,\"1000\n\n", 3, "never closed"},
      {"neither UTF-8 nor GB18030", "bore,t1,t2,state,dp\n100,95,70,1,1000\n\xFF\n", 3,
       "neither UTF-8 nor GB18030"},
      {"GB18030 where UTF-8 was asked for", "bore,t1,t2,state,dp\n100,95,70,1,1000\n\xB9\xDC\n", 3,
       "not UTF-8", utf8},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Convert(c.input, c.settings);
      ADD_FAILURE() << "no error";
    } catch (const BatchError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace velmora::batch
