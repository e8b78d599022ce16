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
    if (select && chosen >= 0)
        combo.setCurrentIndex(chosen);
}

} // namespace td
