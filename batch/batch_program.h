// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace velmora::batch {

// The exit statuses of velmora-batch.
enum ExitStatus : int {
  kEveryRowComputed = 0,
  kSomeRowsFailed = 1,  // each such row says why in its message cell, or a check found differences
  kCannotGoOn = 2,      // bad options or input: one line on standard error, no output file
};

// The whole program after its arguments were read (UTF-8): reads the CSV
// named, or the one case given, and writes the result CSV to standard output
// or to the file asked for; several files, or files given by the file
// manager, each to a result beside it. With a console of its own, it waits
// for a key before it ends.
int RunBatchProgram(const std::vector<std::string>& arguments);

}  // namespace velmora::batch
