#pragma once
// Reads a text file of IEC 61131-3 declarations as MELSEC and NAiS programming tools write
// them: the names declared AT a directly represented address in the VAR_GLOBAL blocks of a
// CONFIGURATION's RESOURCE, with their (* *) comments. Each address is turned into the
// PLC's own device notation (MELSEC, or MEWTOCOL when the protocol name begins with
// "MEWTOCOL-COM"). The file is read whole when the reader is made; a file that cannot be
// read or declares no entry gives an invalid reader.

#include "CIONameIndex.h"
#include "CIONamingReader.h"

#include <string>
#include <vector>

namespace td::ionaming {

class CIecNameFileReader : public CIONamingReader {
public:
    CIecNameFileReader(const std::string& path, const std::string& protocol);

    // A directly represented address ("%IX0", "%MW5.100") in the device notation of the
    // protocol; unknown forms stay as written, and forms that name no device give the
    // empty text.
    static std::string MapAddress(const std::string& address, const std::string& protocol);

    std::string GetFileName() const override { return m_path; }
    bool IsValid() const override { return m_index.IsBuilt(); }
    int IOToName(const std::string& io, std::string& name) override;
    int NameToIO(const std::string& name, std::string& io) override;
    int IOToComment(const std::string& io, std::string& comment) override;
    int GetCommentLength(const std::string& io) override;
    int IOFindGE(const std::string& key, std::string& io, std::string& name) override;
    int IOFindFirst(std::string& io, std::string& name) override { return give(m_index.IO().First(), io, name); }
    int IOFindNext(std::string& io, std::string& name) override { return give(m_index.IO().Next(), io, name); }
    int IOFindPrev(std::string& io, std::string& name) override { return give(m_index.IO().Prev(), io, name); }
    int IOFindLast(std::string& io, std::string& name) override { return give(m_index.IO().Last(), io, name); }
    int IOFindCurr(std::string& io, std::string& name) override { return give(m_index.IO().Curr(), io, name); }
    int NameFindGE(const std::string& key, std::string& io, std::string& name) override;
    int NameFindFirst(std::string& io, std::string& name) override { return give(m_index.Names().First(), io, name); }
    int NameFindNext(std::string& io, std::string& name) override { return give(m_index.Names().Next(), io, name); }
    int NameFindPrev(std::string& io, std::string& name) override { return give(m_index.Names().Prev(), io, name); }
    int NameFindLast(std::string& io, std::string& name) override { return give(m_index.Names().Last(), io, name); }
    int NameFindCurr(std::string& io, std::string& name) override { return give(m_index.Names().Curr(), io, name); }

private:
    struct Token {
        std::string text;
        int line;
    };
    // A comment that opens and closes on one line.
    struct Comment {
        int line;
        std::string text;
        bool alone;  // nothing but comments on its line
    };
    struct Declared {
        IONameEntry* entry;
        int line;
    };

    void readTokens(const std::string& content);
    void tokenizeSegment(std::string_view segment, int line);
    void parse(const std::string& protocol);
    size_t parseGlobalBlock(size_t at, const std::string& protocol);
    void attachComments();
    static int give(const IONameEntry* entry, std::string& io, std::string& name);

    std::string m_path;
    CIONameIndex m_index;
    // Only while the file is read.
    std::vector<Token> m_tokens;
    std::vector<Comment> m_comments;
    std::vector<Declared> m_declared;
};

} // namespace td::ionaming
