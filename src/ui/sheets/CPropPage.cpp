/*
 * Lists the properties an object can have and edits one at a time as a digital or analog property.
 * m_current points to one of two scratch properties, and m_entry is attached to that one's signal,
 * so a change of m_current needs a new Attach. Moving to another row, or the sheet's Validate,
 * first applies the row in m_selection, then loads the current one; a refusal keeps the old row.
 * Storing replaces the container's property with a new object, and the row's pointer and mark have
 * to follow.
 */
#include "ui/sheets/CPropPage.h"

#include "core/DFuncContainer.h"
#include "core/Validation.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "ui/controls/CJQListBox.h"
#include "ui/controls/CZEVEdit.h"
#include "ui/dialogs/CIOButton.h"
#include "ui/dialogs/CIOEdit.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/dialogs/NumberRange.h"
#include "ui/shell/TextCodec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <initializer_list>

namespace td {

namespace {

constexpr uint32_t kNoDescription = 869;
// The driver's data types whose length the property stores: 16-bit array and string.
constexpr uint32_t kArrayType = 0x10000;
constexpr uint32_t kStringType = 0x20000;
// Upper limit for the typed length; readControls() accepts 1 up to this value.
constexpr uint32_t kHighestLength = 65535;

// The description of a list entry: the text of its table entry after the first line feed.
QString descriptionOf(uint32_t value)
{
    // This value doubles as a string table id whose whole text is the description, so it is not
    // split at a line feed.
    if (value == CPropPage::kNotPredefined)
        return FromAnsi(LoadResString(CPropPage::kNotPredefined));
    const std::string text = value ? LoadResString(value) : std::string();
    // An entry of Name, line feed, Help text gives Help text. Without a line feed, or with a value
    // of 0, the general no-description text is used.
    const size_t lineFeed = text.find('\n');
    return FromAnsi(lineFeed == std::string::npos ? LoadResString(kNoDescription) : text.substr(lineFeed + 1));
}

} // namespace

CPropPage::CPropPage(DBase& object) : m_object(object)
{
    // Read once when the page is built; anything but exactly Yes keeps the group for special
    // properties hidden.
    m_specialMode = SettingsStore::Instance().GetProfileString("Settings", "SpecialProperty", "") == "Yes";

    auto* grid = new QGridLayout(this);
    m_list = new CJQListBox(this);
    SetDialogItemId(m_list, kListId);
    grid->addWidget(m_list, 0, 0, 6, 1);

    m_specialGroup = new QGroupBox("Special &Property", this);
    SetDialogItemId(m_specialGroup, kSpecialGroupId);
    auto* special = new QHBoxLayout(m_specialGroup);
    m_specialName = new QLineEdit(m_specialGroup);
    SetDialogItemId(m_specialName, kSpecialNameId);
    m_add = new QPushButton("Add", m_specialGroup);
    SetDialogItemId(m_add, kAddId);
    special->addWidget(m_specialName);
    special->addWidget(m_add);
    grid->addWidget(m_specialGroup, 0, 1, 1, 3);

    auto* mode = new QGroupBox("Mode", this);
    auto* modes = new QHBoxLayout(mode);
    m_digital = new QRadioButton("&Digital", mode);
    SetDialogItemId(m_digital, kDigitalId);
    m_analog = new QRadioButton("&Analog", mode);
    SetDialogItemId(m_analog, kAnalogId);
    m_digital->setChecked(true);
    modes->addWidget(m_digital);
    modes->addWidget(m_analog);
    // The buttons keep the width of their texts, which is where a click takes them, however
    // wide the signal's address makes the box.
    modes->addStretch();
    grid->addWidget(mode, 1, 1, 1, 3);

    m_signalLabel = new QLabel("&Signal:", this);
    m_address = new CIOEdit(this);
    SetDialogItemId(m_address, kSignalId);
    m_signalLabel->setBuddy(m_address);
    m_browse = new CIOButton(this);
    m_browse->setText("I/O");
    m_datatype = new QComboBox(this);
    SetDialogItemId(m_datatype, kDatatypeId);
    m_ioName = new QLineEdit(this);
    m_ioName->setReadOnly(true);
    grid->addWidget(m_signalLabel, 2, 1);
    grid->addWidget(m_address, 2, 2);
    grid->addWidget(m_browse, 2, 3);
    grid->addWidget(m_datatype, 3, 2);
    grid->addWidget(m_ioName, 3, 3);

    m_offLabel = new QLabel("&OFF value:", this);
    m_off = new CZEVEditOem(this);
    SetDialogItemId(m_off, kOffValueId);
    m_offLabel->setBuddy(m_off);
    m_onLabel = new QLabel("O&N value:", this);
    m_on = new CZEVEditOem(this);
    SetDialogItemId(m_on, kOnValueId);
    m_onLabel->setBuddy(m_on);
    m_lengthLabel = new QLabel("&Length", this);
    m_length = new QLineEdit(this);
    SetDialogItemId(m_length, kLengthId);
    // The pattern keeps out all but digits yet lets the edit be empty or too large; the range is
    // tested when readControls() reads it.
    m_length->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_length));
    m_lengthLabel->setBuddy(m_length);
    grid->addWidget(m_offLabel, 4, 1);
    grid->addWidget(m_off, 4, 2, 1, 2);
    grid->addWidget(m_onLabel, 5, 1);
    grid->addWidget(m_on, 5, 2, 1, 2);
    grid->addWidget(m_lengthLabel, 6, 1);
    grid->addWidget(m_length, 6, 2, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_update = new QPushButton("&Update", this);
    SetDialogItemId(m_update, kUpdateId);
    m_clear = new QPushButton("&Clear", this);
    SetDialogItemId(m_clear, kClearId);
    buttons->addWidget(m_update);
    buttons->addWidget(m_clear);
    grid->addLayout(buttons, 7, 1, 1, 3);
    m_description = new QPlainTextEdit(this);
    m_description->setReadOnly(true);
    SetDialogItemId(m_description, kDescriptionId);
    grid->addWidget(m_description, 6, 0, 2, 1);
    m_lengthLabel->hide();
    m_length->hide();

    // The null result means that no sheet is collecting errors, so the page shows its messages
    // itself.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { selectionChanged(nullptr); });
    connect(m_add, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(m_clear, &QPushButton::clicked, this, [this] { onClear(); });
    connect(m_update, &QPushButton::clicked, this, [this] { onUpdate(); });
    for (QRadioButton* radio : {m_digital, m_analog})
        connect(radio, &QRadioButton::clicked, this, [this] {
            // The order matters: readControls() sets m_mode from the buttons, switchKind() picks
            // the scratch property by it, and updateModeControls() then shows the fitting fields.
            readControls();
            switchKind();
            updateModeControls();
        });
    // The activated signal comes from a choice by the user, not from filling the combo. The new
    // type may switch the length field on or off.
    connect(m_datatype, &QComboBox::activated, this, [this] {
        m_entry.UpdateData(true);
        updateModeControls();
    });
    // What is typed for the selected property reaches the object with it on OK or Apply.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{m_address, m_off, m_on, m_length})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // textEdited is raised by typing and not by setText, so showing a property does not
            // get here.
            if (m_list->currentRow() >= 0)
                SetModified(true);
        });
    reloadList();
}

