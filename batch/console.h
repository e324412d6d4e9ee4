// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the program meets the console, which differs between the systems.
// Each function has one definition in console_linux.cpp and one in
// console_windows.cpp; the build compiles the one for its target.
namespace velmora::batch::console {

enum class Stream { kOutput, kError };

// The arguments after the program's name, as UTF-8, so that a file name in
// Chinese opens whatever the system's code page.
std::vector<std::string> Arguments(int argc, char** argv);

// Standard input and output carry bytes unchanged: no carriage returns added
// or dropped, so the CSV written is the same bytes on every system.
void UseBinaryStreams();

// Writes text meant for a person. A Windows console is given it as UTF-16,
// so Chinese shows whatever its code page; anywhere else it is UTF-8 bytes.
void WriteText(Stream stream, std::string_view utf8);

// Whether the program has a console window of its own, which closes when it
// ends: a double-click or files dropped on it in the file manager started
// it. Never on Linux.
bool HasOwnConsole();

// Waits for a key in the console (or a byte on standard input, or its end,
// when that is no console).
void WaitForKey();

}  // namespace velmora::batch::console
