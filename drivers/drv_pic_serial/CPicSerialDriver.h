#pragma once
// The driver object of the serial PiC driver: PiC addresses checked against the ranges of the
// selected model, and a configuration of its own (panel node id and 15 node entries) with its
// own configuration strings and transaction text.

#include "CLdAddressDriver.h"
#include "PicSerialAddress.h"

#include <string>
#include <utility>
#include <vector>

namespace td {

class CPicSerialDriver : public CLdAddressDriver<PicSerialAddressModel> {
public:
    CPicSerialDriver();

    short IsFunctionSupported(short function) override { return function == 1 || function == 3; }

    // The empty text is valid; blanks or a lone line feed are the empty address, which has
    // no range and is refused.
    short ValidateIO(const char* io) override;
    // Orders parsed addresses without a range check; 0 when either does not parse.
    short CmpIO(const char* a, const char* b, short* cmp) override;
    // A bit reports 1 or the inverted bit and keeps its suffix in the base; a word reports the
    // mask of its suffix and keeps only a 32-bit one ("L") in the base.
    short SplitIO(const char* io, char* base, short len, int* datatype, short* index) override;
    // The base is parsed without a range check.
    short BuildIO(const char* base, int datatype, short index, char* out, short len) override;

    short GetNoOfConfigurationStrings() override;
    short GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen) override;
    short StartConfigurationStrings() override;
    short SetConfigurationString(const char* key, const char* value) override;
    short EndConfigurationStrings() override;
    short GetConfigurationTransactionStringLen() override;
    short GetConfigurationTransactionString(char* buf, short len) override;
    // Restores the panel node id's default first; the node entries keep their values and take
    // the text's pairs by node id.
    short SetConfigurationTransactionString(const char* text) override;

    // The "Setup" and "About" sheet; 1 whatever the user chose.
    short Configure(short portCount, short* portIds, const char** portNames) override;

protected:
    PicSerialAddressModel AddressModel() const override { return {SelectedModelName()}; }
    // An address outside the model's ranges: -6 "Invalid address or station".
    short CheckAddress(const PicAddress& address) override;

private:
    std::string TransactionText() const;
    // The panel node id read as atoi reads it, kept in its 16 bits.
    void TakePanel(const std::string& value);

    std::vector<std::pair<std::string, std::string>> m_pairs;
};

} // namespace td
