#include "CCatalogue.h"

#include "CatalogueFile.h"
#include "CatalogueStrings.h"

#include "platform/BinaryArchive.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace td::catalogue {

namespace {

// A save writes the whole file once its unused part (what later saves replaced) would pass
// half of the file and this many bytes, so that a catalogue saved over and over in short
// sessions does not grow without end.
constexpr uint64_t kDeadBytesForFullWrite = 4096;

// What a catalogue that does not open says after its reason, while a CCatalogueOpenNote lives.
QString openFailureNote;
constexpr QFileDevice::Permissions kWritePermissions =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The file's read-only attribute: no write permission for its owner. A file that cannot
// be asked (a catalogue without file) reads as read-only.
bool isReadOnly(const QString& path)
{
    return path.isEmpty() || !QFileInfo::exists(path) || !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

std::unique_ptr<CCatalogueOb> newPropertyItem()
{
    auto item = std::make_unique<CCatalogueOb>();
    const uint8_t zero = 0;
    item->SetData(kPropertyObjectEntry, &zero, 1);
    return item;
}

} // namespace

CCatalogue::CCatalogue() : m_title(CatalogueString(IDS_NEW_CATALOGUE)), m_propertyItem(newPropertyItem()) {}

CCatalogue::~CCatalogue() = default;

CCatalogue& CCatalogue::operator=(const CCatalogue& other)
{
    if (this == &other)
        return *this;
    BinaryArchive stored;
    ObjectArchive out(stored);
    out.WriteCount(uint32_t(other.m_items.size()));
    for (const auto& item : other.m_items)
        out.WriteObject(item.get());
    out.WriteCount(uint32_t(other.m_itemOffsets.size()));
    for (const uint32_t offset : other.m_itemOffsets)
        stored.WriteUInt32(offset);
    out.WriteObject(other.m_propertyItem.get());

    Empty();
    BinaryArchive loaded(stored.GetBytes());
    ObjectArchive in(loaded);
    for (uint32_t count = in.ReadCount(); count > 0; --count) {
        CCatalogueOb* item = nullptr;
        in >> item;
        m_items.emplace_back(item);
    }
    m_itemOffsets.resize(in.ReadCount());
    for (uint32_t& offset : m_itemOffsets)
        offset = loaded.ReadUInt32();
    CCatalogueOb* propertyItem = nullptr;
    in >> propertyItem;
    m_propertyItem.reset(propertyItem);
    m_title = other.m_title;
    m_path = other.m_path;
    m_permanentLock = other.m_permanentLock;
    m_temporaryLock = other.m_temporaryLock;
    m_propertyItemOffset = other.m_propertyItemOffset;
    return *this;
}

void CCatalogue::InsertAt(int index, std::unique_ptr<CCatalogueOb> item)
{
    if (index < 0 || index > GetSize())
        return;
    m_items.insert(m_items.begin() + index, std::move(item));
    m_itemOffsets.insert(m_itemOffsets.begin() + index, 0);
}

void CCatalogue::Move(int to, int from)
{
    if (to < 0 || to > GetSize() || from < 0 || from >= GetSize())
        return;
    std::unique_ptr<CCatalogueOb> item = std::move(m_items[size_t(from)]);
    const uint32_t offset = m_itemOffsets[size_t(from)];
    m_items.erase(m_items.begin() + from);
    m_itemOffsets.erase(m_itemOffsets.begin() + from);
    // The slot before which it goes moved down by one when it lay after the old slot.
    const int target = to > from ? to - 1 : to;
    m_items.insert(m_items.begin() + target, std::move(item));
    m_itemOffsets.insert(m_itemOffsets.begin() + target, offset);
}

void CCatalogue::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_items.erase(m_items.begin() + index);
    m_itemOffsets.erase(m_itemOffsets.begin() + index);
}

void CCatalogue::Empty()
{
    m_items.clear();
    m_itemOffsets.clear();
}

int CCatalogue::Close()
{
    Empty();
    m_path.clear();
    m_title = CatalogueString(IDS_NEW_CATALOGUE);
    m_permanentLock = false;
    m_temporaryLock = false;
    return 0;
}

