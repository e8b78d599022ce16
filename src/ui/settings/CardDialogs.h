#pragma once
// The settings dialogs of the expansion cards: the fieldbus (PBDP) card's input/output
// area, the XBC 128E keyboard card's keys and first signal, the XBC 64E card's first key
// and LED signals, and what the memory card is used for, its maker and size. Each edits a
// copy of the card object it is given and writes it back on OK; Cancel leaves the object
// as it was.

#include "setup/DSetupCardMemory.h"
#include "setup/DSetupCardPBDP.h"
#include "setup/DSetupCardXBC128E.h"
#include "setup/DSetupCardXBC64E.h"
#include "ui/dialogs/CDiaGeneral.h"
#include "ui/dialogs/IOAddressEntry.h"

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace td {

// Runs the settings dialog of the card type (fieldbus, XBC 128E, XBC 64E or memory card)
// on the card object; true on OK. False at once for any other type or object.
bool RunCardDialog(int32_t cardType, DBase& card, QWidget* parent = nullptr);

class DiaSetupCardPBDP : public CDiaGeneral {
public:
    explicit DiaSetupCardPBDP(DSetupCardPBDP& card, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    DSetupCardPBDP& m_card;
    DSetupCardPBDP m_copy;
    uint32_t m_areaSize = 0;
    QLineEdit* m_areaEdit;
};

class DiaSetupCardXBC128E : public CDiaGeneral {
public:
    explicit DiaSetupCardXBC128E(DSetupCardXBC128E& card, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    DSetupCardXBC128E& m_card;
    DSetupCardXBC128E m_copy;
    IOAddressEntry m_startEntry;
    uint32_t m_keys = 0;
    int32_t m_allKeys = 0;
    QLineEdit* m_keysEdit;
    QCheckBox* m_allKeysBox;
};

class DiaSetupCardXBC64E : public CDiaGeneral {
public:
    explicit DiaSetupCardXBC64E(DSetupCardXBC64E& card, QWidget* parent = nullptr);

    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    DSetupCardXBC64E& m_card;
    DSetupCardXBC64E m_copy;
    IOAddressEntry m_keysEntry;
    IOAddressEntry m_ledsEntry;
};

class DiaSetupCardMemory : public CDiaGeneral {
public:
    explicit DiaSetupCardMemory(DSetupCardMemory& card, QWidget* parent = nullptr);

    void PreInitDialog() override { LoadItems(); }
    bool DescribeItem(int n, FieldBinding& record) override;
    void OnInitItems() override;
    bool Validate() override;
    void StoreToProject() override;

private:
    DSetupCardMemory& m_card;
    DSetupCardMemory m_copy;
    int32_t m_use = -1;
    std::string m_manufacturer;
    std::string m_size;
    std::array<QRadioButton*, 2> m_useRadios;
    QComboBox* m_manufacturerCombo;
    QComboBox* m_sizeCombo;
};

} // namespace td
