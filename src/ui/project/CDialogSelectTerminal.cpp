/*
 * Splits each catalogue name into a family and a version, shows the two parts in two lists and
 * joins the selected rows again on OK. The version keeps its separator, so plain joining restores
 * the exact name. SetCatalogue has to be called before the first show, because that is when the
 * family list is built and the current name is looked up. After that, selecting a family rebuilds
 * the versions.
 */
#include "ui/project/CDialogSelectTerminal.h"

#include "platform/TextCompare.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace td {

namespace {

// Selects the first row that begins with the text, without regard to case, as a list box's
// search does; nothing changes when no row does.
void selectByPrefix(QListWidget& list, const std::string& prefix)
{
    // Setting the row emits currentRowChanged if it differs from the current one; for the family
    // list this runs FillVersions.
    for (int row = 0; row < list.count(); ++row) {
        if (StartsWithNoCase(list.item(row)->text().toStdString(), prefix)) {
            list.setCurrentRow(row);
            return;
        }
    }
}

std::string selectedText(const QListWidget& list)
{
    const QListWidgetItem* item = list.currentItem();
    return item ? item->text().toStdString() : std::string();
}

} // namespace

std::pair<std::string, std::string> SplitTerminalName(std::string_view displayName)
{
    // The catalogue's model names ("TAVIRO41_420") have no blank: their last underscore
    // parts the model from its version, so that the models are listed by name.
    size_t split = displayName.rfind(' ');
    // Tried only when there is no blank at all: "X_1 V2.00" splits at the blank, "TAVIRO41_420"
    // into "TAVIRO41" and "_420".
    if (split == std::string_view::npos)
        split = displayName.rfind('_');
    // A separator in first place would leave nothing for the family, so such a name is treated
    // like one without a separator.
    if (split == std::string_view::npos || split == 0)
        return {std::string(), std::string(displayName)};
    // The second part starts at the separator itself, which accept depends on when it joins the
    // two.
    return {std::string(displayName.substr(0, split)), std::string(displayName.substr(split))};
}

CDialogSelectTerminal::CDialogSelectTerminal(QWidget* parent)
    : QDialog(parent), m_families(new QListWidget(this)), m_versions(new QListWidget(this))
{
    setWindowTitle("Select terminal");
    m_families->setObjectName("984");
    m_versions->setObjectName("985");
    auto* familyLabel = new QLabel("&Terminal", this);
    familyLabel->setBuddy(m_families);
    auto* versionLabel = new QLabel("&Version", this);
    versionLabel->setBuddy(m_versions);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialogSelectTerminal::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDialogSelectTerminal::reject);
    connect(m_families, &QListWidget::currentRowChanged, this, &CDialogSelectTerminal::FillVersions);
    connect(m_families, &QListWidget::itemDoubleClicked, this, &CDialogSelectTerminal::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(familyLabel);
    layout->addWidget(m_families);
    layout->addWidget(versionLabel);
    layout->addWidget(m_versions);
    layout->addWidget(buttons);
}

void CDialogSelectTerminal::SetCatalogue(const QComboBox& models, const std::string& current)
{
    // The texts are copied, so the combo box is not needed after this call.
    m_catalogue.clear();
    for (int n = 0; n < models.count(); ++n)
        m_catalogue.push_back(models.itemText(n).toStdString());
    m_current = current;
}

void CDialogSelectTerminal::showEvent(QShowEvent* event)
{
    // Showing the dialog again after hiding it keeps the lists and the user's selection instead of
    // building them twice.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDialogSelectTerminal::OnInitDialog()
{
    std::vector<std::string> families;
    for (size_t n = 0; n < m_catalogue.size(); ++n) {
        const std::string family = SplitTerminalName(m_catalogue[n]).first;
        // A shortcut for neighbours of the same family; the search below catches families that
        // come back later in the catalogue. Both keep the order of first appearance.
        if (n > 0 && family == SplitTerminalName(m_catalogue[n - 1]).first)
            continue;
        if (std::ranges::find(families, family) == families.end())
            families.push_back(family);
    }
    {
        // No signal may start FillVersions while the families are still being added; it is run
        // below when they are complete.
        const QSignalBlocker quiet(m_families);
        for (const std::string& family : families)
            m_families->addItem(QString::fromStdString(family));
    }
    const auto [family, version] = SplitTerminalName(m_current);
    selectByPrefix(*m_families, family);
    // Selecting a family above may have filled the versions already, but no signal comes when no
    // row matched or the row did not change. A second run does no harm, as it clears the list
    // first.
    FillVersions();
    // Comes last because FillVersions makes a selection of its own; that one stands if the current
    // version is not in the list.
    selectByPrefix(*m_versions, version);
}

void CDialogSelectTerminal::FillVersions()
{
    const std::string family = selectedText(*m_families);
    m_versions->clear();
    std::vector<std::string> versions;
    std::string last;
    for (const std::string& name : m_catalogue) {
        auto [nameFamily, version] = SplitTerminalName(name);
        // The test for a current item tells "nothing selected" from a selected family with an
        // empty name: both give an empty text, but only the second may list versions.
        if (nameFamily != family || !m_families->currentItem())
            continue;
        // Has to be copied before the text is moved into the vector on the next line.
        last = version;
        versions.push_back(std::move(version));
    }
    std::ranges::sort(versions, SortedListLess);
    for (const std::string& version : versions)
        m_versions->addItem(QString::fromStdString(version));
    // The version listed last in the catalogue is selected, not the last one after sorting: "
    // V2.00" followed by " V1.00" shows V1.00 first and selects it.
    if (!versions.empty())
        selectByPrefix(*m_versions, last);
}

void CDialogSelectTerminal::accept()
{
    // Overwrites the name passed to SetCatalogue, which GetCurrent returns until then. A list
    // without a current row adds an empty text.
    m_current = selectedText(*m_families) + selectedText(*m_versions);
    done(1);
}

} // namespace td
