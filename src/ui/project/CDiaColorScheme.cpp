/*
 * Keeps one colour scheme in memory and moves it between the scheme files, the list of colour
 * fields and the Edit button. m_scheme is the working copy: LoadSelectedScheme replaces it,
 * StoreEditedColor puts the button's colour into the selected rows, and ShowSelectionColor brings
 * the colour of the selection back to the button. The steps that save, apply, reload or refill
 * call StoreEditedColor first, because the button may hold a colour the scheme does not have yet.
 * The modified mark, set and cleared here, decides in OnOK whether the scheme is written to its
 * file.
 */
#include "ui/project/CDiaColorScheme.h"

#include "core/ActiveDocumentSeam.h"
#include "core/ProjectAccessors.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "platform/TextCompare.h"
#include "platform/UserPrompt.h"
#include "project/ColorSchemeApply.h"
#include "project/ColorSchemeFile.h"
#include "terminal/TDisplay.h"
#include "terminal/Terminal.h"
#include "ui/dialogs/CDiaNewFilename.h"
#include "ui/project/CColorFieldListBox.h"
#include "ui/project/ColorSchemeList.h"
#include "ui/shell/ViewOpening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <unistd.h>

#include <functional>

namespace td {

namespace {

constexpr uint32_t kCaption = 454;
constexpr uint32_t kAllObjects = 455;
constexpr uint32_t kContinue = 456;
constexpr uint32_t kExceptShapes = 457;
constexpr uint32_t kDoesNotExist = 458;
constexpr uint32_t kCouldNotSaveChanges = 459;
constexpr uint32_t kWriteProtected = 460;
constexpr uint32_t kCouldNotSaveScheme = 461;
constexpr uint32_t kCannotChange = 462;
constexpr uint32_t kSaveCaption = 463;
constexpr uint32_t kAlreadyExists = 464;
constexpr uint32_t kSaveFailed = 465;
constexpr uint32_t kDeleteCaption = 466;
constexpr uint32_t kReadOnly = 467;
constexpr uint32_t kNotFound = 468;
constexpr uint32_t kCurrentDefault = 18075;
constexpr uint32_t kIllegalColor = 17465;
constexpr uint32_t kCanNotDelete = 18076;
// Stands for "no single colour" on the Edit button: the selected rows differ or no row is
// selected. StoreEditedColor must never write it into the scheme, so it returns early on this
// value.
constexpr uint32_t kMixedColors = CColorSelectButton::kNoColor;

// The update hints of the views after the objects' colours changed.
constexpr int32_t kColorsChangedHint = 13;
constexpr int32_t kRedrawHint = 4;

// The values are bit masks tested against an entry's class. An entry of class 5 (1 + 4) appears
// under both "Foreground" and "Text", and -1 has every bit set, so "All" takes each entry whose
// class is not 0.
const struct {
    const char* text;
    int32_t value;
} kCategories[] = {
    {"All", -1},          {"Foreground", 1}, {"Background (objects)", 256}, {"Background (other)", 2},
    {"Text", 4},          {"Scale", 8},      {"Button", 16},                {"Plot, curve, fill", 32},
    {"Hand, needle", 64}, {"Grid", 128},     {"Other", 4096},
};

// The scheme combo box tells its dialog when its list drops down and when it closes.
class SchemeCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    std::function<void()> onCloseUp;

    // The callback runs before the base opens the list, so that entries refilled by it are already
    // there when the list appears.
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (onCloseUp)
            onCloseUp();
    }
};

// The name is converted to OEM because m_schemeName is kept in OEM, and the two are compared
// directly.
std::string currentDefault()
{
    return Utf8ToOem(LoadResString(kCurrentDefault));
}

// A file that exists and may not be written: read-only to its owner or refused to us.
bool isWriteProtected(const std::filesystem::path& file)
{
    std::error_code error;
    // A missing file, or one whose status cannot be read, counts as not protected, so OnOK goes on
    // and lets the write itself succeed or fail.
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        return false;
    // Both tests are needed. For root, access() grants writing even to a file of mode 0444, which
    // only the owner bit reveals; a file of mode 0644 owned by somebody else has the owner bit,
    // and only access() reveals that this process may not write it.
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none ||
           ::access(file.c_str(), W_OK) != 0;
}

} // namespace

