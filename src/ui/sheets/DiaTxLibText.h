#pragma once
// The property sheet of a message in a text block: "General" with its signal and "Access".

#include "objects/text/DTxLibText.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectSheet.h"

namespace td {

class DiaLibTextInput;
class DiaTxLibTextGeneral;

class DiaTxLibText : public ObjectSheet<DTxLibText> {
public:
    static constexpr uint32_t kTitle = 15470;

    explicit DiaTxLibText(DTxLibText& object);

    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override;

    DiaTxLibTextGeneral* GeneralPage() const { return m_general; }
    DiaLibTextInput* AccessPage() const { return m_access; }

private:
    IOAddressEntry m_binder;
    DiaTxLibTextGeneral* m_general;
    DiaLibTextInput* m_access;
};

} // namespace td
