#pragma once
// One entry of a catalogue: a label, an icon (a 24-bit colour image and a 1-bit mask whose
// set bits are transparent) and named data entries kept byte for byte with their clipboard
// format, so that copying the item offers the same data again.
//
// In a catalogue file an item is four sections (label, colour image, mask image, data),
// each a stream of its own, behind a 16-byte record header of their offsets; a section
// whose offset is 0 has changed and is written by the next save. As one archive object
// (the clipboard format "Catalogue Object", the older whole-archive file) the item is the
// data entries, the label and the two images in one stream.
//
// An icon handle is a QImage with alpha; a device context is a QPainter; a clipboard data
// source is a QMimeData being filled; a global memory block is a byte vector.

#include "CDib.h"
#include "CObject.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFileDevice;
class QMimeData;
class QPainter;

namespace td {

class BinaryArchive;

namespace catalogue {

// The name of the item's own clipboard format, and the data entry that makes an item a
// catalogue's property item.
inline constexpr const char* kCatalogueObjectFormat = "Catalogue Object";
inline constexpr const char* kPropertyObjectEntry = "Catalogue Property Object";

// The number of the "Catalogue Object" format, registered on first use.
uint32_t CatalogueObjectFormat();

class CCatalogueOb : public CObject {
public:
    static const CRuntimeClass classCCatalogueOb;

    CCatalogueOb() = default;
    ~CCatalogueOb() override;

    const CRuntimeClass& GetRuntimeClass() const override { return classCCatalogueOb; }
    // The archive form: entry formats, names and sizes, the entry bytes, the label, the
    // colour and the mask image as objects. A loaded item counts as changed.
    void Serialize(ObjectArchive& archive) override;

    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label);
    // True when any section has changed since it was written.
    bool IsDirty() const;
    void SetDirty();
    // What the item's record takes in its catalogue file: the sections it has there (those
    // not changed since) and its record header.
    uint64_t GetFileBytes() const;

    size_t GetDataCount() const { return m_entryData.size(); }
    const std::string& GetDataName(size_t index) const { return m_entryNames[index]; }
    uint32_t GetDataFormat(size_t index) const { return m_entryFormats[index]; }
    const std::vector<uint8_t>& GetDataBytes(size_t index) const { return m_entryData[index]; }
    // The first entry of the name (exact comparison), or -1.
    int FindData(const std::string& name) const;
    // -1 when no entry has the name. Otherwise length becomes the entry's size; when the
    // buffer held at least that many bytes they are copied and the result is 0, else -1.
    int GetData(const std::string& name, uint8_t* buffer, uint32_t& length) const;
    // Replaces the entry of the name by a new last entry with format 0.
    int SetData(const std::string& name, const uint8_t* bytes, uint32_t length);
    int DeleteData(const std::string& name);
    bool IsPropOb() const { return FindData(kPropertyObjectEntry) >= 0; }
    // Appends an entry of the format with the format's registered name ("" for a standard
    // format); entries of the same name stay.
    void CopyGlobalData(uint32_t format, const std::vector<uint8_t>& bytes);
    // Offers every entry to the data source: under the registered format of its name, or
    // for an entry without name under its stored format; entries of neither are skipped.
    void RestoreData(QMimeData& data) const;
    // Offers the whole item as one archive object under "Catalogue Object".
    void CacheSelf(QMimeData& data) const;

    const CDib* GetColourImage() const { return m_colourImage.get(); }
    const CDib* GetMaskImage() const { return m_maskImage.get(); }
    // The icon with alpha (transparent where the mask is set); null without both images.
    QImage GetIcon() const;
    // From an icon with alpha: a pixel with alpha below 128 is transparent. A null icon
    // removes both images.
    void SetIcon(const QImage& icon);
    // From a colour bitmap and a 1-bit mask bitmap (index 1 transparent); without a mask,
    // the mask is filled with RGB(192, 192, 192), which one bit takes as white.
    void SetIcon(const QImage& colour, const QImage* mask);
    // From an image (and a mask of the image's size) at size by size pixels: a larger image
    // is stretched smoothly without a mask, a smaller one centred, transparent around it.
    // False, and the icon as it was, for an image that gives no picture (a compressed one).
    bool SetIcon(const CDib& image, const CDib* mask, int size);
    // Draws the icon at size by size pixels; the target stays where the mask is set.
    void Paint(QPainter& painter, QPoint topLeft, int size) const;

    // Appends the changed sections and a new record header at the end of the open file;
    // returns the header's offset. Write errors throw FileException.
    uint32_t Write(QFileDevice& file);
    // Reads the record whose header is at the offset of the file's bytes; the item then
    // counts as unchanged. Damaged records throw ArchiveException.
    void Read(BinaryArchive& file, uint32_t headerOffset);

private:
    enum Section { LabelSection, ColourSection, MaskSection, DataSection };

    void writeSection(Section section, ObjectArchive& archive) const;
    void writeEntries(ObjectArchive& archive) const;
    // Replaces the entries only once all of them have been read.
    void readEntries(ObjectArchive& archive);
    void markIconChanged();

    std::string m_label;
    std::unique_ptr<CDib> m_colourImage;
    std::unique_ptr<CDib> m_maskImage;
    std::vector<uint32_t> m_entrySizes;
    std::vector<uint32_t> m_entryFormats;
    std::vector<std::string> m_entryNames;
    std::vector<std::vector<uint8_t>> m_entryData;
    static constexpr uint64_t kRecordHeaderSize = 16;

    // By section: its offset in the catalogue file, 0 when it has changed, and its length
    // there.
    std::array<uint32_t, 4> m_offsets{};
    std::array<uint32_t, 4> m_sizes{};
};

// Reads one object record that must be a new CCatalogueOb: the caller owns it. A null
// record throws ArchiveException.
ObjectArchive& operator>>(ObjectArchive& archive, CCatalogueOb*& item);

} // namespace catalogue
} // namespace td
