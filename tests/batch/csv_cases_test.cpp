// SPDX-License-Identifier: MIT
// Sheets as spreadsheets write them, through the whole conversion: how the
// CSV is read, which columns are found, what each row gives, how it is
// written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
const std::string kHeader =
    "管径,温度1,温度2,状态,差压,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/h),错误码,提示\r\n";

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
       "\xEF\xBB\xBFstate,t2,t1,bore,dp,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/"
       "h),错误码,提示\r\n1,70,95,100,1000," +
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
       "管径,温度1,温度2,状态,差压,备注,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/h),错误码,提示\r\n"
       "100,95,70,1,1000,\"line 1\nline 2\"," +
           kFlowResults + "\r\n100,95,70,1,1000,x," + kFlowResults + "\r\n"},
      {"extra and reordered columns, units in brackets, English names",
       "日期,Flow (t/h),State,T2 (℃),t1（℃）,表号,Bore [mm]\n2024-01-02,30,1,70,95,FT-01,100\n",
       "日期,Flow (t/h),State,T2 (℃),t1（℃）,表号,Bore "
       "[mm],density(kg/m3),velocity(m/s),heat(GJ/h),dp(Pa),code,"
       "message\r\n2024-01-02,30,1,70,95,FT-01,100," +
           kDpResults + "\r\n",
       0, English()},
      {"units and spaces in Chinese headers",
       "管径(mm), 温度1 (℃),温度2(℃),状态,差压 (Pa)\n100,95,70,1,1000\n",
       "管径(mm), 温度1 (℃),温度2(℃),状态,差压 "
       "(Pa),密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/h),错误码,提示\r\n"
       "100,95,70,1,1000," +
           kFlowResults + "\r\n"},
      {"both mode columns: the filled one decides, both or neither fail",
       "管径,温度1,温度2,状态,差压,流量\n100,95,70,1,1000,\n100,95,70,1,,30\n"
       "100,95,70,1,1000,30\n100,95,70,1, ,\n",
       "管径,温度1,温度2,状态,差压,流量,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/"
       "h),差压(Pa),错误码,提示\r\n"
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
       Gb18030("管径,温度1,温度2,状态,流量,备注,密度(kg/m3),流速(m/s),热量(GJ/"
               "h),差压(Pa),错误码,提示\r\n"
               "100,95,70,1,30,\xF0\xA0\x80\x87 注," +
               kDpResults + "\r\n"),
       0, Gb18030Both()},
      {"GB18030 found by itself, written as UTF-8",
       Gb18030("管径,温度1,温度2,状态,差压\r\n100,95,70,1,0\r\n"),
       kHeader + "100,95,70,1,0,,,,,,请输入差压值!\r\n", 1},
      {"a first cell that starts with U+FEFF is quoted, not left to be read as a mark",
       "\xEF\xBB\xBF\xEF\xBB\xBF备注,管径,温度1,温度2,状态,差压\n,100,95,70,1,1000\n",
       "\"\xEF\xBB\xBF备注\",管径,温度1,温度2,状态,差压,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/"
       "h),错误码,提示\r\n"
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
            "bore,t1,t2,state,dp,density(kg/m3),velocity(m/s),heat(GJ/h),flow(t/h),code,message\r\n"
            "100,95,70,1,5abc,,,,,13,dp: 错误码13  原因:类型不匹配 请输入正确数值!!\r\n"
            "100,95,-70,1,1000,,,,,5,错误码5  原因:无效的参数 请输入正确数值!!\r\n"
            "0,95,70,1,1000,,,,,11,错误码11  原因:除数为零 请输入正确数值!!\r\n"
            "100,95,70,100000,1000,,,,,6,state: 错误码6  原因:溢出 请输入正确数值!!\r\n"
            "100,95,70,1,abc,,,,,,请输入差压值!\r\n"
            "100,95,70,1,1000," +
                kFlowResults + "\r\n");
  EXPECT_EQ(converted.summary.rows, 6u);
  EXPECT_EQ(converted.summary.failed_rows, 5u);
}

// Every `,` of a sheet's text as another separator.
std::string Separated(std::string text, char separator) {
  std::ranges::replace(text, ',', separator);
  return text;
}

std::string Utf16(std::string_view utf8, bool big_endian) {
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  EncodeUtf16(utf8, big_endian, out);
  return out;
}

