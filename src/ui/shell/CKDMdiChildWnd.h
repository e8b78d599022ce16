#pragma once
// The frame of one project window inside the main frame. Activating it makes its
// document's project the current project. Its view is still an empty widget; the view
// kinds fill it.

#include <QMdiSubWindow>

namespace td {

class CKDWinDoc;

class CKDMdiChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit CKDMdiChildWnd(CKDWinDoc& document);
    ~CKDMdiChildWnd() override;

    // Null once the document has let the window go.
    CKDWinDoc* GetDocument() const { return m_document; }
    // The title: the document's title.
    void OnUpdateFrameTitle();
    // Makes the document's project current (on activation).
    void OnActivate();
    // The kind of view the frame shows (0 to 18).
    int GetViewKind() const { return m_viewKind; }
    void SetViewKind(int viewKind) { m_viewKind = viewKind; }
    // Leaves the document and goes away (deleted once control returns to the event loop);
    // no question is asked.
    void CloseFromDocument();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CKDWinDoc* m_document;
    int m_viewKind = 0;
};

} // namespace td
