#pragma once
// "Block No": asks for a new number for a block whose number is taken (a pasted block).
// It proposes the first free number; a number past the model's last user block is
// refused, and a number another block has needs the user's word that it be overwritten.

#include "ui/dialogs/CDiaGeneral.h"

#include <cstdint>

class QLineEdit;

namespace td {

class CDiaBlockChange : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t { kCurrentNo = 332, kNewNo = 333 };

    CDiaBlockChange(int32_t currentNo, QWidget* parent = nullptr);

    // The number chosen; readable after OK.
    int32_t GetNewNo() const { return m_newNo; }

    bool Validate() override;

protected:
    void OnOK() override;

private:
    QLineEdit* m_current;
    QLineEdit* m_new;
    int32_t m_newNo = -1;
};

} // namespace td
