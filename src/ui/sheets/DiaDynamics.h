#pragma once
// The "Dynamics" page: the object's function pages (special properties, size, move and
// events) in a tab control, editing a working copy of the object's function container. OK
// keeps the working container in the working copy, Cancel puts the saved one back, Apply
// keeps it and starts again on a fresh copy. The function pages are made through the
// factories registered for their kinds; a kind without one gets no tab.

#include "core/DBase.h"
#include "ui/dialogs/CPropertyPageGeneral.h"

#include <array>
#include <cstdint>
#include <functional>

namespace td {

class CTabCtrlDialogGeneral;
class CTabCtrlGeneral;

class DiaDynamics : public CPropertyPageGeneral {
public:
    static constexpr int32_t kTabControlId = 1485;

    // In the order of their tabs.
    enum class FunctionKind { Property, Size, Move, Event };
    // Makes the function page of a kind over the working copy of the object.
    using PageFactory = std::function<CTabCtrlDialogGeneral*(DBase& object)>;
    // Registers the factory of the kind; an empty one removes it. Returns the previous one.
    static PageFactory RegisterFunctionPage(FunctionKind kind, PageFactory factory);

    explicit DiaDynamics(uint32_t captionId);
    ~DiaDynamics() override;

    CTabCtrlGeneral* TabControl() const { return m_tabs; }
    // The page of the kind; null when it has no tab.
    CTabCtrlDialogGeneral* FunctionPage(FunctionKind kind) const;
    // The tab index of the kind's page; -1 when it has none.
    int TabOf(FunctionKind kind) const;

    bool ValidatePage(CPropertySheetGeneral& sheet, PageValidationResult& result) override;
    void FocusItemControl(const PageValidationResult& result) override;
    void OnSheetCommit(bool closing) override;
    void OnSheetCancel() override;

protected:
    void CreateControls() override;
    void OnPageInit() override;

private:
    struct Function {
        CTabCtrlDialogGeneral* page = nullptr;
        int tab = -1;
    };

    Function& function(FunctionKind kind) { return m_functions[static_cast<size_t>(kind)]; }
    const Function& function(FunctionKind kind) const { return m_functions[static_cast<size_t>(kind)]; }
    // Attaches a copy of the saved container to the working copy of the object.
    void attachWorkingContainer();
    // The pages' OnOK in the order size, move, property, event; the saved container goes.
    void commit();

    CTabCtrlGeneral* m_tabs = nullptr;
    std::array<Function, 4> m_functions {};
    DBase* m_object = nullptr;
    // The object's function container as it was when the page opened (or at the last
    // Apply); null when it had none.
    FuncContainerPtr m_saved;
    bool m_editing = false;
};

} // namespace td
