/*
 * Finds the type descriptions of a live object by querying its interfaces. ObjectTypeInfo gets the
 * class description through IProvideClassInfo; the other two start from it, walk the class's
 * interface list in order and take the first entry that fits.
 */
#include "JQCom.h"

namespace td::help {

namespace {

constexpr uint32_t kDefaultSource = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE;

// Both bits have to be set. An entry with just one of them, such as a source that is not the
// default, counts as a property interface.
bool isDefaultSource(const ImplementedInterface& entry) { return (entry.flags & kDefaultSource) == kDefaultSource; }

} // namespace

bool JQCom::ObjectTypeInfo(IUnknown* object, const TypeInfo** info)
{
    if (!object || !info)
        return false;
    *info = nullptr;
    ComPtr<IProvideClassInfo> provider;
    // A call that succeeds but hands back a null description still counts as a failure.
    return SUCCEEDED(object->QueryInterface(IID_IProvideClassInfo, provider.PutVoid())) &&
           SUCCEEDED(provider->GetClassInfo(info)) && *info;
}

bool JQCom::ObjectTypeInfoEvents(IUnknown* object, const TypeInfo** info)
{
    const TypeInfo* type = nullptr;
    if (!ObjectTypeInfo(object, &type))
        return false;
    for (const ImplementedInterface& entry : type->interfaces)
        if (entry.info && isDefaultSource(entry)) {
            *info = entry.info;
            return true;
        }
    return false;
}

bool JQCom::ObjectTypeInfoProperties(IUnknown* object, const TypeInfo** info)
{
    if (!object || !info)
        return false;
    *info = nullptr;
    if (const TypeInfo* type = nullptr; ObjectTypeInfo(object, &type)) {
        for (const ImplementedInterface& entry : type->interfaces)
            if (entry.info && !isDefaultSource(entry)) {
                *info = entry.info;
                return true;
            }
        // IDispatch is asked only when there is no class description; one without a fitting
        // interface ends the search here.
        return false;
    }
    ComPtr<IDispatch> dispatch;
    return SUCCEEDED(object->QueryInterface(IID_IDispatch, dispatch.PutVoid())) &&
           SUCCEEDED(dispatch->GetTypeInfo(0, info)) && *info;
}

} // namespace td::help
