#pragma once
// A catalogue in memory: its items in display order, the property item (the catalogue's
// own icon and named properties, never among the items) and the file it is kept in.
//
// The catalogue file: a 12-byte header (the bytes H, C, A, T, the version 00 00 00 01 and
// the offset of the item table), the items' sections and record headers (CCatalogueOb),
// and the item table: N, the record header offsets of the N - 1 items in order, and that
// of the property item. All numbers are little-endian. A save appends only what changed,
// new record headers and a new table, then points the header at the table; what it
// replaces stays as dead space until a full write. A file that does not start with the
// magic is of the older whole-archive format: a byte count and one archive stream of the
// item list; it is read and written anew in the current format by the next save.
//
// Results are 0 for success and -1 for failure. Framework exceptions of writing
// (FileException, ArchiveException) reach the caller of Save and SaveAs; a FileException
// names the catalogue's file and tells, as its text, the system's reason.

#include "CCatalogueOb.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QFileDevice;

namespace td {

class BinaryArchive;

namespace catalogue {

class CCatalogue {
public:
    CCatalogue();
    ~CCatalogue();
    CCatalogue(const CCatalogue&) = delete;
    // Copies the other catalogue's items, item offsets and property item through an
    // in-memory archive (they arrive with all sections changed), its title, path, locks
    // and property item offset.
    CCatalogue& operator=(const CCatalogue& other);

    int GetSize() const { return int(m_items.size()); }
    CCatalogueOb* GetAt(int index) const { return m_items[size_t(index)].get(); }
    CCatalogueOb& GetPropertyItem() const { return *m_propertyItem; }
    const QString& GetPath() const { return m_path; }
    const QString& GetTitle() const { return m_title; }
    bool IsPermanentlyLocked() const { return m_permanentLock; }
    bool IsTemporarilyLocked() const { return m_temporaryLock; }
    void SetTemporaryLock(bool locked) { m_temporaryLock = locked; }

    // The catalogue takes the item and puts it before position index (0 to the count);
    // another index changes nothing and the item is deleted.
    void InsertAt(int index, std::unique_ptr<CCatalogueOb> item);
    // Moves the item at from, with its offset, before the item that was at to (to may be
    // the count: to the end). Indexes outside the catalogue change nothing.
    void Move(int to, int from);
    // Deletes the item at index; an index outside changes nothing.
    void RemoveAt(int index);
    void Empty();

    // The file's read-only attribute (a missing file counts as read-only).
    int LockPerm();
    int UnlockPerm();

    // Asks for a catalogue file and opens it.
    int Open();
    // Opens the file; errors of its content are shown to the user and give -1.
    int Open(const QString& path);
    // Writes to the catalogue's file: in place when it can and fewer than maxIncremental
    // saves followed the last full write, else the whole file anew through a temporary file
    // that replaces the old one when complete.
    int Save(int maxIncremental);
    // Asks for a file name and writes the whole catalogue there.
    int SaveAs();
    int Close();

    // The property item's icon; null without images.
    QImage GetIcon() const { return m_propertyItem->GetIcon(); }
    // Asks for an icon or bitmap file and makes it the icon of the item at index.
    int ChangeIcon(int index, int size);
    // The first icon of an icon file; null for other files.
    static QImage ReadIconFromFile(const QString& path, uint32_t unused = 0);
    // Makes the picture of an icon or bitmap file the item's icon, size pixels square (a
    // larger picture stretched to it, a smaller one centred); false, the icon as it was and
    // the reason in words for a file that gives none. ChangeIcon's work without its dialogs.
    static bool SetItemIconFromFile(const QString& path, int size, CCatalogueOb& item, QString* reason);

    // The whole file through an open file that allows seeking: storing writes the header
    // and appends what changed (all of it for a full write, which starts from an empty
    // file); loading reads the file's bytes into this emptied catalogue.
    void Store(QFileDevice& file, bool full);
    void Load(BinaryArchive& file);

    // Incremental saves since the last full write.
    int GetIncrementalSaves() const { return m_incrementalSaves; }
    // Whether a save would write anything but a new item table: an item or the property
    // item is not in the file, or has changed since it was written.
    bool IsModified() const;

private:
    void loadTable(BinaryArchive& file);
    void loadWholeArchive(BinaryArchive& file, uint32_t length);
    void markAllChanged();
    int writeFull();
    // What the catalogue's file holds that is still in use, as far as this catalogue knows:
    // the header, the records read or written since and a table.
    uint64_t fileBytesInUse() const;
    int changeIconFrom(const QString& path, int index, int size);
    // Where the file dialogs start: the catalogue's folder, the current one without a file.
    QString folderOfCatalogue() const;
    static QImage iconAtSize(const QString& path, int size);

    std::vector<std::unique_ptr<CCatalogueOb>> m_items;
    QString m_path;
    QString m_title;
    bool m_permanentLock = false;
    bool m_temporaryLock = false;
    std::vector<uint32_t> m_itemOffsets;
    int m_incrementalSaves = 0;
    std::unique_ptr<CCatalogueOb> m_propertyItem;
    uint32_t m_propertyItemOffset = 0;
};

// While one lives, a catalogue file that does not open says this after its reason (what
// the caller then does about it); the previous note comes back when it ends.
class CCatalogueOpenNote {
public:
    explicit CCatalogueOpenNote(const QString& note);
    ~CCatalogueOpenNote();
    CCatalogueOpenNote(const CCatalogueOpenNote&) = delete;
    CCatalogueOpenNote& operator=(const CCatalogueOpenNote&) = delete;

private:
    QString m_previous;
};

} // namespace catalogue
} // namespace td
