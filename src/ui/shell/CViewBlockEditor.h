#pragma once
// The common base of the two block editors (graphic and text). It binds the view to one
// block of its project by number and keeps that binding valid while the project changes:
// when the block disappears, its window closes (queued, so that no handler runs on a
// deleted view). It answers the document's hints about blocks, tells the other views when
// the block's compiled size changed, shows data tips for the object under the mouse and
// stores the window's placement when it goes. The caret both editors draw, the symbol
// bundling of whole-block copies and the comparison with the other open projects live here
// too.

#include "core/ProjectAccessors.h"
#include "ui/shell/CKDView.h"

#include <QColor>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace td {

class CDataTipCtrl;
class CKDMdiChildWnd;
class CKDWinDoc;
class DBlock;
class DProject;
class TerminalPainter;

class CViewBlockEditor : public QWidget, public CKDView {
    Q_OBJECT
public:
    // Hints the base answers and sends. Hints 2 and 3 carry the block concerned, sent
    // before a deleted block goes.
    static constexpr int32_t kHintBlockChanged = 2;
    static constexpr int32_t kHintBlockDeleted = 3;
    static constexpr int32_t kHintBlocksChanged = 4;
    static constexpr int32_t kHintSymbolAdded = 5;
    static constexpr int32_t kHintRepaint21 = 21;
    static constexpr int32_t kHintBlockSize = 26;
    static constexpr int32_t kHintRepaint27 = 27;
    static constexpr int32_t kHintToolTips = 50;
    // The longest data tip.
    static constexpr int kMaxTipLength = 79;
    static constexpr uint32_t kFilePrint = 57607;
    static constexpr uint32_t kFilePrintDirect = 57608;
    static constexpr uint32_t kFilePrintPreview = 57609;

    CViewBlockEditor(CKDWinDoc& document, bool graphic, QWidget* parent = nullptr);
    ~CViewBlockEditor() override;

    // The window title; the base has none of its own ("Undefined block title").
    virtual std::string GetTitle();
    virtual void SetBlock(DBlock* block) { (void)block; }
    virtual DBlock* GetBlock() const { return nullptr; }
    // The data tip at a point of the view and the object it describes; false for none.
    virtual bool GetToolTipText(const QPoint& point, std::string& text, const DBase*& object);

    // Finds the block of blockNo in the project, creating it of the kind when it is
    // missing, and binds it; false when there is no block.
    bool OpenBlock(int32_t blockNo, bool graphic);
    // Binds the block of the stored number again when it still exists and is of the
    // view's kind (repainting when it is another object); otherwise binds none, closes the
    // window once control returns to the event loop and answers false.
    bool CheckBlock();
    int32_t GetBlockNo() const { return m_blockNo; }
    DProject* GetProject() const { return m_project; }
    CKDWinDoc& GetDocument() const { return m_document; }
    // The project window the view lies in; null while it lies in none.
    CKDMdiChildWnd* GetFrame() const;

    // The block's colours for painting: black on white (white on black with the project's
    // reverse display) on two-colour displays, else the display palette's.
    QColor GetBlockFgColor() const;
    QColor GetBlockBgColor() const;

    // Whether an IO cross-reference or a project test view of the document is open.
    bool HasReferenceViewOpen() const;
    // Tells the document's other views, this one the sender.
    void SendHintToViews(int32_t hint, DBase* object);
    // The front panel painter of the project's terminal; null without one.
    TerminalPainter* GetFrontPainter() const;

    // Compares every other open project with this one; the first that differs shows its
    // differences in the verification list.
    void CompareWithOtherProjects();
    // Puts copies of the current project's symbols that the copy's objects use into the
    // copy of a whole block (built-in names, empty names and names it holds skipped).
    static void AttachBlockSymbols(DBlock& copy);
    // Takes the symbols out of a pasted block; those the current project lacks join its
    // symbol library, and the document's views hear of each (hint 5).
    static void MergeBlockSymbols(DBlock& pasted);

