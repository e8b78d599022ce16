/*
 * Builds the control's type description from constant tables that point to one another: members
 * belong to an interface, and interfaces to the class. Each table must therefore be defined before
 * the one that refers to it. All of them share one help file.
 */
#pragma once
// The compiled-in type description of the catalogue control: IJQCatalogue and the class
// JQCatalogue with the library's help file and topics.

#include "ConnectionPoints.h"
#include "IJQCatalogue.h"

namespace td::objshelf {

inline constexpr const char* kCatalogueHelpFile = "help.chm";

// Active and BackColor each have two entries with the same id, one to read and one to write; the
// member kind tells them apart, so a lookup by id alone is ambiguous.
inline constexpr TypeMember kCatalogueMembers[] = {
    {DISPID_OPENCATALOGUESTRINGS, "GetOpenCatalogueStrings", "pVal", MemberKind::PropertyGet, 0},
    {2, "Close", "", MemberKind::Method, 410001},
    {3, "Open", "FileName", MemberKind::Method, 410002},
    {4, "Active", "pVal", MemberKind::PropertyGet, 410003},
    {4, "Active", "newVal", MemberKind::PropertyPut, 410003},
    {5, "ActiveName", "pVal", MemberKind::PropertyGet, 410004},
    {6, "Lock", "", MemberKind::Method, 410005},
    {7, "Unlock", "", MemberKind::Method, 410006},
    {8, "SetIcon", "IconName", MemberKind::Method, 410007},
    {DISPID_BACKCOLOR, "BackColor", "pclr", MemberKind::PropertyGet, 410008},
    {DISPID_BACKCOLOR, "BackColor", "clr", MemberKind::PropertyPut, 410008},
    {10, "IsLocked", "", MemberKind::Method, 410009},
};

inline constexpr TypeInfo kCatalogueInterfaceInfo{IID_IJQCatalogue, "IJQCatalogue", "IJQCatalogue Interface",
                                                  kCatalogueMembers, kCatalogueHelpFile, 0};
inline constexpr TypeInfo kCatalogueEventsInfo{DIID__IJQCatalogueEvents, "_IJQCatalogueEvents",
                                               "_IJQCatalogueEvents Interface", {}, kCatalogueHelpFile, 0};
// Both entries are marked as default because there is one default per direction: IJQCatalogue is
// the interface clients call, and the one flagged as source is implemented by clients and called
// by the control.
inline constexpr ImplementedInterface kCatalogueInterfaces[] = {
    {&kCatalogueInterfaceInfo, IMPLTYPEFLAG_FDEFAULT},
    {&kCatalogueEventsInfo, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
};
// The class lists no members of its own; they are reached through kCatalogueInterfaces.
inline constexpr TypeInfo kCatalogueClassInfo{CLSID_JQCatalogue, "JQCatalogue", "JQCatalogue Class", {},
                                              kCatalogueHelpFile, 410000, kCatalogueInterfaces};

} // namespace td::objshelf
