// A stand-in for the outside medocnames library: a "database" is a text file whose first
// line is MEDOCDB, then one "address<tab>name<tab>comment" line an entry, in OEM bytes and
// in address order. A file whose first line is LOCKED is refused with EACCES, any other
// is refused plainly. Every call is logged for the tests to read.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps each opened database in memory under an integer handle, with its entries in address order
// and again in name order. The exported calls note themselves in the log, then place a cursor by
// exact lookup or by a step, and copy the entry under it into the caller's buffers. A result of 0
// means nothing was found and leaves those buffers as they were. Databases, handle counter and log
// are shared by the whole process without locking.
struct Entry {
    std::string io, name, comment;
};

struct Database {
    std::vector<Entry> byIO, byName;
    // Each cursor is an index into its own list, and -1 means no current entry. A lookup by name
    // therefore never moves the address walk.
    int ioCursor = -1, nameCursor = -1;
};

std::map<int, Database> databases;
// Goes up with each successful open and is never reset, so a reopened file gets a new number: 7,
// then 8.
int nextHandle = 7;
std::string log;

void note(const std::string& text)
{
    log += text + "\n";
}

void put(char* buffer, const std::string& text, size_t size)
{
    // strncpy writes no terminator when the text fills the space, hence the next line. It also
    // pads with zeros up to the limit, so the buffer must really have size bytes: a size of 30
    // leaves 29 characters.
    std::strncpy(buffer, text.c_str(), size - 1);
    buffer[size - 1] = '\0';
}

int give(const std::vector<Entry>& entries, int cursor, char* io, char* name)
{
    if (cursor < 0 || cursor >= static_cast<int>(entries.size()))
        return 0;
    put(io, entries[static_cast<size_t>(cursor)].io, 100);
    put(name, entries[static_cast<size_t>(cursor)].name, 100);
    return 1;
}

// Compares bytes exactly and takes the first of several equal keys. A match moves the cursor of
// the list searched, so that a walk can go on from there; a miss leaves it. The pointer holds
// until the database is closed.
const Entry* find(int handle, const std::string& key, bool byName)
{
    // An unknown handle gets an empty database here, so the lookup finds nothing.
    auto& db = databases[handle];
    auto& entries = byName ? db.byName : db.byIO;
    for (size_t i = 0; i < entries.size(); ++i)
        if ((byName ? entries[i].name : entries[i].io) == key) {
            (byName ? db.nameCursor : db.ioCursor) = static_cast<int>(i);
            return &entries[i];
        }
    return nullptr;
}

int step(int handle, bool byName, int how, char* io, char* name)
{
    auto& db = databases[handle];
    auto& entries = byName ? db.byName : db.byIO;
    int& cursor = byName ? db.nameCursor : db.ioCursor;
    const int count = static_cast<int>(entries.size());
    switch (how) {
    case 0: cursor = count ? 0 : -1; break;
    // Stepping past the last entry loses the position: with two entries the cursor goes 0, 1, -1
    // and stays at -1 until a lookup or a first or last step sets it.
    case 1: cursor = cursor < 0 || cursor + 1 >= count ? -1 : cursor + 1; break;
    case 2: cursor = cursor < 0 ? -1 : cursor - 1; break;
    // An empty list gives -1 here without a check of its own.
    case 3: cursor = count - 1; break;
    default: break;
    }
    return give(entries, cursor, io, name);
}

} // namespace

