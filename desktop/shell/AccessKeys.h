#pragma once
// Access keys of the menu entries the program makes at run time (languages,
// unit systems, system configurations): one underlined letter per entry,
// unique within its menu, so that every entry is reached by keyboard.

#include <QtCore/QString>

class QMenu;

//! The access key `text` already carries (the letter or digit after a
//! single '&'), lower case; a null character when it has none.
QChar access_key(const QString& text);

//! `text` with an access key not among `taken` (lower-case keys): the first
//! free initial of a word, else the first free letter or digit; '&' of the
//! text itself is doubled so that it shows. A text that carries a key keeps
//! it. The key given is added to `taken`.
QString with_access_key(const QString& text, QString& taken);

//! Gives every visible entry of `menu` without a key one of its own, after
//! the keys its entries already carry.
void give_access_keys(QMenu& menu);
