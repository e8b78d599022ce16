#pragma once
// "Confirm I/O change": walks the references of a cross-reference table and changes them,
// each after the user's Yes, or all at once. In address mode a reference moves with the
// range From to End onto the range that starts at To and keeps its own data type and
// second number; in station mode the references of one JDTP station get another station,
// or none. Changes are written into the project at once; Cancel keeps those made so far.
//
// A field is offered once a run, also when the table lists it under several addresses (a
// text whose later words lie in the range): moving it a second time would move it past
// its place.

#include "core/fields/DIOValue.h"
#include "driverhost/CRefIOTable.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <set>

class QLineEdit;

namespace td {

// Empties the table and fills it with the references of the whole project or of what is
// selected in the active view; "No references found." when there are none. False then.
bool CollectReferencesToChange(CRefIOTable& table, bool selectedObjects);

class CDiaConfirmIOChange : public QDialog {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kIn = 832,
        kAddressFrom = 528,
        kAddressTo = 820,
        kIndexFrom = 822,
        kIndexTo = 823,
        kDatatypeFrom = 824,
        kDatatypeTo = 825,
        kNameFrom = 826,
        kNameTo = 827,
        kYes = 26,
        kYesToAll = 4,
        kNo = 5,
        kCancel = 2
    };
    // The station of an address without a station prefix.
    static constexpr int32_t kNoStation = -1;

    // Address mode: the references of the table, whose range starts at from, move onto the
    // range that starts at to.
    CDiaConfirmIOChange(CRefIOTable& table, const DIOValue& from, const DIOValue& to, bool confirmEach,
                        QWidget* parent = nullptr);
    // Station mode: the references of oldStation get newStation.
    CDiaConfirmIOChange(CRefIOTable& table, int32_t oldStation, int32_t newStation, bool confirmEach,
                        QWidget* parent = nullptr);

    // Takes the first reference to change. Without the confirmation of each change all are
    // changed at once; otherwise the dialog shows while a change waits for an answer.
    // "Done." once no reference is left.
    int exec() override;

    // The references written so far.
    int32_t GetChangedCount() const { return m_changed; }

    // The station of an address: the number before its first ">", kNoStation without one.
    static int32_t StationOf(const std::string& address);

private:
    void build();
    // The new value of the current reference; false when it cannot be computed.
    bool ComputeNewValue();
    // Shows the current reference and its new value.
    void ShowCurrent();
    // The next reference to change after the current one, with its new value; false when
    // none is left.
    bool Advance();
    // From the current reference on, the first one to change (the current one itself when
    // it is); a reference whose new value cannot be computed stays as it is.
    bool findFromCurrent();
    bool matches(const DIOValue& field) const;
    void write();
    void onYes();
    void onNo();
    void onYesToAll();
    // "Done." and the dialog ends.
    void finish();

    CRefIOTable& m_table;
    const bool m_stationMode;
    DIOValue m_from;
    DIOValue m_to;
    int32_t m_oldStation = kNoStation;
    int32_t m_newStation = kNoStation;
    bool m_confirmEach;
    IOFieldCursor* m_record = nullptr;
    DIOValue* m_current = nullptr;
    DIOValue m_newValue;
    std::set<const DIOValue*> m_offered;
    int32_t m_changed = 0;

    QLineEdit* m_in = nullptr;
    // From and To.
    std::array<QLineEdit*, 2> m_address{};
    std::array<QLineEdit*, 2> m_index{};
    std::array<QLineEdit*, 2> m_datatype{};
    std::array<QLineEdit*, 2> m_name{};
};

} // namespace td
