#pragma once
// The frame of one project window inside the main frame. It keeps the view kind of its
// view, fixed when it is made (the program's default view kind at that moment), which
// decides its icon, its title, its close check and the palettes shown while it is active.
// Activating it makes its document's project the current project.

#include <QMdiSubWindow>
#include <QRect>

#include <cstdint>

namespace td {

class CKDView;
class CKDWinDoc;

class CKDMdiChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CKDMdiChildWnd(CKDWinDoc& document);
    ~CKDMdiChildWnd() override;

    // Null once the document has let the window go.
    CKDWinDoc* GetDocument() const { return m_document; }
    int32_t GetViewKind() const { return m_viewKind; }
    // Tests show a window of a kind without making a view of it.
    void SetViewKind(int32_t viewKind) { m_viewKind = viewKind; }
    // The view, or null while the window holds a view class that is not built yet.
    CKDView* GetView() const;
    // Puts view (a widget implementing CKDView; null: an empty widget) into the window in
    // place of the one it holds; the window takes the size that shows the view.
    void SetView(QWidget* view);
    // Sizes the window, neither minimised nor maximised, for its view within the area of
    // the project windows: a drawing that scrolls fills the area from the window's place,
    // any other view gets the size that shows it whole; the window moves up and left
    // where that size does not fit from its place.
    void FitToView();
    // Shows a window just opened: maximised while the windows open maximised (the state the
    // user last gave a window), else at the size that shows its view.
    void ShowOpened();
    // The rectangle the window last had while neither minimised nor maximised; its
    // present one while it never was.
    QRect GetNormalGeometry() const;
    // The smallest size at which a window still shows its view usably.
    static QSize GetUsableMinimum();
    // The window's own size when it is laid out again (cascaded): the normal size it had
    // last, else the size that shows its view.
    QSize sizeHint() const override;

    // The help context of the window; views set and read it.
    void SetFrameHelpId(uint32_t helpId) { m_helpId = helpId; }
    uint32_t GetFrameHelpId() const { return m_helpId; }
    // The icon resource of a view kind's windows.
    static uint32_t GetViewKindIconId(int32_t kind);
    uint32_t GetFrameIconId() const { return m_iconId; }

    // Readies the window from the document resource: its help context, its icon by view
    // kind and its first title. True when the window exists.
    bool LoadFrame(uint32_t resourceId);
    // The main frame's title, then this window's: the document title, ":" and the text of
    // its view kind (only the document title while it has no view).
    void OnUpdateFrameTitle();
    // True when the window may close, by its view kind: lists, editors and the symbol ask
    // their view; the test results, the IO cross reference, the language cross reference
    // and the data loggers always close.
    bool CanClose();
    // The main frame's active window changed to activated (null: none): the window that
    // was active is deactivated, then activated is.
    static void OnMDIActivate(CKDMdiChildWnd* activated);
    // Leaves the document and goes away (deleted once control returns to the event loop);
    // no question is asked.
    void CloseFromDocument();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onActivate();
    // tellView: the view hears that its window is no longer the active one.
    void onDeactivate(const CKDMdiChildWnd* takingOver, bool tellView = true);
    void onSize();
    // The size that shows the view, never below the usable minimum; a view that tells no
    // size of its own gets three quarters of the area.
    QSize viewSize() const;
    // Remembers the geometry while the window shows normally at a usable size.
    void noteNormalGeometry();

    CKDWinDoc* m_document;
    int32_t m_viewKind;
    uint32_t m_helpId = 0;
    uint32_t m_iconId = 0;
    QRect m_normalGeometry;
};

} // namespace td
