#include "fuzz/SettingsFileFuzzEntries.h"

#include "shell/AppIdentity.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/SettingsFiles.h"
#include "shell/services/ProjectFiles.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdlib>
#include <memory>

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

//! The toolkit and the main window the project inputs are opened into.
class ProjectReader {
public:
    ProjectReader()
    {
        if (QCoreApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            application_ = std::make_unique<QApplication>(argc_, argv_);
        }
        window_ = std::make_unique<MainWindow>();
        target_ = main_window_settings_target(window_.get());
        target_.ask_version = read_anyway;
    }

    void read(const QString& path)
    {
        project_read_issues issues;
        read_project_settings(target_, path, &issues);
    }

private:
    int argc_ = 1;
    char name_[16] = "project_fuzz";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<MainWindow> window_;
    settings_window target_;
};

//! The reader kept from one input to the next: a main window is built once.
std::unique_ptr<ProjectReader>& project_reader()
{
    static std::unique_ptr<ProjectReader> reader;
    return reader;
}

} // namespace

void read_project_input(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    std::unique_ptr<ProjectReader>& reader = project_reader();
    if (!reader) {
        reader = std::make_unique<ProjectReader>();
        // Closed before the toolkit's own static data goes at the process's
        // end: a window closed after it crashes in its charts' legends.
        std::atexit(end_project_inputs);
    }
    if (const QString path = scratch.input(data, size, "input.wenlo"); !path.isEmpty())
        reader->read(path);
}

void end_project_inputs()
{
    project_reader().reset();
}

void read_settings_input(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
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