int CCatalogue::LockPerm()
{
    if (m_permanentLock)
        return 0;
    m_permanentLock = isReadOnly(m_path);
    if (m_permanentLock)
        return 0;
    if (!QFile::setPermissions(m_path, QFile::permissions(m_path) & ~kWritePermissions))
        return -1;
    m_permanentLock = isReadOnly(m_path);
    return m_permanentLock ? 0 : -1;
}

int CCatalogue::UnlockPerm()
{
    if (!m_permanentLock)
        return 0;
    m_permanentLock = isReadOnly(m_path);
    if (!m_permanentLock)
        return 0;
    if (!QFile::setPermissions(m_path, QFile::permissions(m_path) | QFileDevice::WriteOwner | QFileDevice::WriteUser))
        return -1;
    m_permanentLock = isReadOnly(m_path);
    return m_permanentLock ? -1 : 0;
}

bool CCatalogue::IsModified() const
{
    const auto unwritten = [](const std::unique_ptr<CCatalogueOb>& item, uint32_t offset) {
        return offset == 0 || item->IsDirty();
    };
    for (size_t i = 0; i < m_items.size(); ++i)
        if (unwritten(m_items[i], m_itemOffsets[i]))
            return true;
    return unwritten(m_propertyItem, m_propertyItemOffset);
}

void CCatalogue::markAllChanged()
{
    for (auto& item : m_items)
        item->SetDirty();
    std::fill(m_itemOffsets.begin(), m_itemOffsets.end(), 0u);
    m_propertyItem->SetDirty();
    m_propertyItemOffset = 0;
}

void CCatalogue::Store(QFileDevice& file, bool full)
{
    BinaryArchive header;
    header.WriteUInt32(kCatalogueMagic);
    header.WriteUInt32(kCatalogueVersion);
    // A file written in place keeps pointing at its old table until the new one is
    // complete, so that a save that fails on the way leaves the catalogue readable.
    if (full)
        header.WriteUInt32(0);
    WriteAtPosition(file, 0, header.GetBytes());
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_itemOffsets[i] == 0 || m_items[i]->IsDirty())
            m_itemOffsets[i] = m_items[i]->Write(file);
    }
    if (m_propertyItemOffset == 0 || m_propertyItem->IsDirty())
        m_propertyItemOffset = m_propertyItem->Write(file);
    BinaryArchive table;
    table.WriteUInt32(uint32_t(m_items.size() + 1));
    for (const uint32_t offset : m_itemOffsets)
        table.WriteUInt32(offset);
    table.WriteUInt32(m_propertyItemOffset);
    BinaryArchive tableOffset;
    tableOffset.WriteUInt32(AppendToCatalogue(file, table.GetBytes()));
    // On the disk before the header points at it, so that a power loss leaves the header
    // pointing at the old table or at a complete new one.
    SyncCatalogue(file);
    WriteAtPosition(file, kTableOffsetPosition, tableOffset.GetBytes());
    SyncCatalogue(file);
}

uint64_t CCatalogue::fileBytesInUse() const
{
    uint64_t bytes = 12 + 4 * (uint64_t(m_items.size()) + 2);
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_itemOffsets[i] != 0)
            bytes += m_items[i]->GetFileBytes();
    if (m_propertyItemOffset != 0)
        bytes += m_propertyItem->GetFileBytes();
    return bytes;
}

void CCatalogue::Load(BinaryArchive& file)
{
    const uint32_t first = file.ReadUInt32();
    if (first != kCatalogueMagic) {
        loadWholeArchive(file, first);
        return;
    }
    if (file.ReadUInt32() != kCatalogueVersion)
        throw ArchiveException(ArchiveException::BadIndex, "the file is of an unknown catalogue version");
    loadTable(file);
}

void CCatalogue::loadTable(BinaryArchive& file)
{
    file.Seek(file.ReadUInt32());
    const uint32_t count = file.ReadUInt32();
    if (uint64_t(count) * 4 > file.GetRemaining())
        throw ArchiveException(ArchiveException::EndOfFile, "the item table goes beyond the end of the file");
    std::vector<uint32_t> offsets(count);
    for (uint32_t& offset : offsets)
        offset = file.ReadUInt32();
    for (const uint32_t offset : offsets) {
        m_items.push_back(std::make_unique<CCatalogueOb>());
        m_itemOffsets.push_back(offset);
        m_items.back()->Read(file, offset);
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->IsPropOb()) {
            m_propertyItem = std::move(m_items[i]);
            m_propertyItemOffset = m_itemOffsets[i];
            m_items.erase(m_items.begin() + ptrdiff_t(i));
            m_itemOffsets.erase(m_itemOffsets.begin() + ptrdiff_t(i));
            break;
        }
    }
}

