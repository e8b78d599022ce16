// Fuzz target: the "SY" frames of a symbol upload, read by the symbol converter of one
// terminal generation. Each frame the message takes apart goes to the reader as one
// package of the symbol; a frame with sequence number 0 starts a new symbol. Whatever
// the reader keeps has as many pixels as its size says and a colour count the terminal
// knows.
//
// Input: the model (1 byte: one bit per pixel, bit planes, compressed chunks, compressed
// chunks with long names), then the bytes on the line.

#include "FuzzTarget.h"
#include "ReceivedBytes.h"

#include "compiler/blocks/TOSymbol.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <array>
#include <memory>
#include <string_view>

using namespace td;

namespace {

TOSymbol& converterOf(uint8_t model)
{
    static const std::array<std::unique_ptr<Terminal>, 4> terminals = {
        std::make_unique<ZEV90_100>(), std::make_unique<ZEVQ700_100>(), std::make_unique<ZEVQ700_200>(),
        std::make_unique<TAVIRO70_420>()};
    return dynamic_cast<TOSymbol&>(*terminals[model % terminals.size()]->GetTOSymbol());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    TOSymbol& converter = converterOf(data[0]);
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    Q300_TransferMessage message;
    message.SetMaxRetries(0);
    message.SetReplyTimeout(0);
    message.AttachChannel(std::make_unique<fuzz::ReceivedBytes>(line));
    SymbolRecord record;
    while (message.GetChannel()->GetInQueueCount() > 0) {
        if (message.ReceiveAndAcknowledge() != TransferMessage::kAcknowledged)
            continue;
        message.status = 0;
        const SymbolRecord before = record;
        fuzz::Require(converter.ReadRecord(message, record) == 1);
        if (message.status != 0) {
            fuzz::Require(record == before);
            continue;
        }
        fuzz::Require(record.pixels.size() == size_t(record.width) * record.height);
        fuzz::Require(record.colorCount == 2 || record.colorCount == 16 || record.colorCount == 256);
    }
    return 0;
}
