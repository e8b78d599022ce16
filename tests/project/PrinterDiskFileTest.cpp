// The printer and disk settings in real project files on models of several converter
// versions: saved, reopened equal and saved again byte for byte; the keywords of the
// enumerated values, a mismatching keyword or a bad number losing nothing else; fields a
// model does not support are not written; a terminal change resets what the new model
// lacks; and the print-outs on the recording canvas.

#include "ProjectFileFixture.h"

#include "../terminal/ModelFactory.h"
#include "platform/BinaryArchive.h"
#include "core/PrintWalker.h"
#include "core/TextArchive.h"
#include "setup/DSetup.h"
#include "setup/DSetupDisk.h"
#include "setup/DSetupPrinter.h"
#include "setup/SetupAccessors.h"
#include "support/ObjectText.h"
#include "support/PrintCanvas.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/TerminalCatalogue.h"

#include <gtest/gtest.h>

#include <sstream>

namespace td::test {
namespace {

// Runs the printer and disk records through project files, section text, archives, terminal
// changes and print-outs. The small helpers reach the live records inside a project, so a value
// set through them is what gets saved, and sectionText cuts one section out of a saved file for
// comparison. Which fields are written, compared, reset or printed depends on the project's
// terminal model, so the tests repeat the same steps on several models and state what each one
// supports.
DSetup& setupPartOf(DProject& project)
{
    return *dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
}
DSetupPrinter& printerOf(DProject& project)
{
    return *dynamic_cast<DSetupPrinter*>(setupPartOf(project).GetMember(DSetup::Printer));
}
DSetupDisk& diskOf(DProject& project)
{
    return *dynamic_cast<DSetupDisk*>(setupPartOf(project).GetMember(DSetup::Disk));
}

// The lines of the section of keyword, up to the next section line.
std::string sectionText(const std::string& text, const std::string& keyword)
{
    // The brackets are part of the search, so the section line is found and not a plain mention of
    // the keyword. A missing section gives an empty string.
    const size_t start = text.find("[" + keyword + "]");
    if (start == std::string::npos)
        return std::string();
    const size_t lineEnd = text.find('\n', start);
    // The search starts at the end of the section line, which skips that line's own bracket. The
    // first '[' after it ends the section, so the values inside must not contain one.
    const size_t next = text.find('[', lineEnd);
    // For "[A]\nx\n[B]" the line end is 3 and the next bracket is 6, so 2 characters from position
    // 4 are returned: "x\n". The last section has no next bracket and runs to the end of the text.
    return text.substr(lineEnd + 1, next == std::string::npos ? std::string::npos : next - lineEnd - 1);
}

// Puts the model in place of the project's terminal and lets the settings follow, as the
// project settings dialog does.
void changeTerminal(DProject& project, const char* model)
{
    // SetTerminal hands back the replaced terminal. Holding it here keeps it alive while the
    // settings compare the old model with the new one.
    std::unique_ptr<Terminal> previous = project.SetTerminal(CreateModel(model));
    // The previous terminal is shared state outside the project. Its old value is saved here and
    // put back at the end, because the pointer set in between refers to an object destroyed when
    // this function returns.
    Terminal* kept = GetPreviousTerminal();
    SetPreviousTerminal(previous.get());
    // This must come after both the new terminal and the previous one are in place, since the
    // settings react to the change from one to the other.
    project.GetPart(DProject::Part::Setup)->OnTerminalChange(true);
    SetPreviousTerminal(kept);
}

class PrinterDiskFile : public ProjectFile {
protected:
    std::unique_ptr<DProject> projectOf(const char* model) { return modelProject(model); }
};

TEST_F(PrinterDiskFile, PrinterAndDiskSettingsSurviveASaveByteForByteOnEveryConverterVersion)
{
    struct Row {
        const char* model;
        // Each entry has the form keyword=value and is used twice: searched for in the saved text,
        // then split at '=' to check the reopened field.
        std::vector<std::string> written; // expected lines of the printer section
        bool disk;
    };
    // Only the presence of the listed lines is tested here; the exact set of keys a model writes
    // is compared in the next test. The disk flag is false in these rows, so the disk values set
    // below must not reach the file.
    const Row rows[] = {
        {"TAVIRO20_400", {"Handshake=RTS/CTS", "NewLine=None", "PageLength=72", "IOPrinterDisable=D8"}, false},
        {"TAVIRO30_410", {"Handshake=RTS/CTS", "NewLine=None", "PageLength=72", "GrSize=Quadrouple",
                          "GrOrientation=LandScape", "IOPrinterDisable=D8"}, false},
        {"TAVIRO70_400", {"PrinterType=HP PLC 5", "PaperType=Ofuku-hagaki", "ScreenDump=Inverted",
                          "TextOrientation=LandScape", "PrinterPort=Centronics", "GrSize=Quadrouple"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        std::unique_ptr<DProject> project = projectOf(row.model);
        {
            CurrentProjectScope current(project.get());
            DSetupPrinter& printer = printerOf(*project);
            // The same numbers are set on every model, whether it supports the field or not. They
            // are positions in each field's keyword table: handshake 2 is written as RTS/CTS,
            // newLine 3 as None, grSize 4 as Quadrouple and paperType 14 as Ofuku-hagaki.
            printer.handshake.SetValue(2);
            printer.newLine.SetValue(3);
            printer.pageLength.SetValue(72);
            printer.grSize.SetValue(4);
            printer.grOrientation.SetValue(2);
            printer.textOrientation.SetValue(2);
            printer.printerType.SetValue(3);
            printer.printerPort.SetValue(2);
            printer.paperType.SetValue(14);
            printer.screenDump.SetValue(2);
            printer.ioPrinterDisable.SetRawText("D8");
            diskOf(*project).size.SetValue(512);
            diskOf(*project).extension.SetText("LOG");
            diskOf(*project).separator.SetValue(9);
        }
        const auto first = m_files / "printer.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, first));
        const std::string text = readBytes(first);
        const std::string printerLines = sectionText(text, "SetupPrinter");
        for (const std::string& line : row.written)
            EXPECT_NE(printerLines.find(line + "\n"), std::string::npos) << line << "\n" << printerLines;
        const std::string diskLines = sectionText(text, "SetupDisk");
        // One comparison covers both cases: the extension line must be there when the row expects
        // disk settings and absent when it does not.
        EXPECT_EQ(diskLines.find("Extension=LOG") != std::string::npos, row.disk) << diskLines;

        std::unique_ptr<DProject> reopened = OpenProjectFile(first);
        ASSERT_NE(reopened, nullptr);
        {
            CurrentProjectScope current(reopened.get());
            DSetupPrinter& read = printerOf(*reopened);
            for (const std::string& line : row.written) {
                const std::string keyword = line.substr(0, line.find('='));
                std::string value;
                // The loop has no upper limit of its own. It ends at the break once the keyword is
                // found, or through the assertion, which leaves the test when the enumeration runs
                // out of fields.
                for (int n = 0;; ++n) {
                    FieldRef ref;
                    ASSERT_TRUE(DSetupPrinter::EnumerateFields(read, n, &ref)) << keyword;
                    if (keyword == ref.field->GetKeyword()) {
                        // For "Handshake=RTS/CTS" this leaves "RTS/CTS". How the field is asked
                        // for its value depends on its kind: an I/O value by its address, an
                        // enumerated one by its keyword, and the others, such as PageLength, by
                        // their text.
                        std::string expected = line.substr(line.find('=') + 1);
                        if (keyword == "IOPrinterDisable")
                            EXPECT_EQ(static_cast<DIOValue*>(ref.field)->GetAddress(), expected);
                        else if (auto* choice = dynamic_cast<DEnumerated*>(ref.field))
                            EXPECT_EQ(choice->GetKeywordText(), expected);
                        else
                            EXPECT_EQ(ref.field->GetTextValue(), expected);
                        break;
                    }
                }
            }
            if (row.disk) {
                EXPECT_EQ(diskOf(*reopened).size.GetValue(), 512u);
                EXPECT_EQ(diskOf(*reopened).separator.GetValue(), 9u);
            }
            CurrentProjectScope original(project.get());
            // Equality has to hold although some stored values differ. On TAVIRO20_400 grSize was
            // set to 4 but is not written, so the reopened record has its fresh value; the
            // comparison must pass over fields the model lacks.
            EXPECT_TRUE(read.IsEqualTo(printerOf(*project)));
            EXPECT_TRUE(diskOf(*reopened).IsEqualTo(diskOf(*project)));
        }
        const auto second = m_files / "again.tdp";
        ASSERT_TRUE(WriteProjectFile(*reopened, second));
        // Comparing inside EXPECT_TRUE keeps a failure from printing both complete files.
        EXPECT_TRUE(readBytes(second) == text);
    }
}

TEST_F(PrinterDiskFile, UnsupportedFieldsAndRecordsAreNotWritten)
{
    struct Row {
        const char* model;
        // The full list of printer keys in file order; an extra, missing or moved key fails.
        std::vector<std::string> printerKeys;
        const char* disk; // the disk section's lines: none without a disk converter
    };
    const Row rows[] = {
        {"TAVIRO20_400", {"Handshake", "NewLine", "PageLength", "IOPrinterDisable"}, ""},
        {"TAVIRO30_400", {"Handshake", "NewLine", "PageLength", "GrSize", "GrOrientation", "IOPrinterDisable"}, ""},
        // No printer converter: the constructed PrinterType 0 is not written either.
        {"TAVIRO5_100", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        std::unique_ptr<DProject> project = projectOf(row.model);
        const auto path = m_files / "new.tdp";
        ASSERT_TRUE(WriteProjectFile(*project, path));
        const std::string text = readBytes(path);
        std::istringstream printer(sectionText(text, "SetupPrinter"));
        std::vector<std::string> keys;
        for (std::string line; std::getline(printer, line);) {
            const size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos)
                continue;
            // For "    PageLength=60" the key starts at 4 and '=' is at 14, so 10 characters are
            // taken. In a line without '=' the length is so large that the rest of the line
            // becomes the key.
            const std::string key = line.substr(first, line.find('=') - first);
            // Entries that are not printer settings, such as times and the object id, are dropped
            // so that the lists above name only the fields under test.
            if (key != "CreateTime" && key != "ModTime" && key != "Doc" && key != "ObjectId" &&
                key.find("_Name") == std::string::npos && !key.empty())
                keys.push_back(key);
        }
        EXPECT_EQ(keys, row.printerKeys);
        std::string disk;
        std::istringstream diskIn(sectionText(text, "SetupDisk"));
        for (std::string line; std::getline(diskIn, line);) {
            // A line of blanks only gives npos, which would make substr throw; using the line's
            // size yields an empty string instead.
            const std::string trimmed = line.substr(line.find_first_not_of(' ') == std::string::npos ? line.size()
                                                                                                       : line.find_first_not_of(' '));
            // Searching backwards from position 0 can match only at the start, so these are prefix
            // tests. Other lines of the section are ignored.
            if (trimmed.rfind("Size", 0) == 0 || trimmed.rfind("Extension", 0) == 0 || trimmed.rfind("Separator", 0) == 0)
                disk += trimmed + "\n";
        }
        EXPECT_EQ(disk, row.disk);
    }
}


// The disk models do not open project files here (their controllers are not installed):
// the disk section's text and archive forms are read back on the models themselves.
TEST(DiskSection, DiskSettingsReadBackFromTheirSectionTextAndArchiveEqual)
{
    for (const char* name : {"ZEVQ700_100", "ZEVQ300_100", "ZEV90_110"}) {
        SCOPED_TRACE(name);
        // The records below are created on their own, not taken from a project, so the terminal
        // model has to be set up before them.
        ProjectWithTerminal project(CreateModel(name));
        DSetupDisk fresh;
        const std::string defaults = exportOf(fresh);
        // A new project writes the extension "SKV" and the separator 59.
        EXPECT_NE(defaults.find("Extension=SKV\n"), std::string::npos) << defaults;
        EXPECT_NE(defaults.find("Separator=59\n"), std::string::npos) << defaults;
        DSetupDisk disk;
        disk.size.SetValue(1024);
        disk.extension.SetText("LOG");
        disk.separator.SetValue(9);
        const std::string text = exportOf(disk);
        DSetupDisk read;
        importInto(read, text);
        // Equality and the repeated export complement each other: the first compares the values,
        // the second the written form.
        EXPECT_TRUE(read.IsEqualTo(disk));
        EXPECT_EQ(exportOf(read), text);
        BinaryArchive stored;
        disk.Serialize(stored);
        // The second archive is built on the bytes of the first, and the same Serialize call then
        // loads instead of storing.
        BinaryArchive loading(stored.GetBytes());
        DSetupDisk loaded;
        loaded.Serialize(loading);
        EXPECT_TRUE(loaded.IsEqualTo(disk));
        // A size that is no number keeps the value read before it.
        std::string bad = text;
        // The 9 is the length of "Size=1024", so exactly that entry is replaced and the line break
        // after it stays.
        bad.replace(bad.find("Size=1024"), 9, "Size=lots");
        DSetupDisk kept;
        importInto(kept, bad);
        // The refused size must not stop the import from taking the other two values.
        EXPECT_EQ(kept.extension.GetTextValue(), "LOG");
        EXPECT_EQ(kept.separator.GetValue(), 9u);
    }
}

TEST_F(PrinterDiskFile, KeywordsReadAsTheirValuesAndBadLinesLoseNothingElse)
{
    std::unique_ptr<DProject> project = projectOf("TAVIRO30_410");
    {
        CurrentProjectScope current(project.get());
        // Setting the size to 4 puts "GrSize=Quadrouple" into the file and the page length puts
        // "PageLength=70" there, which the replacements below look for. The other replaced lines
        // are those of a fresh printer record.
        printerOf(*project).grSize.SetValue(4);
        printerOf(*project).pageLength.SetValue(70);
    }
    const auto saved = m_files / "plant.tdp";
    ASSERT_TRUE(WriteProjectFile(*project, saved));
    std::string text = readBytes(saved);
    // The text is captured by reference, so the same helper also works on the contents loaded into
    // it again further down.
    auto replace = [&text](const std::string& from, const std::string& to) { replaceOnce(text, from, to); };
    replace("NewLine=CR/LF", "NewLine=None");
    replace("Handshake=XON/XOFF", "Handshake=RTS/CTS");
    // A keyword of no row, and one of another field's table, keep the values.
    replace("GrSize=Quadrouple", "GrSize=Huge");
    replace("GrOrientation=Portrait", "GrOrientation=Inverted");
    // A page length the converter refuses is read as it is and reported by the check.
    replace("PageLength=70", "PageLength=1000");
    const auto edited = m_files / "edited.tdp";
    writeBytes(edited, text);

    std::unique_ptr<DProject> reopened = OpenProjectFile(edited);
    ASSERT_NE(reopened, nullptr);
    CurrentProjectScope current(reopened.get());
    DSetupPrinter& printer = printerOf(*reopened);
    EXPECT_EQ(printer.newLine.GetValue(), 3);
    EXPECT_EQ(printer.handshake.GetValue(), 2);
    // The result is the fresh value 2, not the 4 that was saved: the unknown keyword took the
    // place of the saved one, so nothing in the file sets this field any more.
    EXPECT_EQ(printer.grSize.GetValue(), 2);
    // Inverted is a keyword of ScreenDump. Here it is refused, and the orientation stays at 1,
    // which is Portrait.
    EXPECT_EQ(printer.grOrientation.GetValue(), 1);
    // Reading and checking are separate steps: the number 1000 is stored, then both the field and
    // the whole record report it as not valid.
    EXPECT_EQ(printer.pageLength.GetValue(), 1000u);
    EXPECT_FALSE(printer.pageLength.IsValid());
    EXPECT_FALSE(printer.Check(nullptr));

    // "XON/XOFF" reads as 1.
    text = readBytes(edited);
    replace("Handshake=RTS/CTS", "Handshake=XON/XOFF");
    writeBytes(edited, text);
    std::unique_ptr<DProject> again = OpenProjectFile(edited);
    ASSERT_NE(again, nullptr);
    CurrentProjectScope currentAgain(again.get());
    EXPECT_EQ(printerOf(*again).handshake.GetValue(), 1);
}

TEST_F(PrinterDiskFile, ATerminalChangeResetsWhatTheNewModelLacks)
{
    std::unique_ptr<DProject> project = projectOf("ZEVQ900_100");
    CurrentProjectScope current(project.get());
    // The reference stays usable across the terminal change, because the settings reset fields
    // inside the same record and do not replace it.
    DSetupPrinter& printer = printerOf(*project);
    printer.pageLength.SetValue(80);
    printer.paperType.SetValue(5);
    printer.screenDump.SetValue(2);
    // This model does not have the graphic size, so the 4 must not turn up when the next model
    // brings the field in.
    printer.grSize.SetValue(4);
    changeTerminal(*project, "ZEVQ700_100");
    // Kept where both models have the field; the graphic size, new on this model, starts
    // as a fresh object's.
    EXPECT_EQ(printer.pageLength.GetValue(), 80u);
    EXPECT_EQ(printer.grSize.GetValue(), 2);
    // Reset to a fresh object's value where it has not.
    EXPECT_EQ(printer.paperType.GetValue(), 0);
    EXPECT_EQ(printer.screenDump.GetValue(), 0);
    DSetupDisk& disk = diskOf(*project);
    disk.size.SetValue(300);
    // This second change takes the disk converter away, so the entire disk record becomes
    // unsupported, unlike the printer record above, which lost only some fields.
    changeTerminal(*project, "ZEVQ700_200");
    EXPECT_FALSE(disk.IsSupportedByTerminal());
    // The reset value also depends on the model: the size is 0 here, while a new project on
    // ZEVQ700_100 prints 128.
    EXPECT_EQ(disk.size.GetValue(), 0u);
}

TEST_F(PrinterDiskFile, PrintOutsListTheSupportedFieldsWhereTheModelHasTheConverter)
{
    {
        std::unique_ptr<DProject> project = projectOf("ZEVQ700_100");
        CurrentProjectScope current(project.get());
        const std::vector<std::string> printer = PrintedLines(printerOf(*project));
        // The generic list: the own fields the model supports, then the base fields.
        ASSERT_GE(printer.size(), 7u);
        EXPECT_EQ(std::vector<std::string>(printer.begin(), printer.begin() + 7),
                  (std::vector<std::string>{"---", "Setup of printer settings", "\tHandshake\t: XON/XOFF",
                                            "\tNewLine\t: CR/LF", "\tPageLength\t: 60", "\tGrSize\t: Double",
                                            "\tGrOrientation\t: Portrait"}));
        // The whole print-out is searched, including the base fields after the first seven lines,
        // since an unsupported field must not appear anywhere.
        for (const std::string& line : printer)
            EXPECT_EQ(line.find("PrinterType"), std::string::npos) << line;
        const std::vector<std::string> disk = PrintedLines(diskOf(*project));
        // The complete list is compared here: the disk record prints its title and three fields
        // and, unlike the printer record, no base fields after them.
        EXPECT_EQ(disk, (std::vector<std::string>{"---", "SETUP DISK", "\tSize\t: 128", "\tExtension\t: SKV",
                                                  "\tSeparator\t: 59"}));
        EXPECT_TRUE(StopsWhenThePageIsFull(diskOf(*project), 2));
    }
    {
        // Neither converter: the print walker prints nothing of either record.
        std::unique_ptr<DProject> project = projectOf("TAVIRO5_100");
        CurrentProjectScope current(project.get());
        // The casts give both pointers the common base type, which the braced list needs because
        // its elements must have one type.
        for (DBase* record : {static_cast<DBase*>(&printerOf(*project)), static_cast<DBase*>(&diskOf(*project))}) {
            EXPECT_FALSE(record->IsSupportedByTerminal());
            // Each record gets a new canvas, so the empty check applies to that record alone.
            PrintCanvas canvas;
            NoLayout layout;
            // An unsupported record still returns true, so skipping it counts as a finished print
            // and not as a stop.
            EXPECT_TRUE(PrintObject(*record, canvas, layout, PrintRange()));
            EXPECT_TRUE(canvas.lines.empty());
        }
    }
}

} // namespace
} // namespace td::test
