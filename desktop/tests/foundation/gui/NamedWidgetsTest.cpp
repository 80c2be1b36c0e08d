#include "foundation/gui/NamedWidgets.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

//! A form of two levels: a group with labels "a" and "b", and "c" directly
//! below the root, which a search by name meets before the group's labels;
//! and a widget outside the form.
struct SmallForm {
    SmallForm()
    {
        group->setObjectName("group");
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
    }
    QWidget elsewhere;
    QWidget root;
    QWidget* group = new QWidget(&root);
    QLabel* a = new QLabel(group);
    QLabel* b = new QLabel(group);
    QLabel* c = new QLabel(&root);
};

} // namespace

TEST(NamedWidgets, AnswersAsASearchOfTheFormAfterItChanges)
{
    struct Case {
        const char* what;
        //! Changes the form after "a" and "b" were looked up once.
        std::function<void(SmallForm&)> change;
        const char* name;
    };
    const Case cases[] = {
        {"unchanged", [](SmallForm&) {}, "a"},
        {"looked-up widget deleted", [](SmallForm& f) { delete f.a; }, "a"},
        {"deleted and built again under the name",
         [](SmallForm& f) {
             delete f.a;
             (new QLabel(f.group))->setObjectName("a");
         },
         "a"},
        {"renamed", [](SmallForm& f) { f.a->setObjectName("renamed"); }, "a"},
        {"found under its new name", [](SmallForm& f) { f.a->setObjectName("renamed"); }, "renamed"},
        {"moved out of the form", [](SmallForm& f) { f.a->setParent(&f.elsewhere); }, "a"},
        {"built after a look-up that missed", [](SmallForm& f) { (new QLabel(f.group))->setObjectName("late"); },
         "late"},
        {"direct child before the group's", [](SmallForm&) {}, "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallForm form;
        EXPECT_EQ(named_widget(&form.root, "a"), form.a);
        EXPECT_EQ(named_widget(&form.root, "b"), form.b);
        EXPECT_EQ(named_widget(&form.root, "late"), nullptr);
        c.change(form);
        EXPECT_EQ(named_widget(&form.root, c.name), form.root.findChild<QWidget*>(c.name));
        EXPECT_EQ(named_widget(&form.root, "b"), form.b);
    }
}

TEST(NamedWidgets, NullRootAndOneIndexPerRoot)
{
    EXPECT_EQ(named_widget(nullptr, "a"), nullptr);
    SmallForm form;
    named_widget(&form.root, "a");
    named_widget(&form.root, "b");
    EXPECT_EQ(form.root.findChildren<glacimo::desktop::NamedWidgetIndex*>().size(), 1);
    // The index is no widget: whatever walks the form's widgets never meets it.
    EXPECT_EQ(form.root.findChildren<QWidget*>().size(), 4);
}
