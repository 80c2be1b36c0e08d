/*
 * Reads the tab-separated table line by line into form rows, in file order. A line without exactly
 * 15 fields is reported as a test failure and left out while reading goes on, so the result can be
 * shorter than the table.
 */
#include "FormTable.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTextStream>

std::vector<FormRow> read_form_table()
{
    std::vector<FormRow> rows;
    QFile file(QString::fromUtf8(GLACIMO_FORM_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << GLACIMO_FORM_TABLE;
        return rows;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    const QStringList header = in.readLine().split(QLatin1Char('\t'));
    EXPECT_EQ(header.size(), 15);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 15) {
            ADD_FAILURE() << "malformed row: " << line.toStdString();
            continue;
        }
        FormRow row{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], {}};
        if (f[14] != QLatin1String("-")) {
            for (const QString& prop : f[14].split(QLatin1Char(';'))) {
                // Splits at the first "=", so "a=b=c" gives key "a" with value "b=c". A key given
                // twice keeps its last value.
                const int eq = prop.indexOf(QLatin1Char('='));
                row.props[prop.left(eq)] = prop.mid(eq + 1);
            }
        }
        rows.push_back(row);
    }
    return rows;
}
