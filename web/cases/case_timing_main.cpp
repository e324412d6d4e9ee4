// SPDX-License-Identifier: MIT
// velmora-case-timing [RUNS]: the time of one calculation of the worked
// example (find the flow), as the window's compute button runs it, in
// nanoseconds per run. A benchmark, built natively and for WebAssembly.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "case_answer.h"

int main(int argc, char** argv) {
  const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
  const flowmodel::CaseTexts texts{"100", "95", "70", "1", "1000"};
  std::size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < runs; ++i) {
    sink += velmora::web::CaseAnswer(flowmodel::Direction::kFindFlow, texts).size();
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  std::printf("%.1f ns per run (%ld runs, %zu bytes of answers)\n", took.count() / runs, runs,
              sink);
  return 0;
}
