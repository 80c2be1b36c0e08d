#include "foundation/widgets/QTabWidgetElided.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QStyleOptionTab>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

//! The dynamic property that keeps a page's own size policy while the page
//! is not shown.
constexpr char kOwnPolicy[] = "glacimoOwnSizePolicy";

//! A tab bar that shortens the texts of tabs that do not fit rather than
//! scrolling them out of view, and shows a shortened tab's whole text as its
//! tool tip. Where the tabs do not fit, the short ones keep their whole text
//! and the long ones share the rest of the width equally (the tab bar alone
//! would take the same width off every tab, and cut the short ones first).
class ElidingTabBar : public QTabBar {
public:
    explicit ElidingTabBar(QTabWidget* tabs) : QTabBar(tabs), tabs_(tabs)
    {
        setElideMode(Qt::ElideRight);
        setUsesScrollButtons(false);
        // The widths of the tabs follow the width of the tab widget.
        tabs_->installEventFilter(this);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize hint = QTabBar::tabSizeHint(index);
        const int room_px = tabs_->width();
        std::vector<int> widths;
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                widths.push_back(QTabBar::tabSizeHint(i).width());
        hint.setWidth(std::min(hint.width(), share_px(std::move(widths), room_px)));
        return hint;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A tab bar lays its tabs out anew when an elide mode is set.
        if (watched == tabs_ && event->type() == QEvent::Resize)
            setElideMode(elideMode());
        return QTabBar::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const int index = tabAt(help->pos());
            if (index >= 0 && tabToolTip(index).isEmpty() && isShortened(index)) {
                QToolTip::showText(help->globalPos(), shownText(tabText(index)), this, tabRect(index));
                return true;
            }
        }
        return QTabBar::event(event);
    }

private:
    //! The widest a tab may be when tabs of `widths` share `room_px`: no
    //! limit when they all fit; else the short ones keep their width and the
    //! others get equal parts of what is left.
    static int share_px(std::vector<int> widths, int room_px)
    {
        std::sort(widths.begin(), widths.end());
        int left_px = room_px;
        int tabs_left = static_cast<int>(widths.size());
        for (const int width : widths) {
            if (width * tabs_left <= left_px) {
                left_px -= width;
                --tabs_left;
            } else {
                return left_px / tabs_left;
            }
        }
        return std::numeric_limits<int>::max();
    }

    //! Whether the tab draws its text shortened: the style option of a tab
    //! holds the text as the tab draws it.
    bool isShortened(int index) const
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        return option.text != tabText(index);
    }

    //! A tab text as the tab shows it: the access-key marker dropped, a
    //! doubled one shown once.
    static QString shownText(QString text)
    {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }

    QTabWidget* tabs_;
};

} // namespace

QTabWidgetElided::QTabWidgetElided(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new ElidingTabBar(this));
    connect(this, &QTabWidget::currentChanged, this, [this] { applyPagePolicies(); });
}

void QTabWidgetElided::setSizedByShownPage(bool shown_only)
{
    sizedByShownPage_ = shown_only;
    applyPagePolicies();
}

void QTabWidgetElided::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    applyPagePolicies();
}

void QTabWidgetElided::applyPagePolicies()
{
    for (int i = 0; i < count(); ++i) {
        QWidget* page = widget(i);
        const QVariant own = page->property(kOwnPolicy);
        const bool counts = !sizedByShownPage_ || i == currentIndex();
        if (counts && own.isValid()) {
            page->setSizePolicy(own.value<QSizePolicy>());
            page->setProperty(kOwnPolicy, QVariant());
        } else if (!counts && !own.isValid()) {
            page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }
    }
}
