// The printer, disk and slave settings converters on real terminal models: the printer's
// support matrix, field checks and the check of all fields with the field it reports,
// defaults per version and every record code both ways; the disk defaults and the Q300
// size limits; the disable signal with a real plug-in's addresses; the slave converter by
// type; and the security-level descriptor of every model class.

#include "SetupRulesFixture.h"

#include "../terminal/ModelFactory.h"
#include "compiler/settings/TOSetupDisk.h"
#include "compiler/settings/TOSetupPrinter.h"
#include "compiler/settings/TOSetupSlave.h"
#include "core/Validation.h"
#include "setup/DSetup.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupPrinter.h"
#include "setup/SetupAccessors.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TFSecurityLevel.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace td::test {
namespace {

// Creates a terminal model by class name. A null result is recorded as a failure and still
// returned, because ASSERT_NE cannot be used in a function that returns a value.
std::unique_ptr<Terminal> model(const char* name)
{
    auto terminal = CreateModel(name);
    EXPECT_NE(terminal, nullptr) << name;
    return terminal;
}

// The printer's fields in stored order, by keyword.
std::vector<DDataField*> printerFields(DSetupPrinter& p)
{
    // The order is what ties a field to its letter: entry n is compared with character n of a
    // row's support string, so a field added or moved here needs the same change in each string.
    return {&p.handshake,     &p.newLine,     &p.pageLength,  &p.grSize,     &p.grOrientation,   &p.textOrientation,
            &p.printerType,   &p.printerPort, &p.paperType,   &p.screenDump, &p.ioPrinterDisable};
}

TEST(PrinterRules, EachVersionSupportsItsFieldsAndSetsItsDefaults)
{
    // Supported fields as letters in stored order: H N P G O T Y R A S I (handshake,
    // new line, page length, graphic size and orientation, text orientation, printer type,
    // port, paper, screen dump, disable signal).
    struct Row {
        const char* model;
        // One character for each entry of printerFields; a dash marks an unsupported field and
        // anything else a supported one.
        const char* supported;
        // Handshake, new line, page length, graphic size, graphic and text orientation,
        // printer type, port, paper, screen dump after construction.
        std::vector<int32_t> defaults;
    };
    // The defaults also list unsupported fields, which may keep their constructed values.
    // ZEV90_100 differs from the rows without a converter only in handshake, 2 to 1, and page
    // length, 0 to 60. ZEVQ900_100 ends with graphic size 2 although it does not support that
    // field.
    const Row rows[] = {
        {"ZEV90_100", "HNP--------", {1, 0, 60, 1, 2, 1, 0, 0, 0, 0}},
        {"ZEVQ200_100", "HNP--------", {1, 0, 60, 1, 2, 1, 0, 0, 0, 0}},
        {"TAVIRO20_400", "HNP-------I", {1, 0, 60, 1, 2, 1, 0, 0, 0, 0}},
        {"ZEV90_110", "HNPGO------", {1, 0, 60, 2, 1, 1, 0, 0, 0, 0}},
        {"TAVIRO30_400", "HNPGO-----I", {1, 0, 60, 2, 1, 1, 0, 0, 0, 0}},
        {"ZEVQ900_100", "HNP-OTYRAS-", {1, 0, 60, 2, 2, 1, 2, 1, 1, 1}},
        {"ZEVQ700_400", "HNPGOTYRASI", {1, 0, 60, 1, 1, 1, 2, 1, 1, 1}},
        {"TAVIRO91_420", "HNPGOTYRASI", {1, 0, 60, 1, 1, 1, 2, 1, 1, 1}},
        // No converter: nothing supported, the constructed values stay.
        {"ZEVQ50_100", "-----------", {2, 0, 0, 1, 2, 1, 0, 0, 0, 0}},
        {"TAVIRO5_100", "-----------", {2, 0, 0, 1, 2, 1, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        // The model has to be in place before the printer is constructed, because the constructor
        // already applies that model's defaults. Each row gets its own project, so nothing carries
        // over.
        ProjectWithTerminal project(model(row.model));
        DSetupPrinter printer;
        const std::vector<DDataField*> fields = printerFields(printer);
        for (size_t n = 0; n < fields.size(); ++n)
            EXPECT_EQ(fields[n]->IsSupported(), row.supported[n] != '-') << fields[n]->GetKeyword();
        // The handshake is supported in each row that has a converter, so its letter also stands
        // for the support of the whole object.
        EXPECT_EQ(printer.IsSupportedByTerminal(), row.supported[0] != '-');
        // Ten of the eleven fields, in the order of the defaults; the disable signal holds an
        // address and has no number to compare. The page length is unsigned, and without the cast
        // the braced list would reject it as a narrowing conversion.
        const std::vector<int32_t> values = {printer.handshake.GetValue(),     printer.newLine.GetValue(),
                                             int32_t(printer.pageLength.GetValue()), printer.grSize.GetValue(),
                                             printer.grOrientation.GetValue(), printer.textOrientation.GetValue(),
                                             printer.printerType.GetValue(),   printer.printerPort.GetValue(),
                                             printer.paperType.GetValue(),     printer.screenDump.GetValue()};
        EXPECT_EQ(values, row.defaults);
        // Init applies the defaults again, where there are any.
        printer.pageLength.SetValue(12);
        // With a converter the 12 set above returns to 60; without one Init has nothing to apply
        // and the 12 stays.
        printer.Init();
        EXPECT_EQ(printer.pageLength.GetValue(), printer.IsSupportedByTerminal() ? 60u : 12u);
    }
}

TEST(PrinterRules, WithoutAConverterEveryValueIsRefusedAndTheCheckFails)
{
    // On this model the static converter look-up gives null, and the fields and the object's own
    // check have to answer without it: they refuse instead of accepting unchecked values.
    ProjectWithTerminal project(model("ZEVQ50_100"));
    DSetupPrinter printer;
    EXPECT_EQ(DSetupPrinter::Converter(), nullptr);
    EXPECT_FALSE(printer.handshake.IsValueAllowed(1));
    EXPECT_FALSE(printer.pageLength.IsInRange(10));
    EXPECT_FALSE(printer.Check(nullptr));
    // PrinterType 0 is no row of its table.
    EXPECT_EQ(printer.printerType.GetValue(), 0);
}

TEST(PrinterRules, FieldChecksAnswerTheirCodesPerVersion)
{
    struct Case {
        const char* model;
        // A pointer to a member function lets the table name the check to run, so one loop covers
        // all of them.
        int32_t (TOSetupPrinter::*check)(DEnumerated&);
        int32_t value;
        int32_t code;
    };
    using P = TOSetupPrinter;
    // Two refusals must be kept apart. The handshake, new line and graphic checks answer 1005 for
    // a value outside their choices; the page-printer checks answer 1001 for one outside their
    // tables, and so does a version that does not check the field at all. Graphic size accepts 1,
    // 2 and 4 but not 3, so its choices are not a plain range.
    const Case cases[] = {
        {"ZEV90_100", &P::CheckHandshake, 1, 0},      {"ZEV90_100", &P::CheckHandshake, 2, 0},
        {"ZEV90_100", &P::CheckHandshake, 3, 1005},   {"ZEV90_100", &P::CheckHandshake, 0, 1005},
        {"ZEV90_100", &P::CheckNewLine, 0, 0},        {"ZEV90_100", &P::CheckNewLine, 3, 0},
        {"ZEV90_100", &P::CheckNewLine, 4, 1005},     {"ZEV90_100", &P::CheckNewLine, -1, 1005},
        // The oldest version checks no graphic or page-printer choice.
        {"ZEV90_100", &P::CheckGrSize, 3, 1001},      {"ZEV90_100", &P::CheckGrOrientation, 9, 1001},
        {"ZEV90_100", &P::CheckTextOrientation, 1, 1001}, {"ZEV90_100", &P::CheckPrinterType, 1, 1001},
        {"ZEV90_100", &P::CheckPrinterPort, 1, 1001}, {"ZEV90_100", &P::CheckPaperType, 1, 1001},
        {"ZEV90_100", &P::CheckScreenDump, 1, 1001},
        {"ZEV90_110", &P::CheckGrSize, 1, 0},         {"ZEV90_110", &P::CheckGrSize, 2, 0},
        {"ZEV90_110", &P::CheckGrSize, 3, 1005},      {"ZEV90_110", &P::CheckGrSize, 4, 0},
        {"ZEV90_110", &P::CheckGrOrientation, 2, 0},  {"ZEV90_110", &P::CheckGrOrientation, 3, 1005},
        {"ZEV90_110", &P::CheckPaperType, 1, 1001},
        {"ZEVQ900_100", &P::CheckTextOrientation, 7, 0},
        {"ZEVQ900_100", &P::CheckPrinterType, 1, 0},  {"ZEVQ900_100", &P::CheckPrinterType, 2, 0},
        {"ZEVQ900_100", &P::CheckPrinterType, 4, 1001}, {"ZEVQ900_100", &P::CheckPrinterPort, 2, 0},
        {"ZEVQ900_100", &P::CheckPrinterPort, 3, 1001}, {"ZEVQ900_100", &P::CheckPaperType, 14, 0},
        {"ZEVQ900_100", &P::CheckPaperType, 15, 1001}, {"ZEVQ900_100", &P::CheckPaperType, 0, 1001},
        {"ZEVQ900_100", &P::CheckScreenDump, 2, 0},   {"ZEVQ900_100", &P::CheckScreenDump, 3, 1001},
        {"ZEVQ900_100", &P::CheckGrSize, 3, 1005},
    };
    for (const Case& c : cases) {
        ProjectWithTerminal project(model(c.model));
        DSetupPrinter printer;
        // The checks take any enumerated field and are asked about its number alone here, so one
        // field type carries the value for all of them.
        DSetupPrinter::GrSizeField choice;
        choice.SetValue(c.value);
        EXPECT_EQ((DSetupPrinter::Converter()->*c.check)(choice), c.code) << c.model << " " << c.value;
    }
    ProjectWithTerminal project(model("ZEV90_100"));
    DSetupPrinter printer;
    // The limit is 999: that length passes and 1000 answers 1004, while 0 is accepted too. IsValid
    // on the field must agree with the converter's code each time.
    for (const auto& [length, code] : {std::pair{999u, 0}, {1000u, 1004}, {0u, 0}}) {
        printer.pageLength.SetValue(length);
        EXPECT_EQ(DSetupPrinter::Converter()->CheckPageLength(printer.pageLength), code) << length;
        EXPECT_EQ(printer.pageLength.IsValid(), code == 0) << length;
    }
    // GrSize 3 passes on a model whose converter does not check it.
    EXPECT_TRUE(printer.grSize.IsValueAllowed(3));
}

TEST(PrinterRules, TheCheckOfAllFieldsRunsInOrderAndEndsAtTheFirstNonZeroAnswer)
{
    struct Row {
        const char* model;
        // Sets the wrong values on a freshly constructed printer. Most rows break two or more
        // fields at once, so that the reported one proves the order of the checks.
        void (*change)(DSetupPrinter&);
        int32_t code;
        const char* keyword; // the reported field, empty for none
    };
    // Read together the rows fix the order new line, handshake, page length, graphic size, graphic
    // orientation, then the page-printer fields. This is not the stored order, where the handshake
    // comes first.
    const Row rows[] = {
        {"ZEV90_110", [](DSetupPrinter&) {}, 0, ""},
        // New line comes before handshake, handshake before page length.
        {"ZEV90_110", [](DSetupPrinter& p) { p.handshake.SetValue(5); p.newLine.SetValue(9); }, 1005, "NewLine"},
        {"ZEV90_110", [](DSetupPrinter& p) { p.handshake.SetValue(5); p.pageLength.SetValue(5000); }, 1005, "Handshake"},
        {"ZEV90_110", [](DSetupPrinter& p) { p.pageLength.SetValue(1000); p.grSize.SetValue(3); }, 1004, "PageLength"},
        {"ZEV90_110", [](DSetupPrinter& p) { p.grSize.SetValue(3); p.grOrientation.SetValue(0); }, 1005, "GrSize"},
        {"ZEV90_110", [](DSetupPrinter& p) { p.grOrientation.SetValue(0); }, 1005, "GrOrientation"},
        // Unsupported graphic size on the oldest version: not asked.
        {"ZEV90_100", [](DSetupPrinter& p) { p.grSize.SetValue(3); }, 0, ""},
        // The page printer: an out-of-table port answers 1001 and ends the walk before the
        // paper and the screen dump.
        {"ZEVQ900_100", [](DSetupPrinter& p) { p.printerPort.SetValue(3); p.paperType.SetValue(0); p.screenDump.SetValue(0); },
         1001, "PrinterPort"},
        {"ZEVQ900_100", [](DSetupPrinter& p) { p.printerType.SetValue(7); p.printerPort.SetValue(3); }, 1001, "PrinterType"},
        {"ZEVQ900_100", [](DSetupPrinter& p) { p.screenDump.SetValue(5); }, 1001, "ScreenDump"},
        {"ZEVQ900_100", [](DSetupPrinter& p) { p.newLine.SetValue(7); p.printerPort.SetValue(3); }, 1005, "NewLine"},
        // The graphic size is not supported there, so 3 is not asked.
        {"ZEVQ900_100", [](DSetupPrinter& p) { p.grSize.SetValue(3); }, 0, ""},
        {"ZEVQ700_400", [](DSetupPrinter& p) { p.grSize.SetValue(3); p.printerPort.SetValue(3); }, 1005, "GrSize"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.model) + " " + row.keyword);
        ProjectWithTerminal project(model(row.model));
        DSetupPrinter printer;
        row.change(printer);
        // Starts as null, so a check that reports no field compares equal to the empty keyword of
        // the rows with code 0.
        DDataField* failed = nullptr;
        EXPECT_EQ(DSetupPrinter::Converter()->CheckAll(printer, &failed), row.code);
        EXPECT_EQ(failed ? std::string(failed->GetKeyword()) : std::string(), row.keyword);
        // 1001 counts as valid for the object's own check.
        EXPECT_EQ(printer.Check(nullptr), row.code == 0 || row.code == 1001);
    }
}

TEST(PrinterRules, EveryRecordCodeGoesBothWaysIncludingCodesOutsideTheTables)
{
    // One setting's writer and reader with their expected tables. The directions have separate
    // lists because they are not inverses: values outside a table share a code with a valid
    // choice, and unknown codes read as a valid choice.
    struct Pair {
        int32_t (TOSetupPrinter::*toCode)(DEnumerated&);
        int32_t (TOSetupPrinter::*fromCode)(int32_t, DEnumerated&);
        // value -> code, then code -> value
        std::vector<std::pair<int32_t, int32_t>> to;
        std::vector<std::pair<int32_t, int32_t>> from;
        // Tells the two kinds of reader apart: those in root return the value they stored, those
        // in q900 return 1 whatever they stored.
        int32_t fromAnswer; // -1: the field's new value
    };
    using P = TOSetupPrinter;
    // Handshake 1 alone has code 0 and everything else sends 1, so 7 reads back as 2. Graphic size
    // has a gap: 4 travels as 2 and returns as 4, while 3 shares code 1 with 2 and returns as 2.
    const Pair root[] = {
        {&P::NewLineToCode, &P::NewLineFromCode, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}},
         {{0, 0}, {1, 1}, {3, 3}, {4, 0}, {-2, 0}}, -1},
        {&P::HandshakeToCode, &P::HandshakeFromCode, {{1, 0}, {2, 1}, {0, 1}, {7, 1}}, {{0, 1}, {1, 2}, {9, 2}}, -1},
        {&P::GrSizeToCode, &P::GrSizeFromCode, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {0, 1}},
         {{0, 1}, {1, 2}, {2, 4}, {3, 2}, {-1, 2}}, -1},
    };
    // Most of these codes are the value less one, as paper type 14 travels as 13. The printer port
    // is the exception: its second choice travels as 4, and code 2 reads back as the first port.
    const Pair q900[] = {
        {&P::TextOrientationToCode, &P::TextOrientationFromCode, {{1, 0}, {2, 1}, {3, 0}}, {{0, 1}, {1, 2}, {5, 1}}, 1},
        {&P::PrinterTypeToCode, &P::PrinterTypeFromCode, {{1, 0}, {2, 1}, {3, 2}, {4, 0}},
         {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, 1},
        {&P::PrinterPortToCode, &P::PrinterPortFromCode, {{1, 0}, {2, 4}, {3, 0}}, {{0, 1}, {4, 2}, {2, 1}}, 1},
        {&P::PaperTypeToCode, &P::PaperTypeFromCode, {{1, 0}, {2, 1}, {14, 13}, {15, 0}, {0, 0}},
         {{0, 1}, {1, 2}, {13, 14}, {14, 1}, {20, 1}}, 1},
        {&P::ScreenDumpToCode, &P::ScreenDumpFromCode, {{1, 0}, {2, 1}, {3, 0}}, {{0, 1}, {1, 2}, {2, 1}}, 1},
    };
    // Runs both tables of a pair on one converter. The field's own type does not matter, as the
    // conversions take any enumerated field.
    auto run = [](TOSetupPrinter& rules, const Pair& pair) {
        DSetupPrinter::PaperTypeField field;
        for (const auto& [value, code] : pair.to) {
            field.SetValue(value);
            EXPECT_EQ((rules.*pair.toCode)(field), code) << value;
        }
        for (const auto& [code, value] : pair.from) {
            // No table expects 77, so a reader that left the field alone would fail the comparison
            // below.
            field.SetValue(77);
            const int32_t answer = (rules.*pair.fromCode)(code, field);
            EXPECT_EQ(field.GetValue(), value) << code;
            // For example, new line code 3 must store 3 and answer 3, while printer port code 4
            // must store 2 and answer 1.
            EXPECT_EQ(answer, pair.fromAnswer < 0 ? value : pair.fromAnswer) << code;
        }
    };
    // These codes are the same on the oldest version, the page-printer version and a later model.
    // The converters come straight from the terminal and need no project, but the terminal stays
    // in a local for as long as its rules are used.
    for (const char* name : {"ZEV90_100", "ZEVQ900_100", "TAVIRO70_400"}) {
        SCOPED_TRACE(name);
        auto terminal = model(name);
        auto& rules = *dynamic_cast<TOSetupPrinter*>(terminal->GetTOSetupPrinter());
        for (const Pair& pair : root)
            run(rules, pair);
    }
    auto q900Terminal = model("ZEVQ900_100");
    auto& q900Rules = *dynamic_cast<TOSetupPrinter*>(q900Terminal->GetTOSetupPrinter());
    for (const Pair& pair : q900)
        run(q900Rules, pair);
    // The text orientation travels from the 90_11 version on.
    auto v9011 = model("ZEV90_110");
    // Only the first pair of q900, the text orientation, applies to this version; another pair put
    // first there would be run here instead.
    run(*dynamic_cast<TOSetupPrinter*>(v9011->GetTOSetupPrinter()), q900[0]);

    // The oldest version carries none of the later choices: code 0, and a code changes
    // nothing.
    auto oldest = model("ZEV90_100");
    auto& oldRules = *dynamic_cast<TOSetupPrinter*>(oldest->GetTOSetupPrinter());
    // Value 2 has a code other than 0 in each of these pairs, 4 for the port and 1 for the rest,
    // so the 0 from the writer shows that the choice is not carried. The readers likewise answer 0
    // where the page-printer version answers 1.
    for (const Pair& pair : q900) {
        DSetupPrinter::PaperTypeField field;
        field.SetValue(2);
        EXPECT_EQ((oldRules.*pair.toCode)(field), 0);
        EXPECT_EQ((oldRules.*pair.fromCode)(1, field), 0);
        EXPECT_EQ(field.GetValue(), 2);
    }
}

