/*
 * Wraps a FunctionKeyEditor in a dialog that edits the keys of either a block or a keyboard. The
 * constructor picks the key list and the allowed key numbers and hands them to the editor, and
 * OnInitItems starts it on a row. OnInitDialog then sets the title and restores the window's place
 * and column widths, which done saves again. A keyboard takes precedence over a block wherever the
 * two are told apart.
 */
#include "ui/panels/CDiaFKey.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlock.h"
#include "objects/lists/DQkey.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "terminal/THardware.h"
#include "terminal/Terminal.h"
#include "widgets/CJQListCtrl.h"
#include "ui/panels/ListDialogSteps.h"
#include "ui/shell/TextCodec.h"
#include "ui/shell/ViewOpening.h"

#include <QVBoxLayout>

namespace td {

// A one-time request: set it before the dialog opens; OnInitItems uses it and resets it to 0, so
// the next opening begins at the first row.
int32_t FKeyDialogStartRow = 0;

namespace {

constexpr const char* kProfileSection = "Position";
constexpr const char* kPlaceEntry = "LocalFunctionKey";
constexpr const char* kWidthsEntry = "LocalFunctionKey_ListCtrl";
constexpr int32_t kHintBlock = 2;

// Each range is a first key number and a count: a keyboard with 16 keys gives {1, 16}. A block
// takes its range from the current terminal; without a terminal or a key range the result is
// empty.
std::vector<FunctionKeyRange> keyRanges(DBlock* block, DQkey* keyboard)
{
    if (keyboard)
        return {{1, static_cast<int32_t>(keyboard->numFKeys.GetValue())}};
    Terminal* terminal = GetCurrentTerminal();
    const TFKey* range = block && terminal ? terminal->GetKeyboardKeys() : nullptr;
    if (!range)
        return {};
    return {{range->GetFirstKeyNo(), range->GetKeyCount()}};
}

// The list stays owned by the keyboard or block, which must therefore outlive the dialog. Null
// when neither is given.
DKeyContainer* keyList(DBlock* block, DQkey* keyboard)
{
    if (keyboard)
        return &keyboard->GetKeys();
    return block ? &block->GetKeyContainer() : nullptr;
}

} // namespace

CDiaFKey::CDiaFKey(DBlock* block, DQkey* keyboard, QWidget* parent)
    : CDiaGeneral(parent), m_block(block), m_keyboard(keyboard),
      m_editor(new FunctionKeyEditor(*this, keyList(block, keyboard), keyRanges(block, keyboard), block, keyboard))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the editor to the dialog's layout makes it a child of the dialog, which then deletes
    // it.
    layout->addWidget(m_editor);
    connect(m_editor, &FunctionKeyEditor::exitClicked, this, &QDialog::reject);
}

bool CDiaFKey::ConfirmDiscardOfRow()
{
    return ConfirmDiscardTypedChanges(*this);
}

void CDiaFKey::OnInitItems()
{
    m_editor->Init(FKeyDialogStartRow);
    FKeyDialogStartRow = 0;
}

bool CDiaFKey::OnInitDialog()
{
    const bool result = CDiaGeneral::OnInitDialog();
    if (m_keyboard) {
        std::string name;
        m_keyboard->GetTypeDisplayName(name);
        setWindowTitle(FromAnsi(name + "-" + LoadResString(17144)));
    } else {
        setWindowTitle(FromAnsi(LoadResString(21213)));
    }
    applyProfile();
    return result;
}

void CDiaFKey::applyProfile()
{
    SettingsStore& settings = SettingsStore::Instance();
    // The stored right and bottom lie one past the window, while QRect takes its last pixel: left
    // 100 and right 500 become 100 to 499, a width of 400.
    if (const std::optional<WindowPlace> place = ParseWindowPlace(settings.GetProfileString(kProfileSection, kPlaceEntry, "")))
        setGeometry(QRect(QPoint(place->left, place->top), QPoint(place->right - 1, place->bottom - 1)));
    CJQListCtrl* list = GetListControl();
    const std::vector<int> widths = ParseColumnWidths(settings.GetProfileString(kProfileSection, kWidthsEntry, ""));
    // Widths go by column position and the list must already have its columns. Surplus stored
    // widths are ignored; columns without one keep theirs.
    for (size_t i = 0; i < widths.size() && static_cast<int>(i) < list->columnCount(); ++i)
        list->setColumnWidth(static_cast<int>(i), widths[i]);
}

void CDiaFKey::saveProfile()
{
    SettingsStore& settings = SettingsStore::Instance();
    const QRect frame = geometry();
    // Written as top, left, bottom, right. Left plus width gives the edge one past the window,
    // matching the - 1 in applyProfile; QRect's own right() would make the window shrink by a
    // pixel at each opening.
    settings.WriteProfileString(kProfileSection, kPlaceEntry,
                                FormatWindowPlace({frame.top(), frame.left(), frame.top() + frame.height(),
                                                   frame.left() + frame.width()}));
    CJQListCtrl* list = GetListControl();
    std::vector<int> widths;
    for (int i = 0; i < list->columnCount(); ++i)
        widths.push_back(list->columnWidth(i));
    settings.WriteProfileString(kProfileSection, kWidthsEntry, FormatColumnWidths(widths));
}

void CDiaFKey::OnCancel()
{
    // When the user declines to discard, the base class is not called and the dialog stays open
    // with the typed row.
    if (ConfirmDiscardOfRow())
        CDiaGeneral::OnCancel();
}

// QDialog's accept and reject both end in done, so the place is saved and the block's views are
// told after a cancel as well. With only a keyboard no hint is sent.
void CDiaFKey::done(int result)
{
    saveProfile();
    if (m_block)
        UpdateAllViewsOfActiveDoc(nullptr, kHintBlock, m_block);
    CDiaGeneral::done(result);
}

} // namespace td
