#include "objects/lists/IONameFile.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "driverhost/DIONaming.h"
#include "driverhost/DIONamingContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/DTextLibraryText.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <algorithm>
#include <limits>

namespace td {

namespace {

constexpr uint32_t kCouldNotOpenFile = 21304;
constexpr uint32_t kAnsiConversionWarning = 904;

bool isComment(const std::string& line)
{
    return line.starts_with("//");
}

template <typename Text>
Text fieldOf(const Text& line, int n, typename Text::value_type delimiter)
{
    if (n <= 0)
        return {};
    const auto ends = [delimiter](typename Text::value_type c) { return c == delimiter || c == 0 || c == '\n'; };
    size_t at = 0;
    for (int skipped = 1; skipped < n; ++skipped) {
        while (at < line.size() && !ends(line[at]))
            ++at;
        if (at >= line.size() || line[at] != delimiter || delimiter == 0)
            return {};
        ++at;
    }
    size_t end = at;
    while (end < line.size() && !ends(line[end]))
        ++end;
    return line.substr(at, end - at);
}

// Field n (1-based) of a row of text fields as the text library files hold them:
// - as the other program writes every text: the field ends at the next delimiter or the
//   line's end, and one pair of enclosing double quotes goes;
// - escaped, as this program writes a text that form cannot carry (one holding the
//   delimiter, a line break or a NUL): the opening quote ends its line, a form the other
//   program never writes, the text follows with each quote doubled, and a lone quote
//   before a delimiter or a line end closes it; what follows up to the delimiter is the
//   text's too. An escaped field that the row does not close reads as the other program
//   reads it.
// open, when given, tells whether the row ended inside an escaped field before field n
// ended: the row goes on in the next line.
template <typename Text>
Text quotedFieldOf(const Text& line, int n, typename Text::value_type delimiter, bool* open = nullptr)
{
    const auto ends = [delimiter](typename Text::value_type c) { return c == delimiter || c == 0 || c == '\n'; };
    if (open)
        *open = false;
    size_t at = 0;
    for (int field = 1; n > 0; ++field) {
        const size_t start = at;
        Text text;
        bool escaped = at < line.size() && line[at] == '"' && (at + 1 == line.size() || line[at + 1] == '\n');
        if (escaped) {
            at += at + 1 == line.size() ? 1 : 2;
            bool closed = false;
            for (; at < line.size() && !closed; ++at) {
                const bool last = at + 1 == line.size();
                if (line[at] != '"')
                    text += line[at];
                else if (!last && line[at + 1] == '"')
                    text += line[++at];
                else if (last || ends(line[at + 1]))
                    closed = true;
                else
                    text += line[at];  // a lone quote inside the text
            }
            if (!closed) {
                if (open)
                    *open = true;
                escaped = false;
                text.clear();
                at = start;
            }
        }
        size_t end = at;
        while (end < line.size() && !ends(line[end]))
            ++end;
        if (!escaped && end - at >= 2 && line[at] == '"' && line[end - 1] == '"')
            text += line.substr(at + 1, end - at - 2);
        else
            text += line.substr(at, end - at);
        at = end;
        if (field == n)
            return text;
        if (at >= line.size() || line[at] != delimiter || delimiter == 0)
            return {};
        ++at;
    }
    return {};
}

// Whether an escaped field of the row is still open at its end.
template <typename Text>
bool openAtEnd(const Text& line, typename Text::value_type delimiter)
{
    bool open = false;
    quotedFieldOf(line, std::numeric_limits<int>::max(), delimiter, &open);
    return open;
}

// While an escaped field of the row is still open, adds a line feed and the next line to
// it. Counts the lines read in lineNumber; true when the row closes before the file ends.
template <typename Text, typename ReadLine>
bool readRestOfRow(ReadLine readLine, typename Text::value_type delimiter, Text& row, int& lineNumber)
{
    bool open = openAtEnd(row, delimiter);
    Text next;
    while (open && readLine(next)) {
        ++lineNumber;
        row += '\n';
        row += next;
        // An empty line is a line break of the text and leaves the field open.
        if (next.empty())
            continue;
        // The line goes on inside the escaped field the row left open.
        Text going(1, '"');
        going += '\n';
        open = openAtEnd(going + next, delimiter);
    }
    return !open;
}

// Reads the rest of the row whose first line is row, from the file's position on. An
// escaped text that the file never closes was none: the row is then its first line (read
// as the other program reads it), and the file goes on after that line.
template <typename Text, typename ReadLine>
void readRowFrom(CStdioFileEx& file, ReadLine readLine, typename Text::value_type delimiter, Text& row, int& lineNumber)
{
    const size_t next = file.GetPosition();
    const int first = lineNumber;
    const Text firstLine = row;
    if (!readRestOfRow(readLine, delimiter, row, lineNumber)) {
        file.SetPosition(next);
        lineNumber = first;
        row = firstLine;
    }
}

// Reads the next data row: the next line that is neither empty nor a comment, with the
// lines its escaped texts run on to. Counts the lines read in lineNumber and keeps the
// row's first in firstLine. False at the end of the file.
template <typename Text, typename ReadLine>
bool readDataRowOf(CStdioFileEx& file, ReadLine readLine, typename Text::value_type delimiter, Text& row,
                   int& lineNumber, int& firstLine)
{
    do {
        if (!readLine(row))
            return false;
        ++lineNumber;
    } while (row.empty() || (row.size() >= 2 && row[0] == '/' && row[1] == '/'));
    firstLine = lineNumber;
    readRowFrom(file, readLine, delimiter, row, lineNumber);
    return true;
}

// A text as a quoted field: as it is between double quotes where that reads back whole,
// else escaped (see quotedFieldOf).
template <typename Text>
Text asQuotedField(const Text& text, typename Text::value_type delimiter)
{
    const bool plain = std::none_of(text.begin(), text.end(), [delimiter](typename Text::value_type c) {
        return c == delimiter || c == '\n' || c == 0;
    });
    Text out(1, '"');
    if (plain) {
        out += text;
    } else {
        out += '\n';
        for (const auto c : text) {
            out += c;
            if (c == '"')
                out += c;
        }
    }
    out += '"';
    return out;
}

// The node prefix of PiC variable names ("<node>:"): the node of the last PiC list that
// named one, kept from one import to the next for the whole program run, so that a list
// without a "node:" line names its variables after the node imported before it. Empty
// until a list names a node.
std::string& picNodePrefix()
{
    static std::string prefix;
    return prefix;
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

bool IONameFile::OpenWrite(const std::string& path, bool unicode)
{
    if (m_open)
        return false;
    m_file.SetUnicode(unicode);
    m_open = m_writing = m_file.Open(path, CStdioFileEx::Mode::Write);
    return m_open;
}

bool IONameFile::OpenRead(const std::string& path)
{
    if (m_open)
        return false;
    m_open = m_file.Open(path, CStdioFileEx::Mode::Read);
    m_writing = false;
    if (!m_open)
        GetUserPrompt().ShowMessage(LoadResString(kCouldNotOpenFile), {}, UserPrompt::Icon::Warning);
    return m_open;
}

bool IONameFile::Close()
{
    if (!m_open)
        return false;
    m_open = false;
    m_writing = false;
    return m_file.Close();
}

void IONameFile::SetColumns(int name, int address, int comment)
{
    m_nameColumn = name;
    m_addressColumn = address;
    m_commentColumn = comment;
}

std::string IONameFile::toOem(const std::string& text) const
{
    return m_ansiFile ? AnsiToOem(text) : text;
}

bool IONameFile::readAnyLine(std::string& line)
{
    ++m_lineNumber;
    if (!m_file.IsUnicode())
        return m_file.ReadString(line);
    std::u16string wide;
    if (!readWideLine(wide))
        return false;
    line = WideToAnsi(wide);
    return true;
}

bool IONameFile::readWideLine(std::u16string& line)
{
    if (!m_file.ReadString(line))
        return false;
    if (!line.empty() && line.back() == u'\n')
        line.pop_back();
    return true;
}

bool IONameFile::readDataRow(std::string& row)
{
    return readDataRowOf(m_file, [this](std::string& line) { return m_file.ReadString(line); }, m_delimiter, row,
                         m_lineNumber, m_rowLine);
}

bool IONameFile::readDataRow(std::u16string& row)
{
    return readDataRowOf(m_file, [this](std::u16string& line) { return readWideLine(line); },
                         static_cast<char16_t>(static_cast<unsigned char>(m_delimiter)), row, m_lineNumber, m_rowLine);
}

bool IONameFile::GuessSeparator(char& separator)
{
    if (!canRead())
        return IsOpen();
    int tabs = 0, semicolons = 0, commas = 0, blanks = 0;
    m_file.SeekToBegin();
    // Every line counts, empty ones and those after them too.
    std::string line;
    while (readAnyLine(line)) {
        tabs += static_cast<int>(std::count(line.begin(), line.end(), '\t'));
        semicolons += static_cast<int>(std::count(line.begin(), line.end(), ';'));
        commas += static_cast<int>(std::count(line.begin(), line.end(), ','));
        blanks += static_cast<int>(std::count(line.begin(), line.end(), ' '));
    }
    if (tabs >= semicolons && tabs >= commas && tabs >= blanks)
        separator = '\t';
    else if (semicolons >= commas && semicolons >= blanks)
        separator = ';';
    else
        separator = commas > blanks ? ',' : ' ';
    return IsOpen();
}

bool IONameFile::writeLine(const std::string& line)
{
    return canWrite() && m_file.WriteString(m_ansiFile ? OemToAnsi(line) : line);
}

bool IONameFile::WriteNameList(const std::string& productName, const std::string& productVersion,
                               DIONamingContainer& list)
{
    if (!canWrite())
        return false;
    m_file.SeekToBegin();
    const int columns = std::max({m_nameColumn, m_addressColumn, m_commentColumn});
    const auto columnsLine = [&](const std::string& address, const std::string& name, const std::string& comment) {
        std::string line;
        for (int c = 1; c <= columns; ++c) {
            if (c > 1)
                line += m_delimiter;
            line += c == m_addressColumn ? address : c == m_nameColumn ? name : c == m_commentColumn ? comment : "";
        }
        return line;
    };
    bool written = m_file.WriteString("// Name file exported from " + productName + " " + productVersion + "\n") &&
                   m_file.WriteString("// " + columnsLine("Address", "Name", "Comment") + "\n");
    DContainer::Position position;
    for (DBase* child = list.GetFirst(position); child && written; child = list.GetNext(position)) {
        const auto* entry = static_cast<const DIONaming*>(child);
        written = writeLine(columnsLine(entry->GetIOAddress(), entry->GetIOName(), entry->GetIOComment()) + "\n");
    }
    return written && m_file.WriteString("\n");
}

bool IONameFile::WriteThreeFields(const std::string& a, const std::string& b, const std::string& c)
{
    return writeLine(a + m_delimiter + b + m_delimiter + c + "\n");
}

bool IONameFile::WriteFieldAndQuotedField(const std::string& a, const std::string& b)
{
    return writeLine(a + m_delimiter + "\"" + b + "\"" + m_delimiter + "\n");
}

bool IONameFile::WritePlainField(const std::string& a)
{
    return writeLine(a + m_delimiter);
}

bool IONameFile::WriteField(const std::string& a)
{
    return writeLine(asQuotedField(a, m_delimiter) + m_delimiter);
}

bool IONameFile::WriteFieldW(const std::u16string& a)
{
    const auto delimiter = static_cast<char16_t>(static_cast<unsigned char>(m_delimiter));
    return canWrite() && m_file.WriteString(asQuotedField(a, delimiter) + delimiter);
}

bool IONameFile::WriteNewLine()
{
    return writeLine("\n");
}

std::string IONameFile::GetField(const std::string& line, int n) const
{
    return fieldOf(line, n, m_delimiter);
}

std::u16string IONameFile::GetFieldW(const std::u16string& line, int n) const
{
    return fieldOf(line, n, static_cast<char16_t>(static_cast<unsigned char>(m_delimiter)));
}

std::string IONameFile::JoinFields(const std::string& line, int first, int last) const
{
    std::string joined;
    for (int n = first; n <= last; ++n)
        joined += " " + GetField(line, n);
    return joined;
}

bool IONameFile::ReadQuotedField(const std::string& line, int column, std::string& text) const
{
    text = quotedFieldOf(line, column, m_delimiter);
    return !text.empty();
}

bool IONameFile::ReadQuotedField(const std::u16string& line, int column, std::u16string& text) const
{
    text = quotedFieldOf(line, column, static_cast<char16_t>(static_cast<unsigned char>(m_delimiter)));
    return !text.empty();
}

bool IONameFile::SkipToFirstLine(std::string* first)
{
    if (!canRead())
        return false;
    m_file.SeekToBegin();
    m_lineNumber = 0;
    std::string line;
    while (readAnyLine(line)) {
        if (!trimmed(line).empty() && !isComment(line)) {
            // A name written escaped may hold line breaks, as the texts may.
            const int headerLine = m_lineNumber;
            int counted = 0;
            readRowFrom(m_file, [this](std::string& next) { return readAnyLine(next); }, m_delimiter, line, counted);
            m_lineNumber = headerLine + counted;
            if (first)
                *first = line;
            return true;
        }
    }
    return false;
}

// The header of a PiC variable list: its "node:" line names the node, its "checksum:"
// line the checksum; both go to the driver as configuration strings. Once both are
// known, the list loses the node's old variables (names containing "<node>:"). Only this
// file's own node counts, whichever of the two lines comes first.
void IONameFile::readPicHeader(DIONamingContainer& list)
{
    CPLCDriver* driver = GetPlcDriver(list.GetController());
    if (driver) {
        std::string key, value;
        driver->GetConfigurationString(0, key, value);
        driver->StartConfigurationStrings();
        driver->SetConfigurationString(key, value);
    }
    bool nodeSeen = false, checksumSeen = false;
    std::string checksum;
    std::string line;
    m_file.SeekToBegin();
    while (!(nodeSeen && checksumSeen) && m_file.ReadString(line)) {
        if (!nodeSeen && line.find("node:") != std::string::npos) {
            nodeSeen = true;
            m_node = line.size() > 5 ? line.substr(5) : std::string();
            picNodePrefix() = m_node + ":";
        } else if (!checksumSeen && line.find("checksum:") != std::string::npos) {
            checksumSeen = true;
            checksum = line.size() > 9 ? line.substr(9) : std::string();
        }
    }
    if (driver) {
        if (nodeSeen)
            driver->SetConfigurationString(m_node + "_N", m_node);
        if (checksumSeen)
            driver->SetConfigurationString(m_node + "_C", checksum);
        if (nodeSeen && checksumSeen)
            driver->EndConfigurationStrings();
    }
    if (nodeSeen && checksumSeen) {
        const std::string& prefix = picNodePrefix();
        list.RemoveChildrenIf([&prefix](const DBase& child) {
            return static_cast<const DIONaming&>(child).GetIOName().find(prefix) != std::string::npos;
        });
    }
    m_file.SeekToBegin();
}

bool IONameFile::ReadNames(DIONamingContainer& list, int format)
{
    m_linesRead = 0;
    m_linesRejected = 0;
    if (!canRead())
        return IsOpen();
    CPLCDriver* driver = GetPlcDriver(list.GetController());
    const int maxAddress = driver ? driver->MaxLenAddress() : 0;
    if (format == PicVariables)
        readPicHeader(list);
    m_file.SeekToBegin();
    std::string line;
    while (m_file.ReadString(line)) {
        if (line.empty() || isComment(line))
            continue;
        ++m_linesRead;
        std::string name, address, comment;
        if (format == PicVariables) {
            if (line.find("node:") != std::string::npos || line.find("checksum:") != std::string::npos)
                continue;
            name = toOem(GetField(line, m_nameColumn));
            address = toOem(JoinFields(line, m_addressColumn, m_addressColumn + 2).substr(1));
            comment = toOem(GetField(line, m_commentColumn + 2));
            name = picNodePrefix() + name;
            address = picNodePrefix() + address;
        } else if (format == NameList || line.starts_with("VAR_GLOBAL")) {
            name = toOem(GetField(line, m_nameColumn));
            address = toOem(GetField(line, m_addressColumn));
            comment = toOem(GetField(line, m_commentColumn));
        }
        address = trimmed(address);
        if (maxAddress > 0 && address.size() > static_cast<size_t>(maxAddress))
            address.resize(static_cast<size_t>(maxAddress));
        if (address.empty() || name.empty()) {
            ++m_linesRejected;
            continue;
        }
        DIONaming entry(list.GetController());
        entry.SetIOName(name);
        entry.SetIOAddress(address);
        entry.SetIOComment(comment);
        list.AddNew(entry);
    }
    return IsOpen();
}

bool IONameFile::ReadTextLibrary(DTextLibraryTable& table, int textColumn)
{
    m_linesRead = 0;
    m_linesRejected = 0;
    m_textRows.clear();
    if (!canRead())
        return IsOpen();
    const bool unicodeFile = m_file.IsUnicode();
    if (unicodeFile && !table.IsUnicode())
        GetUserPrompt().Ask(LoadResString(kAnsiConversionWarning), {}, UserPrompt::Buttons::OkCancel,
                            UserPrompt::Icon::Information, UserPrompt::Answer::Ok);
    if (!SkipToFirstLine())
        return IsOpen();
    while (true) {
        std::string numberText;
        std::u16string wideText;
        std::string text;
        if (unicodeFile) {
            std::u16string row;
            if (!readDataRow(row))
                break;
            numberText = WideToAnsi(GetFieldW(row, m_nameColumn));
            ReadQuotedField(row, textColumn, wideText);
        } else {
            std::string row;
            if (!readDataRow(row))
                break;
            numberText = toOem(GetField(row, m_nameColumn));
            ReadQuotedField(row, textColumn, text);
            text = toOem(text);
        }
        ++m_linesRead;
        // The number as atol reads it: "3x" is 3, "-1" the number 2^32 - 1.
        const auto number = static_cast<uint32_t>(ParseLong32(numberText));
        const bool taken = !table.FindText(number);
        m_textRows.push_back({m_rowLine, trimmed(numberText), number, taken});
        if (!taken) {
            ++m_linesRejected;
            continue;
        }
        DTextLibraryTextLang entry;
        entry.SetNumber(number);
        if (table.IsUnicode()) {
            entry.textW.SetWideText(unicodeFile ? wideText : OemToWide(text));
            entry.uniCode.SetValue(true);
        } else {
            entry.text.SetText(unicodeFile ? WideToOem(wideText) : text);
        }
        table.AddText(entry);
    }
    return IsOpen();
}

} // namespace td