TEST(PrinterRules, WriteAndReadCarryNothingAndAnswerForPrinterSettingsOnly)
{
    auto terminal = model("ZEVQ700_400");
    auto& rules = *dynamic_cast<TOSetupPrinter*>(terminal->GetTOSetupPrinter());
    // The message is neither opened nor given a record: the answers depend only on the kind of
    // settings object passed, 1 for a printer and 0 for a disk.
    TransferMessage message;
    DSetupPrinter printer;
    DSetupDisk disk;
    EXPECT_EQ(rules.Put(message, printer), 1);
    EXPECT_EQ(rules.Get(message, printer), 1);
    EXPECT_EQ(rules.Put(message, disk), 0);
    EXPECT_EQ(rules.Get(message, disk), 0);
}

TEST(PrinterRules, ThePclPrinterNeedsACardTheExpansionPortsAccept)
{
    for (const auto& [name, code] : {std::pair{"ZEVQ900_100", 0}, {"ZEVQ900_400", 0}, {"TAVIRO41_420", 1005}}) {
        SCOPED_TRACE(name);
        ProjectWithTerminal project(model(name));
        // Here the project needs its parts, since the printer checked is the project's own, found
        // through GetSetupPrinter, and not a standalone object as in the tests above.
        project.Project().CreateParts(0);
        DSetupPrinter* printer = GetSetupPrinter();
        ASSERT_NE(printer, nullptr);
        // Type 3 is in the table of each of these models, so the refusal with 1005 comes from the
        // model's ports. The field's own IsValueAllowed and the check of all fields must give the
        // same verdict.
        printer->printerType.SetValue(3);
        EXPECT_EQ(DSetupPrinter::Converter()->CheckPrinterType(printer->printerType), code);
        EXPECT_EQ(printer->printerType.IsValueAllowed(3), code == 0);
        DDataField* failed = nullptr;
        EXPECT_EQ(DSetupPrinter::Converter()->CheckAll(*printer, &failed), code);
        EXPECT_EQ(failed, code ? static_cast<DDataField*>(&printer->printerType) : nullptr);
    }
}