ConversionSettings Checking(Language language = Language::kChinese) {
  ConversionSettings s = PlainUtf8();
  s.check = true;
  s.language = language;
  return s;
}

// The sheets people keep: other separators, title rows, totals rows, old
// result sheets, other encodings, units in Chinese.
TEST(CsvCases, RealSheets) {
  struct RealSheet {
    const char* name;
    std::string input;
    std::string expected;
    std::size_t failed_rows = 0;
    std::size_t skipped_rows = 0;
    std::size_t differing_rows = 0;
    ConversionSettings settings = PlainUtf8();
  };
  const std::string row = "100,95,70,1,1000,";
  ConversionSettings pipes = PlainUtf8();
  pipes.separator = '|';
  ConversionSettings as_read;
  as_read.output_in_input_encoding = true;
  const std::string title = "城东热力站 差压流量计读数 2026年12月12日\r\n";
  const std::string dp_header =
      "bore,t1,t2,state,flow,density,velocity,heat,dp,code,message,备注\n";
  const RealSheet cases[] = {
      {"semicolons, and a comma in a cell needs no quotes",
       "管径;温度1;温度2;状态;差压;备注\n100;95;70;1;1000;a, b\n",
       "管径;温度1;温度2;状态;差压;备注;密度(kg/m3);流速(m/s);热量(GJ/h);流量(t/h);错误码;提示\r\n"
       "100;95;70;1;1000;a, b;" +
           Separated(kFlowResults, ';') + "\r\n"},
      {"tabs", Separated("管径,温度1,温度2,状态,差压\n100,95,70,1,1000\n", '\t'),
       Separated(kHeader + row + kFlowResults + "\r\n", '\t')},
      {"a separator asked for", "管径|温度1|温度2|状态|差压\n100|95|70|1|1000\n",
       Separated(kHeader + row + kFlowResults + "\r\n", '|'), 0, 0, 0, pipes},
      {"title rows above the header are carried as they are",
       title + "\n\"单位: 毫米, 摄氏度\",,\n管径,温度1,温度2,状态,差压\n100,95,70,1,1000\n",
       title + "\r\n\"单位: 毫米, 摄氏度\",,\r\n" + kHeader + row + kFlowResults + "\r\n"},
      {"a totals row and a notes row are skipped, not failed",
       "管径,温度1,温度2,状态,差压,备注\n100,95,70,1,1000,\n,,,,1000,合计\n , ,,,,抄表: 张三\n",
       "管径,温度1,温度2,状态,差压,备注,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/h),错误码,提示\r\n"
       "100,95,70,1,1000,," +
           kFlowResults + "\r\n,,,,1000,合计,,,,,,\r\n , ,,,,抄表: 张三,,,,,,\r\n",
       0, 2},
      {"a cell that fails to read is named",
       "管径,温度1,温度2,状态,差压\n100,9x5,70,1,1000\n100,95,70,1,5abc\n",
       kHeader + "100,9x5,70,1,1000,,,,,13,温度1: 错误码13  原因:类型不匹配 请输入正确数值!!\r\n" +
           "100,95,70,1,5abc,,,,,13,差压: 错误码13  原因:类型不匹配 请输入正确数值!!\r\n",
       2},
      {"units named in Chinese",
       "管径(毫米),温度1(摄氏度),温度2(摄氏度),状态,差压(帕)\n100,95,70,1,1000\n",
       "管径(毫米),温度1(摄氏度),温度2(摄氏度),状态,差压(帕)," +
           kHeader.substr(kHeader.find("密度")) + row + kFlowResults + "\r\n"},
      {"a result sheet read back: its old results are made anew, not read",
       kHeader + row + "1,2,3,4,5,6\r\n,,,,,,,,66.1658,,\r\n",
       kHeader + row + kFlowResults + "\r\n,,,,,,,,66.1658,,\r\n", 0, 1},
      {"a result sheet checked: the row whose old results differ says which",
       kHeader + row + kFlowResults + "\r\n" + row + "962.6609,1.2125,3.4713,33.0828,,\r\n",
       kHeader.substr(0, kHeader.size() - 2) + ",复核\r\n" + row + kFlowResults + ",\r\n" + row +
           kFlowResults + ",流量(t/h) 原为 33.0828\r\n",
       0, 0, 1, Checking()},
      {"an English result sheet without units, a column after its results, checked",
       dp_header + "100,95,70,1,30,962.6609,1.0995,3.1478,822.3110,,,x\n" +
           "100,95,70,1,30,962.6609,1.0995,3.1478,822.3110,13,,y\n",
       "bore,t1,t2,state,flow,density(kg/m3),velocity(m/s),heat(GJ/h),dp(Pa),code,message,check,"
       "备注\r\n100,95,70,1,30," +
           kDpResults + ",,x\r\n100,95,70,1,30," + kDpResults + ",code was 13,y\r\n",
       0, 0, 1, Checking(Language::kEnglish)},
      {"UTF-16, little-endian, with tabs",
       Utf16(Separated("管径,温度1,温度2,状态,差压\r\n100,95,70,1,1000\r\n", '\t'), false),
       Separated(kHeader + row + kFlowResults + "\r\n", '\t')},
      {"UTF-16, big-endian, written back as it came",
       Utf16(Separated("管径,温度1,温度2,状态,差压\r\n100,95,70,1,1000\r\n", '\t'), true),
       Utf16(Separated(kHeader + row + kFlowResults + "\r\n", '\t'), true), 0, 0, 0, as_read},
      {"code page 936's euro",
       Gb18030("管径,温度1,温度2,状态,差压,备注\n100,95,70,1,1000,") + "\x80"
                                                                       "5\n",
       "管径,温度1,温度2,状态,差压,备注,密度(kg/m3),流速(m/s),热量(GJ/h),流量(t/"
       "h),错误码,提示\r\n" +
           row + "€5," + kFlowResults + "\r\n"},
  };
  for (const RealSheet& c : cases) {
    SCOPED_TRACE(c.name);
    const batchtest::Converted converted = Convert(c.input, c.settings);
    EXPECT_EQ(converted.output, c.expected);
    EXPECT_EQ(converted.summary.failed_rows, c.failed_rows);
    EXPECT_EQ(converted.summary.skipped_rows, c.skipped_rows);
    EXPECT_EQ(converted.summary.differing_rows, c.differing_rows);
  }
}

