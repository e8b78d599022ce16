#include "CatalogueFile.h"

#include "platform/Exceptions.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace td::catalogue {

namespace {

[[noreturn]] void throwWriteError(QFileDevice& file, const std::string& reason)
{
    const auto cause = file.error() == QFileDevice::ResourceError || errno == ENOSPC ? FileException::DiskFull
                                                                                    : FileException::Generic;
    throw FileException(cause, file.fileName().toStdString(), reason);
}

// The system's reason for a write, seek or flush that failed. A write that stops part-way
// (a disk filling up) leaves Qt without a text of its own ("Unknown error"): the errno of
// the failed call, cleared before the operation began, then says why.
[[noreturn]] void throwWriteError(QFileDevice& file)
{
    const int code = errno;
    throwWriteError(file, code != 0 ? std::strerror(code) : file.errorString().toStdString());
}

} // namespace

QString CatalogueTitle(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

void WriteAtPosition(QFileDevice& file, uint32_t position, const std::string& bytes)
{
    // Flushed at once, so that a failure shows here and the file's size is its end.
    errno = 0;
    if (!file.seek(position) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !file.flush())
        throwWriteError(file);
}

void SyncCatalogue(QFileDevice& file)
{
    errno = 0;
    if (!file.flush() || file.handle() < 0)
        throwWriteError(file);
    // A disk that fills up may only say so here; Qt knows nothing of this failure, so the
    // system's own text is told (not Qt's "Unknown error").
    if (::fsync(file.handle()) != 0)
        throwWriteError(file, std::strerror(errno));
}

uint32_t AppendToCatalogue(QFileDevice& file, const std::string& bytes)
{
    const qint64 end = file.size();
    if (end < 0 || uint64_t(end) + bytes.size() > std::numeric_limits<uint32_t>::max())
        throw FileException(FileException::DiskFull, file.fileName().toStdString(), "the file would grow beyond 4 GB");
    WriteAtPosition(file, uint32_t(end), bytes);
    return uint32_t(end);
}

uint32_t ReadCheckedCount(ObjectArchive& archive, uint32_t minimumSize)
{
    const uint32_t count = archive.ReadCount();
    if (uint64_t(count) * minimumSize > archive.Bytes().GetRemaining())
        throw ArchiveException(ArchiveException::EndOfFile, "a count in the catalogue goes beyond the end of the file");
    return count;
}

} // namespace td::catalogue
