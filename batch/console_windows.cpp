// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <memory>

#include "console.h"

namespace velmora::batch::console {
namespace {

std::string ToUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::wstring ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), size);
  return text;
}

}  // namespace

// The Unicode command line, not argv: argv holds the arguments in the ANSI
// code page, where a Chinese file name may not survive.
std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                     &LocalFree);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) arguments.push_back(ToUtf8(wide.get()[i]));
  return arguments;
}

void UseBinaryStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

void WriteText(Stream stream, std::string_view utf8) {
  std::FILE* file = stream == Stream::kOutput ? stdout : stderr;
  std::fflush(file);
  const HANDLE handle =
      GetStdHandle(stream == Stream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    // A console shows UTF-16 as it is; its code page does not matter.
    const std::wstring text = ToUtf16(utf8);
    DWORD written;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  std::fwrite(utf8.data(), 1, utf8.size(), file);
  std::fflush(file);
}

// The console's only process is this one when Explorer made the console for
// it; started from a console, the shell shares it. Output redirected to a
// file or a pipe means someone reads it: not the file manager either.
bool HasOwnConsole() {
  DWORD processes[2];
  DWORD mode;
  return GetConsoleProcessList(processes, 2) == 1 &&
         GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

void WaitForKey() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode;
  if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) {
    std::getchar();
    return;
  }
  FlushConsoleInputBuffer(input);
  INPUT_RECORD record;
  DWORD read;
  while (ReadConsoleInputW(input, &record, 1, &read) && read == 1)
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
}

}  // namespace velmora::batch::console
