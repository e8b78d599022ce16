#pragma once
// A tool bar of our own: buttons from TBBUTTON records with images from one strip,
// separators (8 pixels unless widened, a wider one keeps a place for a control), rows by
// wrap marks, item rectangles, tooltips from the command strings, commands to the command
// host and the command-UI pass. Buttons are drawn as the style's raised panels; the flat
// bar draws them itself.

#include "CImageList.h"
#include "Notify.h"
#include "TBBUTTON.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace td::catalogue {

class CCmdUI;
class CommandHost;

class CToolBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kLeftBorder = 6;
    static constexpr int kTopBorder = 2;

    explicit CToolBar(QWidget* parent = nullptr, uintptr_t id = 0);

    uintptr_t GetDlgCtrlID() const { return controlId; }
    uint32_t GetBarStyle() const { return barStyle; }
    void SetBarStyle(uint32_t style);
    bool IsFloating() const { return barStyle & CBRS_FLOATING; }
    bool IsHorizontal() const { return !(barStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)); }

    void SetSizes(QSize button, QSize image);
    QSize GetButtonSize() const { return buttonSize; }
    QSize GetImageSize() const { return imageSize; }
    // The button images: the strip cut at the image width, the mask colour transparent.
    bool SetBitmap(const QImage& strip, QColor mask = QColor(192, 192, 192));
    const CImageList& GetImages() const { return images; }

    // A button per command, images in order; 0 makes a separator.
    void SetButtons(const std::vector<uint32_t>& commands);
    int GetCount() const { return int(buttons.size()); }
    const TBBUTTON& GetButton(int index) const { return buttons.at(size_t(index)); }
    void DeleteButton(int index);
    void AddButtons(const std::vector<TBBUTTON>& added);
    int CommandToIndex(int command) const;

    // The style word: the button style in the low word, its state in the high word.
    uint32_t GetButtonStyle(int index) const;
    void SetButtonStyle(int index, uint32_t style);
    void GetButtonInfo(int index, int& command, uint32_t& style, int& image) const;
    void SetButtonInfo(int index, int command, uint32_t style, int image);
    bool IsButtonEnabled(int command) const;

    void SetButtonText(int index, const QString& text);
    QString GetButtonText(int index) const;
    bool HasButtonTexts() const { return !texts.empty(); }

    // Spreads the visible buttons over the rows by wrap marks.
    void SetRows(int rows);
    QRect GetItemRect(int index) const;

    // The command-UI pass: each button's command offered to the bar's own handlers, then to
    // the command host's.
    virtual void OnUpdateCmdUI(bool disableIfNoHandler);
    // The bar's own handling of its commands (update null) and their updates; true when it
    // took them.
    virtual bool OnCmdMsg(uint32_t id, CCmdUI* update);

    QSize sizeHint() const override;

signals:
    void Notify(NMHDR& header, LRESULT* result);

protected:
    // The space before the buttons (a gripper, for example).
    virtual QMargins NonClientMargins() const { return {}; }
    void RecalcLayout();
    int HitTest(QPoint point) const;
    // Where the image of a button of that width lies inside it.
    QPoint ImageOffset(int buttonWidth) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    std::vector<TBBUTTON> buttons;
    std::vector<QString> texts;
    // Where the pointer was last seen over the bar; outside every button when it left.
    QPoint pointer{-1, -1};

private:
    uintptr_t controlId;
    uint32_t barStyle = CBRS_ALIGN_TOP;
    QSize buttonSize{23, 22};
    QSize imageSize{16, 15};
    CImageList images;
    std::vector<QRect> itemRects;
    int pressedButton = -1;
};

} // namespace td::catalogue
