/*
 * Routes each box through one process-wide hook: a stored callable gets the kind, title and text
 * and no widget is created; otherwise a QMessageBox opens on the given parent.
 */
#include "shell/MessageBoxes.h"

#include <QtWidgets/QMessageBox>

namespace glacimo::shell {

namespace {

MessageBoxHook& hook()
{
    // Built on first use, so a hook can be set even during another file's static initialization.
    static MessageBoxHook installed;
    return installed;
}

} // namespace

void set_message_box_hook(MessageBoxHook new_hook)
{
    hook() = std::move(new_hook);
}

void show_information(QWidget* parent, const QString& title, const QString& text)
{
    if (hook()) {
        hook()(BoxKind::Information, title, text);
        return;
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

QMessageBox* show_notice(QWidget* parent, const QString& title, const QString& text)
{
    if (hook()) {
        hook()(BoxKind::Information, title, text);
        return nullptr;
    }
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // Qt deletes the box once it closes, so a kept pointer dangles from then on.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

bool ask_yes_no(QWidget* parent, const QString& title, const QString& text)
{
    if (hook())
        return hook()(BoxKind::Question, title, text);
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) ==
           QMessageBox::Yes;
}

} // namespace glacimo::shell
