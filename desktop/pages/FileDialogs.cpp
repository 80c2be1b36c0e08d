/*
 * Asks for file names through one replaceable hook: while a hook is installed its answer is
 * returned unchanged, otherwise Qt's own dialog is shown.
 */
#include "pages/FileDialogs.h"

#include <QtWidgets/QFileDialog>

namespace glacimo::shell {

namespace {

FileDialogHook& hook()
{
    // Made on first use, so a hook can be installed even while other static objects are still
    // being constructed.
    static FileDialogHook installed;
    return installed;
}

} // namespace

void set_file_dialog_hook(FileDialogHook new_hook)
{
    hook() = std::move(new_hook);
}

QString choose_open_file(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    if (hook())
        return hook()(FileDialogKind::Open, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString choose_save_file(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                         bool confirm_replace)
{
    // The hook is not told about confirm_replace.
    if (hook())
        return hook()(FileDialogKind::Save, caption, start, filter);
    const QFileDialog::Options options = confirm_replace ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(parent, caption, start, filter, nullptr, options);
}

} // namespace glacimo::shell
