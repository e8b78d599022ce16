#include "ui/settings/FillRecipeDirectoryCombo.h"

#include "core/ProjectAccessors.h"
#include "setup/DSetupRecipeSignals.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>

namespace td {

void FillRecipeDirectoryCombo(QComboBox& combo, int32_t directory, bool select)
{
    DSetupRecipeSignals* recipes = GetSetupRecipeSignals();
    if (!recipes)
        return;
    // Adding to an empty box selects its first item: the selection the box had comes back
    // unless the directory's own item is chosen.
    const int before = combo.currentIndex();
    int chosen = -1;
    for (size_t n = 0; n < DSetupRecipeSignals::kDirectoryCount; ++n) {
        const std::string& name = recipes->directory[n].Get();
        if (name.empty())
            continue;
        const int32_t number = static_cast<int32_t>(n) + 1;
        combo.addItem(FromAnsi(name), number);
        if (number == directory)
            chosen = combo.count() - 1;
    }
    combo.setCurrentIndex(select && chosen >= 0 ? chosen : before);
}

} // namespace td
