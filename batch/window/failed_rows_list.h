// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QTreeWidget>

#include "batch_window_texts.h"
#include "conversion_observer.h"

namespace velmora::batch {

// The rows of a sheet that did not compute: line, column, message.
class FailedRowsList : public QTreeWidget {
  Q_OBJECT

 public:
  FailedRowsList(const BatchWindowTexts& texts, QWidget* parent);

  void append(const QList<FailedRow>& rows);
};

}  // namespace velmora::batch
