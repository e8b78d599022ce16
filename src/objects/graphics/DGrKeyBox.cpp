/*
 * Takes the geometry of a key box from the model's converter and swaps the box for touch keys when
 * a new model has these instead. With a converter, height and rectangle come from its paint
 * rectangle; without one, the size stored in the base class applies. The swap builds its keys
 * first and then puts them into the group or container that holds the box. The box is gone after a
 * successful swap, so control must leave its methods at once.
 */
#include "objects/graphics/DGrKeyBox.h"

#include "core/DContainer.h"
#include "core/TypeRegistrySeam.h"
#include "objects/graphics/DGrGroup.h"

#include <memory>
#include <vector>

namespace td {

namespace {

// Used both to create the keys and to recognise one in TurnsIntoOtherKeyKind, so the two places
// must keep the same number.
constexpr int32_t kTouchKeyType = 58;

} // namespace

bool DGrKeyBox::BgColorField::IsSupported() const
{
    TOGrKeyBox* family = Converter();
    // The converter is tested first because the terminal is reached through it.
    return family && family->GetTerminal()->IsColorDisplay();
}

bool DGrKeyBox::BgColorField::IsInRange(uint32_t value) const
{
    BgColorField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrKeyBox>(kTypeId, &TOGrKeyBox::CheckBgColor, static_cast<DDataField&>(candidate));
}

bool DGrKeyBox::PositionsField::IsInRange(uint32_t value) const
{
    PositionsField candidate;
    candidate.SetValue(value);
    return IsValueAcceptedBy<TOGrKeyBox>(kTypeId, &TOGrKeyBox::CheckPositions, static_cast<DDataField&>(candidate));
}

DGrKeyBox::DGrKeyBox()
{
    ApplyConverterDefaults();
}

bool DGrKeyBox::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrKeyBox&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_bgColor; return true;
    case 1: ref->field = &self.m_positions; return true;
    default: return false;
    }
}

bool DGrKeyBox::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

// The swap is tried only when the change is applied and the new model lacks key boxes. If it has
// no touch keys either, or the swap fails, the box still exists and takes the common change.
bool DGrKeyBox::OnTerminalChange(bool apply)
{
    Terminal* terminal = GetCurrentTerminal();
    const bool keyBoxes = terminal && terminal->GetTOGrKeyBox();
    if (apply && terminal && !keyBoxes) {
        if (!GetParent())
            return true;
        // The box is deleted once replaced: nothing of it may be touched from here on.
        if (terminal->GetTOGrTouchKey() && ReplaceByTouchKeys())
            return true;
    }
    return CommonTerminalChange(apply);
}

bool TurnsIntoOtherKeyKind(const DBase& object, Terminal& terminal)
{
    const int32_t type = object.GetTypeId();
    const bool otherKind = (type == DGrKeyBox::kTypeId && terminal.GetTOGrTouchKey()) ||
                           (type == kTouchKeyType && terminal.GetTOGrKeyBox());
    // Taking the other kind is not enough: an object that is still supported stays as it is.
    return otherKind && !object.IsSupportedByTerminal();
}

bool DGrKeyBox::ReplaceByTouchKeys()
{
    // A group takes precedence over the container; with neither there is nowhere to put the keys,
    // and the box stays.
    auto* group = dynamic_cast<DGrGroup*>(GetGroup());
    auto* container = dynamic_cast<DContainer*>(GetParent());
    if (!group && !container)
        return false;
    const int32_t height = GetYSize();
    const int32_t n = static_cast<int32_t>(m_positions.GetValue());
    std::vector<std::unique_ptr<DGrObject>> keys;
    // All keys are made before the group or container is changed. If one cannot be made, the
    // unique pointers free the earlier ones and the box is left untouched. With 0 positions the
    // loop does not run, so nothing is divided by 0.
    for (int32_t i = 0; i < n; ++i) {
        std::unique_ptr<DBase> made(CreateObjectOfType(kTouchKeyType));
        auto* key = dynamic_cast<DGrObject*>(made.get());
        if (!key)
            return false;
        // Ownership passes from the DBase pointer to the list; without the release both would
        // delete the key.
        made.release();
        keys.emplace_back(key);
        key->SetX(GetX());
        // Multiplying before dividing spreads the remainder over the column: a height of 101 with
        // 3 positions gives offsets 0, 33 and 67, each key being 33 high.
        key->SetY(height * i / n + GetY());
        key->SetXSize(GetXSize());
        key->SetYSize(height / n);
        key->SetBgColor(m_bgColor);
    }
    if (group) {
        for (std::unique_ptr<DGrObject>& key : keys)
            group->AddMember(std::move(key));
        // The box leaves the group last, as it may not be used after this.
        group->RemoveMember(this);
        return true;
    }
    DContainer::Position place = container->Find(this);
    // A box without positions has no keys to leave behind, so its place is simply removed.
    if (keys.empty()) {
        container->RemoveAt(place);
        return true;
    }
    container->Replace(place, keys.front().release());
    // The first key has taken the box's place; the others are inserted before that place, not
    // after it.
    for (size_t i = 1; i < keys.size(); ++i)
        container->InsertBefore(place, keys[i].release());
    // The box has already left the container and frees itself here, so no member may be read
    // below.
    delete this;
    return true;
}

int32_t DGrKeyBox::GetYSize() const
{
    TOGrKeyBox* family = Converter();
    if (!family)
        return DGrDynFreeSize::GetYSize();
    GrRect rect;
    // GetPaintRect takes a non-const box, hence the const_cast in this const method.
    family->GetPaintRect(const_cast<DGrKeyBox&>(*this), rect);
    return rect.Height();
}

void DGrKeyBox::GetRect(GrRect& rect) const
{
    if (TOGrKeyBox* family = Converter())
        family->GetPaintRect(const_cast<DGrKeyBox&>(*this), rect);
    else
        DGrDynFreeSize::GetRect(rect);
}

void DGrKeyBox::SetRect(const GrRect& rect)
{
    if (TOGrKeyBox* family = Converter())
        family->FitRect(*this, rect);
    else
        DGrDynFreeSize::SetRect(rect);
}

bool DGrKeyBox::GetBgColor(DFColor& color) const
{
    color.SetValue(m_bgColor.GetValue());
    return true;
}

bool DGrKeyBox::SetBgColor(const DFColor& color)
{
    m_bgColor.SetValue(color.GetValue());
    SetModified(true);
    return true;
}

// With a row height of 40 and the box at y 100, position 2 has its centre at 80 + 100 + 20 = 200.
// Without a converter the row height is 0 and each n gives the top of the box. The number n is not
// checked against Positions.
void DGrKeyBox::GetPositionCenter(int32_t n, int32_t& x, int32_t& y) const
{
    TOGrKeyBox* family = Converter();
    const int32_t rowHeight = family ? family->GetRowHeight() : 0;
    x = GetX() + GetXSize() / 2;
    y = n * rowHeight + GetY() + rowHeight / 2;
}

} // namespace td
