#pragma once
// The Block Manager: the project's blocks as a scrolling, zoomable diagram of boxes and the
// jumps between them. The user expands and collapses subtrees, selects boxes and arrows,
// opens the block editors, draws new jumps from box to box (the objects that make them are
// created in the source block), adds, deletes, copies and pastes whole blocks, zooms,
// prints and edits the diagram's settings. The document's hints keep the diagram current.
//
// Handles and drag feedback are drawn by inversion over the painted diagram in every
// repaint, so that each selected item shows its handles exactly once.

#include "project/diagram/BlockDiagram.h"
#include "ui/controls/CAnisotropicScrollView.h"
#include "ui/shell/CKDView.h"

#include <QPoint>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

class QMenu;

namespace td {

class CDataTipCtrl;
class CKDMdiChildWnd;
class CKDWinDoc;
class DBlock;
class DBlockContainer;
class DGraphicBlock;
class DProject;
class FrontCanvas;
class GrRect;

class CViewBlockDiagram : public CAnisotropicScrollView, public CKDView {
    Q_OBJECT
public:
    enum Command : uint32_t {
        kPointer = 30113, kAddBlock = 30108, kAddBlockJump = 30114, kAddKeyJump = 30115, kAddTouchJump = 30116,
        kDelete = 30118, kEditClear = 57632, kOpen = 30119, kHeader = 30112, kHeaderAlt = 30019,
        kFunctionKeys = 30162, kKeyFields = 30163, kSettings = 30153, kSelectAll = 30151, kCopy = 57634,
        kCut = 57635, kPaste = 57637, kZoomIn = 30061, kZoomOut = 30062, kToolbox = 30120, kPrint = 57607,
        kPrintDirect = 57608, kPrintPreview = 57609
    };
    enum Mode : int32_t { kModePointer = 0, kModeJump = 2, kModeKeyJump = 3, kModeTouchJump = 4 };
    enum DragState : int32_t { kDragNone = 0, kDragArrow = 1, kDragBand = 2 };
    // The hints the view answers and sends.
    static constexpr int32_t kHintBlockCreated = 1;
    static constexpr int32_t kHintBlockChanged = 2;
    static constexpr int32_t kHintBlockDeleted = 3;
    static constexpr int32_t kHintProjectChanged = 4;
    static constexpr int32_t kHintObjectRemoved = 18;
    static constexpr int32_t kHintObjectAdded = 20;
    static constexpr int32_t kHintBlockContents = 22;
    static constexpr int32_t kHintBlockKey = 23;
    static constexpr int32_t kHintGlobalKey = 25;
    static constexpr int32_t kHintBlockSize = 26;
    static constexpr int32_t kHintEmptySelection = 29;
    static constexpr int32_t kHintToolTips = 50;
    static constexpr int32_t kMinZoom = 20;
    static constexpr int32_t kMaxZoom = 200;
    // A press and release closer than this are a click.
    static constexpr uint32_t kClickDistance = 3;
    static constexpr int kMaxTipLength = 79;
    // The context menu's sub-menus.
    static constexpr int kGlobalMenu = 0;
    static constexpr int kBlockMenu = 1;
    static constexpr int kReferenceMenu = 2;

    explicit CViewBlockDiagram(CKDWinDoc& document, QWidget* parent = nullptr);
    ~CViewBlockDiagram() override;

    // Makes the view of every new window of the Block Manager's kind.
    static void Register();

    BlockDiagram* GetDiagram() const { return m_diagram.get(); }
    DProject* GetProject() const { return m_project; }
    int32_t GetMode() const { return m_mode; }
    int32_t GetDragState() const { return m_dragState; }
    CDataTipCtrl* GetDataTip() const { return m_tip; }
    // The last context menu shown (its title names the sub-menu); null before any.
    QMenu* GetLastContextMenu() const { return m_lastMenu; }

