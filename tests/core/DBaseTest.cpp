/*
 * Tests the field protocol of DBase: copying, comparing, text and binary storage, size and
 * compiling. TestBase and TestItem each list their fields in a static enumerator, and their
 * overrides combine the base class's work with that of their own list, so an object can be
 * followed through two levels on top of DBase. RecordingTerminal supplies converters that note
 * which objects they were given and answer as the test tells them. CurrentRecordingTerminal makes
 * such a terminal current for as long as it lives. The fixture clears the import cache before each
 * test, because field matching remembers the object read last.
 */
#include "platform/BinaryArchive.h"
#include "compiler/TObject.h"
#include "core/DBase.h"
#include "core/DFuncContainer.h"
#include "core/FuncContainerSeam.h"
#include "core/TextArchive.h"
#include "support/VerifyPoints.h"
#include "platform/Exceptions.h"
#include "support/GermanLocale.h"
#include "support/ObjectText.h"
#include "support/ProjectWithTerminal.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <gtest/gtest.h>

using namespace td;
using namespace td::test;
using td::test::exportOf;
using td::test::importInto;

namespace {

// A class with two fields directly below DBase.
class TestBase : public DBase {
public:
    // The keyword in the text format comes from the field's class, so a named field needs a small
    // class of its own.
    class CountField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "Count"; }
    };
    class LabelField : public DString {
    public:
        const char* GetKeyword() const override { return "Label"; }
    };

    // A caller counts n up from 0 until the answer is false. The record is reset on each call, so
    // an index or flag set for one field does not carry over to the next, and after the last field
    // it holds a null pointer. The numbers must have no gaps, or the walk would end early.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<TestBase&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.count; return true;
        case 1: ref->field = &self.label; return true;
        default: return false;
        }
    }

    // CopyBaseFrom handles the part that belongs to DBase and the field list handles this level. A
    // class that leaves out either call loses those values in its copies.
    void CopyFrom(const DBase& other) override
    {
        CopyBaseFrom(other);
        CopyFieldList(*this, other, &TestBase::EnumerateFields);
    }
    bool IsEqualTo(const DBase& other) const override
    {
        return IsSameType(other) && CompareFieldList(*this, other, &TestBase::EnumerateFields);
    }
    // The same method stores and loads, depending on the archive's direction. The order, base part
    // first and then the fields as enumerated, is therefore the binary layout, and changing it
    // makes existing archives unreadable.
    void Serialize(BinaryArchive& archive) override
    {
        DBase::Serialize(archive);
        SerializeFieldList(archive, *this, &TestBase::EnumerateFields);
    }
    // The base fields are written first. If that fails, && keeps this level from writing anything.
    bool ExportFields(TextArchive& archive) const override
    {
        return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &TestBase::EnumerateFields);
    }
    // Here the order is the reverse of the export: this level's fields are offered the line first,
    // and the base class gets it only if none of them took it.
    bool ImportField(TextArchive& archive) override
    {
        return ImportFieldList(archive, *this, &TestBase::EnumerateFields) || DBase::ImportField(archive);
    }
    // Level 0 means the class itself, and each class passes a higher level to its base reduced by
    // one. For a TestItem, level 2 becomes 1 here and 0 in DBase. Levels below 0 are answered with
    // null before the subtraction, so INT32_MIN is not lowered any further.
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (IsOwnFieldLevel(level))
            return &TestBase::EnumerateFields;
        if (IsBelowFieldLevels(level))
            return nullptr;
        return DBase::GetFieldEnumerator(level - 1);
    }
    int32_t GetTypeId() const override { return 9001; }
    const char* GetKeyword() const override { return "TestBase"; }

    CountField count;
    LabelField label;
};

// A class two levels below DBase, with an indexed pair of fields and a field kept out of
// the text format.
class TestItem : public TestBase {
public:
    class GainField : public DDouble {
    public:
        const char* GetKeyword() const override { return "Gain"; }
    };
    class FlagField : public DBoolean {
    public:
        const char* GetKeyword() const override { return "Flag"; }
    };
    class LimitField : public DInteger {
    public:
        const char* GetKeyword() const override { return "Limit"; }
    };
    class HiddenField : public DString {
    public:
        const char* GetKeyword() const override { return "Hidden"; }
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<TestItem&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.gain; return true;
        case 1: ref->field = &self.flag; return true;
        case 2:
        case 3:
            // Both array elements share one case: n = 3 gives limits[1] with index 1. The index is
            // what tells the two apart in the text, as Limit_0 and Limit_1, since their keyword is
            // the same.
            ref->field = &self.limits[n - 2];
            ref->index = n - 2;
            return true;
        case 4:
            // The two flags take the field out of the text and out of comparisons only. Copying
            // and binary storage still include it.
            ref->field = &self.hidden;
            ref->inText = false;
            ref->inCompare = false;
            return true;
        default: return false;
        }
    }

    // The base class's CopyFrom has already copied DBase and the fields of TestBase, so only this
    // level is added.
    void CopyFrom(const DBase& other) override
    {
        TestBase::CopyFrom(other);
        CopyFieldList(*this, other, &TestItem::EnumerateFields);
    }
    bool IsEqualTo(const DBase& other) const override
    {
        return TestBase::IsEqualTo(other) && CompareFieldList(*this, other, &TestItem::EnumerateFields);
    }
    // Appends this level behind everything TestBase stores. Loading needs the same order of calls.
    void Serialize(BinaryArchive& archive) override
    {
        TestBase::Serialize(archive);
        SerializeFieldList(archive, *this, &TestItem::EnumerateFields);
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return TestBase::ExportFields(archive) && ExportFieldList(archive, *this, &TestItem::EnumerateFields);
    }
    // A line goes from the most derived class down to DBase, so a key that two levels had in
    // common would go to the derived one.
    bool ImportField(TextArchive& archive) override
    {
        return ImportFieldList(archive, *this, &TestItem::EnumerateFields) || TestBase::ImportField(archive);
    }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (IsOwnFieldLevel(level))
            return &TestItem::EnumerateFields;
        if (IsBelowFieldLevels(level))
            return nullptr;
        return TestBase::GetFieldEnumerator(level - 1);
    }
    int32_t GetTypeId() const override { return 9002; }
    const char* GetKeyword() const override { return "TestItem"; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<TestItem>(); }

    GainField gain;
    FlagField flag;
    LimitField limits[2];
    HiddenField hidden;
};

