#pragma once
// The object catalogue library libobjshelf_addin.so (type library OBJSHELF_ADDINLib): the
// class ids and interface ids of the catalogue control JQCatalogue and of the string
// collection JQOpenCatalogueStrings ("objshelf_addin.JQOpenCatalogueStrings.1"), the
// collection's interface and the enumerator it hands out. Texts are wide; the collection
// keeps them in the 8-bit code page 1252.

#include "ComBase.h"
#include "ISupportErrorInfo.h"
#include "Persistence.h"
#include "Variant.h"

#include <cstdint>
#include <string>

namespace td {

inline constexpr Guid LIBID_OBJSHELF_ADDINLib{0xBABE3961, 0xF079, 0x11D4, {0xBB, 0x1F, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr IID IID_IJQCatalogue{0xBABE396E, 0xF079, 0x11D4, {0xBB, 0x1F, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr CLSID CLSID_JQCatalogue{0xBABE396F, 0xF079, 0x11D4, {0xBB, 0x1F, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr IID DIID__IJQCatalogueEvents{0xBABE3970, 0xF079, 0x11D4, {0xBB, 0x1F, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr IID IID_IJQOpenCatalogueStrings{0xADD420E3, 0x1561, 0x11D5, {0xBB, 0x51, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr CLSID CLSID_JQOpenCatalogueStrings{0xADD420E4, 0x1561, 0x11D5, {0xBB, 0x51, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};
inline constexpr IID DIID__IJQOpenCatalogueStringsEvents{0xADD420E5, 0x1561, 0x11D5, {0xBB, 0x51, 0x00, 0x60, 0x97, 0x63, 0xD8, 0x2E}};

// Walks a collection's elements as VARIANTs.
class IEnumVARIANT : public IUnknown {
public:
    // Fills up to count values; S_FALSE when fewer were left.
    virtual HRESULT Next(uint32_t count, VARIANT* values, uint32_t* fetched) = 0;
    virtual HRESULT Skip(uint32_t count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVARIANT** clone) = 0;

protected:
    ~IEnumVARIANT() = default;
};
inline constexpr IID IID_IEnumVARIANT{0x00020404, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IJQOpenCatalogueStrings;

// The dispatch id of the open-catalogue collection, told to the control's containers when
// a catalogue is opened or closed (its colour is told as DISPID_BACKCOLOR).
inline constexpr int32_t DISPID_OPENCATALOGUESTRINGS = 1;

// The catalogue control: its open catalogues, the active one and its lock, its colour.
// The methods answer S_OK also when the operation fails; the user is told in a message box.
class IJQCatalogue : public IDispatch {
public:
    // The open-catalogue collection with a reference added.
    virtual HRESULT GetOpenCatalogueStrings(IJQOpenCatalogueStrings** strings) = 0;
    virtual HRESULT Close() = 0;
    virtual HRESULT Open(const std::u16string& fileName) = 0;
    // The active catalogue's index from 0; before the control is first drawn 0.
    virtual HRESULT get_Active(int32_t* index) = 0;
    virtual HRESULT put_Active(int32_t index) = 0;
    // "" for a catalogue without file.
    virtual HRESULT get_ActiveName(std::u16string* name) = 0;
    virtual HRESULT Lock() = 0;
    virtual HRESULT Unlock() = 0;
    // Gives the active catalogue the icon the desktop shows for the file.
    virtual HRESULT SetIcon(const std::u16string& iconName) = 0;
    // An OLE colour: red in the low byte.
    virtual HRESULT get_BackColor(uint32_t* colour) = 0;
    virtual HRESULT put_BackColor(uint32_t colour) = 0;
    virtual HRESULT IsLocked() = 0;

protected:
    ~IJQCatalogue() = default;
};

// A collection of unique strings, compared exactly; positions count from 1.
class IJQOpenCatalogueStrings : public IDispatch {
public:
    // A new enumerator over the strings (IEnumVARIANT), each a VT_BSTR.
    virtual HRESULT get__NewEnum(IUnknown** enumerator) = 0;
    // The string at index; an index of 1 or less gives the first. E_FAIL when empty or
    // beyond the count.
    virtual HRESULT get_Item(int32_t index, std::u16string* value) = 0;
    virtual HRESULT get_Count(int32_t* count) = 0;
    // E_FAIL when an equal string is present.
    virtual HRESULT Add(const std::u16string& key) = 0;
    // E_INVALIDARG outside 1 to the count.
    virtual HRESULT Remove(int32_t index) = 0;
    virtual HRESULT Clear() = 0;
    // S_OK and the position, or S_FALSE and 0.
    virtual HRESULT FindString(const std::u16string& key, int32_t* index) = 0;
    // Puts key at position index (1 to the count); E_INVALIDARG outside, E_FAIL when an
    // equal string is present.
    virtual HRESULT InsertString(const std::u16string& key, int32_t index) = 0;

protected:
    ~IJQOpenCatalogueStrings() = default;
};

} // namespace td
