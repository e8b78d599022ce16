/*
 * Handles a static symbol through its life: checking its name, adapting it to a new model, drawing
 * and printing it. On an applied terminal change the names are adapted first, and the adapted name
 * then decides whether the symbol gives way to a key box. Drawing depends on the name too, since a
 * picture file shows a box in place of a symbol.
 */
#include "objects/graphics/DGrStaticSymbol.h"

#include "core/DContainer.h"
#include "core/FindField.h"
#include "core/PrintContext.h"
#include "core/TypeRegistrySeam.h"
#include "core/Validation.h"
#include "objects/graphics/DGrGroup.h"

#include <memory>

namespace td {

namespace {

constexpr int32_t kKeyBoxType = 49;
constexpr uint32_t kStaticSymbolSymbolLabel = 14761;
const char* const kKeyFieldName = "KEYFLD";
const char* const kSingleKeyName = "ONEKEY";
const char* const kBitmapEnding = ".BMP";

} // namespace

bool DGrStaticSymbol::SymbolField::IsValidText(std::string_view text) const
{
    // The general symbol rules come first; a name that passes them goes to the converter in a
    // temporary field.
    if (!DFSymbol::IsValidText(text))
        return false;
    SymbolField candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOGrStaticSymbol>(kTypeId, &TOGrStaticSymbol::CheckSymbolName,
                                               static_cast<DString&>(candidate));
}

DGrStaticSymbol::DGrStaticSymbol()
{
    ApplyConverterDefaults();
}

DGrStaticSymbol::DGrStaticSymbol(int32_t x, int32_t y) : DGrStaticSymbol()
{
    SetX(x);
    SetY(y);
}

bool DGrStaticSymbol::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    *ref = FieldRef();
    if (n != 0)
        return false;
    ref->field = &static_cast<DGrStaticSymbol&>(object).m_symbol;
    return true;
}

bool DGrStaticSymbol::Check(DBase*)
{
    return CheckThroughConverter(nullptr);
}

bool DGrStaticSymbol::OnTerminalChange(bool apply)
{
    if (apply) {
        AdaptSymbolNames(SymbolNames());
        // After a replacement this object is deleted, so the method must return at once without
        // running the common change.
        if (ReplaceByKeyBox())
            return true;
    }
    return symbolTerminalChange(apply);
}

bool DGrStaticSymbol::ReplaceByKeyBox()
{
    const std::string& name = m_symbol.Get();
    const bool singleKey = name == kSingleKeyName;
    Terminal* terminal = GetCurrentTerminal();
    if ((name != kKeyFieldName && !singleKey) || !terminal || !terminal->GetTOGrKeyBox())
        return false;
    // A group takes precedence over a container; a symbol in neither stays as it is, because
    // nothing could take over the key box.
    auto* group = dynamic_cast<DGrGroup*>(GetGroup());
    auto* container = dynamic_cast<DContainer*>(GetParent());
    if (!group && !container)
        return false;
    // The smart pointer frees the new object if it turns out not to be a graphic object.
    std::unique_ptr<DBase> made(CreateObjectOfType(kKeyBoxType));
    auto* keyBox = dynamic_cast<DGrObject*>(made.get());
    if (!keyBox)
        return false;
    // ONEKEY sets the key box to one position; KEYFLD leaves that field as the new object has it.
    if (DDataField* positions = singleKey ? FindField(*keyBox, "Positions") : nullptr)
        positions->SetText("1");
    keyBox->SetX(GetX());
    keyBox->SetY(GetY());
    // The holder takes ownership from here, and the plain pointer keeps the key box reachable for
    // the steps below.
    made.release();
    // Either holder deletes the symbol: nothing of it may be touched from here on.
    if (group) {
        group->ReplaceMember(this, std::unique_ptr<DGrObject>(keyBox));
    } else {
        // The position is looked up while the symbol is still in the container. Unlike the group
        // branch, this one deletes the symbol itself, once the key box has taken its place.
        const DContainer::Position position = container->Find(this);
        container->Replace(position, keyBox);
        delete this;
    }
    GrRect rect;
    keyBox->GetRect(rect);
    keyBox->SetRect(rect);
    return true;
}

bool DGrStaticSymbol::ShowsBitmapPlaceholder() const
{
    const std::string& name = m_symbol.Get();
    const size_t ending = std::string_view(kBitmapEnding).size();
    // The name must be longer than the ending, which also keeps the subtraction from wrapping:
    // "A.BMP" counts, ".BMP" alone does not. The comparison is case-sensitive, so "a.bmp" does not
    // count either.
    return CanResizeSymbols() && name.size() > ending && name.compare(name.size() - ending, ending, kBitmapEnding) == 0;
}

std::string DGrStaticSymbol::DrawnName() const
{
    return ShowsBitmapPlaceholder() ? std::string() : m_symbol.Get();
}

void DGrStaticSymbol::PaintBody(CViewGraph* view, int32_t arg)
{
    if (ShowsBitmapPlaceholder())
        DGrObject::PaintBody(view, arg);
    else
        SymbolLeaf::PaintBody(view, arg);
}

bool DGrStaticSymbol::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    // Table mode puts type name and symbol into one row; otherwise the field follows the heading,
    // and is skipped if the heading fails.
    if (page.IsTableMode())
        return PrintRow(page, GetNameStringId(), std::string(), std::string(), m_symbol.Get());
    return PrintHeading(page, GetNameStringId()) && page.PrintField(kStaticSymbolSymbolLabel, m_symbol);
}

} // namespace td
