#pragma once
// The TOTimeChannel converter family: one time channel as the record of its own TO
// message, its checks, defaults and limits, and its compiled size. The root and one
// version class per terminal generation or firmware that changed the record or its
// limits, each deriving from the version it continues.

#include "compiler/TObject.h"
#include "objects/lists/DTimeChannel.h"

namespace td {

class TOTimeChannel : public TObject {
public:
    using TObject::TObject;

    // Sends the channel as one TO message; 0 when it does not fit (nothing sent, status 38)
    // or the terminal does not acknowledge it.
    int32_t Put(TransferMessage& message, DBase& object) override;
    // Reads a received channel; a record that ends early keeps the fields after its end.
    // An hour or minute beyond two digits answers 0, counted as skipped, the channel then
    // unchanged.
    int32_t Get(TransferMessage& message, DBase& object) override;
    int32_t GetCompiledSize(DBase& object) override;

    // The first failing code of the channel's check and its field (null when it passes):
    // text, signal, then the intervals in order.
    virtual int32_t CheckAll(DTimeChannel& channel, DDataField** failing);
    virtual int32_t CheckInterval(DTimeChannel::IntervalField& interval);
    virtual int32_t CheckText(DMultiLangString& text);
    virtual int32_t CheckIOField(DIOValue& io);
    virtual void SetDefaults(DTimeChannel& channel);
    virtual int32_t GetMaxTextLength() const { return 18; }
    // The record into the message, and back; 0 when a field does not fit or is broken.
    virtual int32_t Write(TransferMessage& message, DTimeChannel& channel);
    virtual int32_t Read(TransferMessage& message, DTimeChannel& channel);

    // The day on the wire: Monday to Saturday 1 to 6, Sunday 0; and back (any number but
    // 1 to 6 is Sunday).
    static int32_t GetDayCode(int32_t day);
    static int32_t DayFromCode(int32_t code);

protected:
    bool IsRecordBuilt() const override { return true; }
    // Whether the text may hold no character below 32.
    virtual bool TestsCharacters() const { return true; }
    // The latest end time as hours times 100 plus minutes.
    virtual uint32_t GetLatestEndTime() const { return 2399; }
    // The intervals the record carries: the model's time channel descriptor's count.
    int32_t intervalCount() const;
};

class TOTimeChannel_10 : public TOTimeChannel {
public:
    using TOTimeChannel::TOTimeChannel;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMaxTextLength() const override { return 15; }
};

class TOTimeChannel_90 : public TOTimeChannel {
public:
    using TOTimeChannel::TOTimeChannel;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMaxTextLength() const override { return 27; }

protected:
    bool TestsCharacters() const override { return false; }
};

// An end time of 24:00 is allowed.
class TOTimeChannel_90_11 : public TOTimeChannel_90 {
public:
    using TOTimeChannel_90::TOTimeChannel_90;

protected:
    uint32_t GetLatestEndTime() const override { return 2400; }
};

// Record T2; the size follows from what differs from a new channel.
class TOTimeChannel_Q700 : public TOTimeChannel_90_11 {
public:
    using TOTimeChannel_90_11::TOTimeChannel_90_11;
    int32_t GetCompiledSize(DBase& object) override;
    int32_t GetMaxTextLength() const override { return 37; }
};

class TOTimeChannel_Q200 : public TOTimeChannel_Q700 {
public:
    using TOTimeChannel_Q700::TOTimeChannel_Q700;
    int32_t GetMaxTextLength() const override { return 17; }
};

} // namespace td
