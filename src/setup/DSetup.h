#pragma once
// The terminal settings of a project: the root record that owns the 25 settings records
// of the terminal (ports, port assignment, clock, country, alarms, user interface,
// printer, disk, modem, network, languages, expansion keyboards and more) and drives them
// as one unit. Each walk visits the members in an order of its own, given below by
// member number (1-25).
//
// The members are made through the type registry; a member whose class has no factory is
// held as an UnregisteredSetupMember of its type.

#include "setup/DSetupObject.h"

#include <array>
#include <memory>

namespace td {

class DSetupMultiLanguage;
class ImportLineReader;

class DSetup : public DSetupObject {
public:
    static constexpr int32_t kTypeId = 72;
    static constexpr int32_t kMemberCount = 25;

    // The member numbers whose records other code reaches.
    enum Member : int32_t {
        SystemSignals = 1,
        TranspCfg = 2,
        Index = 3,
        Country = 4,
        Clock = 5,
        Online = 6,
        PLCPort = 7,
        PTNPort = 8,
        NetPort = 9,
        Alarm = 10,
        UI = 11,
        Printer = 12,
        DataBuffert = 13,
        Disk = 14,
        ExpansionPorts = 15,
        Modem = 16,
        PortSel = 17,
        RS232 = 18,
        RS422 = 19,
        NoProt = 20,
        NetServices = 21,
        NetConnections = 22,
        NetAccounts = 23,
        MultiLanguage = 24,
        QkeyContainer = 25,
    };

    // The type id of member number 1-25; 0 for any other number.
    static int32_t GetMemberTypeId(int32_t number);

    DSetup();
    ~DSetup() override;
    DSetup(const DSetup&) = delete;

    // Member number 1-25; null for any other number.
    DBase* GetMember(int32_t number) const;
    // Member 24; null when it is held as an UnregisteredSetupMember.
    DSetupMultiLanguage* GetMultiLanguage() const;
    // Puts controller 1 or 2 on the port its driver proposes and sets that serial port's
    // configuration up for it.
    void SyncControllerPort(int32_t controller);

    // Reads the "Setup" section of the older sectioned format, the reader at its header
    // (blank lines before it are skipped). A section with another name is refused and
    // changes nothing. Each key of the format's table goes into the member it names,
    // where that member's class is built; unknown keys are skipped. True when the section
    // ended at the next section header, false at the end of the input.
    bool ImportLegacy(ImportLineReader& reader);

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DSetup>(); }
    void Init() override;
    void CopyFrom(const DBase& other) override;
    void Serialize(BinaryArchive& archive) override;
    // Members that the terminal supports, 7-9 never; without validate-all the walk stops
    // at the first difference.
    bool IsEqualTo(const DBase& other) const override;
    bool ExportText(TextArchive& archive) const override;
    // Subsections that name no member are skipped with their nesting; the result is that
    // of the setup's own key lines, so one damaged member never fails the open.
    bool ImportText(TextArchive& archive) override;
    // Members that the terminal supports, 7-9 never; stops at the first failure unless a
    // project test runs.
    bool Check(DBase* context) override;
    // Every member but 7 and 9; true when any changed or would change.
    bool OnTerminalChange(bool apply) override;
    bool ConvertIOToNewDriver() override;
    bool CollectIOReferences(CRefIOTable& table) override;
    // The heading, then each member and the driver configurations of controllers 1, 2 and
    // 8, each into a part of its own; false as soon as printing is to stop.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;
    // Outside the table mode the settings begin a page.
    bool PrintStartsNewPage(PrintContext& page, const PrintRange& range) override;

private:
    // Calls walk for the members in the given order, stopping when it answers false.
    template <size_t N, typename Walk>
    void forMembers(const std::array<int32_t, N>& order, Walk walk) const;

    std::array<std::unique_ptr<DBase>, kMemberCount> m_members;
};

void RegisterSetupType();

} // namespace td
