// Fuzz target: the records of graphic text objects received from the terminal, read by
// the text converters of one terminal generation (static, digital, ASCII, multiple-choice,
// message and analog numeric texts and jumps).
// Each frame the message takes apart holds one record: its object code, then the fields.
// A record the reader refuses leaves the object as it was; one it takes leaves values its
// fields can hold.
//
// Input: the model (1 byte: ZEV90_100, ZEVQ700_100, ZEVQ300_100, TAVIRO70_410,
// TAVIRO30_410), then the bytes on the line.

#include "FuzzEnvironment.h"
#include "FuzzTarget.h"
#include "ReceivedBytes.h"

#include "core/ProjectAccessors.h"
#include "objects/graphics/DGrDynText.h"
#include "objects/graphics/GraphicTypes.h"
#include "project/DProject.h"
#include "terminal/models/Taviro30.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"
#include "transfer/TransferMessage.h"

#include <memory>
#include <string_view>

using namespace td;

namespace {

std::unique_ptr<Terminal> modelOf(uint8_t model)
{
    switch (model % 5) {
    case 0: return std::make_unique<ZEV90_100>();
    case 1: return std::make_unique<ZEVQ700_100>();
    case 2: return std::make_unique<ZEVQ300_100>();
    case 3: return std::make_unique<TAVIRO70_410>();
    default: return std::make_unique<TAVIRO30_410>();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::PrepareEnvironment();
    RegisterGraphicTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::PrepareEnvironment();
    DProject project(0, nullptr);
    CurrentProjectScope current(&project);
    project.SetTerminal(modelOf(data[0]));
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
    message->SetMaxRetries(0);
    message->SetReplyTimeout(0);
    message->AttachChannel(std::make_unique<fuzz::ReceivedBytes>(line));
    while (message->GetChannel()->GetInQueueCount() > 0) {
        if (message->ReceiveAndAcknowledge() != TransferMessage::kAcknowledged)
            continue;
        char code[3] = {};
        if (!message->ReadObjectCode(code, 2))
            continue;
        std::unique_ptr<DBase> object = GetCurrentTerminal()->CreateObjectOfCode(code);
        if (!dynamic_cast<DGrDynText*>(object.get()))
            continue;
        std::unique_ptr<DBase> before = object->CreateNew();
        before->CopyFrom(*object);
        message->status = 0;
        if (!object->CheckCompile(*message)) {
            fuzz::Require(object->IsEqualTo(*before));
            continue;
        }
        auto& text = static_cast<DGrDynText&>(*object);
        fuzz::Require(text.GetX() >= -32768 && text.GetX() <= 32767);
        fuzz::Require(text.GetY() >= -32768 && text.GetY() <= 32767);
    }
    return 0;
}