CDiaColorScheme::CDiaColorScheme(QWidget* parent)
    : CDiaGeneral(parent), m_schemes(new SchemeCombo(this)), m_categories(new QComboBox(this)),
      m_entries(new CColorFieldListBox(this)), m_edit(new CColorSchemeSelectButton(this)),
      m_saveAs(new QPushButton("Save as...", this)), m_delete(new QPushButton("Delete...", this)),
      m_apply(new QPushButton("Apply", this)), m_applyToAll(new QCheckBox("Apply to all objects", this))
{
    // Only the dialog's own steps set and clear the modified mark.
    Flags() &= ~kTrackEdits;
    setWindowTitle("Color Scheme");
    m_schemes->setObjectName("865");
    m_categories->setObjectName("870");
    m_entries->setObjectName("713");
    m_edit->setObjectName("869");
    m_edit->setText("Edit");
    m_saveAs->setObjectName("871");
    m_delete->setObjectName("223");
    m_apply->setObjectName("224");
    m_applyToAll->setObjectName("706");
    // A QPushButton inside a dialog is auto-default by itself, so Enter could otherwise press Save
    // as, Delete or Apply when one of them has the focus.
    for (QPushButton* button : {m_saveAs, m_delete, m_apply})
        button->setAutoDefault(false);

    auto* schemeBox = new QGroupBox("Color scheme", this);
    schemeBox->setObjectName("866");
    (new QVBoxLayout(schemeBox))->addWidget(m_schemes);
    auto* fieldsBox = new QGroupBox("Color fields", this);
    fieldsBox->setObjectName("867");
    auto* fields = new QGridLayout(fieldsBox);
    fields->addWidget(new QLabel("Show", fieldsBox), 0, 0);
    fields->addWidget(m_categories, 0, 1);
    fields->addWidget(m_entries, 1, 0, 1, 2);
    fields->addWidget(new QLabel("Color selection", fieldsBox), 2, 0);
    fields->addWidget(m_edit, 2, 1);
    auto* applyBox = new QGroupBox("Apply", this);
    auto* applying = new QHBoxLayout(applyBox);
    applying->addWidget(m_apply);
    applying->addWidget(m_applyToAll);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_saveAs, QDialogButtonBox::ActionRole);
    buttons->addButton(m_delete, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDiaColorScheme::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDiaColorScheme::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(schemeBox);
    layout->addWidget(fieldsBox);
    layout->addWidget(applyBox);
    layout->addWidget(buttons);

    // The header knows the member only as a QComboBox. The cast holds because the constructor's
    // initializer list creates a SchemeCombo, and the destructor relies on the same.
    auto* schemes = static_cast<SchemeCombo*>(m_schemes);
    schemes->onDropDown = [this] { OnSchemeListDropDown(); };
    // Closing the list loads the scheme again even if the choice stayed the same, so colours
    // edited but not saved give way to those of the file, and the mark is cleared to match.
    schemes->onCloseUp = [this] {
        LoadSelectedScheme();
        SetModifiedTitleMark(this, false);
    };
    // activated comes only from the user's own choice, also when it is made by keyboard with the
    // list closed, and not from setCurrentIndex. Code that changes the index must therefore load
    // the scheme itself, as OnDelete does.
    connect(m_schemes, &QComboBox::activated, this, &CDiaColorScheme::OnSchemeSelected);
    connect(m_categories, &QComboBox::activated, this, &CDiaColorScheme::OnCategorySelected);
    connect(m_entries, &QListWidget::itemSelectionChanged, this, &CDiaColorScheme::ShowSelectionColor);
    // Coming back to the list keeps the colour the Edit button was given meanwhile.
    connect(m_entries, &CColorFieldListBox::focusGained, this, &CDiaColorScheme::StoreEditedColor);
    connect(m_entries, &QListWidget::itemDoubleClicked, m_edit, [this] { m_edit->ChooseColor(); });
    connect(m_saveAs, &QPushButton::clicked, this, &CDiaColorScheme::OnSaveAs);
    connect(m_delete, &QPushButton::clicked, this, &CDiaColorScheme::OnDelete);
    connect(m_apply, &QPushButton::clicked, this, &CDiaColorScheme::OnApply);
}

CDiaColorScheme::~CDiaColorScheme()
{
    // The child widgets outlive this part of the dialog: their last notices must not reach it.
    auto* schemes = static_cast<SchemeCombo*>(m_schemes);
    schemes->onDropDown = nullptr;
    schemes->onCloseUp = nullptr;
    m_entries->blockSignals(true);
}

