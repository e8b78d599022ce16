#pragma once
// The byte-level pieces of catalogue files: the header's constants, appending a stream at
// the end of an open file and writing at a position, with every write checked (a failed
// write throws FileException, as a full disk does). Offsets in the file are 32 bits.

#include "ObjectArchive.h"

#include "platform/BinaryArchive.h"

#include <QString>

#include <cstdint>
#include <string>

class QFileDevice;

namespace td::catalogue {

// The bytes H, C, A, T and 00 00 00 01, read as little-endian numbers.
inline constexpr uint32_t kCatalogueMagic = 0x54414348;
inline constexpr uint32_t kCatalogueVersion = 0x01000000;
inline constexpr uint32_t kTableOffsetPosition = 8;

// A catalogue's title: its file name up to the last '.'.
QString CatalogueTitle(const QString& path);

// Appends the bytes at the end of the file; returns the offset they start at.
uint32_t AppendToCatalogue(QFileDevice& file, const std::string& bytes);
void WriteAtPosition(QFileDevice& file, uint32_t position, const std::string& bytes);
// Puts what was written to the file on the disk (FileException when that fails).
void SyncCatalogue(QFileDevice& file);

// One stream of its own (a fresh table of classes and objects), filled by fill.
template <class Fill>
std::string StoreStream(Fill fill)
{
    BinaryArchive bytes;
    ObjectArchive archive(bytes);
    fill(archive);
    return bytes.GetBytes();
}

// Reads a count of elements each at least minimumSize bytes long; a count that the rest of
// the bytes cannot hold throws ArchiveException before anything is allocated for it.
uint32_t ReadCheckedCount(ObjectArchive& archive, uint32_t minimumSize);

} // namespace td::catalogue
