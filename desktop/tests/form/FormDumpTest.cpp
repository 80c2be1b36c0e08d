// The built form against the table of the form: every member with its class,
// parent, place, range, step, decimals, default, quantity, keyboard
// tracking, visibility, enabled state, text and further settings.

#include "FormTable.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelElided.h"
#include "foundation/widgets/QLabelUnits.h"
#include "calculation/CompressorTableWidget.h"
#include "results/BasePlot.h"
#include "results/PlotThermoWidgetBooster.h"
#include "FormHost.h"
#include "pages/PrintPreviewWidget.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>

#include <cmath>
#include <set>

namespace {

// The casts have to come before the meta-object query: for a QLabelUnits, className() would answer
// with the name of a base class and the comparison with the table's class column would fail.
QString class_of(QObject* object)
{
    // The unit-aware widgets and the eliding label have no meta-object of their own.
    if (dynamic_cast<QDoubleSpinBoxUnits*>(object) != nullptr)
        return QStringLiteral("QDoubleSpinBoxUnits");
    if (dynamic_cast<QLabelUnits*>(object) != nullptr)
        return QStringLiteral("QLabelUnits");
    if (dynamic_cast<QLabelElided*>(object) != nullptr)
        return QStringLiteral("QLabelElided");
    return QString::fromLatin1(object->metaObject()->className());
}

QString policy_name(QSizePolicy::Policy policy)
{
    switch (policy) {
    case QSizePolicy::Fixed: return QStringLiteral("Fixed");
    case QSizePolicy::Minimum: return QStringLiteral("Minimum");
    case QSizePolicy::Maximum: return QStringLiteral("Maximum");
    case QSizePolicy::Preferred: return QStringLiteral("Preferred");
    case QSizePolicy::MinimumExpanding: return QStringLiteral("MinimumExpanding");
    case QSizePolicy::Expanding: return QStringLiteral("Expanding");
    case QSizePolicy::Ignored: return QStringLiteral("Ignored");
    }
    // Reached for a value outside the listed enumerators, so the mismatch shows up as text in the
    // test output.
    return QStringLiteral("?");
}

// Horizontal policy first: Expanding across and Fixed down gives "Expanding/Fixed", the form in
// which the table's "policy" setting is compared.
QString policy_text(const QSizePolicy& policy)
{
    return policy_name(policy.horizontalPolicy()) + QLatin1Char('/') + policy_name(policy.verticalPolicy());
}

QString size_text(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

//! The text a row's "text" column describes for this kind of object.
QString text_of(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object))
        return action->text();
    if (auto* menu = qobject_cast<QMenu*>(object))
        return menu->title();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    // Kinds without a text of their own, such as spin boxes, yield a null string, which compares
    // equal to an empty one; their rows need "-" or an empty text.
    return QString();
}

//! Widgets that build their own contents (plots, tables, pages of other
//! parts); their children are not the form's, whatever their names.
const char* const kSelfBuilt[] = {"BasePlot", "PlotThermoWidgetBooster", "CompressorTableWidget", "WelcomeWidget",
                                  "PrintPreviewWidget"};

// The walk starts at the parent, so a plot or table itself still counts as the form's and only
// what lies below it is left out. inherits() compares class names along the meta-object chain, so
// subclasses of the listed classes match too.
bool inside_self_built(const QObject* object)
{
    for (const QObject* up = object->parent(); up != nullptr; up = up->parent())
        for (const char* name : kSelfBuilt)
            if (up->inherits(name))
                return true;
    return false;
}

//! The form's object of that name and type; null when none.
template <typename T>
T* form_child(const QWidget& window, const QString& name)
{
    // findChildren searches the whole tree, where findChild would stop at one match that might lie
    // inside a self-built widget. With several matches outside such widgets the first one is
    // returned.
    for (T* object : window.findChildren<T*>(name))
        if (!inside_self_built(object))
            return object;
    return nullptr;
}

// gtest builds a new fixture for each test, so each one examines its own freshly built form. The
// window must be declared before ui, which is a reference into it.
class FormDump : public ::testing::Test {
protected:
    FormHost window;
    Ui_MainWindow& ui = *window.ui;

