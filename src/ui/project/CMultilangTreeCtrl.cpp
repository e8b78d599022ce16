/*
 * Shows the project's languages as a tree and turns menu choices, keys and clicks into changes of
 * the project. FillTree has CMultiLangNode::Create register the nodes, and UpdateItems then gives
 * them items, captions and pictures. Menu choices and the Insert and Delete keys meet in
 * OnCommand, which lets the node or CLangTool make the change and shows it through RefreshNode or
 * UpdateItems. RefreshNode replaces nodes, so a node pointer held across a command may dangle.
 * Renaming runs apart from this: StartRename sets m_editedNode, the delegate passes on the
 * committed text, and closeEditor gives it to the node.
 */
#include "ui/project/CMultilangTreeCtrl.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/LanguageDisplaySeam.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/project/CMultiLangNode.h"
#include "ui/shell/CMainFrame.h"
#include "ui/shell/DialogRegistry.h"
#include "ui/shell/ResourceBitmaps.h"
#include "ui/shell/ShellAccessors.h"
#include "ui/shell/TextCodec.h"
#include "widgets/StripImage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kEditHelpText = 668;
constexpr uint32_t kFirstFontSizeCommand = 30276;
constexpr uint32_t kLastFontSizeCommand = 30280;
constexpr uint32_t kLastCharSetCommand = 30227;
constexpr uint32_t kLastSystemLanguageCommand = 30237;

// The label editor shows the language's name, not the item's caption, and hands what the
// user typed to the tree rather than to the item: the node decides whether it is taken.
class LabelEditDelegate : public QStyledItemDelegate {
public:
    // The tree becomes the delegate's parent and so deletes it; setItemDelegate takes no
    // ownership.
    explicit LabelEditDelegate(CMultilangTreeCtrl& tree) : QStyledItemDelegate(&tree), m_tree(tree) {}

    void setEditorData(QWidget* editor, const QModelIndex&) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        const CMultiLangNode* node = m_tree.GetEditedNode();
        if (edit && node) {
            edit->setText(node->BeginRename());
            edit->selectAll();
        }
    }
    // Qt calls this when the edit is committed, before closeEditor; Escape skips it, so
    // m_editedLabel stays empty then. The model is left untouched.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            m_tree.SetEditedLabel(edit->text());
    }

private:
    CMultilangTreeCtrl& m_tree;
};

} // namespace

CMultilangTreeCtrl::CMultilangTreeCtrl(QWidget* parent)
    : QTreeWidget(parent), m_images(LoadResourceBitmap(kImageStrip)), m_bubble(new CBubble(nullptr))
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The label editor opens only by F2, a double click or "Rename"; a double click never
    // folds a language away.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setItemDelegate(new LabelEditDelegate(*this));
    // The hover help follows the mouse without a button held.
    viewport()->setMouseTracking(true);
}

CMultilangTreeCtrl::~CMultilangTreeCtrl()
{
    delete m_bubble;
    clearNodes();
    RebuildMultiLanguageMenu();
}

// Must run after the tree was put into its dialog, as CMultiLangSetup does: before that, window()
// is the tree itself.
void CMultilangTreeCtrl::Init()
{
    m_bubble->SetOwner(window());
    FillTree();
}

// The returned pointer stays good while the list grows, because the unique_ptrs move and the nodes
// do not; it ends with removeNode or clearNodes.
CMultiLangNode* CMultilangTreeCtrl::AddNode(std::unique_ptr<CMultiLangNode> node)
{
    m_nodes.push_back(std::move(node));
    return m_nodes.back().get();
}

CMultiLangNode* CMultilangTreeCtrl::GetNode(const QTreeWidgetItem* item) const
{
    for (const std::unique_ptr<CMultiLangNode>& node : m_nodes) {
        if (item && node->GetTreeItem() == item)
            return node.get();
    }
    return nullptr;
}

void CMultilangTreeCtrl::clearNodes()
{
    m_toSelect = nullptr;
    m_editedNode = nullptr;
    m_hoverItem = nullptr;
    clear();
    m_nodes.clear();
}

