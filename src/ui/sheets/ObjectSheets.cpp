/*
 * Connects each object type with the function that opens its property sheet, and each dynamics
 * function kind with the page that edits it. The type id comes from the sheet class itself, so a
 * registration names just the sheet. The two templates cover the regular cases; the system monitor
 * and the multiple choice in a text pass launchers of their own. The sheet headers are included
 * because the templates need the complete classes.
 */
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
#include "ui/sheets/DiaGrArc.h"
#include "ui/sheets/DiaGrAscii.h"
#include "ui/sheets/DiaGrClockAnalog.h"
#include "ui/sheets/DiaGrClockDigital.h"
#include "ui/sheets/DiaGrDigFill.h"
#include "ui/sheets/DiaGrDigSymbol.h"
#include "ui/sheets/DiaGrDiagram.h"
#include "ui/sheets/DiaGrDigText.h"
#include "ui/sheets/DiaGrEllipse.h"
#include "ui/sheets/DiaGrJump.h"
#include "ui/sheets/DiaGrKeyBox.h"
#include "ui/sheets/DiaGrLibText.h"
#include "ui/sheets/DiaGrLine.h"
#include "ui/sheets/DiaGrMultiSymbol.h"
#include "ui/sheets/DiaGrMultipleChoice.h"
#include "ui/sheets/DiaGrNumericTable.h"
#include "ui/sheets/DiaGrOPC.h"
#include "ui/sheets/DiaGrRect.h"
#include "ui/sheets/DiaGrStaticSymbol.h"
#include "ui/sheets/DiaGrSysMonitor.h"
#include "ui/sheets/DiaGrText.h"
#include "ui/sheets/DiaGrTouchKey.h"
#include "ui/sheets/DiaGrTrend.h"
#include "ui/sheets/DiaTxAnaBarGraph.h"
#include "ui/sheets/DiaTxAnaNumeric.h"
#include "ui/sheets/DiaTxDateTime.h"
#include "ui/sheets/DiaTxDigText.h"
#include "ui/sheets/DiaTxJump.h"
#include "ui/sheets/DiaTxLibText.h"
#include "ui/sheets/DiaTxMultipleChoiceAnaIO.h"
#include "ui/sheets/DiaTxText.h"

namespace td {

namespace {

// Page must be constructible from a DBase reference. The lambda captures nothing; the page class
// is fixed by the template argument, and a new page is made on each call.
template <class Page>
void registerFunctionPage(DiaDynamics::FunctionKind kind)
{
    DiaDynamics::RegisterFunctionPage(kind, [](DBase& object) { return new Page(object); });
}

// Sheet must offer a type Object with a kTypeId, under which the launcher is entered. Taking the
// address of RunObjectSheet<Sheet> instantiates it here for that sheet.
template <class Sheet>
void registerObjectSheet()
{
    RegisterObjectSheet(Sheet::Object::kTypeId, &RunObjectSheet<Sheet>);
}

} // namespace

void RegisterObjectSheets()
{
    // These four entries are keyed by function kind, not by object type, and go to the dynamics
    // page's own registry.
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
    // Shapes, clocks, key field, ASCII text, digital objects and jump.
    registerObjectSheet<DiaGrArc>();
    registerObjectSheet<DiaGrEllipse>();
    registerObjectSheet<DiaGrLine>();
    registerObjectSheet<DiaGrClockAnalog>();
    registerObjectSheet<DiaGrClockDigital>();
    registerObjectSheet<DiaGrKeyBox>();
    registerObjectSheet<DiaGrAscii>();
    registerObjectSheet<DiaGrDigFill>();
    registerObjectSheet<DiaGrDigText>();
    registerObjectSheet<DiaGrDigSymbol>();
    registerObjectSheet<DiaGrJump>();
    // Touch keys, symbols, texts, OBC, rectangles, command prompts, alarm banners and the
    // system monitor.
    registerObjectSheet<DiaGrTouchKey>();
    registerObjectSheet<DiaGrStaticSymbol>();
    registerObjectSheet<DiaGrMultiSymbol>();
    registerObjectSheet<DiaGrText>();
    registerObjectSheet<DiaGrMultipleChoice>();
    registerObjectSheet<DiaGrOPC>();
    registerObjectSheet<DiaGrRect>();
    registerObjectSheet<CDiaGrTCPIPCmdPrompt>();
    registerObjectSheet<DiaGrAlarmBanner>();
    // The system monitor is opened by a function of its own, so its type id is given by hand.
    RegisterObjectSheet(DGrSysMonitor::kTypeId, &RunSysMonitorDialog);
    // Numeric tables, diagrams and trends.
    registerObjectSheet<DiaGrNumericTable>();
    registerObjectSheet<DiaGrDiagram>();
    registerObjectSheet<DiaGrTrend>();
    // The objects in a text.
    registerObjectSheet<DiaTxAnaBarGraph>();
    registerObjectSheet<DiaTxAnaNumeric>();
    registerObjectSheet<DiaTxDateTime>();
    registerObjectSheet<DiaTxDigText>();
    registerObjectSheet<DiaTxJump>();
    // The general launcher would skip the terminal check. This one refuses when the converter is
    // absent or offers fewer than 20 choices, and only then goes on to RunObjectSheet.
    RegisterObjectSheet(DTxMultipleChoice::kTypeId, &RunTxMultipleChoiceSheet);
    registerObjectSheet<DiaTxText>();
    // The messages of graphic and text blocks.
    registerObjectSheet<DiaGrLibText>();
    // The graphic and the text-block message are separate types with separate sheets, so each
    // needs its own entry although their general pages share much.
    registerObjectSheet<DiaTxLibText>();
    // An object whose type has no sheet registered here opens nothing from EditProperties.
}

} // namespace td
