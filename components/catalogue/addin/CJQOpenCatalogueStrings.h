#pragma once
// JQOpenCatalogueStrings: the file paths of the catalogue control's open catalogues as a
// collection of unique strings, for scripts and the host. It is a connection point container
// without any point: it calls nobody back.

#include "CJQStringCollectionImpl.h"
#include "NoConnectionPoints.h"
#include "SupportErrorInfoImpl.h"

namespace td::objshelf {

class CJQOpenCatalogueStrings final
    : public CJQStringCollectionImpl<CJQOpenCatalogueStrings, IJQOpenCatalogueStrings, IID_IJQOpenCatalogueStrings>,
      public com::SupportErrorInfoImpl<IID_IJQOpenCatalogueStrings>,
      public com::NoConnectionPoints {
public:
    static const CLSID kClassId;
    static const TypeInfo kInterfaceInfo;

    CJQOpenCatalogueStrings() = default;
    CJQOpenCatalogueStrings(const CJQOpenCatalogueStrings&) = delete;
    CJQOpenCatalogueStrings& operator=(const CJQOpenCatalogueStrings&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

private:
    ~CJQOpenCatalogueStrings() = default;

    com::RefCount m_refs;
    com::ModuleObject m_counted;
};

} // namespace td::objshelf
