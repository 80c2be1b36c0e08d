#pragma once
// An axis scale whose numbers never touch: where the numbers of every major
// tick would run together (a narrow canvas, long numbers), only every second,
// fifth or tenth tick is numbered, the round values among them. Decided as
// the scale is drawn, with the font and the length it is drawn at, so the
// window's scale and a report image's each number as many ticks as fit.
// The numbers follow the language chosen: written anew when it changes.

#include <qwt_scale_draw.h>

#include <QtCore/QList>
#include <QtCore/QLocale>

class SpacedScaleDraw : public QwtScaleDraw {
public:
    //! The ticks of `ticks` that are numbered, where their numbers take the
    //! boxes `boxes` (in the order of the ticks): every one, or every
    //! second, fifth or tenth (the round values among them) where numbers
    //! a `gap` apart would touch. Units of `boxes` and `gap`: pixels.
    static QList<double> numbered_ticks(const QList<double>& ticks, const QVector<QRectF>& boxes, double gap);

protected:
    void drawLabel(QPainter* painter, double value) const override;

private:
    //! The locale the numbers kept by the scale were written in.
    mutable QLocale written_in_;
};
