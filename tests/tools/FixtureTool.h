#pragma once
// libtool_fixtures.so: a tool built on the tool framework whose kind flags, calls and help
// descriptions a test sets and reads, and which is also a control with a state of its own.

#include "IdeHost.h"

#include <string>
#include <vector>

namespace td::fixture {

inline constexpr CLSID CLSID_FixtureTool{0x6A1D0F42, 0x33C1, 0x4E0B, {0x9B, 0x20, 0x51, 0x7E, 0x0C, 0x3A, 0x88, 0x10}};
inline constexpr IID IID_IFixtureTool{0x6A1D0F43, 0x33C1, 0x4E0B, {0x9B, 0x20, 0x51, 0x7E, 0x0C, 0x3A, 0x88, 0x10}};
inline constexpr const char* kFixtureToolProgId = "tool_fixtures.FixtureTool";

// The fixture's menu: top-level menu 2000 "&Fixture"; command 7001 in two rows (the first
// without a command handler, both with UI handlers; the second shows host image 5),
// command 7002 with the fixture's bitmap 300, a separator, and a submenu "Sub" holding
// "Inner" (7003). The top-level row asks for bitmap 300 too.
inline constexpr int32_t kFixtureMenu = 2000;
inline constexpr int32_t kDuplicateCommand = 7001;
inline constexpr int32_t kPicturedCommand = 7002;
inline constexpr int32_t kInnerCommand = 7003;
inline constexpr int kFixtureBitmap = 300;

// The help descriptions: the class (help file "fixture.chm", context 42), its properties
// interface (variable "Colour" at context 1, property get "Colour" at 2, method "Paint"
// at 3, dispid 1 to 3), its events interface (variable "Clicked" at 4, method "Clicked"
// at 5, dispid 11 and 12).
inline constexpr uint32_t kClassContext = 42;

class IFixtureTool : public IUnknown {
public:
    // Bits 0 to 4: m_bToolType2, m_bToolType0, m_bToolType3, m_bToolType4, m_bToolType5.
    virtual void SetToolTypeFlags(unsigned flags) = 0;
    // The handlers run, by name, in order.
    virtual std::vector<std::string>& Calls() = 0;
    virtual bool MenuItemsAdded() = 0;
    // Runs operation index (0 to 9, in KalvoIDEClient's order) on the fixture itself;
    // IdeGetService asks for sid, IdeGetTool for iid.
    virtual HRESULT IdeCall(int index, const Guid& iid, IUnknown** out) = 0;
    virtual int MessageBox(const char* text, const char* caption, uint32_t type) = 0;
    // Whether the fixture answers IProvideClassInfo and IDispatch with its descriptions.
    virtual void SetDescribed(bool described) = 0;
    // The control's state, saved and loaded through IPersistStreamInit.
    virtual std::string& State() = 0;

protected:
    ~IFixtureTool() = default;
};

} // namespace td::fixture