CPropPage::~CPropPage() = default;

QLineEdit* CPropPage::OffEdit() const
{
    return m_off;
}

QLineEdit* CPropPage::OnEdit() const
{
    return m_on;
}

// Applies the current entry and loads it again, since the selection has not moved; errors go into
// the result for the sheet to show.
bool CPropPage::Validate(PageValidationResult& result)
{
    return selectionChanged(&result);
}

void CPropPage::Reload()
{
    // The shown entry reached the container the sheet has just written through Validate:
    // the page only takes up the fresh copy.
    reloadList();
}

// Null means that the row does not exist or that the object has no such property yet. The
// container owns the property, not the row.
DProp* CPropPage::propertyOfRow(int row) const
{
    const QListWidgetItem* item = m_list->item(row);
    return item ? static_cast<DProp*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Keeps pointer and mark in step: a marked row is one with a stored property. Pass null when the
// property leaves the container, or the row would keep pointing at it.
void CPropPage::setPropertyOfRow(int row, DProp* property)
{
    if (QListWidgetItem* item = m_list->item(row))
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(property)));
    m_list->SetMarked(row, property != nullptr);
    m_list->viewport()->update();
}

// Gives the first row whose text matches exactly, case included, or -1.
int CPropPage::findRow(const QString& text) const
{
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->text() == text)
            return row;
    return -1;
}

