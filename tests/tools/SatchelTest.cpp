// JQSatchel: the text it writes, what it reads back, its failures and its files, with the
// persistable fixture classes loaded through the component registry.

#include "SatchelEnvironment.h"

using namespace td;
using namespace td::fixture;
using namespace td::testing;
namespace fs = std::filesystem;

namespace {

// Checks the bag from both sides: the exact text it writes for fixture objects, and the
// properties, objects and errors it gives for text written by hand. save turns an object into
// text, roundTrip loads that text into a fresh object, and read leaves the bag itself open to
// inspection through countOf and readProperty. Each helper that needs a bag makes a new one, so
// options and read positions do not carry over between steps. The later tests add files with their
// backups, shifted text and a notification object that takes part in creation.
class SatchelTest : public SatchelEnvironment {
protected:
    ComPtr<IFixtureRecord> withProperties(const CLSID& clsid, std::vector<Property> properties)
    {
        auto object = newFixture(clsid);
        object->Properties() = std::move(properties);
        return object;
    }
    std::string save(IFixtureRecord* object, const std::u16string& name = u"Obj")
    {
        auto text = newText();
        EXPECT_EQ(newBag()->SaveObjectToStream(text.Get(), object, name), S_OK);
        return textOf(text.Get());
    }
    // Saves the object and loads the text into a fresh object of class into.
    ComPtr<IFixtureRecord> roundTrip(IFixtureRecord* object, const CLSID& into = CLSID_FixtureBag2)
    {
        auto text = newText(save(object));
        // The text is loaded into the object given, so into decides the class here, whatever class
        // id the text names.
        auto loaded = newFixture(into);
        EXPECT_EQ(newBag()->LoadObjectFromStream(text.Get(), loaded.Get()), S_OK);
        return loaded;
    }
    // The bag that read the text, and the reader's result.
    HRESULT read(const std::string& text, ComPtr<IJQSatchel>& bag)
    {
        // The bag is handed out even when the read fails, so a test can count what was kept.
        bag = newBag();
        return bag->ReadFromStream(newText(text).Get());
    }
    static uint32_t countOf(IJQSatchel* bag)
    {
        ComPtr<IPropertyBag2> properties;
        bag->QueryInterface(IID_IPropertyBag2, properties.PutVoid());
        uint32_t count = 0;
        properties->CountProperties(&count);
        return count;
    }
    static HRESULT readProperty(IJQSatchel* bag, const std::u16string& name, VARIANT& value)
    {
        ComPtr<IPropertyBag> properties;
        bag->QueryInterface(IID_IPropertyBag, properties.PutVoid());
        // The value works both ways: its type on entry is the type wanted, and an empty one takes
        // the type the bag holds.
        return properties->Read(name, &value, nullptr);
    }
};

const std::string kBag2 = StringFromCLSID(CLSID_FixtureBag2);

std::string FormatHex(uint8_t byte)
{
    static const char digits[] = "0123456789ABCDEF";
    // High half first and in capitals, as the writer puts blob bytes: 0x1B becomes "1B".
    return {digits[byte >> 4], digits[byte & 15]};
}

} // namespace

TEST_F(SatchelTest, SavedObjectGivesTheIndentedLines)
{
    auto object = withProperties(CLSID_FixtureBag, {{u"Caption", VARIANT::Bstr(u"Hello, World")},
                                                    {u"Visible", VARIANT::Bool(true)},
                                                    {u"Width", VARIANT::R8(12.5)}});
    // Numbers are followed by a blank, a Boolean is written as -1 with its word after an
    // apostrophe, and strings stand in quotes.
    EXPECT_EQ(save(object.Get()), Begin(CLSID_FixtureBag, "Fixture.Bag", "Obj") +
                                      "    Caption = \"Hello, World\"\r\n"
                                      "    Visible = -1 ' True\r\n"
                                      "    Width = 12.5 \r\n"
                                      "End\r\n");
    // This id has only a ProgID entry, so its versioned "Fixture.Bag2.1" appears, where a
    // registered class shows the ProgID without a version. An empty object name is written as
    // "(null)".
    object->SetClassID(CLSID_FixtureProgIdOnly);
    object->Properties().clear();
    EXPECT_EQ(save(object.Get(), u""), Begin(CLSID_FixtureProgIdOnly, "Fixture.Bag2.1", "(null)") + "End\r\n");
    // An id without a ProgID gets "(null)" in that place.
    object->SetClassID(GUID_NULL);
    EXPECT_EQ(save(object.Get(), u"X"), Begin(GUID_NULL, "(null)", "X") + "End\r\n");
}