// What a window shows of a sheet: where the header was found, with which
// separator, in which encoding, whether the sheet holds results; then each
// failed row with its line and the column of the cell that failed, what
// became of every row, and the rows a check finds different. It can stop
// the conversion between rows, or while the encoding is being found.
struct Follower : ConversionObserver {
  void HeaderFound(const SheetFacts& found) override {
    facts = found;
    header_found = true;
  }
  void RowRead(RowKind kind) override { kinds.push_back(kind); }
  void RowFailed(const FailedRow& row) override { failed.push_back(row); }
  void RowDiffers(const DifferingRow& row) override { differing.push_back(row); }
  bool CancelRequested() override { return ++asked > stop_after; }
  SheetFacts facts;
  bool header_found = false;
  std::vector<RowKind> kinds;
  std::vector<FailedRow> failed;
  std::vector<DifferingRow> differing;
  int asked = 0;
  int stop_after = 1000;
};

TEST(CsvCases, AnObserverFollowsTheConversion) {
  Follower follower;
  ConversionSettings settings = PlainUtf8();
  settings.observer = &follower;
  const batchtest::Converted converted =
      Convert(Gb18030("标题\r\n\r\n管径;温度1;温度2;状态;差压;密度;流速;热量;流量;错误码;提示\r\n"
                      "100;95;70;1;1000\r\n100;9x5;70;1;1000\r\n;;;;;合计\r\n"
                      "100;95;70;1;\"5\n备注\"\r\n0;95;70;1;1000\r\n"),
              settings);
  EXPECT_EQ(follower.facts.encoding, Encoding::kGb18030);
  EXPECT_EQ(follower.facts.separator, ';');
  EXPECT_EQ(follower.facts.header_line, 3);
  EXPECT_TRUE(follower.facts.holds_results);
  EXPECT_EQ(converted.summary.facts.header_line, 3);
  EXPECT_EQ(converted.summary.rows, 5u);
  EXPECT_EQ(converted.summary.skipped_rows, 1u);
  ASSERT_EQ(follower.failed.size(), 3u);
  EXPECT_EQ(follower.failed[0].line, 5);
  EXPECT_EQ(follower.failed[0].column, "温度1");
  EXPECT_EQ(follower.failed[0].message, "温度1: 错误码13  原因:类型不匹配 请输入正确数值!!");
  EXPECT_EQ(follower.failed[1].line, 7);
  EXPECT_EQ(follower.failed[1].column, "差压");
  EXPECT_EQ(follower.failed[2].line, 9);  // a quoted line break above
  EXPECT_EQ(follower.failed[2].column, "");
  EXPECT_EQ(follower.kinds,
            (std::vector<RowKind>{RowKind::kComputed, RowKind::kFailed, RowKind::kSkipped,
                                  RowKind::kFailed, RowKind::kFailed}));
  EXPECT_EQ(converted.summary.computed_rows, 1u);
  EXPECT_FALSE(converted.summary.cancelled);

  // Stopped between rows: with the encoding given, the observer is asked
  // only there.
  Follower stopping;
  stopping.stop_after = 2;
  settings.observer = &stopping;
  settings.input_encoding = Encoding::kUtf8;
  const batchtest::Converted stopped =
      Convert("bore,t1,t2,state,dp\n1,1,1,1,1\n2,2,2,2,2\n3,3,3,3,3\n", settings);
  EXPECT_TRUE(stopped.summary.cancelled);
  EXPECT_EQ(stopped.summary.rows, 2u);

  // Asked first while the encoding is being found: nothing is written.
  Follower at_once;
  at_once.stop_after = 0;
  settings.observer = &at_once;
  settings.input_encoding.reset();
  const batchtest::Converted not_begun = Convert("bore,t1,t2,state,dp\n1,1,1,1,1\n", settings);
  EXPECT_TRUE(not_begun.summary.cancelled);
  EXPECT_FALSE(at_once.header_found);
  EXPECT_EQ(not_begun.output, "");
}

