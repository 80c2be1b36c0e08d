/*
 * Installs an event filter on the left panel's contents that has the window recompute its layout
 * on each layout request and emits main_window_resized when the scroll area's minimum width
 * changed.
 */
#include "shell/InputPanelWidth.h"

#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollArea>

namespace glacimo::shell {

namespace {

//! Sets the panel's width when its contents ask for a new layout; the
//! drawings follow when the width changed.
class PanelFollowsContents : public QObject {
public:
    explicit PanelFollowsContents(MainWindow& window)
        : QObject(window.ui->scrollAreaWidgetContents_left),
          window_(window)
    {
        window_.ui->scrollAreaWidgetContents_left->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched == window_.ui->scrollAreaWidgetContents_left) {
            // Read before the call, since _on_ui_layout_changed may set a new minimum width.
            const int before_px = window_.ui->scrollArea_left->minimumWidth();
            window_._on_ui_layout_changed();
            if (window_.ui->scrollArea_left->minimumWidth() != before_px)
                emit window_.main_window_resized();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    MainWindow& window_;
};

} // namespace

void follow_input_panel_contents(MainWindow& window)
{
    // The filter's QObject parent is the panel's contents widget, which deletes it, so no pointer
    // is kept.
    new PanelFollowsContents(window);
}

} // namespace glacimo::shell