    QLayout* layout_named(const QString& name) { return form_child<QLayout>(window, name); }

    //! Checks where a widget or spacer sits: "grid:L:r,c,rs,cs", "box:L:i",
    //! "tab:T:i", "stack:S:i", "scroll:S", "layout:W", "central", ...
    void check_place(const FormRow& row, QObject* object, QSpacerItem* spacer)
    {
        // Splitting at the colon keeps the commas together: "grid:L:2,0,1,3" gives "grid", "L" and
        // "2,0,1,3". An ASSERT failing below leaves only this method; the calling test carries on
        // with its next check.
        const QStringList parts = row.place.split(QLatin1Char(':'));
        const QString kind = parts[0];
        // Null for a spacer, where object is null, and also for a layout or an action.
        QWidget* const widget = qobject_cast<QWidget*>(object);
        if (kind == QLatin1String("grid") || kind == QLatin1String("box")) {
            QLayout* const layout = layout_named(parts[1]);
            ASSERT_NE(layout, nullptr) << parts[1].toStdString();
            int index = -1;
            for (int i = 0; i < layout->count(); ++i) {
                QLayoutItem* const item = layout->itemAt(i);
                // A spacer is itself the layout item, so the pointers are compared directly, while
                // a widget is wrapped in an item and has to be asked for. The null checks matter:
                // item->widget() is null for spacers and nested layouts, so a null widget would
                // otherwise match those.
                if ((spacer != nullptr && item == spacer) || (widget != nullptr && item->widget() == widget))
                    index = i;
            }
            ASSERT_GE(index, 0) << "not in " << parts[1].toStdString();
            // In a box layout the item index is the position. Spacers and nested layouts take up
            // an index as well, so inserting one shifts the expected number of what follows.
            if (kind == QLatin1String("box")) {
                EXPECT_EQ(index, parts[2].toInt());
                return;
            }
            // A grid's item index says nothing about the cell, so the position is read back as
            // row, column, row span, column span: "2,0,1,3" is row 2, column 0, one row high and
            // three columns wide.
            auto* grid = qobject_cast<QGridLayout*>(layout);
            ASSERT_NE(grid, nullptr);
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(index, &r, &c, &rs, &cs);
            EXPECT_EQ(QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs), parts[2]);
        } else if (kind == QLatin1String("tab")) {
            auto* tabs = form_child<QTabWidget>(window, parts[1]);
            ASSERT_NE(tabs, nullptr);
            const int index = parts[2].toInt();
            EXPECT_EQ(tabs->widget(index), widget);
            // The title belongs to the tab widget and not to the page, so it is compared here and
            // check_widget skips the text of tab rows.
            EXPECT_EQ(tabs->tabText(index), row.text);
        } else if (kind == QLatin1String("stack")) {
            auto* stack = form_child<QStackedWidget>(window, parts[1]);
            ASSERT_NE(stack, nullptr);
            EXPECT_EQ(stack->widget(parts[2].toInt()), widget);
        } else if (kind == QLatin1String("scroll")) {
            auto* scroll = form_child<QScrollArea>(window, parts[1]);
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->widget(), widget);
        } else if (kind == QLatin1String("layout")) {
            // Here parts[1] names the widget that owns the layout, and object is the layout
            // itself.
            auto* owner = form_child<QWidget>(window, parts[1]);
            ASSERT_NE(owner, nullptr);
            EXPECT_EQ(owner->layout(), object);
        } else if (kind == QLatin1String("central")) {
            EXPECT_EQ(window.centralWidget(), widget);
        } else if (kind == QLatin1String("menubar")) {
            EXPECT_EQ(window.menuBar(), widget);
        } else if (kind == QLatin1String("statusbar")) {
            EXPECT_EQ(window.statusBar(), widget);
        } else {
            // "-" means there is no place to check. A kind none of the branches knows fails here
            // instead of passing unnoticed.
            EXPECT_EQ(kind, QStringLiteral("-"));
        }
    }

    void check_parent(const FormRow& row, QObject* object)
    {
        const QString kind = row.place.section(QLatin1Char(':'), 0, 0);
        // Qt parents a tab page to the tab widget's inner stack and a scroll area's content to its
        // viewport, so the parent's name would not be the one in the table.
        if (kind == QLatin1String("tab") || kind == QLatin1String("scroll") || kind == QLatin1String("layout"))
            return; // held by an internal container or checked as the owner's layout
        QObject* const parent =
            object->isWidgetType() ? static_cast<QWidget*>(object)->parentWidget() : object->parent();
        // form_child searches below the window, so a found object has a parent; the assertion
        // guards the dereference that follows.
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->objectName(), row.parent);
    }

    static void check_number(const QString& expected, double actual, const char* what)
    {
        if (expected == QLatin1String("-"))
            return;
        EXPECT_NEAR(actual, expected.toDouble(), 1e-9) << what;
    }

    void check_widget(const FormRow& row, QWidget* widget)
    {
        // Visibility and enabled state are asked relative to the parent, so a hidden or disabled
        // ancestor does not change the answer; widgets on a tab page that is not selected can
        // still be checked.
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), row.visible == QLatin1String("1")) << "visible";
        EXPECT_EQ(widget->isEnabledTo(widget->parentWidget()), row.enabled == QLatin1String("1")) << "enabled";
        if (row.text != QLatin1String("-") && !row.place.startsWith(QLatin1String("tab:"))) {
            EXPECT_EQ(text_of(widget), row.text);
        }

        // An unset property comes back as an invalid QVariant. Unlike in the numeric columns, "-"
        // here demands that the property is absent rather than skipping the check.
        const QVariant quantity = widget->property("quantity");
        if (row.quantity == QLatin1String("-")) {
            EXPECT_FALSE(quantity.isValid()) << "quantity";
        } else
            EXPECT_EQ(quantity.toString(), row.quantity);

        // Optional settings: a missing key and an empty value both give an empty string, which the
        // isEmpty() guards below treat as nothing to check.
        const auto prop = [&row](const char* key) {
            const auto it = row.props.find(QString::fromLatin1(key));
            return it == row.props.end() ? QString() : it->second;
        };
        // The style sheet's hook: only the widgets the table names carry it.
        const QString style_class = prop("class");
        if (style_class.isEmpty()) {
            EXPECT_FALSE(widget->property("class").isValid()) << "class";
        } else
            EXPECT_EQ(widget->property("class").toString(), style_class);
        if (!prop("policy").isEmpty()) {
            EXPECT_EQ(policy_text(widget->sizePolicy()), prop("policy"));
        }
        if (!prop("maxw").isEmpty()) {
            EXPECT_EQ(widget->maximumWidth(), prop("maxw").toInt());
        }
        if (!prop("minsize").isEmpty()) {
            EXPECT_EQ(size_text(widget->minimumSize()), prop("minsize"));
        }
        if (!prop("maxsize").isEmpty()) {
            EXPECT_EQ(size_text(widget->maximumSize()), prop("maxsize"));
        }
        // Compared as family, slash, point size. pointSize() is -1 for a font whose size was set
        // in pixels.
        if (!prop("font").isEmpty()) {
            EXPECT_EQ(widget->font().family() + QLatin1Char('/') + QString::number(widget->font().pointSize()),
                      prop("font"));
        }

        // The cast also accepts subclasses. Integers such as decimals are widened to double so
        // that check_number can serve them too.
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
            check_number(row.min, spin->minimum(), "minimum");
            check_number(row.max, spin->maximum(), "maximum");
            check_number(row.step, spin->singleStep(), "single step");
            check_number(row.decimals, spin->decimals(), "decimals");
            check_number(row.value, spin->value(), "value");
            EXPECT_EQ(spin->keyboardTracking(), row.keyboard_tracking == QLatin1String("1")) << "keyboard tracking";
            if (!prop("suffix").isEmpty()) {
                EXPECT_EQ(spin->suffix(), prop("suffix"));
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // For buttons the value column holds the checked state, with "-" for no expectation.
            if (row.value != QLatin1String("-")) {
                EXPECT_EQ(button->isChecked(), row.value == QLatin1String("1")) << "checked";
            }
            if (!prop("checkable").isEmpty()) {
                EXPECT_EQ(button->isCheckable(), prop("checkable") == QLatin1String("1"));
            }
        }
        if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (prop("style") == QLatin1String("TextBesideIcon")) {
                EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            }
            if (!prop("iconsize").isEmpty()) {
                EXPECT_EQ(size_text(tool->iconSize()), prop("iconsize"));
                // An icon made from a missing image file is not null itself, so rendering a pixmap
                // is what shows that the image can be loaded.
                EXPECT_FALSE(tool->icon().pixmap(16, 16).isNull()) << "icon image";
            }
        }
        if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
            check_number(row.min, bar->minimum(), "minimum");
            check_number(row.max, bar->maximum(), "maximum");
            check_number(row.value, bar->value(), "value");
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // No guard here: a combo box row without a "count" setting is compared with an empty
            // string and fails. The column and row counts of tables and trees below work the same
            // way.
            EXPECT_EQ(QString::number(combo->count()), prop("count"));
        }
        // Only the presence of "frame" counts, not its value: such a row describes a sunken
        // horizontal line.
        if (!prop("frame").isEmpty()) {
            auto* frame = qobject_cast<QFrame*>(widget);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->frameShape(), QFrame::HLine);
            EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            EXPECT_EQ(QString::number(table->columnCount()), prop("columns"));
            EXPECT_EQ(QString::number(table->rowCount()), prop("rows"));
            // Column 1 is looked up as "header1". The temporary byte array behind constData()
            // lives until the end of the full expression, long enough for prop to build its key
            // from it.
            for (int c = 0; c < table->columnCount(); ++c)
                EXPECT_EQ(table->horizontalHeaderItem(c)->text(),
                          prop(QStringLiteral("header%1").arg(c).toLatin1().constData()));
            // Compares two truth values, so it also fails when the table is not editable but its
            // row lacks edit "none".
            EXPECT_EQ(table->editTriggers() == QAbstractItemView::NoEditTriggers, prop("edit") == QLatin1String("none"))
                << "edit triggers";
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            EXPECT_EQ(QString::number(tree->columnCount()), prop("columns"));
            for (int c = 0; c < tree->columnCount(); ++c)
                EXPECT_EQ(tree->headerItem()->text(c), prop(QStringLiteral("header%1").arg(c).toLatin1().constData()));
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            // A row without "readonly" expects an editable text field.
            EXPECT_EQ(edit->isReadOnly(), prop("readonly") == QLatin1String("1"));
        }
    }

    // Settings are read with at(), which throws on a missing key, so an action's row must carry
    // shortcut, tooltip, icon and checkable even when they are empty. gtest reports the exception
    // as a failure and ends the test.
    void check_action(const FormRow& row, QAction* action)
    {
        EXPECT_EQ(action->text(), row.text);
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        // PortableText gives the same spelling on each platform and in each language, for example
        // "Ctrl+O". An action without a shortcut gives an empty string, which the row must hold as
        // well.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), row.props.at(QStringLiteral("shortcut")));
        // An action without a tool tip of its own returns one derived from its text, so an empty
        // cell cannot be compared.
        if (!row.props.at(QStringLiteral("tooltip")).isEmpty()) {
            EXPECT_EQ(action->toolTip(), row.props.at(QStringLiteral("tooltip")));
        }
        const bool has_icon = row.props.at(QStringLiteral("icon")) == QLatin1String("1");
        EXPECT_EQ(!action->icon().pixmap(16, 16).isNull(), has_icon) << "icon image";
        EXPECT_EQ(action->isCheckable(), row.props.at(QStringLiteral("checkable")) == "1");
        EXPECT_EQ(action->isChecked(), row.value == QLatin1String("1"));
    }

    // There is no parent check, since a spacer is not a QObject; its place in the layout is found
    // by pointer.
    void check_spacer(const FormRow& row, QSpacerItem* spacer)
    {
        EXPECT_EQ(size_text(spacer->sizeHint()), row.props.at(QStringLiteral("hint")));
        EXPECT_EQ(policy_text(spacer->sizePolicy()), row.props.at(QStringLiteral("policy")));
        check_place(row, nullptr, spacer);
    }
};

