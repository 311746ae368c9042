// SPDX-License-Identifier: MIT
#include "res/TranslatableTexts.h"

#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace kw::res {
namespace {

// Whether a control of this kind shows its template text (or, for an icon, speaks it).
bool ShowsText(const TControlTemplate& control)
{
    // Kinds that fall to the default, such as edit boxes and pictures, are left out even if their
    // template text is not empty.
    switch (control.kind) {
    case ControlKind::Label:
        return control.id != IDC_LINK;  // an address, the same in every language
    case ControlKind::Icon:
    case ControlKind::GroupBox:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return true;
    default:
        return false;
    }
}

// Both kinds of push button get the same word, since being the default makes no difference to a
// translator. A plain label reaches the default branch.
const char* KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Icon:
        return "icon";
    case ControlKind::GroupBox:
        return "group box";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return "button";
    default:
        return "label";
    }
}

// These kinds show no caption of their own, so a label placed before one of them serves as its
// name.
bool TakesALabel(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::Trackbar ||
           kind == ControlKind::ListView;
}

// A label without an ID names the box it stands before, or else the control it follows.
QString UnnamedLabelComment(std::span<const TControlTemplate> controls, std::size_t index)
{
    // The following box wins over the preceding control. In the test password dialog "New
    // password:" at index 1 is followed by an edit box with a positive ID, so the comment is
    // "label before" and that ID.
    if (index + 1 < controls.size() && controls[index + 1].id > 0 &&
        TakesALabel(controls[index + 1].kind))
        return QStringLiteral("label before %1").arg(controls[index + 1].id);
    // Testing index first keeps the unsigned index - 1 from wrapping round at the first control.
    if (index > 0 && controls[index - 1].id > 0)
        return QStringLiteral("label after %1").arg(controls[index - 1].id);
    return QStringLiteral("label");
}

// Picks the wording from the most specific case to the general one: icons, then labels without an
// ID, then the rest as number and kind.
QString ControlComment(std::span<const TControlTemplate> controls, std::size_t index)
{
    const TControlTemplate& control = controls[index];
    // An icon is identified by its resource rather than its control ID, because the picture is
    // what the translator has to describe.
    if (control.kind == ControlKind::Icon)
        return QStringLiteral("icon %1, what a screen reader calls it").arg(control.resource);
    if (control.id <= 0 && control.kind == ControlKind::Label)
        return UnnamedLabelComment(controls, index);
    // A control without an ID has -1 in the template; it is written as 0, so an unnumbered check
    // box gives "0 check box".
    return QStringLiteral("%1 %2").arg(std::max(control.id, 0)).arg(KindName(control.kind));
}

}  // namespace

// The caption comes first, then the controls that show text, then the accessible names, each
// followed by its description if it has one.
std::vector<TTranslatableText> DialogTexts(const TDialogTemplate& dialog)
{
    // Only the pointer is stored in each entry, so the context string must outlive the returned
    // vector.
    const char* const context = dialog.textContext;
    std::vector<TTranslatableText> texts{{context, QString::fromUtf16(dialog.caption),
                                          QStringLiteral("caption of dialog %1").arg(dialog.id),
                                          dialog.id}};
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const TControlTemplate& control = dialog.controls[i];
        // Both a null and an empty text are skipped, as there is nothing to translate.
        if (ShowsText(control) && control.text && *control.text)
            texts.push_back({context, QString::fromUtf16(control.text),
                             ControlComment(dialog.controls, i), std::max(control.id, 0),
                             control.id, control.kind});
    }
    for (const TAccessibleText& entry : dialog.accessibleTexts) {
        texts.push_back({context, QString::fromUtf16(entry.name),
                         QStringLiteral("%1 accessible name").arg(entry.id), entry.id});
        // A null description adds no entry; the name before it is added regardless.
        if (entry.description)
            texts.push_back({context, QString::fromUtf16(entry.description),
                             QStringLiteral("%1 accessible description").arg(entry.id), entry.id});
    }
    return texts;
}

std::vector<TTranslatableText> TranslatableTexts()
{
    std::vector<TTranslatableText> texts;
    for (const TStringResource& entry : StringTable()) {
        QString comment = QStringLiteral("string %1").arg(entry.id);
        // The note is appended after arg() has run. Were it part of the format, its own %1 would
        // be replaced by the ID.
        if (entry.note)
            comment += QStringLiteral(": ") + QString::fromUtf8(entry.note);
        texts.push_back({"StringTable", QString::fromUtf16(entry.text), comment, entry.id});
    }
    // The dialogs follow the order of this list, not that of their declarations. Each call returns
    // a temporary vector that lives until its loop ends, so its texts can be moved out.
    for (const TDialogTemplate* dialog :
         {&kKeyWrDialog, &kAboutDialog, &kTestPasswordDialog, &kGeneratorDialog})
        for (TTranslatableText& text : DialogTexts(*dialog))
            texts.push_back(std::move(text));
    // Items with a null text are passed over. The others are numbered by menu and command, as in
    // "menu 132, 5" for a command 5.
    for (const TMenuPopup& popup : kListMenu.popups)
        for (const TMenuItem& item : popup.items)
            if (item.text)
                texts.push_back({"Menu", QString::fromUtf16(item.text),
                                 QStringLiteral("menu %1, %2").arg(kListMenu.id).arg(item.command),
                                 item.command});
    return texts;
}

}  // namespace kw::res
