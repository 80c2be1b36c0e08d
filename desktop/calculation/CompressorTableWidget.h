#pragma once
// The compressor table of one stage on the selection page. For now an empty
// frame with a heading; the sortable table of the stage's compressor models
// comes with the compressor selection.

#include <QtWidgets/QWidget>

class CompressorTableWidget : public QWidget
{
    Q_OBJECT

public:
    //! Builds its own contents; the stage it serves is set afterwards.
    explicit CompressorTableWidget(QWidget *parent);
};
