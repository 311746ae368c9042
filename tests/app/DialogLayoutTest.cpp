// SPDX-License-Identifier: MIT
// Every dialog template laid out at the common screen scales, offscreen, with the dialog font
// drawn as it would be at that many dots per inch: every control inside the client area, the
// controls the template puts against the right and bottom edges against them, and every text
// whole and clear of the controls beside it, in English and in each translation, whose texts
// are longer. A dialog joins by adding a row to kDialogs.
#include "app/GeneratorDlg.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/TestPasswordDlg.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TextRoom.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

namespace kw::test {
namespace {

struct TDialogRow {
    const char* name;
    const TDialogTemplate& dialog;
    int againstRightAndBottom;  // the control the template puts against both edges, or 0
    // The dialog's own class where it makes controls of its own (banner, link, icon).
    std::unique_ptr<CDialog> (*make)(const TDialogTemplate&);
};

template <typename T>
std::unique_ptr<CDialog> Make(const TDialogTemplate& dialog)
{
    if constexpr (std::is_same_v<T, CDialog>)
        return std::make_unique<CDialog>(dialog);
    else
        return std::make_unique<T>();
}

const TDialogRow kDialogs[] = {
    {"main dialog 102", res::kKeyWrDialog, IDC_PASSWORD_LIST, Make<CDialog>},
    {"test dialog 131", res::kTestPasswordDialog, 0, Make<CTestPasswordDlg>},
    {"about dialog 100", res::kAboutDialog, 0, Make<CAboutDlg>},
    {"site rules dialog 133", res::kGeneratorDialog, 0, Make<CGeneratorDlg>},
};

const int kScales[] = {96, 120, 144, 192};
// English, the source, and the built-in translations.
const char* const kLanguages[] = {"en", "de", "fr"};

// Where a control draws: a slider only along its groove, which the style may inset.
QRect DrawnRect(const QWidget& control)
{
    if (const auto* slider = qobject_cast<const QSlider*>(&control)) {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderGroove, slider);
        return groove.translated(slider->pos());
    }
    return control.geometry();
}

// The pixels a label's text covers, in the dialog.
QRect LabelTextRect(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QRect contents = label.contentsRect().translated(label.pos());
    return {contents.left(), contents.top(), metrics.horizontalAdvance(label.text()),
            metrics.height()};
}

class DialogLayoutTest : public testing::TestWithParam<std::tuple<int, int, const char*>> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(std::get<2>(GetParam()));
        if (language == u"en")
            return;
        ASSERT_TRUE(m_Translator.load(QStringLiteral(":/i18n/keywright_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&m_Translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    QTranslator m_Translator;
};

TEST_P(DialogLayoutTest, ControlsInsideTheClientAreaWithWholeTexts)
{
    const auto [row, dpi, language] = GetParam();
    const TDialogRow& dialogRow = kDialogs[row];
    SCOPED_TRACE(testing::Message() << dialogRow.name << " at " << dpi << " dpi in " << language);
    const std::unique_ptr<CDialog> made = dialogRow.make(dialogRow.dialog);
    CDialog& dialog = *made;
    dialog.SetFontDpi(dpi);
    ASSERT_TRUE(dialog.Create());
    QDialog* window = dialog.Window();
    window->show();

    // The font follows the scale: 8 points are 8 * dpi / 72 pixels.
    EXPECT_NEAR(QFontInfo(window->font()).pixelSize(), dialogRow.dialog.fontPointSize * dpi / 72.0,
                1.0);

    const QRect client = window->rect();
    QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* child) { return child->isWindow(); });  // menus
    ASSERT_EQ(controls.size(), static_cast<qsizetype>(dialogRow.dialog.controls.size()));
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString() + " " +
                     control->metaObject()->className());
        EXPECT_TRUE(client.contains(control->geometry()))
            << "control at " << control->geometry().x() << "," << control->geometry().y() << " "
            << control->width() << "x" << control->height() << " in " << client.width() << "x"
            << client.height();
        EXPECT_EQ(TextShortfall(*control, 0), 0) << "text cut";
    }

    // Labels end a little before what follows them and never touch a control beside them.
    for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        const QRect text = LabelTextRect(*label);
        EXPECT_LT(text.right(), label->geometry().right()) << label->text().toStdString();
        for (const QWidget* other : controls) {
            if (other == label || other->geometry().contains(label->geometry()))
                continue;  // a group box around it
            const QRect drawn = DrawnRect(*other);
            EXPECT_FALSE(text.adjusted(-1, 0, 1, 0).intersects(drawn))
                << '"' << label->text().toStdString() << "\" touches "
                << other->objectName().toStdString();
        }
    }

    if (dialogRow.againstRightAndBottom) {
        // The template ends it one unit short of the edges: touching them, within that unit.
        const QRect edge = dialog.GetDlgItem(dialogRow.againstRightAndBottom)->geometry();
        const int unitX = dialog.Units().ToPixelsX(4) / 4 + 1;
        const int unitY = dialog.Units().ToPixelsY(8) / 8 + 1;
        EXPECT_GE(client.right() - edge.right(), 0);
        EXPECT_LE(client.right() - edge.right(), unitX);
        EXPECT_GE(client.bottom() - edge.bottom(), 0);
        EXPECT_LE(client.bottom() - edge.bottom(), unitY);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DialogLayoutTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kDialogs))),
                                          testing::ValuesIn(kScales),
                                          testing::ValuesIn(kLanguages)),
                         [](const testing::TestParamInfo<std::tuple<int, int, const char*>>& row) {
                             std::string name = kDialogs[std::get<0>(row.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + "_" + std::to_string(std::get<1>(row.param)) + "dpi_" +
                                    std::get<2>(row.param);
                         });

}  // namespace
}  // namespace kw::test
