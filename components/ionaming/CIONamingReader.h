#pragma once
// A reader of one open name file, to which an IONaming object hands its lookups. Every
// lookup returns non-zero when it found an entry, 0 when not, and -1 when the reader can no
// longer read its file; outputs are written only when an entry was found.

#include <string>

namespace td::ionaming {

class CIONamingReader {
public:
    virtual ~CIONamingReader() = default;

    virtual std::string GetFileName() const = 0;
    virtual bool IsValid() const = 0;
    virtual int IOToName(const std::string& io, std::string& name) = 0;
    virtual int NameToIO(const std::string& name, std::string& io) = 0;
    virtual int IOToComment(const std::string& io, std::string& comment) = 0;
    // The length of the comment IOToComment gives for the address, 0 when there is none.
    virtual int GetCommentLength(const std::string& io) = 0;
    virtual int IOFindGE(const std::string& key, std::string& io, std::string& name) = 0;
    virtual int IOFindFirst(std::string& io, std::string& name) = 0;
    virtual int IOFindNext(std::string& io, std::string& name) = 0;
    virtual int IOFindPrev(std::string& io, std::string& name) = 0;
    virtual int IOFindLast(std::string& io, std::string& name) = 0;
    virtual int IOFindCurr(std::string& io, std::string& name) = 0;
    virtual int NameFindGE(const std::string& key, std::string& io, std::string& name) = 0;
    virtual int NameFindFirst(std::string& io, std::string& name) = 0;
    virtual int NameFindNext(std::string& io, std::string& name) = 0;
    virtual int NameFindPrev(std::string& io, std::string& name) = 0;
    virtual int NameFindLast(std::string& io, std::string& name) = 0;
    virtual int NameFindCurr(std::string& io, std::string& name) = 0;
};

} // namespace td::ionaming
