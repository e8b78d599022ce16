#pragma once
// JQSatchel: a property bag node. An object saves itself into the node through the
// persistence interfaces, nested objects into child nodes, and the tree is written as
// indented text; reading the text rebuilds the tree and loads the objects again. The top
// node (the one a client creates) owns a pool from which every child node is taken; child
// nodes live until the top node is cleared or destroyed.

#include "CBufferedStream.h"
#include "CJQFileStream.h"
#include "ComRuntime.h"
#include "ISatchel.h"

#include <memory>
#include <string>
#include <vector>

namespace td::satchel {

class CJQSatchel : public IJQSatchel, public IPropertyBag2, public IPropertyBag, public IStream {
public:
    // The longest line the reader takes, line end not counted.
    static constexpr size_t kMaxLine = 498;
    // The deepest nesting of object blocks the reader follows.
    static constexpr int kMaxDepth = 256;
    static constexpr size_t kPoolBlock = 100;

    CJQSatchel() = default;
    virtual ~CJQSatchel();
    CJQSatchel(const CJQSatchel&) = delete;
    CJQSatchel& operator=(const CJQSatchel&) = delete;

    // --- IUnknown, IDispatch ---
    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;
    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override;

    // --- IJQSatchel ---
    HRESULT ReadFromStream(IUnknown* stream) override;
    HRESULT WriteToStream(IUnknown* stream) override;
    HRESULT SetObject(const std::u16string& name, IUnknown* object) override;
    HRESULT WriteToFile(const std::u16string& fileName) override;
    HRESULT ReadFromFile(const std::u16string& fileName) override;
    HRESULT LoadObjectFromFile(const std::u16string& fileName, IUnknown* existingObject) override;
    HRESULT SaveObjectToFile(const std::u16string& fileName, IUnknown* object, const std::u16string& objectName) override;
    HRESULT Clear() override;
    HRESULT LoadObjectFromStream(IUnknown* stream, IUnknown* existingObject) override;
    HRESULT SaveObjectToStream(IUnknown* stream, IUnknown* object, const std::u16string& objectName) override;
    HRESULT SetClientSite(IUnknown* clientSite) override;
    HRESULT get_CreationFlag(JQFileCreationFlag* flag) override;
    HRESULT put_CreationFlag(JQFileCreationFlag flag) override;
    HRESULT get_ReadTopLevelOnly(int32_t* value) override;
    HRESULT put_ReadTopLevelOnly(int32_t value) override;
    HRESULT get_RunOnly(int32_t* value) override;
    HRESULT put_RunOnly(int32_t value) override;
    HRESULT SetNotificationObject(IUnknown* notification) override;
    HRESULT get_UseEncodeDecode(int32_t* value) override;
    HRESULT put_UseEncodeDecode(int32_t value) override;

    // --- IPropertyBag2 ---
    HRESULT Read(uint32_t count, PROPBAG2* descriptions, IErrorLog* log, VARIANT* values, HRESULT* results) override;
    HRESULT Write(uint32_t count, const PROPBAG2* descriptions, const VARIANT* values) override;
    HRESULT CountProperties(uint32_t* count) override;
    HRESULT GetPropertyInfo(uint32_t first, uint32_t count, PROPBAG2* descriptions, uint32_t* copied) override;
    HRESULT LoadObject(const std::u16string& name, uint32_t hint, IUnknown* object, IErrorLog* log) override;

    // --- IPropertyBag ---
    HRESULT Read(const std::u16string& name, VARIANT* value, IErrorLog* log) override;
    HRESULT Write(const std::u16string& name, const VARIANT* value) override;