void CPropPage::appendRow(const QString& text, uint32_t value)
{
    m_list->addItem(text);
    m_list->SetItemValue(m_list->count() - 1, value);
}

// Lists the predefined names for the object's type first, then attaches the stored properties to
// them by display name. A property whose name has no row gets one of its own, marked
// kNotPredefined.
void CPropPage::reloadList()
{
    // Clearing and refilling would otherwise raise currentRowChanged and apply the controls to a
    // row that is being rebuilt.
    const QSignalBlocker blocker(m_list);
    m_functions = m_object.GetFunctions();
    // Read before clear(), which drops it; the row is set again at the end by its index.
    const int remembered = m_list->currentRow();
    for (int row = 0; row < m_list->count(); ++row)
        m_list->SetMarked(row, false);
    m_list->clear();
    const int32_t type = m_object.GetTypeId();
    if (m_object.SupportsDigitalProperty() || m_object.SupportsAnalogProperty()) {
        std::string name;
        for (int32_t index = 0;; ++index) {
            // An id of 0 ends the names. An empty name with an id is passed over without ending
            // the search, so later names are still found.
            const uint32_t id = m_digitalScratch.GetPropertyDisplayName(name, type, index);
            if (id == 0)
                break;
            if (!name.empty())
                appendRow(FromAnsi(name), id);
        }
        if (m_functions) {
            DContainer::Position position;
            for (DBase* child = m_functions->GetFirst(position); child; child = m_functions->GetNext(position)) {
                if (child->GetTypeId() != DDigProp::kTypeId && child->GetTypeId() != DAnaProp::kTypeId)
                    continue;
                // Both accepted type ids stand for classes derived from DProp, so this cast suits
                // either.
                auto* property = static_cast<DProp*>(child);
                std::string display;
                m_digitalScratch.GetDisplayNameOfProperty(display, property->propertyName.Get(), type);
                int row = findRow(FromAnsi(display));
                if (row < 0) {
                    appendRow(FromAnsi(display), kNotPredefined);
                    row = m_list->count() - 1;
                }
                setPropertyOfRow(row, property);
            }
        }
    }
    // Has to come before updateModeControls(), which reads the data type through m_entry.
    m_entry.Attach(m_signalLabel, m_address, m_browse, nullptr, m_datatype, m_ioName, &m_current->io);
    updateModeControls();
    // Signals are still blocked here, so selectionChanged() does not run and the entry's controls
    // are not loaded again.
    m_list->setCurrentRow(remembered);
}

// Analog properties show a length, digital ones the OFF and ON values. The length is usable just
// for the array and string types; for any other it is set back to 0 so that no old length is
// stored.
void CPropPage::updateModeControls()
{
    const bool analog = m_mode == 1;
    m_lengthLabel->setVisible(analog);
    m_length->setVisible(analog);
    m_datatype->setEnabled(analog);
    for (QWidget* control : {static_cast<QWidget*>(m_offLabel), static_cast<QWidget*>(m_off),
                             static_cast<QWidget*>(m_onLabel), static_cast<QWidget*>(m_on)})
        control->setVisible(!analog);
    m_specialGroup->setVisible(m_specialMode);
    std::string address;
    int16_t index = 0;
    uint32_t datatype = 0;
    std::string name;
    // Reads what the controls hold at the moment; the data type is the one value used here.
    m_entry.ReadControls(address, index, datatype, name);
    const bool sized = datatype == kArrayType || datatype == kStringType;
    m_lengthLabel->setEnabled(sized);
    m_length->setEnabled(sized);
    if (!sized) {
        m_lengthValue = 0;
        m_length->setText("0");
    }
}

