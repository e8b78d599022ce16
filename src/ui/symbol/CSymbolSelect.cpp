/*
 * Lets the user pick one symbol by name, either from the project's symbols or from the terminal's
 * built-in ones. The radio buttons are the source for m_mode: FillList reads them back before it
 * builds the rows, so code that changes the mode itself must call showRadios first. The first cell
 * of a row holds the shown name, and UpdateSelection copies it from the single selected row into
 * m_chosen, the dialog's result. UpdatePreview then turns that name into the one the preview
 * takes. Symbol names come in the OEM code page and are converted for display and back for
 * lookups.
 */
#include "ui/symbol/CSymbolSelect.h"

#include "compiler/blocks/TOSymbol.h"
#include "core/ProjectAccessors.h"
#include "objects/lists/DSymbol.h"
#include "objects/lists/DSymbolContainer.h"
#include "platform/CodePage.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "terminal/BuiltInSymbol.h"
#include "terminal/Terminal.h"
#include "ui/sheets/SymbolPreview.h"
#include "ui/shell/GeneralSettings.h"
#include "ui/shell/TextCodec.h"
#include "ui/symbol/BuiltInSymbolName.h"
#include "ui/symbol/SymbolFileImport.h"
#include "widgets/CJQListCtrl.h"
#include "widgets/DialogItem.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace td {

namespace {

constexpr uint32_t kSymbolNameHeading = 578;
constexpr uint32_t kSymbolSizeHeading = 588;
constexpr const char* kShowBuiltInKey = "Show built in symbols";
constexpr int kNameWidth = 180;
constexpr int kSizeWidth = 50;
constexpr int kBytesWidth = 75;

// False as well when the current terminal has no converter; the names are then taken as plain
// symbol names.
bool ShowsLongNames()
{
    TOSymbol* converter = GetTOSymbolForCurrentTerminal();
    return converter && converter->IsLongNameSupported();
}

} // namespace

CSymbolSelect::CSymbolSelect(const std::string& initialName, QWidget* parent)
    : CDiaGeneral(parent), m_initialName(initialName)
{
    // A choice, not an edit: no modified mark, and OK leaves the document alone.
    Flags() = (Flags() & ~kTrackEdits) | kLeavesDocument;
    setWindowTitle("Select Symbol");
    m_list = DialogItem(new CJQListCtrl(this), kList);
    m_list->setRootIsDecorated(false);
    // The columns keep their widths; the list scrolls when they are wider than it.
    m_preview = DialogItem(new SymbolPreview(this), kPreview);
    // The picture is fitted into the inside of the frame: 102 by 102 pixels.
    const int frame = 2 * m_preview->frameWidth();
    // setFixedSize includes the frame, so with a frame one pixel wide the widget becomes 104 by
    // 104 and the inside stays 102.
    m_preview->setFixedSize(kPreviewSize + frame, kPreviewSize + frame);
    auto* import = DialogItem(new QPushButton("&Import", this), kImport);
    import->setToolTip("Import picture files as new symbols of the project");
    import->setAutoDefault(false);
    auto* group = new QGroupBox("&Show symbols", this);
    m_user = DialogItem(new QRadioButton("User created", group), kUserCreated);
    m_builtIn = DialogItem(new QRadioButton("Built in", group), kBuiltIn);
    auto* radios = new QVBoxLayout(group);
    radios->addWidget(m_user);
    radios->addWidget(m_builtIn);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("2");

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 4, 1);
    grid->addWidget(m_preview, 0, 1, Qt::AlignTop);
    grid->addWidget(import, 1, 1, Qt::AlignTop);
    grid->addWidget(group, 2, 1, Qt::AlignTop);
    grid->setRowStretch(3, 1);
    grid->addWidget(buttons, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    resize(560, 360);

    connect(buttons, &QDialogButtonBox::accepted, this, &CSymbolSelect::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSymbolSelect::reject);
    connect(m_list, &CJQListCtrl::selectionChanged, this, &CSymbolSelect::UpdateSelection);
    // The selection is read again first, so that m_chosen fits the clicked row before accept
    // closes the dialog.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateSelection();
        if (m_list->CountSelected() == 1)
            accept();
    });
    // clicked comes from the user alone; the setChecked calls in showRadios do not raise it, so
    // setting the mode from code neither refills the list nor writes the settings.
    connect(m_user, &QRadioButton::clicked, this, &CSymbolSelect::OnShowMode);
    connect(m_builtIn, &QRadioButton::clicked, this, &CSymbolSelect::OnShowMode);
    connect(import, &QPushButton::clicked, this, &CSymbolSelect::OnImport);
}

