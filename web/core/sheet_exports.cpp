// SPDX-License-Identifier: MIT
// The sheet engine as the page's worker calls it. The worker holds the
// browser's file; the engine reads it in pieces through sheetRead and hands
// each piece of the result to sheetWrite, so neither the file nor the result
// is ever whole in the module's memory.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>

#include "batch_error.h"
#include "byte_streams.h"
#include "conversion_observer.h"
#include "csv_conversion.h"

// clang-format off
EM_JS(std::size_t, velmora_js_sheet_read, (double offset, char* data, std::size_t size), {
  return Module.sheetRead(offset, data, size);
});
EM_JS(void, velmora_js_sheet_write, (const char* data, std::size_t size), {
  Module.sheetWrite(data, size);
});
EM_JS(void, velmora_js_sheet_progress, (double read, double total), {
  Module.sheetProgress(read, total);
});
// clang-format on

namespace velmora::web {
namespace {

class PageFileSource : public batch::ByteSource {
 public:
  explicit PageFileSource(double size) : size_(size) {}
  std::size_t Read(char* data, std::size_t size) override {
    const std::size_t n = velmora_js_sheet_read(at_, data, size);
    at_ += static_cast<double>(n);
    return n;
  }
  void Rewind() override { at_ = 0; }
  std::size_t SizeHint() const override { return static_cast<std::size_t>(size_); }

 private:
  double size_;
  double at_ = 0;  // a file may be larger than the module's address space
};

class PageResultSink : public batch::ByteSink {
 public:
  void Write(std::string_view bytes) override {
    velmora_js_sheet_write(bytes.data(), bytes.size());
  }
};

class PageProgress : public batch::ConversionObserver {
 public:
  void Progressed(std::size_t read, std::size_t total) override {
    velmora_js_sheet_progress(static_cast<double>(read), static_cast<double>(total));
  }
};

std::string last_outcome;

}  // namespace
}  // namespace velmora::web

extern "C" {

// Converts the worker's file of `size` bytes as velmora-batch does with no
// options. Returns "ok <rows> <failed rows>", or "error <line> <message>"
// when the engine cannot go on (line 0: no one line).
EMSCRIPTEN_KEEPALIVE const char* velmora_convert_sheet(double size) {
  using namespace velmora;
  web::PageFileSource source(size);
  web::PageResultSink sink;
  web::PageProgress progress;
  batch::ConversionSettings settings;
  settings.observer = &progress;
  try {
    const batch::ConversionSummary summary = batch::ConvertCsv(source, sink, settings);
    web::last_outcome =
        "ok " + std::to_string(summary.rows) + " " + std::to_string(summary.failed_rows);
  } catch (const batch::BatchError& error) {
    web::last_outcome = "error " + std::to_string(error.line()) + " " + error.what();
  }
  return web::last_outcome.c_str();
}

}  // extern "C"
