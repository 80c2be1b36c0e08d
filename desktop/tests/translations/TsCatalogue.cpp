/*
 * Turns a .ts file into a flat list of messages and sorts source texts into data, prose or neither
 * by pattern. The reader walks the XML as a stream and carries the current context and message
 * along until a translation element completes the record. Both text checks strip markup through
 * the same helper, and the prose check asks the data check first, so no text counts as both.
 * Failures are not thrown: a file that cannot be opened or parsed gives an empty list.
 */
#include "TsCatalogue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>

#include <algorithm>

namespace {

//! The text of a translation element; of a plural message its first form.
QString read_translation(QXmlStreamReader& xml)
{
    QString text;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // In a plural message the white space around the forms arrives as characters too. What
        // came before the first form is overwritten by it, and the flag shuts out the rest: forms
        // "file" and "files" give "file".
        if (xml.isCharacters() && !plural)
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            const QString form = xml.readElementText();
            if (!plural)
                text = form;
            plural = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    return text;
}

} // namespace

std::vector<TsMessage> read_ts_file(const QString& path)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Refers to the reader's own buffer and is valid only until the reader moves on, so each
        // branch compares first and reads afterwards.
        const QStringRef name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the comment of one message from leaking into the next, which
            // may have none.
            message = TsMessage{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes belong to the current start element and must be taken before
            // read_translation moves the reader on.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = read_translation(xml);
            messages.push_back(message);
        }
    }
    // A file that breaks off halfway gives no messages at all, so callers cannot take its first
    // part for the whole catalogue.
    if (xml.hasError())
        messages.clear();
    return messages;
}

QStringList shipped_locales()
{
    return {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")};
}

QString shipped_ts_path(const QString& locale)
{
    return QDir(QStringLiteral(GLACIMO_TS_DIR)).filePath(QStringLiteral("Glacimo_%1.ts").arg(locale));
}

namespace {

QString without_markup(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entities(QStringLiteral("&[A-Za-z]+;"));
    static const QRegularExpression markers(QStringLiteral("%L?[0-9]+"));
    return text.remove(tags).remove(entities).remove(markers);
}

} // namespace

bool is_data_text(const QString& source)
{
    static const QRegularExpression quantity(QStringLiteral("^[A-Z][A-Z_]*$"));
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    // Any number of modifiers and then exactly one key: "Ctrl+Shift+P" and "F5" match, and so does
    // a single capital letter or digit.
    static const QRegularExpression shortcut(
        QStringLiteral("^((Ctrl|Shift|Alt|Meta)\\+)*(F[0-9]{1,2}|Esc|Del|Ins|Home|End|Tab|Return|Space|[A-Z0-9])$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    if (quantity.match(source).hasMatch() || number.match(source).hasMatch() || shortcut.match(source).hasMatch())
        return true;
    // "%L1x&nbsp;%2" shrinks to "x", which has no run of two letters, and is data; "No %1 results
    // available" keeps whole words and is not.
    return source.contains(QLatin1Char('%')) && !word.match(without_markup(source)).hasMatch();
}

bool is_prose_text(const QString& source)
{
    // Names of configurations and products, units and abbreviations that the
    // trade uses as they are in every language.
    static const QSet<QString> names{
        QStringLiteral("Standard Booster"), QStringLiteral("Booster Parallel"),
        QStringLiteral("Tavrin QVI ECO"),   QStringLiteral("Tavrin QVI Flashtank"),
        QStringLiteral("Vantor Corvella"),  QStringLiteral("Vantor Glacimo"),
        QStringLiteral("Vantor Logo"),      QStringLiteral("Excel"),
        QStringLiteral(" EUR/kWh"),         QStringLiteral(" %/K"),
    };
    // Names must match in full, including a leading space; "Standard Booster" with a further word
    // goes on to the word test.
    if (is_data_text(source) || names.contains(source))
        return false;
    // A word of three letters or more with at least two small letters; symbols
    // such as "T_gc", "p_disc" or "QVI 16NJ" have none once their tokens with
    // an underscore or a digit are left out.
    static const QRegularExpression symbol(QStringLiteral("\\S*[_0-9]\\S*"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z\\x{00C0}-\\x{017F}]{3,}"));
    // The markup has to go first: the digit in "<h2>Results</h2>" would otherwise make the symbol
    // pattern swallow the whole heading.
    const QString text = without_markup(source).remove(symbol);
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        // "Gas" just passes with two small letters, while an abbreviation such as "QVI" has none.
        if (std::count_if(w.begin(), w.end(), [](QChar c) { return c.isLower(); }) >= 2)
            return true;
    }
    return false;
}

QStringList place_markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[0-9]+"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    // Makes lists comparable whatever the word order; repeated markers are kept, so their number
    // counts too.
    found.sort();
    return found;
}
