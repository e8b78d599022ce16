/*
 * Holds the settings of a character window and asks the converter for what depends on the terminal
 * model: whether colours exist, which values are accepted and how many pixels the window covers.
 * The checks put a proposed value into a temporary field and pass that to the converter. The pixel
 * size is computed from the object on request, and a new rectangle is handed to the converter to
 * fit. EnumerateFields gives generic code the fields by number, the accelerator texts last.
 */
#include "objects/graphics/DGrTCPIPCmdPrompt.h"

#include "core/TextArchive.h"

#include <iterator>

namespace td {

namespace {

template <class Field, class Value, class Check>
bool accepted(Check check, Value value)
{
    Field candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrTCPIPCmdPrompt>(DGrTCPIPCmdPrompt::kTypeId, check, static_cast<DDataField&>(candidate));
}

bool colorSupported()
{
    TOGrTCPIPCmdPrompt* family = DGrTCPIPCmdPrompt::Converter();
    return family && family->IsColorSupported();
}

} // namespace

bool DGrTCPIPCmdPrompt::TextColorField::IsSupported() const { return colorSupported(); }
bool DGrTCPIPCmdPrompt::TextColorField::IsInRange(uint32_t value) const
{
    return accepted<TextColorField>(&TOGrTCPIPCmdPrompt::CheckTextColor, value);
}

bool DGrTCPIPCmdPrompt::BgColorField::IsSupported() const { return colorSupported(); }
bool DGrTCPIPCmdPrompt::BgColorField::IsInRange(uint32_t value) const
{
    return accepted<BgColorField>(&TOGrTCPIPCmdPrompt::CheckBgColor, value);
}

bool DGrTCPIPCmdPrompt::CountField::IsInRange(uint32_t value) const
{
    // CountField has no default constructor, so the template above cannot build it; the temporary
    // is made here with the same keyword. Rows and columns both go through CheckRows.
    CountField candidate(m_keyword);
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrTCPIPCmdPrompt>(kTypeId, &TOGrTCPIPCmdPrompt::CheckRows,
                                                 static_cast<DDataField&>(candidate));
}

bool DGrTCPIPCmdPrompt::FrameField::IsValueAllowed(int32_t value) const
{
    return accepted<FrameField>(&TOGrTCPIPCmdPrompt::CheckFrame, value);
}

bool DGrTCPIPCmdPrompt::AccTextField::Import(TextArchive& archive, int32_t index)
{
    // Only text 0 takes the bare keyword here; the other texts and other keys go to
    // DString::Import.
    if (index == 0 && archive.IsKey(GetKeyword())) {
        std::string text;
        archive.ReadString(text);
        SetText(text);
        return true;
    }
    return DString::Import(archive, index);
}

DGrTCPIPCmdPrompt::DGrTCPIPCmdPrompt()
{
    ApplyConverterDefaults();
}

bool DGrTCPIPCmdPrompt::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrTCPIPCmdPrompt&>(object);
    DDataField* fields[] = {&self.m_textColor, &self.m_bgColor, &self.m_rows,
                            &self.m_columns,   &self.m_frame,   &self.m_enableAccKeys};
    const int fixed = static_cast<int>(std::size(fields));
    *ref = FieldRef();
    // Six fixed fields and four texts give the numbers 0 to 9. Number 7 yields m_accTexts[1] with
    // index 1; 10 and negative numbers return false with the reference freshly reset.
    if (n < 0 || n >= fixed + kAccTextCount)
        return false;
    if (n < fixed) {
        ref->field = fields[n];
        return true;
    }
    ref->field = &self.m_accTexts[static_cast<size_t>(n - fixed)];
    ref->index = n - fixed;
    return true;
}

bool DGrTCPIPCmdPrompt::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

bool DGrTCPIPCmdPrompt::CollectIOReferences(CRefIOTable& table)
{
    // The base call is kept for its effect on the table; its result is dropped.
    ConverterLeaf::CollectIOReferences(table);
    return true;
}

int32_t DGrTCPIPCmdPrompt::GetXSize() const
{
    TOGrTCPIPCmdPrompt* family = Converter();
    // The getter is const, but the converter is given a non-const reference, hence the cast.
    return family ? family->GetPixelWidth(const_cast<DGrTCPIPCmdPrompt&>(*this)) : 0;
}

int32_t DGrTCPIPCmdPrompt::GetYSize() const
{
    TOGrTCPIPCmdPrompt* family = Converter();
    return family ? family->GetPixelHeight(const_cast<DGrTCPIPCmdPrompt&>(*this)) : 0;
}

void DGrTCPIPCmdPrompt::SetRect(const GrRect& rect)
{
    if (TOGrTCPIPCmdPrompt* family = Converter())
        family->FitToRect(*this, rect);
}

bool DGrTCPIPCmdPrompt::GetBgColor(DFColor& color) const
{
    color.SetValue(m_bgColor.GetValue());
    return true;
}

bool DGrTCPIPCmdPrompt::SetBgColor(const DFColor& color)
{
    m_bgColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

bool DGrTCPIPCmdPrompt::GetFgColor(DFColor& color) const
{
    color.SetValue(m_textColor.GetValue());
    return true;
}

bool DGrTCPIPCmdPrompt::SetFgColor(const DFColor& color)
{
    m_textColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

} // namespace td
