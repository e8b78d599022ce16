#pragma once
// The framework's driver object: the table-driven operations every driver shares (model
// selection, driver information and images, data types, compound lists, configuration
// strings). A driver's final class adds its address syntax and its own answers.

#include "CLdDriverInterface.h"
#include "LdConfigBlock.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct LdCompoundItem {
    std::string io;
    int ref1; // host references: indices into a table of the host
    int ref2;
};

struct LdCompoundError {
    short code;
    std::string text1;
    std::string text2;
    int ref1;
    int ref2;
};

class CLdDriver : public CLdDriverInterface {
public:
    // A driver with a configuration passes its description; the record then starts at its
    // defaults. Without one, the configuration operations stay unsupported.
    explicit CLdDriver(const LdConfigDescription* config = nullptr);

    short SelectPLCModel(const char* protocolName, const char* modelName) override;
    short GetSelectedPLCModel(char* protocol, short protocolLen, char* model, short modelLen) override;
    short IsFunctionSupported(short function) override;
    short IsFunctionValidOnPort(short function, short port) override;
    short GetInterfaceVersions(short* v1, short* v2, short* v3, short* v4) override;
    short GetDriverInfo(char* name, short len, int* version, int* driverId) override;
    int GetDriverBinarySize() override;
    short GetDriverBinary(void* dst, int offset, int len) override;
    short GetDriverSupportsTerminal(const char* terminal) override;
    int GetDriverBinarySizeForTerminal(const char* terminal) override;
    short GetDriverBinaryForTerminal(const char* terminal, void* dst, int offset, int len) override;
    short SetLanguage(short language) override;
    short GetLanguage(short* language) override;

    short IsDatatypeSupported(const char* io, int datatype) override;
    short GetDatatypeString(int datatype, char* prefix, short prefixLen, char* name, short nameLen,
                            short* typeId) override;
    short GetDatatypeInfo(int datatype, short* kind, short* isSigned, double* min, double* max, double* displayMin,
                          double* displayMax, double* factor, double* offset, short* width,
                          short* decimals) override;
    // Address type codes kept in parsed addresses and their masks; unknown codes give
    // "Signed 16-bit" (0x2), unknown masks code 0.
    std::uint32_t LdDatatypeCodeToMask(int code) const;
    int LdDatatypeMaskToCode(std::uint32_t mask) const;

    short NeedsCompoundValidate() override;
    short CompoundClear() override;
    short CompoundAddIO(const char* io, int ref1, int ref2) override;
    int GetNCompoundValidateErrors() override;
    short GetCompoundValidationError(short index, short* code, char* text1, short len1, char* text2, short len2,
                                     int* ref1, int* ref2) override;

    short CanRunWithResources(short count, short* resources) override;

    short SetDefaultConfiguration() override;
    short GetNoOfConfigurationStrings() override;
    short GetConfigurationString(short index, char* key, short keyLen, char* value, short valueLen) override;
    short StartConfigurationStrings() override;
    short SetConfigurationString(const char* key, const char* value) override;
    short EndConfigurationStrings() override;
    short GetConfigurationTransactionStringLen() override;
    short GetConfigurationTransactionString(char* buf, short len) override;
    short SetConfigurationTransactionString(const char* text) override;
    short GetDefaultSerialCommPar(short* portKind, int* baud, short* dataBits, short* stopBits,
                                  char* parity) override;

    short SelectedProtocolIndex() const { return m_protocolIndex; }
    short SelectedModelIndex() const { return m_modelIndex; }
    const std::string& SelectedModelName() const { return m_modelName; }
    const LdConfigBlock& Config() const { return m_config; }

protected:
    // The usual start: select the first model of the first protocol, then the defaults.
    short InitFirstModel();
    // The conventional notation "SimplIO=<address>;" through which addresses pass between
    // drivers: the validated address in it, and the address taken out of it unvalidated.
    short StandardIOToConvNotation(const char* io, char* out, short len);
    short StandardIOFromConvNotation(const char* conv, char* out, short len);

    // Address values in the configuration (kind 4): the driver's parser writes the parsed
    // form of a text into the field, its formatter gives the text back. Both answer 1, or
    // 0 with an error; the framework has no address syntax of its own (-4).
    virtual short ParseConfigAddress(const std::string& text, std::span<unsigned char> field);
    virtual short FormatConfigAddress(std::span<const unsigned char> field, std::string& text);

    LdConfigBlock& Config() { return m_config; }
    std::vector<LdCompoundError>& CompoundErrors() { return m_compoundErrors; }
    const std::vector<LdCompoundItem>& CompoundItems() const { return m_compoundItems; }

private:
    struct Selection {
        short protocol;
        short model;
    };

    bool HasConfig() const { return m_configDescription != nullptr; }
    short FormatValue(const LdConfigKeyEntry& entry, std::string& text);
    void StoreValue(LdConfigBlock& block, const LdConfigKeyEntry& entry, const std::string& text,
                    Selection& selection);
    short CommitConfig(LdConfigBlock& block, Selection selection);
    short BuildTransactionString(std::string& text);
    void CopySelectionToConfig();

    std::string m_protocolName;
    short m_protocolIndex = 0;
    std::string m_modelName;
    short m_modelIndex = 0;
    std::vector<LdCompoundItem> m_compoundItems;
    std::vector<LdCompoundError> m_compoundErrors;
    short m_language = 0;
    std::vector<std::pair<std::string, std::string>> m_configPairs;
    const LdConfigDescription* m_configDescription;
    LdConfigBlock m_config;
};
