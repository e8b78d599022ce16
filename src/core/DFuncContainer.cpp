/*
 * Holds the function objects of a project object and limits them to five type numbers. Sizing and
 * checking both gather the children into a list first and then ask each one, or the converter for
 * its type, in turn. The free functions give other code a way to create a container, see it as a
 * DBase and count its children.
 */
#include "core/DFuncContainer.h"

#include "core/FuncContainerSeam.h"
#include "core/ObjectConverter.h"
#include "core/PrintContext.h"
#include "core/TypeRegistry.h"
#include "platform/CodePage.h"

#include <vector>

namespace td {

namespace {

constexpr int32_t kEvent = 136;
constexpr int32_t kDigitalProperty = 137;
constexpr int32_t kAnalogProperty = 138;
constexpr int32_t kSizeFunc = 140;
constexpr int32_t kMoveFunc = 141;

} // namespace

bool DFuncContainer::CanContain(int32_t typeId) const
{
    return typeId == kEvent || typeId == kDigitalProperty || typeId == kAnalogProperty ||
           typeId == kSizeFunc || typeId == kMoveFunc;
}

std::unique_ptr<DBase> DFuncContainer::CreateNew() const
{
    return std::make_unique<DFuncContainer>();
}

void DFuncContainer::ComputeSize()
{
    std::vector<DBase*> children;
    CollectChildren(children);
    int32_t size = 0;
    for (DBase* child : children) {
        // A child whose type has no converter adds nothing, so sizes 12 and 8 beside such a child
        // give 20.
        if (ObjectConverter* converter = GetConverterForType(child->GetTypeId()))
            size += converter->GetCompiledSize(*child);
    }
    SetSizeMember(size);
}

bool DFuncContainer::CheckSelf()
{
    std::vector<DBase*> children;
    CollectChildren(children);
    for (DBase* child : children)
        if (!child->Check(this))
            return false;
    return true;
}

// What the object protocol needs of its function containers.

DFuncContainer* CreateFuncContainer()
{
    // The caller owns the returned object.
    return new DFuncContainer;
}

DBase& FuncContainerAsBase(DFuncContainer& functions)
{
    return functions;
}

int32_t GetFuncContainerChildCount(const DFuncContainer& functions)
{
    return functions.GetCount();
}

bool DFuncContainer::PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range)
{
    // An empty container counts as printed, so the caller does not take it for a failure.
    if (GetCount() == 0)
        return true;
    std::string caption;
    TypeDisplayNameFromId(GetTypeId(), caption);
    // The display name is converted from the OEM to the ANSI code page first. If the caption fails
    // to print, the children are not tried.
    return page.PrintLabelValueMode(OemToAnsi(caption), std::string(), PrintContext::kLabelMode) &&
           DContainer::PrintBody(page, layout, range);
}

} // namespace td
