/*
 * Supplies what SignalPairFuncPage needs to edit a DMoveFunc: captions, field list, check and
 * starting values. The base class works with numbers by position, so kCaptions, FieldsOf() and
 * SetDefaults() must keep one common order. Whenever the move function is loaded, created or
 * removed, the page tells the object's size function, if there is one, whether a move function is
 * present. Turning to another tab stores the page through OnOK().
 */
#include "ui/sheets/CMoveFuncPage.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DMoveFunc.h"
#include "objects/graphics/DSizeFunc.h"
#include "ui/sheets/SignalPairDefaults.h"

#include <QHideEvent>
#include <QStackedWidget>

namespace td {

namespace {

// The eight numbers run from x, from y, to x, to y, then low and high value for X and for Y, as in
// FieldsOf().
const SignalPairFuncPage::Captions kCaptions {
    "&X",
    "&Y",
    {{{CMoveFuncPage::kFromXId, "From X position:"},
      {CMoveFuncPage::kFromYId, "From Y position:"},
      {CMoveFuncPage::kToXId, "To X position:"},
      {CMoveFuncPage::kToYId, "To Y position:"},
      {CMoveFuncPage::kValueLowXId, "Value From:"},
      {CMoveFuncPage::kValueHighXId, "Value To:"},
      {CMoveFuncPage::kValueLowYId, "Value From:"},
      {CMoveFuncPage::kValueHighYId, "Value To:"}}},
};

} // namespace

CMoveFuncPage::CMoveFuncPage(DBase& object)
    : SignalPairFuncPage(object, DMoveFunc::kTypeId, kCaptions)
{
    // Called here and not left to the base constructor, during which the overrides of this class
    // are not yet in effect.
    Reload();
}

bool CMoveFuncPage::IsFunctionSupported() const
{
    return Object().SupportsMoveFunc();
}

DBase* CMoveFuncPage::CreateFunction() const
{
    return new DMoveFunc;
}

std::array<DDataField*, 2 + SignalPairFuncPage::kNumberCount> CMoveFuncPage::FieldsOf(DBase& function) const
{
    auto& move = static_cast<DMoveFunc&>(function);
    // The two signals come first, then the eight numbers in caption order; swapping two would
    // store an edit's number in the wrong field.
    return {&move.ioX, &move.ioY, &move.x1, &move.y1, &move.x2, &move.y2,
            &move.valLowX, &move.valHighX, &move.valLowY, &move.valHighY};
}

int32_t CMoveFuncPage::CheckCode(DBase& function, DDataField** failing) const
{
    return static_cast<DMoveFunc&>(function).GetCheckCode(failing);
}

void CMoveFuncPage::SetDefaults()
{
    const auto* graphic = dynamic_cast<const DGrObject*>(&Object());
    const auto x = static_cast<uint32_t>(graphic ? graphic->GetX() : 0);
    const auto y = static_cast<uint32_t>(graphic ? graphic->GetY() : 0);
    // The target lies half a display away from the object: at 100, 50 on an 800 by 600 display it
    // is 500, 350. An object that is no DGrObject starts from 0, 0.
    m_numbers = {x, y, x + static_cast<uint32_t>(GetDisplayWidth() / 2), y + static_cast<uint32_t>(GetDisplayHeight() / 2),
                 0, kDefaultValueHigh, 0, kDefaultValueHigh};
}

DSizeFunc* CMoveFuncPage::sizeFunction() const
{
    return static_cast<DSizeFunc*>(FindFunction(DSizeFunc::kTypeId));
}

void CMoveFuncPage::OnFunctionLoaded()
{
    // Passes on absence as well as presence, so a flag left over from an earlier function is
    // cleared on loading.
    if (DSizeFunc* size = sizeFunction())
        size->SetMoveFuncPresent(Function() != nullptr);
}

void CMoveFuncPage::OnFunctionCreated()
{
    if (DSizeFunc* size = sizeFunction())
        size->SetMoveFuncPresent(true);
}

void CMoveFuncPage::OnFunctionRemoved()
{
    if (DSizeFunc* size = sizeFunction())
        size->SetMoveFuncPresent(false);
}

void CMoveFuncPage::hideEvent(QHideEvent* event)
{
    SignalPairFuncPage::hideEvent(event);
    // Only a page its tab control hid for another tab applies itself: the sheet closing or
    // taking the pages down has its own way with the functions.
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    // isHidden() holds for a page that was hidden itself, not for one that vanishes with its
    // parent; the stack and window tests rule out a page already taken down and a closing sheet.
    if (isHidden() && stack && stack->indexOf(this) >= 0 && window()->isVisible())
        OnOK();
}

} // namespace td