// A class that adds no fields.
class TestEmpty : public DBase {
public:
    int32_t GetTypeId() const override { return 9003; }
    const char* GetKeyword() const override { return "Empty"; }
};

// Serves as the one type in the terminal tests that counts as supported although no converter
// exists for it.
class TestStaticString : public DBase {
public:
    int32_t GetTypeId() const override { return TypeId::TxStaticString; }
};

// A name field and a plain field that the current terminal does not support.
class UnsupportedName : public DString {
public:
    const char* GetKeyword() const override { return "Name"; }
    bool IsSupported() const override { return false; }
    // Adds the name kind to those that DString already answers for, which lets the export tell
    // this field from an ordinary text.
    bool IsFieldKind(int kind) const override
    {
        return kind == FieldKind::Name || DString::IsFieldKind(kind);
    }
};
// The counterpart to UnsupportedName: equally unsupported, but not marked as a name, so the export
// leaves it out for blocks as well.
class UnsupportedNote : public DString {
public:
    const char* GetKeyword() const override { return "Note"; }
    bool IsSupported() const override { return false; }
};

// An object with the two unsupported fields, of a type id chosen by the test.
class TestNamed : public DBase {
public:
    // The parameter hides the member of the same name; in the initializer the outer name is the
    // member and the inner one the parameter.
    explicit TestNamed(int32_t typeId) : typeId(typeId) {}
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<TestNamed&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.name; return true;
        case 1: ref->field = &self.note; return true;
        default: return false;
        }
    }
    // Only the export is overridden, so copying and comparing a TestNamed do not cover its two
    // fields.
    bool ExportFields(TextArchive& archive) const override
    {
        return DBase::ExportFields(archive) && ExportFieldList(archive, *this, &TestNamed::EnumerateFields);
    }
    int32_t GetTypeId() const override { return typeId; }
    const char* GetKeyword() const override { return "Named"; }

    int32_t typeId;
    UnsupportedName name;
    UnsupportedNote note;
};

// An attached function (an event, as far as the function container is concerned).
class TestFunction : public DBase {
public:
    // One of the type ids that DFuncContainer accepts, so the object can be added as a function.
    int32_t GetTypeId() const override { return 136; }
};

// A converter of the current terminal that records what the object protocol asked of it.
class RecordingConverter : public TObject {
public:
    using TObject::TObject;

    // The number has to be noted during the call, because Compile puts the object's own ObjectId
    // back afterwards. The object is recorded even when the answer is a refusal.
    int32_t Put(TransferMessage&, DBase& object) override
    {
        put.push_back(&object);
        numbers.push_back(object.GetObjectId().GetValue());
        return putResult;
    }
    // Records the call before answering, so refused reads are counted too.
    int32_t Get(TransferMessage&, DBase& object) override
    {
        got.push_back(&object);
        return getResult;
    }
    int32_t GetCompiledSize(DBase&) override { return size; }

    std::vector<const DBase*> put;
    // The ObjectId each object carried while it was put.
    std::vector<uint32_t> numbers;
    std::vector<const DBase*> got;
    bool putResult = true;
    bool getResult = true;
    int32_t size = 0;
};

// A terminal that supports trends (the compiled test objects), function containers and
// events, each through a recording converter it creates and owns like any model.
class RecordingTerminal : public Terminal {
public:
    std::string GetFamilyName() override { return "test"; }
    int32_t GetModelId() override { return 0; }
    TObject* GetTOGrTrend() override { return CreateConverter<RecordingConverter>(ConverterSlot::GrTrend); }
    TObject* GetTOFuncContainer() override
    {
        return CreateConverter<RecordingConverter>(ConverterSlot::FuncContainer);
    }
    TObject* GetTOEvent() override { return CreateConverter<RecordingConverter>(ConverterSlot::Event); }

