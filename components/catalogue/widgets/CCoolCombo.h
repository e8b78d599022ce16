#pragma once
// A small painted control for tool bars: a face on the left (the main part) and a drop-down
// arrow on the right. The arrow opens a popup grid of cells; the main part steps the
// selection to the next cell, or runs the command of cell 0 when the cells carry commands.
// Every event reaches the owner through Notify with a COOLCOMBOHDR.

#include "CCoolComboPopup.h"
#include "CImageList.h"
#include "COOLCOMBOHDR.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace td::catalogue {

class CCoolCombo : public QWidget {
    Q_OBJECT
public:
    explicit CCoolCombo(QWidget* parent = nullptr, uintptr_t id = 0);
    ~CCoolCombo() override;

    uintptr_t GetDlgCtrlID() const { return controlId; }
    void SetDlgCtrlID(uintptr_t id) { controlId = id; }

    void SetReflectSelectState(bool show) { showSelectionImage = show; }
    void SetDefaultText(const QString& text) { defaultText = text; }
    void RemoveDefaultText() { defaultText.clear(); }
    void AddCustomText(const QString& text) { customTexts.append(text); }
    void RemoveCustomText() { customTexts.clear(); }
    void SetColumnCount(int count) { columns = count; }
    void SetCellCount(int count) { cells = count; }
    int GetCellCount() const { return cells; }
    void SetCaptionName(const QString& text) { caption = text; }
    void SetTearOff(bool allowed) { tearOff = allowed; }
    void SetFlatMode(bool flat);
    int GetSelection() const { return selection; }
    void SetSelection(int value);
    void Refresh();

    void SetCellImages(const CImageList* images);
    bool SetCellImages(uint32_t bitmap, int cx, QColor mask);
    void SetButtonImage(const CImageList* images);
    bool SetButtonImage(uint32_t bitmap, int cx, QColor mask);
    bool SetImageFromBitmap(uint32_t bitmap, int cx, int image, QColor mask);
    bool SetImageFromToolbar(uint32_t toolBar, QColor mask);
    const CImageList& GetCellImages() const { return cellImages; }
    const CImageList& GetButtonImage() const { return buttonImage; }

    // Cells with commands: entry i is commands[i], 0 after the list (a separator).
    bool SetCommandID(const std::vector<uint32_t>& commands);
    // The combo's part of a tool bar's command-UI update.
    void OnUpdateCmdUI(bool disableIfNoHandler, bool disableIfZero);

    CCoolComboPopup* GetPopup() const;
    QRect GetArrowRect() const { return arrowRect; }
    QRect GetMainRect() const { return mainRect; }

signals:
    void Notify(NMHDR& header, LRESULT* result);

protected:
    virtual void RemoveDropDown();
    virtual void CreateDropDown();
    // Draws the face into the given rectangle.
    virtual void DrawButtonFace(QPainter& painter, const QRect& rect);
    virtual void OnButtonClicked();
    virtual LRESULT OnDropDown(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnCloseUp(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnSelEndOK(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnDefaultSel(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnCustomSel(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnSelEndCancel(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnSelChange(COOLCOMBOHDR& header, intptr_t value);
    virtual LRESULT OnTearOff(COOLCOMBOHDR& header, intptr_t value);
    // A notification of the popup or of the combo itself; false when it is none of theirs.
    virtual bool OnNotify(NMHDR& header, LRESULT* result);

    bool IsDefaultCommandAvailable() const;
    LRESULT SendMessageToParent(int code, intptr_t value);
    LRESULT SendMessageToThis(int code, intptr_t value);
    void SetWindowSize();
    // Draws an image centred in the rectangle, embossed when the default command is off.
    void DrawCentredImage(QPainter& painter, const CImageList& images, int index, const QRect& rect);
    // Connects a new popup's notifications to this combo.
    void AttachPopup(CCoolComboPopup* opened);
    // What every drop-down of the combo opens with: placed under it, with its cells,
    // columns, tear-off, default and custom texts and caption.
    CCoolComboPopup::Options PopupOptions();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    int selection = CELL_INDETERMINATE;
    bool tearOff = true;
    QString defaultText;
    QStringList customTexts;
    int cells = 20;
    int columns = 8;
    bool hot = false;
    bool pointerInMain = false;
    bool mainPressed = false;
    bool arrowPressed = false;
    QRect arrowRect;
    QRect mainRect;
    CImageList cellImages;
    CImageList buttonImage;
    QString caption;
    bool flatMode = true;
    bool closeOnRelease = false;
    std::vector<uint32_t> commandIds;
    bool showSelectionImage = false;
    bool defaultCommandState = false;
    QPointer<CCoolComboPopup> popup;

private:
    uintptr_t controlId;
};

} // namespace td::catalogue