    // CKDView.
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    void OnIdleUpdate() override;
    std::string GetViewTitle() const override;
    std::optional<int32_t> GetViewKey() const override { return m_blockNo; }
    // Print, print direct and print preview: each prints the project documentation.
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;

    CDataTipCtrl* GetDataTip() const { return m_dataTip; }

    // The caret, drawn by the view inverted over its picture: its rectangle in the window
    // and whether it is shown.
    QRect GetCaretRect() const { return m_caretRect; }
    bool IsCaretShown() const { return m_caretHidden == 0; }
    // Hiding nests: the caret shows again after as many shows as hides.
    void HideCaret();
    void ShowCaret();

protected:
    // Moves the caret, repainting where it was and where it goes.
    void MoveCaret(const QRect& rect);
    // Inverts the caret on the window's painter while it is shown and the view has the focus.
    void PaintCaret(QPainter& painter);

    // A hidden scroll bar of the view. The user's actions on it reach move as the editing
    // engine's scroll action (Action: the engine's enum of them) with the slider's position;
    // then the bar shows the origin position() gives, the one the engine took.
    template <class Action>
    QScrollBar* CreateScrollBar(Qt::Orientation orientation, std::function<void(Action, int)> move,
                                std::function<int()> position);
    // Shows the engine's state of both bars (State: max, position and visible), with the
    // page each scrolls by; the bars' own signals meanwhile reach no engine.
    template <class State>
    void ApplyScrollBars(QScrollBar& horizontal, const State& across, int32_t columns, QScrollBar& vertical,
                         const State& down, int32_t rows);

    bool event(QEvent* event) override;
    // Leaving the window puts the idle text into the status bar's message pane.
    void leaveEvent(QEvent* event) override;

private:
    void closeFrameLater();
    void activateTips();

    CKDWinDoc& m_document;
    int32_t m_lastBlockSize = 0;
    int32_t m_blockNo = 0;
    DProject* m_project;
    bool m_graphic;
    CDataTipCtrl* m_dataTip = nullptr;
    bool m_closing = false;
    bool m_settingScrollBars = false;
    int32_t m_caretHidden = 0;
    QRect m_caretRect;
};

template <class Action>
QScrollBar* CViewBlockEditor::CreateScrollBar(Qt::Orientation orientation, std::function<void(Action, int)> move,
                                              std::function<int()> position)
{
    auto* bar = new QScrollBar(orientation, this);
    bar->hide();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, move, position](int action) {
        std::optional<Action> step;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: step = Action::LineBack; break;
        case QAbstractSlider::SliderSingleStepAdd: step = Action::LineForward; break;
        case QAbstractSlider::SliderPageStepSub: step = Action::PageBack; break;
        case QAbstractSlider::SliderPageStepAdd: step = Action::PageForward; break;
        case QAbstractSlider::SliderToMinimum: step = Action::ToStart; break;
        case QAbstractSlider::SliderToMaximum: step = Action::ToEnd; break;
        case QAbstractSlider::SliderMove: step = Action::Thumb; break;
        default: break;
        }
        if (!step || m_settingScrollBars)
            return;
        CurrentProjectScope scope(GetProject());
        move(*step, bar->sliderPosition());
        bar->setSliderPosition(position());
    });
    return bar;
}

template <class State>
void CViewBlockEditor::ApplyScrollBars(QScrollBar& horizontal, const State& across, int32_t columns,
                                       QScrollBar& vertical, const State& down, int32_t rows)
{
    m_settingScrollBars = true;
    const auto apply = [](QScrollBar& bar, const State& state, int32_t page) {
        bar.setRange(0, state.max);
        bar.setPageStep(std::max(page, 1));
        bar.setSingleStep(std::max(page / 10, 1));
        bar.setValue(state.position);
        bar.setVisible(state.visible);
    };
    apply(horizontal, across, columns);
    apply(vertical, down, rows);
    m_settingScrollBars = false;
}

} // namespace td
