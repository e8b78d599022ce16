#pragma once
// Picks a language of the current project in the main frame's language box, as a user
// does: the box takes up the project's languages first.

#include "core/ProjectAccessors.h"
#include "project/DProject.h"
#include "ui/shell/CMainFrame.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace td::test {

inline void ChooseLanguage(CMainFrame& frame, int index)
{
    constexpr uint32_t kLanguageBox = 20016;
    frame.UpdateCommandStates();
    auto* combo = qobject_cast<QComboBox*>(frame.GetBarControl(kLanguageBox));
    ASSERT_NE(combo, nullptr);
    const int entry = combo->findData(index);
    ASSERT_GE(entry, 0) << "no language " << index;
    combo->setCurrentIndex(entry);
    emit combo->activated(entry);
    ASSERT_NE(GetCurrentProject(), nullptr);
    ASSERT_EQ(GetCurrentProject()->GetCurrentLanguageIndex(), index);
}

} // namespace td::test
