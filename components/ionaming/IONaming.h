/*
 * Adapts a reader's int results to an interface that reports through a found argument. The
 * protocol is set first, PutFileName then selects the reader, and the lookups and walks share that
 * one reader, so a walk continues from where earlier calls left it. A new PutFileName that gets
 * past its access test drops the old reader.
 */
#pragma once
// The module's IO naming object: opens a name file with the first reader that can read it
// (the MELSEC name database through medocnames, else IEC 61131-3 declarations) and hands
// every lookup to that reader.

#include "CIONamingReader.h"
#include "IIONaming.h"

#include <memory>
#include <string>

namespace td::ionaming {

class IONaming : public IIONaming {
public:
    IONaming(IONamingMessage message, void* context) : m_message(message), m_context(context) {}

    std::string GetFileName() override { return m_fileName; }
    bool PutFileName(const std::string& path) override;
    // Asks the reader each time, because one that was accepted can become invalid later, when a
    // changed database fails to reopen.
    long GetValid() override { return m_reader && m_reader->IsValid() ? 1 : 0; }
    void NameToIO(const std::string& name, std::string& io, long& found) override;
    void IOToName(const std::string& io, std::string& name, long& found) override;
    void IOToComment(const std::string& io, std::string& comment, long& found) override;
    // Leaves the long argument as the caller set it.
    void NameGetDataType(const std::string&, long&) override {}
    void IOFindGE(const std::string& key, std::string& io, std::string& name, long& found) override;
    void IOFindFirst(std::string& io, std::string& name, long& found) override;
    void IOFindNext(std::string& io, std::string& name, long& found) override;
    void IOFindPrev(std::string& io, std::string& name, long& found) override;
    void IOFindLast(std::string& io, std::string& name, long& found) override;
    void IOFindCurr(std::string& io, std::string& name, long& found) override;
    void NameFindGE(const std::string& key, std::string& io, std::string& name, long& found) override;
    void NameFindFirst(std::string& io, std::string& name, long& found) override;
    void NameFindNext(std::string& io, std::string& name, long& found) override;
    void NameFindPrev(std::string& io, std::string& name, long& found) override;
    void NameFindLast(std::string& io, std::string& name, long& found) override;
    void NameFindCurr(std::string& io, std::string& name, long& found) override;
    std::string GetStrProtocol() override { return m_protocol; }
    // Only stores the text; a reader already open is not rebuilt.
    void PutStrProtocol(const std::string& protocol) override { m_protocol = protocol; }
    std::string GetStrPLCModel() override { return m_model; }
    void PutStrPLCModel(const std::string& model) override { m_model = model; }

private:
    using Walk = int (CIONamingReader::*)(std::string& io, std::string& name);
    using Search = int (CIONamingReader::*)(const std::string& key, std::string& io, std::string& name);

    void show(const char* format, const std::string& path) const;
    void walk(Walk walk, std::string& io, std::string& name, long& found);
    void search(Search search, const std::string& key, std::string& io, std::string& name, long& found);

    // May be null, in which case show stays silent.
    IONamingMessage m_message;
    // Handed back unchanged as the callback's first argument; this class neither reads nor frees
    // it.
    void* m_context;
    std::string m_protocol;
    std::string m_model;
    // Set before the file is tested, so it names the last path asked for even when PutFileName
    // returned false.
    std::string m_fileName;
    std::unique_ptr<CIONamingReader> m_reader;
};

} // namespace td::ionaming
