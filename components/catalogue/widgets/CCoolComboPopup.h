#pragma once
// The grid of cells a drop-down combo opens under itself, optionally with a tear-off strip
// and a default entry above and custom entries below. It follows the pointer and the arrow
// keys, reports changes and the choice to its parent through Notify, and closes on a
// choice, a cancel, a click outside or the loss of the focus; dragged by its strip it
// becomes a small floating window that stays open. Cells may carry commands: the popup is
// then a menu of them. It deletes itself when closed.

#include "CImageList.h"
#include "COOLCOMBOHDR.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace td::catalogue {

class CCoolComboPopup : public QWidget {
    Q_OBJECT
public:
    // What Create takes; unset entries mean none.
    struct Options {
        QPoint pt;
        QWidget* parent = nullptr;
        unsigned id = 1;
        int cells = 0;
        int initial = CELL_NONE;
        int columns = 8;
        bool tearOff = true;
        QString defaultText;
        QStringList custom;
        const CImageList* images = nullptr;
        QStringList tips;
        QString caption;
        std::vector<uint32_t> commands;
        bool openAbove = true;
    };

    CCoolComboPopup();
    ~CCoolComboPopup() override;

    virtual bool Create(const Options& options);

    void SetInitialSelection(int cell);
    void SetCellImages(const CImageList* images);
    int GetCurrent() const { return current; }
    int GetChosen() const { return chosen; }
    int GetRows() const { return rows; }
    bool IsTornOff() const { return tornOff; }
    QRect GetStripRect() const { return stripRect; }
    bool GetCellRect(int cell, QRect& rect) const;
    const QStringList& GetMenuTexts() const { return menuTexts; }
    const QStringList& GetPrompts() const { return prompts; }

    // Whether the command host's handler enables the command (false without host).
    static bool CommandEnabled(uint32_t id);
    static void SetPromptText(const QString& prompt);
    static void ClearPromptText();

signals:
    void Notify(NMHDR& header, LRESULT* result);

protected:
    virtual void Initialise();
    virtual void OnDropDown();
    virtual void OnCloseUp();
    virtual void OnDefaultSel();
    virtual void OnCustomSel(int k);
    virtual void OnSelEndOK(int cell);
    virtual void OnSelEndCancel();
    virtual void OnSelChange(int cell);
    virtual QSize MeasureCellContents();
    virtual void DrawChildButtonFace(QPainter& painter, int cell, const QRect& rect);

    int CellNumber(int row, int col) const;
    int RowNumber(int cell) const;
    int ColNumber(int cell) const;
    void ArrangeMenuItems();
    void ConvertToTearOff();
    void ChangeSelection(int cell);
    void EndSelection(int code);
    LRESULT SendMessageToParent(int code, intptr_t value);
    void DrawCell(QPainter& painter, int cell);
    // The cell's contents are drawn enabled: no command, or one the host enables.
    bool ButtonEnabled(int cell) const;
    bool HasValidCommandID(int cell) const;
    bool IsSeparator(int cell) const;
    void GetMenuText();
    void DrawMenuText(QPainter& painter, const QString& text, const QRect& rect, bool enabled);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    int cells = 0;
    int columns = 0;
    int rows = 0;
    QSize cellSize;
    QSize margin;
    int current = CELL_NONE;
    int chosen = CELL_NONE;
    bool showStrip = false;
    bool draggingStrip = false;
    QString defaultText;
    QStringList customTexts;
    QStringList cellTips;
    QStringList menuTexts;
    QStringList prompts;
    QRect stripRect, defaultRect, gridRect, separatorRect, customRect;
    QFont popupFont;
    QWidget* parentWindow = nullptr;
    CImageList cellImages;
    unsigned identifier = 1;
    bool converting = false;
    bool ended = false;
    bool tornOff = false;
    bool closedUp = false;
    bool sawPress = false;
    QString caption;
    std::vector<int> commandIds;
    QString tearOffTip;
    bool showMenuText = true;
    bool showPrompts = true;
    int textGap = 4;
    bool openAbove = true;

private:
    int HitTest(QPoint point) const;
    int TextHeight() const;
};

} // namespace td::catalogue
