#pragma once
// Answers the colour choice that a test's next step opens, as a user does: a click on one
// cell of its grid, which takes that cell's colour and closes the choice.

#include "support/WhenModal.h"
#include "ui/controls/CColorSelect.h"
#include "ui/controls/CDiaColor.h"

#include <QTest>

namespace td::test {

inline void WhenColourChoiceClickCell(int cell)
{
    WhenModal([cell](QWidget* dialog) {
        auto* choice = qobject_cast<CDiaColor*>(dialog);
        ASSERT_NE(choice, nullptr) << "not the colour choice";
        CColorSelect* grid = choice->GetGrid();
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(cell).center());
    });
}

} // namespace td::test
