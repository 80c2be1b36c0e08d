/*
 * Builds three dialogs in code and fills them with translated text. Each constructor makes its
 * widgets through the small helpers, places them in a grid and ends by calling retranslate;
 * changeEvent calls it again when the program's language changes. The constructors thus hold the
 * structure and retranslate the wording, so a new label needs a line in both. The two information
 * dialogs copy a record into their fields and build a new one from them on request, keeping no
 * record of their own.
 */
#include "shell/services/InformationDialogs.h"

#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <qwt_global.h>

#include <algorithm>

namespace glacimo::embedded {
// The licence text as bytes, defined elsewhere. The array has no bound here, so sizeof cannot
// measure it and the length comes from lgpl3_text_size. The explicit extern matters: a const at
// namespace scope would otherwise be local to one source file.
extern const unsigned char lgpl3_text[];
extern const std::size_t lgpl3_text_size;
} // namespace glacimo::embedded

namespace {

// Makes a widget and gives it an object name, by which findChild and style sheets can reach it.
// The parent owns the result; with a null parent the caller must hand it to an owner, as the About
// dialog does with its tab pages through addTab.
template <class Widget>
Widget* make_named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Aligned to the top as well as to the right, so that a label beside a tall text field stands at
// the field's first line and not at its middle.
QLabel* form_label(QWidget* parent, const char* name)
{
    auto* label = make_named<QLabel>(parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

// The size and font of a headline are not set here: the dynamic property "class" lets a style
// sheet select these labels. It is set at creation, before the label is first shown, because a
// style sheet does not follow later changes of a property by itself.
QLabel* headline(QWidget* parent, const char* name)
{
    auto* label = make_named<QLabel>(parent, name);
    label->setProperty("class", QStringLiteral("headline_1"));
    return label;
}

// The buttons only close the dialog with the result Accepted or Rejected. Cancel does not put
// earlier text back into the fields, so a caller should read the record only after Accepted and
// set the fields again before the next showing.
QDialogButtonBox* ok_cancel(QDialog* dialog)
{
    auto* box = make_named<QDialogButtonBox>(dialog, "buttonBox");
    box->setOrientation(Qt::Horizontal);
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// In a plain text edit the Tab key normally inserts a tab character; here it moves the focus on,
// so that the keyboard can leave the field for the next one.
QPlainTextEdit* text_field(QWidget* parent, const char* name)
{
    auto* edit = make_named<QPlainTextEdit>(parent, name);
    edit->setTabChangesFocus(true);
    return edit;
}

//! The dialog's translated title with the version text, set anew each time.
void set_title(QDialog* dialog, const char* context, const char* title)
{
    // Starts from the bare title on each call and not from windowTitle(), so repeated language
    // changes do not append the version again and again.
    dialog->setWindowTitle(QCoreApplication::translate(context, title) + QStringLiteral(" - ") + about_version_text());
}

//! The logo of an information dialog, with its double-size picture where one exists.
void show_logo(QLabel* label, const QString& file)
{
    QIcon icon(file);
    QString large = file;
    large.insert(large.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (QFile::exists(large))
        icon.addFile(large);
    // The picture is fitted to the label's size at this moment; a later resize of the label does
    // not choose it anew, only the next call does.
    label->setPixmap(icon.pixmap(label->size(), QIcon::Normal));
}

// Paths into the program's compiled-in Qt resources, as the leading colon tells. The constructor
// and retranslate of a dialog both use its path, so they share one constant.
const char* const kProjectLogo = ":/tango-icon-theme-0.8.90/actions/document-properties.png";
const char* const kUserLogo = ":/tango-icon-theme-0.8.90/actions/contact-new.png";

} // namespace

// The grid has two columns: the contact headline and text stand on the left in rows 0 and 1, the
// logo spans both rows on the right, and the third-party headline and the tabs below span both
// columns.
DialogAbout::DialogAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogAbout"));
    resize(721, 478);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelContactHeadline = headline(this, "labelContactHeadline");
    gridLayout->addWidget(labelContactHeadline, 0, 0, 1, 1);
    labelCompanyLogo = make_named<QLabel>(this, "labelCompanyLogo");
    labelCompanyLogo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    gridLayout->addWidget(labelCompanyLogo, 0, 1, 2, 1);
    labelContactContent = make_named<QLabel>(this, "labelContactContent");
    // The label opens a clicked link itself through the desktop's handler; without this it would
    // only emit linkActivated, to which nothing here is connected.
    labelContactContent->setOpenExternalLinks(true);
    gridLayout->addWidget(labelContactContent, 1, 0, 1, 1);
    labelThirdParty = headline(this, "labelThirdParty");
    gridLayout->addWidget(labelThirdParty, 2, 0, 1, 2);
    tabWidget = make_named<QTabWidget>(this, "tabWidget");
    gridLayout->addWidget(tabWidget, 3, 0, 1, 2);

    // Made without a parent because addTab below gives the page to the tab widget, which then owns
    // it together with its layout and label.
    tab_icon_license = make_named<QWidget>(nullptr, "tab_icon_license");
    auto* icon_layout = new QVBoxLayout(tab_icon_license);
    icon_layout->setObjectName(QStringLiteral("verticalLayout_icon_license"));
    label_icon_license = make_named<QLabel>(tab_icon_license, "label_icon_license");
    label_icon_license->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_icon_license->setWordWrap(true);
    label_icon_license->setOpenExternalLinks(true);
    icon_layout->addWidget(label_icon_license);
    // The title stays empty until retranslate sets it by index 0, so this page must remain the
    // first one added.
    tabWidget->addTab(tab_icon_license, QString());

    tab_qt_license = make_named<QWidget>(nullptr, "tab_qt_license");
    auto* qt_layout = new QVBoxLayout(tab_qt_license);
    qt_layout->setObjectName(QStringLiteral("verticalLayout_qt_license"));
    label_qt_license = make_named<QLabel>(tab_qt_license, "label_qt_license");
    label_qt_license->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_qt_license->setWordWrap(true);
    label_qt_license->setOpenExternalLinks(true);
    qt_layout->addWidget(label_qt_license);
    plainTextEdit_qt_license = make_named<QPlainTextEdit>(tab_qt_license, "plainTextEdit_qt_license");
    plainTextEdit_qt_license->setReadOnly(true);
    qt_layout->addWidget(plainTextEdit_qt_license);
    // This title is a product name and is not translated, so it is set once here and retranslate
    // leaves it alone.
    tabWidget->addTab(tab_qt_license, QStringLiteral("Qt5 Framework"));
    tabWidget->setCurrentIndex(0);
    // Must come last: retranslate uses the label, tab and text edit pointers, which have no value
    // until the lines above assign them.
    retranslate();
}

// Qt sends LanguageChange when a translator is installed or removed. That event is used up here;
// other changes, such as of font or style, go on to QWidget.
void DialogAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

void DialogAbout::retranslate()
{
    // Used only for the title. The other calls spell the context out because lupdate collects
    // texts by reading the source and needs literals there.
    const char* const context = "DialogAbout";
    labelContactHeadline->setText(QCoreApplication::translate("DialogAbout", "Contact and Support"));
    // A label shows either text or a picture. This text removes the picture of an earlier call, so
    // the picture has to be set again further down; the text stays visible only when the logo
    // cannot be loaded.
    labelCompanyLogo->setText(QCoreApplication::translate("DialogAbout", "Vantor Logo"));
    labelContactContent->setText(QCoreApplication::translate(
        "DialogAbout", "<html><p>Vantor Europe GmbH<br/>Kältering 12<br/>20457 Hamburg<br/>Germany</p>"
                       "<p>Telephone: +49 40 5555 0100<br/>Fax: +49 40 5555 0199<br/>"
                       "Email: <a href=\"mailto:support@vantor.example\">support@vantor.example</a><br/>"
                       "Web: <a href=\"https://www.vantor.example\">www.vantor.example</a></p></html>"));
    labelThirdParty->setText(
        QCoreApplication::translate("DialogAbout", "Third Party Libraries, Components and Resources"));
    tabWidget->setTabText(0, QCoreApplication::translate("DialogAbout", "Used Software"));
    // Both version numbers go in through one arg call, which fills %1 and %2 in a single pass. %1
    // is the Qt library that is running, %2 the Qwt version of the headers used for the build. A
    // translation must keep both marks.
    label_icon_license->setText(
        QCoreApplication::translate(
            "DialogAbout",
            "<html><p class=\"headline_2\">Icons and Images</p>"
            "<p>FatCow Web Hosting icons 3.9.2, licensed under the Creative Commons Attribution 3.0 "
            "licence (<a href=\"https://www.fatcow.com/free-icons\">www.fatcow.com/free-icons</a>).<br/>"
            "Tango desktop project icons 0.8.90, released into the public domain "
            "(<a href=\"http://tango.freedesktop.org\">tango.freedesktop.org</a>).</p>"
            "<p class=\"headline_2\">Third Party Software</p>"
            "<p>The Qt framework, version %1, under the GNU Lesser General Public License version 3 "
            "(<a href=\"https://www.qt.io\">www.qt.io</a>).<br/>"
            "Qwt, the Qt widgets for technical applications, version %2, under the Qwt License "
            "Version 1.0 (<a href=\"https://qwt.sourceforge.io\">qwt.sourceforge.io</a>).<br/>"
            "LibTomCrypt, public domain (<a href=\"https://www.libtom.net\">www.libtom.net</a>).<br/>"
            "RapidJSON, MIT licence (<a href=\"https://rapidjson.org\">rapidjson.org</a>).<br/>"
            "Eigen, Mozilla Public License 2.0 (<a href=\"https://eigen.tuxfamily.org\">eigen.tuxfamily.org</a>).<br/>"
            "cereal, BSD licence (<a href=\"https://uscilab.github.io/cereal\">uscilab.github.io/cereal</a>).<br/>"
            "spdlog, MIT licence (<a href=\"https://github.com/gabime/spdlog\">github.com/gabime/spdlog</a>).</p></html>")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QWT_VERSION_STR)));
    // The %1 is left in the label for now and filled by the last statement of this method. As the
    // text is set afresh on each call, the mark is there again after every language change.
    label_qt_license->setText(QCoreApplication::translate(
        "DialogAbout", "<html><p>This program uses the Qt 5 framework version %1 under the GNU Lesser General Public "
                       "License version 3 (LGPL3), shown below. The Qt libraries in the application folder can be "
                       "replaced by other builds of the same version to change them. The source code of Qt is "
                       "available from <a href=\"https://download.qt.io/archive/qt/\">download.qt.io</a> and from "
                       "<a href=\"https://www.qt.io/contact-us\">The Qt Company</a> on request.</p></html>"));
    // The length is passed, so the bytes need no closing zero. Qt 5 takes it as an int, hence the
    // cast.
    plainTextEdit_qt_license->setPlainText(
        QString::fromUtf8(reinterpret_cast<const char*>(glacimo::embedded::lgpl3_text),
                          static_cast<int>(glacimo::embedded::lgpl3_text_size)));
    // set_title receives the text through a variable, where lupdate cannot see it.
    // QT_TRANSLATE_NOOP marks the literal for collection and yields it unchanged; its context must
    // equal `context`, or the translation is not found.
    set_title(this, context, QT_TRANSLATE_NOOP("DialogAbout", "About the Glacimo"));

    // The logo: as high as its label, but at least 75 pixels.
    const QPixmap logo(QStringLiteral(":/vantor_logo-6504.png"));
    // A label 30 pixels high gives max(75, 30) = 75, one 120 pixels high gives 120; the width
    // follows in proportion.
    if (!logo.isNull())
        labelCompanyLogo->setPixmap(
            logo.scaledToHeight(std::max(75, labelCompanyLogo->height()), Qt::SmoothTransformation));
    // The version of the Qt library running now, not the one built against.
    label_qt_license->setText(label_qt_license->text().arg(QString::fromLatin1(qVersion())));
}

// No tab order is set, so Tab follows the order of creation: name, customer, details, buttons.
// Moving these lines changes it.
DialogProjectInformation::DialogProjectInformation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogProjectInformation"));
    resize(400, 300);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelLogo = make_named<QLabel>(this, "labelLogo");
    labelLogo->setAlignment(Qt::AlignCenter);
    labelLogo->setPixmap(QPixmap(QString::fromLatin1(kProjectLogo)));
    gridLayout->addWidget(labelLogo, 0, 0);
    labelHeadline = headline(this, "labelHeadline");
    gridLayout->addWidget(labelHeadline, 0, 1);
    labelProjectName = form_label(this, "labelProjectName");
    gridLayout->addWidget(labelProjectName, 1, 0);
    lineEditProjectName = make_named<QLineEdit>(this, "lineEditProjectName");
    gridLayout->addWidget(lineEditProjectName, 1, 1);
    labelProjectCustomer = form_label(this, "labelProjectCustomer");
    gridLayout->addWidget(labelProjectCustomer, 2, 0);
    lineEditProjectCustomer = make_named<QLineEdit>(this, "lineEditProjectCustomer");
    gridLayout->addWidget(lineEditProjectCustomer, 2, 1);
    labelProjectContact = form_label(this, "labelProjectContact");
    gridLayout->addWidget(labelProjectContact, 3, 0);
    plainTextEditCustomerDetails = text_field(this, "plainTextEditCustomerDetails");
    gridLayout->addWidget(plainTextEditCustomerDetails, 3, 1);
    buttonBox = ok_cancel(this);
    gridLayout->addWidget(buttonBox, 4, 0, 1, 2);
    retranslate();
}

