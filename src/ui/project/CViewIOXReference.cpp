/*
 * Shows which project objects use each IO address, as a tree of two levels: an address line on
 * top, the objects that refer to it below. The data lives in m_table; opening the view or a
 * relevant document hint changes the table, and FillTree then rebuilds the whole tree from it.
 * Top-level rows stand in the table's order, and object lines carry plain pointers into the
 * project, so a change to the table must be followed by FillTree before a line is used again.
 * Editing and copying start from the selected line, while printing follows the lines as they are
 * expanded.
 */
#include "ui/project/CViewIOXReference.h"

#include "core/DBase.h"
#include "core/IONamingSeam.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "core/ProjectAccessors.h"
#include "core/TabStopsScope.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "project/DMain.h"
#include "project/DProject.h"
#include "project/PrintOptions.h"
#include "project/ProjectObjectWalk.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/panels/EditProjectObject.h"
#include "ui/project/CDiaIOXReference.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTreeWidget>

namespace td {

namespace {

constexpr uint32_t kCrossReferenceTitle = 10214;
// The longest IO name an address line shows.
constexpr size_t kMaxNameLength = 255;
const QSize kCrossReferenceFormSize(440, 271);
// Holds the address of the line's DBase; only object lines set it, so objectOf gives null for an
// address line.
constexpr int kObjectRole = Qt::UserRole;

// The hints after which the table is collected anew from the project.
bool refillsTable(int32_t hint)
{
    // Hint 11 also leads to a new collection but is kept apart, because OnUpdate resets the
    // table's range for it first.
    switch (hint) {
    case 1:
    case 2:
    case 4:
    case 10:
    case 14:
    case 16:
    case 23:
    case 24:
    case 25: return true;
    default: return false;
    }
}
constexpr int32_t kHintNameListsChanged = 11;
// These three hints keep the expanded addresses open. 18 and 20 change the table in place for the
// one object, while 19 collects everything again.
constexpr int32_t kHintObjectDeleted = 18;
constexpr int32_t kHintObjectChanged = 19;
constexpr int32_t kHintObjectAdded = 20;

// The print choices of Print view are put back on every way out of the print command.
class PrintOptionsRestore {
public:
    // The copy is taken here, so the guard must be made before the options are overwritten, and
    // the options must outlive it.
    explicit PrintOptionsRestore(PrintOptions& options) : m_options(options), m_saved(options) {}
    ~PrintOptionsRestore() { m_options = m_saved; }
    PrintOptionsRestore(const PrintOptionsRestore&) = delete;
    PrintOptionsRestore& operator=(const PrintOptionsRestore&) = delete;

private:
    PrintOptions& m_options;
    PrintOptions m_saved;
};

} // namespace

CViewIOXReference::CViewIOXReference() : CFormViewGeneral(kTemplate, kCrossReferenceFormSize)
{
    // The view edits nothing: it never holds unstored edits.
    Flags() &= ~kTrackEdits;
    m_tree = DialogItem(new QTreeWidget(GetForm()), kIdTree);
    // Positions are those of the 440 by 271 form: the tree ends at 433 across and 233 down, and
    // the buttons stand below it from 241 to 264.
    m_tree->setGeometry(7, 7, 426, 226);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    const auto button = [this](const QString& text, const QString& tip, int32_t id, int x) {
        QPushButton* made = DialogItem(new QPushButton(text, GetForm()), id);
        made->setGeometry(x, 241, 80, 23);
        made->setToolTip(tip);
        return made;
    };
    m_expandAll = button(tr("Exp&and all"), tr("Show the objects of every address"), kIdExpandAll, 7);
    m_contractAll = button(tr("&Contract all"), tr("Show the addresses only"), kIdContractAll, 93);
    m_edit = button(tr("&Edit..."), tr("Open the selected object's editor"), kIdEdit, 179);
    m_printView = button(tr("&Print view"), tr("Print the cross reference as shown"), kIdPrintView, 269);
    m_exit = button(tr("E&xit"), tr("Close the cross reference"), kIdExit, 355);
    connect(m_expandAll, &QPushButton::clicked, this, [this] { ExpandAll(true); });
    connect(m_contractAll, &QPushButton::clicked, this, [this] { ExpandAll(false); });
    connect(m_edit, &QPushButton::clicked, this, &CViewIOXReference::OnEdit);
    connect(m_printView, &QPushButton::clicked, this, &CViewIOXReference::OnPrintView);
    // A double click on an address expands or collapses it (the tree's own); on an object
    // it edits the object.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (!item || !item->parent())
            return;
        // OnEdit works from the selection, so the clicked line has to be the selected one first.
        m_tree->setCurrentItem(item);
        OnEdit();
    });
}

