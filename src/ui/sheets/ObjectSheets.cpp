#include "ui/sheets/ObjectSheets.h"

#include "core/ObjectSheetSeam.h"
#include "ui/sheets/CDiaGrTCPIPCmdPrompt.h"
#include "ui/sheets/CEventPage.h"
#include "ui/sheets/CMoveFuncPage.h"
#include "ui/sheets/CPropPage.h"
#include "ui/sheets/CSizeFuncPage.h"
#include "ui/sheets/DiaDynamics.h"
#include "ui/sheets/DiaGrAlarmBanner.h"
#include "ui/sheets/DiaGrAnaBar.h"
#include "ui/sheets/DiaGrAnaFill.h"
#include "ui/sheets/DiaGrAnaNumeric.h"
#include "ui/sheets/DiaGrAnaSMeter.h"
#include "ui/sheets/DiaGrAnaSlide.h"
#include "ui/sheets/DiaGrAnaVU.h"
#include "ui/sheets/DiaGrMultiSymbol.h"
#include "ui/sheets/DiaGrMultipleChoice.h"
#include "ui/sheets/DiaGrOPC.h"
#include "ui/sheets/DiaGrRect.h"
#include "ui/sheets/DiaGrStaticSymbol.h"
#include "ui/sheets/DiaGrSysMonitor.h"
#include "ui/sheets/DiaGrText.h"
#include "ui/sheets/DiaGrTouchKey.h"

namespace td {

namespace {

template <class Page>
void registerFunctionPage(DiaDynamics::FunctionKind kind)
{
    DiaDynamics::RegisterFunctionPage(kind, [](DBase& object) { return new Page(object); });
}

template <class Sheet>
void registerObjectSheet()
{
    RegisterObjectSheet(Sheet::Object::kTypeId, &RunObjectSheet<Sheet>);
}

} // namespace

void RegisterObjectSheets()
{
    registerFunctionPage<CPropPage>(DiaDynamics::FunctionKind::Property);
    registerFunctionPage<CSizeFuncPage>(DiaDynamics::FunctionKind::Size);
    registerFunctionPage<CMoveFuncPage>(DiaDynamics::FunctionKind::Move);
    registerFunctionPage<CEventPage>(DiaDynamics::FunctionKind::Event);
    registerObjectSheet<DiaGrAnaBar>();
    registerObjectSheet<DiaGrAnaFill>();
    registerObjectSheet<DiaGrAnaNumeric>();
    registerObjectSheet<DiaGrAnaSlide>();
    registerObjectSheet<DiaGrAnaSMeter>();
    registerObjectSheet<DiaGrAnaVU>();
    // Touch keys, symbols, texts, OBC, rectangles, alarm banners, library texts, command
    // prompts and the system monitor.
    registerObjectSheet<DiaGrTouchKey>();
    registerObjectSheet<DiaGrStaticSymbol>();
    registerObjectSheet<DiaGrMultiSymbol>();
    registerObjectSheet<DiaGrText>();
    registerObjectSheet<DiaGrMultipleChoice>();
    registerObjectSheet<DiaGrOPC>();
    registerObjectSheet<DiaGrRect>();
    registerObjectSheet<CDiaGrTCPIPCmdPrompt>();
    registerObjectSheet<DiaGrAlarmBanner>();
    RegisterObjectSheet(DGrSysMonitor::kTypeId, &RunSysMonitorDialog);
    // An object whose type has no sheet registered here opens nothing from EditProperties.
}

} // namespace td
