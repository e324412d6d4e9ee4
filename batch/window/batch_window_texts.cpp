// SPDX-License-Identifier: MIT
#include "batch_window_texts.h"

namespace velmora::batch {
namespace {

constexpr BatchWindowTexts kChinese{
    .sheet_language = Language::kChinese,
    .title = "Velmora 批量计算",
    .add_files = "添加文件(&A)…",
    .cancel = "取消(&C)",
    .open_result = "打开结果(&O)",
    .check_results = "复核(&K)",
    .check_results_tip = "把结果表里的旧结果和新算出的比较，不同的行列在下面",
    .drop_hint =
        "把 CSV 文件拖到这里，或点“添加文件”。每个文件的结果存在它旁边，"
        "名为“<文件名>-结果.csv”。",
    .choose_files = "选择 CSV 文件",
    .files_label = "文件(&F)",
    .failed_rows_label = "失败或复核不同的行(&R)",
    .file_filter = "CSV 文件 (*.csv);;所有文件 (*)",
    .file_columns = {"文件", "状态", "编码", "分隔符", "表头", "已读行", "已计算", "失败", "跳过",
                     "复核不同", "说明"},
    .failed_columns = {"行", "列", "提示"},
    .queued = "排队",
    .running = "计算中",
    .done = "完成",
    .cancelled = "已取消",
    .failed = "出错",
    .not_replaced = "未计算：结果文件已存在",
    .comma = "逗号",
    .semicolon = "分号",
    .tab = "制表符",
    .header_line = "第 %1 行",
    .at_line = "第 %1 行：%2",
    .cannot_open = "无法打开：%1",
    .cannot_write = "无法写入结果：%1",
    .would_replace_input = "结果文件就是这个文件本身，不能覆盖",
    .replace_question = "“%1”已经存在。要替换它吗？",
    .only_first_failed = "只列出前 %1 行，其余的见结果文件的“提示”和“复核”列。",
    .working_on = "正在计算 %1",
    .seconds_left = "还要约 %1 秒",
    .minutes_seconds_left = "还要约 %1 分 %2 秒",
    .all_done = "全部完成。",
    .file_list_name = "文件列表",
    .failed_rows_name = "失败或复核不同的行",
    .progress_name = "进度",
    .status_name = "状态",
    .note_name = "说明",
};

constexpr BatchWindowTexts kEnglish{
    .sheet_language = Language::kEnglish,
    .title = "Velmora Batch",
    .add_files = "&Add files…",
    .cancel = "&Cancel",
    .open_result = "&Open result",
    .check_results = "Chec&k",
    .check_results_tip =
        "Compare a result sheet's old results with the new ones; the rows that differ are listed "
        "below",
    .drop_hint =
        "Drop CSV files here, or choose “Add files”. Each file's results are saved "
        "beside it as “<name>-results.csv”.",
    .choose_files = "Choose CSV files",
    .files_label = "&Files",
    .failed_rows_label = "Failed or differing &rows",
    .file_filter = "CSV files (*.csv);;All files (*)",
    .file_columns = {"File", "Status", "Encoding", "Separator", "Header", "Rows read", "Computed",
                     "Failed", "Skipped", "Differing", "Note"},
    .failed_columns = {"Line", "Column", "Message"},
    .queued = "Queued",
    .running = "Computing",
    .done = "Done",
    .cancelled = "Cancelled",
    .failed = "Error",
    .not_replaced = "Not computed: the result file exists",
    .comma = "comma",
    .semicolon = "semicolon",
    .tab = "tab",
    .header_line = "line %1",
    .at_line = "line %1: %2",
    .cannot_open = "Cannot open: %1",
    .cannot_write = "Cannot write the result: %1",
    .would_replace_input = "The result file would be this file itself; it is not overwritten",
    .replace_question = "“%1” already exists. Do you want to replace it?",
    .only_first_failed =
        "Only the first %1 rows are listed; the result file's "
        "“message” and “check” columns have the others.",
    .working_on = "Computing %1",
    .seconds_left = "about %1 s left",
    .minutes_seconds_left = "about %1 min %2 s left",
    .all_done = "All done.",
    .file_list_name = "Files",
    .failed_rows_name = "Failed or differing rows",
    .progress_name = "Progress",
    .status_name = "Status",
    .note_name = "Note",
};

}  // namespace

const BatchWindowTexts& ChineseBatchWindowTexts() { return kChinese; }
const BatchWindowTexts& EnglishBatchWindowTexts() { return kEnglish; }

const BatchWindowTexts& BatchWindowTextsFor(const QLocale& locale) {
  return locale.language() == QLocale::Chinese ? kChinese : kEnglish;
}

}  // namespace velmora::batch
