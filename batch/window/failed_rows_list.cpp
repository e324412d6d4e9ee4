// SPDX-License-Identifier: MIT
#include "failed_rows_list.h"

namespace velmora::batch {

FailedRowsList::FailedRowsList(const BatchWindowTexts& texts, QWidget* parent)
    : QTreeWidget(parent) {
  setObjectName(QStringLiteral("failedRows"));
  setAccessibleName(QString::fromUtf8(texts.failed_rows_name));
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  QStringList columns;
  for (const char* column : texts.failed_columns) columns.append(QString::fromUtf8(column));
  setHeaderLabels(columns);
  setColumnWidth(0, 70);
  setColumnWidth(1, 90);
}

void FailedRowsList::append(const QList<FailedRow>& rows) {
  QList<QTreeWidgetItem*> items;
  items.reserve(rows.size());
  for (const FailedRow& row : rows) {
    auto* item = new QTreeWidgetItem({QString::number(row.line), QString::fromStdString(row.column),
                                      QString::fromStdString(row.message)});
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  addTopLevelItems(items);
}

}  // namespace velmora::batch
