/*
 * Runs an editing session on an object's function container through up to four tabbed pages.
 * OnPageInit takes the container into m_saved, attaches a copy to the object and only then builds
 * the pages, which work on that copy. ValidatePage checks them, OnSheetCommit lets them store, and
 * OnSheetCancel moves the saved container back. m_editing marks an open session; without it,
 * commit and cancel do nothing.
 */
#include "ui/sheets/DiaDynamics.h"

#include "core/DFuncContainer.h"
#include "core/FuncContainerSeam.h"
#include "ui/dialogs/CPropertySheetGeneral.h"
#include "ui/dialogs/CTabCtrlDialogGeneral.h"
#include "ui/dialogs/CTabCtrlGeneral.h"
#include "ui/dialogs/FieldBinding.h"

#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace td {

namespace {

constexpr uint32_t kPropertyCaption = 21325;
constexpr uint32_t kSizeCaption = 21057;
constexpr uint32_t kMoveCaption = 21056;
constexpr uint32_t kEventCaption = 534;

using Kind = DiaDynamics::FunctionKind;

// A static inside a function is built on first use, so a factory can be registered during static
// initialisation in whatever order that runs. The enum value is the index, so a new kind needs a
// larger array.
std::array<DiaDynamics::PageFactory, 4>& factories()
{
    static std::array<DiaDynamics::PageFactory, 4> registered;
    return registered;
}

bool isShown(Kind kind, const DBase& object)
{
    switch (kind) {
    case Kind::Property: return object.SupportsDigitalProperty() || object.SupportsAnalogProperty();
    case Kind::Size: return object.SupportsSizeFunc();
    case Kind::Move: return object.SupportsMoveFunc();
    case Kind::Event: return object.SupportsEvents();
    }
    return false;
}

uint32_t captionOf(Kind kind)
{
    switch (kind) {
    case Kind::Property: return kPropertyCaption;
    case Kind::Size: return kSizeCaption;
    case Kind::Move: return kMoveCaption;
    case Kind::Event: return kEventCaption;
    }
    return 0;
}

// The order in which the pages store, reload and are checked.
constexpr Kind kStoreOrder[] = {Kind::Size, Kind::Move, Kind::Property, Kind::Event};

} // namespace

DiaDynamics::PageFactory DiaDynamics::RegisterFunctionPage(FunctionKind kind, PageFactory factory)
{
    return std::exchange(factories()[static_cast<size_t>(kind)], std::move(factory));
}

DiaDynamics::DiaDynamics(uint32_t captionId) : CPropertyPageGeneral(captionId) {}

DiaDynamics::~DiaDynamics()
{
    if (m_tabs) {
        // Hidden first, so that taking the pages down shows none of them: the object they
        // edit may be gone already.
        m_tabs->hide();
        m_tabs->DeleteAllPages();
    }
    // The pages are owned here, and deleting the null page of a kind without a tab does nothing.
    for (Function& each : m_functions)
        delete each.page;
}

CTabCtrlDialogGeneral* DiaDynamics::FunctionPage(FunctionKind kind) const
{
    return function(kind).page;
}

int DiaDynamics::TabOf(FunctionKind kind) const
{
    return function(kind).tab;
}

void DiaDynamics::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    m_tabs = new CTabCtrlGeneral(this);
    SetDialogItemId(m_tabs, kTabControlId);
    layout->addWidget(m_tabs);
}

void DiaDynamics::attachWorkingContainer()
{
    FuncContainerPtr working(CreateFuncContainer());
    // Copying leaves m_saved untouched, which is what lets Cancel restore it. With nothing saved,
    // the new container is attached as created.
    if (working && m_saved)
        working->CopyContentsFrom(*m_saved);
    m_object->SetFunctions(std::move(working));
}

void DiaDynamics::OnPageInit()
{
    SetupItemControls();
    // With no object the page stays without tabs and m_editing stays false, so validation passes
    // and commit and cancel return at once.
    m_object = GetSheet() ? GetSheet()->GetEditedObject() : nullptr;
    if (!m_object)
        return;
    m_saved = m_object->TakeFunctions();
    attachWorkingContainer();
    m_editing = true;
    // Skipped kinds take no tab, so the tab index can differ from the enum value: without size
    // support, Move gets tab 1 instead of 2.
    for (const Kind kind : {Kind::Property, Kind::Size, Kind::Move, Kind::Event}) {
        const PageFactory& factory = factories()[static_cast<size_t>(kind)];
        if (!factory || !isShown(kind, *m_object))
            continue;
        Function& each = function(kind);
        each.page = factory(*m_object);
        if (each.page)
            each.tab = m_tabs->AddPage(each.page, captionOf(kind));
    }
    m_tabs->SelectPage(0);
}

void DiaDynamics::commit()
{
    for (const Kind kind : kStoreOrder)
        if (CTabCtrlDialogGeneral* page = function(kind).page)
            page->OnOK();
    m_saved.reset();
}

void DiaDynamics::OnSheetCommit(bool closing)
{
    if (!m_editing)
        return;
    commit();
    // m_saved is null after the commit. Clearing the flag keeps a later cancel from replacing the
    // committed container with that null.
    if (closing) {
        m_editing = false;
        return;
    }
    // Apply: the committed container is the one to come back to, and editing goes on over a
    // fresh copy of it.
    m_saved = m_object->TakeFunctions();
    attachWorkingContainer();
    // A page may still point into the container that was just moved to m_saved; Reload brings it
    // onto the fresh copy.
    for (const Kind kind : kStoreOrder)
        if (CTabCtrlDialogGeneral* page = function(kind).page)
            page->Reload();
}

void DiaDynamics::OnSheetCancel()
{
    if (!m_editing)
        return;
    m_object->SetFunctions(std::move(m_saved));
    m_editing = false;
}

bool DiaDynamics::ValidatePage(CPropertySheetGeneral&, PageValidationResult& result)
{
    // The event page is not checked. The first page that fails ends the loop, and its tab is
    // recorded so that FocusItemControl can bring it forward.
    for (const Kind kind : {Kind::Size, Kind::Move, Kind::Property}) {
        const Function& each = function(kind);
        if (!each.page)
            continue;
        // The size and move pages hold their values in their controls until read; a number
        // they cannot take has been refused with its message then.
        const bool read = kind == Kind::Property || each.page->UpdateData(true);
        if (!read)
            result.SetReported();
        else if (each.page->Validate(result))
            continue;
        result.SetTabControl(m_tabs);
        result.SetTabIndex(each.tab);
        return false;
    }
    return true;
}

void DiaDynamics::FocusItemControl(const PageValidationResult& result)
{
    if (!result.GetTabControl() || result.GetTabIndex() < 0)
        return;
    m_tabs->SelectPage(result.GetTabIndex());
    m_tabs->tabBar()->setFocus(Qt::OtherFocusReason);
}

} // namespace td
