/*
 * Chooses a reader for a name file and passes lookups on to it. PutFileName tests access, tries
 * the library database, then the text declarations, and reports a failure through the message
 * callback. The lookups clear their outputs first and then copy the reader's int result into
 * found, so without a reader the caller gets empty strings and 0. Key and output must be different
 * strings, or the clearing would wipe the key.
 */
#include "IONaming.h"

#include "CIecNameFileReader.h"
#include "CMedocNameFileReader.h"
#include "ProtocolRules.h"

#include <cerrno>
#include <unistd.h>

namespace td::ionaming {

// Replaces the first %s as plain text, so percent signs in the path have no effect. Without a
// callback nothing is reported.
void IONaming::show(const char* format, const std::string& path) const
{
    if (!m_message)
        return;
    std::string text = format;
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, path);
    m_message(m_context, "I/O Naming", text.c_str());
}

bool IONaming::PutFileName(const std::string& path)
{
    m_fileName = path;
    // The protocol changes only the wording of messages here, not the order in which readers are
    // tried.
    const bool mewtocol = IsMewtocol(m_protocol);
    if (::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), R_OK) != 0) {
        // The first failing access call ends the condition, so errno belongs to that call.
        show(errno == ENOENT ? "The file %s does not exist" : "Can't access file %s", path);
        return false;
    }
    // From here on a failure leaves the object without a reader.
    m_reader.reset();
    bool shown = false;
    auto medoc = std::make_unique<CMedocNameFileReader>(path);
    if (medoc->IsValid()) {
        m_reader = std::move(medoc);
    } else {
        // A refusal is reported at once, yet the text reader still gets its turn. The flag shown
        // then holds back the second message if that fails too.
        if (medoc->OpenError() == EACCES) {
            show(mewtocol ? "Cannot open NAiS Control name file %s."
                          : "Cannot open MELSEC MEDOC name file %s.\nIs the project open in MELSEC MEDOC?",
                 path);
            shown = true;
        }
        medoc.reset();
        // The protocol is handed over here, so PutStrProtocol must come before PutFileName to
        // reach this reader.
        m_reader = std::make_unique<CIecNameFileReader>(path, m_protocol);
    }
    if (m_reader->IsValid())
        return true;
    m_reader.reset();
    if (!shown)
        show(mewtocol ? "The file %s is not a valid namefile for NAiS Control"
                      : "The file %s is not a valid namefile for MELSEC MEDOC or MM+",
             path);
    return false;
}

void IONaming::NameToIO(const std::string& name, std::string& io, long& found)
{
    found = 0;
    io.clear();
    if (m_reader)
        found = m_reader->NameToIO(name, io);
}

void IONaming::IOToName(const std::string& io, std::string& name, long& found)
{
    found = 0;
    name.clear();
    if (m_reader)
        found = m_reader->IOToName(io, name);
}

void IONaming::IOToComment(const std::string& io, std::string& comment, long& found)
{
    found = 0;
    comment.clear();
    // A comment length of 0 skips the reader and leaves found at 0.
    if (m_reader && m_reader->GetCommentLength(io) != 0)
        found = m_reader->IOToComment(io, comment);
}

void IONaming::walk(Walk walk, std::string& io, std::string& name, long& found)
{
    found = 0;
    io.clear();
    name.clear();
    // The member pointers name virtual methods, so the call reaches the override of whichever
    // reader is open.
    if (m_reader)
        found = (m_reader.get()->*walk)(io, name);
}

void IONaming::search(Search search, const std::string& key, std::string& io, std::string& name, long& found)
{
    found = 0;
    io.clear();
    name.clear();
    if (m_reader)
        found = (m_reader.get()->*search)(key, io, name);
}

void IONaming::IOFindGE(const std::string& key, std::string& io, std::string& name, long& found)
{
    search(&CIONamingReader::IOFindGE, key, io, name, found);
}

void IONaming::IOFindFirst(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::IOFindFirst, io, name, found);
}

void IONaming::IOFindNext(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::IOFindNext, io, name, found);
}

void IONaming::IOFindPrev(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::IOFindPrev, io, name, found);
}

void IONaming::IOFindLast(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::IOFindLast, io, name, found);
}

void IONaming::IOFindCurr(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::IOFindCurr, io, name, found);
}

void IONaming::NameFindGE(const std::string& key, std::string& io, std::string& name, long& found)
{
    search(&CIONamingReader::NameFindGE, key, io, name, found);
}

void IONaming::NameFindFirst(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::NameFindFirst, io, name, found);
}

void IONaming::NameFindNext(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::NameFindNext, io, name, found);
}

void IONaming::NameFindPrev(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::NameFindPrev, io, name, found);
}

void IONaming::NameFindLast(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::NameFindLast, io, name, found);
}

void IONaming::NameFindCurr(std::string& io, std::string& name, long& found)
{
    walk(&CIONamingReader::NameFindCurr, io, name, found);
}

} // namespace td::ionaming

// The module's one export.
extern "C" __attribute__((visibility("default"))) td::IIONaming* IONamingCreate(td::IONamingMessage message, void* context)
{
    // The module keeps no record of the object, so its release falls to the caller. It has no
    // reader until PutFileName succeeds.
    return new td::ionaming::IONaming(message, context);
}