TEST_F(SatchelTest, StringsRoundTripWithTheirBreaksQuotesAndBackslashes)
{
    // All three kinds of break are written alike, as a closed quote and a new quoted line, so they
    // come back as "\r\n" whichever they were. A break at the very end needs an empty quoted line
    // to survive. The quotes around 3.5 keep it a string on reading.
    const struct {
        std::u16string value;
        std::string line;  // as written
        std::u16string read;
    } cases[] = {
        {u"A\nB", "    T = \"A\"\r\n        \"B\"\r\n", u"A\r\nB"},
        {u"A\rB", "    T = \"A\"\r\n        \"B\"\r\n", u"A\r\nB"},
        {u"A\r\nB", "    T = \"A\"\r\n        \"B\"\r\n", u"A\r\nB"},
        {u"ends\n", "    T = \"ends\"\r\n        \"\"\r\n", u"ends\r\n"},
        {u"say \"hi\" \\ ok", "    T = \"say \\\"hi\\\" \\\\ ok\"\r\n", u"say \"hi\" \\ ok"},
        {u"", "    T = \"\"\r\n", u""},
        {u"3.5", "    T = \"3.5\"\r\n", u"3.5"},
    };
    for (const auto& c : cases) {
        auto object = withProperties(CLSID_FixtureBag2, {{u"T", VARIANT::Bstr(c.value)}});
        EXPECT_EQ(save(object.Get()), Begin(CLSID_FixtureBag2, "Fixture.Bag2", "Obj") + c.line + "End\r\n");
        auto loaded = roundTrip(object.Get());
        ASSERT_EQ(loaded->Properties().size(), 1u);
        EXPECT_EQ(loaded->Properties()[0].value.vt, VT_BSTR);
        EXPECT_EQ(loaded->Properties()[0].value.text, c.read);
    }
}

TEST_F(SatchelTest, LongStringsContinueOnLinesTheReaderTakes)
{
    // Dots, capital Es, quotes and backslashes anywhere, and a break in the middle.
    std::u16string value;
    // Each round adds 11 fixed characters and 8 letters, so 60 rounds give 1140. With the break
    // and the second copy the value has 2282 characters, far more than one line takes. The
    // changing letters would show a piece lost or out of place.
    for (int i = 0; i < 60; ++i)
        value += u"/Folder.E\\\"" + std::u16string(8, char16_t(u'a' + i % 26));
    value += u"\r\n" + value;
    auto object = withProperties(CLSID_FixtureBag2, {{u"OpenCatalougeString1", VARIANT::Bstr(value)}});
    const std::string text = save(object.Get());
    size_t start = 0;
    // The length is measured without the line's own "\r\n". The step sets start before it looks
    // for the next end, so the order of the two assignments matters.
    for (size_t end = text.find("\r\n"); end != std::string::npos; start = end + 2, end = text.find("\r\n", start))
        EXPECT_LE(end - start, 498u) << text.substr(start, end - start);
    auto loaded = roundTrip(object.Get());
    ASSERT_EQ(loaded->Properties().size(), 1u);
    // The break in the value is already "\r\n", the form the reader gives, so the value must come
    // back unchanged.
    EXPECT_EQ(loaded->Properties()[0].value.text, value);
}

// A quoted value whose line ends before its closing quote goes on in the next line only
// when it holds neither "." nor "E": a path edited by hand without its closing quote ends
// with its line, and the properties after it read as written. Without the mend it took in
// the lines after it and the whole state was refused.
TEST_F(SatchelTest, AQuoteLeftOpenGoesOnOnlyWithoutADotOrAnE)
{
    // The doubled backslashes of the first row are the escaped form in the text and read as single
    // ones. In the last row the quote is still open at the line's end, so the next line joins on
    // without a break and without its indent, giving "abcd".
    const struct {
        const char* what;
        std::string lines;
        std::u16string text;
    } cases[] = {
        {"a path with a dot", "    T = \"C:\\\\x\\\\a.tdl\r\n", u"C:\\x\\a.tdl"},
        {"an E", "    T = \"NEW\r\n", u"NEW"},
        {"neither", "    T = \"ab\r\n        cd\"\r\n", u"abcd"},
    };
    for (const auto& c : cases) {
        ComPtr<IJQSatchel> bag;
        ASSERT_EQ(read(Begin(CLSID_FixtureBag2, "P", "N") + c.lines + "    Count = 3 \r\nEnd\r\n", bag), S_OK) << c.what;
        // Two properties show that the open quote did not swallow the Count line.
        EXPECT_EQ(countOf(bag.Get()), 2u) << c.what;
        VARIANT text, count;
        ASSERT_EQ(readProperty(bag.Get(), u"T", text), S_OK) << c.what;
        EXPECT_EQ(text.text, c.text) << c.what;
        ASSERT_EQ(readProperty(bag.Get(), u"Count", count), S_OK) << c.what;
        EXPECT_EQ(count.integer, 3) << c.what;
    }
}

TEST_F(SatchelTest, NamesThatWouldNotReadBackFailTheWriting)
{
    // A blank would split the name when read, an empty name leaves nothing before the equals sign,
    // and 500 characters exceed the 498 a line may hold.
    for (const std::u16string& name : {std::u16string(u"Two words"), std::u16string(), std::u16string(500, u'N')}) {
        auto object = withProperties(CLSID_FixtureBag2, {{name, VARIANT::I4(1)}});
        auto text = newText();
        EXPECT_TRUE(FAILED(newBag()->SaveObjectToStream(text.Get(), object.Get(), u"Obj"))) << name.size();
        // The start line may already have been written; it holds no equals sign, so this search
        // finds property lines only.
        EXPECT_EQ(textOf(text.Get()).find(" = "), std::string::npos) << "no line of it is written";
    }
}

