#pragma once
// The edit of a recipe directory name: only ASCII letters, digits and '_' get in. Other
// characters are dropped without a sound, typed or pasted.

#include "ui/controls/CZEVEdit.h"

namespace td {

class CRecipeEdit : public CZEVEditOem {
    Q_OBJECT
public:
    explicit CRecipeEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace td
