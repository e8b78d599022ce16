#include "ui/sheets/LibraryChoice.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

#include <string>

namespace td {

namespace {

QString shownName(const std::string& oem, const QWidget& control)
{
    return FromAnsi(ControlNeedsOemConversion(&control) ? OemToAnsi(oem) : oem);
}

// The tables numbered from the first language table on hold the application's languages.
bool isMessageLibrary(const DTextLibraryTable& table)
{
    return table.GetNumber() < DTextLibraryTable::kUserLanguageBase;
}

template <class Visit>
void forEachMessageLibrary(Visit visit)
{
    DTextLibrary* library = GetTextLibrary();
    for (int32_t i = 0; library && i < library->GetCount(); ++i)
        if (DTextLibraryTable* table = library->GetTableAt(i); table && isMessageLibrary(*table) && !visit(*table))
            return;
}

} // namespace

void FillLibraryCombos(QComboBox& numbers, QComboBox& names)
{
    numbers.clear();
    names.clear();
    forEachMessageLibrary([&](DTextLibraryTable& table) {
        numbers.addItem(QString::number(table.GetNumber()));
        if (!table.descr.Get().empty())
            names.addItem(shownName(table.descr.Get(), names));
        return true;
    });
}

void SelectLibraryName(const QString& numberText, QComboBox& names)
{
    const std::optional<uint32_t> number = ParseUInt32Strict(ToAnsi(numberText.trimmed()));
    DTextLibrary* library = GetTextLibrary();
    const int32_t index = number && library ? library->GetTableIndex(*number) : -1;
    DTextLibraryTable* table = index < 0 ? nullptr : library->GetTableAt(index);
    names.setCurrentIndex(table && isMessageLibrary(*table) && !table->descr.Get().empty()
                              ? names.findText(shownName(table->descr.Get(), names), Qt::MatchExactly)
                              : -1);
}

std::optional<uint32_t> LibraryNumberOfName(const QString& shown, const QComboBox& names)
{
    std::string name = ToAnsi(shown);
    if (ControlNeedsOemConversion(&names))
        name = AnsiToOem(name);
    std::optional<uint32_t> found;
    forEachMessageLibrary([&](DTextLibraryTable& table) {
        if (table.descr.Get() == name)
            found = table.GetNumber();
        return !found;
    });
    return found;
}

} // namespace td
