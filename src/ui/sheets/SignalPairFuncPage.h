#pragma once
// The base of the move and size function pages: two groups (X or width, Y or height), each
// with a signal and four numbers. The edited function exists while at least one signal is
// set: entering a first signal and checking or applying the page creates it with the
// page's numbers, clearing both removes it. A failed check names the control that holds
// the rejected value. A change the user makes marks the sheet modified.

#include "core/fields/DIOValue.h"
#include "ui/dialogs/CPropertyPageFunc.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>

class QGridLayout;
class QLineEdit;

namespace td {

class DBase;
class DDataField;
class DFuncContainer;

class SignalPairFuncPage : public CPropertyPageFunc {
public:
    static constexpr int32_t kSignalXId = 1435;
    static constexpr int32_t kSignalYId = 341;
    static constexpr int32_t kBrowseXId = 1437;
    static constexpr int32_t kBrowseYId = 342;
    static constexpr int32_t kNameXId = 343;
    static constexpr int32_t kNameYId = 344;
    // The four value edits take 0 to this.
    static constexpr uint32_t kHighestValue = 65535;
    static constexpr int kNumberCount = 8;

    // The labels of the page's groups and number edits, and the numbers' control ids.
    struct NumberControl {
        int32_t id;
        const char* label;
    };
    struct Captions {
        const char* xGroup;
        const char* yGroup;
        // In item order: the first four alternate X and Y, then X low, X high, Y low, Y high.
        std::array<NumberControl, kNumberCount> numbers;
    };

    ~SignalPairFuncPage() override;

    // Item 0 the X signal, 1 the Y signal (no variable: they serve to find the control of
    // a failing signal), then the eight numbers.
    bool DescribeItem(int n, FieldBinding& record) override;
    // Reading also refuses a value edit above kHighestValue.
    bool UpdateData(bool save) override;
    // Creates or removes the function by the signals now in the controls, stores the page
    // into it and runs its check.
    bool Validate(PageValidationResult& result) override;
    // Reads the controls and stores them into the function; a failing check is reported
    // only through Validate.
    void OnOK() override;
    // Binds the page to the object's current function container and shows its function,
    // or the defaults when it has none.
    void Reload() override;

    // The edited function; null while the object has none.
    DBase* Function() const { return m_function; }
    QLineEdit* SignalEdit(bool y) const { return y ? m_yAddress : m_xAddress; }
    // Number edits in item order.
    QLineEdit* NumberEdit(int index) const { return m_numberEdits[static_cast<size_t>(index)]; }

protected:
    SignalPairFuncPage(DBase& object, int32_t functionTypeId, const Captions& captions);

    // The grid the two groups stand in (row 0, columns 0 and 1); subclasses add their own.
    QGridLayout* Grid() const { return m_grid; }
    DBase& Object() const { return m_object; }
    // The first child of the container with the type id; null when none.
    DBase* FindFunction(int32_t typeId) const;
    // Whether the user may be editing the X (width) group: its signal edit holds text.
    bool HasXSignal() const;
    // Marks the sheet modified.
    void MarkChanged() { SetModified(true); }

    // Whether the object supports the function.
    virtual bool IsFunctionSupported() const = 0;
    virtual DBase* CreateFunction() const = 0;
    // The function's fields in item order: IO_X, IO_Y, then the eight numbers.
    virtual std::array<DDataField*, 2 + kNumberCount> FieldsOf(DBase& function) const = 0;
    virtual int32_t CheckCode(DBase& function, DDataField** failing) const = 0;
    // The page's values when the object has no function.
    virtual void SetDefaults() = 0;
    // Hooks around finding, creating and removing the function.
    virtual void OnFunctionLoaded() {}
    virtual void OnFunctionCreated() {}
    virtual void OnFunctionRemoved() {}

    std::array<uint32_t, kNumberCount> m_numbers {};

private:
    // Stores both signal groups into their scratch fields; the group whose typed address
    // the driver cannot build (its field left as it was), else null.
    IOAddressEntry* storeSignals();
    void copySignalsInto(DBase& function) const;
    void loadSignals();

    DBase& m_object;
    int32_t m_typeId;
    DFuncContainer* m_functions = nullptr;
    DBase* m_function = nullptr;
    DIOValue m_xValue;
    DIOValue m_yValue;
    IOAddressEntry m_xEntry;
    IOAddressEntry m_yEntry;
    QGridLayout* m_grid = nullptr;
    QLineEdit* m_xAddress = nullptr;
    QLineEdit* m_yAddress = nullptr;
    std::array<QLineEdit*, kNumberCount> m_numberEdits {};
};

} // namespace td
