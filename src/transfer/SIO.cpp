/*
 * Puts one GFSerial behind the BaseIO interface and answers with false, 0 or -1 while there is
 * none. OpenPort only creates the object and remembers the name; the device is opened by
 * SetParams, which must come after it, and Open does both. Waits inside GFSerial call back into
 * Idle of this channel, which TransSIO passes on to the owning message.
 */
#include "transfer/SIO.h"

#include "transfer/TransferMessage.h"

#include <cstring>

namespace td {

bool SIO::Open(const std::string& port, uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits)
{
    // For the same port the object is kept, but SetParams still closes and reopens the device.
    if (port != m_port || !m_serial) {
        if (!OpenPort(port))
            return false;
    }
    return SetParams(baud, parity, dataBits, stopBits);
}

bool SIO::OpenPort(const std::string& port)
{
    // Replacing the object destroys the former one, whose destructor closes its port.
    m_serial = std::make_unique<GFSerial>(this);
    m_port = port;
    m_open = true;
    m_failure.clear();
    return true;
}

bool SIO::SetParams(uint32_t baud, int32_t parity, int32_t dataBits, int32_t stopBits)
{
    if (!m_serial)
        return false;
    const bool opened = m_serial->Open(m_port, baud, parity, dataBits, stopBits) == 0;
    m_failure = opened ? std::string() : m_serial->GetLastErrorText();
    return m_open && opened;
}

std::string SIO::GetErrorText() const
{
    return m_failure;
}

std::string SIO::GetPlace() const
{
    return m_serial ? "the serial port " + m_serial->GetPortAndDevice() : std::string();
}

bool SIO::SetBreak()
{
    return m_serial && m_serial->SetBreak();
}

bool SIO::ClearBreak()
{
    return m_serial && m_serial->ClearBreak();
}

bool SIO::PurgeInput()
{
    return m_serial && m_serial->PurgeInput();
}

bool SIO::PurgeOutput()
{
    return m_serial && m_serial->PurgeOutput();
}

bool SIO::Write(const uint8_t* bytes, int32_t n)
{
    // A short count after a stall and a negative one after an aborted wait both end up as false.
    return m_serial && m_serial->Write(bytes, n) == n;
}

int32_t SIO::Read(uint8_t* buffer, int32_t n, uint32_t timeoutMs)
{
    return m_serial ? m_serial->Read(buffer, n, timeoutMs) : 0;
}

int32_t SIO::ReadUntil(uint8_t* buffer, int32_t n, uint8_t endByte, uint32_t timeoutMs)
{
    return m_serial ? m_serial->ReadUntil(buffer, n, endByte, timeoutMs) : 0;
}

int32_t SIO::GetOutQueueCount()
{
    return m_serial ? m_serial->GetOutQueueCount() : 0;
}

int32_t SIO::GetInQueueCount()
{
    return m_serial ? m_serial->GetInQueueCount() : 0;
}

bool SIO::WaitForInput(uint32_t ms)
{
    return m_serial ? m_serial->WaitForInput(ms) : BaseIO::WaitForInput(ms);
}

int32_t SIO::ReadByte()
{
    return m_serial ? m_serial->ReadByteNoWait() : -1;
}

bool SIO::WriteByte(uint8_t byte)
{
    return m_serial && m_serial->WriteByte(byte) == 1;
}

bool SIO::WriteText(const char* text)
{
    // The text must not be null. Its length is counted in bytes up to the terminator.
    const auto length = static_cast<int32_t>(std::strlen(text));
    return Write(reinterpret_cast<const uint8_t*>(text), length);
}

uint32_t SIO::GetBaudrate() const
{
    return m_serial ? m_serial->GetBaudrate() : 0;
}

int32_t SIO::GetParity() const
{
    return m_serial ? m_serial->GetParity() : 0;
}

int32_t SIO::GetDataBits() const
{
    return m_serial ? m_serial->GetDataBits() : 0;
}

int32_t SIO::GetStopBits() const
{
    return m_serial ? m_serial->GetStopBits() : 0;
}

int32_t TransSIO::Idle()
{
    TransferMessage* owner = GetOwner();
    // Waiting bytes take precedence over the user interface: 0 lets the wait go on at once, and a
    // cancel is noticed only when the input queue is empty.
    if (!owner || GetInQueueCount() > 0)
        return 0;
    return owner->PumpOrCancel();
}

} // namespace td