// The plug-in test needs a suite name of its own, because GoogleTest does not let TEST and TEST_F
// share one suite.
class PrinterPlugInRules : public SetupRules {};

TEST_F(PrinterPlugInRules, TheDisableSignalMustBeABitTheDriverAccepts)
{
    OpenModel("TAVIRO30_400");
    DSetupPrinter* printer = GetSetupPrinter();
    ASSERT_NE(printer, nullptr);
    // An empty address passes, so the signal is optional. M10 is accepted as a bit, while D100
    // answers 1010 and, unlike a 1001, also makes the printer's own check fail.
    for (const auto& [address, code] :
         {std::pair<const char*, int32_t>{"", 0}, {"M10", 0}, {"D100", 1010}}) {
        printer->ioPrinterDisable.SetText(address);
        EXPECT_EQ(DSetupPrinter::Converter()->CheckIOPrinterDisable(printer->ioPrinterDisable), code) << address;
        DDataField* failed = nullptr;
        EXPECT_EQ(DSetupPrinter::Converter()->CheckAll(*printer, &failed), code) << address;
        EXPECT_EQ(failed, code ? static_cast<DDataField*>(&printer->ioPrinterDisable) : nullptr);
        EXPECT_EQ(printer->Check(nullptr), code == 0) << address;
    }
    // An address the driver cannot read is refused by the IO check itself.
    printer->ioPrinterDisable.SetRawText("Q?");
    // The exact code belongs to the IO check and is not fixed here. It must only differ from 0 and
    // 1001, the two answers the object's own check counts as valid.
    const int32_t code = DSetupPrinter::Converter()->CheckIOPrinterDisable(printer->ioPrinterDisable);
    EXPECT_FALSE(code == 0 || code == 1001);
    EXPECT_FALSE(printer->ioPrinterDisable.IsValidIO(printer->ioPrinterDisable));
}