void CDiaColorScheme::OnInitItems()
{
    // The list gets the address of the member, so later loads assign into m_scheme in place and
    // only need to repaint the viewport.
    m_entries->SetScheme(&m_scheme);
    m_edit->SetOwner(this);
    fillEntries(-1);
    // m_folderKnown implies that m_terminal is set. OnSaveAs depends on this when it dereferences
    // m_terminal after checking only the folder.
    m_folderKnown = m_terminal && m_folder.GetColorFolder(m_terminal) > 0;
    if (m_terminal && FillColorSchemeList(m_schemes, *m_terminal)) {
        SelectColorScheme(m_schemes, m_schemeName);
        m_schemes->setFocus(Qt::OtherFocusReason);
        LoadSelectedScheme();
        enableDelete();
    }
    // Filling the categories does not call OnCategorySelected. The entries were already listed
    // with -1 above, which is the value of the row "All" that becomes current here.
    for (const auto& category : kCategories)
        m_categories->addItem(category.text, category.value);
    m_categories->setCurrentIndex(0);
    SetModifiedTitleMark(this, false);
    if (m_applyDisabled)
        m_apply->setEnabled(false);
}

void CDiaColorScheme::readControls()
{
    // With no row selected the name given by SetSchemeName stays, instead of being overwritten by
    // an empty text.
    if (m_schemes->currentIndex() >= 0)
        m_schemeName = Utf8ToOem(m_schemes->currentText().toStdString());
}

