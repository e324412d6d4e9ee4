// SPDX-License-Identifier: MIT
#include "device_streams.h"

#include <string>

#include "batch_error.h"
#include "block_size.h"

namespace velmora::batch {
namespace {

[[noreturn]] void FailToRead(const QIODevice& device) {
  throw BatchError::CannotRead(device.errorString().toStdString());
}

// Copies the rest of a sequential device to a temporary file.
std::unique_ptr<QTemporaryFile> Spooled(QIODevice& input) {
  auto copy = std::make_unique<QTemporaryFile>();
  if (!copy->open()) {
    throw BatchError::InInput(0, "无法建立临时文件: " + copy->errorString().toStdString(),
                              "cannot make a temporary file: " + copy->errorString().toStdString());
  }
  std::string block(kBlockSize, '\0');
  for (;;) {
    const qint64 read = input.read(block.data(), static_cast<qint64>(block.size()));
    if (read < 0) FailToRead(input);
    if (read == 0) break;
    if (copy->write(block.data(), read) != read) {
      throw BatchError::InInput(
          0, "无法写临时文件: " + copy->errorString().toStdString(),
          "cannot write a temporary file: " + copy->errorString().toStdString());
    }
  }
  copy->seek(0);
  return copy;
}

}  // namespace

DeviceSource::DeviceSource(QIODevice& device, bool read_twice) : device_(&device) {
  if (read_twice && device.isSequential()) {
    spool_ = Spooled(device);
    device_ = spool_.get();
  }
}
DeviceSource::~DeviceSource() = default;

std::size_t DeviceSource::Read(char* data, std::size_t size) {
  const qint64 read = device_->read(data, static_cast<qint64>(size));
  if (read < 0) FailToRead(*device_);
  return static_cast<std::size_t>(read);
}

void DeviceSource::Rewind() {
  if (device_->isSequential() || !device_->seek(0)) {
    throw BatchError::InInput(0, "输入不能重读", "the input cannot be read again");
  }
}

std::size_t DeviceSource::SizeHint() const {
  return device_->isSequential() ? 0 : static_cast<std::size_t>(device_->size());
}

void DeviceSink::Write(std::string_view bytes) {
  if (device_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    throw BatchError(BatchError::Where::kOutput, 0,
                     "写入失败: " + device_.errorString().toStdString(),
                     "cannot write: " + device_.errorString().toStdString());
  }
}

}  // namespace velmora::batch
