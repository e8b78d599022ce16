#pragma once
// The TOSetupRecipeSignals converter family: whether the terminal keeps its recipes in
// directories and the names of those directories, their checks and defaults, and the
// recipe settings message ("RS") the recipe settings object sends on its own: the switch
// and the names of the directories the terminal keeps. The root is the family's base,
// which no model uses; each version derives from the one it continues.

#include "compiler/settings/TOSetupObject.h"

namespace td {

class DBoolean;
class DSetupRecipeSignals;
class DString;

class TOSetupRecipeSignals : public TOSetupObject {
public:
    using TOSetupObject::TOSetupObject;

    // The record's name as a transfer names the record it failed on.
    static constexpr const char* kRecordName = "Recipes";

    virtual bool IsDirectorySupported(DDataField&) { return false; }
    virtual bool IsEnableDirectoriesSupported(DDataField&) { return false; }
    // The recipe signals of the project's system signals, the switch and directory 1, in
    // this order: the first failing code with its field. Directories 2 to 32 are not
    // checked here.
    virtual int32_t CheckAll(DSetupRecipeSignals& recipes, DDataField** field);
    // At most 8 characters (else 1015), each an ASCII letter, a digit or "_" (else 1043);
    // the empty name passes.
    virtual int32_t CheckDirectory(DString& directory);
    virtual int32_t CheckEnableDirectories(DBoolean&) { return 0; }
    // Directories off, directory 1 "DEFAULT", the others empty.
    virtual void SetDefaults(DSetupRecipeSignals& recipes);
    int32_t WriteFields(TransferMessage& message, DBase& object) override;
    int32_t ReadFields(TransferMessage& message, DBase& object) override;
    // The switch (1 or 0), then the names of the directories the terminal keeps. A record
    // that does not fit is not sent cut short: the message fails with status 38 naming
    // the record, and the answer is 0; else 1.
    virtual int32_t WriteFields(TransferMessage& message, DSetupRecipeSignals& recipes);
    // The fields of the writer: any number but 0 turns directories on; the names are
    // taken as received, empty ones too. A missing field changes nothing. Always 1.
    virtual int32_t ReadFields(TransferMessage& message, DSetupRecipeSignals& recipes);
    // The directories the terminal keeps.
    virtual int32_t GetDirectoryCount() { return 32; }
    // The terminal's bytes: the two pairs of exchange counters, a byte for the switch
    // (three when it differs from the default), ten per named directory the terminal
    // keeps, and the end byte.
    int32_t GetCompiledSize(DBase& object) override;

protected:
    bool IsRecordBuilt() const override { return true; }
};

// The first version with recipe directories: 32 of them.
class TOSetupRecipeSignals_Q700_600 : public TOSetupRecipeSignals {
public:
    using TOSetupRecipeSignals::TOSetupRecipeSignals;
    bool IsDirectorySupported(DDataField&) override { return true; }
    bool IsEnableDirectoriesSupported(DDataField&) override { return true; }
};

// The small panels keep 8 directories.
class TOSetupRecipeSignals_Q100_600 : public TOSetupRecipeSignals_Q700_600 {
public:
    using TOSetupRecipeSignals_Q700_600::TOSetupRecipeSignals_Q700_600;
    int32_t GetDirectoryCount() override { return 8; }
};

} // namespace td
