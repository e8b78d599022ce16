#pragma once
// The persistence interfaces of the component runtime: streams, property bags, the
// IPersist family, the small part of the embedding interfaces that persistence asks, and
// type information. Texts are wide (UTF-16); identifiers are the standard ones.

#include "ComBase.h"
#include "Variant.h"

#include <cstdint>
#include <span>
#include <string>

namespace td {

// --- Streams -----------------------------------------------------------------------------

inline constexpr uint32_t STREAM_SEEK_SET = 0;
inline constexpr uint32_t STREAM_SEEK_CUR = 1;
inline constexpr uint32_t STREAM_SEEK_END = 2;
inline constexpr uint32_t STGTY_STREAM = 2;
inline constexpr uint32_t STGM_READ = 0;
inline constexpr uint32_t STGM_WRITE = 1;
inline constexpr uint32_t STGM_READWRITE = 2;
inline constexpr uint32_t STATFLAG_DEFAULT = 0;
inline constexpr uint32_t STATFLAG_NONAME = 1;

// File times count 100-nanosecond steps since 1 January 1601 (UTC).
struct STATSTG {
    std::u16string name;
    uint32_t type = 0;
    uint64_t size = 0;
    uint64_t modified = 0;
    uint64_t created = 0;
    uint64_t accessed = 0;
    uint32_t mode = 0;
    uint32_t locksSupported = 0;
};

class IStream : public IUnknown {
public:
    virtual HRESULT Read(void* buffer, uint32_t count, uint32_t* read) = 0;
    virtual HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) = 0;
    virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t* position) = 0;
    virtual HRESULT SetSize(uint64_t size) = 0;
    virtual HRESULT CopyTo(IStream* target, uint64_t count, uint64_t* read, uint64_t* written) = 0;
    virtual HRESULT Commit(uint32_t flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(uint64_t offset, uint64_t count, uint32_t type) = 0;
    virtual HRESULT UnlockRegion(uint64_t offset, uint64_t count, uint32_t type) = 0;
    virtual HRESULT Stat(STATSTG* stat, uint32_t flags) = 0;
    virtual HRESULT Clone(IStream** clone) = 0;

protected:
    ~IStream() = default;
};
inline constexpr IID IID_IStream{0x0000000C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// --- Property bags -----------------------------------------------------------------------

class IErrorLog : public IUnknown {
public:
    virtual HRESULT AddError(const std::u16string& property, HRESULT code, const std::u16string& description) = 0;

protected:
    ~IErrorLog() = default;
};
inline constexpr IID IID_IErrorLog{0x3127CA40, 0x446E, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};

class IPropertyBag : public IUnknown {
public:
    virtual HRESULT Read(const std::u16string& name, VARIANT* value, IErrorLog* log) = 0;
    virtual HRESULT Write(const std::u16string& name, const VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};
inline constexpr IID IID_IPropertyBag{0x55272A00, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};

inline constexpr uint32_t PROPBAG2_TYPE_DATA = 1;
inline constexpr uint32_t PROPBAG2_TYPE_OBJECT = 4;

struct PROPBAG2 {
    uint32_t dwType = 0;
    VARTYPE vt = VT_EMPTY;
    uint16_t cfType = 0;
    uint32_t dwHint = 0;
    std::u16string name;
    CLSID clsid;
};

class IPropertyBag2 : public IUnknown {
public:
    virtual HRESULT Read(uint32_t count, PROPBAG2* descriptions, IErrorLog* log, VARIANT* values,
                         HRESULT* results) = 0;
    virtual HRESULT Write(uint32_t count, const PROPBAG2* descriptions, const VARIANT* values) = 0;
    virtual HRESULT CountProperties(uint32_t* count) = 0;
    virtual HRESULT GetPropertyInfo(uint32_t first, uint32_t count, PROPBAG2* descriptions, uint32_t* copied) = 0;
    virtual HRESULT LoadObject(const std::u16string& name, uint32_t hint, IUnknown* object, IErrorLog* log) = 0;

protected:
    ~IPropertyBag2() = default;
};
inline constexpr IID IID_IPropertyBag2{0x22F55882, 0x280B, 0x11D0, {0xA8, 0xA9, 0x00, 0xA0, 0xC9, 0x0C, 0x20, 0x04}};

// --- The IPersist family -----------------------------------------------------------------

class IPersist : public IUnknown {
public:
    virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};
inline constexpr IID IID_IPersist{0x0000010C, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IPersistStream : public IPersist {
public:
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
    virtual HRESULT GetSizeMax(uint64_t* size) = 0;

protected:
    ~IPersistStream() = default;
};
inline constexpr IID IID_IPersistStream{0x00000109, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IPersistStreamInit : public IPersistStream {
public:
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};
inline constexpr IID IID_IPersistStreamInit{0x7FD52380, 0x4E07, 0x101B, {0xAE, 0x2D, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};

class IPersistPropertyBag : public IPersist {
public:
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag, IErrorLog* log) = 0;
    virtual HRESULT Save(IPropertyBag* bag, bool clearDirty, bool saveAll) = 0;

protected:
    ~IPersistPropertyBag() = default;
};
inline constexpr IID IID_IPersistPropertyBag{0x37D84F60, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};

class IPersistPropertyBag2 : public IPersist {
public:
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag2* bag, IErrorLog* log) = 0;
    virtual HRESULT Save(IPropertyBag2* bag, bool clearDirty, bool saveAll) = 0;
    virtual HRESULT IsDirty() = 0;

protected:
    ~IPersistPropertyBag2() = default;
};
inline constexpr IID IID_IPersistPropertyBag2{0x22F55881, 0x280B, 0x11D0, {0xA8, 0xA9, 0x00, 0xA0, 0xC9, 0x0C, 0x20, 0x04}};

// --- Embedding: client site, class id and miscellaneous status --------------------------

// What the host offers an embedded object; its services are asked through
// IServiceProvider on the same object.
class IOleClientSite : public IUnknown {
protected:
    ~IOleClientSite() = default;
};
inline constexpr IID IID_IOleClientSite{0x00000118, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr uint32_t DVASPECT_CONTENT = 1;
inline constexpr uint32_t OLEMISC_SETCLIENTSITEFIRST = 0x20000;
// The forms of a class's name for the user: its full name, a short one for menus and
// tabs, and the name of the program it belongs to.
inline constexpr uint32_t USERCLASSTYPE_FULL = 1;
inline constexpr uint32_t USERCLASSTYPE_SHORT = 2;
inline constexpr uint32_t USERCLASSTYPE_APPNAME = 3;

// Only what persistence asks of an embedded object; the other operations of the platform's
// interface are not served.
class IOleObject : public IUnknown {
public:
    virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
    virtual HRESULT GetClientSite(IOleClientSite** site) = 0;
    virtual HRESULT GetUserClassID(CLSID* clsid) = 0;
    virtual HRESULT GetMiscStatus(uint32_t aspect, uint32_t* status) = 0;
    // The class's name for the user in a form of USERCLASSTYPE_*.
    virtual HRESULT GetUserType(uint32_t form, std::u16string* type) = 0;

protected:
    ~IOleObject() = default;
};
inline constexpr IID IID_IOleObject{0x00000112, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IServiceProvider : public IUnknown {
public:
    virtual HRESULT QueryService(const Guid& service, const IID& iid, void** object) = 0;

protected:
    ~IServiceProvider() = default;
};
inline constexpr IID IID_IServiceProvider{0x6D5140C1, 0x7436, 0x11CE, {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};

// --- Type information --------------------------------------------------------------------

// Type libraries are not files here: each class carries this description compiled in.
// A member's help topic is its help context in the help file of the description it
// belongs to.
enum class MemberKind { Method, Variable, PropertyGet, PropertyPut };

struct TypeMember {
    int32_t dispid;
    const char* name;
    const char* arguments;
    MemberKind kind = MemberKind::Method;
    uint32_t helpContext = 0;
};

struct TypeInfo;

// The flags of an interface a class implements.
inline constexpr uint32_t IMPLTYPEFLAG_FDEFAULT = 1;
inline constexpr uint32_t IMPLTYPEFLAG_FSOURCE = 2;

struct ImplementedInterface {
    const TypeInfo* info;  // null: an entry whose description cannot be read
    uint32_t flags;
};

struct TypeInfo {
    Guid guid;  // the class or interface described
    const char* name;
    const char* description;
    std::span<const TypeMember> members;
    const char* helpFile = nullptr;
    uint32_t helpContext = 0;
    // A class's interfaces in the order it lists them.
    std::span<const ImplementedInterface> interfaces = {};
};

class IDispatch : public IUnknown {
public:
    virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) = 0;

protected:
    ~IDispatch() = default;
};
inline constexpr IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IProvideClassInfo : public IUnknown {
public:
    virtual HRESULT GetClassInfo(const TypeInfo** info) = 0;

protected:
    ~IProvideClassInfo() = default;
};
inline constexpr IID IID_IProvideClassInfo{0xB196B283, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

} // namespace td
