// Fuzz target: a text file of IEC 61131-3 declarations as the IO naming module's reader
// takes it (components/ionaming), for a MELSEC and a MEWTOCOL protocol. The views it builds
// hold each address and each name once, in strict order; every address walked is found
// again by its lookups, the walks run the same both ways, and a comment is answered by its
// length. Addresses compare whole: a lookup of an address that differs from every entry's
// (but for the case of A to Z) finds nothing.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "CIecNameFileReader.h"

#include <string>
#include <vector>

using namespace td;
using namespace td::ionaming;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

namespace {

bool equalFolded(const std::string& a, const std::string& b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// A lookup that hits found an entry of that very address.
void checkLookup(CIecNameFileReader& reader, const std::string& probe)
{
    std::string name, io, other;
    if (reader.IOToName(probe, name) != 1)
        return;
    fuzz::Require(reader.IOFindGE(probe, io, other) == 1 && equalFolded(io, probe) && other == name);
}

struct Walked {
    std::string io;
    std::string name;
};

using Step = int (CIecNameFileReader::*)(std::string&, std::string&);

std::vector<Walked> walk(CIecNameFileReader& reader, Step first, Step next)
{
    std::vector<Walked> seen;
    Walked entry;
    for (int found = (reader.*first)(entry.io, entry.name); found; found = (reader.*next)(entry.io, entry.name)) {
        fuzz::Require(found == 1);
        seen.push_back(entry);
    }
    return seen;
}

void checkReader(CIecNameFileReader& reader, AddressKeys keys)
{
    const IONameCompare address = CIONameIndex::AddressComparison(keys);
    const std::vector<Walked> byIO = walk(reader, &CIecNameFileReader::IOFindFirst, &CIecNameFileReader::IOFindNext);
    const std::vector<Walked> byName =
        walk(reader, &CIecNameFileReader::NameFindFirst, &CIecNameFileReader::NameFindNext);
    fuzz::Require(reader.IsValid() == !byIO.empty() && byName.empty() == byIO.empty());
    for (size_t i = 0; i < byIO.size(); ++i) {
        const Walked& entry = byIO[i];
        // Strictly ascending: no two entries of one address are left.
        if (i > 0)
            fuzz::Require(address(IONameEntry({}, byIO[i - 1].io), IONameEntry({}, entry.io)) < 0);
        std::string name, io, other, comment;
        fuzz::Require(entry.io.empty() || reader.IOToName(entry.io, name) == 1);
        fuzz::Require(entry.io.empty() || name == entry.name);
        fuzz::Require(reader.IOFindGE(entry.io, io, other) == 1 && io == entry.io && other == entry.name);
        // Addresses next to this one: longer, shorter, of another first character.
        for (const std::string& probe : {entry.io + "0", entry.io + "A", entry.io.substr(0, entry.io.size() - 1),
                                         "#" + entry.io.substr(1), "$" + entry.io.substr(1), "%" + entry.io})
            checkLookup(reader, probe);
        const int length = reader.GetCommentLength(entry.io);
        if (reader.IOToComment(entry.io, comment) == 1)
            fuzz::Require(int(comment.size()) == length);
        else
            fuzz::Require(length == 0);
    }
    for (size_t i = 0; i < byName.size(); ++i) {
        if (i > 0)
            fuzz::Require(CIONameIndex::CompareNames(IONameEntry(byName[i - 1].name, {}), IONameEntry(byName[i].name, {})) < 0);
        std::string io;
        fuzz::Require(byName[i].name.empty() || (reader.NameToIO(byName[i].name, io) == 1 && io == byName[i].io));
    }
    // Backwards from the last, the same entries.
    const std::vector<Walked> back = walk(reader, &CIecNameFileReader::IOFindLast, &CIecNameFileReader::IOFindPrev);
    fuzz::Require(back.size() == byIO.size());
    for (size_t i = 0; i < back.size(); ++i)
        fuzz::Require(back[i].io == byIO[byIO.size() - 1 - i].io);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::string path = fuzz::WriteInput("names.txt", data, size).string();
    const std::pair<const char*, AddressKeys> protocols[] = {{"Melsec A CPU", AddressKeys::Melsec},
                                                             {"Melsec FX CPU", AddressKeys::Melsec},
                                                             {"MEWTOCOL-COM", AddressKeys::Mewtocol}};
    for (const auto& [protocol, keys] : protocols) {
        CIecNameFileReader reader(path, protocol);
        checkReader(reader, keys);
    }
    return 0;
}
