// Fuzz target: a name file of another tool as the name list import reads it, in each of
// its formats, with its delimiter detected, and as a text library file. Every line read is
// either an entry or counted as rejected.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"

#include "driverhost/DIONamingContainer.h"
#include "objects/lists/DTextLibraryTable.h"
#include "objects/lists/IONameFile.h"

#include <fstream>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PrepareEnvironment();
    const std::string path = (fuzz::WorkFolder() / "names.txt").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const int format : {IONameFile::NameList, IONameFile::PicVariables, IONameFile::FpwinProCsv}) {
        IONameFile file;
        file.SetOemConversion();
        fuzz::Require(file.OpenRead(path));
        char delimiter = '\t';
        fuzz::Require(file.GuessSeparator(delimiter));
        file.SetDelimiter(delimiter);
        DIONamingContainer list(1);
        fuzz::Require(file.ReadNames(list, format));
        fuzz::Require(file.GetLinesRejected() <= file.GetLinesRead());
        fuzz::Require(list.GetCount() <= file.GetLinesRead());
    }
    for (const bool unicode : {false, true}) {
        IONameFile file;
        fuzz::Require(file.OpenRead(path));
        DTextLibraryTable table(true);
        table.uniCode.SetValue(unicode);
        fuzz::Require(file.ReadTextLibrary(table, 2));
        fuzz::Require(file.GetLinesRejected() <= file.GetLinesRead());
    }
    return 0;
}
