/*
 * Runs three dependent lists, where a selected brand decides the protocols and a selected protocol
 * decides the models. Each fill step loads records into a vector, shows them sorted and then calls
 * the next step, so one change at the left refreshes everything to its right and ends with the
 * state of OK. Rows carry indices into those vectors, because sorting separates row numbers from
 * record numbers. While the dialog is being set up, m_reselect makes the steps look for the
 * selection passed in; afterwards they take the first row.
 */
#include "ui/project/CDiaSelectPLC.h"

#include "platform/StringTable.h"
#include "platform/TextCompare.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace td {

namespace {

constexpr uint32_t kNone = 21326;
// The row's index into the dialog's records; the "<None>" row has none.
constexpr int kRecord = Qt::UserRole;

// Fills the list with the texts sorted as sorted lists sort, each row keeping its record's
// index, and selects the row of the record to preselect, else the first; false when the
// first had to be taken.
bool fillSorted(QListWidget* list, const std::vector<std::pair<std::string, int>>& rows, int preselect)
{
    // Clearing and selecting would otherwise emit currentRowChanged and start the next fill while
    // this list is half built. The callers run that next step themselves once the list is
    // complete.
    const QSignalBlocker quiet(list);
    list->clear();
    std::vector<std::pair<std::string, int>> sorted = rows;
    // Only the copy is sorted, and each text travels with its index. Rows {"B", 0} and {"A", 1}
    // with preselect 0 become A, B; row 1 is then selected and still leads back to record 0.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return SortedListLess(a.first, b.first); });
    int select = -1;
    for (const auto& [text, record] : sorted) {
        // Giving the list as parent appends the item, so count() - 1 below is the row just added.
        auto* item = new QListWidgetItem(QString::fromStdString(text), list);
        item->setData(kRecord, record);
        // The test for preselect >= 0 matters because the "<None>" row has record -1: without it,
        // a preselect of -1 would count as found on that row.
        if (record == preselect && preselect >= 0 && select < 0)
            select = list->count() - 1;
    }
    const bool found = select >= 0;
    if (!found && list->count() > 0)
        select = 0;
    // An empty list leaves select at -1, which means no current row; selectedRecord then gives -1
    // too.
    list->setCurrentRow(select);
    return found;
}

// Gives -1 both for no current row and for the "<None>" row; callers that must tell them apart
// also look at the row number.
int selectedRecord(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(kRecord).toInt() : -1;
}

} // namespace

// m_controller2 is declared ahead of m_selection and m_choices in the class, so it is already set
// when their initialisers read it.
CDiaSelectPLC::CDiaSelectPLC(Terminal& model, const CDriverSelection& selection1, const CDriverSelection& selection2,
                             int controller, QWidget* parent)
    : CDiaGeneral(parent), m_controller2(controller == 2), m_selection(m_controller2 ? selection2 : selection1),
      m_choices(model, m_controller2), m_brandList(new QListWidget(this)), m_protocolList(new QListWidget(this)),
      m_modelList(new QListWidget(this))
{
    Flags() &= ~kTrackEdits;
    setWindowTitle(QString("Select driver for controller ") + (m_controller2 ? "2" : "1"));
    m_brandList->setObjectName("979");
    m_protocolList->setObjectName("980");
    m_modelList->setObjectName("981");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaSelectPLC::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaSelectPLC::reject);
    connect(m_brandList, &QListWidget::currentRowChanged, this, &CDiaSelectPLC::FillProtocols);
    connect(m_protocolList, &QListWidget::currentRowChanged, this, &CDiaSelectPLC::FillModels);
    connect(m_modelList, &QListWidget::currentRowChanged, this, &CDiaSelectPLC::OnModelSelected);
    connect(m_modelList, &QListWidget::itemDoubleClicked, this, &CDiaSelectPLC::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Brand name", this), 0, 0);
    layout->addWidget(new QLabel("Protocol", this), 0, 1);
    layout->addWidget(new QLabel("Model", this), 0, 2);
    layout->addWidget(m_brandList, 1, 0);
    layout->addWidget(m_protocolList, 1, 1);
    layout->addWidget(m_modelList, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 3);
}