// Points m_current at the scratch property for m_mode and attaches m_entry to its signal. Of the
// old signal just the driver index is carried over; the address stays in the controls and is read
// into the new one by the next UpdateData(true).
void CPropPage::switchKind()
{
    DProp* left = m_current;
    m_current = m_mode == 1 ? static_cast<DProp*>(&m_analogScratch) : &m_digitalScratch;
    m_current->io.SetDriverIndex(left->io.GetDriverIndex(false));
    m_entry.Attach(m_signalLabel, m_address, m_browse, nullptr, m_datatype, m_ioName, &m_current->io);
}

bool CPropPage::readControls()
{
    m_offText = m_off->GetText();
    m_onText = m_on->GetText();
    m_mode = m_analog->isChecked() ? 1 : 0;
    // A hidden or disabled length is skipped and counts as success, because its 0 would fail the
    // lower limit of 1.
    if (!m_length->isVisible() || !m_length->isEnabled())
        return true;
    return ReadUnsignedInRange(m_length, 1, kHighestLength, m_lengthValue);
}

// Writes the page's values to the controls, the reverse of readControls(). Setting a radio button
// here raises no clicked signal, so the kind is not switched a second time.
void CPropPage::showTexts()
{
    m_off->SetText(m_offText);
    m_on->SetText(m_onText);
    (m_mode == 1 ? m_analog : m_digital)->setChecked(true);
    m_length->setText(QString::number(m_lengthValue));
}

// Stores the entry being left, then loads the row now current. It returns false when the old entry
// was refused, and the user stays on it.
bool CPropPage::selectionChanged(PageValidationResult* result)
{
    if (m_selection >= 0 && !applySelection(result)) {
        const QSignalBlocker blocker(m_list);
        // Goes back to the refused row with signals blocked; otherwise this call would start the
        // same check again and repeat its message.
        m_list->setCurrentRow(m_selection);
        return false;
    }
    m_selection = m_list->currentRow();
    if (m_selection >= 0) {
        m_description->setPlainText(descriptionOf(m_list->GetItemValue(m_selection)));
        if (DProp* property = propertyOfRow(m_selection)) {
            std::string display;
            property->GetDisplayNameOfProperty(display, property->propertyName.Get(), m_object.GetTypeId());
            m_specialName->setText(FromAnsi(display));
            m_current->io.AssignFrom(property->io);
            m_offText = property->offValue.Get();
            m_onText = property->onValue.Get();
            m_lengthValue = property->length.GetValue();
            m_mode = property->GetTypeId() == DAnaProp::kTypeId ? 1 : 0;
        } else {
            // A row without a property starts with empty texts and no signal, but keeps the mode
            // last used.
            m_current->io.SetText("");
            m_current->io.SetDriverIndex(0);
            m_offText.clear();
            m_onText.clear();
            m_lengthValue = 0;
        }
        // Shown while m_entry is still attached to the signal just filled; switchKind() may attach
        // it to the other scratch property, which lacks this address.
        m_entry.UpdateData(false);
        showTexts();
        switchKind();
        updateModeControls();
        SetModified(true);
    }
    return true;
}

// Decides between storing and removing: an empty signal edit takes the property out of the
// container, anything else goes to storeEntry(). Blanks alone count as empty.
bool CPropPage::applySelection(PageValidationResult* result)
{
    if (!readControls()) {
        // The length the edit cannot take has been refused with its message.
        if (result)
            result->SetReported();
        return false;
    }
    if (m_selection < 0)
        return false;
    // A typed address the driver cannot build leaves the signal empty: only an empty
    // signal edit removes the entry; anything typed is checked with its message.
    m_entry.UpdateData(true);
    if (m_address->text().trimmed().isEmpty()) {
        removeSelection();
        return true;
    }
    return storeEntry(result);
}