// The values are matched to the record's fields by position. All three are QString, so a changed
// order would still compile and swap them. An untouched field gives an empty string, never its
// placeholder.
ProjectInfo DialogProjectInformation::projectInfo() const
{
    return {lineEditProjectName->text(), lineEditProjectCustomer->text(), plainTextEditCustomerDetails->toPlainText()};
}

// Replaces whatever was typed, also with empty text, which brings the placeholder back. A line
// edit cuts text beyond its maximum length, so a longer name would not come back whole from
// projectInfo.
void DialogProjectInformation::setProjectInfo(const ProjectInfo& info)
{
    lineEditProjectName->setText(info.name);
    lineEditProjectCustomer->setText(info.customer);
    plainTextEditCustomerDetails->setPlainText(info.details);
}

void DialogProjectInformation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

// Sets labels and placeholders but not the contents of the fields, so what the user has typed
// survives a language change while the dialog is open.
void DialogProjectInformation::retranslate()
{
    const char* const context = "DialogProjectInformation";
    labelHeadline->setText(QCoreApplication::translate("DialogProjectInformation", "Project Information"));
    labelProjectName->setText(QCoreApplication::translate("DialogProjectInformation", "Project name:"));
    lineEditProjectName->setPlaceholderText(
        QCoreApplication::translate("DialogProjectInformation", "Add your project name here"));
    labelProjectCustomer->setText(QCoreApplication::translate("DialogProjectInformation", "Project customer:"));
    lineEditProjectCustomer->setPlaceholderText(
        QCoreApplication::translate("DialogProjectInformation", "Add your customer's name here"));
    labelProjectContact->setText(QCoreApplication::translate("DialogProjectInformation", "Customer details:"));
    plainTextEditCustomerDetails->setPlaceholderText(QCoreApplication::translate(
        "DialogProjectInformation", "This text can be used to describe the project or the customer. Use it to provide "
                                    "contact details or to add notes."));
    set_title(this, context, QT_TRANSLATE_NOOP("DialogProjectInformation", "Project Information Dialog"));
    // Drawn again here because the icon is fitted to the label's size, which may have changed
    // since the last call.
    show_logo(labelLogo, QString::fromLatin1(kProjectLogo));
}

