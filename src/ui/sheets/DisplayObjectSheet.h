#pragma once
// The base of the property sheets of the shapes, clocks, key field, ASCII text, digital
// objects and jump, and of the objects in a text: a general page that describes its own
// binding rows, then "Font" when the sheet takes one and the terminal supports it, the
// access page (the operator input switch and the security level unless the sheet names
// another) when the sheet has one, and "Dynamics" when supported. A sheet whose object
// shows a signal holds its address entry as binder. A sheet whose working copy shares its
// texts with the object guards their wording.

#include "core/DDataField.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/DiaInputMini.h"
#include "ui/sheets/SharedPages.h"

#include <utility>
#include <vector>

namespace td {

class DiaDynamics;
class DiaFont;

// The pages after the general page a sheet takes.
struct DisplaySheetPages {
    bool font = false;
    bool access = false;
};

// The access page's rows: 0 the operator input switch, 1 the security level. Follows
// DescribeRows: beyond them, or without the page, the record is cleared and false.
bool DescribeAccessRows(int& n, FieldBinding& record, DiaInputMini* access, DBoolean& man, DUnsigned& level);

template <class T, class General, class Access = DiaInputMini>
class DisplayObjectSheet : public ObjectSheet<T> {
public:
    // Null without a signal.
    IOAddressEntry* GetBinder() override { return m_binder.GetField() ? &m_binder : nullptr; }

    // The general page's rows, then those of the access page.
    bool DescribeItem(int n, FieldBinding& record) override
    {
        return m_general->DescribeItem(n, record, this->Copy()) || DescribeAccessItem(n, record);
    }

    General* GeneralPage() const { return m_general; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    Access* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

protected:
    DisplayObjectSheet(uint32_t titleId, T& object, TextSharing sharing = TextSharing::None)
        : ObjectSheet<T>(titleId, object, sharing)
    {
    }

    void AddPages(General* general, DisplaySheetPages pages)
    {
        m_general = general;
        this->AddPage(general);
        if (pages.font)
            m_font = AddFontPage(*this, this->Copy());
        m_access = AddAccessPage<Access>(*this, pages.access);
        m_dynamics = AddDynamicsPage(*this, this->Copy());
    }

    // The access page's rows; base none.
    virtual bool DescribeAccessItem(int& n, FieldBinding& record)
    {
        (void)n;
        record.Clear();
        return false;
    }

    IOAddressEntry& Binder() { return m_binder; }

private:
    IOAddressEntry m_binder;
    General* m_general = nullptr;
    DiaFont* m_font = nullptr;
    Access* m_access = nullptr;
    DiaDynamics* m_dynamics = nullptr;
};

} // namespace td