//! Spacers are no objects: the table names them by their member.
QSpacerItem* spacer_member(Ui_MainWindow& ui, const QString& name)
{
    QSpacerItem* result = nullptr;
    const auto consider = [&](const char* member_name, auto* member) {
        // The lambda is instantiated for each member type. The discarded branch is what lets it
        // compile, because a widget pointer could not be assigned to result.
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(member)>, QSpacerItem>) {
            if (name == QLatin1String(member_name))
                result = member;
        }
    };
// The included list expands FORM_MEMBER once per entry. The macro is removed again afterwards so
// that a later test can include the same list with another meaning.
#define FORM_MEMBER(member) consider(#member, ui.member);
#include "FormMembers.inc"
#undef FORM_MEMBER
    return result;
}

} // namespace

// Goes from the table to the form; TheTableHoldsEveryNamedObjectOfTheForm goes the other way. A
// change to the form's members needs the table, the member list and the count of 713 in both tests
// kept in step.
TEST_F(FormDump, EveryMemberOfTheTableIsBuiltAsDescribed)
{
    const std::vector<FormRow> rows = read_form_table();
    ASSERT_EQ(rows.size(), 713u);
    for (const FormRow& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // Spacers must be handled before the lookup by object name, which cannot find them.
        if (row.class_name == QLatin1String("QSpacerItem")) {
            QSpacerItem* const spacer = spacer_member(ui, row.name);
            ASSERT_NE(spacer, nullptr);
            check_spacer(row, spacer);
            continue;
        }
        QObject* const object = form_child<QObject>(window, row.name);
        // In the test body this ends the whole test at the first missing object, whereas the
        // assertions inside the check methods only cut short the current one.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(class_of(object), row.class_name);
        check_parent(row, object);
        check_place(row, object, nullptr);
        // Layouts and other objects that are neither actions nor widgets are done after class,
        // parent and place.
        if (auto* action = qobject_cast<QAction*>(object))
            check_action(row, action);
        else if (object->isWidgetType())
            check_widget(row, static_cast<QWidget*>(object));
    }
}