    // These accessors ask for the converter anew on each call. The tests set results and read
    // records through them, and so rely on getting the same converter back each time.
    RecordingConverter& objects() { return recording(GetTOGrTrend()); }
    RecordingConverter& functions() { return recording(GetTOFuncContainer()); }
    RecordingConverter& events() { return recording(GetTOEvent()); }

private:
    // The cast holds because this terminal creates nothing but RecordingConverters in the three
    // slots used here.
    static RecordingConverter& recording(TObject* converter) { return *static_cast<RecordingConverter*>(converter); }
};

// A compiled object: an item of a type the recording terminal supports.
class TestTrend : public TestItem {
public:
    // Keeps all fields and overrides of TestItem and changes only the type id, to one that leads
    // to the recording terminal's trend converter.
    int32_t GetTypeId() const override { return 60; }
};

// Makes a recording terminal current for the life of a test.
class CurrentRecordingTerminal {
public:
    CurrentRecordingTerminal() : m_project(std::make_unique<RecordingTerminal>()) {}
    // The cast relies on the constructor, which hands a RecordingTerminal to the project.
    RecordingTerminal& operator*() { return static_cast<RecordingTerminal&>(*m_project.GetTerminal()); }
    // *this is the wrapper, and the second * calls the operator above to get the terminal, whose
    // address is returned.
    RecordingTerminal* operator->() { return &**this; }

private:
    test::ProjectWithTerminal m_project;
};


// Sets every field of both levels to a different value, so a field that was left out or mixed up
// with another shows in a comparison. The fields of DBase itself stay as they are.
void fill(TestItem& item)
{
    item.count.SetValue(4);
    item.label.SetText("label");
    item.gain.SetValue(2.5);
    item.flag.SetValue(true);
    item.limits[0].SetValue(-7);
    item.limits[1].SetValue(300);
    item.hidden.SetText("hidden");
}


} // namespace

class DBaseTest : public testing::Test {
protected:
    // The cache is shared by all objects. Without the reset, the field expected first would depend
    // on the test that ran before.
    void SetUp() override
    {
        DBase::ResetImportCache();
    }
};

TEST_F(DBaseTest, NewObjectState)
{
    TestItem item;
    EXPECT_TRUE(item.IsValid());
    EXPECT_FALSE(item.IsModified());
    EXPECT_EQ(item.GetMarker(), kMarkerAlive);
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_EQ(item.GetSize(), 0);
    EXPECT_EQ(item.GetFunctions(), nullptr);
    EXPECT_EQ(item.GetCreateTime().Get(), DFTimeStamp::Today());
    EXPECT_EQ(item.GetObjectId().GetValue(), 0u);
    EXPECT_EQ(item.GetDoc().Get(), "");
}

TEST_F(DBaseTest, CopyFromCopiesEveryLevel)
{
    TestItem source;
    fill(source);
    source.GetDoc().SetText("doc");
    source.GetObjectId().SetValue(12);
    TestItem copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.count.GetValue(), 4u);
    EXPECT_EQ(copy.label.Get(), "label");
    EXPECT_EQ(copy.gain.GetValue(), 2.5);
    EXPECT_TRUE(copy.flag.GetValue());
    EXPECT_EQ(copy.limits[1].GetValue(), 300);
    EXPECT_EQ(copy.hidden.Get(), "hidden");  // every field is copied, whatever its flags
    EXPECT_EQ(copy.GetDoc().Get(), "doc");
    EXPECT_EQ(copy.GetObjectId().GetValue(), 12u);
    // Copying an object onto itself must not clear a value before it is read.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.label.Get(), "label");

    // The copy constructor copies nothing.
    TestBase constructed(static_cast<const TestBase&>(source));
    EXPECT_EQ(constructed.GetDoc().Get(), "");
}

TEST_F(DBaseTest, IsEqualToIgnoresTheBaseFields)
{
    TestItem a, b;
    fill(a);
    fill(b);
    b.GetCreateTime().SetText("19991231");
    b.GetModTime().SetText("20000101");
    b.GetDoc().SetText("other doc");
    b.GetObjectId().SetValue(99);
    b.hidden.SetText("not compared");
    // The dates, the documentation and the ObjectId all differ here, as does the hidden field, and
    // the objects still count as equal.
    EXPECT_TRUE(a.IsEqualTo(b));

    b.limits[1].SetValue(301);
    EXPECT_FALSE(a.IsEqualTo(b));
    b.limits[1].SetValue(300);
    b.count.SetValue(5);  // a field of the base class
    EXPECT_FALSE(a.IsEqualTo(b));

    TestEmpty e1, e2;
    EXPECT_TRUE(e1.IsEqualTo(e2));
    EXPECT_FALSE(e1.IsEqualTo(a));
}

