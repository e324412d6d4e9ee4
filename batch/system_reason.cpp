// SPDX-License-Identifier: MIT
#include "system_reason.h"

#include <QFileDevice>
#include <cerrno>
#include <string_view>
#include <utility>

namespace velmora::batch {
namespace {

constexpr std::pair<int, std::string_view> kByErrorNumber[] = {
    {ENOENT, "没有这个文件或文件夹"},
    {EACCES, "没有权限"},
    {EPERM, "没有权限"},
    {ENOSPC, "磁盘已满"},
#ifdef EDQUOT
    {EDQUOT, "超出磁盘配额"},
#endif
    {EROFS, "只读的文件系统"},
    {EISDIR, "这是一个文件夹"},
    {ENOTDIR, "路径中有一部分不是文件夹"},
    {ENAMETOOLONG, "文件名太长"},
    {EFBIG, "文件太大"},
    {EIO, "输入输出错误"},
    {EMFILE, "打开的文件太多"},
    {EBUSY, "设备或资源忙"},
};

constexpr std::pair<QFileDevice::FileError, std::string_view> kByKind[] = {
    {QFileDevice::ReadError, "读取出错"},
    {QFileDevice::WriteError, "写入出错"},
    {QFileDevice::FatalError, "严重错误"},
    {QFileDevice::ResourceError, "资源不足, 可能是磁盘已满"},
    {QFileDevice::OpenError, "无法打开"},
    {QFileDevice::AbortError, "操作被中止"},
    {QFileDevice::TimeOutError, "超时"},
    {QFileDevice::RemoveError, "无法删除"},
    {QFileDevice::RenameError, "无法改名"},
    {QFileDevice::PositionError, "无法定位"},
    {QFileDevice::ResizeError, "无法改变大小"},
    {QFileDevice::PermissionsError, "没有权限"},
    {QFileDevice::CopyError, "无法复制"},
};

std::string_view ChineseReason(const QIODevice& device, int error_number) {
  for (const auto& [number, text] : kByErrorNumber)
    if (number == error_number) return text;
  if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
    for (const auto& [kind, text] : kByKind)
      if (kind == file->error()) return text;
  }
  return "系统错误";
}

}  // namespace

SystemReason ReasonOf(const QIODevice& device, int error_number) {
  return {std::string(ChineseReason(device, error_number)), device.errorString().toStdString()};
}

}  // namespace velmora::batch