void CViewIOXReference::Register()
{
    RegisterViewFactory(kViewIOXReference, [](CKDWinDoc& document) -> QWidget* {
        CurrentProjectScope current(document.GetProject());
        return new CViewIOXReference;
    });
}

std::string CViewIOXReference::GetViewTitle() const
{
    return LoadResString(kCrossReferenceTitle);
}

void CViewIOXReference::AfterInitialUpdate()
{
    CurrentProjectScope current(GetProject());
    // The dialog gets the table before anything is collected; unless it is accepted, neither the
    // table nor the tree is filled.
    CDiaIOXReference range(m_table, this);
    if (range.exec() != QDialog::Accepted) {
        CloseIfDiscarded();
        return;
    }
    collectFromProject();
    m_tree->setUpdatesEnabled(false);
    FillTree();
    m_tree->setUpdatesEnabled(true);
}

void CViewIOXReference::SetupResizeLayout()
{
    // Exit and Print view share one set of factors and so keep their distance from each other; the
    // other three buttons share another.
    UIRubberBandDlgMgr& resize = GetResizeManager();
    resize.AddControl(m_exit, 1, 0, 1, 0);
    resize.AddControl(m_tree, 0, 1, 0, 1);
    for (QPushButton* bottom : {m_edit, m_expandAll, m_contractAll})
        resize.AddControl(bottom, 0, 0, 1, 0);
    resize.AddControl(m_printView, 1, 0, 1, 0);
}

void CViewIOXReference::collectFromProject()
{
    WaitCursor wait;
    // Emptied even when there is no project, so that the tree built next shows no lines of an
    // earlier collection.
    m_table.RemoveAll();
    if (DProject* project = GetProject())
        project->CollectIOReferences(m_table);
}

void CViewIOXReference::FillTree()
{
    // Deletes every item, so pointers to lines taken before this call are dead afterwards; callers
    // keep texts instead.
    m_tree->clear();
    // The lines are made outside the tree and handed to it at once: a line added to the
    // tree on its own is announced to the tree's model and view, one by one for thousands.
    QList<QTreeWidgetItem*> roots;
    roots.reserve(static_cast<qsizetype>(m_table.GetCount()));
    for (size_t index = 0; index < m_table.GetCount(); ++index) {
        DIOValue io;
        m_table.GetIOAt(index, io);
        IORefEntry* entry = m_table.Find(io);
        std::string text = io.FormatDisplayText(false);
        std::string name;
        IONaming* naming = GetControllerIONaming(io.GetDriverIndex(true));
        // The name is added only if the address's driver has a naming, the lookup succeeds and the
        // name is not empty. A name of 300 characters is cut to its first 255; without a name the
        // line is the address alone.
        if (naming && naming->IOToName(io.GetAddress(), name) && !name.empty())
            text += " " + name.substr(0, kMaxNameLength);
        auto* root = new QTreeWidgetItem(QStringList{FromAnsi(OemToAnsi(text))});
        // Added before the entry is checked: an address without an entry still gets its row, which
        // keeps row n equal to table index n, as entryOf needs.
        roots.append(root);
        if (!entry)
            continue;
        QList<QTreeWidgetItem*> lines;
        lines.reserve(static_cast<qsizetype>(entry->GetObjectCount()));
        // NextObject takes no position, so the entry itself remembers how far the walk has come;
        // do not start a second walk of the same entry inside this loop.
        for (DBase* object = entry->FirstObject(); object; object = entry->NextObject()) {
            std::string typeName;
            object->GetTypeDisplayName(typeName);
            auto* line = new QTreeWidgetItem(QStringList{FromAnsi(OemToAnsi(typeName))});
            // The line does not own the object and is not told when it goes; the hint for a
            // deleted object is what removes the line.
            line->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
            lines.append(line);
        }
        root->addChildren(lines);
    }
    m_tree->addTopLevelItems(roots);
}

