/*
 * Builds project file names: the proposal trims the name first, so blanks alone give
 * "project.wenlo", while a path "a.WENLO" stays as it is.
 */
#include "shell/SettingsFiles.h"

namespace glacimo::shell {

QString proposed_project_file_name(const QString& project_name)
{
    const QString name = project_name.trimmed();
    return (name.isEmpty() ? QStringLiteral("project") : name) + QStringLiteral(".wenlo");
}

QString with_project_suffix(const QString& path)
{
    if (path.endsWith(QLatin1String(".wenlo"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".wenlo");
}

} // namespace glacimo::shell
