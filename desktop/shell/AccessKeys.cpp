/*
 * Gives menu entries without an access key one that is unique in their menu. give_access_keys
 * first gathers the keys that visible entries already carry, then has with_access_key pick a free
 * character for each of the rest. Both work on the same growing string of taken lower-case keys.
 */
#include "shell/AccessKeys.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

QChar access_key(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1].isLetterOrNumber())
            return text[i + 1].toLower();
        if (text[i + 1] == QLatin1Char('&'))
            ++i; // "&&" shows one '&'
    }
    return QChar();
}

QString with_access_key(const QString& text, QString& taken)
{
    const QChar own = access_key(text);
    if (!own.isNull()) {
        taken += own;
        return text;
    }
    // With "s" taken, "Save as" skips the S, takes the initial of the second word and becomes
    // "Save &as"; "Sum" has no free initial and becomes "S&um".
    const auto free_at = [&](int i) { return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()); };
    int chosen = -1;
    for (int i = 0; i < text.size() && chosen < 0; ++i)
        if ((i == 0 || text[i - 1].isSpace()) && free_at(i))
            chosen = i;
    for (int i = 0; i < text.size() && chosen < 0; ++i)
        if (free_at(i))
            chosen = i;
    QString keyed;
    for (int i = 0; i < text.size(); ++i) {
        if (i == chosen)
            keyed += QLatin1Char('&');
        keyed += text[i];
        if (text[i] == QLatin1Char('&'))
            keyed += QLatin1Char('&');
    }
    if (chosen >= 0)
        taken += text[chosen].toLower();
    return keyed;
}

void give_access_keys(QMenu& menu)
{
    QString taken;
    QList<QAction*> keyless;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = access_key(action->text());
        if (key.isNull())
            keyless << action;
        else
            taken += key;
    }
    // Done only once the carried keys are all known, or an early entry could take the key of a
    // later one.
    for (QAction* action : keyless)
        action->setText(with_access_key(action->text(), taken));
}
