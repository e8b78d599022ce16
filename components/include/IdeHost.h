#pragma once
// The component host's interfaces as its tools see them, and the interfaces every tool
// implements for the host. Only the operations the tools call are declared; the host's
// other operations are its own. Texts are wide (UTF-16); a null text pointer is a null
// string, distinct from an empty one. Windows are numbers of the window handle table
// (WindowHandles), never pointers.

#include "Persistence.h"

#include <cstdint>

class QMimeData;

class QImage;

namespace td {

// --- What the host offers ----------------------------------------------------------------

class IJQIde : public IUnknown {
public:
    // The tool the host created that answers the interface iid (registry form, in braces).
    virtual HRESULT GetTool(const char16_t* iid, IUnknown** tool) = 0;
    // The number of the host's main window.
    virtual HRESULT GetMainWindow(int32_t* window) = 0;

protected:
    ~IJQIde() = default;
};
inline constexpr IID IID_IJQIde{0x87D4C329, 0xAE3A, 0x11D4, {0xBB, 0x06, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

class IJQIdeClientServices : public IUnknown {
public:
    // A setting of the host ("HelpDir", "LibrariesDir", "ProductName") as a text.
    virtual HRESULT GetSetting(const char16_t* name, VARIANT* value) = 0;

protected:
    ~IJQIdeClientServices() = default;
};
inline constexpr IID IID_IJQIdeClientServices{0x46C878C0, 0xB484, 0x11D4, {0xBB, 0x0C, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};
// The service id under which the host serves the IDE, its client services, tool manager,
// application object and main menu.
inline constexpr Guid SID_SJQIde = IID_IJQIdeClientServices;

// Handed out to the tools only; the tools call none of their operations.
class IJQToolMgr : public IUnknown {
protected:
    ~IJQToolMgr() = default;
};
inline constexpr IID IID_IJQToolMgr{0xDFA21787, 0xB491, 0x11D4, {0xBB, 0x0C, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

class IKalvoApplicationObject : public IUnknown {
protected:
    ~IKalvoApplicationObject() = default;
};
inline constexpr IID IID_IKalvoApplicationObject{0xF9ABB9C0, 0xAA76, 0x11D4, {0xBB, 0x18, 0x00, 0x20, 0xAF, 0x53, 0xFF, 0x43}};

class IJQWindow : public IUnknown {
protected:
    ~IJQWindow() = default;
};
inline constexpr IID IID_IJQWindow{0xA5546150, 0xA4C7, 0x11D4, {0xBB, 0x01, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

class ISelectedObjects : public IUnknown {
protected:
    ~ISelectedObjects() = default;
};
inline constexpr IID IID_ISelectedObjects{0x803490EE, 0xAF24, 0x11D4, {0xBB, 0x07, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

class ISelections : public IUnknown {
public:
    virtual HRESULT GetSelectedObjects(ISelectedObjects** selected) = 0;

protected:
    ~ISelections() = default;
};
inline constexpr IID IID_ISelections{0x803490ED, 0xAF24, 0x11D4, {0xBB, 0x07, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

// What a menu item's owner is handed when the host asks it to update the item.
class IJQMenuItemTarget : public IUnknown {
protected:
    ~IJQMenuItemTarget() = default;
};
inline constexpr IID IID_IJQMenuItemTarget{0xF675C4A1, 0xA33B, 0x11D4, {0xBB, 0x12, 0x00, 0x20, 0xAF, 0x53, 0xFF, 0x43}};

class IJQMenuItem : public IUnknown {
public:
    virtual HRESULT SetBitmap(const QImage& bitmap) = 0;
    // 0 when the item may take a bitmap.
    virtual HRESULT CanSetBitmap(int32_t* answer) = 0;
    // Shows picture image of the host's image list.
    virtual HRESULT SetImage(int32_t image) = 0;

protected:
    ~IJQMenuItem() = default;
};
inline constexpr IID IID_IJQMenuItem{0xF675C4A2, 0xA33B, 0x11D4, {0xBB, 0x12, 0x00, 0x20, 0xAF, 0x53, 0xFF, 0x43}};

// The host's menu bar. Top-level menus have numbers (1000 "&File", 10000 "&Help"); an item
// sits at a position in its top-level menu, or at a sub-position of the submenu at that
// position; position 0 is the top-level menu itself.
class IJQMainMenu : public IUnknown {
public:
    virtual HRESULT AddMenuItem(int32_t menuId, int32_t position, int32_t subPosition, const char16_t* text,
                                int32_t commandId, IUnknown* target, IJQMenuItem** item, int32_t* cookie) = 0;
    // Removes every item whose command target is target.
    virtual HRESULT RemoveMenuItems(IUnknown* target) = 0;
    // Around a batch of additions.
    virtual HRESULT BeginUpdate() = 0;
    virtual HRESULT EndUpdate() = 0;

protected:
    ~IJQMainMenu() = default;
};
inline constexpr IID IID_IJQMainMenu{0xF675C4A0, 0xA33B, 0x11D4, {0xBB, 0x12, 0x00, 0x20, 0xAF, 0x53, 0xFF, 0x43}};

inline constexpr int32_t kFileMenu = 1000;
inline constexpr int32_t kHelpMenu = 10000;

// --- What every tool implements ----------------------------------------------------------

enum JQToolType : int32_t { JQToolType0 = 0, JQToolType1, JQToolType2, JQToolType3, JQToolType4, JQToolType5 };
enum JQToolSize : int32_t { JQToolSize1 = 1, JQToolSize2, JQToolSize3, JQToolSize4, JQToolSize5 };
enum JQToolNotificationType : int32_t {
    JQIDEClose = 0,
    JQRTEClose = 1,
    JQIDEIdle = 2,
    JQRTEIdle = 3,
    JQRTERunning = 6,
    JQCloseProject = 7,
    JQNewProject = 8,
};

class IJQTool : public IUnknown {
public:
    virtual HRESULT SetActiveObject(IUnknown* object) = 0;
    virtual HRESULT GetActiveObject(IUnknown** object) = 0;
    virtual HRESULT GetToolType(JQToolType* type) = 0;
    virtual HRESULT UpdateCmdUI() = 0;
    virtual HRESULT GetSize(JQToolSize kind, int32_t* a, int32_t* b) = 0;
    virtual HRESULT GetTitle(std::u16string* title) = 0;
    virtual HRESULT InitTool() = 0;
    virtual HRESULT ToolNotification(JQToolNotificationType type, VARIANT* data) = 0;

protected:
    ~IJQTool() = default;
};
inline constexpr IID IID_IJQTool{0x27301A40, 0xC45E, 0x11D4, {0xBB, 0x21, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

class IJQCommandTarget : public IUnknown {
public:
    virtual HRESULT DoCommand(int32_t id) = 0;
    virtual HRESULT UpdateCommandUI(int32_t id, IJQMenuItemTarget* target) = 0;
    virtual HRESULT AddMenuItems() = 0;
    virtual HRESULT RemoveMenuItems() = 0;
    virtual HRESULT GetMainMenu(IJQMainMenu** menu) = 0;

protected:
    ~IJQCommandTarget() = default;
};
inline constexpr IID IID_IJQCommandTarget{0x5BDEDCE0, 0xBAD6, 0x11D4, {0xBB, 0x12, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

// The data a host object offers, in the clipboard's formats; the caller owns what it gets.
class IDataObject : public IUnknown {
public:
    virtual HRESULT GetMimeData(QMimeData** data) = 0;

protected:
    ~IDataObject() = default;
};
inline constexpr IID IID_IDataObject{0x0000010E, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The component categories every tool is registered in.
inline constexpr Guid CATID_KalvoComponents{0x87DBC091, 0x1B77, 0x11D4, {0xBA, 0xB1, 0x00, 0x60, 0x97, 0x65, 0x0F, 0xEB}};
inline constexpr Guid CATID_KalvoTools{0x73536100, 0xB63A, 0x11D4, {0xBB, 0x0E, 0x00, 0x20, 0xAF, 0x36, 0xE6, 0x41}};

} // namespace td
