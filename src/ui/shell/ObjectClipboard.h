#pragma once
// Project objects on the system clipboard, under one private format whose name carries the
// program's product and file version, so that only builds of the same version exchange
// objects. The bytes are the stream of project/ObjectClipboard.h.

#include <cstdint>
#include <memory>
#include <string>

#include <QString>

namespace td {

class DBase;
class DTextLibraryTable;

// Registers the format once at start-up: the product version, "Version", a blank and the
// file version.
void RegisterObjectClipboardFormat(const std::string& productVersion, const std::string& fileVersion);
// The registered format's name; empty before RegisterObjectClipboardFormat.
QString GetObjectClipboardFormat();

// Whether the clipboard holds objects of the private format whose root is of typeId.
bool ClipboardHasObjectsOfType(int32_t typeId);
// Puts root on the clipboard under the private format, beside what the clipboard holds
// unless emptyFirst. False when the stream could not be written (the clipboard then keeps
// what it held).
bool CopyObjectsToClipboard(DBase& root, bool emptyFirst);
bool CopyTextTableToClipboard(DTextLibraryTable& table, bool emptyFirst);
// A new object of typeId filled from the clipboard (owned by the caller); null when the
// clipboard holds no objects of that type or they cannot be read (reported then).
std::unique_ptr<DBase> PasteObjectsFromClipboard(int32_t typeId);
// Fills root, made by the caller, from the clipboard; false as PasteObjectsFromClipboard
// gives null.
bool PasteObjectsFromClipboard(DBase& root);

} // namespace td
