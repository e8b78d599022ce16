/*
 * Connects the type ids of the graphic classes with functions that create their objects, and
 * answers which ids count as graphic objects. RegisterGraphicTypes hands the registry one instance
 * of the create template per class, and the registry can then build an object from its id alone.
 * The id test is separate: it works on fixed number ranges and does not look at the registry, so
 * it gives the same answer before and after registration.
 */
#include "objects/graphics/GraphicTypes.h"

#include "core/TypeRegistry.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DGrAlarmBanner.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DEvent.h"
#include "objects/graphics/DGrArc.h"
#include "objects/graphics/DGrAnaBar.h"
#include "objects/graphics/DGrAnaFill.h"
#include "objects/graphics/DGrAnaSMeter.h"
#include "objects/graphics/DGrAnaNumeric.h"
#include "objects/graphics/DGrAnaSlide.h"
#include "objects/graphics/DGrAnaVU.h"
#include "objects/graphics/DGrAscii.h"
#include "objects/graphics/DGrClockAnalog.h"
#include "objects/graphics/DGrClockDigital.h"
#include "objects/graphics/DGrDigFill.h"
#include "objects/graphics/DGrDigSymbol.h"
#include "objects/graphics/DGrDigText.h"
#include "objects/graphics/DGrEllipse.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrJump.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrLibText.h"
#include "objects/graphics/DGrLine.h"
#include "objects/graphics/DGrMultipleChoice.h"
#include "objects/graphics/DGrMultiSymbol.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/DGrNumericTable.h"
#include "objects/graphics/DGrOPC.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrStaticSymbol.h"
#include "objects/graphics/DGrStaticText.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "objects/graphics/DGrTCPIPCmdPrompt.h"
#include "objects/graphics/DGrTouchKey.h"
#include "objects/graphics/DGrTrend.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"

namespace td {

namespace {

// Gives every class a creator of the same signature, so that one kind of function pointer fits
// them all. T must be a complete type with a default constructor and convert to DBase, which is
// why the header of each registered class is included above. The object comes from a plain new, so
// ownership passes to whoever receives the pointer.
template <class T>
DBase* create()
{
    return new T;
}

} // namespace

bool IsGraphicObjectType(int32_t typeId)
{
    // The gaps are deliberate exclusions: 43 passes the first range and 45 the second, but 44 lies
    // in neither, and 48 falls between 47 and 49 in the same way. Above 61 only 103 is accepted,
    // and a negative id fails every part.
    return (typeId >= 29 && typeId <= 43) || (typeId >= 45 && typeId <= 47) || (typeId >= 49 && typeId <= 61) ||
           typeId == 103;
}

void RegisterGraphicTypes()
{
    // The id and the template argument must name the same class in each of these lines. The
    // creators share one signature, so a mixed-up pair would still compile and the id would
    // produce an object of the wrong class.
    TypeRegistry::SetFactory(DGrArc::kTypeId, &create<DGrArc>);
    TypeRegistry::SetFactory(DGrEllipse::kTypeId, &create<DGrEllipse>);
    TypeRegistry::SetFactory(DGrGroup::kTypeId, &create<DGrGroup>);
    TypeRegistry::SetFactory(DGrGroupObject::kTypeId, &create<DGrGroupObject>);
    TypeRegistry::SetFactory(DGrLine::kTypeId, &create<DGrLine>);
    TypeRegistry::SetFactory(DGrRectangle::kTypeId, &create<DGrRectangle>);
    TypeRegistry::SetFactory(DEvent::kTypeId, &create<DEvent>);
    TypeRegistry::SetFactory(DDigProp::kTypeId, &create<DDigProp>);
    TypeRegistry::SetFactory(DAnaProp::kTypeId, &create<DAnaProp>);
    // Being registered does not make a type a graphic object: this id is 140, for which
    // IsGraphicObjectType answers false.
    TypeRegistry::SetFactory(DSizeFunc::kTypeId, &create<DSizeFunc>);
    TypeRegistry::SetFactory(DMoveFunc::kTypeId, &create<DMoveFunc>);
    TypeRegistry::SetFactory(DGrStaticSymbol::kTypeId, &create<DGrStaticSymbol>);
    TypeRegistry::SetFactory(DGrDigSymbol::kTypeId, &create<DGrDigSymbol>);
    TypeRegistry::SetFactory(DGrMultiSymbol::kTypeId, &create<DGrMultiSymbol>);
    TypeRegistry::SetFactory(DGrDigFill::kTypeId, &create<DGrDigFill>);
    TypeRegistry::SetFactory(DGrJump::kTypeId, &create<DGrJump>);
    TypeRegistry::SetFactory(DGrKeyBox::kTypeId, &create<DGrKeyBox>);
    TypeRegistry::SetFactory(DGrStaticText::kTypeId, &create<DGrStaticText>);
    TypeRegistry::SetFactory(DGrDigText::kTypeId, &create<DGrDigText>);
    TypeRegistry::SetFactory(DGrAnaNumeric::kTypeId, &create<DGrAnaNumeric>);
    TypeRegistry::SetFactory(DGrAscii::kTypeId, &create<DGrAscii>);
    TypeRegistry::SetFactory(DGrMultipleChoice::kTypeId, &create<DGrMultipleChoice>);
    TypeRegistry::SetFactory(DGrLibText::kTypeId, &create<DGrLibText>);
    TypeRegistry::SetFactory(DGrTouchKey::kTypeId, &create<DGrTouchKey>);
    TypeRegistry::SetFactory(DGrSysMonitor::kTypeId, &create<DGrSysMonitor>);
    TypeRegistry::SetFactory(DGrOPC::kTypeId, &create<DGrOPC>);
    TypeRegistry::SetFactory(DGrTCPIPCmdPrompt::kTypeId, &create<DGrTCPIPCmdPrompt>);
    TypeRegistry::SetFactory(DGrAnaBar::kTypeId, &create<DGrAnaBar>);
    TypeRegistry::SetFactory(DGrTrend::kTypeId, &create<DGrTrend>);
    TypeRegistry::SetFactory(DGrAnaFill::kTypeId, &create<DGrAnaFill>);
    TypeRegistry::SetFactory(DGrAnaSlide::kTypeId, &create<DGrAnaSlide>);
    TypeRegistry::SetFactory(DGrAlarmBanner::kTypeId, &create<DGrAlarmBanner>);
    TypeRegistry::SetFactory(DGrNumericTable::kTypeId, &create<DGrNumericTable>);
    TypeRegistry::SetFactory(DGrDiagram::kTypeId, &create<DGrDiagram>);
    TypeRegistry::SetFactory(DGrAnaSMeter::kTypeId, &create<DGrAnaSMeter>);
    TypeRegistry::SetFactory(DGrAnaVU::kTypeId, &create<DGrAnaVU>);
    TypeRegistry::SetFactory(DGrClockAnalog::kTypeId, &create<DGrClockAnalog>);
    // A further class needs its include and a line here, and its id in the ranges of
    // IsGraphicObjectType if a block may hold it. Nothing ties the two together, so they have to
    // be kept in step by hand.
    TypeRegistry::SetFactory(DGrClockDigital::kTypeId, &create<DGrClockDigital>);
}

} // namespace td
