// SPDX-License-Identifier: MIT
// velmora-batch: the calculator's runs over every row of a CSV file.
#include "batch_program.h"
#include "console.h"

int main(int argc, char* argv[]) {
  velmora::batch::console::UseBinaryStreams();
  return velmora::batch::RunBatchProgram(velmora::batch::console::Arguments(argc, argv));
}
