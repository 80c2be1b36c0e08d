#pragma once

// Reading the program's translation sources (.ts): the messages with their
// context, source text, comment, translation and translation state, and the
// kinds of source text the catalogue tests treat differently.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; //!< "unfinished", "vanished", "obsolete" or empty when finished
};

//! The messages of a .ts file; an empty list when it cannot be read.
std::vector<TsMessage> read_ts_file(const QString& path);

//! The translation files shipped with the program, by locale.
QStringList shipped_locales();

//! Full path of the shipped source file of a locale.
QString shipped_ts_path(const QString& locale);

//! Texts that are data rather than prose and keep their value in every
//! language: quantity names, plain numbers, shortcut texts and format
//! patterns made of place markers and punctuation only.
bool is_data_text(const QString& source);

//! Prose: every text but the data texts, units, symbols and the names of
//! configurations and products, which may stay as they are in a translation.
bool is_prose_text(const QString& source);

//! The place markers (%1, %L2, ...) of a text, sorted.
QStringList place_markers(const QString& text);
