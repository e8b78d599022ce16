/*
 * Gives a strip its field list, its test for being default and its reset. The test and the reset
 * share one white constant, so a change of the default background reaches both.
 */
#include "objects/lists/DTextStrip.h"

#include "core/VerifySeam.h"

#include <iterator>

namespace td {

namespace {

EnumEntry g_vertAdjustRows[] = {
    {1, "Top", "Top", 0, 0},
    {2, "Center", "Center", 0, 0},
    {3, "Bottom", "Bottom", 0, 0},
};
EnumArray g_vertAdjustTable(g_vertAdjustRows, static_cast<int>(std::size(g_vertAdjustRows)));

constexpr const char* kWhite = "255,255,255";

} // namespace

EnumArray& DTextStrip::VertAdjustField::GetEnumArray() const { return g_vertAdjustTable; }

bool DTextStrip::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (IsValidateAll())
        return false;
    auto& strip = static_cast<DTextStrip&>(object);
    DDataField* const fields[] = {&strip.no,      &strip.adjust, &strip.font,      &strip.colorText,
                                  &strip.colorBg, &strip.text,   &strip.vertAdjust};
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

bool DTextStrip::IsDefault() const
{
    // Font, text colour and alignment do not count: a strip that differs just in those is still
    // default, and DTextStripContainer::SetStrip removes it instead of storing it.
    return text.Get().empty() && colorBg.Get() == kWhite;
}

void DTextStrip::Init()
{
    DBase::Init();
    no.SetValue(0);
    adjust.SetValue(2);
    colorText.SetText("0,0,0");
    colorBg.SetText(kWhite);
    text.SetText("");
}

} // namespace td
