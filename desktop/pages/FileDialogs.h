#pragma once
// The file dialogs of the main window and the report page. Tests install a
// hook that answers in place of the user; without one the dialog is shown.

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace glacimo::shell {

enum class FileDialogKind { Open, Save };

//! Answers a file dialog with the chosen path; empty for a cancelled dialog.
//! `start` is the proposed name or the folder the dialog opens in.
using FileDialogHook =
    std::function<QString(FileDialogKind kind, const QString& caption, const QString& start, const QString& filter)>;

//! Installs the hook (an empty one shows the dialogs again).
void set_file_dialog_hook(FileDialogHook hook);

//! The name of an existing file to open; empty when cancelled.
QString choose_open_file(QWidget* parent, const QString& caption, const QString& start, const QString& filter);
//! The name to save under; empty when cancelled. With `confirm_replace`
//! false the dialog does not ask about an existing file: the caller asks,
//! once it knows the final name.
QString choose_save_file(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                         bool confirm_replace = true);

} // namespace glacimo::shell