TEST(CsvCases, AnObserverHearsTheRowsACheckFindsDifferent) {
  Follower follower;
  ConversionSettings settings = PlainUtf8();
  settings.check = true;
  settings.observer = &follower;
  const batchtest::Converted converted = Convert(
      "bore,t1,t2,state,dp,density,velocity,heat,flow,code,message\n"
      "100,95,70,1,1000,,,,,,\n"
      ",,,,,,,,99,,\n"
      "\n",
      settings);
  EXPECT_EQ(converted.summary.differing_rows, 1u);
  ASSERT_EQ(follower.differing.size(), 1u);
  EXPECT_EQ(follower.differing[0].line, 2);
  EXPECT_TRUE(follower.differing[0].differences.starts_with("密度(kg/m3) 原为 空; "))
      << follower.differing[0].differences;
  EXPECT_EQ(follower.kinds,
            (std::vector<RowKind>{RowKind::kComputed, RowKind::kSkipped, RowKind::kBlank}));
  EXPECT_EQ(converted.summary.computed_rows, 1u);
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
  ConversionSettings pipes = PlainUtf8();
  pipes.separator = '|';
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
      {"a workbook (.xlsx)", std::string("PK\x03\x04\x14\0\x06\0", 8), 0,
       "这是 Excel 工作簿, 请在表格程序中另存为 CSV"},
      {"a workbook (.xls, .et), its encoding given", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 0,
       "Excel workbook", utf8},
      {"UTF-16 without its pair of a surrogate",
       Utf16("bore,t1,t2,state,dp\r\n", false) + std::string("\x40\xD8\r\0", 4), 2, "not UTF-16LE"},
      {"a header below the first 20 rows is not found",
       std::string(20, '\n') + "bore,t1,t2,state,dp\n", 1, "no header row"},
      {"a header's separator that no row has", "管径;温度1;温度2;状态;差压\n", 1,
       "lacks the column", pipes},
      {"a check of a sheet without results", "bore,t1,t2,state,dp\n", 1, "no result columns",
       Checking()},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Convert(c.input, c.settings);
      ADD_FAILURE() << "no error";
    } catch (const BatchError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
      // Its halves, for a window that speaks one language, make the line.
      EXPECT_EQ(error.what(), error.chinese() + " (" + error.english() + ")");
      EXPECT_FALSE(error.chinese().empty() || error.english().empty());
    }
  }
}

}  // namespace
}  // namespace velmora::batch