extern "C" {

const char* medocFixtureLog()
{
    // The pointer is good only until the next logged call or clearing, so the tests copy the text
    // at once.
    return log.c_str();
}

void medocFixtureClearLog()
{
    log.clear();
}

int nmMEDOCOpen(const char* path)
{
    // Noted before the file is read, so refused opens appear in the log too.
    note(std::string("Open ") + path);
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!std::getline(file, line) || line != "MEDOCDB") {
        if (line == "LOCKED")
            errno = EACCES;
        return -1;
    }
    Database db;
    while (std::getline(file, line)) {
        const size_t tab1 = line.find('\t');
        // Without a first tab, tab1 + 1 wraps round to 0 and this search finds nothing either; the
        // test below then drops the line.
        const size_t tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos)
            continue;
        // The comment is everything after the second tab, and may be empty, as in "X0, tab,
        // Renamed, tab".
        db.byIO.push_back({line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)});
    }
    db.byName = db.byIO;
    // The order is by byte value, so capitals come before small letters and OEM letters after
    // both.
    std::sort(db.byName.begin(), db.byName.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    databases[nextHandle] = db;
    return nextHandle++;
}

void nmMEDOCClose(int handle)
{
    note("Close " + std::to_string(handle));
    databases.erase(handle);
}

int nmMEDOCIOToName(int handle, char* io, char* name)
{
    note("IOToName " + std::to_string(handle) + " " + io);
    const Entry* entry = find(handle, io, false);
    if (entry)
        put(name, entry->name, 100);
    // Any non-zero result means found; 5 instead of 1 lets a test see that the module passes the
    // number on unchanged.
    return entry ? 5 : 0;
}

int nmMEDOCNameToIO(int handle, char* name, char* io)
{
    note("NameToIO " + std::to_string(handle) + " " + name);
    const Entry* entry = find(handle, name, true);
    if (entry)
        put(io, entry->io, 100);
    return entry ? 1 : 0;
}

int nmMEDOCIOToComment(int handle, char* io, char* comment)
{
    note("IOToComment " + std::to_string(handle) + " " + io);
    const Entry* entry = find(handle, io, false);
    // The limit of 30 includes the terminator, so a comment of 40 characters comes back as 29.
    if (entry)
        put(comment, entry->comment, 30);
    return entry ? 1 : 0;
}

int nmMEDOCIOFindGE(int handle, char* key, char* io, char* name)
{
    note("IOFindGE " + std::to_string(handle) + " " + key);
    const Entry* entry = find(handle, key, false);
    // find has just set the cursor, so give copies the matched entry.
    return entry ? give(databases[handle].byIO, databases[handle].ioCursor, io, name) : 0;
}

int nmMEDOCNameFindGE(int handle, char* key, char* io, char* name)
{
    note("NameFindGE " + std::to_string(handle) + " " + key);
    const Entry* entry = find(handle, key, true);
    return entry ? give(databases[handle].byName, databases[handle].nameCursor, io, name) : 0;
}

// The walk calls log only their name, without the handle. The flag picks the list and its cursor,
// the number the move: 0 first, 1 next, 2 previous, 3 last, 4 stay.
int nmMEDOCIOFindFirst(int h, char* io, char* name) { note("IOFindFirst"); return step(h, false, 0, io, name); }
int nmMEDOCIOFindNext(int h, char* io, char* name) { note("IOFindNext"); return step(h, false, 1, io, name); }
int nmMEDOCIOFindPrev(int h, char* io, char* name) { note("IOFindPrev"); return step(h, false, 2, io, name); }
int nmMEDOCIOFindLast(int h, char* io, char* name) { note("IOFindLast"); return step(h, false, 3, io, name); }
int nmMEDOCIOFindCurr(int h, char* io, char* name) { note("IOFindCurr"); return step(h, false, 4, io, name); }
int nmMEDOCNameFindFirst(int h, char* io, char* name) { note("NameFindFirst"); return step(h, true, 0, io, name); }
int nmMEDOCNameFindNext(int h, char* io, char* name) { note("NameFindNext"); return step(h, true, 1, io, name); }
int nmMEDOCNameFindPrev(int h, char* io, char* name) { note("NameFindPrev"); return step(h, true, 2, io, name); }
int nmMEDOCNameFindLast(int h, char* io, char* name) { note("NameFindLast"); return step(h, true, 3, io, name); }
int nmMEDOCNameFindCurr(int h, char* io, char* name) { note("NameFindCurr"); return step(h, true, 4, io, name); }

} // extern "C"
