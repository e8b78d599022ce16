/*
 * Fills combo boxes from fields, the project's symbols and the security levels, then selects the
 * item that matches a field's text. The fill functions only append and never clear, so a combo box
 * must arrive empty unless its old items are meant to stay. Selection goes by text and not by item
 * data, so it has to follow the fill. The two security level combos rely on equal indexes: item n
 * of one belongs to item n of the other.
 */
#include "ui/dialogs/ComboChoices.h"

#include "core/DDataField.h"
#include "core/FindField.h"
#include "core/ProjectAccessors.h"
#include "core/fields/FieldChoices.h"
#include "core/fields/RefinementKinds.h"
#include "objects/lists/DPassword.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "platform/CodePage.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

namespace td {

namespace {

bool selectTextInCombo(QComboBox& combo, const std::string& text)
{
    // A fixed-string match compares whole texts without regard to case.
    const int index = combo.findText(FromAnsi(text), Qt::MatchFixedString);
    // With no match the index is -1, which clears the selection. This matters because Qt selects
    // the first item added to an empty combo box by itself, and that item would otherwise pass for
    // the field's value.
    combo.setCurrentIndex(index);
    return index >= 0;
}

} // namespace

void FillComboFromChoices(const DDataField& field, QComboBox& combo)
{
    ForEachAcceptedChoice(field, [&combo](int n, const char* text) { combo.addItem(FromAnsi(text), n); });
}

bool SelectFieldTextInCombo(const DDataField& field, QComboBox& combo)
{
    std::string text;
    field.GetText(text);
    return selectTextInCombo(combo, text);
}

bool FillComboAndSelect(const DDataField& field, QComboBox& combo)
{
    FillComboFromChoices(field, combo);
    return SelectFieldTextInCombo(field, combo);
}

bool FillComboAndSelectText(const DDataField& field, QComboBox& combo, const std::string& text)
{
    FillComboFromChoices(field, combo);
    return selectTextInCombo(combo, text);
}

void FillSymbolNameCombo(QComboBox& combo)
{
    // Asked once for the whole list, as the answer depends on the combo box and not on the name.
    const bool convert = ControlNeedsOemConversion(&combo);
    const auto add = [&combo, convert](const std::string& name) {
        combo.addItem(FromAnsi(convert ? OemToAnsi(name) : name));
    };
    if (DSymbolContainer* symbols = GetSymbolContainer()) {
        DContainer::Position at;
        for (DBase* symbol = symbols->GetFirst(at); symbol; symbol = symbols->GetNext(at))
            add(static_cast<DSymbol*>(symbol)->GetDisplayName());
    }
    Terminal* terminal = GetCurrentTerminal();
    const BuiltInSymbol* builtIn = nullptr;
    // Built-in symbols are numbered from 0 without a known count: the loop ends at the first index
    // that is refused or yields null. Without a terminal none are added.
    for (int32_t index = 0; terminal && terminal->GetBuiltInSymbol(index, builtIn) && builtIn; ++index)
        add(builtIn->name);
}

bool FillSymbolNameComboAndSelect(const DDataField& field, QComboBox& combo)
{
    FillSymbolNameCombo(combo);
    return SelectFieldTextInCombo(field, combo);
}

void FillLanguageTextCombos(QComboBox& numberCombo, QComboBox& textCombo, const DPassword& passwords)
{
    // Level 0 has no name, so both combos start with an extra item and the index equals the level.
    // Level 3 is item 3 in both, and its name comes from names[2].
    numberCombo.addItem(QStringLiteral("0"));
    textCombo.addItem(QString());
    for (int level = 0; level < DPassword::kLevels; ++level) {
        numberCombo.addItem(QString::number(level + 1));
        std::string name;
        passwords.names[level].GetText(name);
        if (ControlNeedsOemConversion(&textCombo))
            name = OemToAnsi(name);
        textCombo.addItem(FromAnsi(name));
    }
}

DDataField* SetupSecurityLevelPair(QComboBox& levelCombo, QComboBox& nameCombo, DBase* object)
{
    DDataField* field = object ? FindFieldOfKind(*object, FieldKind::SecurityLevel) : nullptr;
    if (!field || !field->IsSupported())
        return nullptr;
    // Stands in when no project password object exists, so that the pair still gets its full set
    // of items.
    const DPassword none;
    const DPassword* passwords = GetProjectPassword();
    FillLanguageTextCombos(levelCombo, nameCombo, passwords ? *passwords : none);
    std::string text;
    field->GetText(text);
    levelCombo.setCurrentIndex(levelCombo.findText(FromAnsi(text), Qt::MatchExactly));
    // Copies the index the level combo ended up with, so a text without a match (-1) leaves both
    // combos without a selection.
    nameCombo.setCurrentIndex(levelCombo.currentIndex());
    // activated is emitted for the user's choice only, not for setCurrentIndex. The two
    // connections therefore cannot set each other off in a loop.
    QObject::connect(&nameCombo, &QComboBox::activated, &levelCombo, &QComboBox::setCurrentIndex);
    QObject::connect(&levelCombo, &QComboBox::activated, &nameCombo, &QComboBox::setCurrentIndex);
    return field;
}

} // namespace td
