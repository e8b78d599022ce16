#pragma once
// The delimited text files through which IO name lists travel to and from other tools: the
// program's own name list file, the plain delimited lists of other tools, the PiC
// programming tool's variable lists (with configuration values for the PiC drivers), the
// FPWIN Pro CSV variable list, and the lines of the text library files. A short-lived
// object of one export or import: set delimiter, columns and code page, open, write or
// read, close.

#include "platform/CStdioFileEx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace td {

class DIONamingContainer;
class DTextLibraryTable;

class IONameFile {
public:
    enum Format { NameList = 0, PicVariables = 1, FpwinProCsv = 2 };

    IONameFile() = default;
    ~IONameFile() { Close(); }
    IONameFile(const IONameFile&) = delete;
    IONameFile& operator=(const IONameFile&) = delete;

    // Creates the file anew (saved on Close); writes lines in UTF-16 when unicode.
    bool OpenWrite(const std::string& path, bool unicode = false);
    // On failure tells the user "Could not open file.".
    bool OpenRead(const std::string& path);
    // Saves a file being written; true when something was open and, when writing, saved.
    bool Close();
    bool IsOpen() const { return m_open; }
    bool IsUnicode() const { return m_file.IsUnicode(); }

    void SetDelimiter(char delimiter) { m_delimiter = delimiter; }
    // 1-based columns of the name (the text library: the text number), address and comment.
    void SetColumns(int name, int address, int comment);
    // The file's texts are in the ANSI code page: converted from OEM when written, to OEM
    // when read.
    void SetOemConversion() { m_ansiFile = true; }
    int GetLinesRead() const { return m_linesRead; }
    int GetLinesRejected() const { return m_linesRejected; }

    // Tab, semicolon, comma or blank, after the counts of the whole file: tab when it has
    // no fewer tabs than any other, else semicolon when no fewer than commas and blanks,
    // else comma when more than blanks, else blank (tab when it has none of them).
    // Returns IsOpen.
    bool GuessSeparator(char& separator);

    bool WriteNameList(const std::string& productName, const std::string& productVersion,
                       DIONamingContainer& list);
    bool WriteThreeFields(const std::string& a, const std::string& b, const std::string& c);
    bool WriteFieldAndQuotedField(const std::string& a, const std::string& b);
    bool WritePlainField(const std::string& a);
    // The text in double quotes as it is, and the delimiter. A text that would not read
    // back so (one holding the delimiter, a line break or a NUL) is written escaped: the
    // opening quote ends its line, each quote of the text is doubled, and its line breaks
    // stay inside the quotes (an LF written CR LF, as every line end).
    bool WriteField(const std::string& a);
    bool WriteFieldW(const std::u16string& a);
    bool WriteNewLine();

    // Field n (1-based) of the line; empty for n below 1 or beyond the last delimiter.
    std::string GetField(const std::string& line, int n) const;
    std::u16string GetFieldW(const std::u16string& line, int n) const;
    // The fields first to last, each after one blank.
    std::string JoinFields(const std::string& line, int first, int last) const;
    // The field of a row of quoted fields (as WriteField writes them): it ends at the next
    // delimiter or the line's end, one pair of enclosing quotes removed; an escaped one
    // runs from its line's end to its closing quote, and holds doubled quotes. True when
    // not empty.
    bool ReadQuotedField(const std::string& line, int column, std::string& text) const;
    bool ReadQuotedField(const std::u16string& line, int column, std::u16string& text) const;

    // Reads from the start up to and including the first line that is neither empty nor
    // a comment ("//"), with the lines its escaped fields run on to; true when there is
    // one, which goes to line (ANSI for a UTF-16 file).
    bool SkipToFirstLine(std::string* line = nullptr);
    // Appends the file's names to the list (format: NameList, PicVariables or
    // FpwinProCsv); counts the lines read and those that gave no name or no address.
    // Returns IsOpen. A UTF-16 file gives no names.
    bool ReadNames(DIONamingContainer& list, int format);
    // One data row of a text library file as ReadTextLibrary read it: the line (1-based)
    // it begins in, its number as written and as read, and whether its text was taken (a
    // number read before keeps the text of its first row).
    struct TextRow {
        int line = 0;
        std::string numberText;
        uint32_t number = 0;
        bool taken = false;
    };

    // Adds the texts of the rows after the header line to the table: the number from the
    // name column (read as atol reads it), the text from textColumn; a number that is
    // there already keeps its text, and its row counts as rejected. A row goes on over the
    // line breaks inside its escaped texts. Returns IsOpen.
    bool ReadTextLibrary(DTextLibraryTable& table, int textColumn);
    const std::vector<TextRow>& GetTextRows() const { return m_textRows; }

private:
    bool canWrite() const { return m_open && m_writing; }
    bool canRead() const { return m_open && !m_writing; }
    bool writeLine(const std::string& line);
    std::string toOem(const std::string& text) const;
    // The next line without its end, 8-bit or UTF-16 after the file (UTF-16 as ANSI).
    bool readAnyLine(std::string& line);
    // The next line of a UTF-16 file without its LF.
    bool readWideLine(std::u16string& line);
    // The next data row after the header (ReadTextLibrary), 8-bit or UTF-16 after the file.
    bool readDataRow(std::string& row);
    bool readDataRow(std::u16string& row);
    void readPicHeader(DIONamingContainer& list);

    CStdioFileEx m_file;
    bool m_open = false;
    bool m_writing = false;
    bool m_ansiFile = false;
    char m_delimiter = '\t';
    int m_nameColumn = 1;
    int m_addressColumn = 2;
    int m_commentColumn = 3;
    int m_linesRead = 0;
    int m_linesRejected = 0;
    // Lines read since the file's start, and the first line of the last data row read.
    int m_lineNumber = 0;
    int m_rowLine = 0;
    std::vector<TextRow> m_textRows;
    std::string m_node = "0";
};

} // namespace td
