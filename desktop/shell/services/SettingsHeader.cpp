/*
 * Stamps settings files with the program's identification and version, and decides on loading
 * whether a file may be read. Writer and reader both build the expected record afresh in
 * `file_header`, so the application name and version have to be set on QCoreApplication before
 * either runs. The check compares the identification first and the parsed version numbers second,
 * and turns to the user only when the numbers differ.
 */
#include "shell/services/SettingsHeader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

#include <cstdio>

namespace {

//! Fixed part of the identification that tells this program's files apart.
const char* const kFileKindUuid = "b2e89fdc-b08c-11ea-b3de-0242ac130004";

} // namespace

version_numbers version_parse(const QString& text)
{
    // sscanf stops at the first mismatch and leaves the remaining numbers untouched, so the zeros
    // set here are the result for them: "1.4-rc2" gives 1, 4, 0, 0.
    version_numbers version{0, 0, 0, 0};
    const QByteArray bytes = text.toLatin1();
    std::sscanf(bytes.constData(), "%d.%d.%d.%d", &version[0], &version[1], &version[2], &version[3]);
    return version;
}

QString version_text(const version_numbers& version)
{
    return QStringLiteral("%1.%2.%3.%4").arg(version[0]).arg(version[1]).arg(version[2]).arg(version[3]);
}

WENLO::file_format_header file_header()
{
    const QString identification =
        QCoreApplication::applicationName() + QLatin1Char('_') + QLatin1String(kFileKindUuid);
    WENLO::file_format_header header(identification.toStdString(),
                                     QCoreApplication::applicationVersion().toStdString());
    header.set_checksum(header.checksum(0xFFFF));
    return header;
}

bool settings_header_write(QSettings& settings)
{
    const WENLO::file_format_header header = file_header();
    settings.beginGroup(QStringLiteral("Header"));
    settings.setValue(QStringLiteral("identification"), QString::fromUtf8(header.identification));
    settings.setValue(QStringLiteral("version_number"), QString::fromUtf8(header.version));
    settings.setValue(QStringLiteral("checksum"), QString::fromUtf8(header.checksum_text));
    settings.endGroup();
    return true;
}

QMessageBox::StandardButton ask_version_question(const QString& title, const QString& message)
{
    // Closing the box with Escape counts as Cancel, the one button with the reject role.
    return QMessageBox::warning(nullptr, title, message, QMessageBox::Ok | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::NoButton);
}

bool settings_header_known(QSettings& settings)
{
    const WENLO::file_format_header header = file_header();
    // The key is relative to the group open in `settings`, so call this with none open. A file
    // without the key yields an empty text and counts as unknown.
    const QString identification = settings.value(QStringLiteral("Header/identification"), QString()).toString();
    if (identification == QString::fromUtf8(header.identification))
        return true;
    qDebug().noquote().nospace() << "Unknown file format, cannot parse " << settings.fileName();
    return false;
}

bool settings_header_check(QSettings& settings, const version_question& ask,
                           const std::function<void()>& restore_defaults)
{
    // Identification comes before version, so a foreign file never raises the version question.
    if (!settings_header_known(settings))
        return false;
    const WENLO::file_format_header header = file_header();
    settings.beginGroup(QStringLiteral("Header"));
    const QString file_version_text = settings.value(QStringLiteral("version_number"), QString()).toString();
    const version_numbers running = version_parse(QString::fromUtf8(header.version));
    const version_numbers stored = version_parse(file_version_text);
    settings.endGroup();
    if (running == stored)
        return true;

    const QString title =
        QCoreApplication::translate("WENLOFile", "Version mismatch detected",
                                    "Title when loading a file that was saved with a different software version.");
    // The three-argument `arg` fills all places in one pass, so a "%2" inside the file name stays
    // as it is.
    const QString message =
        QCoreApplication::translate(
            "WENLOFile",
            "The loaded file %1 has been saved with a different version of the software. You are "
            "running %2 and the file was saved with %3. Please review the settings manually and "
            "contact the author of the file if you are in doubt about its integrity. You have three "
            "options:\n - OK to continue loading the file\n - Discard to load the defaults for this "
            "version\n - Cancel to keep your current settings",
            "Message when loading a file that was saved with a different software version.")
            .arg(settings.fileName(), version_text(running), version_text(stored));
    qDebug().noquote().nospace() << message;
    const QMessageBox::StandardButton answer = ask ? ask(title, message) : ask_version_question(title, message);
    if (answer == QMessageBox::Discard) {
        if (restore_defaults)
            restore_defaults();
        // False although defaults were asked for: the caller must not read the file over them.
        return false;
    }
    return answer != QMessageBox::Cancel;
}
