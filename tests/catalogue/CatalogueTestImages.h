#pragma once
// Small pictures and their files for the image tests.

#include "platform/DibLayout.h"

#include <QColor>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace td::test {

// A packed bitmap of the size and bit count (1, 4, 8 or 24) whose pixel bytes count up.
inline std::vector<uint8_t> CountingDib(int32_t width, int32_t height, int32_t bits)
{
    HDIB dib = DibCreate(width, height, bits);
    for (size_t i = DibHeaderSize(*dib) + DibPaletteSize(*dib); i < dib->size(); ++i)
        (*dib)[i] = uint8_t(i * 7 + 3);
    for (uint32_t i = 0; i < DibNumColors(*dib); ++i)
        DibSetColor(*dib, i, i * 0x010203u);
    return *dib;
}

// The file image of a packed bitmap with an info header: file header, then the bytes.
inline std::vector<uint8_t> BitmapFile(const std::vector<uint8_t>& packed)
{
    const auto header = DibFileHeader(uint32_t(kDibFileHeaderSize + packed.size()),
                                      kDibFileHeaderSize + DibHeaderSize(packed) + DibPaletteSize(packed));
    std::vector<uint8_t> file(header.begin(), header.end());
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

// The bytes of a file; empty when it cannot be read.
inline std::vector<uint8_t> ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

inline bool WriteFileBytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

} // namespace td::test
