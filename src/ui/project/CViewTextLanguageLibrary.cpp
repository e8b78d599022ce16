/*
 * Shows the texts of up to ten languages in one grid, a row per text number and a column per
 * language that has a table. Whether user or system tables are shown is a setting of the grid
 * class, not of this view, so each helper asks for it anew. FillList is the hub: opening,
 * activation, update hints and the radio buttons lead to it, and it either makes the rows anew or
 * refreshes them in place. Find uses BeginSearch to prepare the request and SearchNext to move to
 * a match; both read texts through GetLanguageText.
 */
#include "ui/project/CViewTextLanguageLibrary.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/CLangChange.h"
#include "objects/lists/CLangTool.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/DUnicodeCharacters.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "project/DProject.h"
#include "ui/controls/CJQListCtrlUniCell.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/project/ViewHints.h"
#include "ui/shell/CKDWinDoc.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewKind.h"
#include "ui/shell/ViewRegistry.h"
#include "ui/shell/WaitCursor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace td {

namespace {

constexpr uint32_t kLanguageLibraryTitle = 21084;
constexpr uint32_t kSizeWord = 588;
constexpr int32_t kHintCurrentColumn = 28;
constexpr int32_t kHintObjectsChanged = 4;
// Language indexes run from 0 to 9. The loops below pass over an index without a table, so the
// grid can have fewer language columns than this.
constexpr int32_t kLanguages = 10;
constexpr int kNumberWidth = 30;
constexpr int kLanguageWidth = 80;
const QSize kLanguageLibraryFormSize(520, 360);

} // namespace

CViewTextLanguageLibrary::CViewTextLanguageLibrary() : CFormViewGeneral(kTemplate, kLanguageLibraryFormSize)
{
    buildControls();
}

void CViewTextLanguageLibrary::buildControls()
{
    QWidget* form = GetForm();
    auto* show = new QGroupBox(tr("Show"), form);
    show->setGeometry(8, 4, 504, 48);
    m_userTexts = DialogItem(new QRadioButton(tr("&User texts"), form), kIdUserTexts);
    m_userTexts->setGeometry(20, 24, 140, 20);
    m_userTexts->setToolTip(tr("Show the texts of the application languages"));
    m_systemTexts = DialogItem(new QRadioButton(tr("&System texts"), form), kIdSystemTexts);
    m_systemTexts->setGeometry(180, 24, 160, 20);
    m_systemTexts->setToolTip(tr("Show the terminal's messages of the user-defined system languages"));
    const bool user = CJQListCtrlUniCell::GetLanguageToolSetting() == 1;
    m_userTexts->setChecked(user);
    m_systemTexts->setChecked(!user);
    // The buttons are connected to clicked, which setChecked does not emit, so setting the initial
    // state above fills nothing.
    connect(m_userTexts, &QRadioButton::clicked, this, [this] { showTexts(true); });
    connect(m_systemTexts, &QRadioButton::clicked, this, [this] { showTexts(false); });

    auto* texts = DialogItem(new QGroupBox(tr("Texts"), form), kIdTextsBox);
    texts->setGeometry(8, 56, 504, 270);
    m_grid = DialogItem(new CJQListCtrlUniCell(form), kIdGrid);
    m_grid->setGeometry(16, 76, 488, 242);
    m_grid->setRootIsDecorated(false);
    m_grid->setColumnCount(1);
    // The number column gets -1 where FillList gives a language column its table index;
    // columnTable and GetLanguageText turn a negative index down.
    m_grid->InsertColumn(-1, 0, QStringLiteral("@"), kNumberWidth);
    // The filter lets eventFilter see the grid's keys before the tree widget uses them for its own
    // navigation.
    m_grid->installEventFilter(this);
    m_size = DialogItem(new QLabel(FromAnsi(LoadResString(kSizeWord)), form), kIdSize);
    m_size->setGeometry(8, 332, 504, 20);
}

void CViewTextLanguageLibrary::Register()
{
    RegisterViewFactory(kViewLanguageLibrary, [](CKDWinDoc& document) -> QWidget* {
        // The document's project is made the current one while the view and its controls are
        // constructed.
        CurrentProjectScope current(document.GetProject());
        return new CViewTextLanguageLibrary;
    });
}

std::string CViewTextLanguageLibrary::GetViewTitle() const
{
    return LoadResString(kLanguageLibraryTitle);
}

QTreeView* CViewTextLanguageLibrary::GetListCtrl() const
{
    return m_grid;
}

