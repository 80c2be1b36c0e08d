#pragma once
// The table of the main window's form that the tests compare the built form
// with: one row per member of the form record, written from the description
// of the form (data/main_window_form.tsv), never generated from its code.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <vector>

struct FormRow {
    QString name;
    QString class_name;
    QString parent;
    QString place; //!< "grid:<layout>:r,c,rs,cs", "box:<layout>:i", "tab:<tabs>:i", ...
    QString min, max, step, decimals, value, quantity, keyboard_tracking;
    QString visible, enabled, text;
    std::map<QString, QString> props; //!< further settings, "key=value;..."
};

//! Every row of the table, in its order. Fails the calling test (and
//! returns nothing) when the file cannot be read.
std::vector<FormRow> read_form_table();