// Has the same two-column form as the project dialog, with five input rows; the button box spans
// both columns in row 6, below them.
DialogUserInformation::DialogUserInformation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogUserInformation"));
    resize(400, 300);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelLogo = make_named<QLabel>(this, "labelLogo");
    labelLogo->setAlignment(Qt::AlignCenter);
    labelLogo->setPixmap(QPixmap(QString::fromLatin1(kUserLogo)));
    gridLayout->addWidget(labelLogo, 0, 0);
    labelHeadline = headline(this, "labelHeadline");
    gridLayout->addWidget(labelHeadline, 0, 1);
    labelUserName = form_label(this, "labelUserName");
    gridLayout->addWidget(labelUserName, 1, 0);
    lineEditUserName = make_named<QLineEdit>(this, "lineEditUserName");
    gridLayout->addWidget(lineEditUserName, 1, 1);
    labelUserCompany = form_label(this, "labelUserCompany");
    gridLayout->addWidget(labelUserCompany, 2, 0);
    lineEditUserCompany = make_named<QLineEdit>(this, "lineEditUserCompany");
    gridLayout->addWidget(lineEditUserCompany, 2, 1);
    labelUserTelephone = form_label(this, "labelUserTelephone");
    gridLayout->addWidget(labelUserTelephone, 3, 0);
    lineEditUserTelephone = make_named<QLineEdit>(this, "lineEditUserTelephone");
    gridLayout->addWidget(lineEditUserTelephone, 3, 1);
    labelUserEmail = form_label(this, "labelUserEmail");
    gridLayout->addWidget(labelUserEmail, 4, 0);
    lineEditUserEmail = make_named<QLineEdit>(this, "lineEditUserEmail");
    gridLayout->addWidget(lineEditUserEmail, 4, 1);
    labelUserContact = form_label(this, "labelUserContact");
    gridLayout->addWidget(labelUserContact, 5, 0);
    plainTextEditUserContact = text_field(this, "plainTextEditUserContact");
    gridLayout->addWidget(plainTextEditUserContact, 5, 1);
    buttonBox = ok_cancel(this);
    gridLayout->addWidget(buttonBox, 6, 0, 1, 2);
    // Each call puts its second widget directly behind its first, so the chain has to be built
    // from front to back. A new field needs its own link here, in the place where it stands in the
    // grid.
    setTabOrder(lineEditUserName, lineEditUserCompany);
    setTabOrder(lineEditUserCompany, lineEditUserTelephone);
    setTabOrder(lineEditUserTelephone, lineEditUserEmail);
    setTabOrder(lineEditUserEmail, plainTextEditUserContact);
    retranslate();
}

