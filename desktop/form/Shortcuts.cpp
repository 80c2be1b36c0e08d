// The shortcut buttons under the input pages.

#include "form/ShortcutsForm.h"

#include "FormBuilders.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::tr;

// Makes the group box a child of page_main but does not add it to a layout of that page; placing
// it is left to the caller.
void ShortcutsForm::buildShortcuts(QWidget* page_main)
{
    FORM_NEW(groupBox_shortcuts, QGroupBox, page_main);
    mark_headline(groupBox_shortcuts);
    FORM_NEW(gridLayout_2, QGridLayout, groupBox_shortcuts);
    // Addresses of the members, so that the loop can store each new button in its own field.
    QToolButton** const buttons[] = {
        &toolButton_short_design,      &toolButton_short_seasonal,       &toolButton_short_report,
        &toolButton_short_cancel,      &toolButton_short_projectDetails, &toolButton_short_userDetails,
        &toolButton_short_saveProject, &toolButton_short_defaults,
    };
    // Runs parallel to buttons: the same index must mean the same button, or a member would point
    // to an object with another's name.
    const char* const names[] = {
        "toolButton_short_design",      "toolButton_short_seasonal",       "toolButton_short_report",
        "toolButton_short_cancel",      "toolButton_short_projectDetails", "toolButton_short_userDetails",
        "toolButton_short_saveProject", "toolButton_short_defaults",
    };
    // The 8 has to match the length of both arrays.
    for (int i = 0; i < 8; ++i) {
        auto* button = new QToolButton(groupBox_shortcuts);
        button->setObjectName(QString::fromLatin1(names[i]));
        set_policy(button, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        // Four buttons per row: index 5, the user details, gives row 1, column 1.
        gridLayout_2->addWidget(button, i / 4, i % 4, 1, 1);
        *buttons[i] = button;
    }
}

// Requires buildShortcuts to have run, as it writes through the stored pointers.
void ShortcutsForm::retranslateShortcuts()
{
    groupBox_shortcuts->setTitle(tr("Shortcuts"));
    toolButton_short_design->setText(tr("Design Calculation"));
    toolButton_short_seasonal->setText(tr("Seasonal Efficiency"));
    toolButton_short_report->setText(tr("Create Report"));
    toolButton_short_cancel->setText(tr("Cancel"));
    toolButton_short_projectDetails->setText(tr("Project Details"));
    toolButton_short_userDetails->setText(tr("User Details"));
    toolButton_short_saveProject->setText(tr("Save Project"));
    toolButton_short_defaults->setText(tr("Restore Settings"));
}
