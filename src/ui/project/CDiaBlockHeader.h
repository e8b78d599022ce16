#pragma once
// "Block Header": the header of one block (number, name, signals, mail, password, security
// level, background block, cursor, kind, row width and screen size), or a new block with
// all its header settings. The dialog works on a scratch block of the same kind; OK checks
// the entries and writes them into the project's block (or creates the block), Cancel
// leaves the project as it was. A new number moves every reference to the block along.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"
#include "ui/project/BlockCreation.h"

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace td {

class CColorSelectButton;
class DBlock;
class DIOValue;

class CDiaBlockHeader : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t {
        kNumber = 313, kName = 312, kPrintReset = 310, kMailReset = 329, kRecipe = 872, kMailList = 984,
        kMailChoose = 890, kAttach = 1365, kPassword = 223, kLevelNumber = 608, kLevelName = 609,
        kBackground = 706, kBackgroundNo = 528, kBackgroundBlock = 871, kCursorColor = 889, kThickness = 315,
        kGraphic = 321, kText = 320, kLineBreaks = 226, kFixedWidth = 227, kPrimarySize = 228,
        kAlternativeSize = 229, kReport = 230, kStatus = 322, kKeys = 220, kKeyField = 221, kTemplate = 878,
    };
    // The five signal rows, in dialog order.
    enum Signal : int32_t { kDisplaySignal, kPrintSignal, kPrintCompletion, kMailSignal, kMailCompletion };

    // block null: a new block with the first free number.
    explicit CDiaBlockHeader(DBlock* block, QWidget* parent = nullptr);
    ~CDiaBlockHeader() override;

    // The block the dialog stored into or created; null before OK or when creation failed.
    DBlock* GetStoredBlock() const { return m_stored; }
    // The signal row's address edit and the group boxes of kind, width and screen size.
    QLineEdit* GetSignalEdit(Signal signal) const { return m_signalEdits[signal]; }
    QGroupBox* GetTypeGroup() const { return m_kind.typeGroup; }
    QGroupBox* GetWidthGroup() const { return m_kind.widthGroup; }
    QGroupBox* GetSizeGroup() const { return m_kind.sizeGroup; }

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;
    void RefreshDependentViews() override;

protected:
    void OnOK() override;

private:
    void buildControls();
    QGroupBox* buildSignalRows();
    // The controls from the scratch block.
    void showBlock();
    // Kind, width and size groups and every control whose state follows the kind.
    void showKind();
    void enableKindDependents();
    void enableMail();
    void enableResets();
    void fillBackgroundBlocks();
    void attachSignals();
    // The controls' values into the scratch block (the signals are already there).
    void readControls();
    void makeScratch(bool graphic);
    bool isSystemNumber() const;
    int32_t enteredNumber() const;

    void onKind(bool graphic);
    void onBackgroundChecked(bool on);
    void onBackgroundNumberEdited(const QString& text);
    void onBackgroundBlockChosen(int index);
    void onStatus();
    void onKeys();
    void onKeyField();
    void onMailChoose();
    void onTemplate();

    DBlock* m_block;
    bool m_creating;
    std::unique_ptr<DBlock> m_scratch;
    DBlock* m_stored = nullptr;
    int32_t m_startNo = 0;
    bool m_fromTemplate = false;
    bool m_openAfterCreate = true;
    std::string m_mailTo;
    std::array<IOAddressEntry, 5> m_signals;

    QLineEdit* m_number = nullptr;
    QLineEdit* m_name = nullptr;
    std::array<QLabel*, 5> m_signalLabels{};
    std::array<QLineEdit*, 5> m_signalEdits{};
    std::array<QPushButton*, 5> m_signalButtons{};
    std::array<QLineEdit*, 5> m_signalNames{};
    QCheckBox* m_printReset = nullptr;
    QCheckBox* m_mailReset = nullptr;
    QComboBox* m_recipe = nullptr;
    QListWidget* m_mailList = nullptr;
    QPushButton* m_mailChoose = nullptr;
    QLineEdit* m_attach = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_levelLabel = nullptr;
    QComboBox* m_levelNumber = nullptr;
    QComboBox* m_levelName = nullptr;
    QCheckBox* m_background = nullptr;
    QLineEdit* m_backgroundNo = nullptr;
    QComboBox* m_backgroundBlock = nullptr;
    CColorSelectButton* m_cursorColor = nullptr;
    QSpinBox* m_thickness = nullptr;
    BlockKindRadios m_kind;
    QPushButton* m_status = nullptr;
    QPushButton* m_keys = nullptr;
    QPushButton* m_keyField = nullptr;
    QPushButton* m_template = nullptr;
};

} // namespace td
