/*
 * Fills a combo box with the default entry and a family's scheme names, then selects one of them
 * by name. Index 0 is reserved for the default entry, and the selection relies on that.
 */
#include "ui/project/ColorSchemeList.h"

#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "project/ColorSchemeFile.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

namespace td {

namespace {

constexpr uint32_t kCurrentDefault = 18075;

} // namespace

bool FillColorSchemeList(QComboBox* combo, Terminal& model)
{
    combo->clear();
    combo->addItem(FromAnsi(LoadResString(kCurrentDefault)));
    const std::optional<std::vector<std::string>> names = ListColorSchemes(model);
    for (const std::string& name : names.value_or(std::vector<std::string>{}))
        combo->addItem(QString::fromStdString(OemToUtf8(name)));
    // Qt selects the first item added to an empty combo box, so the selection is taken back here.
    combo->setCurrentIndex(-1);
    return names.has_value();
}

int SelectColorScheme(QComboBox* combo, const std::string& oemName)
{
    // An exact name first: a search by beginning alone would take "Night2" for "Night".
    const std::string name = OemToUtf8(oemName);
    // 0 means both "no match yet" and the default entry; the searches start at 1 and so never
    // compare that entry's text.
    int found = 0;
    for (int n = 1; n < combo->count() && found == 0; ++n) {
        if (EqualsNoCase(combo->itemText(n).toStdString(), name))
            found = n;
    }
    for (int n = 1; n < combo->count() && found == 0 && !name.empty(); ++n) {
        if (StartsWithNoCase(combo->itemText(n).toStdString(), name))
            found = n;
    }
    combo->setCurrentIndex(combo->count() > 0 ? found : -1);
    return combo->currentIndex();
}

} // namespace td
