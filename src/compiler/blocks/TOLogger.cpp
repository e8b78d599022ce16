/*
 * Converts a data logger to and from a transfer record, checks it and works out the memory it
 * takes in the terminal. Write and Read share one field order, which has to change in both
 * together. SetDefaults is more than a starting value: Read fills missing fields from it, and
 * GetCompiledSize charges in full only for fields that differ from it. Most checks go through
 * small virtual methods that CheckAll calls in a fixed order, stopping at the first failure.
 */
#include "compiler/blocks/TOLogger.h"

#include "compiler/SharedConversions.h"
#include "compiler/ValidationCodes.h"
#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TOGrTrend.h"
#include "core/TimeText.h"
#include "objects/lists/DLogger.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <climits>

namespace td {

namespace {

constexpr int32_t kNotApplicable = 1001;
constexpr int32_t kInvalidTime = 1046;

// The conversion yields 64 bits; clamping before the cast turns a negative time into 0 and holds a
// too long one at INT32_MAX instead of letting it wrap.
int32_t secondsOf(const DDataField& time)
{
    return static_cast<int32_t>(std::clamp<int64_t>(TimeTextToSeconds(time), 0, INT32_MAX));
}

} // namespace

int32_t TOLogger::Put(TransferMessage& message, DBase& object)
{
    auto* logger = dynamic_cast<DLogger*>(&object);
    return logger ? Write(message, *logger) : 0;
}

int32_t TOLogger::Get(TransferMessage& message, DBase& object)
{
    auto* logger = dynamic_cast<DLogger*>(&object);
    return logger ? Read(message, *logger) : 0;
}

int32_t TOLogger::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t overheads = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    auto* logger = dynamic_cast<DLogger*>(&object);
    // An object of another type is sized like a logger whose fields all match the defaults and
    // that logs no signal: 1 for the name, 1 fixed and the overheads.
    if (!logger)
        return 2 + overheads;
    // The baseline comes from the virtual SetDefaults, so changing a default there also changes
    // which fields are charged below.
    DLogger fresh;
    SetDefaults(fresh);
    const int32_t i = terminal.GetIOReferenceSize() + 1;
    // A name equal to the default costs 1, another its length plus 3: a name of 4 characters costs
    // 7.
    int32_t size = logger->name.IsEqual(fresh.name) ? 1 : static_cast<int32_t>(logger->name.Get().size()) + 3;
    const auto add = [&size](const DDataField& a, const DDataField& b, int32_t bytes) {
        size += a.IsEqual(b) ? 0 : bytes;
    };
    add(logger->sampleInt, fresh.sampleInt, 5);
    add(logger->sampleCount, fresh.sampleCount, 3);
    add(logger->sampleNowIO, fresh.sampleNowIO, i);
    add(logger->eraseIO, fresh.eraseIO, i);
    add(logger->enableIO, fresh.enableIO, i);
    add(logger->sampleFullLimit, fresh.sampleFullLimit, 3);
    add(logger->sampleFullIO, fresh.sampleFullIO, i);
    for (size_t n = 0; n < DLogger::kLoggedSignals; ++n)
        add(logger->io[n], fresh.io[n], i);
    return size + overheads + 1 + GetSampleMemorySize(*logger);
}

int32_t TOLogger::CheckAll(DLogger& logger, DDataField*& failing)
{
    int32_t code = 0;
    // Each call stores its result in code before testing it, and the || chain stops at the first
    // failure, so code still holds the failing check's answer at the return. Reordering the lines
    // changes which fault is reported first.
    if (FailsWith(code = CheckName(logger.name), logger.name, failing)
        || FailsWith(code = CheckSampleCount(logger.sampleCount), logger.sampleCount, failing)
        || FailsWith(code = CheckSampleInt(logger.sampleInt), logger.sampleInt, failing)
        || FailsWith(code = CheckSampleNowIO(logger.sampleNowIO), logger.sampleNowIO, failing)
        || FailsWith(code = CheckEraseIO(logger.eraseIO), logger.eraseIO, failing)
        || FailsWith(code = CheckEnableIO(logger.enableIO), logger.enableIO, failing)
        || FailsWith(code = CheckField(logger.sampleFullLimit), logger.sampleFullLimit, failing)
        || FailsWith(code = CheckSampleFullIO(logger.sampleFullIO), logger.sampleFullIO, failing))
        return code;
    for (DIOValue& io : logger.io) {
        if (FailsWith(code = CheckLogIO(io), io, failing))
            return code;
    }
    return 0;
}

int32_t TOLogger::CheckSampleInt(DDataField& time)
{
    // The text check comes first so that only a time that passed it is converted and compared with
    // zero.
    if (const int32_t code = CheckTimeText(time))
        return code;
    return TimeTextToSeconds(time) == 0 ? kInvalidTime : 0;
}

int32_t TOLogger::CheckSampleCount(DDataField& count)
{
    auto* samples = dynamic_cast<DUnsigned*>(&count);
    if (!samples)
        return kNotApplicable;
    if (samples->GetValue() == 0)
        return kValidationNotPositive;
    // The largest count that passes is 65534.
    return samples->GetValue() >= 65535 ? kValidationTooLarge : 0;
}

