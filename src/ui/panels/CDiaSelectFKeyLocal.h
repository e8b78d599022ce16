#pragma once
// Asks which free local function key of the source block a new jump between two blocks
// uses, and whether a key field with a text is to be put into the source block for it.

#include "ui/dialogs/CDiaGeneral.h"
#include "ui/panels/KeyRadios.h"

#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;

namespace td {

class CUniCodeEdit;
class DBlock;
class DProject;
class Terminal;

class CDiaSelectFKeyLocal : public CDiaGeneral {
    Q_OBJECT
public:
    enum ItemId : int32_t { kInsertKeyField = 784, kKeyFieldLabel = 791, kKeyFieldText = 528 };

    // The keys are the source block's local keys; the target block is the caller's
    // matter: the key jumps to it.
    CDiaSelectFKeyLocal(DProject& project, DBlock& sourceBlock, DBlock* targetBlock, Terminal& terminal,
                        QWidget* parent = nullptr);

    // Before the run the caller may preset the insert setting and the text; after OK it
    // reads the chosen key (0: none), the setting and the text (OEM, and wide in Unicode
    // text mode).
    int32_t GetChosenKey() const { return m_chosenKey; }
    int32_t& InsertKeyField() { return m_insert; }
    std::string& KeyFieldText() { return m_keyFieldText; }
    std::u16string& KeyFieldTextWide() { return m_keyFieldTextWide; }

    void OnInitItems() override;
    void StoreToProject() override;
    void RefreshKeyFieldOption();

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    QLabel* m_keyFieldLabel;
    CUniCodeEdit* m_keyFieldEdit;
    QCheckBox* m_insertBox;
    int32_t m_insert = 1;
    std::string m_keyFieldText;
    std::u16string m_keyFieldTextWide;
    DBlock& m_sourceBlock;
    Terminal& m_terminal;
    int32_t m_chosenKey = 1;
    KeyRadioArray m_radios{};
};

} // namespace td
