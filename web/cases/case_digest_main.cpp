// SPDX-License-Identifier: MIT
// velmora-case-digest COUNT [SEED [FIRST LAST]]: computes COUNT generated
// cases and prints a digest of every case's texts and answer, one line for
// each block of 100,000 cases and one for all. Built natively and for
// WebAssembly, the two must print the same lines. With FIRST and LAST it also
// prints those cases whole (numbered from 1), to find where two builds part.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "case_answer.h"
#include "case_generator.h"

namespace {

constexpr std::uint64_t kBlock = 100000;

// FNV-1a, 64 bits.
class Digest {
 public:
  void Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) {
      value_ ^= byte;
      value_ *= 0x100000001B3ull;
    }
    // A separator no text holds, so that moving a byte between pieces shows.
    value_ ^= 0xFF;
    value_ *= 0x100000001B3ull;
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ull;
};

// One case on one line, its texts in brackets and line breaks escaped.
void PrintCase(std::uint64_t number, const velmora::web::GeneratedCase& c,
               const std::string& answer) {
  std::string line =
      std::to_string(number) + (c.direction == flowmodel::Direction::kFindFlow ? " flow" : " dp");
  for (const std::string& text : c.texts) line += " [" + text + "]";
  line += " -> " + answer;
  for (char& byte : line) {
    if (byte == '\n' || byte == '\r') byte = '|';
  }
  std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: velmora-case-digest COUNT [SEED]\n", stderr);
    return 2;
  }
  const std::uint64_t count = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const std::uint64_t first = argc > 4 ? std::strtoull(argv[3], nullptr, 10) : 0;
  const std::uint64_t last = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 0;
  velmora::web::CaseGenerator generator(seed);
  Digest all, block;
  std::uint64_t results = 0;
  for (std::uint64_t i = 1; i <= count; ++i) {
    const velmora::web::GeneratedCase c = generator.Next();
    const std::string answer = velmora::web::CaseAnswer(
        c.direction, {c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]});
    if (answer[0] == 'R') ++results;
    if (i >= first && i <= last) PrintCase(i, c, answer);
    for (Digest* digest : {&all, &block}) {
      digest->Add(c.direction == flowmodel::Direction::kFindFlow ? "flow" : "dp");
      for (const std::string& text : c.texts) digest->Add(text);
      digest->Add(answer);
    }
    if (i % kBlock == 0 || i == count) {
      std::printf("cases %llu: %016llx\n", static_cast<unsigned long long>(i),
                  static_cast<unsigned long long>(block.value()));
      block = Digest();
    }
  }
  std::printf("all %llu cases, %llu with results: %016llx\n",
              static_cast<unsigned long long>(count), static_cast<unsigned long long>(results),
              static_cast<unsigned long long>(all.value()));
  return 0;
}
