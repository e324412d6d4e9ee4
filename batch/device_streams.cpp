// SPDX-License-Identifier: MIT
#include "device_streams.h"

#include <cerrno>
#include <string>

#include "batch_error.h"
#include "block_size.h"
#include "system_reason.h"

namespace velmora::batch {
namespace {

[[noreturn]] void FailToRead(const QIODevice& device, int error_number) {
  const SystemReason reason = ReasonOf(device, error_number);
  throw BatchError::InInput(0, "读取失败: " + reason.chinese, "cannot read: " + reason.english);
}

[[noreturn]] void FailWithTemporaryFile(const QIODevice& file, int error_number) {
  const SystemReason reason = ReasonOf(file, error_number);
  throw BatchError::InInput(0, "无法写临时文件: " + reason.chinese,
                            "cannot write a temporary file: " + reason.english);
}

// Copies the rest of a sequential device to a temporary file.
std::unique_ptr<QTemporaryFile> Spooled(QIODevice& input) {
  auto copy = std::make_unique<QTemporaryFile>();
  errno = 0;
  if (!copy->open()) FailWithTemporaryFile(*copy, errno);
  std::string block(kBlockSize, '\0');
  for (;;) {
    errno = 0;
    const qint64 read = input.read(block.data(), static_cast<qint64>(block.size()));
    if (read < 0) FailToRead(input, errno);
    if (read == 0) break;
    errno = 0;
    if (copy->write(block.data(), read) != read) FailWithTemporaryFile(*copy, errno);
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
  errno = 0;
  const qint64 read = device_->read(data, static_cast<qint64>(size));
  if (read < 0) FailToRead(*device_, errno);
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
  errno = 0;
  if (device_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    const SystemReason reason = ReasonOf(device_, errno);
    throw BatchError(BatchError::Where::kOutput, 0, "写入失败: " + reason.chinese,
                     "cannot write: " + reason.english);
  }
}

}  // namespace velmora::batch
