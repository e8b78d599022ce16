#pragma once
// The in-place label editor of the catalogue window, centred text in a border: a
// single-line edit for the names-only view, a multi-line one (Enter with Shift, Ctrl or Alt
// breaks the line) for the views with icons. Losing the focus ends the edit: the editor
// hides and hands its text to the window (EndLabelEdit). Escape discards the edit, Enter
// accepts it; both hand the focus back to the window.

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace td::catalogue {

class CCatWnd;

class CCatEditLabel : public QWidget {
    Q_OBJECT
public:
    CCatEditLabel(CCatWnd& window, bool multiLine, int id);

    QString Text() const;
    // Sets the text, selects it whole and scrolls the caret into view.
    void SetText(const QString& text);
    bool IsMultiLine() const { return m_text != nullptr; }
    QWidget* Editor() const;
    bool cancelled = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCatWnd& m_window;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace td::catalogue