// Every member of the record points at the object of its own name.
TEST_F(FormDump, EveryMemberPointsAtTheObjectOfItsName)
{
    int members = 0;
    // The assertion returns from the lambda only, so a null member is reported and the following
    // ones are still checked. It is counted first, which keeps the total right in that case.
    const auto check = [&](const char* name, auto* member) {
        ++members;
        SCOPED_TRACE(name);
        ASSERT_NE(member, nullptr);
        if constexpr (std::is_base_of_v<QObject, std::remove_pointer_t<decltype(member)>>) {
            EXPECT_EQ(member->objectName(), QString::fromLatin1(name));
        } else {
            // Without an object name to compare, a spacer is looked up by its member name and must
            // come back as the same pointer.
            EXPECT_EQ(spacer_member(ui, QString::fromLatin1(name)), member);
        }
    };
#define FORM_MEMBER(member) check(#member, ui.member);
#include "FormMembers.inc"
#undef FORM_MEMBER
    EXPECT_EQ(members, 713);
}

// No named object of the form is missing from the table. Widgets that build
// their own contents (plots, tables, pages of other parts) are not the
// form's.
TEST_F(FormDump, TheTableHoldsEveryNamedObjectOfTheForm)
{
    std::set<QString> described;
    for (const FormRow& row : read_form_table())
        described.insert(row.name);
    for (QObject* object : window.findChildren<QObject*>()) {
        const QString name = object->objectName();
        // Unnamed objects cannot be matched with a row, and the "qt_" prefix marks the toolkit's
        // internal objects.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || inside_self_built(object))
            continue;
        // The toolkit's own parts: the tab bars' scroll buttons and the
        // main window's layout.
        if (qobject_cast<QTabBar*>(object->parent()) != nullptr || object->inherits("QMainWindowLayout"))
            continue;
        // A set holds a name at most once, so the count is 1 for a described name and 0 for one
        // missing from the table.
        EXPECT_EQ(described.count(name), 1u) << name.toStdString();
    }
}