void CViewTextLanguageLibrary::SetupResizeLayout()
{
    UIRubberBandDlgMgr& resize = GetResizeManager();
    resize.AddControl(kIdTextsBox, 0, 1, 0, 1);
    resize.AddControl(m_grid, 0, 1, 0, 1);
    resize.AddControl(m_size, 0, 0, 1, 0);
}

void CViewTextLanguageLibrary::SetModified(bool)
{
    // The edits go to the project at once: the view never holds unstored ones.
    CFormViewGeneral::SetModified(false);
}

// Goes by the language index recorded for the column, not by the column's position, because
// languages without a table leave no gap in the grid. With tables for languages 0 and 3 only,
// column 2 belongs to index 3.
DTextLibraryTable* CViewTextLanguageLibrary::columnTable(int column) const
{
    DProject* project = GetProject();
    const int index = m_grid->GetColumnTable(column);
    if (!project || index < 0)
        return nullptr;
    const bool user = CJQListCtrlUniCell::GetLanguageToolSetting() == 1;
    return user ? project->GetTextTable(index) : project->GetTextTable1200(index);
}

int CViewTextLanguageLibrary::expectedRows() const
{
    DProject* project = GetProject();
    const bool user = CJQListCtrlUniCell::GetLanguageToolSetting() == 1;
    for (int32_t index = 0; project && index < kLanguages; ++index) {
        DTextLibraryTable* table = user ? project->GetTextTable(index) : project->GetTextTable1200(index);
        // Text 0 of the user languages gets no row in FillList, so it must not be counted here
        // either: a user table of 12 texts that includes text 0 asks for 11 rows. Counting it
        // would make FillList see a difference each time and refill the grid.
        if (table)
            return table->GetCount() - (user && table->FindText(0) ? 1 : 0);
    }
    return 0;
}

void CViewTextLanguageLibrary::FillList(bool rebuild)
{
    DProject* project = GetProject();
    if (!project)
        return;
    CurrentProjectScope current(project);
    WaitCursor wait;
    // Unused texts go before the row count is compared, so that the comparison and the filling
    // below both work on what is left.
    const bool removed = project->RemoveUnusedLibraryTexts(true);
    if (removed)
        SetActiveDocModified(true);
    // The call clears the mark as it reads it, so the answer is kept in a variable and asked for
    // once per fill. showTexts sets the same mark to force a refill.
    const bool languagesChanged = project->GetLangChange().TestAndReset(0);
    // Rows are filled anew when the languages changed, and when texts came or went
    // elsewhere; the columns keep their widths unless the whole grid is made anew.
    const bool refill = rebuild || languagesChanged || removed || m_grid->CountItems() != expectedRows();
    const bool user = CJQListCtrlUniCell::GetLanguageToolSetting() == 1;
    std::vector<int> widths;
    if (refill) {
        // The cell editor is closed while its row still exists; the rows are deleted just below.
        m_grid->EndEdit(true);
        for (int column = 1; column < m_grid->columnCount(); ++column)
            widths.push_back(m_grid->columnWidth(column));
        m_grid->setUpdatesEnabled(false);
        m_grid->DeleteAllItems();
        m_grid->setColumnCount(1);
    }
    // Counted anew on each fill, also when the columns stay. SearchNext takes it as the number of
    // the last language column.
    m_columnCount = 0;
    // The rows that stay take the texts as they are now.
    std::map<uint32_t, int> rowOf;
    // When the rows stay, they are found by the text number stored in column 0. After a refill the
    // map starts empty and the first table fills it.
    for (int row = 0; !refill && row < m_grid->CountItems(); ++row)
        rowOf[m_grid->topLevelItem(row)->data(0, Qt::UserRole).toUInt()] = row;
    // The first table found decides which rows exist; later tables only fill cells. If the first
    // has texts 1, 2 and 5 and the second 1, 5 and 7, row 2 stays empty in the second column and
    // text 7 is not shown. Without a refill no table adds rows.
    bool first = refill;
    for (int32_t index = 0; index < kLanguages; ++index) {
        DTextLibraryTable* table = user ? project->GetTextTable(index) : project->GetTextTable1200(index);
        if (!table)
            continue;
        const int column = ++m_columnCount;
        if (refill)
            m_grid->InsertColumn(index, column, FromAnsi(OemToAnsi(table->descr.Get())), kLanguageWidth);
        if (table->IsUnicode())
            m_grid->SetColumnUnicode(column - 1);
        // The table keeps the position of this walk itself, as GetNext takes no argument, so the
        // loop body must not start another walk over the same table.
        for (DBase* child = table->GetFirst(); child; child = table->GetNext()) {
            auto* entry = dynamic_cast<DTextLibraryTextLang*>(child);
            // Text 0 is the empty text of the user languages.
            if (!entry || (user && entry->GetNumber() == 0))
                continue;
            if (first) {
                const int added = m_grid->InsertItemW(m_grid->CountItems(), std::to_string(entry->GetNumber()));
                m_grid->topLevelItem(added)->setData(0, Qt::UserRole, int(entry->GetNumber()));
                rowOf[entry->GetNumber()] = added;
            }
            const auto row = rowOf.find(entry->GetNumber());
            if (row == rowOf.end())
                continue;
            // A Unicode entry has its text in textW; any other has it in the OEM code page and
            // needs converting before Qt can show it.
            if (entry->IsUnicode())
                m_grid->SetCellTextW(row->second, column, entry->textW.GetWideText());
            else
                m_grid->topLevelItem(row->second)->setText(column, FromAnsi(OemToAnsi(entry->text.Get())));
        }
        first = false;
    }
    if (refill) {
        // Widths are put back by position, not by language. If there were two language columns and
        // now there are three, the third keeps the width it was inserted with; if there are fewer
        // now, the spare widths are ignored.
        if (!rebuild) {
            for (int column = 1; column <= m_columnCount && size_t(column) <= widths.size(); ++column)
                m_grid->setColumnWidth(column, widths[size_t(column - 1)]);
        } else {
            // A grid made anew opens with every column wide enough for its title and texts.
            m_grid->WidenColumnsToTexts();
        }
        m_grid->setUpdatesEnabled(true);
    }
    if (QTreeWidgetItem* focused = m_grid->currentItem())
        m_grid->scrollToItem(focused);
    updateSizeText();
    m_grid->viewport()->update();
}

