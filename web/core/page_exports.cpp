// SPDX-License-Identifier: MIT
// The core as the page calls it: plain C functions over UTF-8 texts in the
// module's memory. The page writes the texts, calls, and reads the answer
// before its next call.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "case_answer.h"
#include "model/numeric_text.h"

namespace {

// The last answer; it lives until the next call.
std::string last_answer;

std::string_view Text(const char* texts, const int* lengths, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start += static_cast<std::size_t>(lengths[i]);
  return {texts + start, static_cast<std::size_t>(lengths[index])};
}

}  // namespace

extern "C" {

// `texts` holds the five texts of a case one after another (bore,
// temperature 1, temperature 2, state code, measured value), `lengths`
// their lengths in bytes. `find_flow` chooses the direction. Returns
// CaseAnswer's text, NUL-terminated.
EMSCRIPTEN_KEEPALIVE const char* velmora_calculate(int find_flow, const char* texts,
                                                   const int* lengths) {
  const flowmodel::CaseTexts cases{Text(texts, lengths, 0), Text(texts, lengths, 1),
                                   Text(texts, lengths, 2), Text(texts, lengths, 3),
                                   Text(texts, lengths, 4)};
  last_answer = velmora::web::CaseAnswer(
      find_flow ? flowmodel::Direction::kFindFlow : flowmodel::Direction::kFindDiffPressure, cases);
  return last_answer.c_str();
}

// Whether a field's text is a number: the check behind the field warning.
EMSCRIPTEN_KEEPALIVE int velmora_is_numeric(const char* text, int length) {
  return flowmodel::IsNumericText({text, static_cast<std::size_t>(length)}) ? 1 : 0;
}

// Scratch memory for the page's texts.
EMSCRIPTEN_KEEPALIVE void* velmora_allocate(int size) { return new char[size > 0 ? size : 1]; }
EMSCRIPTEN_KEEPALIVE void velmora_free(void* memory) { delete[] static_cast<char*>(memory); }

}  // extern "C"
