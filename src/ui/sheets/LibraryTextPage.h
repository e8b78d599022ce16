#pragma once
// What the "General" pages of the graphic and the text-block library text share: the
// analog signal that chooses the text (through the sheet's address entry), the message
// library chosen by its number or by its name, and the number of positions. The library
// number is bound as the number combo's text, whatever the lists offer, and the field's
// own check judges it; the number and the positions take three digits or blanks.

#include "ui/dialogs/CPropertyPageGeneral.h"
#include "ui/sheets/SignalGroupControls.h"

#include <cstdint>
#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace td {

class CZEVComboBox;
class DIOValue;
class DUnsigned;
class IOAddressEntry;

class LibraryTextPage : public CPropertyPageGeneral {
public:
    static constexpr int32_t kLibraryLabelId = 719;
    static constexpr int32_t kLibraryNameComboId = 720;
    static constexpr int32_t kLibraryNoComboId = 721;
    static constexpr int32_t kPositionsLabelId = 151;
    static constexpr int32_t kPositionsEditId = 222;
    static constexpr int32_t kDigits = 3;

    const SignalGroupControls& Signal() const { return m_signal; }
    QComboBox* LibraryNoCombo() const { return m_libraryNo; }
    QComboBox* LibraryNameCombo() const;
    QLineEdit* PositionsEdit() const { return m_positions; }

    // The library number and the positions rows of the sheet's binding table.
    void BindLibraryNo(FieldBinding& record, DUnsigned& field);
    void BindPositions(FieldBinding& record, DUnsigned& field);

    std::string libraryNoText;
    int32_t positions = 0;

protected:
    // datatypeId: the signal's data type combo, made only where the model loads drivers.
    LibraryTextPage(uint32_t captionId, IOAddressEntry& signal, int32_t datatypeId);

    // The signal, library and positions rows of the grid from row 0; answers the first row
    // after them.
    int CreateLibraryControls(QGridLayout& grid);
    // The working copy's signal field; null without a copy.
    virtual DIOValue* SignalField() const = 0;
    // The library combos are filled before the page shows its values, so that the number's
    // item is selected.
    void PreInitDialog() override;
    void OnPageInit() override;

private:
    void nameChosen(const QString& name);

    IOAddressEntry& m_entry;
    int32_t m_datatypeId;
    SignalGroupControls m_signal;
    QLabel* m_libraryLabel = nullptr;
    QComboBox* m_libraryNo = nullptr;
    CZEVComboBox* m_libraryName = nullptr;
    QLabel* m_positionsLabel = nullptr;
    QLineEdit* m_positions = nullptr;
};

} // namespace td
