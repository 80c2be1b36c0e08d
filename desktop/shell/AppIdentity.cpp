/*
 * Supplies the program's names, version and build marks as strings. The revision and time stamp
 * come from macros the build may define. crash_report_text joins four of these strings, and
 * apply_application_identity hands three to QCoreApplication.
 */
#include "shell/AppIdentity.h"

#include <QtCore/QCoreApplication>

#ifndef GLACIMO_BUILD_REVISION
// The fallback is a string literal because build_revision wraps the macro in QStringLiteral, which
// takes nothing else.
#define GLACIMO_BUILD_REVISION "0000000000000000000000000000000000000000"
#endif
#ifndef GLACIMO_BUILD_TIME_STAMP
#define GLACIMO_BUILD_TIME_STAMP "00000000000000"
#endif

namespace glacimo::shell {

QString application_name()
{
    return QStringLiteral("Glacimo");
}

QString application_version()
{
    return QStringLiteral("1.4.2");
}

QString organisation_name()
{
    return QStringLiteral("Vantor Europe GmbH");
}

QString build_revision()
{
    return QStringLiteral(GLACIMO_BUILD_REVISION);
}

QString build_time_stamp()
{
    return QStringLiteral(GLACIMO_BUILD_TIME_STAMP);
}

QString crash_report_text()
{
    return QStringLiteral("Error report from %1 by %2 (%3 / %4)")
        .arg(application_name(), organisation_name(), build_revision(), build_time_stamp());
}

void apply_application_identity()
{
    QCoreApplication::setApplicationName(application_name());
    QCoreApplication::setApplicationVersion(application_version());
    QCoreApplication::setOrganizationName(organisation_name());
}

} // namespace glacimo::shell
