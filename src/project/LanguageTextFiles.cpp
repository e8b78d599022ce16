#include "project/LanguageTextFiles.h"

#include "objects/lists/CLangChange.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "objects/lists/IONameFile.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "project/DProject.h"

#include <map>
#include <vector>

namespace td {

namespace {

constexpr int32_t kLanguages = 10;
constexpr uint32_t kCouldNotOpenFile = 21304;
// The import's questions for each language column, and their caption "Import".
constexpr uint32_t kUpdateLanguageQuestion = 30192;
constexpr uint32_t kCreateLanguageQuestion = 30193;
constexpr uint32_t kImportCaption = 729;

// The language tables of the kind by index (0-9), those that exist.
std::map<int32_t, DTextLibraryTable*> tablesOf(DProject& project, int32_t kind)
{
    std::map<int32_t, DTextLibraryTable*> tables;
    DTextLibrary* library = project.GetTextLibrary();
    if (!library)
        return tables;
    const uint32_t base = kind == 1 ? DTextLibraryTable::kUserLanguageBase : DTextLibraryTable::kSystemLanguageBase;
    for (int32_t index = 0; index < kLanguages; ++index)
        if (DTextLibraryTable* table = library->FindTable(base + static_cast<uint32_t>(index)))
            tables[index] = table;
    return tables;
}

void prepareUserTexts(DProject& project, const LanguageTextFile& file)
{
    if (file.kind == 1)
        project.RemoveUnusedLibraryTexts();
}

void configure(IONameFile& names, const LanguageTextFile& file)
{
    names.SetDelimiter(file.separator);
    if (file.encoding != LanguageTextEncoding::Oem)
        names.SetOemConversion();
}

void couldNotOpen()
{
    GetUserPrompt().ShowMessage(LoadResString(kCouldNotOpenFile), {}, UserPrompt::Icon::Warning);
}

// The question of the string table's number with the language name in place of its "%s".
std::string withName(uint32_t question, const std::string& name)
{
    std::string text = LoadResString(question);
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// Yes, All or No; All answers every later question of its kind with Yes.
bool confirmed(const std::string& question, bool& all)
{
    if (all)
        return true;
    const UserPrompt::Answer answer = GetUserPrompt().Ask(question, LoadResString(kImportCaption), UserPrompt::Buttons::YesAllNo,
                                                          UserPrompt::Icon::Question, UserPrompt::Answer::Yes);
    all = answer == UserPrompt::Answer::All;
    return answer == UserPrompt::Answer::Yes || all;
}

// What became of one language column's rows, for the import's closing message: how many
// were taken, then a line for each row skipped or taken with a remark.
struct ColumnReport {
    std::string name;
    int taken = 0;
    std::vector<std::string> remarks;
};

std::string repeatedRow(const IONameFile::TextRow& row)
{
    return "Line " + std::to_string(row.line) + " skipped: text number " + row.numberText + " was read before.";
}

bool isEmptyText(const DTextLibraryTextLang& text)
{
    return text.IsUnicode() ? text.textW.GetWideText().empty() : text.text.Get().empty();
}

// Fits the texts read from a column to the language's text numbers: a row of a number the
// language lacks is skipped (it would add a text no field refers to in place of one that
// fields do refer to), and the language keeps its texts of the numbers no row gave. A row
// taken is told when its empty cell empties a text of the language (a text its object may
// refuse to be without) or when its number was read from text that is not wholly one.
void fitToTable(DTextLibraryTable& imported, DTextLibraryTable& table, const IONameFile& names, const std::string& name,
                ColumnReport& report)
{
    for (const IONameFile::TextRow& row : names.GetTextRows()) {
        const std::string line = "Line " + std::to_string(row.line);
        const auto* before = static_cast<const DTextLibraryTextLang*>(table.FindText(row.number));
        if (!row.taken) {
            report.remarks.push_back(repeatedRow(row));
        } else if (!before) {
            imported.RemoveText(row.number);
            report.remarks.push_back(line + " skipped: \"" + name + "\" has no text number " + row.numberText + ".");
        } else {
            ++report.taken;
            if (!ParseUInt32Strict(row.numberText))
                report.remarks.push_back(line + ": text number " + std::to_string(row.number) + " read from \"" +
                                         row.numberText + "\".");
            const auto* after = static_cast<const DTextLibraryTextLang*>(imported.FindText(row.number));
            if (after && isEmptyText(*after) && !isEmptyText(*before))
                report.remarks.push_back(line + ": text number " + std::to_string(row.number) + " emptied.");
        }
    }
    for (DBase* child = table.GetFirst(); child; child = table.GetNext())
        imported.AddText(*static_cast<DTextLibraryTextLang*>(child));
}

// How many rows each language took, and the rows skipped or taken with a remark.
void showReports(const std::vector<ColumnReport>& reports)
{
    if (reports.empty())
        return;
    std::string text;
    for (const ColumnReport& report : reports) {
        text += (text.empty() ? "" : "\n") + std::string("\"") + report.name + "\": " + std::to_string(report.taken) +
                (report.taken == 1 ? " row" : " rows") + " taken.";
        for (const std::string& remark : report.remarks)
            text += "\n" + remark;
    }
    GetUserPrompt().ShowMessage(text, LoadResString(kImportCaption), UserPrompt::Icon::Information);
}

} // namespace

bool ExportLanguageTexts(DProject& project, const LanguageTextFile& file)
{
    prepareUserTexts(project, file);
    const std::map<int32_t, DTextLibraryTable*> tables = tablesOf(project, file.kind);
    IONameFile names;
    configure(names, file);
    const bool unicode = file.encoding == LanguageTextEncoding::Unicode;
    if (!names.OpenWrite(file.path, unicode)) {
        couldNotOpen();
        return false;
    }
    names.WriteField("Index");
    for (const auto& [index, table] : tables)
        names.WriteField(table->descr.Get());
    names.WriteNewLine();

    // The numbers of the language read first, user language 0 or the current system
    // language, in ascending order.
    DTextLibraryTable* first = file.kind == 1 ? (tables.contains(0) ? tables.at(0) : nullptr)
                                              : project.GetFirstSystemTable();
    for (DBase* child = first ? first->GetFirst() : nullptr; child; child = first->GetNext()) {
        const uint32_t number = static_cast<DTextLibraryTextLang*>(child)->no.GetValue();
        names.WritePlainField(std::to_string(number));
        for (const auto& [index, table] : tables) {
            const auto* text = static_cast<const DTextLibraryTextLang*>(table->FindText(number));
            if (!text)
                continue;
            if (unicode)
                names.WriteFieldW(text->IsUnicode() ? text->textW.GetWideText() : OemToWide(text->text.Get()));
            else
                names.WriteField(text->IsUnicode() ? WideToOem(text->textW.GetWideText()) : text->text.Get());
        }
        names.WriteNewLine();
    }
    if (!names.Close()) {
        couldNotOpen();
        return false;
    }
    return true;
}

bool ImportLanguageTexts(DProject& project, const LanguageTextFile& file, const SeparatorQuestion& askSeparator)
{
    prepareUserTexts(project, file);
    IONameFile names;
    configure(names, file);
    if (!names.OpenRead(file.path))
        return false;
    const bool unicodeChosen = file.encoding == LanguageTextEncoding::Unicode;
    if (names.IsUnicode() != unicodeChosen) {
        GetUserPrompt().ShowMessage(names.IsUnicode() ? "File is in unicode but you selected OEM/ANSI."
                                                      : "File is in OEM/ANSI but you selected unicode.",
                                    "Import", UserPrompt::Icon::Warning);
        return false;
    }
    char separator = file.separator;
    if (askSeparator && !askSeparator(separator)) {
        names.Close();
        return false;
    }
    names.SetDelimiter(separator);
    std::string header;
    bool changed = false;
    std::vector<ColumnReport> reports;
    if (names.SkipToFirstLine(&header)) {
        bool updateAll = false, createAll = false;
        for (int column = 2;; ++column) {
            std::string name;
            if (!names.ReadQuotedField(header, column, name))
                break;
            // Language names are OEM texts in the project; the header is OEM only in an OEM
            // file (a UTF-16 one reads as ANSI).
            const std::string oemName = file.encoding == LanguageTextEncoding::Oem ? name : AnsiToOem(name);
            const std::map<int32_t, DTextLibraryTable*> users = tablesOf(project, 1);
            const std::map<int32_t, DTextLibraryTable*> tables = tablesOf(project, file.kind);
            DTextLibraryTable* target = nullptr;
            for (const auto& [index, table] : users)
                if (table->descr.Get() == oemName && tables.contains(index))
                    target = tables.at(index);
            if (target) {
                if (!confirmed(withName(kUpdateLanguageQuestion, name), updateAll))
                    continue;
            } else {
                if (!confirmed(withName(kCreateLanguageQuestion, name), createAll))
                    continue;
                const int32_t index = file.kind == 1
                                          ? project.AddLanguage(project.GetCurrentTextTable(), oemName)
                                          : project.AddSystemLanguage(project.GetFirstSystemTable(), oemName);
                if (index == -3 && file.kind == 0)
                    continue;
                if (index < 0)
                    break;
                changed = true;
                target = file.kind == 1 ? project.GetTextTable(index) : project.GetTextTable1200(index);
            }
            DTextLibraryTable imported(true);
            imported.uniCode.SetValue(target && target->IsUnicode());
            names.ReadTextLibrary(imported, column);
            if (!target)
                break;
            if (imported.GetCount() != target->GetCount()) {
                GetUserPrompt().ShowMessage("Import interrupted due too different number of rows.\nChoosen language contains:\t" +
                                                std::to_string(target->GetCount()) + "\nImported language contains:\t" +
                                                std::to_string(imported.GetCount()),
                                            "Import", UserPrompt::Icon::Warning);
                // The rows of numbers read before are the count's difference where no row
                // is missing.
                ColumnReport report{name, 0, {}};
                for (const IONameFile::TextRow& row : names.GetTextRows())
                    if (!row.taken)
                        report.remarks.push_back(repeatedRow(row));
                if (!report.remarks.empty())
                    reports.push_back(std::move(report));
                break;
            }
            ColumnReport report{name, 0, {}};
            fitToTable(imported, *target, names, name, report);
            reports.push_back(std::move(report));
            target->AssignTexts(imported);
            changed = true;
        }
    }
    names.Close();
    project.AdjustMultiLanguageTexts();
    project.GetLangChange().SetChanged(0);
    showReports(reports);
    return changed;
}

} // namespace td