int32_t TOLogger::CheckLogIO(DIOValue& io)
{
    return CheckWordIO(*this, io);
}

int32_t TOLogger::CheckName(DDataField& name)
{
    // The name rules are borrowed from the terminal's trend converter. A terminal without one
    // answers kNotApplicable for whatever name is given.
    auto* trends = dynamic_cast<TOGrTrend*>(GetTerminal()->GetTOGrTrend());
    return trends ? trends->CheckName(name) : kNotApplicable;
}

int32_t TOLogger::CheckDigitalIO(DIOValue& io)
{
    return CheckBitIO(*this, io);
}

void TOLogger::SetDefaults(DLogger& logger)
{
    logger.name.SetText("");
    // At one sample every 30 seconds, 1000 samples cover 30000 seconds, or 8 hours 20 minutes.
    logger.sampleCount.SetValue(1000);
    logger.sampleInt.SetText("00:00:30");
    logger.sampleNowIO.SetText("");
    logger.eraseIO.SetText("");
    logger.enableIO.SetText("");
    logger.storeAll.SetValue(false);
    logger.sampleFullLimit.SetValue(0);
    logger.sampleFullIO.SetText("");
}

int32_t TOLogger::Write(TransferMessage& message, DLogger& logger)
{
    // The && chain stops at the first field that does not fit, and the loop below then adds no
    // logged signal. Fields added before that point stay in the message.
    bool fits = message.AddString(logger.name.Get()) && message.AddWord(logger.sampleCount.GetValue())
                && message.AddInt(secondsOf(logger.sampleInt)) && AddTerminalIO(message, logger.sampleNowIO)
                && AddTerminalIO(message, logger.eraseIO) && AddTerminalIO(message, logger.enableIO)
                && message.AddString(YesNoOfBoolean(logger.storeAll))
                && message.AddWord(logger.sampleFullLimit.GetValue()) && AddTerminalIO(message, logger.sampleFullIO);
    for (size_t n = 0; fits && n < DLogger::kLoggedSignals; ++n)
        fits = AddTerminalIO(message, logger.io[n]);
    return fits ? 1 : 0;
}

int32_t TOLogger::Read(TransferMessage& message, DLogger& logger)
{
    // Values are collected in a staged logger and copied over only at the end, which is why a
    // refused record leaves the caller's logger as it was.
    DLogger staged;
    SetDefaults(staged);
    ShapeRecordReader reader(message, true);
    std::string name = staged.name.Get();
    int64_t count = staged.sampleCount.GetValue();
    int64_t interval = secondsOf(staged.sampleInt);
    std::string signals[4];
    std::string storeAll;
    int64_t fullLimit = staged.sampleFullLimit.GetValue();
    std::string logged[DLogger::kLoggedSignals];
    // A logger needs its name; every later field may be missing.
    reader.Text(name);
    reader.RequireFieldsSoFar();
    reader.Word(count);
    reader.Short(interval);
    // The first three signals are sample now, erase and enable. The fourth, the full signal,
    // follows the store-all text and the limit, and the targets array below must list them in this
    // same order.
    reader.Text(signals[0]).Text(signals[1]).Text(signals[2]).Text(storeAll).Word(fullLimit).Text(signals[3]);
    for (std::string& text : logged)
        reader.Text(text);
    // The numbers are held in 64 bits up to here; the narrowing casts further down rely on these
    // range checks.
    reader.RequireUnsigned(count);
    // A time text holds no negative interval.
    reader.Require(interval, 0, INT32_MAX);
    reader.RequireUnsigned(fullLimit);
    if (!reader.Accept())
        return 0;
    staged.name.SetText(name);
    staged.sampleCount.SetValue(static_cast<uint32_t>(count));
    SetTimeTextSeconds(staged.sampleInt, interval);
    DIOValue* targets[] = {&staged.sampleNowIO, &staged.eraseIO, &staged.enableIO, &staged.sampleFullIO};
    for (size_t n = 0; n < 4; ++n)
        targets[n]->SetText(TranslateIOText(signals[n]));
    // An empty text means the field was missing, so the default stays instead of being read as a
    // no.
    if (!storeAll.empty())
        staged.storeAll.SetValue(IsYesText(storeAll));
    staged.sampleFullLimit.SetValue(static_cast<uint32_t>(fullLimit));
    for (size_t n = 0; n < DLogger::kLoggedSignals; ++n)
        staged.io[n].SetText(TranslateIOText(logged[n]));
    DBase::CopyFieldList(logger, staged, &DLogger::EnumerateFields);
    return 1;
}

int32_t TOLogger::GetSampleMemorySize(DLogger& logger)
{
    // The division rounds up and one more block is added: 1000 samples give 1199 / 200 = 5, plus 1
    // is 6 blocks, and 1001 samples give 7.
    const int32_t blocks = static_cast<int32_t>((logger.sampleCount.GetValue() + 199) / 200 + 1);
    int32_t size = 0;
    for (DIOValue& io : logger.io) {
        // Only set signals take sample memory, each by its own data type, so a logger without
        // signals adds 0.
        if (!io.IsEmpty())
            size += SamplePageSize(*GetTerminal(), io.GetDatatype()) * blocks;
    }
    return size;
}

} // namespace td
