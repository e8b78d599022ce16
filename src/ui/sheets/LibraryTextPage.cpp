/*
 * Builds the signal, library and positions controls and keeps the library's number and name combos
 * in step. Only the number is bound to the object; the name combo is a second way to choose it.
 * The list is walked afresh for each lookup, so neither combo relies on the other's item order.
 */
#include "ui/sheets/LibraryTextPage.h"

#include "core/CharFilters.h"
#include "ui/controls/CZEVComboBox.h"
#include "ui/controls/EditableCombo.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/sheets/LibraryChoice.h"
#include "ui/sheets/PageControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace td {

namespace {

constexpr int32_t kSignalCaptionId = 337;
constexpr int32_t kAddressId = 338;
constexpr int32_t kBrowseId = 339;
constexpr int32_t kIndexId = 334;
constexpr int32_t kSignalNameId = 340;

} // namespace

LibraryTextPage::LibraryTextPage(uint32_t captionId, IOAddressEntry& signal, int32_t datatypeId)
    : CPropertyPageGeneral(captionId), m_entry(signal), m_datatypeId(datatypeId)
{
}

QComboBox* LibraryTextPage::LibraryNameCombo() const
{
    return m_libraryName;
}

// The signal group starts at row 0, the library stands on row 2 and the positions on row 3, so the
// answer is 4.
int LibraryTextPage::CreateLibraryControls(QGridLayout& grid)
{
    m_signal.Create(this, grid, 0, {kSignalCaptionId, kAddressId, kBrowseId, kIndexId, m_datatypeId, kSignalNameId},
                    "&Analog signal:");
    m_libraryLabel = DialogItem(new QLabel("&Library:", this), kLibraryLabelId);
    m_libraryNo = DialogItem(new QComboBox(this), kLibraryNoComboId);
    // This has to come before the connection to lineEdit() below, because a combo that is not
    // editable has no line edit.
    MakeEditable(*m_libraryNo);
    m_libraryLabel->setBuddy(m_libraryNo);
    m_libraryName = DialogItem(new CZEVComboBox(this), kLibraryNameComboId);
    grid.addWidget(m_libraryLabel, 2, 0);
    grid.addWidget(m_libraryNo, 2, 1);
    grid.addWidget(m_libraryName, 2, 2, 1, 3);
    CreateLabelledEdit(this, grid, 3, "&Positions:", kPositionsLabelId, kPositionsEditId, m_positionsLabel,
                       m_positions);

    // Both signals come from the user alone, a picked item or a typed character. Text set by code
    // raises neither, so the two combos cannot set each other off in a loop.
    connect(m_libraryNo, &QComboBox::textActivated, this,
            [this](const QString& text) { SelectNameOfNumber(text, *m_libraryName, WalkMessageLibraries); });
    connect(m_libraryNo->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { SelectNameOfNumber(text, *m_libraryName, WalkMessageLibraries); });
    connect(m_libraryName, &QComboBox::textActivated, this, [this](const QString& name) { nameChosen(name); });
    return 4;
}

void LibraryTextPage::PreInitDialog()
{
    FillNumberedNames(*m_libraryNo, *m_libraryName, WalkMessageLibraries);
    // Only the names are sorted; the numbers stay in library order. The same index therefore means
    // different libraries in the two combos, and matching goes by text.
    m_libraryName->model()->sort(0);
    CPropertyPageGeneral::PreInitDialog();
}

void LibraryTextPage::OnPageInit()
{
    SetupItemControls();
    m_signal.Attach(m_entry, SignalField());
    // The bound number was put in by code, which raises no edit signal, so the name is selected
    // here once.
    SelectNameOfNumber(m_libraryNo->currentText(), *m_libraryName, WalkMessageLibraries);
}

void LibraryTextPage::nameChosen(const QString& name)
{
    const std::optional<int64_t> number = NumberOfName(name, *m_libraryName, WalkMessageLibraries);
    // A name no library bears leaves the number as it is. For a known one, number 12 is looked up
    // as the item "12".
    if (!number)
        return;
    const QString text = QString::number(*number);
    m_libraryNo->setCurrentIndex(m_libraryNo->findText(text, Qt::MatchExactly));
}

void LibraryTextPage::BindLibraryNo(FieldBinding& record, DUnsigned& field)
{
    record.Clear();
    record.SetDialog(this);
    record.SetControl(m_libraryNo);
    record.BindFieldKind3(field);
    record.BindVariable(libraryNoText);
    record.AddDependentControl(m_libraryLabel);
    // Blanks pass the filter, so "1 2" can be typed; the name lookup reads it as 1.
    record.SetCharFilter(IsDigitOrSpace);
    record.SetTextLimit(kDigits);
}

void LibraryTextPage::BindPositions(FieldBinding& record, DUnsigned& field)
{
    record.Clear();
    record.SetDialog(this);
    record.SetControl(m_positions);
    record.BindFieldKind3(field);
    record.BindVariable(positions);
    record.AddDependentControl(m_positionsLabel);
    record.SetCharFilter(IsDigitOrSpace);
    record.SetTextLimit(kDigits);
}

} // namespace td
