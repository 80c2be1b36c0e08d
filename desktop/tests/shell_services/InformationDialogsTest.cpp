// The About dialog and the two information dialogs: their titles across a
// language change, the licence texts and versions, the logo size and the
// exchange of fields with the records.

#include "shell/services/InformationDialogs.h"

#include "foundation/gui/GuiHelpers.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>

#include <qwt_global.h>

namespace {

// Uses sendEvent, which delivers before it returns, so the checks that follow already see the
// dialog's handling of the event. A posted event would wait for an event loop, and no loop runs
// here.
void change_language(QWidget& dialog)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &event);
}

TEST(InformationDialogs, TitlesCarryTheVersionTextOnceAlsoAfterALanguageChange)
{
    DialogAbout about(nullptr);
    DialogProjectInformation project(nullptr);
    DialogUserInformation user(nullptr);
    const QString suffix = QStringLiteral(" - ") + about_version_text();
    // Round 0 checks the titles as the constructors leave them, round 1 the same titles after one
    // language change. A handler that appended the suffix to the title already shown would fail in
    // round 1 with the version text twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About the Glacimo") + suffix);
        EXPECT_EQ(project.windowTitle(), QStringLiteral("Project Information Dialog") + suffix);
        EXPECT_EQ(user.windowTitle(), QStringLiteral("User Information Dialog") + suffix);
        change_language(about);
        change_language(project);
        change_language(user);
    }
}

TEST(InformationDialogs, AboutNamesTheRunningQtTheQwtVersionAndShowsTheLgpl3)
{
    DialogAbout about(nullptr);
    // At 20 pixels the label is lower than the 75 asked of the logo below, so a logo scaled down
    // to the label would fail.
    about.labelCompanyLogo->resize(40, 20);
    change_language(about);
    // qVersion() is the Qt loaded at run time, while QWT_VERSION_STR below is fixed when the test
    // is compiled.
    EXPECT_TRUE(about.label_qt_license->text().contains(QString::fromLatin1(qVersion())));
    // A "%1" left in the text would mean that the language change set it again without filling in
    // the version.
    EXPECT_FALSE(about.label_qt_license->text().contains(QStringLiteral("%1")));
    EXPECT_TRUE(about.label_icon_license->text().contains(QStringLiteral(QWT_VERSION_STR)));
    const QString licence = about.plainTextEdit_qt_license->toPlainText();
    EXPECT_TRUE(licence.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(licence.contains(QStringLiteral("Version 3, 29 June 2007")));
    const QPixmap logo = about.labelCompanyLogo->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(logo.isNull());
    EXPECT_GE(logo.height(), 75);
    EXPECT_EQ(about.tabWidget->count(), 2);
}

TEST(InformationDialogs, FieldsTravelWithTheRecords)
{
    DialogProjectInformation project(nullptr);
    project.setProjectInfo({QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("a\nb")});
    EXPECT_EQ(project.plainTextEditCustomerDetails->toPlainText(), QStringLiteral("a\nb"));
    // Typed text that the main window never takes is replaced at the next showing.
    project.lineEditProjectName->setText(QStringLiteral("typed"));
    // The name is again "P", as in the first call, so a setter that skipped fields unchanged since
    // the last record would leave "typed" in place.
    project.setProjectInfo({QStringLiteral("P"), QStringLiteral("C"), QString()});
    EXPECT_EQ(project.projectInfo().name, QStringLiteral("P"));

    DialogUserInformation user(nullptr);
    // Five different texts, so two fields swapped on the way in or out show up.
    const UserInfo info{QStringLiteral("N"), QStringLiteral("Co"), QStringLiteral("T"), QStringLiteral("E"),
                        QStringLiteral("x")};
    user.setUserInfo(info);
    const UserInfo back = user.userInfo();
    EXPECT_EQ(back.name, info.name);
    EXPECT_EQ(back.company, info.company);
    EXPECT_EQ(back.telephone, info.telephone);
    EXPECT_EQ(back.email, info.email);
    EXPECT_EQ(back.contact, info.contact);
}

} // namespace
