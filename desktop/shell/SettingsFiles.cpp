#include "shell/SettingsFiles.h"

#include "foundation/header/FileFormatHeader.h"
#include "shell/AppIdentity.h"

#include <QtCore/QCoreApplication>

#include <map>

namespace glacimo::shell {

namespace {

WENLO::file_format_header file_header()
{
    WENLO::file_format_header header(settings_identification().toStdString(),
                                     application_version().toStdString());
    header.set_checksum(header.checksum(0xFFFF));
    return header;
}

std::shared_ptr<QSettings> shared_settings(const QString &suffix)
{
    static std::map<QString, std::shared_ptr<QSettings>> objects;
    std::shared_ptr<QSettings> &object = objects[suffix];
    if (object) {
        // Same file as a fresh object would use: keep the shared one.
        const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                              QCoreApplication::organizationName(),
                              QCoreApplication::applicationName() + suffix);
        if (probe.fileName() == object->fileName())
            return object;
    }
    object = make_settings(suffix);
    return object;
}

} // namespace

std::shared_ptr<QSettings> make_settings(const QString &suffix)
{
    return std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName() + suffix);
}

std::shared_ptr<QSettings> make_settings_file(const QString &path, QSettings::Format format)
{
    return std::make_shared<QSettings>(path, format);
}

std::shared_ptr<QSettings> project_settings()
{
    return shared_settings(QStringLiteral("_proj"));
}

std::shared_ptr<QSettings> project_default_settings()
{
    return shared_settings(QStringLiteral("_proj_default"));
}

std::shared_ptr<QSettings> user_settings()
{
    return shared_settings(QStringLiteral("_user"));
}

std::shared_ptr<QSettings> user_default_settings()
{
    return shared_settings(QStringLiteral("_user_default"));
}

QString settings_identification()
{
    return application_name() + QStringLiteral("_b2e89fdc-b08c-11ea-b3de-0242ac130004");
}

void settings_header_write(QSettings &settings)
{
    const WENLO::file_format_header header = file_header();
    settings.beginGroup(QStringLiteral("Header"));
    settings.setValue(QStringLiteral("identification"), QString::fromLatin1(header.identification));
    settings.setValue(QStringLiteral("version_number"), QString::fromLatin1(header.version));
    settings.setValue(QStringLiteral("checksum"), QString::fromLatin1(header.checksum_text));
    settings.endGroup();
}

bool settings_header_matches(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("Header"));
    const QString identification = settings.value(QStringLiteral("identification")).toString();
    settings.endGroup();
    return identification == settings_identification();
}

QString proposed_project_file_name(const QString &project_name)
{
    const QString name = project_name.trimmed();
    return (name.isEmpty() ? QStringLiteral("project") : name) + QStringLiteral(".wenlo");
}

QString with_project_suffix(const QString &path)
{
    if (path.endsWith(QLatin1String(".wenlo"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".wenlo");
}

} // namespace glacimo::shell