TEST_F(DBaseTest, ValidateAllRecordsEveryDifference)
{
    TestItem a, b;
    fill(a);
    fill(b);
    b.gain.SetValue(3);
    b.limits[0].SetValue(1);
    {
        VerifyScope scope(true);
        // Passing the enumerator of TestItem limits the comparison to that level. With recording
        // on it does not stop at the gain but goes on to the first limit, so both differences are
        // listed in field order.
        EXPECT_FALSE(DBase::CompareFieldList(a, b, &TestItem::EnumerateFields));
        EXPECT_EQ(VerifyMessages(), (std::vector<std::string>{"Gain:[2.5] != [3]", "Limit:[-7] != [1]"}));
        ASSERT_FALSE(VerifyPoints().empty());
        EXPECT_EQ(VerifyPoints()[0].object, &a);
    }
    EXPECT_FALSE(IsValidateAll());

    // With recording off the answer is the same but no messages are collected, and those of the
    // earlier scope are gone.
    VerifyScope scope(false);
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_TRUE(VerifyMessages().empty());
}

TEST_F(DBaseTest, SetModifiedStampsTheParentChain)
{
    TestEmpty root, container;
    TestItem item;
    container.SetParent(&root);
    item.SetParent(&container);
    // An old date is set first, since new objects already carry today's date and a missing stamp
    // would not be noticed.
    for (DBase* object : {static_cast<DBase*>(&root), static_cast<DBase*>(&container), static_cast<DBase*>(&item)})
        object->GetModTime().SetText("19990101");

    item.SetModified(true);
    for (DBase* object : {static_cast<DBase*>(&root), static_cast<DBase*>(&container), static_cast<DBase*>(&item)}) {
        EXPECT_TRUE(object->IsModified());
        EXPECT_EQ(object->GetModTime().Get(), DFTimeStamp::Today());
    }
    // Setting the mark goes up to every ancestor, but clearing it concerns this object alone: the
    // parents may hold other changes.
    item.SetModified(false);
    EXPECT_FALSE(item.IsModified());
    EXPECT_TRUE(container.IsModified());
    EXPECT_TRUE(root.IsModified());
}

TEST_F(DBaseTest, FieldEnumeratorLevels)
{
    TestItem item;
    EXPECT_EQ(item.GetFieldEnumerator(0), &TestItem::EnumerateFields);
    EXPECT_EQ(item.GetFieldEnumerator(1), &TestBase::EnumerateFields);
    EXPECT_EQ(item.GetFieldEnumerator(2), &DBase::EnumerateFields);
    EXPECT_EQ(item.GetFieldEnumerator(3), nullptr);
    for (int32_t level : {-1, -2, -65535, -65536, INT32_MIN})
        EXPECT_EQ(item.GetFieldEnumerator(level), nullptr) << level;

    // Walking every level sees every field once.
    std::vector<std::string> keywords;
    // The outer loop ends at the first level without an enumerator, the inner one at the first n
    // that is refused. Limit appears twice since both array elements are enumerated under one
    // keyword.
    for (int32_t level = 0; FieldEnumerator e = item.GetFieldEnumerator(level); ++level) {
        FieldRef ref;
        for (int n = 0; e(item, n, &ref); ++n)
            keywords.push_back(ref.field->GetKeyword());
        EXPECT_EQ(ref.field, nullptr);  // the record is reset at the end
    }
    EXPECT_EQ(keywords, (std::vector<std::string>{"Gain", "Flag", "Limit", "Limit", "Hidden", "Count",
                                                  "Label", "CreateTime", "ModTime", "Doc", "ObjectId"}));
}

TEST_F(DBaseTest, ExportOfClassWithoutFields)
{
    TestEmpty empty;
    // The line break is written as a backslash and an n, which keeps the documentation on one line
    // of the text.
    empty.GetDoc().SetText("two\nlines");
    const std::string today = DFTimeStamp::Today();
    EXPECT_EQ(exportOf(empty), "[Empty]\nCreateTime=" + today + "\nModTime=" + today +
                                   "\nDoc=two\\nlines\nObjectId=0\n");
}

TEST_F(DBaseTest, ExportWritesBaseFieldsFirstAtTheLevel)
{
    TestItem item;
    fill(item);
    item.GetCreateTime().SetText("20200101");
    item.GetModTime().SetText("20200202");
    TextArchive archive;
    archive.OpenMemoryWrite();
    // One level entered before the export gives the double brackets and the indent of four spaces.
    // Hidden has no line, as its record is marked as not in the text.
    archive.EnterLevel();
    ASSERT_TRUE(item.ExportText(archive));
    EXPECT_EQ(archive.GetWrittenText(), "    [[TestItem]]\n"
                                        "    CreateTime=20200101\n    ModTime=20200202\n    Doc=\n"
                                        "    ObjectId=0\n    Count=4\n    Label=label\n    Gain=2.5\n"
                                        "    Flag=TRUE\n    Limit_0=-7\n    Limit_1=300\n");
}

TEST_F(DBaseTest, ExportImportRoundTrip)
{
    TestItem item;
    fill(item);
    // The text holds a real backslash as well as a line break, so the escaping must keep the two
    // apart on the way back.
    item.GetDoc().SetText("a \\ b\nc");
    TestItem read;
    importInto(read, exportOf(item));
    EXPECT_TRUE(read.IsEqualTo(item));
    EXPECT_EQ(read.GetDoc().Get(), "a \\ b\nc");
    EXPECT_EQ(read.hidden.Get(), "");  // not part of the text
}

