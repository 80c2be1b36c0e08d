/*
 * The widget pointers are public, but the widgets belong to their Qt parents and go with the
 * dialog, so nobody deletes them through these members. They have no value until the constructor
 * assigns them. A caller sets a record, shows the dialog and reads the record back; the getters
 * return the current text however the dialog was closed, so the result must be checked first.
 */
#pragma once
// The About dialog and the project and user information dialogs of the main
// window. Each builds its own form; the two information dialogs exchange
// their fields with the main window's records.

#include "foundation/records/InformationRecords.h"

#include <QtWidgets/QDialog>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// There is no Q_OBJECT macro here, so tr() would look under QDialog's context; the texts are
// therefore looked up with an explicit context.
class DialogAbout : public QDialog {
public:
    explicit DialogAbout(QWidget* parent);

    QGridLayout* gridLayout;
    QLabel* labelContactHeadline;
    QLabel* labelCompanyLogo;
    QLabel* labelContactContent;
    QLabel* labelThirdParty;
    QTabWidget* tabWidget;
    QWidget* tab_icon_license;
    QLabel* label_icon_license;
    QWidget* tab_qt_license;
    QLabel* label_qt_license;
    QPlainTextEdit* plainTextEdit_qt_license;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

class DialogProjectInformation : public QDialog {
public:
    explicit DialogProjectInformation(QWidget* parent);

    // Builds a new record from the fields at each call; later typing does not alter it.
    ProjectInfo projectInfo() const;
    void setProjectInfo(const ProjectInfo& info);

    QGridLayout* gridLayout;
    QLabel* labelLogo;
    QLabel* labelHeadline;
    QLabel* labelProjectName;
    QLineEdit* lineEditProjectName;
    QLabel* labelProjectCustomer;
    QLineEdit* lineEditProjectCustomer;
    QLabel* labelProjectContact;
    QPlainTextEdit* plainTextEditCustomerDetails;
    QDialogButtonBox* buttonBox;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

class DialogUserInformation : public QDialog {
public:
    explicit DialogUserInformation(QWidget* parent);

    UserInfo userInfo() const;
    // Copies the texts into the fields; the caller's record is not kept or changed.
    void setUserInfo(const UserInfo& info);

    QGridLayout* gridLayout;
    QLabel* labelLogo;
    QLabel* labelHeadline;
    QLabel* labelUserName;
    QLineEdit* lineEditUserName;
    QLabel* labelUserCompany;
    QLineEdit* lineEditUserCompany;
    QLabel* labelUserTelephone;
    QLineEdit* lineEditUserTelephone;
    QLabel* labelUserEmail;
    QLineEdit* lineEditUserEmail;
    QLabel* labelUserContact;
    QPlainTextEdit* plainTextEditUserContact;
    QDialogButtonBox* buttonBox;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
