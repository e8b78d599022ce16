/*
 * Connects a window with two colours and a size set from outside to the terminal's converter. A
 * proposed colour goes from IsInRange through colorAccepted into a temporary field, which the
 * converter's own check judges. EnumerateFields hands out the two colour fields by number, so
 * generic code can reach them without knowing the class.
 */
#include "objects/graphics/DGrSysMonitor.h"

#include "core/PrintContext.h"

namespace td {

namespace {

template <class Field>
bool colorAccepted(int32_t (TOGrSysMonitor::*check)(DDataField&), uint32_t value)
{
    // The check takes a field and not a bare number, so the value travels in a temporary and the
    // object keeps its colour whatever the answer. IsInRange runs this code, so a SetValue that
    // called IsInRange would recurse without end.
    Field candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrSysMonitor>(DGrSysMonitor::kTypeId, check, static_cast<DDataField&>(candidate));
}

} // namespace

bool DGrSysMonitor::BgColorField::IsInRange(uint32_t value) const
{
    return colorAccepted<BgColorField>(&TOGrSysMonitor::CheckBgColor, value);
}

bool DGrSysMonitor::TextColorField::IsInRange(uint32_t value) const
{
    return colorAccepted<TextColorField>(&TOGrSysMonitor::CheckTextColor, value);
}

DGrSysMonitor::DGrSysMonitor()
{
    ApplyConverterDefaults();
}

bool DGrSysMonitor::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrSysMonitor&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_bgColor; return true;
    case 1: ref->field = &self.m_textColor; return true;
    default: return false;
    }
}

bool DGrSysMonitor::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

bool DGrSysMonitor::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode())
        return PrintRow(page, GetNameStringId(), std::string(), std::string(), std::string());
    return PrintHeading(page, GetNameStringId());
}

bool DGrSysMonitor::GetBgColor(DFColor& color) const
{
    color.SetValue(m_bgColor.GetValue());
    return true;
}

bool DGrSysMonitor::SetBgColor(const DFColor& color)
{
    m_bgColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

bool DGrSysMonitor::GetFgColor(DFColor& color) const
{
    color.SetValue(m_textColor.GetValue());
    return true;
}

bool DGrSysMonitor::SetFgColor(const DFColor& color)
{
    m_textColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

void DGrSysMonitor::SetFixedSize(int32_t width, int32_t height)
{
    // Unlike the colour setters, this method does not call SetModified.
    m_xSize.SetValue(width);
    m_ySize.SetValue(height);
}

} // namespace td