TEST_F(DBaseTest, ImportTakesLinesInAnyOrderAndSkipsUnknownKeys)
{
    TestItem item;
    // Unknown keys, the malformed line and the blank line are passed over without ending the
    // import. "gain=9" matches no keyword, so Gain stays at 1.5. Label is split at its first
    // equals sign and becomes "x=y". The Child section ends this object, so its Count=99 does not
    // reach the 8 read above.
    importInto(item, "[TestItem]\n"
                     "Gain=1.5\n"
                     "Flag=On\n"
                     "NewerProgramField=3\n"
                     "Count=8\n"              // base-class key after derived ones
                     "  malformed line\n"
                     "\n"
                     "Limit_1=44\n"
                     "Limit=5\n"              // index 0 also accepts the plain keyword
                     "CreateTime=20010203\n"
                     "Label=x=y\n"
                     "gain=9\n"               // keys are case-sensitive
                     "[[Child]]\n"
                     "Count=99\n");
    EXPECT_EQ(item.gain.GetValue(), 1.5);
    EXPECT_TRUE(item.flag.GetValue());
    EXPECT_EQ(item.count.GetValue(), 8u);
    EXPECT_EQ(item.limits[0].GetValue(), 5);
    EXPECT_EQ(item.limits[1].GetValue(), 44);
    EXPECT_EQ(item.GetCreateTime().Get(), "20010203");
    EXPECT_EQ(item.label.Get(), "x=y");
}

TEST_F(DBaseTest, ConsecutiveObjectsEachReadFromTheirFirstField)
{
    // The field matching expects the next field of the object it read last; a new object
    // of the same class, in any order of lines, must still get every value.
    TestItem first;
    TestItem second;
    TestItem third;
    // The first object follows the enumeration order within its class and then goes to a base
    // class field, which is the case the cache expects. The second reverses the order, and the
    // third leaves out fields and moves between the two levels.
    importInto(first, "[TestItem]\nGain=1\nFlag=TRUE\nLimit_0=1\nLimit_1=2\nLabel=a\n");
    importInto(second, "[TestItem]\nLabel=b\nLimit_1=4\nLimit_0=3\nFlag=TRUE\nGain=2\n");
    importInto(third, "[TestItem]\nLimit_1=6\nCount=7\nGain=5\n");
    EXPECT_EQ(first.gain.GetValue(), 1.0);
    EXPECT_EQ(first.limits[1].GetValue(), 2);
    EXPECT_EQ(first.label.Get(), "a");
    EXPECT_EQ(second.gain.GetValue(), 2.0);
    EXPECT_TRUE(second.flag.GetValue());
    EXPECT_EQ(second.limits[0].GetValue(), 3);
    EXPECT_EQ(second.limits[1].GetValue(), 4);
    EXPECT_EQ(second.label.Get(), "b");
    EXPECT_EQ(third.limits[1].GetValue(), 6);
    EXPECT_EQ(third.count.GetValue(), 7u);
    EXPECT_EQ(third.gain.GetValue(), 5.0);
}

TEST_F(DBaseTest, ImportStopsAtTheNextSection)
{
    TestItem item;
    TextArchive archive;
    archive.OpenMemoryRead("[TestItem]\nCount=1\n[[Child]]\nCount=2\n");
    // The first NextLine reaches the section line and the second the first field, where ImportText
    // expects to begin.
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    EXPECT_TRUE(item.ImportText(archive));
    // The line that ended the import is still current, so the owner can decide what to do with the
    // section.
    EXPECT_EQ(archive.GetSectionKeyword(), "Child");
    EXPECT_EQ(item.count.GetValue(), 1u);
}

TEST_F(DBaseTest, ObjectIdAboveRangeIsRefused)
{
    TestItem item;
    // 65535 is the highest id accepted. A larger one is not cut down to fit: the line is dropped,
    // the id stays 0 and reading goes on with Count.
    importInto(item, "[TestItem]\nObjectId=70000\nCount=3\n");
    EXPECT_EQ(item.GetObjectId().GetValue(), 0u);
    EXPECT_EQ(item.count.GetValue(), 3u);
    importInto(item, "[TestItem]\nObjectId=65535\n");
    EXPECT_EQ(item.GetObjectId().GetValue(), 65535u);
}

TEST_F(DBaseTest, CachedFieldOutsideTheTextIsNotOffered)
{
    // After "Limit_1" the cache expects field 4, which is kept out of the text: it used to
    // be offered the line anyway, so a file could set a field that is never written.
    TestItem item;
    item.hidden.SetText("kept");
    // Hidden directly follows Limit_1 in the enumeration, so this order of lines leads the cache
    // straight to the field that must be passed over.
    importInto(item, "[TestItem]\nLimit_1=2\nHidden=from file\n");
    EXPECT_EQ(item.hidden.Get(), "kept");

    // After the last field the expected slot does not exist: it used to be offered
    // through an empty field record.
    DBase::ResetImportCache();
    TestItem other;
    // The lines follow the enumeration to its end, and Gain then comes again. The search must
    // start over from the first field, and the later line wins: 3 and not 1.
    importInto(other, "[TestItem]\nGain=1\nFlag=TRUE\nLimit_0=1\nLimit_1=2\nHidden=x\nGain=3\n");
    EXPECT_EQ(other.gain.GetValue(), 3.0);
    EXPECT_EQ(other.hidden.Get(), "");
}