std::string CViewTextLanguageLibrary::GetSizeText() const
{
    return ToAnsi(m_size->text());
}

// Describes the language of the current cell's column. The number column has no table, so the line
// is cleared there.
void CViewTextLanguageLibrary::updateSizeText()
{
    DProject* project = GetProject();
    DTextLibraryTable* table = columnTable(m_grid->GetCurrentCellColumn());
    if (!project || !table) {
        m_size->clear();
        return;
    }
    // A Unicode language also takes the terminal font of its characters.
    int64_t used = table->GetSize();
    if (table->IsUnicode())
        used += project->GetUnicodeCharacters().GetSize();
    // The shift by 10 bits cuts off part kilobytes: 2047 bytes in use are shown as 1 kB.
    m_size->setText(FromAnsi(FormatC("%s %ld/%ld kB", LoadResString(kSizeWord).c_str(), long(used >> 10),
                                     long(DTextLibraryTable::GetMaxSize() >> 10))));
}

// Takes the text number from the row and the text from the project, so the result does not depend
// on what the cell displays.
bool CViewTextLanguageLibrary::GetLanguageText(int row, int column, std::string& text, std::u16string& wide,
                                               bool& isWide) const
{
    DProject* project = GetProject();
    const QTreeWidgetItem* item = m_grid->topLevelItem(row);
    const int index = m_grid->GetColumnTable(column);
    if (!project || !item || index < 0)
        return false;
    return project->GetLangTool().GetText(item->data(0, Qt::UserRole).toInt(), text, wide, isWide, index);
}

void CViewTextLanguageLibrary::showTexts(bool user)
{
    DProject* project = GetProject();
    if (!project || user == (CJQListCtrlUniCell::GetLanguageToolSetting() == 1))
        return;
    CurrentProjectScope current(project);
    m_grid->SetLanguageToolSetting(user ? 1 : 0);
    // Both kinds of texts can have equal row counts, in which case FillList(false) would keep the
    // old rows and headings. Marking the languages as changed makes it refill, while the column
    // widths are kept.
    project->GetLangChange().SetChanged(0);
    FillList(false);
}

void CViewTextLanguageLibrary::OnUpdate(CKDView* sender, int32_t hint, DBase*)
{
    // Updates this view sent itself, such as the one from OnFrameDeactivate, need no second fill.
    if (sender == this)
        return;
    if (hint == kHintCurrentColumn) {
        updateSizeText();
    } else if (hint == kHintUnicodeFont) {
        // A new grid takes the Unicode font anew.
        FillList(true);
    } else if (hint == kHintObjectsChanged || hint == kHintLibraries) {
        // Texts changed elsewhere (an import, another view) show at once.
        FillList(false);
    }
}

void CViewTextLanguageLibrary::OnFrameActivate()
{
    FillList(false);
}

