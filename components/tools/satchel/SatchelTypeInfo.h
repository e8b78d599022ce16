/*
 * Constant tables give each method its number, its name and its arguments as one comma-separated
 * text, and the TypeInfo records tie these to an id, a name and a help text. Each interface record
 * takes its member table, so the tables are defined first. Everything is inline constexpr, so the
 * files that include the header share one definition.
 */
#pragma once
// The compiled-in type descriptions of the property bag server (its type library
// SATCHELLib): what IDispatch hands out for the two classes.

#include "ISatchel.h"

namespace td::satchel {

inline constexpr TypeMember kSatchelMembers[] = {
    {1, "ReadFromStream", "pStream"},
    {2, "WriteToStream", "pStream"},
    {3, "SetObject", "strName, pUnknown"},
    {4, "WriteToFile", "strFilename"},
    {5, "ReadFromFile", "bstrFilename"},
    {6, "LoadObjectFromFile", "strFilename, pExistingObject"},
    {7, "SaveObjectToFile", "strFilename, pObject, strObjectname"},
    {8, "Clear", ""},
    {9, "LoadObjectFromStream", "pStream, pExistingObject"},
    {10, "SaveObjectToStream", "pStream, pObject, strObjectname"},
    {11, "SetClientSite", "pClientSite"},
    {12, "CreationFlag", "JQFileCreationFlag"},
    {13, "ReadTopLevelOnly", "long"},
    {14, "RunOnly", "long"},
    {15, "SetNotificationObject", "pNotificationObject"},
    {16, "UseEncodeDecode", "long"},
};

// Numbering starts again at 1, so a number means something only together with its interface: 1 is
// Open here and ReadFromStream above.
inline constexpr TypeMember kFileStreamMembers[] = {
    {1, "Open", "strFilename, AccessFlags, CreateFlags"},
    {2, "Close", ""},
    {3, "Filename", "text"},
};

inline constexpr TypeInfo kSatchelInterfaceInfo{IID_IJQSatchel, "IJQSatchel", "IJQSatchel Interface", kSatchelMembers};
inline constexpr TypeInfo kFileStreamInterfaceInfo{IID_IJQFileStream, "IJQFileStream", "IJQFileStream Interface",
                                                   kFileStreamMembers};
inline constexpr TypeInfo kLibraryInfo{LIBID_SATCHELLib, "SATCHELLib", "Satchel 1.0 Type Library", {}};

} // namespace td::satchel
