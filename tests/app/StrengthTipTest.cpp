// SPDX-License-Identifier: MIT
// The Generate button's tool tip follows the options as the controls show them, offscreen.
#include "tests/app/MainDialogFixture.h"

#include "platform/ui/SliderCtrl.h"
#include "res/ResourceIds.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <ostream>

namespace kw::test {
namespace {

// Checks that the tool tip of the Generate control is worked out anew whenever an option control
// changes. Each row pairs a change to the dialog with the exact tip expected after it. The one
// parameterised test opens a dialog, confirms the tip of the defaults, applies the change and
// compares. Generate is never clicked, so the tip has to follow the change of the controls alone.
struct TTipCase {
    const char* name;
    std::function<void(CKeyWrDlg&)> change;
    const char* tip;

    // GoogleTest finds this through argument-dependent lookup and prints the row's name instead of
    // the object's bytes.
    friend void PrintTo(const TTipCase& row, std::ostream* out) { *out << row.name; }
};

class StrengthTipTest : public MainDialogTest, public testing::WithParamInterface<TTipCase> {};

void Tick(CKeyWrDlg& dialog, int id, bool ticked)
{
    dialog.control<QCheckBox>(id)->setChecked(ticked);
}

void Type(CKeyWrDlg& dialog, int id, const QString& text)
{
    dialog.control<QLineEdit>(id)->setText(text);
}

// The stored defaults: lower case, six characters, 6 log2 26 = 28.2 bits.
constexpr const char* kDefaults = "Each password: 28.2 bits of entropy (guessing floor 28.2 bits)";

TEST_P(StrengthTipTest, ShowsTheFigureOfTheOptionsShown)
{
    const std::unique_ptr<CKeyWrDlg> dialog = Open();
    QWidget* generate = dialog->GetDlgItem(IDC_GENERATE);
    // Fixes the starting point, so a row that expects another tip can pass only if its change
    // replaced this one.
    EXPECT_EQ(generate->toolTip(), kDefaults);
    GetParam().change(*dialog);
    EXPECT_EQ(generate->toolTip(), GetParam().tip);
}

// With equally likely symbols the figure is length times log2 of their number: 6 x 5.17 = 31.0 for
// 36 symbols, 16 x 4.70 = 75.2 and 99 x 4.70 = 465.3 for 26.
const TTipCase kTipCases[] = {
    // 36 entries, six characters.
    {"TickNumerals", [](CKeyWrDlg& d) { Tick(d, IDC_NUMERALS, true); },
     "Each password: 31.0 bits of entropy (guessing floor 31.0 bits)"},
    {"TypeLength", [](CKeyWrDlg& d) { Type(d, IDC_LENGTH, "16"); },
     "Each password: 75.2 bits of entropy (guessing floor 75.2 bits)"},
    // Generate holds the length to the spin's 99.
    {"LengthBeyondTheSpin", [](CKeyWrDlg& d) { Type(d, IDC_LENGTH, "500"); },
     "Each password: 465.3 bits of entropy (guessing floor 465.3 bits)"},
    // A box without a number leaves the length last read.
    {"LengthNotANumber", [](CKeyWrDlg& d) { Type(d, IDC_LENGTH, "x"); }, kDefaults},
    {"PronounceLevelTwo",
     [](CKeyWrDlg& d) {
         Tick(d, IDC_PRONONCE, true);
         d.control<CSliderCtrl>(IDC_PRONONCE_SLIDER)->SetPos(2);
     },
     "Each password: 21.5 bits of entropy (guessing floor 21.1 bits)"},
    {"OwnSymbols",
     [](CKeyWrDlg& d) {
         Tick(d, IDC_LOWERCASE, false);
         Tick(d, IDC_OTHER, true);
         // The repeated "a" weighs double. At odds of 2/3 and 1/3 a character carries 0.918 bits,
         // so four give 3.7; the floor counts only the likeliest one, log2(3/2) = 0.585, so four
         // give 2.3.
         Type(d, IDC_OTHER_SYMBOLS, "aab");
         Type(d, IDC_LENGTH, "4");
     },
     "Each password: 3.7 bits of entropy (guessing floor 2.3 bits)"},
    {"NoClass", [](CKeyWrDlg& d) { Tick(d, IDC_LOWERCASE, false); },
     "These options make no password"},
    {"DubiousOnly",
     [](CKeyWrDlg& d) {
         Tick(d, IDC_LOWERCASE, false);
         Tick(d, IDC_DUBIOUS, true);
     },
     "These options make only the text \"ERROR\""},
};

// Row names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, StrengthTipTest, testing::ValuesIn(kTipCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kw::test
