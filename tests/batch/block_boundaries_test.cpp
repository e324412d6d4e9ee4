// SPDX-License-Identifier: MIT
// The input is read in blocks; whatever a block ends in the middle of (a
// multi-byte character, a quoted cell, a CRLF, a doubled quote, the
// byte-order mark), the result is the same as when it came in one piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sheet_conversion.h"

namespace velmora::batch {
namespace {

// Hands out its bytes a few at a time, as a slow pipe would.
class TrickleSource : public ByteSource {
 public:
  TrickleSource(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  std::size_t Read(char* data, std::size_t size) override {
    const std::size_t n = bytes_.copy(data, std::min(size, step_), at_);
    at_ += n;
    return n;
  }
  void Rewind() override { at_ = 0; }

 private:
  std::string bytes_;
  std::size_t step_;
  std::size_t at_ = 0;
};

const std::string kSheet =
    "\xEF\xBB\xBF备注,管径(mm),温度1,温度2,状态,差压\r\n"
    "\"多行\r\n备注, \"\"引号\"\" \xF0\xA0\x80\x87\",100,95,70,1,1000\r\n"
    "ḿ€,100,95,70,2,\"1,000\"\r\n"
    ",100,95,70,3,5abc\r\n";

TEST(BlockBoundaries, ASheetReadInPiecesGivesWhatItGivesWhole) {
  for (const Encoding encoding :
       {Encoding::kUtf8, Encoding::kGb18030, Encoding::kUtf16Le, Encoding::kUtf16Be}) {
    std::string input = kSheet;
    ConversionSettings settings = batchtest::PlainUtf8();
    settings.input_encoding = encoding;
    if (encoding == Encoding::kGb18030) {
      input.clear();
      EncodeGb18030(kSheet.substr(3), input);
    } else if (encoding != Encoding::kUtf8) {
      input.clear();
      EncodeUtf16(kSheet, encoding == Encoding::kUtf16Be, input);  // from its byte-order mark
    }
    const std::string whole = batchtest::Convert(input, settings).output;
    ASSERT_NE(whole.find("33.0829"), std::string::npos);
    for (std::size_t step : {1, 2, 3, 5, 7}) {
      SCOPED_TRACE("encoding " + std::to_string(static_cast<int>(encoding)) + ", step " +
                   std::to_string(step));
      TrickleSource trickle(input, step);
      EXPECT_EQ(batchtest::Convert({}, settings, &trickle).output, whole);
    }
  }
}

// The header is looked for ahead of the rows, in whatever pieces the input
// comes: title rows above it, and semicolons between its cells.
TEST(BlockBoundaries, TheHeaderIsFoundInPieces) {
  std::string sheet = "\"标题, 第一行\"\r\n\r\n" + kSheet.substr(3);
  std::ranges::replace(sheet, ',', ';');
  const batchtest::Converted whole = batchtest::Convert(sheet, batchtest::PlainUtf8());
  ASSERT_NE(whole.output.find("33.0829"), std::string::npos);
  EXPECT_EQ(whole.summary.facts.header_line, 3);
  for (std::size_t step : {1, 2, 5}) {
    SCOPED_TRACE("step " + std::to_string(step));
    TrickleSource trickle(sheet, step);
    EXPECT_EQ(batchtest::Convert({}, batchtest::PlainUtf8(), &trickle).output, whole.output);
  }
}

// A pipe whose encoding is to be found is read to its end first.
TEST(BlockBoundaries, APipeOfGb18030IsFoundAndRead) {
  std::string input;
  EncodeGb18030(kSheet.substr(3), input);
  const std::string whole = batchtest::Convert(input, batchtest::PlainUtf8()).output;
  TrickleSource trickle(input, 3);
  EXPECT_EQ(batchtest::Convert({}, batchtest::PlainUtf8(), &trickle).output, whole);
  EXPECT_NE(whole.find("ḿ€"), std::string::npos);
}

// Finding the encoding reads the input in blocks of its own; a sheet of a
// few megabytes has characters of two and four bytes cut at their ends.
TEST(BlockBoundaries, ALargeGb18030SheetIsFoundAcrossBlocks) {
  std::string sheet = "管径,温度1,温度2,状态,差压,备注\n";
  for (int row = 0; row < 40000; ++row) {
    sheet += "100,95,70,1,1000,";
    for (int k = 0; k < row % 7 + 3; ++k) sheet += "流量ḿ\xF0\xA0\x80\x87€";
    sheet += "\n";
  }
  std::string gb18030;
  EncodeGb18030(sheet, gb18030);
  ASSERT_GT(gb18030.size(), 3u << 20);
  EXPECT_EQ(batchtest::Convert(gb18030, batchtest::PlainUtf8()).output,
            batchtest::Convert(sheet, batchtest::PlainUtf8()).output);
}

}  // namespace
}  // namespace velmora::batch
