#pragma once
// The flat tool bar the user rearranges: a customise dialog (right click) adds, removes and
// orders its buttons, Alt+drag moves a button and off the bar removes it. It keeps the
// layout it was loaded with and the one at the start of a customisation for a reset, saves
// and restores its layout in the profile or an archive, and moves child controls that stand
// in the place of buttons with them.

#include "CToolBarEx.h"

#include <QString>

class QDataStream;

namespace td::catalogue {

class CCustToolBar : public CToolBarEx {
    Q_OBJECT
public:
    explicit CCustToolBar(QWidget* parent = nullptr, uintptr_t id = 0);

    // The tool bar resource of the number with its bitmap.
    virtual bool LoadToolBar(uint32_t id);
    // The commands (0: separator) with the images of the bitmap.
    virtual bool LoadToolBar(const std::vector<uint32_t>& commands, uint32_t bitmap);
    virtual void SaveState(const QString& section);
    // False when the stored layout is refused; the bar keeps its layout then.
    virtual bool LoadState(const QString& section, bool remember);
    virtual bool AddControls() { return true; }
    virtual QWidget* FindWindow(int id) const;
    virtual void FixControls();
    virtual std::vector<TBBUTTON> GetButtons() const { return buttons; }
    virtual void SetButtons(const std::vector<TBBUTTON>& layout);
    using CToolBar::SetButtons;
    virtual uintptr_t GetViewToggleID() const { return GetDlgCtrlID(); }
    virtual bool GetNewTipText(uint32_t, QString&) const { return false; }
    // Writes or reads the layout; false when it does not fit or is refused.
    bool Serialize(QDataStream& archive, bool storing);

    // The steps of the customise dialog.
    void BeginAdjust() { adjustButtons = buttons; }
    void EndAdjust() { adjustButtons.clear(); }
    // The loaded button of the index with its text; false past the loaded layout.
    bool GetButtonInfo(int index, TBBUTTON& button, QString& text) const;
    void Reset(bool loadedLayout);
    void CustomiseHelp();
    virtual void OnToolBarChange();
    void Customise();

    const std::vector<TBBUTTON>& GetLoadedButtons() const { return loadedButtons; }
    QString StateEntryName() const;
    void SetSeparatorWidth(int width) { separatorWidth = width; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    uint32_t resourceId = 0;
    QString profileSection;
    std::vector<TBBUTTON> loadedButtons;
    std::vector<TBBUTTON> adjustButtons;
    int separatorWidth = -1;

private:
    bool ApplyState(const std::vector<uint8_t>& record);
    int draggedButton = -1;
};

} // namespace td::catalogue
