#pragma once
// The text tool's floating window: the typed text in one of three plain-text fields (left,
// centred, right; only the current one shows), the font, bold, italic, underline and the
// alignment. Every change reaches the paint control at once; font and alignment are kept
// in the profile section "Text Tool". The window is made on its first Show and afterwards
// hidden and shown; its close box hides it and chooses the select tool.

#include "CPntDlg.h"
#include "LogFont.h"

#include <QFont>

class QTextEdit;
class QToolButton;

namespace td::catalogue {

class CPntCtrl;

class CPntTextFmtBar : public CPntDlg {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 28104;
    static constexpr int kFontButton = 28013;
    static constexpr int kFirstEdit = 28014;
    static constexpr int kFirstButton = 28017;
    static constexpr uint32_t kFirstBitmap = 28134;
    static constexpr const char* kSection = "Text Tool";

    explicit CPntTextFmtBar(QWidget* parent);

    bool Create(CPntCtrl* paintControl);
    void Show(CPntCtrl* paintControl);
    void Hide();
    bool IsVisible() const { return created && !hidden; }
    bool IsCreated() const { return created; }
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    static bool IsDataAvailable();
    void SetFocusOnEdit();
    QTextEdit* GetEditControl(uint32_t forAlignment) const;
    bool SetAlignment(uint32_t newAlignment);
    uint32_t GetAlignment() const { return alignment; }
    void DoChangeFont(const LOGFONT& font, bool apply);
    void SaveFont();
    void RestoreFont();
    void SaveAlignment();
    void RestoreAlignment();
    void SetButtonBitmaps();

    void OnFontButton();
    void OnBold();
    void OnItalic();
    void OnUnderline();

protected:
    bool OnInitDialog() override;
    // Beside the paint editor's window, not over the picture being edited.
    void PlaceWithoutStoredPosition() override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void onChangeEdit();
    void updateButtons();
    void toggleStyle(void (*change)(LOGFONT&));

    QTextEdit* edits[3] = {};
    QToolButton* buttons[6] = {};
    QString title = "Text Tool";
    CPntCtrl* control = nullptr;
    uint32_t alignment = 0;
    bool hidden = true;
    bool created = false;
    bool forwardingKey = false;
    // The font the three fields show.
    QFont font;
};

} // namespace td::catalogue
