#pragma once
// The catalogue bar: one button per open catalogue, stacked from the top; the active
// catalogue's button is followed by the catalogue window, which takes the height the
// buttons leave. The bar opens, creates, closes, saves and locks catalogues, and keeps a
// one-step copy of the active catalogue so that a change whose save fails is taken back.
//
// Commands are routed as the kit routes them (CommandHost): OnCmdMsg offers a command (or,
// with an update, its enabling) to the catalogue window first, then to the bar. Results
// that are numbers are 0 for success and -1 for failure.

#include "CCatAttributes.h"
#include "CCatalogue.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class QMenu;
class QMimeData;

namespace td::catalogue {

class CCatWnd;
class CCmdUI;

class CCatManager : public QWidget {
    Q_OBJECT
public:
    explicit CCatManager(QWidget* parent = nullptr);
    ~CCatManager() override;

    virtual bool CanEditIcon() { return false; }
    virtual bool EditIcon(CCatalogue& catalogue, int index, int size);
    // Offers the update to the window's and the bar's idle state.
    virtual void UpdateUI();
    virtual bool Activate(int index);
    virtual bool New();
    // A null name asks for the file.
    virtual bool Open(const QString* name);
    virtual bool Close(int index);
    virtual bool CanPaste(const QMimeData& data);
    // Builds the attributes (unless set), the catalogue window and the font; the window
    // takes the rectangle in its parent.
    virtual bool Create(const QRect& rect, QWidget* parent);
    virtual void PaintButton(QPainter& painter, const QRect& rect, int index);
    virtual int HitTest(QPoint point) const;

    // Routes a command (update null) or its update: the window first, then the bar. True
    // when one of them took it.
    bool OnCmdMsg(uint32_t id, CCmdUI* update);
    // Runs the command when its update leaves it enabled.
    bool SendCommand(uint32_t id);
    // Updates every action of the menu and its submenus.
    void UpdateMenu(QMenu& menu);
    // Shows the menu at the global point, updated, its command going to the bar.
    void TrackMenu(QMenu& menu, QPoint global);

    void SetAttributes(std::unique_ptr<CCatAttributes> attributes);
    CCatAttributes& Attributes() { return *m_attributes; }
    CCatWnd* CatWindow() const { return m_catWindow; }

    int GetCount() const { return int(m_catalogues.size()); }
    int GetActive() const { return m_active; }
    CCatalogue* GetCat(int index) const { return IsValidItem(index) ? m_catalogues[size_t(index)].get() : nullptr; }
    bool IsValidItem(int index) const { return index >= 0 && index < GetCount(); }
    bool IsNew(int index) const;
    QString GetCatFileName(int index) const;
    QString GetCatTitle(int index) const;
    int ButtonHeight() const { return m_buttonHeight; }
    QRect WindowRect() const { return m_windowRect; }

    bool GetCatProperty(int index, const std::string& name, uint8_t* buffer, uint32_t& length) const;
    bool SetCatProperty(int index, const std::string& name, const uint8_t* bytes, uint32_t length);
    bool DeleteCatProperty(int index, const std::string& name);
    bool SetCatIcon(int index, const QImage& icon);

    // Saves the catalogue (an invalid index: the active one), asking for a file when the
    // catalogue cannot be saved where it is.
    virtual int Save(int index);
    void PrepareForUndo();
    void Undo();

    bool IsLockedPerm(int index) const;
    bool IsLockedTemp(int index) const;
    int LockPerm(int index);
    int UnlockPerm(int index);
    bool LockTemp(int index);
    bool UnlockTemp(int index);
    bool LockAllTemp();
    bool UnlockAllTemp();
    bool IsLocked(int index) const;

    QColor GetBackColor() const { return m_attributes->background; }
    void SetBackColor(const QColor& colour);

protected:
    // A button's tool tip names its catalogue's file, or its title when it has none.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool onCommand(uint32_t id, CCmdUI* update);
    void layoutWindow();
    // Deletes every catalogue without file.
    void dropNewCatalogues();
    // A change of the catalogue at index with the undo copy: the copy when it has a file,
    // the change, then its save; false, and the change taken back, when the save fails.
    template <class Change>
    bool changeWithUndo(int index, Change change);

    std::unique_ptr<CCatAttributes> m_attributes;
    CCatWnd* m_catWindow = nullptr;
    std::vector<std::unique_ptr<CCatalogue>> m_catalogues;
    std::unique_ptr<CCatalogue> m_undoCopy;
    int m_active = 0;
    int m_hot = -1;
    bool m_pressed = false;
    bool m_menuOpen = false;
    int m_buttonHeight = 18;
    QFont m_font;
    QRect m_windowRect;
    bool m_allTempLocked = false;
};

} // namespace td::catalogue