TEST(DiskRules, DefaultsSupportAndTheQ300SizeLimits)
{
    struct Row {
        const char* model;
        bool supported;
        // Whether the model's converter bounds the size. Of the supporting models listed only
        // ZEVQ300_100 does; the others must accept each size tried below.
        bool limited;
    };
    const Row rows[] = {
        {"ZEV90_110", true, false},   {"ZEVQ700_100", true, false}, {"ZEVQ700_120", true, false},
        {"ZEVQ300_100", true, true},  {"ZEV90_100", false, false},  {"ZEVQ300_110", false, false},
        {"ZEVQ700_200", false, false}, {"TAVIRO70_400", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        ProjectWithTerminal project(model(row.model));
        DSetupDisk disk;
        EXPECT_EQ(disk.IsSupportedByTerminal(), row.supported);
        for (DDataField* field : {static_cast<DDataField*>(&disk.size), static_cast<DDataField*>(&disk.extension),
                                  static_cast<DDataField*>(&disk.separator)})
            EXPECT_EQ(field->IsSupported(), row.supported) << field->GetKeyword();
        if (!row.supported) {
            // The constructed values stay and nothing is accepted.
            EXPECT_EQ(disk.size.GetValue(), 0u);
            // Even 128 and SKV, the defaults where disks are supported, are refused here: without
            // support no value is valid, and the object's check fails as well.
            EXPECT_EQ(disk.extension.GetTextValue(), "");
            EXPECT_FALSE(disk.size.IsInRange(128));
            EXPECT_FALSE(disk.extension.IsValidText("SKV"));
            EXPECT_FALSE(disk.Check(nullptr));
            continue;
        }
        EXPECT_EQ(disk.size.GetValue(), 128u);
        EXPECT_EQ(disk.extension.GetTextValue(), "SKV");
        EXPECT_EQ(disk.separator.GetValue(), 59u);
        EXPECT_TRUE(disk.Check(nullptr));
        auto* rules = DSetupDisk::Converter();
        // The limits include their ends: 128 and 2048 pass, 127 answers 1003 and 2049 answers
        // 1004. On a model without limits the same sizes all expect 0.
        for (const auto& [size, limitedCode] :
             {std::pair{127u, 1003}, {128u, 0}, {2048u, 0}, {2049u, 1004}, {100u, 1003}, {4096u, 1004}}) {
            disk.size.SetValue(size);
            const int32_t code = row.limited ? limitedCode : 0;
            EXPECT_EQ(rules->CheckSize(disk.size), code) << size;
            EXPECT_EQ(disk.size.IsValid(), code == 0) << size;
            DDataField* failed = nullptr;
            EXPECT_EQ(rules->CheckAll(disk, &failed), code) << size;
            // Only the size is changed in this loop, so any failure has to name it; the extension
            // and separator keep their defaults.
            EXPECT_EQ(failed, code ? static_cast<DDataField*>(&disk.size) : nullptr);
        }
        EXPECT_TRUE(disk.extension.IsValidText("LOG"));
        EXPECT_TRUE(disk.separator.IsInRange(9));
        // Init must overwrite a value that was set, not just fill an empty one: the 7 becomes 128
        // again.
        disk.size.SetValue(7);
        disk.Init();
        EXPECT_EQ(disk.size.GetValue(), 128u);
        TransferMessage message;
        EXPECT_EQ(rules->Put(message, disk), 1);
        EXPECT_EQ(rules->Get(message, disk), 1);
        DSetupPrinter printer;
        // As with the printer's converter, settings of another kind are answered with 0.
        EXPECT_EQ(rules->Put(message, printer), 0);
    }
}

TEST(SlaveRules, OnlyATypeLookUpReachesTheSlaveConverter)
{
    for (const std::string& name : GetModelClassNames()) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        // The look-up takes the number of an object type. Where it finds a converter, that must be
        // the very one the terminal's own getter returns.
        TObject* byType = terminal->GetTOForType(84);
        const bool expected = name != "ZEV50_230" && name != "ZEV50_300";
        // Checked before the loop moves on, so a model outside the two named exceptions cannot be
        // skipped for lack of a converter.
        ASSERT_EQ(byType != nullptr, expected);
        if (!byType)
            continue;
        EXPECT_EQ(byType, terminal->GetTOSetupSlave());
        auto* slave = dynamic_cast<TOSetupSlave*>(byType);
        ASSERT_NE(slave, nullptr);
        TransferMessage message;
        // Disk settings stand in, as there is no slave object to create. This converter still
        // answers 1 for them, where the printer's converter answers 0 for an object that is not
        // its own.
        DSetupDisk any;
        slave->SetDefaults(any);
        EXPECT_EQ(slave->Put(message, any), 1);
        EXPECT_EQ(slave->Get(message, any), 1);
    }
    // No project object has the type.
    EXPECT_EQ(TypeRegistry::GetFactory(84), nullptr);
}

