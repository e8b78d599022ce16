// Fuzz target: frames from the terminal's control (login) port, taken apart by CTCPFrame.
// A frame it takes is a prefix of the input with the length its header says, of a known
// kind; a binary or text frame built again from its payload is the same bytes, and a
// command's table name begins with the name received.
//
// Input: the bytes on the control port.

#include "FuzzTarget.h"

#include "transfer/TCPFrame.h"

#include <algorithm>
#include <cstring>

using namespace td;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTCPFrame frame;
    const int32_t length = static_cast<int32_t>(std::min<size_t>(size, 1 << 20));
    if (!frame.Parse(data, length)) {
        fuzz::Require(frame.GetType() == CTCPFrame::Empty && frame.GetFrameLength() == 0);
        return 0;
    }
    fuzz::Require(frame.GetFrameLength() <= length);
    fuzz::Require(std::memcmp(frame.GetBytes().data(), data, size_t(frame.GetFrameLength())) == 0);
    fuzz::Require(frame.GetHeaderLength() + frame.GetPayloadLength() <= frame.GetFrameLength());

    CTCPFrame again;
    switch (frame.GetType()) {
    case CTCPFrame::Binary:
        fuzz::Require(frame.GetPayloadLength() >= 1);
        fuzz::Require(again.Build(CTCPFrame::Binary, frame.GetPayload(), frame.GetPayloadLength(), 0));
        fuzz::Require(again.GetBytes() == frame.GetBytes());
        break;
    case CTCPFrame::Text:
        fuzz::Require(again.Build(CTCPFrame::Text, frame.GetText()));
        // Only a frame that ended with its line end is the same bytes again.
        if (frame.GetBytes().back() == CTCPFrame::kLineEnd)
            fuzz::Require(again.GetBytes() == frame.GetBytes());
        break;
    case CTCPFrame::Command:
        fuzz::Require(CTCPFrame::GetCommandName(frame.GetCommand()).starts_with(frame.GetText()));
        break;
    default:
        fuzz::Require(false);
    }
    return 0;
}
