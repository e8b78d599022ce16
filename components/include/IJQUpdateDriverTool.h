#pragma once
// The driver update tool of pkg_download_addin (ProgID "pkg_download_addin.JQUpdateDriverTool"):
// lists the drivers on offer next to the installed ones and downloads or installs their
// packages; what it unpacks is installed the next time it is created. Texts are wide; the
// getters hand out the stored string itself, which stays the tool's.

#include "Persistence.h"

#include <cstdint>

namespace td {

class IJQUpdateDriverTool : public IDispatch {
public:
    virtual HRESULT get_Name(const char16_t** name) = 0;  // dispid -800
    virtual HRESULT put_Name(const char16_t* name) = 0;
    virtual HRESULT UpdateDriversFromInternet() = 0;  // 1
    virtual HRESULT UpdateDriversFromFile() = 0;      // 2
    virtual HRESULT put_WindowHandle(int32_t window) = 0;  // 3
    virtual HRESULT get_ConfigurationFile(const char16_t** file) = 0;  // 4
    virtual HRESULT put_ConfigurationFile(const char16_t* file) = 0;

protected:
    ~IJQUpdateDriverTool() = default;
};
inline constexpr IID IID_IJQUpdateDriverTool{0xE9064C7F, 0x6559, 0x479F, {0xB3, 0x08, 0x37, 0xE1, 0xA5, 0x46, 0xE7, 0x5E}};
inline constexpr CLSID CLSID_JQUpdateDriverTool{0x2836AE80, 0x21D5, 0x47EC, {0xB2, 0x53, 0x58, 0x49, 0x84, 0xBD, 0x5A, 0x69}};
inline constexpr Guid LIBID_PKG_DOWNLOAD_ADDINLib{0x3275C406, 0xABD0, 0x45A5, {0x83, 0x54, 0xEB, 0xF2, 0x83, 0x8E, 0xBB, 0xC7}};

} // namespace td