void CCatalogue::loadWholeArchive(BinaryArchive& file, uint32_t length)
{
    if (length > file.GetRemaining())
        throw ArchiveException(ArchiveException::EndOfFile, "the file is shorter than the list of items it announces");
    std::string bytes(length, '\0');
    file.ReadBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    BinaryArchive list(std::move(bytes));
    ObjectArchive archive(list);
    // Every item takes at least its 2-byte object tag.
    for (uint32_t count = ReadCheckedCount(archive, 2); count > 0; --count) {
        CCatalogueOb* item = nullptr;
        archive >> item;
        m_items.emplace_back(item);
        m_itemOffsets.push_back(0);
    }
}

int CCatalogue::Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    Empty();
    try {
        const QByteArray bytes = file.readAll();
        BinaryArchive archive(std::string(bytes.constData(), size_t(bytes.size())));
        Load(archive);
    } catch (const FrameworkException& error) {
        // Every way in which the file ends too early means the same to the user; the other
        // reasons are clauses of their own.
        const auto* archive = dynamic_cast<const ArchiveException*>(&error);
        const QString reason = archive && archive->GetCause() == ArchiveException::EndOfFile
                                   ? QStringLiteral("the file ends before the data it refers to; it is damaged or "
                                                    "was cut short")
                                   : QString::fromStdString(error.what());
        QString text = QStringLiteral("The catalogue %1 could not be opened: %2.")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
        if (!openFailureNote.isEmpty())
            text += QLatin1Char(' ') + openFailureNote;
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
        return -1;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_title = CatalogueTitle(path);
    m_permanentLock = isReadOnly(m_path);
    return 0;
}

int CCatalogue::Save(int maxIncremental)
{
    if (m_path.isEmpty())
        return -1;
    QFile file(m_path);
    bool full = true;
    if (!isReadOnly(m_path) && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        BinaryArchive magic;
        magic.WriteUInt32(kCatalogueMagic);
        const bool current = file.read(4) == QByteArray::fromStdString(magic.GetBytes());
        const uint64_t size = uint64_t(file.size());
        const uint64_t inUse = fileBytesInUse();
        const bool wasteful = size > inUse && size - inUse > kDeadBytesForFullWrite && (size - inUse) * 2 > size;
        full = !current || ++m_incrementalSaves > maxIncremental || wasteful;
    }
    if (full) {
        file.close();
        return writeFull();
    }
    try {
        Store(file, false);
    } catch (...) {
        markAllChanged();
        throw;
    }
    return 0;
}

int CCatalogue::writeFull()
{
    m_incrementalSaves = 0;
    markAllChanged();
    // A catalogue that may not be written (permanently locked) stays as it is.
    if (QFileInfo::exists(m_path) && (isReadOnly(m_path) || !QFileInfo(m_path).isWritable()))
        return -1;
    // Written to a temporary file in the same folder, flushed to the disk and renamed over
    // the catalogue once complete: a failure on the way leaves the old file as it was.
    AtomicFileWriter writer;
    std::string opening;
    if (!writer.Open(m_path.toStdString(), &opening))
        throw FileException(FileException::Generic, m_path.toStdString(), opening);
    try {
        QFile file(QString::fromStdString(writer.GetTemporaryPath()));
        if (!file.open(QIODevice::ReadWrite))
            throw FileException(FileException::Generic, m_path.toStdString(), file.errorString().toStdString());
        Store(file, true);
        file.close();
        std::string error;
        if (!writer.Commit(&error))
            throw FileException(FileException::Generic, m_path.toStdString(), error);
    } catch (...) {
        markAllChanged();
        throw;
    }
    return 0;
}

CCatalogueOpenNote::CCatalogueOpenNote(const QString& note) : m_previous(std::exchange(openFailureNote, note)) {}

CCatalogueOpenNote::~CCatalogueOpenNote() { openFailureNote = m_previous; }

} // namespace td::catalogue