void CDiaSelectPLC::OnInitItems()
{
    FillBrands();
}

void CDiaSelectPLC::FillBrands()
{
    // Stays true only for the run of fills started here. The first level that can't find its part
    // of the old selection clears it, so that a protocol or model number is not matched under a
    // different brand or protocol.
    m_reselect = true;
    int preselect = -1;
    m_brands = m_choices.ListBrands(m_selection.GetDriver(), &preselect);
    std::vector<std::pair<std::string, int>> rows;
    for (size_t n = 0; n < m_brands.size(); ++n)
        rows.emplace_back(m_brands[n].name, int(n));
    // The record -1 makes FillProtocols and FillModels produce empty lists for this row.
    if (m_controller2)
        rows.emplace_back(LoadResString(kNone), -1);
    if (!fillSorted(m_brandList, rows, preselect))
        m_reselect = false;
    // Called directly because fillSorted held the signal back; it has to finish before m_reselect
    // is cleared.
    FillProtocols();
    m_reselect = false;
}

void CDiaSelectPLC::FillProtocols()
{
    const int brand = selectedRecord(m_brandList);
    // The brand's record index is valid only for the m_brands of the last fill, which is why
    // vector and list are always replaced together. Without a brand the list is emptied.
    m_protocols = brand >= 0 ? m_choices.ListProtocols(m_brands[size_t(brand)]) : std::vector<ProtocolEntry>{};
    std::vector<std::pair<std::string, int>> rows;
    int preselect = -1;
    for (size_t n = 0; n < m_protocols.size(); ++n) {
        rows.emplace_back(m_protocols[n].protocolText, int(n));
        // The first match wins if several entries have the same protocol number.
        if (m_reselect && preselect < 0 && m_protocols[n].protocol == m_selection.GetProtocol())
            preselect = int(n);
    }
    if (!fillSorted(m_protocolList, rows, preselect))
        m_reselect = false;
    FillModels();
}

void CDiaSelectPLC::FillModels()
{
    const int protocol = selectedRecord(m_protocolList);
    m_models = protocol >= 0 ? m_choices.ListModels(m_protocols[size_t(protocol)]) : std::vector<ModelEntry>{};
    std::vector<std::pair<std::string, int>> rows;
    int preselect = -1;
    for (size_t n = 0; n < m_models.size(); ++n) {
        rows.emplace_back(m_models[n].modelText, int(n));
        // Model numbers are compared only while brand and protocol were both found; after a user's
        // click m_reselect is false and the first model is selected.
        if (m_reselect && preselect < 0 && m_models[n].model == m_selection.GetModel())
            preselect = int(n);
    }
    if (!fillSorted(m_modelList, rows, preselect))
        m_reselect = false;
    OnModelSelected();
}

void CDiaSelectPLC::OnModelSelected()
{
    // With "<None>" selected there is no model to test, so controller 2 also enables OK on brand
    // row 0. This relies on "<None>" sorting to the top.
    m_ok->setEnabled(selectedRecord(m_modelList) >= 0 || (m_controller2 && m_brandList->currentRow() == 0));
}

void CDiaSelectPLC::OnOK()
{
    // A full choice needs a record at all three levels. If neither branch applies, the selection
    // stays as it was and done is not called.
    const int model = selectedRecord(m_modelList);
    if (selectedRecord(m_brandList) >= 0 && selectedRecord(m_protocolList) >= 0 && model >= 0) {
        const ModelEntry& entry = m_models[size_t(model)];
        m_selection = CDriverSelection(entry.title, entry.protocol, entry.model);
        m_resultText = entry.modelText;
        done(1);
    } else if (m_controller2 && m_brandList->currentRow() == 0 && selectedRecord(m_brandList) < 0) {
        // Here brand row 0 has no record, which is "<None>" and not merely a missing selection,
        // since the row number must be 0 as well.
        m_selection = CDriverSelection();
        m_resultText.clear();
        done(1);
    }
}

} // namespace td
