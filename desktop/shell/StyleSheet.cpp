/*
 * Reads the embedded style sheet whole and cuts it at the first NUL, so that nothing behind it is
 * parsed.
 */
#include "shell/StyleSheet.h"

#include <QtCore/QFile>

namespace glacimo::shell {

QString application_style_sheet()
{
    QFile file(QStringLiteral(":/vantor_style.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

} // namespace glacimo::shell
