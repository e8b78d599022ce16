/*
 * Handles a text field whose characters lie in consecutive words starting at its signal. The
 * number of positions determines how many words follow the first, and CollectIOReferences steps
 * through them with the PLC driver to enter each in the reference table. The rest builds the
 * object from the converter's defaults, lists its fields and prints them as a row or as labelled
 * lines.
 */
#include "objects/graphics/DGrAscii.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/CRefIOTable.h"
#include "objects/ManText.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kSignalLabel = 14661;
constexpr uint32_t kPositionsLabel = 14662;
constexpr uint32_t kAdjustLabel = 14663;
constexpr uint32_t kManLabel = 14664;
constexpr uint32_t kFrameLabel = 14665;
constexpr uint32_t kFontLabel = 14667;
constexpr uint32_t kSecurityLevelLabel = 14668;

} // namespace

DGrAscii::DGrAscii()
{
    ApplyConverterDefaults();
}

DGrAscii::DGrAscii(int32_t x, int32_t y) : DGrAscii()
{
    SetX(x);
    SetY(y);
}

bool DGrAscii::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrAscii&>(object);
    // The order sets the index, from io at 0 to securityLevel at 7.
    DDataField* fields[] = {&self.io,     &self.positions, &self.man,     &self.frame,
                            &self.adjust, &self.textColor, &self.bgColor, &self.securityLevel};
    *ref = FieldRef();
    if (n < 0 || n >= static_cast<int>(std::size(fields)))
        return false;
    ref->field = fields[n];
    return true;
}

int32_t DGrAscii::GetCharCount() const
{
    // A count of 0 is raised to 1, so there is always at least one character.
    return static_cast<int32_t>(std::max<uint32_t>(positions.GetValue(), 1));
}

int32_t DGrAscii::GetExtraWords() const
{
    const int64_t count = positions.GetValue();
    // Two characters share a word and the first word is not counted: 2 positions give 0, 3 give (3
    // - 1) / 2 = 1 and 6 give 2. The test for more than 1 also keeps a count of 0 from going
    // negative.
    return count > 1 ? static_cast<int32_t>((count - 1) / 2) : 0;
}

bool DGrAscii::AdvanceWords(DIOValue& io, int32_t words)
{
    CPLCDriver* driver = GetPlcDriver(io.GetDriverIndex(true));
    for (int32_t n = 0; n < words; ++n) {
        std::string next;
        // The driver works out the next address and must also accept it. A missing driver fails
        // here, but with words at 0 the loop is never entered and the result is true.
        if (!driver || !driver->AddIO(io.GetAddress(), 1, next) || !driver->ValidateIO(next))
            return false;
        // The next round starts from this text, so after a failure io keeps the last address that
        // was valid.
        io.SetText(next);
    }
    return true;
}

bool DGrAscii::CollectIOReferences(CRefIOTable& table)
{
    if (!TextLeaf::CollectIOReferences(table))
        return false;
    if (io.IsEmpty())
        return true;
    // AdvanceWords overwrites the text it is given, so it works on a copy and the object's own
    // signal stays as it is.
    DIOValue word(io);
    // Advancing one word at a time gives every word its own reference: 6 positions add two. If a
    // step fails the loop ends early, yet the method still returns true.
    for (int32_t n = 0; n < GetExtraWords(); ++n)
        if (!AdvanceWords(word, 1) || !table.AddReference(word, *this, io))
            break;
    return true;
}

bool DGrAscii::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (page.IsTableMode()) {
        const std::string signal = FormatIOForPrint(page, io, std::string(), page.GetPrintableWidth());
        return PrintRow(page, GetNameStringId(), signal, man.GetValue() ? LoadResString(kManText) : std::string(),
                        std::string());
    }
    // Positions, frame and security level are printed without a support test here, and a failed
    // line ends the chain.
    return PrintHeading(page, GetNameStringId()) && PrintIOFieldRes(page, kSignalLabel, io, std::string())
           && page.PrintField(kPositionsLabel, positions) && PrintFontLine(page, kFontLabel, *this)
           && PrintAdjustLine(page, kAdjustLabel, adjust)
           && page.PrintLabelValue(LoadResString(kManLabel), FormatYesNo(man.GetValue()))
           && page.PrintLabelValue(LoadResString(kFrameLabel), frame.GetOemText())
           && page.PrintField(kSecurityLevelLabel, securityLevel);
}

} // namespace td