// Fills the scratch property from the page, checks it and puts a new copy into the container.
// Until both checks have passed, the property stored before stays in place.
bool CPropPage::storeEntry(PageValidationResult* result)
{
    if (!m_entry.Validate()) {
        // The sheet's check shows the address's message; Update and a move in the list have
        // only the page to show it.
        if (!result)
            ShowValidationMessage();
        return false;
    }
    m_entry.UpdateData(true);
    const std::string listText = ToAnsi(m_list->item(m_selection)->text());
    std::string name = listText;
    // A predefined row shows a display name, which is turned into the property's own name. A
    // special entry is stored under the text of its row.
    if (m_list->GetItemValue(m_selection) != kNotPredefined)
        m_current->FindPropertyName(listText, name, m_object.GetTypeId());
    m_current->propertyName.SetText(name);
    m_current->onValue.SetText(m_onText);
    m_current->offValue.SetText(m_offText);
    m_current->length.SetValue(m_lengthValue);
    if (!m_current->Check(m_current)) {
        // The check names the signal.
        if (result) {
            result->SetFailingControl(m_address);
        } else {
            m_address->setFocus();
            ShowValidationMessage();
        }
        return false;
    }
    if (!m_functions)
        return false;
    // The old property is replaced rather than changed, since the mode may call for the other
    // class. The new one goes to the tail, so an updated property moves behind the others.
    if (DProp* old = propertyOfRow(m_selection)) {
        DContainer::Position position = m_functions->Find(old);
        m_functions->RemoveAt(position);
    }
    DProp* stored = m_mode == 1 ? static_cast<DProp*>(new DAnaProp) : new DDigProp;
    setPropertyOfRow(m_selection, stored);
    m_functions->AddTail(stored);
    stored->CopyFrom(*m_current);
    SetModified(true);
    return true;
}

// A row without a property changes nothing and does not mark the page as modified.
void CPropPage::removeSelection()
{
    if (DProp* property = propertyOfRow(m_selection); property && m_functions) {
        setPropertyOfRow(m_selection, nullptr);
        DContainer::Position position = m_functions->Find(property);
        m_functions->RemoveAt(position);
        SetModified(true);
    }
    updateModeControls();
}

void CPropPage::onUpdate()
{
    if (m_list->currentRow() < 0 || !readControls())
        return;
    // The current row becomes the one storeEntry() works on. Unlike leaving a row, Update does not
    // remove a property whose signal is empty; the entry goes through the checks.
    m_selection = m_list->currentRow();
    storeEntry(nullptr);
}

// Removes the row's property and empties the controls, but keeps the row, so it can be filled
// again. The row lets go of its pointer before the property leaves the container.
void CPropPage::onClear()
{
    const int row = m_list->currentRow();
    if (DProp* property = propertyOfRow(row); property && m_functions) {
        setPropertyOfRow(row, nullptr);
        DContainer::Position position = m_functions->Find(property);
        m_functions->RemoveAt(position);
        m_current->io.SetText("");
        m_entry.UpdateData(false);
        m_offText.clear();
        m_onText.clear();
        m_lengthValue = 0;
    }
    // Without a stored property the texts last read or loaded are shown again, which drops newer
    // typing in the value fields.
    if (row >= 0) {
        showTexts();
        switchKind();
        SetModified(true);
    }
    updateModeControls();
}

void CPropPage::onAdd()
{
    readControls();
    const QString name = m_specialName->text();
    // A name already listed adds no second row. The new row has no property yet; one is made when
    // the row is selected and stored with a signal.
    if (findRow(name) < 0)
        appendRow(name, kNotPredefined);
}

} // namespace td
