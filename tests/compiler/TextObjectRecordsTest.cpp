// The records of the analog numeric, digital text, multiple-choice and string text objects
// per converter version: written byte for byte on the models that create each version,
// handed back through a terminal simulator on a real pseudo-terminal and read into equal
// objects; records that end early or carry empty fields, numbers their fields cannot hold,
// messages too small for a record, and the size each object takes in the terminal.

#include "TextObjectFixture.h"

#include "compiler/blocks/TOTxAnaNumeric.h"
#include "compiler/blocks/TOTxDigText.h"
#include "compiler/blocks/TOTxMultipleChoice.h"
#include "compiler/blocks/TOTxText.h"
#include "objects/text/DTxAnaNumeric.h"
#include "objects/text/DTxDigText.h"
#include "objects/text/DTxMultipleChoice.h"
#include "objects/text/DTxText.h"
#include "project/RecordReadBack.h"
#include "transfer/TransferMessage.h"

#include <algorithm>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace td::test {
namespace {

// A bit and a word of the converter test plug-in on controller 1, whose addresses every
// model sends alike.
constexpr const char* kRecordBit = "M5";
constexpr const char* kRecordWord = "D5";

// Objects at row 2, column 3 whose fields differ from the defaults.
std::unique_ptr<DBase> analogNumeric()
{
    auto a = std::make_unique<DTxAnaNumeric>(2, 3);
    a->io.SetText(kRecordWord);
    a->positions.SetValue(7);
    a->decimals.SetValue(2);
    a->man.SetValue(true);
    a->minValue.SetValue(-100.0);
    a->maxValue.SetValue(250.5);
    a->offset.SetValue(1.5);
    a->gain.SetValue(2.0);
    a->securityLevel.SetValue(3);
    a->zeroFill.SetValue(true);
    return a;
}

std::unique_ptr<DBase> digitalText()
{
    auto d = std::make_unique<DTxDigText>(2, 3);
    d->io.SetText(kRecordBit);
    d->textOn.SetTextString("On", false);
    d->textOff.SetTextString("Off", false);
    d->man.SetValue(true);
    d->securityLevel.SetValue(4);
    return d;
}

std::unique_ptr<DBase> multipleChoice(bool word)
{
    auto m = std::make_unique<DTxMultipleChoice>(2, 3);
    m->ios[0].SetText(word ? kRecordWord : kRecordBit);
    if (!word) {
        m->ios[1].SetText("M6");
        m->ios[2].SetText("M7");
    }
    m->texts[0].SetTextString("A", false);
    m->texts[1].SetTextString("Bb", false);
    m->texts[7].SetTextString("H", false);
    m->mans[1].SetValue(true);
    m->mans[6].SetValue(true);
    m->securityLevel.SetValue(5);
    return m;
}

std::unique_ptr<DBase> stringText()
{
    auto t = std::make_unique<DTxText>(2, 3);
    t->io.SetText(kRecordWord);
    t->positions.SetValue(12);
    t->man.SetValue(true);
    t->securityLevel.SetValue(6);
    return t;
}

class TextObjectRecords : public TextObjectTest {
protected:
    void SetUp() override
    {
        TextObjectTest::SetUp();
        m_link.emplace();
    }

    TOTxObject& converter(int32_t typeId)
    {
        auto* family = GetFamilyConverter<TOTxObject>(typeId);
        EXPECT_NE(family, nullptr);
        return *family;
    }

