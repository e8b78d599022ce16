#pragma once
// Reads the name database of a MELSEC programming tool through the outside library
// medocnames (libmedocnames.so beside this module, loaded on first need). Keys go to the
// library in the OEM code page and results come back in the ANSI code page; a database
// written since it was opened is opened again by the next lookup that starts a search.
// Without the library, or when the library cannot open the path, the reader is invalid.

#include "CIONamingReader.h"

#include <ctime>
#include <string>

namespace td::ionaming {

class CMedocNameFileReader : public CIONamingReader {
public:
    explicit CMedocNameFileReader(const std::string& path);
    ~CMedocNameFileReader() override;
    CMedocNameFileReader(const CMedocNameFileReader&) = delete;
    CMedocNameFileReader& operator=(const CMedocNameFileReader&) = delete;

    // The library's comments are at most this long.
    static constexpr int kCommentLength = 29;

    // The file error (errno) of the library's refused open, 0 when it opened.
    int OpenError() const { return m_openError; }

    std::string GetFileName() const override { return m_path; }
    bool IsValid() const override { return m_handle != -1; }
    int IOToName(const std::string& io, std::string& name) override;
    int NameToIO(const std::string& name, std::string& io) override;
    int IOToComment(const std::string& io, std::string& comment) override;
    int GetCommentLength(const std::string&) override { return kCommentLength; }
    int IOFindGE(const std::string& key, std::string& io, std::string& name) override;
    int IOFindFirst(std::string& io, std::string& name) override;
    int IOFindNext(std::string& io, std::string& name) override;
    int IOFindPrev(std::string& io, std::string& name) override;
    int IOFindLast(std::string& io, std::string& name) override;
    int IOFindCurr(std::string& io, std::string& name) override;
    int NameFindGE(const std::string& key, std::string& io, std::string& name) override;
    int NameFindFirst(std::string& io, std::string& name) override;
    int NameFindNext(std::string& io, std::string& name) override;
    int NameFindPrev(std::string& io, std::string& name) override;
    int NameFindLast(std::string& io, std::string& name) override;
    int NameFindCurr(std::string& io, std::string& name) override;

private:
    using Walk = int (*)(int handle, char* io, char* name);
    using Search = int (*)(int handle, char* key, char* io, char* name);

    void open();
    // Opens the database again when its file changed; false when the reader is invalid.
    bool reopenIfChanged();
    int walk(Walk function, bool startsSearch, std::string& io, std::string& name);
    int search(Search function, const std::string& key, std::string& io, std::string& name);

    std::string m_path;
    int m_handle = -1;
    int m_openError = 0;
    std::time_t m_modified = 0;
};

} // namespace td::ionaming
