/*
 * Moves a catalogue item between memory, its catalogue file and the clipboard. Data entries live
 * in four parallel arrays, where one index is one entry. A change to the label or the entries sets
 * the offset of its section to 0; Write appends just the sections so marked and then a fresh
 * header, whose offset the caller must keep to Read the item later. Serialize carries the same
 * content as a single stream and, when loading, leaves all sections marked as changed. Both forms
 * share writeEntries and readEntries, whose field orders must match.
 */
#include "CCatalogueOb.h"

#include "CatalogueFile.h"
#include "ClipboardFormats.h"

#include "platform/Exceptions.h"

#include <QMimeData>

#include <algorithm>

namespace td::catalogue {

namespace {

std::unique_ptr<CObject> createCatalogueOb() { return std::make_unique<CCatalogueOb>(); }

std::unique_ptr<CDib> readImage(ObjectArchive& archive)
{
    // The cast relies on CDib's class being passed to ReadNewObject; the result is owned here, and
    // null stands for an item without that image.
    return std::unique_ptr<CDib>(static_cast<CDib*>(archive.ReadNewObject(CDib::classCDib)));
}

} // namespace

const CRuntimeClass CCatalogueOb::classCCatalogueOb{"CCatalogueOb", 0, &createCatalogueOb};

uint32_t CatalogueObjectFormat()
{
    static const uint32_t format = RegisterClipboardFormat(kCatalogueObjectFormat);
    return format;
}

CCatalogueOb::~CCatalogueOb() = default;

void CCatalogueOb::SetLabel(const std::string& label)
{
    m_label = label;
    m_offsets[LabelSection] = 0;
}

bool CCatalogueOb::IsDirty() const
{
    return std::find(m_offsets.begin(), m_offsets.end(), 0u) != m_offsets.end();
}

void CCatalogueOb::SetDirty() { m_offsets.fill(0); }

uint64_t CCatalogueOb::GetFileBytes() const
{
    // Sizes left behind by changed sections are skipped: offsets {0, 100, 140, 160} with sizes {9,
    // 40, 20, 30} give 16 + 40 + 20 + 30 = 106.
    uint64_t bytes = kRecordHeaderSize;
    for (size_t section = 0; section < m_offsets.size(); ++section)
        if (m_offsets[section] != 0)
            bytes += m_sizes[section];
    return bytes;
}

int CCatalogueOb::FindData(const std::string& name) const
{
    const auto found = std::find(m_entryNames.begin(), m_entryNames.end(), name);
    return found == m_entryNames.end() ? -1 : int(found - m_entryNames.begin());
}

int CCatalogueOb::GetData(const std::string& name, uint8_t* buffer, uint32_t& length) const
{
    const int index = FindData(name);
    if (index < 0)
        return -1;
    // The capacity is saved before length is overwritten, so a caller can pass length 0, learn the
    // size from the failed call and call again. For an unknown name length stays as it was.
    const uint32_t capacity = length;
    length = m_entrySizes[size_t(index)];
    if (capacity < length)
        return -1;
    std::copy(m_entryData[size_t(index)].begin(), m_entryData[size_t(index)].end(), buffer);
    return 0;
}

int CCatalogueOb::SetData(const std::string& name, const uint8_t* bytes, uint32_t length)
{
    DeleteData(name);
    m_entryFormats.push_back(0);
    m_entryNames.push_back(name);
    m_entrySizes.push_back(length);
    m_entryData.emplace_back(bytes, bytes + length);
    m_offsets[DataSection] = 0;
    return 0;
}

int CCatalogueOb::DeleteData(const std::string& name)
{
    const int index = FindData(name);
    if (index < 0)
        return -1;
    // All four arrays lose the same index, or later entries would pair a name with another entry's
    // bytes.
    m_entryFormats.erase(m_entryFormats.begin() + index);
    m_entryNames.erase(m_entryNames.begin() + index);
    m_entrySizes.erase(m_entrySizes.begin() + index);
    m_entryData.erase(m_entryData.begin() + index);
    m_offsets[DataSection] = 0;
    return 0;
}

void CCatalogueOb::CopyGlobalData(uint32_t format, const std::vector<uint8_t>& bytes)
{
    m_entryFormats.push_back(format);
    m_entryNames.push_back(GetClipboardFormatName(format).substr(0, 255));
    m_entrySizes.push_back(uint32_t(bytes.size()));
    m_entryData.push_back(bytes);
    m_offsets[DataSection] = 0;
}

void CCatalogueOb::RestoreData(QMimeData& data) const
{
    for (size_t i = 0; i < m_entryData.size(); ++i) {
        // Registered numbers depend on the order of registration in a process, so a named entry
        // gets its number afresh from the name. A nameless one keeps the low 16 bits: 0x10008
        // becomes 8, CF_DIB.
        const uint32_t format = m_entryNames[i].empty() ? m_entryFormats[i] & 0xFFFF
                                                        : RegisterClipboardFormat(m_entryNames[i]);
        if (format != 0)
            OfferClipboardData(data, format, m_entryData[i]);
    }
}

void CCatalogueOb::CacheSelf(QMimeData& data) const
{
    const std::string bytes = StoreStream([this](ObjectArchive& archive) { archive.WriteObject(this); });
    data.setData(kCatalogueObjectFormat, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void CCatalogueOb::writeEntries(ObjectArchive& archive) const
{
    BinaryArchive& bytes = archive.Bytes();
    archive.WriteCount(uint32_t(m_entryFormats.size()));
    for (const uint32_t format : m_entryFormats)
        bytes.WriteUInt32(format);
    archive.WriteCount(uint32_t(m_entryNames.size()));
    for (const std::string& name : m_entryNames)
        archive.WriteString(name);
    archive.WriteCount(uint32_t(m_entrySizes.size()));
    for (const uint32_t size : m_entrySizes)
        bytes.WriteUInt32(size);
    // The blocks have no count of their own; readEntries cuts them by the sizes written before.
    for (const std::vector<uint8_t>& block : m_entryData)
        bytes.WriteBytes(block.data(), block.size());
}

void CCatalogueOb::readEntries(ObjectArchive& archive)
{
    BinaryArchive& bytes = archive.Bytes();
    // The minimum sizes, 4 for a number and 1 for a string, bound each count by the bytes left: a
    // count of 1000 formats needs 4000 bytes, or ReadCheckedCount throws before the vector is
    // allocated.
    std::vector<uint32_t> formats(ReadCheckedCount(archive, 4));
    for (uint32_t& format : formats)
        format = bytes.ReadUInt32();
    std::vector<std::string> names(ReadCheckedCount(archive, 1));
    for (std::string& name : names)
        name = archive.ReadString();
    std::vector<uint32_t> sizes(ReadCheckedCount(archive, 4));
    for (uint32_t& size : sizes)
        size = bytes.ReadUInt32();
    // One entry is one element of each array: arrays of other lengths are no entries.
    if (formats.size() != names.size() || names.size() != sizes.size())
        throw ArchiveException(ArchiveException::Generic, "the data entries of a catalogue item do not agree");
    std::vector<std::vector<uint8_t>> blocks;
    blocks.reserve(sizes.size());
    for (const uint32_t size : sizes) {
        if (size > bytes.GetRemaining())
            throw ArchiveException(ArchiveException::EndOfFile, "a data entry goes beyond the end of the catalogue");
        std::vector<uint8_t>& block = blocks.emplace_back(size);
        bytes.ReadBytes(block.data(), block.size());
    }
    m_entryFormats = std::move(formats);
    m_entryNames = std::move(names);
    m_entrySizes = std::move(sizes);
    m_entryData = std::move(blocks);
}

void CCatalogueOb::Serialize(ObjectArchive& archive)
{
    if (archive.IsStoring()) {
        writeEntries(archive);
        archive.WriteString(m_label);
        archive.WriteObject(m_colourImage.get());
        archive.WriteObject(m_maskImage.get());
        return;
    }
    readEntries(archive);
    m_label = archive.ReadString();
    // Neither image member changes until both reads have succeeded, so colour and mask stay a
    // pair.
    std::unique_ptr<CDib> colourImage = readImage(archive);
    m_maskImage = readImage(archive);
    m_colourImage = std::move(colourImage);
    SetDirty();
}

void CCatalogueOb::writeSection(Section section, ObjectArchive& archive) const
{
    switch (section) {
    case LabelSection: archive.WriteString(m_label); break;
    case ColourSection: archive.WriteObject(m_colourImage.get()); break;
    case MaskSection: archive.WriteObject(m_maskImage.get()); break;
    case DataSection: writeEntries(archive); break;
    }
}

uint32_t CCatalogueOb::Write(QFileDevice& file)
{
    for (const Section section : {LabelSection, ColourSection, MaskSection, DataSection}) {
        // A nonzero offset is taken to lie in this same file; before writing to another file,
        // SetDirty must clear them all.
        if (m_offsets[section] != 0)
            continue;
        const std::string bytes = StoreStream([&](ObjectArchive& archive) { writeSection(section, archive); });
        m_offsets[section] = AppendToCatalogue(file, bytes);
        m_sizes[section] = uint32_t(bytes.size());
    }
    // The header comes last because it needs all four offsets, and it is written even when no
    // section changed. With a file of 1000 bytes and only an 8-byte label stream to write, the
    // label goes to 1000, the header to 1008, and 1008 is returned.
    BinaryArchive header;
    for (const uint32_t offset : m_offsets)
        header.WriteUInt32(offset);
    return AppendToCatalogue(file, header.GetBytes());
}

void CCatalogueOb::Read(BinaryArchive& file, uint32_t headerOffset)
{
    file.Seek(headerOffset);
    std::array<uint32_t, 4> offsets;
    for (uint32_t& offset : offsets)
        offset = file.ReadUInt32();
    // Each section is a stream of its own, with a table of classes and objects of its own.
    std::array<uint32_t, 4> sizes{};
    // Must run right after its section is read, before the next Seek: the length is the position
    // reached minus the start, such as 1008 - 1000 = 8.
    const auto sizeOf = [&](Section section) { sizes[section] = uint32_t(file.GetPosition() - offsets[section]); };
    file.Seek(offsets[LabelSection]);
    ObjectArchive label(file);
    m_label = label.ReadString();
    sizeOf(LabelSection);
    file.Seek(offsets[ColourSection]);
    ObjectArchive colour(file);
    std::unique_ptr<CDib> colourImage = readImage(colour);
    sizeOf(ColourSection);
    file.Seek(offsets[MaskSection]);
    ObjectArchive mask(file);
    std::unique_ptr<CDib> maskImage = readImage(mask);
    sizeOf(MaskSection);
    m_colourImage = std::move(colourImage);
    m_maskImage = std::move(maskImage);
    file.Seek(offsets[DataSection]);
    ObjectArchive data(file);
    readEntries(data);
    sizeOf(DataSection);
    // Taken over last, so that a new item whose read fails still counts as changed.
    m_offsets = offsets;
    m_sizes = sizes;
}

ObjectArchive& operator>>(ObjectArchive& archive, CCatalogueOb*& item)
{
    // A null record sets item to null before the throw, leaving the caller nothing to delete.
    item = static_cast<CCatalogueOb*>(archive.ReadNewObject(CCatalogueOb::classCCatalogueOb));
    if (!item)
        throw ArchiveException(ArchiveException::Generic, "a catalogue holds an empty item");
    return archive;
}

} // namespace td::catalogue
