#pragma once
// Tab widget that fits the width its layout gives it. Where its tabs do not
// fit side by side, their texts are shortened with an ellipsis, never moved
// behind scroll buttons, so every tab stays in view; a shortened tab shows
// its whole text as tool tip. On request it asks for the room of its shown
// page alone: a large page elsewhere then neither widens nor lengthens the
// page shown, which a scroll area around the tab widget would otherwise
// have to scroll.

#include <QtWidgets/QTabWidget>

class QTabWidgetElided : public QTabWidget {
public:
    explicit QTabWidgetElided(QWidget* parent = nullptr);

    //! With `shown_only`, the size hints are those of the shown page: every
    //! other page ignores its own size until it is shown. Off by default.
    void setSizedByShownPage(bool shown_only);
    bool sizedByShownPage() const { return sizedByShownPage_; }

protected:
    void tabInserted(int index) override;

private:
    //! Gives the shown page its own size policy back and the others one
    //! that the page stack ignores.
    void applyPagePolicies();

    bool sizedByShownPage_ = false;
};