    // --- IStream: the node's memory stream ---
    HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override;
    HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override;
    HRESULT Seek(int64_t move, uint32_t origin, uint64_t* position) override;
    HRESULT SetSize(uint64_t) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, uint64_t, uint64_t* read, uint64_t* written) override
    {
        return read && written ? E_NOTIMPL : E_POINTER;
    }
    HRESULT Commit(uint32_t) override { return E_NOTIMPL; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(uint64_t, uint64_t, uint32_t) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(uint64_t, uint64_t, uint32_t) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG* stat, uint32_t) override { return stat ? E_NOTIMPL : E_POINTER; }
    HRESULT Clone(IStream** clone) override { return clone ? E_NOTIMPL : E_POINTER; }

    // Writes this node and its children at level; top: as a Begin ... End block.
    virtual HRESULT WriteToStreamHelper(IStream* stream, bool top, int level);
    // Reads a block into this node: top skips to the first start line and ends at End,
    // a nested node ends at EndProperty. depth counts the nesting.
    virtual HRESULT ReadFromStreamHelper(CBufferedStream& reader, bool top, int depth);

    // --- Operations of a node ---
    HRESULT CreateObject(ComPtr<IUnknown>& object);
    HRESULT SetClientSiteFirst(IUnknown* object, IOleClientSite* site);
    static HRESULT GetClassIdOf(IUnknown* object, CLSID* clsid);
    static HRESULT GetProgId(const CLSID& clsid, std::u16string* progId);
    HRESULT GetDesignerCLSIDAndProgId(CLSID* clsid, std::u16string* progId);
    HRESULT GetFileStream(ComPtr<IStream>& stream);

private:
    struct ParsedLine;

    void setName(const std::u16string& name);
    CJQSatchel* top();
    CJQSatchel* GetNewPropBag();
    void AddSubObject(CJQSatchel* child);
    void setRunOnly(int32_t value);
    ComPtr<IJQSatchelNotification> GetNotificationObject();
    const CJQSatchel* findChild(const std::string& name) const;
    HRESULT saveInto(IUnknown* object, CJQSatchel* child);
    HRESULT loadFrom(IUnknown* object, IErrorLog* log, bool fileStreamAllowed);
    HRESULT saveToFile(const std::u16string& fileName, bool shift, IUnknown* object, const std::u16string& objectName);

    // Text writing.
    HRESULT writeLine(IStream* stream, int level, const std::string& text);
    HRESULT WriteDataValue(IStream* stream, int level);
    HRESULT WriteStringValue(IStream* stream, int level);
    HRESULT WriteStreamedData(IStream* stream, int level);
    // Text reading.
    HRESULT ReadDataValue(const std::string& line, ParsedLine& parsed);
    VARIANT ReadStringValue(const std::string& line, size_t& at, bool continuing);
    HRESULT SkipObjectContents(CBufferedStream& reader);
    HRESULT ReadStreamedData(CBufferedStream& reader);

    com::RefCount m_refs;
    com::ModuleObject m_counted;
    bool m_pooled = false;

    PROPBAG2 m_description;
    std::string m_name;  // the name in the ANSI code page, the same as m_description.name
    uint16_t m_cookie = 0;
    VARIANT m_value;
    std::u16string m_progId;
    std::vector<CJQSatchel*> m_children;
    int m_lastFound = -1;

    bool m_hasStreamData = false;
    std::string m_streamData;
    uint64_t m_position = 0;
    int m_blobKind = 0;
    bool m_openString = false;

    JQFileCreationFlag m_creationFlag = jqFileCreateAlways;
    int32_t m_readTopLevelOnly = 0;
    int32_t m_runOnly = 0;
    int32_t m_useEncodeDecode = 0;
    ComPtr<IOleClientSite> m_clientSite;
    ComPtr<IJQSatchelNotification> m_notification;
    CJQSatchel* m_parent = nullptr;
    // The separate stream file of a file save or load (top node only), and whether a save
    // opens it when first needed.
    ComPtr<CJQFileStream> m_streamFile;

    std::vector<std::unique_ptr<CJQSatchel[]>> m_pool;
    size_t m_takenInBlock = kPoolBlock;
};

} // namespace td::satchel
