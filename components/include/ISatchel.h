#pragma once
// The property bag server libSatchel.so: JQSatchel saves objects as indented text and loads
// them back, JQFileStream is a stream over a file. Both are created through the component
// registry by their class ids or ProgIDs ("Satchel.JQSatchel.1", "Satchel.JQFileStream.1").

#include "ComBase.h"
#include "Persistence.h"

#include <cstdint>
#include <string>

namespace td {

inline constexpr CLSID CLSID_JQSatchel{0xF6EE34CE, 0x9EA2, 0x11D4, {0xBA, 0xFD, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};
inline constexpr CLSID CLSID_JQFileStream{0xB05D8CF1, 0xA007, 0x11D4, {0xBA, 0xFF, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};
inline constexpr IID IID_IJQSatchel{0xF6EE34CD, 0x9EA2, 0x11D4, {0xBA, 0xFD, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};
inline constexpr IID IID_IJQFileStream{0xB05D8CF0, 0xA007, 0x11D4, {0xBA, 0xFF, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};
inline constexpr IID IID_IJQSatchelNotification{0x5E8ABCE1, 0xEE0B, 0x11D4, {0xBA, 0xB9, 0x00, 0x20, 0xAF, 0x53, 0xFF, 0x43}};
inline constexpr Guid LIBID_SATCHELLib{0xF6EE34C1, 0x9EA2, 0x11D4, {0xBA, 0xFD, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

// The values are the creation dispositions of the same names.
enum JQFileCreationFlag : int32_t {
    jqFileCreateNew = 1,
    jqFileCreateAlways = 2,
    jqFileOpenExisting = 3,
    jqFileOpenAlways = 4,
    jqFileTruncateExisting = 5,
};

// Access rights of IJQFileStream::Open.
inline constexpr int32_t GENERIC_READ = static_cast<int32_t>(0x80000000);
inline constexpr int32_t GENERIC_WRITE = 0x40000000;

class IJQSatchel : public IDispatch {
public:
    // Reads the text at the stream's position into this bag (the bag is not cleared first).
    virtual HRESULT ReadFromStream(IUnknown* stream) = 0;
    // Writes this bag as a top-level block.
    virtual HRESULT WriteToStream(IUnknown* stream) = 0;
    virtual HRESULT SetObject(const std::u16string& name, IUnknown* object) = 0;
    virtual HRESULT WriteToFile(const std::u16string& fileName) = 0;
    virtual HRESULT ReadFromFile(const std::u16string& fileName) = 0;
    virtual HRESULT LoadObjectFromFile(const std::u16string& fileName, IUnknown* existingObject) = 0;
    virtual HRESULT SaveObjectToFile(const std::u16string& fileName, IUnknown* object,
                                     const std::u16string& objectName) = 0;
    virtual HRESULT Clear() = 0;
    // Without an object, the object of the text is created, loaded and released.
    virtual HRESULT LoadObjectFromStream(IUnknown* stream, IUnknown* existingObject) = 0;
    virtual HRESULT SaveObjectToStream(IUnknown* stream, IUnknown* object, const std::u16string& objectName) = 0;
    virtual HRESULT SetClientSite(IUnknown* clientSite) = 0;
    virtual HRESULT get_CreationFlag(JQFileCreationFlag* flag) = 0;
    virtual HRESULT put_CreationFlag(JQFileCreationFlag flag) = 0;
    virtual HRESULT get_ReadTopLevelOnly(int32_t* value) = 0;
    virtual HRESULT put_ReadTopLevelOnly(int32_t value) = 0;
    virtual HRESULT get_RunOnly(int32_t* value) = 0;
    virtual HRESULT put_RunOnly(int32_t value) = 0;
    virtual HRESULT SetNotificationObject(IUnknown* notification) = 0;
    virtual HRESULT get_UseEncodeDecode(int32_t* value) = 0;
    virtual HRESULT put_UseEncodeDecode(int32_t value) = 0;

protected:
    ~IJQSatchel() = default;
};

class IJQFileStream : public IDispatch {
public:
    // Closes an open file; a non-empty name replaces the stored one; opens the stored name
    // with GENERIC_READ and/or GENERIC_WRITE and a JQFileCreationFlag. E_FAIL on failure.
    virtual HRESULT Open(const std::u16string& fileName, int32_t access, int32_t creation) = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT get_Filename(std::u16string* fileName) = 0;
    virtual HRESULT put_Filename(const std::u16string& fileName) = 0;

protected:
    ~IJQFileStream() = default;
};

// Implemented by a client that takes part in the creation of the objects a bag reads.
class IJQSatchelNotification : public IUnknown {
public:
    // Before an object is created for a node. No aggregation exists here: an outer object
    // handed back makes the creation fail with CLASS_E_NOAGGREGATION.
    virtual HRESULT OnCreateObject(const std::u16string& name, IUnknown** outer) = 0;
    virtual HRESULT OnObjectCreated(const std::u16string& name, IUnknown* object) = 0;
    // Before a read object is given its client site; may leave site null.
    virtual HRESULT OnQueryClientSite(const std::u16string& name, IUnknown* object, IOleClientSite** site) = 0;

protected:
    ~IJQSatchelNotification() = default;
};

// Offered by a designer object: its first operation names the class that stands in for it
// at run time.
class IDesignerRuntimeClass : public IUnknown {
public:
    virtual HRESULT GetRuntimeClassID(CLSID* clsid) = 0;

protected:
    ~IDesignerRuntimeClass() = default;
};
inline constexpr IID IID_IDesignerRuntimeClass{0x51AAE3E0, 0x7486, 0x11CF, {0xA0, 0xC2, 0x00, 0xAA, 0x00, 0x62, 0xBE, 0x57}};

} // namespace td