    // The terminal on the other end of the line; made after the fixture's settings.
    std::optional<RecordReadBack> m_link;
};

struct TextRecordCase {
    const char* model;
    const char* className;
    std::function<std::unique_ptr<DBase>()> make;
    std::string record;
    // The fields the version does not send come back as defaults; these are set on the
    // sent object before it is compared.
    std::function<void(DBase&)> unsent;
};

TEST_F(TextObjectRecords, EachVersionsRecordIsByteExactAndReadsBackEqual)
{
    auto noSecurity = [](DBase& o) {
        if (auto* a = dynamic_cast<DTxAnaNumeric*>(&o)) {
            a->securityLevel.SetValue(0);
            a->zeroFill.SetValue(false);
        } else if (auto* d = dynamic_cast<DTxDigText*>(&o)) {
            d->securityLevel.SetValue(0);
        } else if (auto* t = dynamic_cast<DTxText*>(&o)) {
            t->securityLevel.SetValue(0);
        } else if (auto* m = dynamic_cast<DTxMultipleChoice*>(&o)) {
            m->securityLevel.SetValue(0);
        }
    };
    auto noZeroFill = [](DBase& o) { dynamic_cast<DTxAnaNumeric&>(o).zeroFill.SetValue(false); };
    auto noSecurityLevel = [](DBase& o) { dynamic_cast<DTxAnaNumeric&>(o).securityLevel.SetValue(0); };
    auto keep = [](DBase&) {};
    const std::vector<TextRecordCase> cases = {
        // IO text, type, Positions, Decimals, Man, MinValue, MaxValue, Offset, Gain.
        {"ZEV50_230", "TOTxAnaNumeric", analogNumeric, "D5\n0\n7\n2\nY\n-100\n250.5\n1.5\n2\n", noSecurity},
        {"ZEV90_100", "TOTxAnaNumeric_90", analogNumeric, "2\n3\nD5\n0\n7\n2\nY\n-100\n250.5\n1.5\n2\n", noSecurity},
        {"ZEVQ700_100", "TOTxAnaNumeric_Q700", analogNumeric, "2\n3\nD5\n0\n7\n2\n1\n-100\n250.5\n1.5\n2\n", noSecurity},
        // The security level and no zero fill.
        {"ZEVQ300_100", "TOTxAnaNumeric_Q300", analogNumeric, "2\n3\nD5\n0\n7\n2\n1\n-100\n250.5\n1.5\n2\n3\n", noZeroFill},
        {"TAVIRO5_100", "TOTxAnaNumeric_Q50", analogNumeric, "2\n3\nD5\n0\n7\n2\n1\n-100\n250.5\n1.5\n2\n", noSecurity},
        {"TAVIRO70_400", "TOTxAnaNumeric_Q700_600", analogNumeric, "2\n3\nD5\n0\n7\n2\n1\n-100\n250.5\n1.5\n2\n1\n",
         noSecurityLevel},
        {"TAVIRO20_420", "TOTxAnaNumeric_Q300_600", analogNumeric, "2\n3\nD5\n0\n7\n2\n1\n-100\n250.5\n1.5\n2\n3\n1\n", keep},
        // IO text, Man, TextOff, TextOn, type.
        {"ZEV50_230", "TOTxDigText", digitalText, "M5\nY\nOff\nOn\n0\n", noSecurity},
        {"ZEV50_300", "TOTxDigText_50_3", digitalText, "M5\nY\nOff\nOn\n0\n", noSecurity},
        {"ZEV90_100", "TOTxDigText_90", digitalText, "2\n3\nM5\nY\nOff\nOn\n0\n", noSecurity},
        // IO text, type, TextOff, TextOn, Man; the later ones the security level.
        {"ZEVQ700_100", "TOTxDigText_Q700", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n", noSecurity},
        {"ZEVQ700_200", "TOTxDigText_Q700_200", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n", noSecurity},
        {"ZEVQ300_100", "TOTxDigText_Q300", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n4\n", keep},
        {"TAVIRO20_420", "TOTxDigText_Q200", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n4\n", keep},
        // The security level is sent though the model does not offer it.
        {"TAVIRO5_100", "TOTxDigText_Q50", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n4\n", keep},
        // Three IO texts, eight texts each with its flag, three types.
        {"ZEV50_230", "TOTxMultipleChoice", [] { return multipleChoice(false); },
         "M5\nM6\nM7\nA\nN\nBb\nY\n\nN\n\nN\n\nN\n\nN\n\nY\nH\nN\n0\n0\n0\n", noSecurity},
        {"ZEV90_100", "TOTxMultipleChoice_90", [] { return multipleChoice(false); },
         "2\n3\nM5\nM6\nM7\nA\nN\nBb\nY\n\nN\n\nN\n\nN\n\nN\n\nY\nH\nN\n0\n0\n0\n", noSecurity},
        // Each IO with its type, the texts, the flags.
        {"ZEVQ700_100", "TOTxMultipleChoice_Q700", [] { return multipleChoice(false); },
         "2\n3\nM5\n0\nM6\n0\nM7\n0\nA\nBb\n\n\n\n\n\nH\n0\n1\n0\n0\n0\n0\n1\n0\n", noSecurity},
        // One IO, the texts, the flags, the security level.
        {"TAVIRO20_420", "TOTxMultipleChoice_Q200", [] { return multipleChoice(true); },
         "2\n3\nD5\n0\nA\nBb\n\n\n\n\n\nH\n0\n1\n0\n0\n0\n0\n1\n0\n5\n", keep},
        {"ZEVQ700_200", "TOTxMultipleChoice_Q700_200", [] { return multipleChoice(true); },
         "2\n3\nD5\n0\nA\nBb\n\n\n\n\n\nH\n0\n1\n0\n0\n0\n0\n1\n0\n5\n", keep},
        // IO text, Positions, Man, type.
        {"ZEV50_230", "TOTxText", stringText, "D5\n12\nY\n0\n", noSecurity},
        {"ZEV90_100", "TOTxText_90", stringText, "2\n3\nD5\n12\nY\n0\n", noSecurity},
        // IO text, type, Positions, Man; the later ones the security level.
        {"ZEVQ700_100", "TOTxText_Q700", stringText, "2\n3\nD5\n0\n12\n1\n", noSecurity},
        {"ZEVQ300_100", "TOTxText_Q300", stringText, "2\n3\nD5\n0\n12\n1\n6\n", keep},
        {"TAVIRO20_420", "TOTxText_Q200", stringText, "2\n3\nD5\n0\n12\n1\n6\n", keep},
        // Six fields although the class derives from one that sends seven.
        {"TAVIRO5_100", "TOTxText_Q50", stringText, "2\n3\nD5\n0\n12\n1\n", noSecurity},
    };
    for (const TextRecordCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.className);
        UseModel(c.model);
        std::unique_ptr<DBase> sent = c.make();
        TOTxObject& family = converter(sent->GetTypeId());
        ASSERT_EQ(family.GetClassName(), c.className);
        std::unique_ptr<TransferMessage> message = RecordReadBack::Message();
        ASSERT_TRUE(family.Put(*message, *sent));
        EXPECT_EQ(RecordReadBack::Written(*message), c.record);

        std::unique_ptr<DBase> back = sent->CreateNew();
        ASSERT_TRUE(family.Get(*m_link->Received(c.record), *back));
        c.unsent(*sent);
        // The oldest records carry no place: the text block sets it.
        if (std::string(c.model).starts_with("ZEV50"))
            dynamic_cast<DTxObject&>(*back).SetPosition(2, 3);
        EXPECT_TRUE(back->IsEqualTo(*sent));
    }
}

TEST_F(TextObjectRecords, TouchKeyModelsOfferNoEntryButTheRecordsCarryTheStoredFlag)
{
    UseModel("ZEVQ710_200");
    ASSERT_NE(GetCurrentTerminal()->GetTOGrTouchKey(), nullptr);
    std::unique_ptr<DBase> digital = digitalText();
    TOTxObject& family = converter(digital->GetTypeId());
    EXPECT_FALSE(family.IsManSupported(dynamic_cast<DTxDigText&>(*digital).man));
    std::unique_ptr<TransferMessage> message = RecordReadBack::Message();
    ASSERT_TRUE(family.Put(*message, *digital));
    // Row, column, IO, type, TextOff, TextOn, then Man as it is stored.
    EXPECT_EQ(RecordReadBack::Written(*message), "2\n3\nM5\n0\nOff\nOn\n1\n");
}

TEST_F(TextObjectRecords, QRecordsEndingAfterThePlaceOrWithEmptyFieldsReadAsDefaultsThere)
{
    const std::vector<std::function<std::unique_ptr<DBase>()>> makers = {
        analogNumeric, digitalText, [] { return multipleChoice(true); }, stringText};
    UseModel("TAVIRO20_420");
    for (const auto& make : makers) {
        std::unique_ptr<DBase> sent = make();
        TOTxObject& family = converter(sent->GetTypeId());
        SCOPED_TRACE(family.GetClassName());
        std::unique_ptr<DBase> defaults = sent->CreateNew();
        dynamic_cast<DTxObject&>(*defaults).SetPosition(4, 9);
        // A multiple choice's defaults leave its security level as it was.
        if (auto* choice = dynamic_cast<DTxMultipleChoice*>(defaults.get()))
            choice->securityLevel.SetValue(5);
        std::unique_ptr<TransferMessage> message = RecordReadBack::Message();
        ASSERT_TRUE(family.Put(*message, *sent));
        const std::string record = RecordReadBack::Written(*message);
        // As many empty fields as the record has after the place.
        const std::string empty = "4\n9\n" + std::string(size_t(std::count(record.begin(), record.end(), '\n') - 2), '\n');
        for (const std::string& received : {std::string("4\n9\n"), empty}) {
            std::unique_ptr<DBase> back = make();
            ASSERT_TRUE(family.Get(*m_link->Received(received), *back)) << received;
            EXPECT_TRUE(back->IsEqualTo(*defaults)) << received;
        }
    }
}

// Without the refusal the readers stored a place, width or level cut to what the field
// holds, and the block kept an object the terminal never had.
TEST_F(TextObjectRecords, NumbersTheirFieldsCannotHoldRefuseTheObject)
{
    struct Case {
        const char* model;
        std::function<std::unique_ptr<DBase>()> make;
        std::string record;
    };
    auto threeBits = [] { return multipleChoice(false); };
    auto oneWord = [] { return multipleChoice(true); };
    const std::string tooLarge = "70000";
    const std::vector<Case> cases = {
        {"TAVIRO20_420", analogNumeric, tooLarge + "\n3\n"},
        {"TAVIRO20_420", analogNumeric, "2\n3\nD5\n0\n" + tooLarge + "\n"},
        {"TAVIRO20_420", analogNumeric, "2\n3\nD5\n0\n7\n" + tooLarge + "\n"},
        {"TAVIRO20_420", analogNumeric, "2\n3\n\n\n\n\n\n\n\n\n\n" + tooLarge + "\n"},
        {"ZEV50_230", analogNumeric, "D5\n0\n" + tooLarge + "\n"},
        {"ZEV90_100", digitalText, "2\n" + tooLarge + "\n"},
        {"TAVIRO20_420", digitalText, "2\n3\nM5\n0\nOff\nOn\n1\n" + tooLarge + "\n"},
        {"TAVIRO20_420", oneWord, "2\n3\nD5\n0\nA\n\n\n\n\n\n\n\n0\n0\n0\n0\n0\n0\n0\n0\n" + tooLarge + "\n"},
        {"ZEV90_100", threeBits, tooLarge + "\n0\n"},
        {"ZEV50_230", stringText, "D5\n" + tooLarge + "\nY\n0\n"},
        {"TAVIRO20_420", stringText, "2\n3\nD5\n0\n" + tooLarge + "\n"},
        {"TAVIRO20_420", stringText, "2\n3\nD5\n0\n8\n0\n" + tooLarge + "\n"},
    };
    for (const Case& c : cases) {
        UseModel(c.model);
        std::unique_ptr<DBase> object = c.make();
        TOTxObject& family = converter(object->GetTypeId());
        SCOPED_TRACE(family.GetClassName() + " " + c.record);
        dynamic_cast<DTxObject&>(*object).SetPosition(1, 1);
        std::unique_ptr<TransferMessage> message = m_link->Received(c.record);
        EXPECT_EQ(family.Get(*message, *object), 0);
        EXPECT_EQ(message->status, 0);
        // The place stays where it was.
        EXPECT_TRUE(dynamic_cast<DTxObject&>(*object).IsAt(1, 1));
    }
}

TEST_F(TextObjectRecords, ARecordThatDoesNotFitFailsAndOneThatJustFitsIsWritten)
{
    const std::vector<std::function<std::unique_ptr<DBase>()>> makers = {
        analogNumeric, digitalText, [] { return multipleChoice(true); }, stringText};
    for (const char* model : {"ZEV50_230", "ZEV90_100", "TAVIRO20_420"}) {
        UseModel(model);
        for (const auto& make : makers) {
            std::unique_ptr<DBase> object = make();
            if (std::string(model) != "TAVIRO20_420" && object->GetTypeId() == DTxMultipleChoice::kTypeId)
                object = multipleChoice(false);
            TOTxObject& family = converter(object->GetTypeId());
            SCOPED_TRACE(family.GetClassName());
            std::unique_ptr<TransferMessage> full = RecordReadBack::Message();
            ASSERT_TRUE(family.Put(*full, *object));
            const int32_t length = static_cast<int32_t>(RecordReadBack::Written(*full).size());
            EXPECT_TRUE(family.Put(*RecordReadBack::Message(length), *object));
            EXPECT_FALSE(family.Put(*RecordReadBack::Message(length - 1), *object));
        }
    }
}

TEST_F(TextObjectRecords, OlderVersionsTakeTheirConstantSize)
{
    struct Case {
        const char* model;
        int32_t numeric, digital, choice, text;
    };
    const Case cases[] = {
        {"ZEV50_230", 32, 27, 88, 13},
        {"ZEV50_300", 32, 28, 91, 14},
        {"ZEV90_100", 32, 28, 91, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        UseModel(c.model);
        EXPECT_EQ(converter(DTxAnaNumeric::kTypeId).GetCompiledSize(*analogNumeric()), c.numeric);
        EXPECT_EQ(converter(DTxDigText::kTypeId).GetCompiledSize(*digitalText()), c.digital);
        EXPECT_EQ(converter(DTxMultipleChoice::kTypeId).GetCompiledSize(*multipleChoice(false)), c.choice);
        EXPECT_EQ(converter(DTxText::kTypeId).GetCompiledSize(*stringText()), c.text);
    }
}

TEST_F(TextObjectRecords, QSizesCountThePlaceAndEachFieldThatDiffersFromANewObject)
{
    UseModel("TAVIRO20_420");
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t base = 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    const int32_t io = terminal.GetIOReferenceSize() + 1;
    auto size = [&](DBase& object) { return converter(object.GetTypeId()).GetCompiledSize(object); };

    DTxAnaNumeric a(0, 0);
    DTxDigText d(0, 0);
    DTxMultipleChoice m(0, 0);
    DTxText t(0, 0);
    for (DTxObject* object : std::initializer_list<DTxObject*>{&a, &d, &m, &t}) {
        SCOPED_TRACE(object->GetTypeId());
        object->SetPosition(0, 0);
        EXPECT_EQ(size(*object), base);
        object->SetPosition(3, 0);
        EXPECT_EQ(size(*object), base + 3);
        object->SetPosition(3, 5);
        EXPECT_EQ(size(*object), base + 6);
        object->SetPosition(0, 0);
    }

    a.io.SetText(kRecordWord);
    a.minValue.SetValue(1.0);
    a.gain.SetValue(3.0);
    a.positions.SetValue(6);
    a.man.SetValue(true);
    a.securityLevel.SetValue(2);
    a.zeroFill.SetValue(true);
    EXPECT_EQ(size(a), base + io + 5 + 5 + 2 + 2 + 2 + 2);

    d.textOn.SetTextString("On", false);
    d.textOff.SetTextString("Off", false);
    d.securityLevel.SetValue(1);
    EXPECT_EQ(size(d), base + (2 + 2) + (3 + 2) + 2);

    // The Part's case: a one-character and a two-character text, then the flag of choice 4.
    m.texts[0].SetTextString("A", false);
    m.texts[1].SetTextString("Bb", false);
    EXPECT_EQ(size(m), 1 + (1 + 3) + (2 + 3) + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1);
    m.mans[3].SetValue(true);
    EXPECT_EQ(size(m), base + 4 + 5 + 2);
    // Where the security level is offered only the first signal counts.
    m.ios[1].SetText(kRecordWord);
    EXPECT_EQ(size(m), base + 4 + 5 + 2);
    m.ios[0].SetText(kRecordWord);
    EXPECT_EQ(size(m), base + 4 + 5 + 2 + io);

    t.positions.SetValue(8);
    EXPECT_EQ(size(t), base);
    t.positions.SetValue(12);
    t.man.SetValue(true);
    t.securityLevel.SetValue(3);
    t.io.SetText(kRecordWord);
    EXPECT_EQ(size(t), base + 2 + 2 + 2 + io);
}

TEST_F(TextObjectRecords, QSizesLeaveOutFieldsTheVersionDoesNotOfferAndModelsThatCountNoSizes)
{
    // Neither security level nor zero fill on _Q700; two signals more counted on _Q700_200.
    UseModel("ZEVQ700_200");
    Terminal& terminal = *GetCurrentTerminal();
    const int32_t base = 2 + terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE();
    const int32_t io = terminal.GetIOReferenceSize() + 1;
    DTxAnaNumeric a(0, 0);
    a.securityLevel.SetValue(2);
    a.zeroFill.SetValue(true);
    EXPECT_EQ(converter(DTxAnaNumeric::kTypeId).GetCompiledSize(a), base);
    DTxMultipleChoice m(0, 0);
    m.securityLevel.SetValue(2);
    for (auto& signal : m.ios)
        signal.SetText(kRecordWord);
    EXPECT_EQ(converter(DTxMultipleChoice::kTypeId).GetCompiledSize(m), base + 3 * io);

    // This model counts no object sizes: the analog numeric and digital text take none,
    // the string text its own.
    UseModel("ZEVQ50_100");
    ASSERT_FALSE(GetCurrentTerminal()->ComputesObjectSizes());
    EXPECT_EQ(converter(DTxAnaNumeric::kTypeId).GetCompiledSize(*analogNumeric()), 0);
    EXPECT_EQ(converter(DTxDigText::kTypeId).GetCompiledSize(*digitalText()), 0);
    EXPECT_GT(converter(DTxText::kTypeId).GetCompiledSize(*stringText()), 0);
}

} // namespace
} // namespace td::test
