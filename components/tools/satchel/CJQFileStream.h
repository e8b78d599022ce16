#pragma once
// JQFileStream: an IStream over a file, with an optional character shift that moves every
// byte but the blank by a fixed amount on its way to and from the file.

#include "ComRuntime.h"
#include "ISatchel.h"

#include <string>

namespace td::satchel {

class CJQFileStream : public IJQFileStream, public IStream {
public:
    // Bytes other than the blank move up by this much when written and back when read.
    // With 7 only the unused control byte 0x19 lands on the blank.
    static constexpr unsigned kShift = 7;

    CJQFileStream() = default;
    virtual ~CJQFileStream();
    CJQFileStream(const CJQFileStream&) = delete;
    CJQFileStream& operator=(const CJQFileStream&) = delete;

    void SetShift(bool shift) { m_shift = shift; }
    bool IsOpen() const { return m_fd >= 0; }

    HRESULT QueryInterface(const IID& iid, void** object) override;
    uint32_t AddRef() override { return m_refs.Add(); }
    uint32_t Release() override;

    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, const TypeInfo** info) override;

    HRESULT Open(const std::u16string& fileName, int32_t access, int32_t creation) override;
    HRESULT Close() override;
    HRESULT get_Filename(std::u16string* fileName) override;
    HRESULT put_Filename(const std::u16string& fileName) override;

    HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override;
    HRESULT Write(const void* buffer, uint32_t count, uint32_t* written) override;
    HRESULT Seek(int64_t move, uint32_t origin, uint64_t* position) override;
    HRESULT SetSize(uint64_t size) override;
    HRESULT CopyTo(IStream* target, uint64_t count, uint64_t* read, uint64_t* written) override;
    HRESULT Commit(uint32_t flags) override;
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(uint64_t, uint64_t, uint32_t) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(uint64_t, uint64_t, uint32_t) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG* stat, uint32_t flags) override;
    HRESULT Clone(IStream** clone) override { return clone ? E_NOTIMPL : E_POINTER; }

protected:
    // Shifts read bytes back in place.
    virtual void Decode(uint8_t* buffer, uint32_t length);
    // Shifts bytes to be written into another buffer.
    virtual void Encode(uint8_t* destination, const uint8_t* source, uint32_t length);

private:
    com::RefCount m_refs;
    com::ModuleObject m_counted;
    std::u16string m_fileName;
    int m_fd = -1;
    bool m_shift = false;
};

} // namespace td::satchel
