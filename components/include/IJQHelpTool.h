#pragma once
// The help manager tool of docs_viewer_addin (ProgID "docs_viewer_addin.JQHelpTool"): other
// tools reach it through the host (IdeGetTool with IID_IJQHelpTool) to show help. Every
// method answers S_OK whether or not help could be shown. Texts are wide; a null pointer is
// a null string.

#include "Persistence.h"

#include <cstdint>
#include <string>

namespace td {

// What a property page tells of itself; only its help topic is asked here.
struct PROPPAGEINFO {
    std::u16string title;
    std::u16string docString;
    std::u16string helpFile;
    uint32_t helpContext = 0;
};

class IPropertyPage : public IUnknown {
public:
    virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;

protected:
    ~IPropertyPage() = default;
};
inline constexpr IID IID_IPropertyPage{0xB196B28D, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};

class IJQHelpTool : public IDispatch {
public:
    virtual HRESULT ShowHelp() = 0;
    virtual HRESULT ShowHelpForObject(IUnknown* object) = 0;
    virtual HRESULT ShowHelpForProperty(IUnknown* object, int32_t dispid) = 0;
    virtual HRESULT ShowHelpForEvent(IUnknown* object, int32_t dispid) = 0;
    virtual HRESULT ShowHelpForNameInObject(IUnknown* object, const char16_t* name) = 0;
    virtual HRESULT CloseHelp() = 0;
    virtual HRESULT ShowHelpFile(const char16_t* fileName, uint32_t context) = 0;
    virtual HRESULT ShowHelpForPropertyPage(IPropertyPage* page) = 0;
    virtual HRESULT ShowHelpForScript(const char16_t* fileName, const char16_t* keyword) = 0;

protected:
    ~IJQHelpTool() = default;
};
inline constexpr IID IID_IJQHelpTool{0x293AC08E, 0xED25, 0x11D4, {0xBA, 0xBA, 0x00, 0xA0, 0x24, 0x58, 0xE6, 0xC6}};
inline constexpr IID DIID__IJQHelpToolEvents{0x293AC090, 0xED25, 0x11D4, {0xBA, 0xBA, 0x00, 0xA0, 0x24, 0x58, 0xE6, 0xC6}};
inline constexpr CLSID CLSID_JQHelpTool{0x293AC08F, 0xED25, 0x11D4, {0xBA, 0xBA, 0x00, 0xA0, 0x24, 0x58, 0xE6, 0xC6}};
inline constexpr Guid LIBID_DOCS_VIEWER_ADDINLib{0x293AC081, 0xED25, 0x11D4, {0xBA, 0xBA, 0x00, 0xA0, 0x24, 0x58, 0xE6, 0xC6}};

// The tool's settings. The getters of texts hand out the stored string itself (null when
// none is stored), which stays the tool's.
class IJQHelpToolSettings : public IUnknown {
public:
    virtual HRESULT get_hWnd(int32_t* window) = 0;
    virtual HRESULT put_hWnd(int32_t window) = 0;
    virtual HRESULT get_CommonFilePath(const char16_t** path) = 0;
    virtual HRESULT put_CommonFilePath(const char16_t* path) = 0;
    virtual HRESULT get_HelpFileName(const char16_t** name) = 0;
    virtual HRESULT put_HelpFileName(const char16_t* name) = 0;
    virtual HRESULT get_HelpDirectory(const char16_t** directory) = 0;
    virtual HRESULT put_HelpDirectory(const char16_t* directory) = 0;
    virtual HRESULT ReadTolvaneCommonFilePathFromRegistry() = 0;

protected:
    ~IJQHelpToolSettings() = default;
};
inline constexpr IID IID_IJQHelpToolSettings{0x34E216A1, 0xAA57, 0x49E1, {0x80, 0x47, 0x73, 0x6F, 0xDE, 0x57, 0x15, 0x4B}};

} // namespace td