void CSymbolSelect::OnInitItems()
{
    DSymbolContainer* library = GetSymbolContainer();
    if (!m_initialName.empty()) {
        // The name decides which list to show, and the saved setting is not read; the lookup needs
        // the OEM form.
        m_mode = IsBuiltInSymbol(AnsiToOem(m_initialName)) ? kShowBuiltIn : kShowUser;
        showRadios();
        FillList();
        m_chosen = m_initialName;
        for (int row = 0; row < m_list->CountItems(); ++row) {
            QTreeWidgetItem* item = m_list->topLevelItem(row);
            if (ToAnsi(item->text(0)) == m_initialName) {
                m_list->SelectSingle(row);
                m_list->scrollToItem(item);
                break;
            }
        }
    } else {
        const bool showsBuiltIn = SettingsStore::Instance().GetProfileInt(kGeneralSettings, kShowBuiltInKey, 0) != 0;
        m_mode = showsBuiltIn ? kShowBuiltIn : kShowUser;
        // An empty or absent project library overrides the setting for this run without changing
        // what is stored.
        if (!library || library->GetSymbolCount() == 0)
            m_mode = kShowBuiltIn;
        showRadios();
        FillList();
        selectFirstRow();
    }
    // Makes m_chosen follow the actual selection: when no row matched the initial name, nothing is
    // selected and the result becomes empty.
    UpdateSelection();
}

void CSymbolSelect::showRadios()
{
    m_user->setChecked(m_mode == kShowUser);
    m_builtIn->setChecked(m_mode == kShowBuiltIn);
}

void CSymbolSelect::readRadios()
{
    m_mode = m_builtIn->isChecked() ? kShowBuiltIn : kShowUser;
}

void CSymbolSelect::SetColumns()
{
    QStringList headings {FromAnsi(LoadResString(kSymbolNameHeading))};
    std::vector<int> widths {kNameWidth};
    if (m_mode == kShowUser) {
        headings << "X" << "Y" << FromAnsi(LoadResString(kSymbolSizeHeading));
        widths.insert(widths.end(), {kSizeWidth, kSizeWidth, kBytesWidth});
    }
    // The count is set first because setHeaderLabels adds columns but does not remove them; going
    // from the four user columns to the single built-in one would otherwise keep the old three.
    m_list->setColumnCount(int(headings.size()));
    m_list->setHeaderLabels(headings);
    for (size_t column = 0; column < widths.size(); ++column) {
        m_list->setColumnWidth(int(column), widths[column]);
        m_list->headerItem()->setTextAlignment(int(column), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Rebuilds the rows for the mode the radios show. Afterwards m_chosen holds the name of the last
// row added, so callers go on to select a row or call UpdateSelection.
void CSymbolSelect::FillList()
{
    m_list->setUpdatesEnabled(false);
    readRadios();
    SetColumns();
    m_list->clear();
    m_chosen.clear();
    const auto append = [this](const QStringList& cells) {
        m_list->addTopLevelItem(new QTreeWidgetItem(cells));
        m_chosen = ToAnsi(cells.front());
    };
    if (m_mode == kShowBuiltIn) {
        Terminal* terminal = GetCurrentTerminal();
        const BuiltInSymbol* builtIn = nullptr;
        for (int32_t index = 0; terminal && terminal->GetBuiltInSymbol(index, builtIn); ++index)
            append({FromAnsi(OemToAnsi(builtIn->name))});
    } else if (DSymbolContainer* library = GetSymbolContainer()) {
        for (int32_t index = 0; index < library->GetSymbolCount(); ++index) {
            DSymbol* symbol = library->GetAt(index);
            append({FromAnsi(OemToAnsi(symbol->GetDisplayName())), QString::number(symbol->xSize.GetValue()),
                    QString::number(symbol->ySize.GetValue()), QString::number(uint32_t(symbol->GetSize()))});
        }
    }
    m_list->setUpdatesEnabled(true);
    UpdatePreview();
}

void CSymbolSelect::selectFirstRow()
{
    if (m_list->CountItems() > 0) {
        m_list->SelectSingle(0);
        m_chosen = ToAnsi(m_list->topLevelItem(0)->text(0));
    }
}

void CSymbolSelect::UpdateSelection()
{
    const int row = m_list->CountSelected() == 1 ? m_list->GetFirstSelected() : -1;
    m_chosen = row >= 0 ? ToAnsi(m_list->topLevelItem(row)->text(0)) : std::string();
    UpdatePreview();
}

void CSymbolSelect::UpdatePreview()
{
    // Built-in names, and project names where long names are not supported, are already the names
    // the preview takes; a long name must first be looked up.
    if (m_mode == kShowBuiltIn || !ShowsLongNames()) {
        m_preview->SetName(m_chosen);
        return;
    }
    DSymbolContainer* library = GetSymbolContainer();
    const DSymbol* symbol = library && !m_chosen.empty() ? library->FindSymbolByLongName(AnsiToOem(m_chosen)) : nullptr;
    m_preview->SetName(symbol ? OemToAnsi(symbol->name.Get()) : std::string());
}

void CSymbolSelect::OnShowMode()
{
    readRadios();
    // Stored as 0 or 1, the values of ShowMode, which OnInitItems reads back as a yes or no.
    SettingsStore::Instance().WriteProfileInt(kGeneralSettings, kShowBuiltInKey, m_mode);
    FillList();
    selectFirstRow();
    UpdatePreview();
}

void CSymbolSelect::OnImport()
{
    SymbolFileImport import({SymbolFileImport::GraphicFilesFilter(), nullptr});
    if (!import.Run(this))
        return;
    // Imported symbols belong to the project, so the list turns to the user's own. The stored
    // setting stays as it was, and when Run returns false the list is left untouched.
    m_mode = kShowUser;
    showRadios();
    FillList();
    selectFirstRow();
    UpdateSelection();
}

} // namespace td
