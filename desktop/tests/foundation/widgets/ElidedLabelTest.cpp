// The eliding label beside a button in a row, as the status line sits among
// the system panel's buttons: a long text never raises the row's minimum
// width nor squeezes the button; the label keeps the whole text, draws as
// much as fits with an ellipsis, in the colour the style sheet gives its
// "validation", and shows the whole text as its tool tip where it is cut.

#include "foundation/widgets/QLabelElided.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

#include <tuple>

namespace {

const QString kLong = QStringLiteral("The results were copied to the clipboard, paste them into a spreadsheet.");
const QString kShort = QStringLiteral("Design calculation finished.");
const QString kEllipsis = QString(QChar(0x2026));

//! A row of an eliding label and a button, styled as the program styles
//! its status line.
class ElidedLabelRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 10pt; }"
                                          "*[validation=\"valid\"] { color: #00aa7e; }"
                                          "*[validation=\"error\"] { color: #d31245; }"));
        auto* row = new QHBoxLayout(&host);
        label = new QLabelElided(&host);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(label);
        button = new QPushButton(QStringLiteral("Seasonal Efficiency"), &host);
        row->addWidget(button);
        host.show();
    }

    //! The host at `width_px` wide, laid out.
    void set_width(int width_px)
    {
        host.resize(width_px, host.minimumSizeHint().height());
        host.layout()->activate();
        QApplication::processEvents();
    }

    //! The text's width in the label's font.
    int text_width(const QString& text) const { return label->fontMetrics().horizontalAdvance(text); }

    //! The tool tip a pointer resting on the label brings up; empty for none.
    QString tool_tip()
    {
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(label, &help);
        const QString tip = help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

    QWidget host;
    QLabelElided* label = nullptr;
    QPushButton* button = nullptr;
};

//! Whether the label's picture holds a pixel of exactly `colour`.
bool painted_in(QWidget& widget, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

TEST_F(ElidedLabelRow, ALongTextNeitherWidensTheRowNorSqueezesTheButton)
{
    label->setText(kShort);
    host.layout()->activate();
    const QSize minimum_short = host.minimumSizeHint();
    label->setText(kLong);
    host.layout()->activate();
    EXPECT_EQ(host.minimumSizeHint(), minimum_short);
    EXPECT_LT(host.minimumSizeHint().width(), text_width(kLong));

    // From the row's minimum to twice the whole text: the button always
    // gets its full width, the label the rest.
    for (const int width_px :
         {host.minimumSizeHint().width(), 200, 400, text_width(kLong) + 200, 2 * text_width(kLong)}) {
        SCOPED_TRACE(width_px);
        set_width(width_px);
        EXPECT_EQ(button->width(), button->sizeHint().width());
        EXPECT_EQ(label->text(), kLong);
        const QString shown = label->shownText();
        const bool fits = text_width(kLong) <= label->contentsRect().width();
        if (fits) {
            EXPECT_EQ(shown, kLong);
            EXPECT_EQ(tool_tip(), QString());
        } else {
            EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
            EXPECT_TRUE(kLong.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(text_width(shown), label->contentsRect().width()) << shown.toStdString();
            EXPECT_EQ(tool_tip(), kLong);
        }
    }
}

TEST_F(ElidedLabelRow, ACutTextTakesTheColourOfItsValidation)
{
    label->setText(kLong);
    set_width(300);
    ASSERT_NE(label->shownText(), kLong);
    const QColor valid(0x00, 0xaa, 0x7e), error(0xd3, 0x12, 0x45);
    for (const auto& [validation, colour, other] :
         {std::tuple<const char*, QColor, QColor>{"valid", valid, error}, {"error", error, valid}}) {
        SCOPED_TRACE(validation);
        label->setProperty("validation", QString::fromLatin1(validation));
        label->style()->unpolish(label);
        label->style()->polish(label);
        EXPECT_TRUE(painted_in(*label, colour));
        EXPECT_FALSE(painted_in(*label, other));
    }
}

TEST_F(ElidedLabelRow, RichTextAndAToolTipOfItsOwnAreKept)
{
    set_width(200);
    const QString rich = QStringLiteral("<b>") + kLong + QStringLiteral("</b>");
    label->setText(rich);
    EXPECT_EQ(label->shownText(), rich);
    EXPECT_EQ(tool_tip(), QString());

    label->setText(kLong);
    label->setToolTip(QStringLiteral("own tip"));
    EXPECT_EQ(tool_tip(), QStringLiteral("own tip"));
}

} // namespace
