#pragma once
//! Widgets of a form found by object name without searching the whole form
//! on every look-up. The result pages look up hundreds of labels by name,
//! the same ones many times over (every setting change blanks them), and a
//! search of a form with thousands of objects costs tens of microseconds.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

//! The widget `root->findChild<QWidget *>(name)` finds, remembered per name
//! on a hidden child of `root` (owned by it, so it lives exactly as long as
//! the form). A remembered widget is handed out while it exists, keeps its
//! name and still lies below `root`; otherwise the form is searched again.
//! Names not found are not remembered: a row built later is found then.
QWidget* named_widget(QWidget* root, const QString& name);

namespace glacimo::desktop {

//! The remembered look-ups of one form root (see `named_widget`).
class NamedWidgetIndex : public QObject {
    Q_OBJECT
public:
    explicit NamedWidgetIndex(QWidget* root);

    //! The index of `root`, made on first use.
    static NamedWidgetIndex& of(QWidget& root);

    QWidget* find(const QString& name);

private:
    QWidget* root_;
    QHash<QString, QPointer<QWidget>> found_;
};

} // namespace glacimo::desktop
