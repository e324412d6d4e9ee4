// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <QTemporaryFile>
#include <memory>

#include "byte_streams.h"

namespace velmora::batch {

// A Qt device as the engine's source. A device that cannot seek (a pipe,
// standard input) is first copied to a temporary file, so the input can be
// read twice while memory stays flat.
class DeviceSource : public ByteSource {
 public:
  // `read_twice`: the input will be rewound after a first pass.
  DeviceSource(QIODevice& device, bool read_twice);
  ~DeviceSource() override;

  std::size_t Read(char* data, std::size_t size) override;
  void Rewind() override;
  std::size_t SizeHint() const override;

 private:
  QIODevice* device_;
  std::unique_ptr<QTemporaryFile> spool_;
};

// A Qt device as the engine's sink.
class DeviceSink : public ByteSink {
 public:
  explicit DeviceSink(QIODevice& device) : device_(device) {}
  void Write(std::string_view bytes) override;

 private:
  QIODevice& device_;
};

}  // namespace velmora::batch
