/*
 * Builds a page of picture buttons that act as shortcuts to the actions of a menu in the main
 * window. The constructor makes the widgets, names them, lays them out and connects them by name.
 * A released button passes its configuration to select_system_type, which looks up the identifier
 * in the configuration table and triggers the menu action carrying the same identifier, so the
 * choice itself is handled by whatever is connected to that action. The texts are set in
 * retranslate, at construction and after a language change.
 */
#include "pages/WelcomeWidget.h"

#include "foundation/names/NameTables.h"
#include "pages/ToolButtonAspectRatio.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>

namespace {

void style_title_widget(QWidget* widget, const char* name)
{
    // The object name is more than a label: connectSlotsByName finds the sender of a slot such as
    // on_toolButton_condunitqvi_released by it. Renaming a button without its slot silently cuts
    // the connection.
    widget->setObjectName(QString::fromLatin1(name));
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    widget->setSizePolicy(policy);
    widget->setProperty("class", QStringLiteral("title"));
}

ToolButtonAspectRatio* make_button(QWidget* parent, const char* name, const char* icon, const char* font_colour)
{
    auto* button = new ToolButtonAspectRatio(parent);
    style_title_widget(button, name);
    button->setProperty("font-color", QString::fromLatin1(font_colour));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    // This is also the size the button keeps measuring with once it has been resized, so it sets
    // how small the page can get.
    button->setIconSize(QSize(200, 200));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace

WelcomeWidget::WelcomeWidget(QWidget* parent)
    : QWidget(parent),
      label_(new QLabel(this)),
      toolButton_standardbooster_(
          make_button(this, "toolButton_standardbooster", ":/systems/Standard_Booster.svg", "darkyellow")),
      toolButton_boosterparallel_(
          make_button(this, "toolButton_boosterparallel", ":/systems/Parallel_Booster.svg", "blue")),
      toolButton_condunitqvi_(make_button(this, "toolButton_condunitqvi", ":/systems/Cond_Unit_QVI.svg", "red")),
      toolButton_tavrinqviflashtank_(
          make_button(this, "toolButton_tavrinqviflashtank", ":/systems/Tavrin_QVI_Flashtank.svg", "red")),
      toolButton_tavrinqvieco_(make_button(this, "toolButton_tavrinqvieco", ":/systems/Tavrin_QVI_ECO.svg", "green"))
{
    // The form names the page right after construction; that name stands.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WelcomeWidget"));
    resize(1266, 812);
    style_title_widget(label_, "label");
    label_->setAlignment(Qt::AlignCenter);
    toolButton_standardbooster_->setStyleSheet(QString());

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->addWidget(label_, 0, 1, 1, 3);
    grid->addWidget(toolButton_standardbooster_, 2, 1, 1, 1);
    grid->addWidget(toolButton_boosterparallel_, 2, 2, 1, 1);
    grid->addWidget(toolButton_condunitqvi_, 2, 3, 2, 1);
    grid->addWidget(toolButton_tavrinqviflashtank_, 3, 1, 1, 1);
    grid->addWidget(toolButton_tavrinqvieco_, 3, 2, 1, 1);
    // The buttons were created with toolButton_condunitqvi_ third. These calls move the two lower
    // buttons in front of it, so Tab goes through the four left buttons row by row and reaches the
    // tall one on the right last.
    setTabOrder(toolButton_standardbooster_, toolButton_boosterparallel_);
    setTabOrder(toolButton_boosterparallel_, toolButton_tavrinqviflashtank_);
    setTabOrder(toolButton_tavrinqviflashtank_, toolButton_tavrinqvieco_);

    retranslate();
    // The children must exist and have their names by now, since the slots are matched against
    // them once, here.
    QMetaObject::connectSlotsByName(this);
}

void WelcomeWidget::select_system_type(CSolverCycle cycle)
{
    const auto& table = system_configuration_table();
    const auto entry = table.find(static_cast<std::int32_t>(cycle));
    if (entry == table.end() || main_window_ == nullptr)
        return;
    const QString identifier = QString::fromStdString(entry->second.identifier);
    const auto* menu = main_window_->findChild<QMenu*>(QStringLiteral("menuCycles"));
    if (menu == nullptr)
        return;
    // Actions are compared by their data and not by their text, so the match holds in whatever
    // language the menu is shown.
    for (QAction* action : menu->actions())
        if (action->data().toString() == identifier) {
            action->setChecked(true);
            // Checking an action emits toggled but not triggered; the activation is what reaches
            // the slots connected to triggered.
            action->activate(QAction::Trigger);
            return;
        }
}

void WelcomeWidget::on_toolButton_standardbooster_released()
{
    select_system_type(STANDARD_BOOSTER);
}

void WelcomeWidget::on_toolButton_boosterparallel_released()
{
    select_system_type(BOOSTER_PARALLEL);
}

void WelcomeWidget::on_toolButton_tavrinqviflashtank_released()
{
    select_system_type(TAVRIN_QVI_FLASHTANK);
}

void WelcomeWidget::on_toolButton_tavrinqvieco_released()
{
    select_system_type(TAVRIN_QVI_ECO);
}

void WelcomeWidget::on_toolButton_condunitqvi_released()
{
    select_system_type(COND_UNIT_QVI);
}

void WelcomeWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WelcomeWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    toolButton_standardbooster_->setText(tr("Standard Booster"));
    toolButton_boosterparallel_->setText(tr("Booster Parallel"));
    toolButton_condunitqvi_->setText(tr("Vantor Corvella"));
    toolButton_tavrinqviflashtank_->setText(tr("Tavrin QVI Flashtank"));
    toolButton_tavrinqvieco_->setText(tr("Tavrin QVI ECO"));
    label_->setText(tr("Welcome to the Vantor Glacimo"));
}