// A bare integer field for the descriptor to check: it holds the level given and supplies the
// keyword.
class LevelField : public DInteger {
public:
    explicit LevelField(int32_t level) : DInteger(level) {}
    const char* GetKeyword() const override { return "Level"; }
};

TEST(SecurityLevelRules, TheDescriptorListMatchesTheModelsAndAcceptsLevelsZeroToEight)
{
    // The list works in both directions: a model named here must have no descriptor, and any other
    // must have one.
    const std::set<std::string> without = {"ZEV50_230", "ZEV50_300", "ZEV90_100",
                                            "ZEV90_110", "ZEVQ50_100", "TAVIRO5_100"};
    for (const std::string& name : GetModelClassNames()) {
        SCOPED_TRACE(name);
        auto terminal = CreateModel(name);
        TFSecurityLevel* descriptor = terminal->GetSecurityLevelField();
        ASSERT_EQ(descriptor == nullptr, without.contains(name));
        if (!descriptor)
            continue;
        // AcceptAny is not bound to the range: it answers 0 even for a number that Check would
        // refuse.
        EXPECT_EQ(descriptor->AcceptAny(12345), 0);
        // Both ends and their neighbours: 0 and 8 pass, -1 and 9 answer 1035.
        for (const auto& [level, code] : {std::pair{0, 0}, {8, 0}, {9, 1035}, {-1, 1035}}) {
            LevelField field(level);
            EXPECT_EQ(descriptor->Check(field), code) << level;
        }
    }
}

} // namespace
} // namespace td::test
