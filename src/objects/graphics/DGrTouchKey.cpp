/*
 * Ties a key's selectable function to the fields it needs, the checks they pass and the blocks it
 * leads to. The function and the signal event decide which fields EnumerateFields offers, and
 * AddDiagramReferences uses the function again to find target blocks. Proposed values are put into
 * temporary fields and judged by the converter, several of them only after the base class has
 * accepted them. A terminal change can end the object's life: the key may be replaced by a key box
 * and deleted, so a caller must not count on it afterwards.
 */
#include "objects/graphics/DGrTouchKey.h"

#include "core/BlockReferenceSink.h"
#include "core/DContainer.h"
#include "core/DFuncContainer.h"
#include "core/PrintWalker.h"
#include "objects/graphics/DAnaProp.h"
#include "objects/graphics/DDigProp.h"
#include "objects/graphics/DGrGroup.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/StringDatatype.h"
#include "objects/lists/KeyListSeams.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace td {

namespace {

// The first number of a row is the stored value, the one TouchKeyFunction names, such as 1 for I/O
// and 32 for Macro. The rows are not sorted by it: value 15 stands second, so a row's place must
// not be taken for its value.
EnumEntry g_functionRows[] = {
    {1, {}, "I/O", 11250, 0},
    {15, {}, "RecRead", 11264, 0},
    {16, {}, "RecWrite", 11265, 0},
    {17, {}, "RecDelete", 11266, 0},
    {31, {}, "RecAppend", 11015, 0},
    {12, {}, "Login", 11261, 0},
    {13, {}, "Logout", 11262, 0},
    {14, {}, "LogSet", 11263, 0},
    {3, {}, "PageUp", 11252, 0},
    {4, {}, "PageDown", 11253, 0},
    {18, {}, "ZoomUp", 11005, 0},
    {19, {}, "ZoomDown", 11006, 0},
    {23, {}, "RecToCard", 11305, 0},
    {24, {}, "RecFromCard", 11306, 0},
    {25, {}, "RecDeleteCard", 11313, 0},
    {26, {}, "ProjToCard", 11314, 0},
    {27, {}, "ProjFromCard", 11315, 0},
    {28, {}, "ProjDeleteCard", 11316, 0},
    {5, {}, "AlarmAck", 11254, 0},
    {6, {}, "AlarmList", 11255, 0},
    {22, {}, "AlarmInfo", 11304, 0},
    {2, {}, "Return", 11251, 0},
    {8, {}, "Main", 11257, 0},
    {11, {}, "BlockJump", 11260, 0},
    {9, {}, "Increment", 11258, 0},
    {10, {}, "Decrement", 11259, 0},
    {7, {}, "Info", 11256, 0},
    {20, {}, "Enter", 11007, 0},
    {21, {}, "Diag", 11008, 0},
    {29, {}, "Connect", 11013, 0},
    {30, {}, "Disconnect", 11014, 0},
    {32, {}, "Macro", 21162, 0},
    {33, {}, "RecCD", 21196, 0},
    {34, {}, "RecMD", 21334, 0},
    {35, {}, "RecDD", 21335, 0},
};
EnumArray g_functionTable(g_functionRows, static_cast<int>(std::size(g_functionRows)));

// "On" and "Off" are read as 3 and 4; writing uses each value's first row.
EnumEntry g_eventRows[] = {
    {1, {}, "Momentary", 10090, 0}, {2, {}, "Toggle", 10091, 0},
    {3, {}, "Set", 10092, 0}, {4, {}, "Reset", 10093, 0},
    {5, {}, "Grouped", 10094, 0}, {6, {}, "SetAnalog", 10095, 0},
    {7, {}, "IncAnalog", 10096, 0}, {8, {}, "DecAnalog", 10097, 0},
    {3, {}, "On", 10092, 0}, {4, {}, "Off", 10093, 0},
    {9, {}, "InpAnalog", 10098, 0},
};
EnumArray g_eventTable(g_eventRows, static_cast<int>(std::size(g_eventRows)));

EnumEntry g_buttonRows[] = {
    {1, {}, "Circular", 15430, 0},
    {2, {}, "Rectangular", 15431, 0},
    {3, {}, "Invisible", 15432, 0},
};
EnumArray g_buttonTable(g_buttonRows, static_cast<int>(std::size(g_buttonRows)));

// Value 5, MidCenter, is what both position fields start with; the value of "Fill" must agree with
// kFill.
EnumEntry g_positionRows[] = {
    {1, {}, "UpperLeft", 21210, 0}, {2, {}, "UpperCenter", 21367, 0},
    {3, {}, "UpperRight", 21211, 0}, {4, {}, "MidLeft", 21368, 0},
    {5, {}, "MidCenter", 21369, 0}, {6, {}, "MidRight", 21370, 0},
    {7, {}, "LowerLeft", 21209, 0}, {8, {}, "LowerCenter", 21371, 0},
    {9, {}, "LowerRight", 21212, 0}, {10, {}, "Fill", 21372, 0},
};
EnumArray g_positionTable(g_positionRows, static_cast<int>(std::size(g_positionRows)));

template <class Field, class Value, class Check>
bool accepted(Check check, Value value)
{
    // The converter checks a field object, so the value travels in a temporary and a refusal
    // leaves the key untouched. Field needs a default constructor and a SetValue; SymbolField and
    // IOField build their own temporaries because theirs are filled by SetText and AssignFrom.
    Field candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrTouchKey>(DGrTouchKey::kTypeId, check, static_cast<DDataField&>(candidate));
}

bool isTextProperty(const std::string& name)
{
    // The size test comes first, so name[4] exists and longer names fail: TEXT0 to TEXT4 pass,
    // TEXT5 and TEXT10 do not.
    return name.size() == 5 && name.compare(0, 4, "TEXT") == 0 && name[4] >= '0' && name[4] <= '4';
}

// The longest text the key's text properties can show.
int32_t longestPropertyText(DFuncContainer& functions)
{
    size_t longest = 0;
    std::vector<DBase*> list;
    functions.CollectChildren(list);
    for (DBase* function : list) {
        if (auto* digital = dynamic_cast<DDigProp*>(function); digital && isTextProperty(digital->propertyName.Get())) {
            // Either state may be shown, so the longer of the two texts counts: lengths 4 and 7
            // give 7.
            longest = std::max({longest, digital->offValue.Get().size(), digital->onValue.Get().size()});
        } else if (auto* analog = dynamic_cast<DAnaProp*>(function);
                   analog && isTextProperty(analog->propertyName.Get()) && !analog->io.IsEmpty()
                   && analog->io.IsAnalog() && (analog->io.GetDatatype() & kStringDatatype)) {
            // Only a non-empty analog signal with a string datatype gets here. What counts is the
            // configured length, as there is no fixed text to measure.
            longest = std::max<size_t>(longest, analog->length.GetValue());
        }
    }
    // Limited before the cast, so a huge size cannot turn negative.
    return static_cast<int32_t>(std::min<size_t>(longest, INT32_MAX));
}

} // namespace