TEST_F(SatchelTest, NumbersReadBackAsWholeNumbersOrReals)
{
    ComPtr<IJQSatchel> bag;
    // Everything ahead of the start line is skipped, even a line that has the word Begin inside a
    // value.
    ASSERT_EQ(read("noise before\r\nx = \"Begin\"\r\n" + Begin(CLSID_FixtureBag2, "P", "N") +
                       "    A = 5 \r\n    B = 5.0 \r\n    C = -1 ' True\r\n    D = 1.5E+20 \r\nEnd\r\n",
                   bag),
              S_OK);
    // The decimal point or the exponent makes a real: 5 is a VT_I4 and 5.0 a VT_R8. The word after
    // the apostrophe is not used, so a written Boolean comes back as the whole number -1.
    const struct {
        const char16_t* name;
        VARTYPE type;
        double value;
    } expected[] = {{u"A", VT_I4, 5}, {u"B", VT_R8, 5}, {u"C", VT_I4, -1}, {u"D", VT_R8, 1.5e20}};
    for (const auto& e : expected) {
        VARIANT value;
        ASSERT_EQ(readProperty(bag.Get(), e.name, value), S_OK);
        EXPECT_EQ(value.vt, e.type);
        EXPECT_EQ(e.type == VT_I4 ? double(value.integer) : value.real, e.value);
    }
    // The reading object converts to its own type.
    auto object = withProperties(CLSID_FixtureBag, {{u"C", VARIANT::Bool(false)}, {u"A", VARIANT::Bstr(u"")}});
    auto text = newText(Begin(CLSID_FixtureBag, "P", "N") + "    A = 5 \r\n    C = -1 ' True\r\nEnd\r\n");
    ASSERT_EQ(newBag()->LoadObjectFromStream(text.Get(), object.Get()), S_OK);
    EXPECT_EQ(object->Properties()[0].value.vt, VT_BOOL);
    EXPECT_EQ(object->Properties()[0].value.integer, VARIANT_TRUE);
    EXPECT_EQ(object->Properties()[1].value.text, u"5");
}

TEST_F(SatchelTest, NestedObjectsBlobsAndTheirCreation)
{
    auto stream = newFixture(CLSID_FixtureStream);
    // 101 bytes are one more than a blob line holds, so the blob needs a second line with a single
    // byte.
    for (int i = 0; i < 101; ++i)
        stream->Bytes() += static_cast<char>(i * 7);
    auto inner = withProperties(CLSID_FixtureBag2, {{u"X", VARIANT::I4(1)}});
    auto middle = withProperties(CLSID_FixtureBag2, {{u"Inner", VARIANT::Unknown(inner.Get())}});
    auto top = withProperties(CLSID_FixtureBag2, {{u"Middle", VARIANT::Unknown(middle.Get())},
                                                  {u"Data", VARIANT::Unknown(stream.Get())},
                                                  {u"Nothing", VARIANT::Unknown(nullptr)}});
    const std::string text = save(top.Get());
    // Each level of nesting indents its lines by four more blanks, and a nested object names its
    // class just as the top one does.
    EXPECT_NE(text.find("    BeginProperty " + kBag2 + " Fixture.Bag2 Middle\r\n"
                        "        BeginProperty " + kBag2 + " Fixture.Bag2 Inner\r\n"
                        "            X = 1 \r\n"
                        "        EndProperty\r\n"
                        "    EndProperty\r\n"),
              std::string::npos) << text;
    std::string hex;
    // A full line is 100 bytes, written as 200 digits.
    for (int i = 0; i < 100; ++i)
        hex += FormatHex(static_cast<uint8_t>(i * 7));
    EXPECT_NE(text.find("        BeginBlob\r\n            " + hex + "\r\n            " +
                        FormatHex(static_cast<uint8_t>(700)) + "\r\n        EndBlob\r\n"),
              std::string::npos) << text;
    // A null object has no class to name, so it is written as the number 0.
    EXPECT_NE(text.find("    Nothing = 0 \r\n"), std::string::npos) << text;

    auto loaded = roundTrip(top.Get());
    ASSERT_EQ(loaded->Properties().size(), 3u);
    ComPtr<IFixtureRecord> readMiddle, readInner, readStream;
    ASSERT_EQ(loaded->Properties()[0].value.vt, VT_UNKNOWN);
    loaded->Properties()[0].value.object->QueryInterface(IID_IFixtureRecord, readMiddle.PutVoid());
    ASSERT_TRUE(readMiddle);
    // The Middle object listed its own properties while loading, so its first entry is the Inner
    // object created for it.
    readMiddle->Properties()[0].value.object->QueryInterface(IID_IFixtureRecord, readInner.PutVoid());
    ASSERT_TRUE(readInner);
    EXPECT_EQ(readInner->Properties()[0].value.integer, 1);
    loaded->Properties()[1].value.object->QueryInterface(IID_IFixtureRecord, readStream.PutVoid());
    ASSERT_TRUE(readStream);
    EXPECT_EQ(readStream->Bytes(), stream->Bytes());
    EXPECT_EQ(loaded->Properties()[2].value.vt, VT_I4);  // the text's 0 is a whole number

    // An object loads itself from the first property of its name, found without regard to case.
    auto bag = newBag();
    ASSERT_EQ(bag->ReadFromStream(newText(text).Get()), S_OK);
    ComPtr<IPropertyBag2> properties;
    bag->QueryInterface(IID_IPropertyBag2, properties.PutVoid());
    auto given = newFixture(CLSID_FixtureBag2);
    EXPECT_EQ(properties->LoadObject(u"middle", 0, given.Get(), nullptr), S_OK);
    ASSERT_EQ(given->Properties().size(), 1u);
    EXPECT_EQ(given->Properties()[0].name, u"Inner");
    // A name that is not found is no error here, while a null object is.
    EXPECT_EQ(properties->LoadObject(u"missing", 0, given.Get(), nullptr), S_OK);
    EXPECT_EQ(properties->LoadObject(u"middle", 0, nullptr, nullptr), E_POINTER);

    // Only the top level: the nested objects are created and loaded from empty bags.
    bag = newBag();
    bag->put_ReadTopLevelOnly(1);
    auto shallow = newFixture(CLSID_FixtureBag2);
    ASSERT_EQ(bag->LoadObjectFromStream(newText(text).Get(), shallow.Get()), S_OK);
    // The top object still gets its three properties; only what lies below them is left out.
    ASSERT_EQ(shallow->Properties().size(), 3u);
    shallow->Properties()[0].value.object->QueryInterface(IID_IFixtureRecord, readMiddle.PutVoid());
    EXPECT_TRUE(readMiddle->Properties().empty());
}

