/*
 * Presents a POSIX file descriptor as a COM stream, with a byte shift that can be switched on.
 * Open has to succeed before reading, writing or seeking; before that, and after Close, m_fd is -1
 * and those calls answer E_FAIL. Write shifts a copy of the bytes on the way out and Read shifts
 * them back in place. The shift keeps the length, so positions and sizes are the same with and
 * without it.
 */
#include "CJQFileStream.h"

#include "SatchelTypeInfo.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace td::satchel {

namespace {

// The creation dispositions as open(2) flags; sharing modes do not exist here.
int creationFlags(int32_t creation)
{
    // Zero is a valid result, meaning no extra flags, so an unknown disposition is reported as -1.
    switch (creation) {
    case jqFileCreateNew: return O_CREAT | O_EXCL;
    case jqFileCreateAlways: return O_CREAT | O_TRUNC;
    case jqFileOpenExisting: return 0;
    case jqFileOpenAlways: return O_CREAT;
    case jqFileTruncateExisting: return O_TRUNC;
    default: return -1;
    }
}

// 100-nanosecond steps since 1601, from a time since 1970.
uint64_t fileTime(const struct timespec& time)
{
    // The seconds from 1601 to 1970. A time of 1 s and 500 ns gives 11644473601 * 10000000 + 5 =
    // 116444736010000005.
    constexpr uint64_t kEpochDifference = 11644473600ULL;
    return (static_cast<uint64_t>(time.tv_sec) + kEpochDifference) * 10000000ULL +
           static_cast<uint64_t>(time.tv_nsec) / 100;
}

} // namespace

CJQFileStream::~CJQFileStream() { Close(); }

HRESULT CJQFileStream::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    // Both base interfaces derive from IUnknown, so the cast has to name one. COM identity
    // requires the same pointer for each IUnknown query.
    if (iid == IID_IUnknown || iid == IID_IJQFileStream || iid == IID_IDispatch)
        *object = static_cast<IJQFileStream*>(this);
    else if (iid == IID_IStream)
        *object = static_cast<IStream*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

uint32_t CJQFileStream::Release()
{
    const uint32_t count = m_refs.Drop();
    if (count == 0)
        delete this;
    return count;
}

HRESULT CJQFileStream::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT CJQFileStream::GetTypeInfo(uint32_t index, const TypeInfo** info)
{
    if (!info)
        return E_POINTER;
    if (index != 0)
        return E_INVALIDARG;
    *info = &kFileStreamInterfaceInfo;
    return S_OK;
}

HRESULT CJQFileStream::Open(const std::u16string& fileName, int32_t access, int32_t creation)
{
    // The file open until now is closed first, even if the new one then cannot be opened.
    Close();
    // An empty name reuses the one from put_Filename or an earlier Open. A new name is kept even
    // when opening fails.
    if (!fileName.empty())
        m_fileName = fileName;
    const int disposition = creationFlags(creation);
    if (disposition < 0 || m_fileName.empty())
        return E_FAIL;
    const bool reading = access & GENERIC_READ;
    const bool writing = access & GENERIC_WRITE;
    if (creation == jqFileTruncateExisting && !writing)
        return E_FAIL;  // truncating needs the right to write
    // Access with neither right set opens for reading only.
    const int mode = reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
    // The process's umask narrows the 0666 rights of a new file. O_CLOEXEC keeps the descriptor
    // from programs started later through exec.
    m_fd = ::open(WideToUtf8(m_fileName).c_str(), mode | disposition | O_CLOEXEC, 0666);
    return m_fd >= 0 ? S_OK : E_FAIL;
}

HRESULT CJQFileStream::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Marks the stream as closed, so a second Close, such as the destructor's, does not close a
    // descriptor number that has since been reused.
    m_fd = -1;
    return S_OK;
}

HRESULT CJQFileStream::get_Filename(std::u16string* fileName)
{
    if (!fileName)
        return E_POINTER;
    *fileName = m_fileName;
    return S_OK;
}

HRESULT CJQFileStream::put_Filename(const std::u16string& fileName)
{
    m_fileName = fileName;
    return S_OK;
}