void CViewTextLanguageLibrary::OnFrameDeactivate()
{
    DProject* project = GetProject();
    if (!project)
        return;
    // The edit is ended first, so that the adjustment works on the finished texts; the other text
    // views are told last, when the project has its final state.
    m_grid->EndEdit(true);
    project->AdjustMultiLanguageTexts();
    CJQListCtrlUniCell::NotifyTextViews(this);
}

void CViewTextLanguageLibrary::OnDestroy()
{
    CFormViewGeneral::OnDestroy();
    // An edit can still be open when the window goes, and it is ended with the view's own project
    // as the current one.
    CurrentProjectScope current(GetProject());
    m_grid->EndEdit(true);
}

bool CViewTextLanguageLibrary::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        CurrentProjectScope current(GetProject());
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2: m_grid->BeginEdit(); return true;
        case Qt::Key_Escape:
            // Without an open editor Escape is not used up here and goes on to the base class.
            if (!m_grid->GetEditor())
                break;
            m_grid->EndEdit(false);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // An open edit is ended before the current column changes, while it still belongs to
            // the cell being left.
            m_grid->EndEdit(true);
            m_grid->SetCurrentCellColumn(m_grid->GetCurrentCellColumn() + (key == Qt::Key_Left ? -1 : 1));
            return true;
        default: break;
        }
    }
    return CFormViewGeneral::eventFilter(watched, event);
}

// Chooses the text in three steps: what the caller typed, else the current cell's text, else the
// text left from the last search. The outcome is remembered in m_search and copied back into the
// request.
bool CViewTextLanguageLibrary::BeginSearch(SearchRequest& request)
{
    if (!m_search) {
        m_search = std::make_unique<SearchRequest>();
        m_search->Direction = 1;
    }
    if (!request.Text.empty() || !request.TextW.empty()) {
        m_search->Text = request.Text;
        m_search->TextW = request.TextW;
        m_search->IsWide = request.IsWide;
    } else {
        // An empty Find box takes the text of the current cell.
        std::string text;
        std::u16string wide;
        bool isWide = false;
        if (GetLanguageText(m_grid->GetFocusedItem(), m_grid->GetCurrentCellColumn(), text, wide, isWide)) {
            m_search->Text = text;
            m_search->TextW = wide;
            m_search->IsWide = isWide;
        }
    }
    request.Copy(*m_search);
    return true;
}

bool CViewTextLanguageLibrary::SearchNext(SearchRequest& request)
{
    if (!m_search)
        m_search = std::make_unique<SearchRequest>();
    // Remembers the request even if nothing is found, so the next BeginSearch starts from it.
    m_search->Copy(request);
    const int rows = m_grid->CountItems();
    if (rows == 0 || m_columnCount == 0)
        return false;
    CurrentProjectScope current(GetProject());
    const int direction = request.Direction < 0 ? -1 : 1;
    const bool languageOnly = request.LanguageOnly;
    // A current cell in the number column counts as column 1, since only language columns are
    // searched. The clamp needs m_columnCount to be at least 1, which the return above ensures.
    const int startColumn = std::clamp(m_grid->GetCurrentCellColumn(), 1, m_columnCount);
    const int focused = m_grid->GetFocusedItem();
    // One step: the next row in the direction; past either end the rows wrap round and,
    // unless the search keeps to the current language, the column moves on.
    int row = std::max(focused, 0);
    int column = startColumn;
    // In a grid of 3 rows and 2 language columns, a forward step from row 2, column 2 leads to row
    // 0, column 1; a backward step from row 0, column 1 leads to row 2, column 2.
    const auto step = [&] {
        row += direction;
        if (row >= 0 && row < rows)
            return;
        row = row < 0 ? rows - 1 : 0;
        if (languageOnly)
            return;
        column += direction;
        if (column > m_columnCount)
            column = 1;
        else if (column < 1)
            column = m_columnCount;
    };
    // Without a focused row the search starts at row 0, else in the row after it.
    if (focused >= 0)
        step();
    // One pass over every cell to search; from a focused cell it ends just before that
    // cell, which is not searched again: a match there alone finds nothing.
    const int cells = (languageOnly ? rows : rows * m_columnCount) - (focused >= 0 ? 1 : 0);
    // With 3 rows and 2 language columns a focused cell leaves 5 cells to try, or 2 within one
    // language. A single row searched in one language leaves none, and the loop does not run.
    for (int n = 0; n < cells; ++n, step()) {
        std::string text;
        std::u16string wide;
        bool isWide = false;
        if (GetLanguageText(row, column, text, wide, isWide) &&
            (isWide ? MatchWide(wide, request) : MatchAnsi(text, request))) {
            m_grid->SelectCell(row, column);
            return true;
        }
    }
    return false;
}

} // namespace td