TEST_F(DBaseTest, FunctionSectionBecomesTheFunctionContainer)
{
    TestItem item;
    TextArchive archive;
    // The nested section belongs to the function container, so its Doc line is set there. The
    // unknown function is skipped together with its Count=6, and the next section on the first
    // level ends the whole object, which leaves the item's own Count at 1.
    archive.OpenMemoryRead("[TestItem]\nCount=1\n[[FuncContainer]]\nDoc=functions\n"
                           "[[[UnknownFunction]]]\nCount=6\n[TestItem]\nCount=7\n");
    archive.NextLine();
    archive.NextLine();
    archive.EnterLevel();
    EXPECT_TRUE(item.ImportText(archive));
    EXPECT_EQ(archive.GetLevel(), 1u);
    EXPECT_EQ(archive.GetSectionKeyword(), "TestItem");
    EXPECT_EQ(item.count.GetValue(), 1u);
    ASSERT_NE(item.GetFunctions(), nullptr);
    DBase& functions = FuncContainerAsBase(*item.GetFunctions());
    EXPECT_EQ(functions.GetParent(), &item);
    EXPECT_EQ(functions.GetDoc().Get(), "functions");

    // The function section is written one level deeper, after the object's fields.
    const std::string text = exportOf(item);
    EXPECT_NE(text.find("Limit_1=0\n    [[FuncContainer]]\n    CreateTime="), std::string::npos) << text;
}

TEST_F(DBaseTest, CopyingFunctions)
{
    TestItem withFunctions;
    ASSERT_NE(withFunctions.GetOrCreateFunctions(), nullptr);
    FuncContainerAsBase(*withFunctions.GetFunctions()).GetDoc().SetText("f");

    TestItem target;
    target.CopyFrom(withFunctions);
    ASSERT_NE(target.GetFunctions(), nullptr);
    // The container is copied and not shared, and its parent is the new owner. Two objects
    // pointing to one container would both lay claim to it.
    EXPECT_NE(target.GetFunctions(), withFunctions.GetFunctions());
    EXPECT_EQ(FuncContainerAsBase(*target.GetFunctions()).GetDoc().Get(), "f");
    EXPECT_EQ(FuncContainerAsBase(*target.GetFunctions()).GetParent(), &target);

    // A source without functions leaves the target's as they are.
    DFuncContainer* kept = target.GetFunctions();
    // The temporary has no functions, so the pointer kept from before must still be the current
    // one. Copying is therefore no way to remove functions from an object.
    target.CopyFrom(TestItem());
    EXPECT_EQ(target.GetFunctions(), kept);
}

TEST_F(DBaseTest, ArchiveRoundTripWithFunctions)
{
    TestItem item;
    item.GetOrCreateFunctions();
    FuncContainerAsBase(*item.GetFunctions()).GetDoc().SetText("f");
    BinaryArchive store;
    item.Serialize(store);
    BinaryArchive load(store.GetBytes());
    TestItem copy;
    copy.Serialize(load);
    // The position at the end shows that loading consumed exactly what storing wrote. A field read
    // on one side only would leave bytes over or run short.
    EXPECT_EQ(load.GetPosition(), store.GetBytes().size());
    ASSERT_NE(copy.GetFunctions(), nullptr);
    EXPECT_EQ(FuncContainerAsBase(*copy.GetFunctions()).GetDoc().Get(), "f");
    EXPECT_EQ(FuncContainerAsBase(*copy.GetFunctions()).GetParent(), &copy);
}

TEST_F(DBaseTest, ArchiveRoundTrip)
{
    TestEmpty parent;
    TestItem item;
    fill(item);
    item.GetDoc().SetText("doc");
    item.SetParent(&parent);
    BinaryArchive store;
    item.Serialize(store);

    BinaryArchive load(store.GetBytes());
    TestItem copy;
    // The target gets a parent before loading, so the null pointer checked below is the work of
    // Serialize and not just the initial state.
    copy.SetParent(&parent);
    copy.Serialize(load);
    EXPECT_EQ(load.GetPosition(), store.GetBytes().size());
    EXPECT_TRUE(copy.IsEqualTo(item));
    EXPECT_EQ(copy.GetDoc().Get(), "doc");
    EXPECT_EQ(copy.hidden.Get(), "hidden");
    EXPECT_EQ(copy.GetParent(), nullptr);  // a loaded object starts detached

    // Every truncation ends in an archive exception, never a read past the data.
    for (size_t cut = 0; cut < store.GetBytes().size(); ++cut) {
        // Tries every proper beginning of the data, from no bytes up to all but the last one, so
        // that each stored value is cut off at some point.
        BinaryArchive truncated(store.GetBytes().substr(0, cut));
        TestItem target;
        EXPECT_THROW(target.Serialize(truncated), ArchiveException) << cut;
    }
}

