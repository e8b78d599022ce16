#pragma once
// The base of the property sheets of the objects that show or enter one analog signal, on
// a graphic block or in a text. The sheet holds the address entry of the general page's
// signal (its binder, stored into the working copy before the copy is written back) and
// binds every page's items from its binding table. The scaled graphic objects take the
// terminal's default size for their direction when they are created, both when the sheet
// opens and when it writes back.

#include "objects/graphics/DGrObject.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/dialogs/ObjectSheet.h"
#include "ui/sheets/AnalogGeneralPage.h"
#include "ui/sheets/AnalogSheetItems.h"
#include "ui/sheets/DiaGrAnaNumericInput.h"
#include "ui/sheets/DiaInputMini.h"
#include "ui/sheets/SharedPages.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace td {

class DiaDynamics;
class DiaFont;

template <class T>
class AnalogObjectSheet : public ObjectSheet<T> {
public:
    using Item = AnalogItem<T>;

    IOAddressEntry* GetBinder() override { return &m_binder; }
    bool DescribeItem(int n, FieldBinding& record) override
    {
        if (n < 0 || static_cast<size_t>(n) >= m_items.size())
            return false;
        const Item& item = m_items[static_cast<size_t>(n)];
        QWidget* owner = item.spec.page == AnalogItemPage::General ? static_cast<QWidget*>(m_general) : m_access;
        DescribeAnalogItem(record, item.spec, item.field(this->Copy()), owner, m_access,
                           m_values[static_cast<size_t>(n)]);
        return true;
    }

    AnalogGeneralPage* GeneralPage() const { return m_general; }
    // Null for a page the sheet does not have.
    DiaFont* FontPage() const { return m_font; }
    DiaInputMini* AccessPage() const { return m_access; }
    DiaDynamics* DynamicsPage() const { return m_dynamics; }

protected:
    // scaled: a created object takes the default size, and the general page's range, offset
    // and gain edits are attached to the binder.
    AnalogObjectSheet(uint32_t titleId, T& object, std::span<const Item> items, bool scaled)
        : ObjectSheet<T>(titleId, object), m_items(items), m_values(items.size()), m_scaled(scaled)
    {
    }

    // The general page first, then "Font" when supported, the access page when given and
    // "Dynamics" when supported.
    void AddPages(AnalogGeneralPage* general, DiaInputMini* access)
    {
        AddGeneralPage(general);
        m_font = AddFontPage(*this, this->Copy());
        AddAccessPage(access);
        m_dynamics = AddDynamicsPage(*this, this->Copy());
    }
    void AddGeneralPage(AnalogGeneralPage* general)
    {
        m_general = general;
        this->AddPage(general);
    }
    // The access page when given.
    void AddAccessPage(DiaInputMini* access)
    {
        m_access = access;
        if (access)
            this->AddPage(access);
    }

    void PrepareCopy() override { giveDefaultSize(); }
    void PrepareApply() override { giveDefaultSize(); }
    void InitBinder() override
    {
        if (!m_scaled)
            return;
        IOAddressEntry::Scaling scaling;
        scaling.offset = m_general->Edit(AnalogGeneralPage::kOffsetEditId);
        scaling.gain = m_general->Edit(AnalogGeneralPage::kGainEditId);
        scaling.rangeMin = m_general->Edit(AnalogGeneralPage::kMinEditId);
        scaling.rangeMax = m_general->Edit(AnalogGeneralPage::kMaxEditId);
        m_binder.AttachScaling(scaling);
    }

    // The scaling group of a numeric display: the access page's input range, which the
    // driver's range of a chosen data type fills, and, where the terminal scales the value,
    // the general page's offset, gain, decimals and positions with the variables of the
    // gain and offset items. The general page's calculator works on the access page's range.
    void AttachNumericScaling(bool scaled, int gainItem, int offsetItem)
    {
        auto& input = static_cast<DiaGrAnaNumericInput&>(*m_access);
        IOAddressEntry::Scaling scaling;
        if (scaled) {
            scaling.offset = m_general->Edit(AnalogGeneralPage::kOffsetEditId);
            scaling.gain = m_general->Edit(AnalogGeneralPage::kGainEditId);
            scaling.decimals = m_general->Edit(AnalogGeneralPage::kDecimalsId);
            scaling.width = m_general->Edit(AnalogGeneralPage::kPositionsId);
            scaling.gainValue = &Value(gainItem).real;
            scaling.offsetValue = &Value(offsetItem).real;
        }
        // Null while the access page has not been shown: its variables take the range then.
        scaling.rangeMin = input.MinEdit();
        scaling.rangeMax = input.MaxEdit();
        scaling.fillRange = true;
        scaling.rangeMinValue = &input.minValue;
        scaling.rangeMaxValue = &input.maxValue;
        scaling.itemsPage = m_general;
        scaling.storePage = &input;
        m_binder.AttachScaling(scaling);
        m_general->SetInputPage(&input);
    }

    // The sheet-held variable of item n.
    AnalogItemValue& Value(int n) { return m_values[static_cast<size_t>(n)]; }
    IOAddressEntry& Binder() { return m_binder; }

private:
    // A text object has a number of positions in place of a size.
    void giveDefaultSize()
    {
        if constexpr (std::derived_from<T, DGrObject>) {
            if (!m_scaled || !this->IsNewObject())
                return;
            if (auto* family = T::Converter())
                family->SetDefaultSize(this->Copy());
        }
    }

    std::span<const Item> m_items;
    std::vector<AnalogItemValue> m_values;
    bool m_scaled;
    IOAddressEntry m_binder;
    AnalogGeneralPage* m_general = nullptr;
    DiaFont* m_font = nullptr;
    DiaInputMini* m_access = nullptr;
    DiaDynamics* m_dynamics = nullptr;
};

} // namespace td