TEST_F(SatchelTest, ClassesAreCreatedThroughProgIdAndRunTimeClass)
{
    auto unregistered = withProperties(CLSID_FixtureBag2, {{u"X", VARIANT::I4(2)}});
    // The object is a Bag2 that reports an id without a server, so the text carries an id that can
    // be created only through the ProgID beside it.
    unregistered->SetClassID(CLSID_FixtureProgIdOnly);
    auto designer = withProperties(CLSID_FixtureDesigner, {{u"Y", VARIANT::I4(3)}});
    auto top = withProperties(CLSID_FixtureBag2, {{u"ByProgId", VARIANT::Unknown(unregistered.Get())},
                                                  {u"Designed", VARIANT::Unknown(designer.Get())}});
    const std::string text = save(top.Get());
    EXPECT_NE(text.find("BeginProperty " + StringFromCLSID(CLSID_FixtureProgIdOnly) + " Fixture.Bag2.1 ByProgId"),
              std::string::npos);
    // A Designer object names a second class for run time. The writer adds its id and ProgID as
    // attribute lines, from which the reader can choose.
    EXPECT_NE(text.find("Attribute_RunCLSID = \"" + kBag2 + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("Attribute_RunProgID = \"Fixture.Bag2.1\""), std::string::npos) << text;

    // Without an object, the object of the text is created, loaded and let go.
    EXPECT_EQ(newBag()->LoadObjectFromStream(newText(text).Get(), nullptr), S_OK);

    for (const int runOnly : {0, 1}) {
        auto bag = newBag();
        // Set before reading; it decides which of the two classes written for the Designer object
        // is created.
        bag->put_RunOnly(runOnly);
        ASSERT_EQ(bag->ReadFromStream(newText(text).Get()), S_OK);
        ComPtr<IPropertyBag2> properties;
        bag->QueryInterface(IID_IPropertyBag2, properties.PutVoid());
        PROPBAG2 descriptions[2];
        descriptions[0].name = u"ByProgId";
        descriptions[1].name = u"Designed";
        VARIANT values[2];
        HRESULT results[2];
        // The call as a whole can succeed while one property fails, so each result is checked
        // before its object is used.
        ASSERT_EQ(properties->Read(2, descriptions, nullptr, values, results), S_OK);
        ASSERT_EQ(results[0], S_OK);
        ASSERT_EQ(results[1], S_OK);
        ComPtr<IPersist> created;
        values[0].object->QueryInterface(IID_IPersist, created.PutVoid());
        CLSID clsid;
        created->GetClassID(&clsid);
        // A newly created object reports the id of its own class, so this shows what was really
        // created and not the id in the text.
        EXPECT_EQ(clsid, CLSID_FixtureBag2);
        values[1].object->QueryInterface(IID_IPersist, created.PutVoid());
        created->GetClassID(&clsid);
        // With RunOnly set the run-time class Bag2 takes the place of the Designer class.
        EXPECT_EQ(clsid, runOnly ? CLSID_FixtureBag2 : CLSID_FixtureDesigner);
        // Written again, the node that was created through the ProgID names the class found.
        auto again = newText();
        ASSERT_EQ(bag->WriteToStream(again.Get()), S_OK);
        EXPECT_NE(textOf(again.Get()).find("BeginProperty " + kBag2 + " Fixture.Bag2.1 ByProgId"), std::string::npos);
    }
}

TEST_F(SatchelTest, BadTextFailsAndKeepsWhatWasRead)
{
    const std::string begin = Begin(CLSID_FixtureBag2, "P", "N");
    std::string deep = begin;
    // Each line opens a level inside the one before it, so the top level holds a single property
    // however deep the text goes.
    for (int i = 0; i < 300; ++i)
        deep += "BeginProperty " + kBag2 + " P C\r\n";
    // The last field counts the top-level properties left in the bag after the failure. A value
    // that fails is not kept: with B empty only A remains, while a missing End loses neither A nor
    // B. An End without a line feed is not delivered as a line. The long blob has 202 digits, or
    // 101 bytes, one more than a line may give.
    const struct {
        const char* what;
        std::string text;
        uint32_t kept;
    } cases[] = {
        {"empty value", begin + "    A = 1 \r\n    B =  \r\nEnd\r\n", 1},
        {"no End", begin + "    A = 1 \r\n    B = 2 \r\n", 2},
        {"End without line end", begin + "    A = 1 \r\nEnd", 1},
        {"Begin without class id", "Begin\r\nEnd\r\n", 0},
        {"300 levels", deep, 1},
        {"600 characters", begin + "    A = 1 \r\n    B = \"" + std::string(600, 'x') + "\"\r\nEnd\r\n", 1},
        {"no digit in a blob", begin + "    A = 1 \r\n    BeginBlob\r\n        0G\r\n    EndBlob\r\nEnd\r\n", 1},
        {"long blob", begin + "    BeginBlob\r\n        " + std::string(202, 'A') + "\r\n    EndBlob\r\nEnd\r\n", 0},
        {"no equals", begin + "    A 1\r\nEnd\r\n", 0},
    };
    for (const auto& c : cases) {
        ComPtr<IJQSatchel> bag;
        // The read reports one plain failure for every kind of bad text; the count below tells how
        // far it came.
        EXPECT_EQ(read(c.text, bag), E_FAIL) << c.what;
        EXPECT_EQ(countOf(bag.Get()), c.kept) << c.what;
    }
}

// Lines the reader reads on, as a hand edit may leave them. Without the mend each failed
// the whole read, and the component's state was not loaded.
TEST_F(SatchelTest, QuotedLinesAfterOtherValuesAndTextAfterAClosingQuoteAreRead)
{
    const std::string begin = Begin(CLSID_FixtureBag2, "P", "N");
    // A quoted line after a value that is no string is a string of its own without a name,
    // beginning with its line break; it goes back as the same lines.
    for (const std::string& after : {std::string("    A = 1 \r\n"), std::string()}) {
        // The unnamed string must work after another value and also as the first thing in the
        // object.
        ComPtr<IJQSatchel> bag;
        ASSERT_EQ(read(begin + after + "    \"one\"\r\n    \"two\"\r\n    B = 2 \r\nEnd\r\n", bag), S_OK) << after;
        // The two quoted lines count as one property, next to B and, where it is present, A.
        const uint32_t count = after.empty() ? 2u : 3u;
        EXPECT_EQ(countOf(bag.Get()), count) << after;
        VARIANT unnamed, b;
        // An empty name is what finds the unnamed string.
        ASSERT_EQ(readProperty(bag.Get(), u"", unnamed), S_OK) << after;
        EXPECT_EQ(unnamed.text, u"\r\none\r\ntwo") << after;
        ASSERT_EQ(readProperty(bag.Get(), u"B", b), S_OK) << after;
        EXPECT_EQ(b.integer, 2) << after;
        auto again = newText();
        ASSERT_EQ(bag->WriteToStream(again.Get()), S_OK) << after;
        // The leading break in the value is what puts the first quoted line on a line of its own
        // again, with no name before it.
        EXPECT_NE(textOf(again.Get()).find(after + "    \"one\"\r\n    \"two\"\r\n    B = 2 \r\n"), std::string::npos)
            << textOf(again.Get());
        ComPtr<IJQSatchel> reread;
        // Reading the written text once more shows that the form is stable and does not gain or
        // lose a property on the way.
        ASSERT_EQ(read(textOf(again.Get()), reread), S_OK) << after;
        EXPECT_EQ(countOf(reread.Get()), count) << after;
    }
    // Whatever follows the quote that closes a continued value is passed over.
    ComPtr<IJQSatchel> bag;
    // The open quote holds neither a dot nor an E, so it goes on in the next line and closes after
    // "cd".
    ASSERT_EQ(read(begin + "    T = \"ab\r\n        cd\" ' note\r\n    Count = 3 \r\nEnd\r\n", bag), S_OK);
    VARIANT text, count;
    ASSERT_EQ(readProperty(bag.Get(), u"T", text), S_OK);
    EXPECT_EQ(text.text, u"abcd");
    ASSERT_EQ(readProperty(bag.Get(), u"Count", count), S_OK);
    EXPECT_EQ(count.integer, 3);
}

// Blob lines give their pairs of digits in either case up to the next white space, each
// line at its place of 100 bytes. Without the mend lower-case digits, a digit without its
// pair or text after the digits failed the whole read.
TEST_F(SatchelTest, BlobLinesGiveTheirPairsOfDigitsInEitherCaseAtTheirPlace)
{
    const std::string hundred = std::string(200, '1');
    // In the row with a short line, "0A1" gives one byte and the next line still starts at byte
    // 100, so 99 zeros lie between and the blob has 101 bytes. In the last row two lines of 200
    // digits give 200 bytes of 0x11, and the single 2 has no pair and adds nothing.
    const struct {
        const char* what;
        std::string lines;
        std::string bytes;
    } cases[] = {
        {"lower case", "0a1B\r\n", "\x0a\x1b"},
        {"text after the digits", "0A1B 2C\r\n", "\x0a\x1b"},
        {"a digit without its pair", "0A1\r\n", "\x0a"},
        {"a short line before another", "0A1\r\n            ff\r\n", "\x0a" + std::string(99, '\0') + "\xff"},
        {"full lines", hundred + "\r\n            " + hundred + "\r\n            2\r\n", std::string(200, '\x11')},
    };
    for (const auto& c : cases) {
        // A Stream object keeps the blob as its whole state, so Bytes shows exactly what the
        // reader decoded.
        auto loaded = newFixture(CLSID_FixtureStream);
        const std::string text = Begin(CLSID_FixtureStream, "Fixture.Stream", "Obj") + "    BeginBlob\r\n            " + c.lines +
                                 "    EndBlob\r\nEnd\r\n";
        ASSERT_EQ(newBag()->LoadObjectFromStream(newText(text).Get(), loaded.Get()), S_OK) << c.what;
        EXPECT_EQ(loaded->Bytes(), c.bytes) << c.what;
    }
}

TEST_F(SatchelTest, ValuesWithoutTextStopTheWritingAndKeepWhatWasWritten)
{
    VARIANT null;
    null.vt = VT_NULL;
    VARIANT array;
    array.vt = VT_ARRAY | VT_I4;
    // Both values have no text form, but the error tells them apart: a null is a type mismatch and
    // an array is not implemented.
    for (const auto& [value, error] : {std::pair{null, DISP_E_TYPEMISMATCH}, std::pair{array, E_NOTIMPL}}) {
        auto object = withProperties(CLSID_FixtureBag2, {{u"A", VARIANT::I4(1)}, {u"B", value}, {u"C", VARIANT::I4(2)}});
        auto text = newText();
        EXPECT_EQ(newBag()->SaveObjectToStream(text.Get(), object.Get(), u"Obj"), error);
        // A was written before B failed. Neither C nor the End line follows, so the text is left
        // incomplete.
        EXPECT_EQ(textOf(text.Get()), Begin(CLSID_FixtureBag2, "Fixture.Bag2", "Obj") + "    A = 1 \r\n");
    }
}

TEST_F(SatchelTest, PropertyBag2FindsConvertsAndDescribes)
{
    auto bag = newBag();
    ComPtr<IPropertyBag2> properties;
    bag->QueryInterface(IID_IPropertyBag2, properties.PutVoid());
    PROPBAG2 written[5];
    // AxY and BxY differ in their first letter alone and must not be taken for each other.
    const char16_t* names[] = {u"Width", u"Height", u"AxY", u"BxY", u"Empty"};
    VARIANT values[5] = {VARIANT::I4(10), VARIANT::I4(20), VARIANT::I4(1), VARIANT::I4(2), VARIANT::Unknown(nullptr)};
    for (int i = 0; i < 5; ++i)
        written[i].name = names[i];
    ASSERT_EQ(properties->Write(5, written, values), S_OK);

    const auto readOne = [&](const std::u16string& name, VARIANT& value) {
        PROPBAG2 description;
        description.name = name;
        // Starts as an error the bag is not expected to give, so a result that was never stored
        // would show. The call itself succeeds even when the name is missing; only this result
        // tells.
        HRESULT result = E_UNEXPECTED;
        EXPECT_EQ(properties->Read(1, &description, nullptr, &value, &result), S_OK);
        return result;
    };
    VARIANT value;
    EXPECT_EQ(readOne(u"width", value), S_OK);  // the next one after none read: case ignored
    EXPECT_EQ(value.integer, 10);
    // Width has just been read, so the next in turn is Height and does not match. The search
    // through the list then compares case and finds no "width". The order of these reads is
    // therefore part of the test.
    EXPECT_EQ(readOne(u"width", value), E_INVALIDARG);  // searched for: case counts
    EXPECT_EQ(readOne(u"BxY", value), S_OK);
    EXPECT_EQ(value.integer, 2);
    // AxY lies before the BxY just read, so the search must also reach back.
    EXPECT_EQ(readOne(u"AxY", value), S_OK);
    EXPECT_EQ(value.integer, 1);
    // The type on entry asks for a Boolean, and 20, like other numbers that are not zero, becomes
    // true.
    value = VARIANT::Bool(false);
    EXPECT_EQ(readOne(u"Height", value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.integer, VARIANT_TRUE);
    // The read before left a Boolean type behind; without emptying the value the next read would
    // convert again.
    value = VARIANT();
    EXPECT_EQ(readOne(u"Height", value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    value = VARIANT();
    EXPECT_EQ(readOne(u"Empty", value), S_OK);
    // A null object that never went through text reads as a 16-bit zero; after a trip through text
    // it is a VT_I4.
    EXPECT_EQ(value.vt, VT_I2);
    EXPECT_EQ(value.integer, 0);

    uint32_t count = 0;
    EXPECT_EQ(properties->CountProperties(nullptr), E_POINTER);
    EXPECT_EQ(properties->CountProperties(&count), S_OK);
    EXPECT_EQ(count, 5u);
    PROPBAG2 info[3];
    uint32_t copied = 0;
    // Index 5 is one past the last of the five properties.
    EXPECT_EQ(properties->GetPropertyInfo(5, 1, info, &copied), E_INVALIDARG);
    EXPECT_EQ(properties->GetPropertyInfo(0, 1, nullptr, &copied), E_POINTER);
    // Three are asked for from index 3 but only indexes 3 and 4 exist, so two are copied and the
    // call still succeeds.
    EXPECT_EQ(properties->GetPropertyInfo(3, 3, info, &copied), S_OK);
    EXPECT_EQ(copied, 2u);
    EXPECT_EQ(info[0].name, u"BxY");
    EXPECT_EQ(info[1].name, u"Empty");
}

TEST_F(SatchelTest, FilesKeepABackupAndNeverAHalfWrittenFile)
{
    auto stream = newFixture(CLSID_FixtureStreamInit);
    stream->Bytes() = "separate stream bytes";
    auto object = withProperties(CLSID_FixtureBag2, {{u"N", VARIANT::I4(0)}, {u"S", VARIANT::Unknown(stream.Get())}});
    // The folder's name has a dot too, so the backup name must be formed from the file's own name
    // and not from the first dot in the path.
    fs::create_directories(m_dir / "a.b");
    const fs::path file = m_dir / "a.b" / "x.bag";
    const std::u16string name = path("a.b/x.bag");
    auto bag = newBag();
    for (int i = 1; i <= 10; ++i) {
        object->Properties()[0].value = VARIANT::I4(i);
        ASSERT_EQ(bag->SaveObjectToFile(name, object.Get(), u"Obj"), S_OK) << i;
        // The blank after the number keeps "N = 1 " from matching "N = 10 ".
        EXPECT_NE(fileText(file).find("N = " + std::to_string(i) + " "), std::string::npos) << i;
        if (i > 1) {
            // The backup holds the save before: after the tenth save the file has 10 and the
            // backup 9.
            EXPECT_NE(fileText(m_dir / "a.b" / "x.~bag").find("N = " + std::to_string(i - 1) + " "), std::string::npos);
        }
    }
    // For this class the text holds only a mark, and the bytes themselves go unencoded into a
    // second file with an "s" added to the name.
    EXPECT_NE(fileText(file).find("        Blob2\r\n"), std::string::npos);
    EXPECT_EQ(fileText(m_dir / "a.b" / "x.bags"), "separate stream bytes");

    auto loaded = newFixture(CLSID_FixtureBag2);
    // Only the first file is named; the bag finds the second one by itself.
    ASSERT_EQ(bag->LoadObjectFromFile(name, loaded.Get()), S_OK);
    ASSERT_EQ(loaded->Properties().size(), 2u);
    ComPtr<IFixtureRecord> readStream;
    loaded->Properties()[1].value.object->QueryInterface(IID_IFixtureRecord, readStream.PutVoid());
    EXPECT_EQ(readStream->Bytes(), "separate stream bytes");

    // A write that fails half way leaves the file as it was.
    const std::string before = fileText(file);
    VARIANT null;
    null.vt = VT_NULL;
    object->Properties()[0].value = null;
    EXPECT_EQ(bag->SaveObjectToFile(name, object.Get(), u"Obj"), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(fileText(file), before);
    // The file, its backup and the byte file are the three entries, so the failed save left no
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "a.b"), fs::directory_iterator()), 3);
    // Create-new refuses an existing file.
    bag->put_CreationFlag(jqFileCreateNew);
    // A value that can be written goes back in, so that the failure below comes from the creation
    // flag and not from the type.
    object->Properties()[0].value = VARIANT::I4(11);
    EXPECT_EQ(bag->SaveObjectToFile(name, object.Get(), u"Obj"), E_FAIL);
    EXPECT_EQ(fileText(file), before);
    EXPECT_EQ(bag->put_CreationFlag(static_cast<JQFileCreationFlag>(6)), E_INVALIDARG);
    // The superuser is not held back by permission bits, so the check means nothing when run as
    // root.
    if (::geteuid() != 0) {
        // The bag still has the create-new flag from above, which would refuse the save for
        // another reason.
        bag->put_CreationFlag(jqFileCreateAlways);
        // Without the right to write in the folder no file can be made or renamed there, while the
        // old file can still be read and compared.
        fs::permissions(m_dir / "a.b", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(FAILED(bag->SaveObjectToFile(name, object.Get(), u"Obj")));
        EXPECT_EQ(fileText(file), before);
    }
}

TEST_F(SatchelTest, BackupNameWithoutDotAndShiftedFiles)
{
    auto object = withProperties(CLSID_FixtureBag2, {{u"Text", VARIANT::Bstr(u"Line one\r\nLine two")}});
    auto bag = newBag();
    ASSERT_EQ(bag->SaveObjectToFile(path("plain"), object.Get(), u"Obj"), S_OK);
    // The second save finds a file to keep and so makes the backup. A name without a dot gets the
    // tilde in front; "x.bag" became "x.~bag".
    ASSERT_EQ(bag->SaveObjectToFile(path("plain"), object.Get(), u"Obj"), S_OK);
    EXPECT_TRUE(fs::exists(m_dir / "~plain"));

    ASSERT_EQ(bag->ReadFromFile(path("plain")), S_OK);
    // Switched on only after the plain file was read, so the same content is written once plain
    // and once shifted.
    bag->put_UseEncodeDecode(1);
    ASSERT_EQ(bag->WriteToFile(path("shifted")), S_OK);
    const std::string plain = fileText(m_dir / "plain");
    const std::string shifted = fileText(m_dir / "shifted");
    ASSERT_EQ(plain.size(), shifted.size());
    // Blanks must stay as they are and every other byte must change, line ends included.
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i] == shifted[i], plain[i] == ' ') << i;

    auto back = newBag();
    back->put_UseEncodeDecode(1);
    ASSERT_EQ(back->ReadFromFile(path("shifted")), S_OK);
    // The option works for reading and writing alike, so it is switched off for the result to be
    // comparable with the plain file.
    back->put_UseEncodeDecode(0);
    ASSERT_EQ(back->WriteToFile(path("again")), S_OK);
    EXPECT_EQ(fileText(m_dir / "again"), plain);
    EXPECT_EQ(newBag()->ReadFromFile(path("shifted")), E_FAIL);  // unshifted, no start line
}

TEST_F(SatchelTest, NotificationTakesPartInCreation)
{
    struct Notification final : IJQSatchelNotification {
        HRESULT QueryInterface(const IID& iid, void** object) override
        {
            *object = iid == IID_IJQSatchelNotification || iid == IID_IUnknown ? this : nullptr;
            return *object ? S_OK : E_NOINTERFACE;
        }
        // The object lives on the test's stack and must not delete itself, so the counts are fixed
        // numbers that never reach zero.
        uint32_t AddRef() override { return 2; }
        uint32_t Release() override { return 1; }
        HRESULT OnCreateObject(const std::u16string& name, IUnknown** outer) override
        {
            asked.push_back(name);
            if (giveOuter) {
                *outer = this;
                // A pointer handed out carries a reference for the caller, as COM expects, even
                // though this object does not count.
                AddRef();
            }
            return S_OK;
        }
        HRESULT OnObjectCreated(const std::u16string& name, IUnknown*) override
        {
            created.push_back(name);
            return S_OK;
        }
        HRESULT OnQueryClientSite(const std::u16string&, IUnknown*, IOleClientSite**) override { return S_OK; }
        bool giveOuter = false;
        std::vector<std::u16string> asked, created;
    } notification;

    auto inner = withProperties(CLSID_FixtureBag2, {});
    const std::string text = save(withProperties(CLSID_FixtureBag2, {{u"Kid", VARIANT::Unknown(inner.Get())}}).Get());
    // In the first round the bag creates the object alone; in the second it is offered an outer
    // object to create it within.
    for (const bool outer : {false, true}) {
        notification.giveOuter = outer;
        auto bag = newBag();
        bag->SetNotificationObject(&notification);
        auto loaded = newFixture(CLSID_FixtureBag2);
        ASSERT_EQ(bag->LoadObjectFromStream(newText(text).Get(), loaded.Get()), S_OK);
        ASSERT_EQ(loaded->Properties().size(), 1u);
        // The fixture class refuses to be part of another object. The load as a whole still
        // succeeds, and the refusal shows only in the result kept for that property.
        EXPECT_EQ(loaded->Properties()[0].result, outer ? CLASS_E_NOAGGREGATION : S_OK);
    }
    // The bag asks before each creation but reports only one that worked, so two questions stand
    // against one report.
    EXPECT_EQ(notification.asked, (std::vector<std::u16string>{u"Kid", u"Kid"}));
    EXPECT_EQ(notification.created, (std::vector<std::u16string>{u"Kid"}));
}