void CDiaColorScheme::fillEntries(int32_t category)
{
    // With signals blocked, clearing and selecting do not reach ShowSelectionColor. The caller has
    // to call it afterwards, or the Edit button keeps the colour of the previous selection.
    const QSignalBlocker quiet(m_entries);
    m_entries->clear();
    std::vector<int32_t> entries;
    for (int32_t n = 0; n < DColorScheme::kEntryCount; ++n) {
        if (DColorScheme::IsEntrySupported(m_terminal, n) && (DColorScheme::GetClass(n) & category) != 0)
            entries.push_back(n);
    }
    // The rows are sorted by display name, so a row number says nothing about the entry. The entry
    // number travels in Qt::UserRole, and the other methods read it from there.
    std::ranges::sort(entries, [](int32_t a, int32_t b) {
        return SortedListLess(DColorScheme::GetDisplayName(a), DColorScheme::GetDisplayName(b));
    });
    for (int32_t n : entries) {
        auto* row = new QListWidgetItem(QString::fromStdString(DColorScheme::GetDisplayName(n)), m_entries);
        row->setData(Qt::UserRole, n);
    }
    if (m_entries->count() > 0)
        m_entries->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

bool CDiaColorScheme::isCurrentDefault() const
{
    return EqualsNoCase(m_schemeName, currentDefault());
}

void CDiaColorScheme::enableDelete()
{
    m_delete->setEnabled(!isCurrentDefault());
}

std::filesystem::path CDiaColorScheme::schemeFile(const std::string& name) const
{
    // A name that yields no file name gives an empty path. LoadSelectedScheme tests for it, and in
    // OnDelete it fails the regular file check.
    const std::optional<std::string> file = ColorSchemeFileName(name);
    return file ? std::filesystem::path(m_folder.GetPath()) / *file : std::filesystem::path();
}

bool CDiaColorScheme::createFolder()
{
    // Works on a path object of its own, so that m_folder, from which schemeFile builds its paths,
    // stays as OnInitItems found it.
    LibraryFolderPath created;
    return created.GetColorFolderAndCreate(m_terminal) > 0;
}

void CDiaColorScheme::message(uint32_t id)
{
    message(LoadResString(id));
}

void CDiaColorScheme::message(const std::string& text)
{
    GetUserPrompt().ShowMessage(text, LoadResString(kCaption), UserPrompt::Icon::None);
}

bool CDiaColorScheme::LoadSelectedScheme()
{
    StoreEditedColor();
    readControls();
    // Loads into a local scheme, so that a file that cannot be read leaves the working copy in
    // place. Left as constructed, it is what the default entry and an unknown folder show.
    DColorScheme scheme;
    if (m_schemeName != currentDefault() && m_folderKnown) {
        const std::filesystem::path file = schemeFile(m_schemeName);
        if (file.empty() || !ReadColorSchemeFile(file, scheme)) {
            message(kDoesNotExist);
            return false;
        }
        // Colours the model's palette lacks keep their defaults, and the user is told which.
        if (const TDisplay* display = m_terminal ? m_terminal->GetDisplay() : nullptr) {
            std::string refused;
            for (const int32_t entry : scheme.RefuseColorsOutsidePalette(display->GetColorCount()))
                refused += "\n" + DColorScheme::GetDisplayName(entry);
            if (!refused.empty())
                message(LoadResString(kIllegalColor) + ":" + refused);
        }
        m_delete->setEnabled(true);
    } else {
        m_delete->setEnabled(false);
    }
    // The button must be refreshed after the scheme is replaced. It still holds a colour of the
    // old scheme, and the next StoreEditedColor would write that into the selected rows of the new
    // one.
    m_scheme = scheme;
    m_entries->viewport()->update();
    ShowSelectionColor();
    SetModifiedTitleMark(this, false);
    return true;
}

void CDiaColorScheme::StoreEditedColor()
{
    const uint32_t colour = m_edit->GetColor().GetValue();
    if (colour == kMixedColors)
        return;
    bool changed = false;
    for (QListWidgetItem* row : m_entries->selectedItems()) {
        const int32_t entry = row->data(Qt::UserRole).toInt();
        // SetColor stands on the left of the || in the next statement so that it runs for each
        // differing row; the other way round, the first success would skip all the later rows.
        if (m_scheme.GetColor(entry) != colour)
            changed = m_scheme.SetColor(entry, colour) || changed;
    }
    // Only a colour that changed marks the scheme: choosing rows alone edits nothing.
    if (changed)
        SetModifiedTitleMark(this, true);
    m_entries->viewport()->update();
}

void CDiaColorScheme::ShowSelectionColor()
{
    // Still true after the loop when no row is selected, which disables the button. Rows coloured
    // A, A, B set shown to A, keep it at the second row, and turn it to kMixedColors at the third,
    // where the search ends.
    bool first = true;
    uint32_t shown = kMixedColors;
    for (int row = 0; row < m_entries->count(); ++row) {
        QListWidgetItem* item = m_entries->item(row);
        if (!item->isSelected())
            continue;
        const uint32_t colour = m_scheme.GetColor(item->data(Qt::UserRole).toInt());
        if (first) {
            shown = colour;
            first = false;
        } else if (colour != shown) {
            shown = kMixedColors;
            break;
        }
    }
    m_edit->setEnabled(!first);
    m_edit->SetColor(DFColor(shown));
}

void CDiaColorScheme::OnCategorySelected()
{
    // The colour has to be stored while the old rows are still selected, because refilling the
    // list drops that selection.
    StoreEditedColor();
    const int index = std::max(m_categories->currentIndex(), 0);
    fillEntries(m_categories->itemData(index).toInt());
    ShowSelectionColor();
}

void CDiaColorScheme::OnSchemeSelected()
{
    LoadSelectedScheme();
    SetModifiedTitleMark(this, false);
    enableDelete();
}

void CDiaColorScheme::OnSchemeListDropDown()
{
    if (!m_terminal)
        return;
    // Refilling and selecting again is no choice of the user's, so the combo box stays silent. The
    // selection is restored from m_schemeName, the name read last.
    const QSignalBlocker quiet(m_schemes);
    FillColorSchemeList(m_schemes, *m_terminal);
    SelectColorScheme(m_schemes, m_schemeName);
}

void CDiaColorScheme::OnSaveAs()
{
    if (!m_folderKnown)
        return message(kNotFound);
    StoreEditedColor();
    readControls();
    CDiaNewFilename prompt(this);
    prompt.SetTexts(LoadResString(kSaveCaption), LoadResString(kCaption));
    // The default entry has no file, so its name is not offered as a name to save under.
    prompt.SetName(isCurrentDefault() ? std::string() : OemToAnsi(m_schemeName));
    if (prompt.exec() != 1)
        return;
    const std::string name = AnsiToOem(prompt.GetName());
    createFolder();
    const std::filesystem::path file = schemeFile(name);
    if (std::filesystem::exists(file) &&
        GetUserPrompt().Ask(LoadResString(kAlreadyExists), LoadResString(kCaption), UserPrompt::Buttons::YesNo,
                            UserPrompt::Icon::None, UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    if (!WriteColorSchemeFile(file, m_scheme))
        return message(kSaveFailed);
    {
        const QSignalBlocker quiet(m_schemes);
        FillColorSchemeList(m_schemes, *m_terminal);
        m_delete->setEnabled(SelectColorScheme(m_schemes, name) != 0);
    }
    readControls();
    // Reads back the file just written, so the dialog goes on with what is on disk under the new
    // name.
    LoadSelectedScheme();
    SetModifiedTitleMark(this, false);
}

void CDiaColorScheme::OnDelete()
{
    if (!m_folderKnown)
        return message(kNotFound);
    readControls();
    if (isCurrentDefault())
        return message(LoadResString(kCanNotDelete) + " " + LoadResString(kCurrentDefault) + ".");
    CDiaNewFilename prompt(this);
    prompt.SetTexts(LoadResString(kDeleteCaption), LoadResString(kCaption));
    prompt.SetName(OemToAnsi(m_schemeName));
    if (prompt.exec() != 1)
        return;
    // The prompt's name may differ from the selected scheme, so the file is looked up by this name
    // and not by m_schemeName.
    const std::string name = AnsiToOem(prompt.GetName());
    const std::filesystem::path file = schemeFile(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return message(kNotFound);
    // remove() returns false without an error when the file vanished after the check above. That
    // counts as not found, and other errors are reported with kReadOnly.
    if (!std::filesystem::remove(file, error))
        return message(error == std::errc::no_such_file_or_directory || !error ? kNotFound : kReadOnly);
    // Only when the selected scheme itself was deleted does the dialog need another one; it moves
    // to the first row and loads that.
    if (name == m_schemeName) {
        m_schemes->setCurrentIndex(0);
        readControls();
        LoadSelectedScheme();
    }
}

void CDiaColorScheme::OnOK()
{
    StoreEditedColor();
    readControls();
    // Edits to the default entry have no file to go to. Returning without the base's OnOK keeps
    // the dialog open, so the user can still use Save as.
    if (IsModified() && m_schemeName == currentDefault())
        return message(LoadResString(kCannotChange) + " " + LoadResString(kCurrentDefault) + ".");
    if (IsModified() && m_folderKnown) {
        // The file is written before the base's OnOK because Validate() reloads m_scheme from
        // disk, which would replace colours not yet saved.
        createFolder();
        const std::filesystem::path file = schemeFile(m_schemeName);
        if (isWriteProtected(file))
            return message(LoadResString(kCouldNotSaveScheme) + " " + OemToUtf8(m_schemeName) + " " +
                           LoadResString(kWriteProtected) + ".");
        if (!WriteColorSchemeFile(file, m_scheme))
            message(kCouldNotSaveChanges);
    }
    CDiaGeneral::OnOK();
}

void CDiaColorScheme::OnApply()
{
    readControls();
    const bool all = m_applyToAll->isChecked();
    // The question is put together from resource texts; the middle one is added only while "Apply
    // to all objects" is not ticked.
    std::string question = LoadResString(kAllObjects) + " ";
    if (!all)
        question += LoadResString(kExceptShapes) + " ";
    question += LoadResString(kContinue);
    if (GetUserPrompt().Ask(question, LoadResString(kCaption), UserPrompt::Buttons::YesNo, UserPrompt::Icon::None,
                            UserPrompt::Answer::No) != UserPrompt::Answer::Yes)
        return;
    // The target is the current project with its own terminal, not m_terminal. Without a project
    // or a colour display nothing is changed.
    Terminal* current = GetCurrentTerminal();
    DProject* project = GetCurrentProject();
    if (!current || !current->IsColorDisplay() || !project)
        return;
    // Takes over a colour just chosen on the button. The objects get the working copy, so edits
    // need not be saved to a file before they are applied.
    StoreEditedColor();
    ApplySchemeToProject(*project, m_scheme, all);
    // The objects changed at once and no Cancel takes them back: the document must say so,
    // or closing it would drop the new colours without a question.
    SetActiveDocModified(true);
    UpdateAllViewsOfActiveDoc(nullptr, kColorsChangedHint, nullptr);
    UpdateAllViewsOfActiveDoc(nullptr, kRedrawHint, nullptr);
}

} // namespace td