TEST_F(DBaseTest, TerminalSupportWithoutConverters)
{
    EXPECT_FALSE(TestItem().IsSupportedByTerminal());
    EXPECT_TRUE(TestStaticString().IsSupportedByTerminal());
    TestItem item;
    // The size set by hand is replaced, not kept: without a converter the computed size is 0.
    item.SetSizeMember(55);
    item.ComputeSize();
    EXPECT_EQ(item.GetSize(), 0);
    EXPECT_TRUE(item.CheckSelf());
    EXPECT_FALSE(item.OnTerminalChange(true));
    EXPECT_TRUE(item.AllowsEditing());
    EXPECT_NE(item.CreateNew(), nullptr);
}

TEST_F(DBaseTest, ExportAndImportUnderGermanLocale)
{
    TD_UNDER_GERMAN_LOCALE();
    TestItem item;
    fill(item);
    // 1234.5 has a fraction and would be long enough for a thousands separator. The text must use
    // a point and no grouping whatever the locale, or files could not be exchanged between
    // systems.
    item.gain.SetValue(1234.5);
    const std::string text = exportOf(item);
    EXPECT_NE(text.find("Gain=1234.5\n"), std::string::npos);
    TestItem read;
    importInto(read, text);
    EXPECT_EQ(read.gain.GetValue(), 1234.5);
}

TEST_F(DBaseTest, RandomTextImportNeverCrashes)
{
    const std::string keys[] = {"Gain", "Flag", "Limit_0", "Limit_1", "Limit_7", "Count", "Label",
                                "Doc", "ObjectId", "Hidden", "[[FuncContainer]]", "[x", "", "=", "Doc=\\"};
    // The fixed seed makes a failure repeatable. The arithmetic is unsigned, so its overflow wraps
    // around and is well defined.
    uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 200; ++round) {
        std::string text = "[TestItem]\n";
        for (int line = 0; line < 20; ++line) {
            text += keys[next() % std::size(keys)];
            // Some lines get a value of 0 to 39 equal characters, taken from the range '0' to 'z'.
            // Others stay without an equals sign, and some end in a bare carriage return. No
            // result is checked: the test passes if every import returns.
            if (next() % 2)
                text += "=" + std::string(next() % 40, char('0' + next() % 75));
            text += (next() % 5) ? "\n" : "\r";
        }
        TestItem item;
        importInto(item, text);
    }
}

// The number an object carries in the message is the message's only: without that a
// download wrote it into the object, and the next save into the project file.
TEST_F(DBaseTest, CompileWithoutConverterSucceedsAndKeepsTheObjectId)
{
    TestItem item;
    item.GetObjectId().SetValue(17);
    TransferMessage message;
    // With no converter for the type there is nothing to write, which counts as success and not as
    // a failure.
    EXPECT_TRUE(item.Compile(message));
    EXPECT_EQ(item.GetObjectId().GetValue(), 17u);
    EXPECT_TRUE(item.CheckCompile(message));
}

TEST_F(DBaseTest, CompileOfEmptyFunctionContainerWritesObjectIdZeroAndPutsNoContainer)
{
    CurrentRecordingTerminal terminal;
    TestTrend item;
    item.GetObjectId().SetValue(17);
    ASSERT_NE(item.GetOrCreateFunctions(), nullptr);
    TransferMessage message;
    EXPECT_TRUE(item.Compile(message));
    EXPECT_EQ(terminal->objects().put, (std::vector<const DBase*>{&item}));
    // The object carries 0 while it is put, although its own id is 17, because a container without
    // functions needs no number to refer to. The 17 is back once Compile returns.
    EXPECT_EQ(terminal->objects().numbers, std::vector<uint32_t> {0u});
    EXPECT_EQ(item.GetObjectId().GetValue(), 17u);
    EXPECT_TRUE(terminal->functions().put.empty());
}

TEST_F(DBaseTest, CompileNumbersObjectsWithFunctionsAndPutsTheirContainer)
{
    CurrentRecordingTerminal terminal;
    RecordingConverter& objects = terminal->objects();
    RecordingConverter& functions = terminal->functions();
    TestTrend first;
    TestTrend second;
    for (TestTrend* item : {&first, &second}) {
        auto* container = static_cast<DContainer*>(&FuncContainerAsBase(*item->GetOrCreateFunctions()));
        ASSERT_TRUE(container->AddTail(new TestFunction));
    }
    // Both objects go into the same message, which the check of consecutive numbers below relies
    // on.
    TransferMessage message;
    EXPECT_TRUE(first.Compile(message));
    EXPECT_TRUE(second.Compile(message));
    ASSERT_EQ(objects.numbers.size(), 2u);
    EXPECT_NE(objects.numbers[0], 0u);
    // The first number is not fixed, so only the step to the next one is checked. The remainder
    // covers the end of the range, where 65535 is followed by 0.
    EXPECT_EQ(objects.numbers[1], (objects.numbers[0] + 1) % 65536);
    EXPECT_EQ(first.GetObjectId().GetValue(), 0u);
    EXPECT_EQ(second.GetObjectId().GetValue(), 0u);
    EXPECT_EQ(functions.put, (std::vector<const DBase*>{&FuncContainerAsBase(*first.GetFunctions()),
                                                        &FuncContainerAsBase(*second.GetFunctions())}));

    // A refused object does not put its functions.
    objects.putResult = false;
    // The object is put before its functions, and a refusal ends the work there. The container
    // count therefore stays at the 2 from the calls above.
    EXPECT_FALSE(first.Compile(message));
    EXPECT_EQ(functions.put.size(), 2u);
    // A refused function container fails the object.
    objects.putResult = true;
    functions.putResult = false;
    EXPECT_FALSE(first.Compile(message));
}