void CMultilangTreeCtrl::FillTree()
{
    clearNodes();
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    m_systemLanguageNames.clear();
    // Keeps the built-in entries and leaves out the user-defined ones. An entry's place in the
    // list serves as its number, so the menu's order matters.
    for (const LanguageMenuItem& item : project->GetLangTool().BuildSystemLanguageMenu()) {
        if (item.command >= CLangTool::kFirstSystemLanguageCommand &&
            item.command < CLangTool::kFirstUserSystemLanguageCommand)
            m_systemLanguageNames.push_back(item.text);
    }
    // The root comes first: UpdateItems takes the front node for the root and needs a parent's
    // item before its children's.
    CMultiLangNode* root = CMultiLangNode::Create(*this, CMultiLangNode::kRoot, nullptr, nullptr);
    // Empty indexes are skipped: tables at 0 and 3 alone give two language nodes.
    for (int32_t index = 0; index < 10; ++index) {
        if (DTextLibraryTable* table = project->GetTextTable(index))
            CMultiLangNode::Create(*this, CMultiLangNode::kLanguage, table, root);
    }
    UpdateItems();
    expandAll();
}

void CMultilangTreeCtrl::UpdateItems()
{
    for (const std::unique_ptr<CMultiLangNode>& node : m_nodes) {
        QTreeWidgetItem* item = node->GetTreeItem();
        if (!item) {
            item = new QTreeWidgetItem;
            QTreeWidgetItem* parent = node->GetParent() ? node->GetParent()->GetTreeItem() : invisibleRootItem();
            parent->addChild(item);
            node->SetTreeItem(item);
            // Qt items are not editable by default, and editItem opens no editor without the flag.
            if (node->GetKind() == CMultiLangNode::kLanguage)
                item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        item->setText(0, node->GetCaption());
        item->setIcon(0, QIcon(StripImage(m_images, node->GetImageIndex(), kImageWidth)));
    }
    if (m_toSelect && m_toSelect->GetTreeItem())
        setCurrentItem(m_toSelect->GetTreeItem());
    // The request holds for one update; left set, it would pull the selection back on a later one
    // or point to a node removed since.
    m_toSelect = nullptr;
    // Sorted after the captions are set, since they are the sort key. This orders the languages; a
    // language's own children keep the order they were added in.
    if (!m_nodes.empty() && m_nodes.front()->GetTreeItem())
        m_nodes.front()->GetTreeItem()->sortChildren(0, Qt::AscendingOrder);
}

void CMultilangTreeCtrl::removeNode(CMultiLangNode* node)
{
    // Deleting the item deletes its children too, so a hover item that is one of them must be
    // forgotten while parent() can still be read.
    if (m_hoverItem && (m_hoverItem == node->GetTreeItem() || m_hoverItem->parent() == node->GetTreeItem()))
        m_hoverItem = nullptr;
    delete node->GetTreeItem();
    // Goes one level down, which is enough for a language. The parent is compared as an address
    // and not read, so it may already be destroyed.
    std::erase_if(m_nodes, [node](const std::unique_ptr<CMultiLangNode>& each) {
        return each.get() == node || each->GetParent() == node;
    });
}

// The language node passed in is gone afterwards, with or without deleted, so callers must not use
// it again.
void CMultilangTreeCtrl::RefreshNode(CMultiLangNode* language, bool deleted)
{
    if (!language)
        return;
    if (deleted) {
        removeNode(language);
        UpdateItems();
        return;
    }
    // The selection is read before the old node goes. If a child was selected, the loop picks the
    // child of the same kind under copy, a system language for a system language; otherwise copy
    // itself is selected.
    const CMultiLangNode* selected = GetSelectedNode();
    const CMultiLangNode::Kind selectedKind = selected ? selected->GetKind() : CMultiLangNode::kLanguage;
    CMultiLangNode* copy =
        CMultiLangNode::Create(*this, language->GetKind(), language->GetTable(), language->GetParent());
    m_toSelect = copy;
    if (selected && selected != language && selected->GetParent() == language) {
        for (const std::unique_ptr<CMultiLangNode>& node : m_nodes) {
            if (node->GetParent() == copy && node->GetKind() == selectedKind)
                m_toSelect = node.get();
        }
    }
    removeNode(language);
    UpdateItems();
    // A new item starts folded, and setExpanded has an effect only on an item already in the tree,
    // hence after UpdateItems.
    if (copy->GetTreeItem())
        copy->GetTreeItem()->setExpanded(true);
    SetActiveDocModified(true);
}

bool CMultilangTreeCtrl::IsLanguageNameUsed(const std::string& name, const CMultiLangNode* except) const
{
    return std::any_of(m_nodes.begin(), m_nodes.end(), [&](const std::unique_ptr<CMultiLangNode>& node) {
        return node.get() != except && node->GetKind() == CMultiLangNode::kLanguage && node->GetTable() &&
               node->GetTable()->descr.Get() == name;
    });
}

CMultiLangNode* CMultilangTreeCtrl::SelectOwningLanguage() const
{
    CMultiLangNode* selected = GetSelectedNode();
    return selected ? selected->GetLanguageNode() : nullptr;
}

void CMultilangTreeCtrl::OnContextMenu()
{
    CMultiLangNode* node = GetSelectedNode();
    if (!node)
        return;
    HideHoverHelp();
    QMenu menu(this);
    node->BuildContextMenu(menu);
    const QRect rect = visualItemRect(node->GetTreeItem());
    // exec blocks until the menu closes and gives null when it was dismissed. The node is not used
    // after OnCommand, which may have replaced it.
    QAction* chosen = menu.exec(viewport()->mapToGlobal(rect.bottomLeft()));
    if (chosen)
        OnCommand(chosen->data().toUInt());
}

void CMultilangTreeCtrl::OnCommand(uint32_t id)
{
    CMultiLangNode* selected = GetSelectedNode();
    CMultiLangNode* language = SelectOwningLanguage();
    DProject* project = GetCurrentProject();
    if (!project)
        return;
    CLangTool& tool = project->GetLangTool();
    DTextLibraryTable* table = language ? language->GetTable() : nullptr;
    if (id == kProperties) {
        if (std::unique_ptr<QDialog> sheet = CreateRegisteredDialog("MultiLangSheet", window(), "settings")) {
            sheet->exec();
            UpdateItems();
        }
    } else if (id == kNewLanguage) {
        // A new language fills the tree again, so the node is not touched afterwards.
        if (selected)
            selected->AddLanguage();
    } else if (id == kDeleteLanguage) {
        // Decides what RefreshNode does: a deleted language's node goes, while a language that
        // lost its user-defined system language is built anew with its children.
        const bool wasLanguage = selected && selected->GetKind() == CMultiLangNode::kLanguage;
        if (selected && selected->Delete())
            RefreshNode(language, wasLanguage);
    } else if (id == kDeleteSystemLanguage) {
        // Reached through the language, so the command also works with the language or its
        // character set selected; kDeleteLanguage acts on the selected node itself.
        CMultiLangNode* system = language ? language->GetSystemLanguageNode() : nullptr;
        if (system && system->Delete())
            RefreshNode(language, false);
    } else if (id == kRename) {
        StartRename();
    } else if (!table) {
        // The commands below change a language's table, so with the root or nothing selected they
        // do nothing.
        return;
    } else if ((id >= CLangTool::kFirstCharSetCommand && id <= kLastCharSetCommand) ||
               (id >= CLangTool::kFirstUnicodeCommand && id <= CLangTool::kLastUnicodeCommand)) {
        // A refused change (the user kept the language as it was) leaves the document alone.
        if (tool.SetCharacterSetByCommand(id, table))
            RefreshNode(language, false);
    } else if (id >= CLangTool::kFirstSystemLanguageCommand && id <= kLastSystemLanguageCommand) {
        if (tool.SetSystemLanguageByCommand(id, table))
            RefreshNode(language, false);
    } else if (id == CLangTool::kOwnSystemLanguageCommand) {
        if (tool.SelectOwnSystemLanguage(table))
            RefreshNode(language, false);
    } else if (id >= kFirstFontSizeCommand && id <= kLastFontSizeCommand) {
        if (tool.SetFontSizeByCommand(id, table))
            UpdateItems();
    }
}

void CMultilangTreeCtrl::StartRename()
{
    QTreeWidgetItem* item = currentItem();
    const CMultiLangNode* node = GetNode(item);
    if (!node || node->GetKind() != CMultiLangNode::kLanguage || m_editedNode)
        return;
    HideHoverHelp();
    // Set before editItem, because the delegate's setEditorData asks for it while the editor
    // opens. The old label is cleared so that Escape cannot hand it on.
    m_editedNode = GetNode(item);
    m_editedLabel.clear();
    editItem(item, 0);
}

void CMultilangTreeCtrl::SetEditedLabel(const QString& text)
{
    m_editedLabel = text;
}

void CMultilangTreeCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    // The edit may end because another item was clicked: the name is the edited node's.
    CMultiLangNode* node = m_editedNode;
    // Cleared first, so the tree no longer counts as editing while the node takes the name. Typing
    // Deutsch and Enter ends in EndRename with Deutsch, Escape in EndRename with an empty text.
    m_editedNode = nullptr;
    // Escape commits nothing: the empty name is refused without a word.
    const QString edited = m_editedLabel;
    m_editedLabel.clear();
    if (node)
        node->EndRename(edited);
}

void CMultilangTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::AltModifier)) {
        OnCommand(kProperties);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F2: StartRename(); return;
    case Qt::Key_Insert: OnCommand(kNewLanguage); return;
    case Qt::Key_Delete: OnCommand(kDeleteLanguage); return;
    default: break;
    }
    QTreeWidget::keyPressEvent(event);
}

void CMultilangTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // OnContextMenu works on the current item, so the one under the cursor is made current
        // first; on empty space no menu opens.
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) {
            setCurrentItem(item);
            OnContextMenu();
        }
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CMultilangTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_editedNode) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) {
        setCurrentItem(item);
        StartRename();
    }
    event->accept();
}

void CMultilangTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opened the menu on its press already.
    if (event->reason() == QContextMenuEvent::Keyboard)
        OnContextMenu();
}

void CMultilangTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (showsHoverHelp())
        UpdateHoverHelp(event->position().toPoint());
    else
        HideHoverHelp();
    QTreeWidget::mouseMoveEvent(event);
}

void CMultilangTreeCtrl::leaveEvent(QEvent* event)
{
    HideHoverHelp();
    QTreeWidget::leaveEvent(event);
}

bool CMultilangTreeCtrl::showsHoverHelp() const
{
    const CMainFrame* frame = GetMainFrame();
    return frame && frame->GetShowToolTips() && isActiveWindow() && !m_editedNode;
}

void CMultilangTreeCtrl::UpdateHoverHelp(const QPoint& point)
{
    QTreeWidgetItem* item = itemAt(point);
    if (item) {
        // Anywhere on the item's row, also left of its picture.
        QRect row = visualItemRect(item);
        // Moves the left edge alone: a row from x 40 to 300 then takes in a pointer at x 5.
        row.setLeft(0);
        if (!row.contains(point))
            item = nullptr;
    }
    // On the same item the bubble stays where it first appeared; off the rows, null equals null
    // and nothing needs hiding.
    if (item == m_hoverItem)
        return;
    HideHoverHelp();
    m_hoverItem = item;
    if (item) {
        const QPoint below = viewport()->mapToGlobal(point) + QPoint(0, kBubbleBelowCursor);
        m_bubble->Show(below.x(), below.y(), FromAnsi(LoadResString(kEditHelpText)), 0);
    }
}

void CMultilangTreeCtrl::HideHoverHelp()
{
    m_bubble->Hide();
    // Forgotten so that the next move over the same item shows the bubble again.
    m_hoverItem = nullptr;
}

} // namespace td
