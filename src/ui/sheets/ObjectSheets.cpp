#include "ui/sheets/ObjectSheets.h"

#include "ui/sheets/CEventPage.h"
#include "ui/sheets/CMoveFuncPage.h"
#include "ui/sheets/CPropPage.h"
#include "ui/sheets/CSizeFuncPage.h"
#include "ui/sheets/DiaDynamics.h"

namespace td {

namespace {

template <class Page>
void registerFunctionPage(DiaDynamics::FunctionKind kind)
{
    DiaDynamics::RegisterFunctionPage(kind, [](DBase& object) { return new Page(object); });
}

} // namespace

void RegisterObjectSheets()
{
    registerFunctionPage<CPropPage>(DiaDynamics::FunctionKind::Property);
    registerFunctionPage<CSizeFuncPage>(DiaDynamics::FunctionKind::Size);
    registerFunctionPage<CMoveFuncPage>(DiaDynamics::FunctionKind::Move);
    registerFunctionPage<CEventPage>(DiaDynamics::FunctionKind::Event);
    // Each family of object sheets adds its registrations here
    // (RegisterObjectSheet(type id, &RunObjectSheet<sheet>)); until one does, an object's
    // EditProperties opens nothing.
}

} // namespace td
