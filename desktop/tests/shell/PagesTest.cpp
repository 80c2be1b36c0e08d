// The welcome and report preview pages the form places.

#include "shell/PrintPreviewWidget.h"
#include "shell/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>

TEST(WelcomeWidget, NamesItselfOnlyWhileUnnamed)
{
    WelcomeWidget unnamed(nullptr);
    EXPECT_EQ(unnamed.objectName(), QStringLiteral("WelcomeWidget"));
    WelcomeWidget renamed(nullptr);
    renamed.setObjectName(QStringLiteral("page_welcome"));
    EXPECT_EQ(renamed.objectName(), QStringLiteral("page_welcome"));
    EXPECT_GE(unnamed.findChildren<QLabel *>().size(), 2);
}

TEST(PrintPreviewWidget, TellsThatNoReportExistsYet)
{
    QWidget page;
    PrintPreviewWidget preview(&page);
    EXPECT_EQ(preview.parentWidget(), &page);
    const auto labels = preview.findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_FALSE(labels.front()->text().isEmpty());
}
