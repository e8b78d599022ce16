// Records the terminal sends cut short or with odd fields, read as an upload reads a graphic
// block: each record is followed by a rectangle the compiler wrote, and the block must come
// back whole. A record that ends early keeps the defaults of the fields it lacks, a text
// that is not wholly a number reads as far as it is one, and a value no field can hold leaves
// that one object out, counted as skipped. Before, each of these records ended the whole
// upload ("Memory alloc failed").

#include "compiler/InternRecordTest.h"
#include "compiler/blocks/TOGraphicBlock.h"
#include "core/DDataField.h"
#include "core/FindField.h"
#include "objects/blocks/DGraphicBlock.h"
#include "objects/graphics/DGrKeyBox.h"
#include "objects/graphics/DGrObject.h"
#include "objects/graphics/DGrRectangle.h"
#include "objects/graphics/DGrSysMonitor.h"
#include "support/TransferGroupMarks.h"
#include "terminal/models/Taviro70.h"
#include "terminal/models/ZevModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td {
namespace {

using test::make;

// The fields of a record as the terminal sends it, its code first.
std::vector<std::string> fieldsOf(const std::string& record)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : record.substr(0, record.find('\x01'))) {
        if (c == '\n') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// The record of the code and its first count fields.
std::string cutAfter(const std::string& record, size_t count)
{
    const std::vector<std::string> fields = fieldsOf(record);
    std::string cut;
    for (size_t n = 0; n <= count && n < fields.size(); ++n)
        cut += fields[n] + "\n";
    return cut + "\x01";
}

// The record with field n (the code is field 0) holding text.
std::string withField(const std::string& record, size_t n, const std::string& text)
{
    std::vector<std::string> fields = fieldsOf(record);
    fields.at(n) = text;
    std::string changed;
    for (const std::string& field : fields)
        changed += field + "\n";
    return changed + "\x01";
}

// A field's value as a number, whatever its kind.
double numberOf(DBase& object, const char* keyword)
{
    DDataField* field = FindField(object, keyword);
    if (auto* choice = dynamic_cast<DEnumerated*>(field))
        return choice->GetValue();
    if (auto* number = dynamic_cast<DUnsigned*>(field))
        return number->GetValue();
    if (auto* real = dynamic_cast<DDouble*>(field))
        return real->GetValue();
    ADD_FAILURE() << "no number field " << keyword;
    return -1;
}

void keyBox(DBase& object)
{
    auto& box = static_cast<DGrKeyBox&>(object);
    box.SetX(10);
    box.SetY(20);
    box.Positions().SetValue(3);
    box.BgColor().SetValue(9);
}

class CutAndOddRecords : public test::InternRecordTest {
public:
    // The record of a new object of the type, shaped, as the terminal receives it.
    std::string recordOf(int32_t typeId, const std::function<void(DBase&)>& shape)
    {
        std::unique_ptr<DBase> object(CreateObjectOfType(typeId));
        EXPECT_NE(object, nullptr);
        if (!object)
            return {};
        shape(*object);
        return sent(*object);
    }
};

TEST_F(CutAndOddRecords, AGraphicBlockKeepsWhatItCanReadAndSkipsWhatNoFieldHolds)
{
    struct Case {
        const char* name;
        test::ModelMaker model;
        // The record, made from the compiler's own on the case's model.
        std::function<std::string(CutAndOddRecords&)> record;
        bool kept;
        std::function<void(DBase&)> expect;
    };
    auto keyBoxRecord = [](CutAndOddRecords& t) { return t.recordOf(DGrKeyBox::kTypeId, keyBox); };
    const std::vector<Case> cases = {
        {"key box ending after its first five fields", make<ZEVQ700_100>(),
         [&](CutAndOddRecords& t) { return cutAfter(keyBoxRecord(t), 5); }, true,
         [](DBase& o) {
             auto& box = static_cast<DGrKeyBox&>(o);
             EXPECT_EQ(box.GetX(), 10);
             EXPECT_EQ(box.Positions().GetValue(), 3u);
             EXPECT_EQ(box.BgColor().GetValue(), 9u);
         }},
        {"key box without its colour", make<ZEVQ700_100>(),
         [&](CutAndOddRecords& t) { return cutAfter(keyBoxRecord(t), 4); }, false, nullptr},
        {"key box at x 99999", make<ZEVQ700_100>(),
         [&](CutAndOddRecords& t) { return withField(keyBoxRecord(t), 1, "99999"); }, false, nullptr},
        {"system monitor without fields 11 to 15", make<ZEVQ700_400>(),
         [](CutAndOddRecords& t) {
             return cutAfter(t.recordOf(DGrSysMonitor::kTypeId,
                                        [](DBase& o) {
                                            auto& monitor = static_cast<DGrSysMonitor&>(o);
                                            monitor.BgColor().SetValue(5);
                                            monitor.SetX(30);
                                        }),
                             10);
         },
         true,
         [](DBase& o) {
             auto& monitor = static_cast<DGrSysMonitor&>(o);
             EXPECT_EQ(monitor.BgColor().GetValue(), 5u);
             DGrSysMonitor fresh;
             EXPECT_EQ(monitor.GetX(), fresh.GetX());
         }},
        {"bar with frame 3", make<ZEV90_100>(),
         [](CutAndOddRecords&) {
             return test::withLineEnds("BG|10|20|129|69|0|0|0|0|D8192|0|0|100|20|10|0|1|0|1|1|0|0|3|");
         },
         true, [](DBase& o) { EXPECT_EQ(numberOf(o, "Frame"), 3); }},
        {"bar record cut short", make<ZEVQ700_100>(),
         [](CutAndOddRecords&) { return test::withLineEnds("BG|10|20|129|69|2|D8192|0|"); }, true,
         [](DBase& o) { EXPECT_EQ(static_cast<DGrObject&>(o).GetX(), 10); }},
        {"slide with a real that is no number", make<ZEV90_100>(),
         [](CutAndOddRecords&) {
             return test::withLineEnds("SL|10|20|129|59|0|0|0|0|D8192|0|x|200|50|10|0|1|1|1|2|");
         },
         true, [](DBase& o) { EXPECT_EQ(numberOf(o, "MaxValue"), 200); }},
        {"numeric with a gain of 0.5x", make<ZEV90_100>(),
         [](CutAndOddRecords&) {
             return test::withLineEnds("NU|10|20|D8192|0|-100|100|0.5x|0.1|6|1|1|1|1|1|1|");
         },
         true, [](DBase& o) { EXPECT_EQ(numberOf(o, "Offset"), 0.5); }},
        {"numeric with a real beyond any real", make<ZEV90_100>(),
         [](CutAndOddRecords&) {
             return test::withLineEnds("NU|10|20|D8192|0|-100|100|1e999|0.1|6|1|1|1|1|1|1|");
         },
         false, nullptr},
        {"alarm banner with a negative index", make<ZEVQ700_100>(),
         [](CutAndOddRecords&) { return test::withLineEnds("AB|10|20|24|2|-16|0|0|1|1|0|1|2|6|2|2|0|"); }, true,
         [](DBase& o) { EXPECT_EQ(static_cast<DGrObject&>(o).GetX(), 10); }},
        {"meter with indicator 3", make<TAVIRO70_420>(),
         [](CutAndOddRecords&) {
             return test::withLineEnds("SM|70|30|0|D8192|0|0|100|20|10|0|1|360|30|0|3|4|6|3|3|3|10|90|3|0|");
         },
         true, [](DBase& o) { EXPECT_EQ(numberOf(o, "Indicator"), 3); }},
        {"line cut after its start", make<ZEV90_100>(), [](CutAndOddRecords&) { return std::string("LI\n0\n0\n5\n\x01"); },
         true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        DGrRectangle rectangle;
        rectangle.SetX(40);
        const std::string follower = sent(rectangle);
        const std::string record = c.record(*this);
        std::unique_ptr<TransferMessage> message = GetCurrentTerminal()->CreateTransferMessage();
        receive(*message, record + follower + test::kGroupEnd);
        DGraphicBlock block(4);
        message->status = 0;
        message->leftOut.clear();
        auto* converter = GetFamilyConverter<TOGraphicBlock>(DGraphicBlock::kTypeId);
        EXPECT_EQ(converter->Read(*message, block), 1);
        EXPECT_EQ(message->status, 0);
        EXPECT_EQ(message->GetLeftOutCount(), c.kept ? 0 : 1);
        std::vector<DBase*> objects;
        block.CollectChildren(objects);
        ASSERT_EQ(objects.size(), c.kept ? 2u : 1u);
        // The rectangle after the record is read either way.
        EXPECT_EQ(static_cast<DGrObject*>(objects.back())->GetX(), 40);
        if (c.kept && c.expect)
            c.expect(*objects.front());
        message->CloseChannel();
    }
}

} // namespace
} // namespace td
