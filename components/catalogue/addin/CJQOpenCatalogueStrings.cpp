/*
 * Gives the string collection its COM identity: the member table and type description its base
 * hands out, the interface lookup, and the reference count that ends the object's life, while
 * storage and lookup of strings stay in the base template.
 */
#include "CJQOpenCatalogueStrings.h"

namespace td::objshelf {

namespace {

constexpr TypeMember kMembers[] = {
    {-4, "_NewEnum", "ppUnk"},
    {0, "Item", "Index, pVal"},
    {1, "Count", "pVal"},
    {2, "Add", "Key"},
    {3, "Remove", "Index"},
    {4, "Clear", ""},
    {5, "FindString", "Key, Index"},
    {6, "InsertString", "Key, Index"},
};

} // namespace

const CLSID CJQOpenCatalogueStrings::kClassId = CLSID_JQOpenCatalogueStrings;
const TypeInfo CJQOpenCatalogueStrings::kInterfaceInfo{IID_IJQOpenCatalogueStrings, "IJQOpenCatalogueStrings",
                                                       "IJQOpenCatalogueStrings Interface", kMembers};

HRESULT CJQOpenCatalogueStrings::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    // Each interface is a separate base at its own address within the object, so each needs its
    // own cast. IUnknown is answered through the collection interface, which keeps the object's
    // identity pointer the same on every query.
    if (IJQOpenCatalogueStrings* collection = collectionInterface(iid))
        *object = collection;
    else if (iid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t CJQOpenCatalogueStrings::Release()
{
    // The count is copied out first because m_refs is gone after the delete.
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

} // namespace td::objshelf