// ---- fields --------------------------------------------------------------------------------

bool DGrTouchKey::TextsSupported()
{
    // Texts, symbol, positions, text colour, adjustment and the analog input's scaling fields all
    // ask here, so they are supported together or not at all; without a converter they are not.
    TOGrTouchKey* family = Converter();
    return family && family->IsTextSupported();
}

bool DGrTouchKey::TextField::IsSupported() const { return TextsSupported(); }

EnumArray& DGrTouchKey::TypeField::GetEnumArray() const { return g_functionTable.LoadTexts(); }
int DGrTouchKey::TypeField::GetEnumCount() const { return g_functionTable.GetCount(); }
bool DGrTouchKey::TypeField::IsValueAllowed(int32_t value) const
{
    return SharedTypeField::IsValueAllowed(value) && accepted<TypeField>(&TOGrTouchKey::CheckType, value);
}

bool DGrTouchKey::AcceptsScaling(const DDataField& field, double value)
{
    // Minimum, maximum and offset share one check of reals, carried by a DFOffset; only a gain
    // goes to CheckGain. ScalingField::IsInRange calls this after its base class's range check.
    if (field.IsFieldKind(FieldKind::Gain))
        return accepted<DFGain>(&TOGrTouchKey::CheckGain, value);
    return accepted<DFOffset>(&TOGrTouchKey::CheckReal, value);
}

bool DGrTouchKey::BgColorField::IsInRange(uint32_t value) const
{
    return accepted<BgColorField>(&TOGrTouchKey::CheckBgColor, value);
}

EnumArray& DGrTouchKey::ButtonTypeField::GetEnumArray() const { return g_buttonTable.LoadTexts(); }
int DGrTouchKey::ButtonTypeField::GetEnumCount() const { return g_buttonTable.GetCount(); }
bool DGrTouchKey::ButtonTypeField::IsValueAllowed(int32_t value) const
{
    return DEnumerated::IsValueAllowed(value) && accepted<ButtonTypeField>(&TOGrTouchKey::CheckButtonType, value);
}

EnumArray& DGrTouchKey::IOEventTypeField::GetEnumArray() const { return g_eventTable.LoadTexts(); }
int DGrTouchKey::IOEventTypeField::GetEnumCount() const { return g_eventTable.GetCount(); }
bool DGrTouchKey::IOEventTypeField::IsValueAllowed(int32_t value) const
{
    return DEnumerated::IsValueAllowed(value) && accepted<IOEventTypeField>(&TOGrTouchKey::CheckIOEventType, value);
}

