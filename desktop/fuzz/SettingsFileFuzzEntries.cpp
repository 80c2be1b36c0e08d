#include "fuzz/SettingsFileFuzzEntries.h"

#include "shell/AppIdentity.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/SettingsFiles.h"
#include "shell/services/ProjectFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <new>

namespace glacimo::fuzz {

namespace {

//! Every version question answered "read it anyway".
QMessageBox::StandardButton read_anyway(const QString&, const QString&)
{
    return QMessageBox::Ok;
}

//! The process's scratch folder: the input files, and the settings store of
//! the window, so that fuzzing never touches the user's own files.
class Scratch {
public:
    Scratch()
    {
        // The files name the program that wrote them: this one is the
        // program as far as they can tell.
        glacimo::shell::apply_application_identity();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
        // The boxes the window may show while it takes the values (limits
        // passed, defaults restored) are answered, never shown.
        glacimo::shell::set_message_box_hook(
            [](glacimo::shell::BoxKind, const QString&, const QString&) { return true; });
    }

    //! `data` written to the input file; its path, or empty.
    QString input(const std::uint8_t* data, std::size_t size, const char* name) const
    {
        const QString path = folder_.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        const qint64 written = file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        return written == static_cast<qint64>(size) ? path : QString();
    }

private:
    QTemporaryDir folder_;
};

//! An object made on first use that lasts until the process ends and is
//! never destroyed: nothing of it runs while the process's static data is
//! torn down at its end (its storage has no destructor to register).
template <class T>
class Lasting {
public:
    Lasting() { new (storage_) T(); }
    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

//! The application a fuzz program makes, as the program has one before it
//! reads a file: on the offscreen platform, chosen by the application's own
//! command-line option.
class OffscreenApplication {
private:
    char name_[16] = "glacimo_fuzz";
    char option_[16] = "-platform";
    char platform_[16] = "offscreen";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    int argc_ = 3;

public:
    QApplication application{argc_, argv_};
};

//! Makes the fuzz program's application on the first call, unless there is
//! one already.
void ensure_application()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static Lasting<OffscreenApplication> application;
}

//! The main window the project inputs are opened into.
class ProjectReader {
public:
    ProjectReader() : target_(main_window_settings_target(&window_))
    {
        target_.ask_version = read_anyway;
        // The window makes the user's home the working folder, as the
        // program does for its file dialogs; libFuzzer goes on reading and
        // writing its corpus folders by the paths it was given, which may be
        // relative to the folder it was started in.
        QDir::setCurrent(working_folder_);
    }

    void read(const QString& path)
    {
        project_read_issues issues;
        read_project_settings(target_, path, &issues);
    }

private:
    //! The working folder before the window was made.
    const QString working_folder_ = QDir::currentPath();
    MainWindow window_;
    settings_window target_;
};

} // namespace

void read_project_input(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    ensure_application();
    static Lasting<ProjectReader> reader;
    if (const QString path = scratch.input(data, size, "input.wenlo"); !path.isEmpty())
        reader.get().read(path);
}

void read_settings_input(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    ensure_application();
    const QString path = scratch.input(data, size, "Glacimo_user.ini");
    if (path.isEmpty())
        return;
    UserInfo user;
    settings_window target;
    target.user_info = &user;
    target.ask_version = read_anyway;
    read_user_settings(target, path);
}

} // namespace glacimo::fuzz
