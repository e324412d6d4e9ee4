// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::batch {

// Where a sheet's bytes come from: a file, a pipe spooled to a file, a
// browser's file. The engine reads through this alone, so it needs no
// particular library for files.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `size` bytes into `data`; 0 at the end. Raises BatchError when
  // the bytes cannot be read.
  virtual std::size_t Read(char* data, std::size_t size) = 0;
  // Back to the first byte: finding the encoding reads the whole input
  // before it is read again.
  virtual void Rewind() = 0;
  // The size in bytes, when it is known beforehand.
  virtual std::size_t SizeHint() const { return 0; }
};

// Where the result's bytes go.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Raises BatchError when the bytes cannot be written.
  virtual void Write(std::string_view bytes) = 0;
};

// The bytes of a text in memory.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* data, std::size_t size) override {
    const std::size_t n = bytes_.copy(data, size, at_);
    at_ += n;
    return n;
  }
  void Rewind() override { at_ = 0; }
  std::size_t SizeHint() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Bytes appended to a text in memory.
class StringSink : public ByteSink {
 public:
  explicit StringSink(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view bytes) override { bytes_.append(bytes); }

 private:
  std::string& bytes_;
};

}  // namespace velmora::batch