// Expanded addresses are remembered by their text, since the items do not survive FillTree. An
// address whose text changes in between, say through a new name, comes back collapsed.
std::set<QString> CViewIOXReference::SaveExpanded() const
{
    std::set<QString> expanded;
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* root = m_tree->topLevelItem(row);
        if (root->isExpanded())
            expanded.insert(root->text(0));
    }
    return expanded;
}

// Only ever expands: it relies on the lines being freshly built and therefore collapsed, and an
// empty set leaves them so.
void CViewIOXReference::RestoreExpanded(const std::set<QString>& expanded)
{
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* root = m_tree->topLevelItem(row);
        if (expanded.contains(root->text(0)))
            root->setExpanded(true);
    }
}

QTreeWidgetItem* CViewIOXReference::selectedItem() const
{
    const QList<QTreeWidgetItem*> selected = m_tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

DBase* CViewIOXReference::objectOf(const QTreeWidgetItem* item)
{
    // A line without the role yields an invalid QVariant, whose value is 0 and thus a null
    // pointer.
    return item ? reinterpret_cast<DBase*>(item->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

IORefEntry* CViewIOXReference::entryOf(const QTreeWidgetItem* item) const
{
    // An object line is not a top-level item, so its index is -1 and the result null, as it is for
    // no item at all.
    const int row = item ? m_tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
    DIOValue io;
    return row >= 0 && m_table.GetIOAt(static_cast<size_t>(row), io) ? m_table.Find(io) : nullptr;
}

void CViewIOXReference::removeObject(DBase& object)
{
    // A deleted block or group takes its objects with it: none of them may stay in the
    // table, whose lines would otherwise name objects that no longer exist.
    ForEachHeldObject(object, [this](DBase& held) { m_table.RemoveObject(held); });
}

void CViewIOXReference::OnEdit()
{
    QTreeWidgetItem* item = selectedItem();
    if (!item)
        return;
    // An address has no editor; it is opened to show its objects, and never collapsed from here.
    if (!item->parent()) {
        item->setExpanded(true);
        return;
    }
    if (DBase* object = objectOf(item)) {
        CurrentProjectScope current(GetProject());
        EditProjectObject(object, 0);
    }
}

void CViewIOXReference::ExpandAll(bool expand)
{
    m_tree->setUpdatesEnabled(false);
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row)
        m_tree->topLevelItem(row)->setExpanded(expand);
    m_tree->setUpdatesEnabled(true);
}

void CViewIOXReference::OnCopy()
{
    if (const QTreeWidgetItem* item = selectedItem())
        QApplication::clipboard()->setText(item->text(0));
}

void CViewIOXReference::OnPrintView()
{
    DMain* main = GetMain();
    if (!main)
        return;
    PrintOptions& options = main->GetPrintOptions();
    // Must stand before the options are replaced; it puts them back when this function returns, so
    // the print has to run inside OnFilePrint. This also drops the callback below, which holds a
    // pointer to this view.
    const PrintOptionsRestore restore(options);
    // Only this view's tree, and the print dialog shows the choices without letting them
    // be changed.
    PrintOptions viewOnly;
    viewOnly.xref = 1;
    viewOnly.xrefAsView = 1;
    viewOnly.fixedChoices = true;
    viewOnly.viewXRef = [this](PrintContext& page, CPageData& layout) { return PrintTree(page, layout); };
    options = viewOnly;
    OnFilePrint();
}

// Prints the heading and then the lines, stopping with false as soon as one cannot be printed. An
// empty tree prints nothing, not even the heading, and counts as success.
bool CViewIOXReference::PrintTree(PrintContext& page, CPageData& layout)
{
    return PrintListPart(page, layout, [this](PrintContext& target) {
        if (m_tree->topLevelItemCount() == 0)
            return true;
        TabStopsScope columns(target, {5});
        if (!target.PrintHeading(LoadResString(kCrossReferenceTitle)))
            return false;
        for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* root = m_tree->topLevelItem(row);
            if (!target.PrintLine(ToAnsi(root->text(0)), PrintContext::kLineMode))
                return false;
            // Objects are printed only under an expanded address: one with three objects takes
            // four lines when open and one when collapsed.
            for (int child = 0; root->isExpanded() && child < root->childCount(); ++child) {
                if (!target.PrintLine("\t" + ToAnsi(root->child(child)->text(0)), PrintContext::kLineMode))
                    return false;
            }
        }
        return true;
    });
}

// A null parentText means that the lost selection was an address line; otherwise text is looked
// for only under the address named by parentText. Lines are compared by text alone, so of several
// equal ones the first is taken.
void CViewIOXReference::reselect(const QString& text, const QString& parentText)
{
    QTreeWidgetItem* found = nullptr;
    const QString rootText = parentText.isNull() ? text : parentText;
    for (int row = 0; row < m_tree->topLevelItemCount() && !found; ++row) {
        QTreeWidgetItem* root = m_tree->topLevelItem(row);
        if (root->text(0) != rootText)
            continue;
        if (parentText.isNull()) {
            found = root;
            break;
        }
        for (int child = 0; child < root->childCount() && !found; ++child) {
            if (root->child(child)->text(0) == text)
                found = root->child(child);
        }
    }
    // If the line is gone, nothing stays selected, and Copy is then disabled.
    m_tree->clearSelection();
    if (!found)
        return;
    m_tree->setCurrentItem(found);
    m_tree->scrollToItem(found);
}

// Takes over the project's changes, whichever view sent them; other hints leave the tree alone.
// Selection and expansion are saved as text first, then the table is changed, the tree rebuilt and
// both put back. With hint 19 open addresses stay open, whereas with hint 4 the set is empty and
// all come back collapsed.
void CViewIOXReference::OnUpdate(CKDView*, int32_t hint, DBase* object)
{
    const bool refill = refillsTable(hint) || hint == kHintNameListsChanged;
    const bool keepsExpansion = hint == kHintObjectDeleted || hint == kHintObjectChanged || hint == kHintObjectAdded;
    if (!refill && !keepsExpansion)
        return;
    CurrentProjectScope current(GetProject());
    const QTreeWidgetItem* selected = selectedItem();
    // Kept as a flag because the selected item itself is deleted by FillTree below.
    const bool hadSelection = selected != nullptr;
    const QString text = selected ? selected->text(0) : QString();
    const QString parentText = selected && selected->parent() ? selected->parent()->text(0) : QString();
    const std::set<QString> expanded = keepsExpansion ? SaveExpanded() : std::set<QString>();
    m_tree->setUpdatesEnabled(false);
    // Has to come before the collection below, which fills the table under the range set here.
    if (hint == kHintNameListsChanged)
        m_table.SetRange(DIOValue(), DIOValue());
    if (hint == kHintObjectDeleted) {
        // The object must still exist when this hint arrives, because removeObject walks through
        // what it holds.
        if (object)
            removeObject(*object);
    } else if (hint == kHintObjectAdded) {
        if (object)
            object->CollectIOReferences(m_table);
    } else {
        // Reached by hint 19, hint 11 and every hint that refillsTable names.
        collectFromProject();
    }
    FillTree();
    RestoreExpanded(expanded);
    if (hadSelection)
        reselect(text, parentText);
    m_tree->setUpdatesEnabled(true);
}

bool CViewIOXReference::HandlesCommand(uint32_t id, bool& enabled) const
{
    if (id != kEditCopy)
        return CFormViewGeneral::HandlesCommand(id, enabled);
    enabled = selectedItem() != nullptr;
    return true;
}

void CViewIOXReference::OnCommand(uint32_t id)
{
    if (id == kEditCopy)
        OnCopy();
    else
        CFormViewGeneral::OnCommand(id);
}

// Adds the references of the selected line's objects to the caller's table. For an address, each
// of its objects adds all its references, not just the one to that address. With nothing selected
// the table is left as it is and the result is true; an address without an entry gives false.
bool CViewIOXReference::ApplyToSelection(CRefIOTable& table)
{
    const QTreeWidgetItem* item = selectedItem();
    if (!item)
        return true;
    if (item->parent()) {
        DBase* object = objectOf(item);
        return object && object->CollectIOReferences(table);
    }
    IORefEntry* entry = entryOf(item);
    if (!entry)
        return false;
    bool result = true;
    for (DBase* object = entry->FirstObject(); object; object = entry->NextObject())
        result = object->CollectIOReferences(table);
    return result;
}

} // namespace td
