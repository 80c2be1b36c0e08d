#include "foundation/gui/NamedWidgets.h"

#include <QtWidgets/QWidget>

namespace {

//! True when `object` lies below `root` through its chain of parents.
bool lies_below(const QObject* object, const QObject* root)
{
    for (const QObject* parent = object->parent(); parent != nullptr; parent = parent->parent())
        if (parent == root)
            return true;
    return false;
}

} // namespace

QWidget* named_widget(QWidget* root, const QString& name)
{
    return root != nullptr ? glacimo::desktop::NamedWidgetIndex::of(*root).find(name) : nullptr;
}

namespace glacimo::desktop {

NamedWidgetIndex::NamedWidgetIndex(QWidget* root) : QObject(root), root_(root)
{}

NamedWidgetIndex& NamedWidgetIndex::of(QWidget& root)
{
    // A direct child of the root: a short list, unlike the form below it.
    for (QObject* child : root.children())
        if (auto* index = qobject_cast<NamedWidgetIndex*>(child))
            return *index;
    return *new NamedWidgetIndex(&root);
}

QWidget* NamedWidgetIndex::find(const QString& name)
{
    const auto it = found_.constFind(name);
    if (it != found_.constEnd()) {
        QWidget* widget = it->data();
        if (widget != nullptr && widget->objectName() == name && lies_below(widget, root_))
            return widget;
    }
    QWidget* widget = root_->findChild<QWidget*>(name);
    if (widget != nullptr)
        found_.insert(name, widget);
    else
        found_.remove(name);
    return widget;
}

} // namespace glacimo::desktop
