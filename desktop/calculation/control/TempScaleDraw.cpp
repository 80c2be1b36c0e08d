/*
 * Turns axis positions into tick texts by indexing the stored temperatures.
 */
#include "calculation/control/TempScaleDraw.h"

#include <qwt_text.h>

#include <QtCore/QString>

#include <cmath>

TempScaleDraw::TempScaleDraw(QVector<double> labels) : labels_(std::move(labels))
{}

QwtText TempScaleDraw::label(double value) const
{
    // Converting NaN or infinity to int is undefined, so both leave first.
    if (!std::isfinite(value))
        return QwtText();
    const int i = static_cast<int>(value);
    if (i < 0 || i >= labels_.size())
        return QwtText();
    return QwtText(QString::fromLatin1("%L1").arg(labels_.at(i), 0, 'g'));
}
