// SPDX-License-Identifier: MIT
#include "case_answer.h"

#include <variant>
#include <vector>

namespace velmora::web {
namespace {

std::string MessageAnswer(const std::vector<std::string>& lines) {
  std::string answer = "M\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) answer += "\r\n";
    answer += lines[i];
  }
  return answer;
}

}  // namespace

std::string CaseAnswer(flowmodel::Direction direction, const flowmodel::CaseTexts& texts) {
  const flowmodel::CaseOutcome outcome = flowmodel::Calculate(direction, texts);
  if (const auto* results = std::get_if<flowmodel::CaseResults>(&outcome)) {
    return "R\n" + results->density_text + "\n" + results->velocity_text + "\n" +
           results->heat_rate_text + "\n" + results->answer_text;
  }
  if (const auto* nothing = std::get_if<flowmodel::NothingToCompute>(&outcome)) {
    return MessageAnswer(flowmodel::MessageLines(*nothing));
  }
  return MessageAnswer(flowmodel::MessageLines(std::get<flowmodel::CaseFailure>(outcome)));
}

}  // namespace velmora::web
