#pragma once
// The recipe settings of the project: whether the terminal keeps its recipes in
// directories, and the names of up to 32 directories, the first of which is the default
// one. The project owns the record itself (it is no member of the settings root) and it
// travels in a message of its own. Models without a recipe converter do not support it.

#include "compiler/settings/TOSetupRecipeSignals.h"
#include "setup/SetupRecord.h"

#include <array>

namespace td {

class DSetupRecipeSignals : public SetupRecord<DSetupRecipeSignals, TOSetupRecipeSignals> {
public:
    static constexpr int32_t kTypeId = 86;
    static constexpr size_t kDirectoryCount = 32;

    class EnableDirectoriesField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "EnableDirectories"; }
        bool IsSupported() const override;
    };
    // Every directory has this keyword; the file holds the names in directory order.
    class DirectoryField : public DString {
    public:
        const char* GetKeyword() const override { return "Directory"; }
        bool IsSupported() const override;
        bool IsValidText(std::string_view text) const override;
    };

    DSetupRecipeSignals();
    // The switch, then the 32 directories.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // The directories the current terminal keeps: 32, 8, or 0 without a recipe converter.
    static int32_t GetTerminalDirectoryCount();

    // The n-th "Directory" line names directory n; lines after the 32nd are skipped.
    bool ImportText(TextArchive& archive) override;
    bool ImportField(TextArchive& archive) override;
    // The recipe signals of the project's system signals, the switch and directory 1 (the
    // others are not checked); a failure is reported as "Entry is not valid". False
    // without a recipe converter.
    bool Check(DBase* context) override;
    // The same walk: the first field that fails, null when every one passes.
    DDataField* FindInvalidField();
    // The recipe settings message: the switch and the names of the directories the
    // terminal keeps. False, with nothing begun, without a recipe converter; a record that
    // does not fit is not sent and fails the transfer.
    bool Compile(TransferMessage& message) override;
    // Reads a received recipe settings message into the record. False, with nothing
    // changed, without a recipe converter.
    bool CheckCompile(TransferMessage& message) override;
    // On a terminal that keeps recipes: the heading, whether directories are used and the
    // name of each directory the terminal keeps that has one.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

    EnableDirectoriesField enableDirectories;
    std::array<DirectoryField, kDirectoryCount> directory;

private:
    // The "Directory" lines read so far by the running import.
    size_t m_directoriesRead = 0;
};

} // namespace td
