// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "sheet_language.h"

namespace velmora::batch {

// Every text the batch window shows, in one language. The window speaks
// Chinese on a Chinese system and English elsewhere, and writes the result
// sheet's column names in the same language.
struct BatchWindowTexts {
  Language sheet_language;
  const char* title;

  const char* add_files;
  const char* cancel;
  const char* open_result;
  const char* check_results;  // the tick box for ConversionSettings::check
  const char* check_results_tip;
  const char* drop_hint;
  const char* choose_files;
  const char* files_label;        // above the file list, with its access key
  const char* failed_rows_label;  // above the failed rows, with its access key
  const char* file_filter;

  // The file list's columns, and the failed rows' columns.
  const char* file_columns[11];
  const char* failed_columns[3];

  // What became of a file.
  const char* queued;
  const char* running;
  const char* done;
  const char* cancelled;
  const char* failed;
  const char* not_replaced;

  const char* comma;
  const char* semicolon;
  const char* tab;
  const char* header_line;  // %1: the line
  const char* at_line;      // %1: the line, %2: what is wrong there

  const char* cannot_open;   // %1: the system's reason
  const char* cannot_write;  // %1: the system's reason
  const char* would_replace_input;
  const char* replace_question;   // %1: the result file's name
  const char* only_first_failed;  // %1: how many are listed

  const char* working_on;            // %1: the file's name
  const char* seconds_left;          // %1
  const char* minutes_seconds_left;  // %1, %2
  const char* all_done;

  // Names for screen readers.
  const char* file_list_name;
  const char* failed_rows_name;
  const char* progress_name;
  const char* status_name;
  const char* note_name;
};

// The texts for a system whose language is `locale`'s.
const BatchWindowTexts& BatchWindowTextsFor(const QLocale& locale);
const BatchWindowTexts& ChineseBatchWindowTexts();
const BatchWindowTexts& EnglishBatchWindowTexts();

}  // namespace velmora::batch
