// SPDX-License-Identifier: MIT
// What a screen reader hears for each control of the main dialog, and that nothing is silent.
#include "tests/app/MainDialogFixture.h"
#include "tests/support/SpokenWidgets.h"

#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "tests/support/AccessibleName.h"

#include <QAccessible>
#include <QLabel>

namespace kw::test {
namespace {

// Checks the names that assistive technology gets from the open main dialog, first broadly and
// then by exact value. One test walks the widgets that SpokenWidgets finds and rejects blank
// names; the other compares chosen controls with their expected names and looks at the banner's
// description. A renamed control text or accessible text may need a matching change here.
TEST_F(MainDialogTest, EveryControlHasAnAccessibleName)
{
    auto dialog = Open();
    const QList<QWidget*> widgets = SpokenWidgets(dialog->Window());
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty or short.
    EXPECT_GE(widgets.size(), static_cast<qsizetype>(res::kKeyWrDialog.controls.size()));
    for (QWidget* w : widgets) {
        // The cast serves the failure message alone: it adds a label's text, and an empty string
        // for other widgets.
        const auto* label = qobject_cast<QLabel*>(w);
        EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " "
            << (label ? label->text().toStdString() : std::string());
    }
}

TEST_F(MainDialogTest, ControlsWithoutTextOfTheirOwnAreNamedForWhatTheyHold)
{
    auto dialog = Open();
    // Edit boxes are expected to carry the label's text with its colon, as in "Length:", while the
    // arrows beside them have names of their own so that the two can be told apart.
    const std::pair<int, const char*> names[] = {
        {IDC_LENGTH, "Length:"},
        {IDC_QUANTITY, "Quantity:"},
        {IDC_LENGTH_SPIN, "Length arrows"},
        {IDC_QUANTITY_SPIN, "Quantity arrows"},
        {IDC_PASSWORD_LIST, "Passwords"},
        {IDC_PRONONCE_SLIDER, "Pronouncing level"},
        {IDC_OTHER_SYMBOLS, "Your symbols"},
        {IDC_UPPERCASE, "Upper case letters (A - Z)"},
        {IDC_GENERATE, "Generate"},
    };
    for (auto [id, name] : names)
        EXPECT_EQ(AccessibleName(dialog->GetDlgItem(id)), name) << id;
    // The banner says where it leads.
    QAccessibleInterface* banner =
        QAccessible::queryAccessibleInterface(dialog->GetDlgItem(IDC_BANNER));
    // Must be an assertion that ends the test, since the next lines dereference the pointer.
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->text(QAccessible::Name).contains("web site"));
    EXPECT_TRUE(banner->text(QAccessible::Description).contains("brindlewick.example"));
}

}  // namespace
}  // namespace kw::test