// Five strings matched by position, in the order name, company, telephone, email, contact. They
// are returned as typed: neither the email address nor the telephone number is checked.
UserInfo DialogUserInformation::userInfo() const
{
    return {lineEditUserName->text(), lineEditUserCompany->text(), lineEditUserTelephone->text(),
            lineEditUserEmail->text(), plainTextEditUserContact->toPlainText()};
}

// Keep in step with userInfo: a field added to one and not to the other would be lost when a
// record passes through the dialog.
void DialogUserInformation::setUserInfo(const UserInfo& info)
{
    lineEditUserName->setText(info.name);
    lineEditUserCompany->setText(info.company);
    lineEditUserTelephone->setText(info.telephone);
    lineEditUserEmail->setText(info.email);
    plainTextEditUserContact->setPlainText(info.contact);
}

void DialogUserInformation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

// As in the project dialog, only labels, placeholders, title and logo change; the user's entries
// stay.
void DialogUserInformation::retranslate()
{
    const char* const context = "DialogUserInformation";
    labelHeadline->setText(QCoreApplication::translate("DialogUserInformation", "User Information"));
    labelUserName->setText(QCoreApplication::translate("DialogUserInformation", "Name:"));
    lineEditUserName->setPlaceholderText(QCoreApplication::translate("DialogUserInformation", "Enter your name here"));
    labelUserCompany->setText(QCoreApplication::translate("DialogUserInformation", "Company:"));
    lineEditUserCompany->setPlaceholderText(
        QCoreApplication::translate("DialogUserInformation", "Enter your company name here"));
    labelUserTelephone->setText(QCoreApplication::translate("DialogUserInformation", "Telephone:"));
    lineEditUserTelephone->setPlaceholderText(
        QCoreApplication::translate("DialogUserInformation", "Enter your telephone number here"));
    labelUserEmail->setText(QCoreApplication::translate("DialogUserInformation", "Email:"));
    lineEditUserEmail->setPlaceholderText(
        QCoreApplication::translate("DialogUserInformation", "Enter your email address here"));
    labelUserContact->setText(QCoreApplication::translate("DialogUserInformation", "Contact:"));
    plainTextEditUserContact->setPlaceholderText(
        QCoreApplication::translate("DialogUserInformation", "This text can be used to provide contact details."));
    set_title(this, context, QT_TRANSLATE_NOOP("DialogUserInformation", "User Information Dialog"));
    show_logo(labelLogo, QString::fromLatin1(kUserLogo));
}