TEST_F(DBaseTest, CheckCompileFailsWhenTheConverterCannotReadTheObject)
{
    CurrentRecordingTerminal terminal;
    TestTrend item;
    TransferMessage message;
    EXPECT_TRUE(item.CheckCompile(message));
    // CheckCompile goes through the converter's Get, so its refusal becomes the result. Both calls
    // are recorded, the refused one included.
    terminal->objects().getResult = false;
    EXPECT_FALSE(item.CheckCompile(message));
    EXPECT_EQ(terminal->objects().got.size(), 2u);
}

TEST_F(DBaseTest, SizeAndSupportComeFromTheConverter)
{
    TestTrend item;
    // The same object is asked before and after a terminal becomes current, so support is looked
    // up at each call and not stored in the object.
    EXPECT_FALSE(item.IsSupportedByTerminal());
    CurrentRecordingTerminal terminal;
    terminal->objects().size = 12;
    terminal->events().size = 5;
    EXPECT_TRUE(item.IsSupportedByTerminal());
    EXPECT_FALSE(TestItem().IsSupportedByTerminal());
    item.ComputeSize();
    EXPECT_EQ(item.GetSize(), 12);

    auto* container = static_cast<DContainer*>(&FuncContainerAsBase(*item.GetOrCreateFunctions()));
    ASSERT_TRUE(container->AddTail(new TestFunction));
    ASSERT_TRUE(container->AddTail(new TestFunction));
    item.ComputeSize();
    // Each event adds its own 5 to the object's 12, which makes 22. The container's converter
    // keeps its default size of 0 and adds nothing.
    EXPECT_EQ(item.GetSize(), 12 + 2 * 5);
}

TEST_F(DBaseTest, BlocksExportTheirNameEvenWhereTheTerminalDoesNotUseIt)
{
    for (const int32_t type : {TypeId::GraphicBlock, TypeId::SystemBlock, TypeId::TextBlock, 9004}) {
        SCOPED_TRACE(type);
        TestNamed object(type);
        object.name.SetText("Main");
        object.note.SetText("note");
        const std::string text = exportOf(object);
        // For the three block types the name is written although its field reports no support.
        // Type 9004 stands for any other object and loses the line. The note is missing in all
        // four cases.
        const bool isBlock = type != 9004;
        EXPECT_EQ(text.find("Name=Main\n") != std::string::npos, isBlock) << text;
        EXPECT_EQ(text.find("Note="), std::string::npos) << text;
    }
}

TEST_F(DBaseTest, DamagedSizeInTheArchiveIsRefused)
{
    // A negative stored size used to be taken as a size change and overflowed the sum.
    TestEmpty source;
    // The value has four different bytes, so it can be found in the stored data without knowing
    // the layout. The search below expects the lowest byte first: 78 56 34 12.
    source.SetSizeMember(0x12345678);
    BinaryArchive store;
    source.Serialize(store);
    std::string bytes = store.GetBytes();
    const size_t at = bytes.find(std::string("\x78\x56\x34\x12", 4));
    ASSERT_NE(at, std::string::npos);
    // Read in the same byte order these bytes are 0x80000000, the lowest 32-bit signed number. The
    // explicit length is needed because the literal contains zero bytes.
    bytes.replace(at, 4, std::string("\x00\x00\x00\x80", 4));
    BinaryArchive load(bytes);
    TestEmpty target;
    target.SetSizeMember(1);
    EXPECT_THROW(target.Serialize(load), ArchiveException);
}

TEST_F(DBaseTest, FunctionSectionsDoNotNestWithoutEnd)
{
    // A function container used to take a following function section as its own
    // functions, so a file of many such lines recursed until the stack ran out.
    std::string text = "[TestItem]\nCount=1\n";
    for (int i = 0; i < 200000; ++i)
        text += "[[FuncContainer]]\n";
    text += "Count=2\n";
    TestItem item;
    importInto(item, text);
    // The first function section ends the item's own fields, so the Count=2 at the very end
    // belongs to a later section and the item keeps 1.
    EXPECT_EQ(item.count.GetValue(), 1u);
    ASSERT_NE(item.GetFunctions(), nullptr);
    EXPECT_EQ(FuncContainerAsBase(*item.GetFunctions()).GetFunctions(), nullptr);
}

TEST_F(DBaseTest, ArchivedFunctionContainerWithFunctionsIsRefused)
{
    TestItem item;
    DBase& functions = FuncContainerAsBase(*item.GetOrCreateFunctions());
    // Gives the function container functions of its own in memory. Storing this nesting goes
    // through, and loading is where it is refused with an exception.
    ASSERT_NE(functions.GetOrCreateFunctions(), nullptr);
    BinaryArchive store;
    item.Serialize(store);
    BinaryArchive load(store.GetBytes());
    TestItem copy;
    EXPECT_THROW(copy.Serialize(load), ArchiveException);
}
