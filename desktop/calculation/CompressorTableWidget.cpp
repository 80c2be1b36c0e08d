#include "calculation/CompressorTableWidget.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

CompressorTableWidget::CompressorTableWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *table = new QTableWidget(this);
    table->setObjectName(QString::fromLatin1("tableWidget_compressors"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Compressor"), tr("Units")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table);
}