bool DGrTouchKey::SymbolField::IsSupported() const { return TextsSupported(); }
bool DGrTouchKey::SymbolField::IsValidText(std::string_view text) const
{
    SymbolField candidate;
    candidate.SetText(text);
    return DFSymbol::IsValidText(text)
           && IsValueAcceptedBy<TOGrTouchKey>(kTypeId, &TOGrTouchKey::CheckSymbol, static_cast<DDataField&>(candidate));
}

EnumArray& DGrTouchKey::PositionField::GetEnumArray() const { return g_positionTable.LoadTexts(); }
int DGrTouchKey::PositionField::GetEnumCount() const { return g_positionTable.GetCount(); }
bool DGrTouchKey::PositionField::IsSupported() const { return TextsSupported(); }
bool DGrTouchKey::TextColorField::IsSupported() const { return TextsSupported(); }
bool DGrTouchKey::AdjustField::IsSupported() const { return TextsSupported(); }

bool DGrTouchKey::IOField::IsValidIO(const DIOValue& candidate) const
{
    IOField probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOGrTouchKey>(kTypeId, &TOGrTouchKey::CheckKeyIO, static_cast<DIOValue&>(probe));
}

bool DGrTouchKey::BlockNoField::IsInRange(uint32_t value) const
{
    return DUnsigned::IsInRange(value) && accepted<BlockNoField>(&TOGrTouchKey::CheckBlockNo, value);
}

bool DGrTouchKey::ValueField::IsSupported() const
{
    TOGrTouchKey* family = Converter();
    return family && family->IsValueSupported();
}

bool DGrTouchKey::EventValueField::IsSupported() const
{
    TOGrTouchKey* family = Converter();
    return family && family->IsValueSupported();
}

// ---- the key -------------------------------------------------------------------------------

DGrTouchKey::DGrTouchKey()
{
    // Runs after the member initialisers, so the converter's defaults can replace starting values
    // such as the event Momentary or the gain 1.0.
    ApplyConverterDefaults();
}

bool DGrTouchKey::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrTouchKey&>(object);
    *ref = FieldRef();
    if (n < 0)
        return false;
    if (n < kTextCount) {
        ref->field = &self.m_texts[static_cast<size_t>(n)];
        ref->index = n;
        return true;
    }
    // Type and IOEvent have lower numbers than the fields they select, so a walk in ascending
    // order meets them first and the list below follows the values just read. Moving them behind
    // that list would break this.
    DDataField* always[] = {&self.m_type,           &self.m_securityLevel, &self.m_bgColor,
                            &self.m_buttonType,     &self.m_ioEvent,       &self.m_symbol,
                            &self.m_symbolPosition, &self.m_textPosition,  &self.m_textColor,
                            &self.m_adjust,         &self.m_font};
    const int fixed = kTextCount + static_cast<int>(std::size(always));
    if (n < fixed) {
        ref->field = always[n - kTextCount];
        return true;
    }
    // The fields the function lists.
    std::vector<DDataField*> listed;
    // Numbers 0 to 4 are the texts and 5 to 15 the fixed fields, so the list starts at 16. An I/O
    // key with event 9 has the signal at 16, the minimum at 17 and the gain at 20, and 21 returns
    // false; with event 3 only the signal is listed.
    const int32_t event = self.m_ioEvent.GetValue();
    switch (self.m_type.GetValue()) {
    case TouchKeyFunction::IO:
        listed.push_back(&self.m_io);
        if (event >= TouchKeyEvent::Grouped && event <= TouchKeyEvent::DecAnalog)
            listed.push_back(&self.m_eventValue);
        else if (event == TouchKeyEvent::InpAnalog)
            listed.insert(listed.end(), {&self.m_minValue, &self.m_maxValue, &self.m_offset, &self.m_gain});
        break;
    case TouchKeyFunction::BlockJump: listed.push_back(&self.m_blockNo); break;
    case TouchKeyFunction::Macro: listed.push_back(&self.m_value); break;
    default: break;
    }
    // The list is rebuilt on each call, so changing the function or event during a walk changes
    // what the later numbers mean.
    if (n - fixed >= static_cast<int>(listed.size()))
        return false;
    ref->field = listed[static_cast<size_t>(n - fixed)];
    return true;
}

bool DGrTouchKey::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