HRESULT CJQFileStream::Read(void* buffer, uint32_t count, uint32_t* read)
{
    if (m_fd < 0)
        return E_FAIL;
    if (!buffer)
        return E_POINTER;
    ssize_t got;
    // A read that a signal interrupts before any byte arrives is started again.
    do
        got = ::read(m_fd, buffer, count);
    while (got < 0 && errno == EINTR);
    // The end of the file is a success with a count of 0, so callers must look at the count as
    // well as the result.
    if (read)
        *read = got > 0 ? static_cast<uint32_t>(got) : 0;
    // S_FALSE passes SUCCEEDED. CBufferedStream's refill notices this case by the count of 0.
    if (got < 0)
        return S_FALSE;
    // Only the bytes that arrived are shifted back; got may be less than count.
    if (m_shift)
        Decode(static_cast<uint8_t*>(buffer), static_cast<uint32_t>(got));
    return S_OK;
}

HRESULT CJQFileStream::Write(const void* buffer, uint32_t count, uint32_t* written)
{
    if (m_fd < 0)
        return E_FAIL;
    if (!buffer)
        return E_POINTER;
    // The shift works on this copy, because the caller's buffer is const and must stay as it is.
    std::string bytes(static_cast<const char*>(buffer), count);
    if (m_shift)
        Encode(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<const uint8_t*>(buffer), count);
    if (!WriteAll(m_fd, bytes))
        return E_FAIL;
    if (written)
        *written = count;
    return S_OK;
}

HRESULT CJQFileStream::Seek(int64_t move, uint32_t origin, uint64_t* position)
{
    if (m_fd < 0)
        return E_FAIL;
    // An origin other than the three known ones becomes -1 and is refused before lseek is called.
    const int whence = origin == STREAM_SEEK_SET ? SEEK_SET : origin == STREAM_SEEK_CUR ? SEEK_CUR
                     : origin == STREAM_SEEK_END ? SEEK_END : -1;
    if (whence < 0)
        return E_INVALIDARG;
    const off_t at = ::lseek(m_fd, static_cast<off_t>(move), whence);
    if (at < 0)
        return E_FAIL;
    if (position)
        *position = static_cast<uint64_t>(at);
    return S_OK;
}

HRESULT CJQFileStream::SetSize(uint64_t size)
{
    if (m_fd < 0)
        return E_FAIL;
    // Growing the file fills the new part with zero bytes; the current position does not move in
    // either case.
    return ::ftruncate(m_fd, static_cast<off_t>(size)) == 0 ? S_OK : E_FAIL;
}

HRESULT CJQFileStream::CopyTo(IStream*, uint64_t, uint64_t* read, uint64_t* written)
{
    if (m_fd < 0)
        return E_FAIL;
    return read && written ? E_NOTIMPL : E_POINTER;
}

HRESULT CJQFileStream::Commit(uint32_t)
{
    if (m_fd < 0)
        return E_FAIL;
    // Returns after the system has passed the file's data on to the storage device; CJQSatchel
    // relies on this before it renames a file.
    return ::fsync(m_fd) == 0 ? S_OK : E_FAIL;
}

HRESULT CJQFileStream::Stat(STATSTG* stat, uint32_t flags)
{
    if (m_fd < 0)
        return E_FAIL;
    if (!stat)
        return E_POINTER;
    *stat = STATSTG();
    struct stat info{};
    if (::fstat(m_fd, &info) != 0)
        return E_FAIL;
    // With STATFLAG_NONAME the name stays empty, as the reset above left it.
    if (!(flags & STATFLAG_NONAME))
        stat->name = m_fileName;
    stat->type = STGTY_STREAM;
    stat->mode = STGM_READWRITE;
    stat->size = static_cast<uint64_t>(info.st_size);
    stat->modified = fileTime(info.st_mtim);
    stat->created = fileTime(info.st_ctim);  // the nearest the file system keeps
    stat->accessed = fileTime(info.st_atim);
    return S_OK;
}

void CJQFileStream::Decode(uint8_t* buffer, uint32_t length)
{
    // The stored byte 72 becomes 65, 'A'. Values below 7 wrap around: 6 becomes 255, which undoes
    // the wrap in Encode.
    for (uint32_t i = 0; i < length; ++i)
        if (buffer[i] != ' ')
            buffer[i] = static_cast<uint8_t>(buffer[i] - kShift);
}

void CJQFileStream::Encode(uint8_t* destination, const uint8_t* source, uint32_t length)
{
    // The blank is kept as it is; 65 becomes 72, and 255 becomes 6 because the sum is cut to eight
    // bits.
    for (uint32_t i = 0; i < length; ++i)
        destination[i] = source[i] == ' ' ? ' ' : static_cast<uint8_t>(source[i] + kShift);
}

} // namespace td::satchel
