#pragma once
// The in-place editor of one cell of the text library grid, in 8-bit or Unicode mode.
// Enter keeps the text, Escape drops it, and losing the focus ends the edit either way.

#include "ui/controls/CUniCodeEdit.h"

#include <string>

namespace td {

class CEditItemUni : public CUniCodeEdit {
    Q_OBJECT
public:
    // The texts are the list's (not owned); the editor shows the one of its mode.
    CEditItemUni(int row, int column, std::string& text, std::u16string& wideText, bool unicode, QWidget* parent);

    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    bool IsCancelled() const { return m_cancelled; }
    // Unless cancelled, hands the edited text to the list's text of the editor's mode.
    void Commit();

signals:
    // The edit ends: save is false when Escape cancelled it.
    void EditEnded(bool save);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_row;
    int m_column;
    std::string& m_text;
    std::u16string& m_wideText;
    bool m_cancelled = false;
    bool m_ended = false;
};

} // namespace td