bool DGrTouchKey::OnTerminalChange(bool apply)
{
    Terminal* terminal = GetCurrentTerminal();
    const bool touchKeys = terminal && terminal->GetTOGrTouchKey();
    // Only an applied change to a terminal without touch keys can replace the key; a call with
    // apply false goes straight to the common change.
    if (apply && terminal && !touchKeys) {
        // The key is deleted once replaced: nothing of it may be touched from here on.
        if (GetParent() && terminal->GetTOGrKeyBox() && ReplaceByKeyBox())
            return true;
        // Reached when no key box took the key's place, so the object still exists. Outside a
        // graphic block it stays as it is.
        if (!GetGraphicBlock())
            return true;
    }
    return CommonTerminalChange(apply);
}

bool DGrTouchKey::ReplaceByKeyBox()
{
    // The group takes precedence: the parent container makes the exchange only for a key that is
    // in no group.
    auto* group = dynamic_cast<DGrGroup*>(GetGroup());
    auto* container = dynamic_cast<DContainer*>(GetParent());
    if (!group && !container)
        return false;
    auto box = std::make_unique<DGrKeyBox>();
    box->SetX(GetX());
    box->SetY(GetY());
    box->SetXSize(GetXSize());
    box->Positions().SetValue(1);
    box->BgColor().SetValue(m_bgColor.GetValue());
    GrRect rect;
    // The key's height is not copied. The box's own rectangle is read back and put through its
    // SetRect, so these calls must stay after the setters above.
    box->GetRect(rect);
    box->SetRect(rect);
    if (group)
        return group->ReplaceMember(this, std::move(box));
    const DContainer::Position place = container->Find(this);
    if (!container->Replace(place, box.get()))
        return false;
    // Until here the unique_ptr owns the box, so a refused replacement frees it and keeps the key.
    // After success the container holds the box, and without the release it would be destroyed on
    // return. The delete must come last, as no member may be used after it.
    box.release();
    delete this;
    return true;
}

bool DGrTouchKey::AddDiagramReferences(BlockReferenceSink& diagram)
{
    Terminal* terminal = GetCurrentTerminal();
    std::vector<int32_t> targets;
    int32_t kind = BlockReferenceSink::kTouchKeyJump;
    // Functions that lead to blocks fill the targets; the others leave the list empty and add
    // nothing. A macro with jumps to blocks 5 and 9 yields two references from this key's block.
    switch (m_type.GetValue()) {
    case TouchKeyFunction::BlockJump: targets.push_back(static_cast<int32_t>(m_blockNo.GetValue())); break;
    case TouchKeyFunction::AlarmList:
        if (terminal)
            targets.push_back(terminal->GetSystemBlockNo0());
        break;
    case TouchKeyFunction::Main:
        if (terminal)
            targets.push_back(terminal->GetFirstBlockNoRaw());
        break;
    case TouchKeyFunction::Macro:
        // The macro's block jumps are steps of a key, and the diagram shows them as key jumps.
        targets = GetMacroBlockJumps(static_cast<int32_t>(m_value.GetValue()));
        kind = BlockReferenceSink::kKeyJump;
        break;
    case TouchKeyFunction::IO:
        if (!m_io.IsEmpty())
            targets = GetBlocksWithDisplaySignal(m_io.GetAddress());
        kind = BlockReferenceSink::kTouchKeyDisplaySignal;
        break;
    default: break;
    }
    const int32_t from = GetBlockNumber();
    for (const int32_t to : targets)
        diagram.AddReference(from, to, kind, this);
    return false;
}

bool DGrTouchKey::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return PrintFieldList(*this, page);
}

void DGrTouchKey::SetRect(const GrRect& rect)
{
    if (TOGrTouchKey* family = Converter())
        family->FitRect(*this, rect);
    else
        DGrDynFreeSize::SetRect(rect);
}

bool DGrTouchKey::GetBgColor(DFColor& color) const
{
    color.SetValue(m_bgColor.GetValue());
    return true;
}

bool DGrTouchKey::SetBgColor(const DFColor& color)
{
    m_bgColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

int32_t DGrTouchKey::GetTextLineCount() const
{
    // Searches from the end, so empty texts in between count: with only texts 0 and 2 filled the
    // result is 3.
    for (int32_t n = kTextCount; n > 0; --n) {
        if (m_texts[static_cast<size_t>(n - 1)].GetValue().GetLength() != 0)
            return n;
    }
    return 0;
}

int32_t DGrTouchKey::GetMaxTextLength() const
{
    int32_t longest = 0;
    if (DFuncContainer* functions = GetFunctions())
        longest = longestPropertyText(*functions);
    for (const TextField& text : m_texts)
        longest = std::max(longest, text.GetValue().GetLength());
    // The limit is applied last, over both sources: a longest text of 30 under a limit of 20 gives
    // 20, and without a converter the result is 0.
    TOGrTouchKey* family = Converter();
    return std::min(longest, family ? family->GetMaxTextLength() : 0);
}

} // namespace td