    // Diagram coordinates of a point of the window, and back.
    BlockDiagram::Point ClientToDiagram(const QPoint& client) const;
    QPoint DiagramToClient(BlockDiagram::Point point) const;
    // The diagram area a rectangle of the window shows, a device pixel more each way for
    // rounding (right and bottom excluded).
    DeviceRect ClientToDiagram(const QRect& client) const;
    void ClearSelection();
    void UpdateScrollSize();
    // The only selected node with a block; null with none or more than one selected.
    BlockNode* GetSingleSelectedNode() const;
    // The tip text at a point of the window and the node or reference it describes.
    bool GetToolTipText(const QPoint& client, std::string& text, const void*& object) const;
    std::string GetNodeToolTip(const BlockNode& node, bool overExpandBox) const;
    std::string GetReferenceToolTip(const BlockReference& reference) const;
    // Paints the diagram as the window shows it at the origin (frame, boxes, handles, drag
    // feedback), in diagram units; boxes no longer shown lose their selection. With an area
    // (diagram units, right and bottom excluded) the boxes and arrows that cannot paint in
    // it are left out.
    void PaintDiagram(FrontCanvas& dc, const DeviceRect* area = nullptr);

    // Editing (CViewBlockDiagramEditing.cpp).
    bool CreateReferenceAuto(BlockNode& source, BlockNode& target);
    bool CreateJump(BlockNode& source, BlockNode& target);
    bool CreateFunctionKeyJump(BlockNode& source, BlockNode& target);
    bool CreateTouchKeyJump(BlockNode& source, BlockNode& target);
    // The label is OEM text, the wide label the text typed in Unicode text mode; on key field
    // terminals it becomes the key's labels.
    bool InsertKeyField(BlockNode& source, BlockNode& target, int32_t keyNo, const std::string& label,
                        const std::u16string& wideLabel);
    GrRect FindFreePosition(DBlock& block, const GrRect& rect) const;
    bool CanDelete() const;
    void DeleteSelected();
    void Copy();
    void Paste();

    // CKDView.
    void OnInitialUpdate() override;
    void OnDestroy() override;
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    std::string GetViewTitle() const override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;
    bool IsCommandChecked(uint32_t id) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void leftButtonDown(const QPoint& client);
    void moveTo(const QPoint& client, Qt::KeyboardModifiers modifiers);
    void leftButtonUp(const QPoint& client, Qt::KeyboardModifiers modifiers);
    void rightButtonDown(const QPoint& client);
    void finishConnection(BlockDiagram::Point point, bool control);
    void click(BlockDiagram::Point point, bool control);
    void autoScroll(BlockDiagram::Point point, const QPoint& client);
    void onAutoScrollTimer();
    void zoom(bool in);
    void updateMetrics();
    void rebuild();
    void openSettings();
    void deleteWithConfirmation();
    void selectAll();
    void openSelected();
    bool canOpen() const;
    void addBlock();
    // Asks for a new block; its node when the dialog created one.
    BlockNode* createBlockAt();
    bool blockChecksPass() const;
    void toggleToolbox();
    void showFunctionKeys();
    void showKeyFields();
    bool hasBlockNodeSelected() const;
    DBlockContainer* blocks() const;
    CKDMdiChildWnd* frame() const;
    void invalidate();
    // Paste's steps for one block; false when it was skipped.
    bool pasteBlock(DBlock& pasted, int32_t count);

    CKDWinDoc& m_document;
    DProject* m_project;
    std::unique_ptr<BlockDiagram> m_diagram;
    int32_t m_mode = kModePointer;
    int32_t m_dragState = kDragNone;
    BlockDiagram::Point m_pressPoint;
    BlockDiagram::Point m_lastPoint;
    bool m_buttonDown = false;
    CDataTipCtrl* m_tip = nullptr;
    QMenu* m_lastMenu = nullptr;
    QTimer m_autoScroll;
};

} // namespace td
