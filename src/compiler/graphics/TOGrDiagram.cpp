/*
 * Converts diagrams to and from the terminal's transfer record, and checks, presets, sizes, fits
 * and previews them. Each version describes its record as an ordered list of items pointing at the
 * diagram's fields, and one writer and one reader walk that list, so both directions share order
 * and form. Reading fills a staged diagram and copies it over only after the reader has accepted
 * the record. The later versions call the one before for defaults and checks and add their own
 * part. Fitting a rectangle asks a layout for the curve area repeatedly while the rectangle grows.
 */
#include "compiler/graphics/TOGrDiagram.h"

#include "compiler/SharedConversions.h"
#include "compiler/graphics/CurveAreaFit.h"
#include "compiler/graphics/GraphicMessages.h"
#include "compiler/graphics/ScaleRecord.h"
#include "compiler/graphics/ShapeRecord.h"
#include "compiler/graphics/SymbolRecord.h"
#include "compiler/graphics/TextRecord.h"
#include "objects/graphics/DGrDiagram.h"
#include "objects/graphics/TextLeaf.h"
#include "render/DiagramLayouts.h"
#include "render/LegacyAnalogObjects.h"
#include "render/LegacyRasterRenderer.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace td {

namespace {

constexpr int32_t kDiagramNotApplicable = 1001;
constexpr int32_t kDiagramTooSmall = 1003;
constexpr int32_t kInvalidEntry = 1005;
constexpr int32_t kWordRequired = 1012;
constexpr int32_t kTooLong = 1015;
constexpr int32_t kMinEqualsMax = 1049;
constexpr int32_t kRootCompiledSize = 50;
// The smallest width and height in pixels that the Q700 FitRect starts from.
constexpr int32_t kSmallestQSide = 30;

// The cast is unchecked; Put and Get test the type before they call Write or Read, and other
// callers must pass a diagram.
DGrDiagram& diagramOf(DBase& object)
{
    return static_cast<DGrDiagram&>(object);
}

// One field of a record: how it travels and the field of the diagram it belongs to.
struct Item {
    enum class Kind {
        Edges,      // x, y, right, bottom (S)
        Area,       // the curve area (S x 4), dropped on reading
        Font,       // the font index (S)
        Real,       // R
        IOText,     // the signal in the terminal's notation (T)
        Text,       // the text as it stands (T)
        Word,       // an unsigned number (W)
        ValueForm,  // the encoded value form (S)
        Thickness,  // the encoded curve thickness (S)
        Frame,      // S, 0 to 2
        Flag,       // 0/1 (S)
        FlagWord,   // 0/1 (W)
        ObjectId,   // the object id (W)
    };
    // The kind also fixes the class that field is cast to, so a kind paired with a field of
    // another class in a record list would lead to an invalid cast.
    Kind kind;
    // Null for the edges, the area, the font and the object id, which are reached through the
    // diagram itself. The pointer does not own the field and is valid only while the diagram the
    // list was built from exists.
    DDataField* field = nullptr;
};
using Kind = Item::Kind;

// Fields 1 to 18 of the Q700 record: the rectangle, the font, the first curve, both
// axes, its form and the frame.
std::vector<Item> q700Head(DGrDiagram& d)
{
    // These 15 items make 18 values, because the edges count as four. The order is the order on
    // the wire, so an item moved here moves in both writing and reading, and in each record built
    // on this head.
    return {{Kind::Edges},           {Kind::Font},           {Kind::Word, &d.regCount[0]},
            {Kind::IOText, &d.yIO[0]}, {Kind::Real, &d.yMinValue}, {Kind::Real, &d.yMaxValue},
            {Kind::Real, &d.yScaleDiv}, {Kind::Real, &d.yScaleTic}, {Kind::IOText, &d.xIO[0]},
            {Kind::Real, &d.xMinValue}, {Kind::Real, &d.xMaxValue}, {Kind::Real, &d.xScaleDiv},
            {Kind::Real, &d.xScaleTic}, {Kind::ValueForm, &d.valueForm[0]}, {Kind::Frame, &d.frame}};
}

std::vector<Item> q700Record(DGrDiagram& d)
{
    // The head's 18 values and these five make 23. Only the first curve's colour is sent here; the
    // second curve's fields follow in the Q900 record.
    std::vector<Item> items = q700Head(d);
    items.insert(items.end(), {{Kind::Word, &d.bgColor},
                               {Kind::Word, &d.scaleColor},
                               {Kind::Word, &d.curveColor[0]},
                               {Kind::Flag, &d.grid},
                               {Kind::Word, &d.gridColor}});
    return items;
}

std::vector<Item> rootRecord(DGrDiagram& d)
{
    // The oldest record has the curve area right after the edges and carries no font, frame,
    // colour or object id. It comes to 20 values: four edges, four for the area and 12 single
    // fields.
    return {{Kind::Edges},           {Kind::Area},           {Kind::Word, &d.regCount[0]},
            {Kind::IOText, &d.yIO[0]}, {Kind::Real, &d.yMinValue}, {Kind::Real, &d.yMaxValue},
            {Kind::Real, &d.yScaleDiv}, {Kind::Real, &d.yScaleTic}, {Kind::IOText, &d.xIO[0]},
            {Kind::Real, &d.xMinValue}, {Kind::Real, &d.xMaxValue}, {Kind::Real, &d.xScaleDiv},
            {Kind::Real, &d.xScaleTic}, {Kind::ValueForm, &d.valueForm[0]}};
}

std::vector<Item> q300Record(DGrDiagram& d)
{
    // The head without colours and grid, closed by the object id: 19 values.
    std::vector<Item> items = q700Head(d);
    items.push_back({Kind::ObjectId});
    return items;
}

std::vector<Item> q900Record(DGrDiagram& d)
{
    // Extends the 23 values of Q700 by 15 to 38. The second curve's fields come after the whole
    // Q700 part, not beside the first curve's.
    std::vector<Item> items = q700Record(d);
    items.insert(items.end(), {{Kind::Word, &d.regCount[1]},
                               {Kind::IOText, &d.yIO[1]},
                               {Kind::IOText, &d.xIO[1]},
                               {Kind::ValueForm, &d.valueForm[1]},
                               {Kind::Word, &d.curveColor[1]},
                               {Kind::Thickness, &d.curveThickness},
                               {Kind::Word, &d.yEditStep},
                               {Kind::Word, &d.xEditStep},
                               {Kind::IOText, &d.currentCursorIO},
                               {Kind::IOText, &d.currentCurveIO},
                               {Kind::FlagWord, &d.man[0]},
                               {Kind::FlagWord, &d.man[1]},
                               {Kind::Text, &d.graphName[0]},
                               {Kind::Text, &d.graphName[1]},
                               {Kind::ObjectId}});
    return items;
}

int32_t enumValue(const DDataField& field)
{
    // Valid only for fields that are enumerations; the record lists and the thickness check pass
    // no others.
    return static_cast<const DEnumerated&>(field).GetValue();
}

// Returns false as soon as the message refuses a value, which lets writeRecord stop at that item.
bool writeItem(TOGrDiagram& family, TransferMessage& message, DGrDiagram& diagram, const Item& item)
{
    switch (item.kind) {
    case Kind::Edges: return WriteEdges(message, diagram);
    case Kind::Area: {
        // The area is worked out from the diagram's current rectangle and ranges at the moment of
        // writing; it is not a stored field.
        const GrRect area = family.GetCurveArea(diagram);
        return message.AddShort(area.Left()) && message.AddShort(area.Top()) && message.AddShort(area.Right())
               && message.AddShort(area.Bottom());
    }
    case Kind::Font: return WriteFontIndex(message, *family.GetTerminal(), diagram);
    case Kind::Real: return message.AddReal(static_cast<DDouble*>(item.field)->GetValue());
    case Kind::IOText: return AddTerminalIO(message, *static_cast<DIOValue*>(item.field));
    case Kind::Text: return message.AddString(item.field->GetTextValue());
    case Kind::Word: return message.AddWord(static_cast<DUnsigned*>(item.field)->GetValue());
    // The enumeration's own number is not sent. It is turned into the record's 0 or 1, so the
    // enumeration may be numbered differently from the record.
    case Kind::ValueForm: return message.AddShort(TOGrDiagram::EncodeValueForm(enumValue(*item.field)));
    case Kind::Thickness: return message.AddShort(TOGrDiagram_Q900::EncodeThickness(enumValue(*item.field)));
    case Kind::Frame: return message.AddShort(enumValue(*item.field));
    case Kind::Flag: return message.AddShort(static_cast<DBoolean*>(item.field)->GetValue() ? 1 : 0);
    // The same 0 or 1 as a flag, but sent as a word. The reader must ask for a word too, so the
    // two kinds cannot be exchanged.
    case Kind::FlagWord: return message.AddWord(static_cast<DBoolean*>(item.field)->GetValue() ? 1 : 0);
    case Kind::ObjectId: return message.AddWord(diagram.GetObjectId().GetValue());
    }
    // Reached only with a kind outside the enumeration, and then reported as a failed write.
    return false;
}

// Reads one field into the staged diagram, refusing numbers its field cannot hold.
void readItem(Terminal& terminal, ShapeRecordReader& reader, DGrDiagram& staged, const Item& item)
{
    // Each case loads the staged value before reading, so a field the reader leaves untouched
    // keeps it. Values are stored at once, even if the reader has found a fault, because the
    // staged diagram is dropped when the record is refused.
    int64_t number = 0;
    switch (item.kind) {
    case Kind::Edges: {
        EdgesField edges(staged);
        edges.Read(reader);
        edges.Apply(staged);
        return;
    }
    case Kind::Area:
        // The four numbers must still be taken from the message, or the next field would be read
        // from the area's place. Their values are not needed, since the area follows from the
        // rectangle and the ranges.
        for (int n = 0; n < 4; ++n)
            reader.Short(number);
        return;
    case Kind::Font:
        // The fallback is the index of the staged diagram's current font, so an untouched index
        // selects that font again.
        number = LabelFontIndex(terminal, staged);
        reader.Short(number);
        reader.RequireInteger(number);
        ApplyFontIndex(terminal, staged, number);
        return;
    case Kind::Real: {
        auto* real = static_cast<DDouble*>(item.field);
        double value = real->GetValue();
        reader.Real(value);
        real->SetValue(value);
        return;
    }
    case Kind::IOText:
    case Kind::Text: {
        std::string text = item.field->GetTextValue();
        reader.Text(text);
        // A signal is translated from its text form before it is stored, while a plain text such
        // as a curve name is stored unchanged.
        item.field->SetText(item.kind == Kind::IOText ? TranslateIOText(text) : text);
        return;
    }
    case Kind::Word: {
        auto* value = static_cast<DUnsigned*>(item.field);
        number = value->GetValue();
        reader.Word(number);
        reader.RequireUnsigned(number);
        // The clamp keeps the staged number within 16 bits whatever the check above decided: 70000
        // becomes 65535 and -5 becomes 0.
        value->SetValue(static_cast<uint32_t>(std::clamp<int64_t>(number, 0, 65535)));
        return;
    }
    case Kind::ValueForm:
    case Kind::Thickness: {
        auto& choice = static_cast<DEnumerated&>(*item.field);
        const bool form = item.kind == Kind::ValueForm;
        // The current choice is encoded first so that it can stand in for an empty field: a bar
        // diagram starts with 1, and if nothing is read, 1 is decoded to a bar again.
        number = form ? TOGrDiagram::EncodeValueForm(choice.GetValue())
                      : TOGrDiagram_Q900::EncodeThickness(choice.GetValue());
        // Any code names a choice: 1 the second, every other the first.
        reader.Short(number);
        choice.SetValue(form ? TOGrDiagram::DecodeValueForm(number) : TOGrDiagram_Q900::DecodeThickness(number));
        return;
    }
    case Kind::Frame: {
        auto& frame = static_cast<DEnumerated&>(*item.field);
        number = frame.GetValue();
        reader.Short(number);
        // Like the other numbers, the frame is checked before the narrowing cast; the refusal
        // takes effect when readRecord asks the reader to accept.
        reader.RequireUnsigned(number);
        frame.SetValue(static_cast<int32_t>(number));
        return;
    }
    case Kind::Flag:
    case Kind::FlagWord: {
        auto* flag = static_cast<DBoolean*>(item.field);
        number = flag->GetValue() ? 1 : 0;
        if (item.kind == Kind::Flag)
            reader.Short(number);
        else
            reader.Word(number);
        // Any number other than 0 switches the flag on, so 2 is read as true and would be written
        // back as 1.
        flag->SetValue(number != 0);
        return;
    }
    case Kind::ObjectId:
        number = staged.GetObjectId().GetValue();
        reader.Word(number);
        reader.RequireUnsigned(number);
        // Handled like a word, but through the diagram, because this item has no field pointer.
        staged.GetObjectId().SetValue(static_cast<uint32_t>(std::clamp<int64_t>(number, 0, 65535)));
        return;
    }
}

bool writeRecord(TOGrDiagram& family, TransferMessage& message, DGrDiagram& diagram, const std::vector<Item>& items)
{
    for (const Item& item : items) {
        // Stops at the first failure and leaves the values already added in the message, so the
        // caller must act on the false result.
        if (!writeItem(family, message, diagram, item))
            return false;
    }
    return true;
}

// Reads the record into a staged copy (the object's values for the oldest generation, a
// new diagram's for the later ones) and takes it only when the record is sound: the
// rectangle, the font, the object id and the own fields; the functions stay.
template <class Items>
int32_t readRecord(Terminal& terminal, TransferMessage& message, DGrDiagram& diagram, bool overDefaults,
                   Items itemsOf)
{
    DGrDiagram staged;
    // The id is carried over even when the other values start from a new diagram. A record with an
    // empty id, or one without an id such as the root's, therefore does not change it.
    staged.GetObjectId().SetValue(diagram.GetObjectId().GetValue());
    // The oldest record does not carry the font, yet the font is copied back at the end. Without
    // this step, reading such a record would replace the object's font with a new diagram's.
    if (!overDefaults) {
        DBase::CopyFieldList(staged, diagram, &DGrDiagram::EnumerateFields);
        GrRect rect;
        diagram.GetRect(rect);
        // The qualified call goes straight to the base class and bypasses any override, so the
        // rectangle is stored as it stands.
        staged.DGrObject::SetRect(rect);
        staged.Font().CopyFrom(diagram.Font());
    }
    // The same switch that chooses the starting values also sets the reader's mode, so the two
    // cannot disagree.
    ShapeRecordReader reader(message, overDefaults);
    // The list has to be built on the staged diagram. Built on the real one, its pointers would
    // let a refused record change the object.
    for (const Item& item : itemsOf(staged))
        readItem(terminal, reader, staged, item);
    // Leaving here keeps the object as it was, since the copy back has not begun.
    if (!reader.Accept())
        return 0;
    GrRect rect;
    staged.GetRect(rect);
    diagram.DGrObject::SetRect(rect);
    diagram.Font().CopyFrom(staged.Font());
    diagram.GetObjectId().SetValue(staged.GetObjectId().GetValue());
    // Listed fields that the record does not carry are copied too. After a Q300 record, for
    // instance, they take a new diagram's values, because that version starts from one.
    DBase::CopyFieldList(diagram, staged, &DGrDiagram::EnumerateFields);
    return 1;
}

// What the renderer's layout needs of the diagram in a rectangle: the ranges, the label
// steps and whether it is framed.
DiagramLayoutInput layoutInput(const DGrDiagram& diagram, const GrRect& rect)
{
    DiagramLayoutInput input;
    input.box = BoxOf(rect);
    // The layout works in float, so the double values lose precision here; the diagram's own
    // values are not changed.
    input.yMin = static_cast<float>(diagram.yMinValue.GetValue());
    input.yMax = static_cast<float>(diagram.yMaxValue.GetValue());
    input.yStep = static_cast<float>(diagram.yScaleDiv.GetValue());
    input.xMin = static_cast<float>(diagram.xMinValue.GetValue());
    input.xMax = static_cast<float>(diagram.xMaxValue.GetValue());
    input.xStep = static_cast<float>(diagram.xScaleDiv.GetValue());
    // The layout learns only whether there is a frame, so kinds 1 and 2 look alike to it.
    input.frame = diagram.frame.GetValue() != 0;
    return input;
}

// The signal of a field when it is set and passes the driver's check; null otherwise, with
// code the driver's (0 for an empty signal, 1001 for a field that is no signal).
DIOValue* setSignal(TObject& converter, DDataField& field, int32_t& code)
{
    auto* io = dynamic_cast<DIOValue*>(&field);
    code = io ? converter.CheckIO(*io) : kDiagramNotApplicable;
    // The driver's check runs before the test for an empty signal, so a code it returns for an
    // empty one is still passed on. Callers must look at code when they get null, because 0 there
    // means acceptable.
    return io && code == 0 && !io->IsEmpty() ? io : nullptr;
}

// A count or step that must be positive as a signed 32-bit number.
int32_t positive(DDataField& field)
{
    auto* value = dynamic_cast<DUnsigned*>(&field);
    if (!value)
        return kDiagramNotApplicable;
    // The signed view refuses 0 and also the upper half of the unsigned range: 10 passes, while
    // 4294967295 becomes -1 and gives 1003.
    return static_cast<int32_t>(value->GetValue()) > 0 ? 0 : kDiagramTooSmall;
}

} // namespace

int32_t TOGrDiagram::Put(TransferMessage& message, DBase& object)
{
    // Any other kind of object gives 0, the same result as a failed write, so a caller cannot tell
    // the two apart.
    return dynamic_cast<DGrDiagram*>(&object) ? Write(message, object) : 0;
}

int32_t TOGrDiagram::Get(TransferMessage& message, DBase& object)
{
    return dynamic_cast<DGrDiagram*>(&object) ? Read(message, object) : 0;
}

int32_t TOGrDiagram::GetCompiledSize(DBase&)
{
    // The root's size is fixed, while Q700 counts the fields that differ from a new diagram.
    return kRootCompiledSize;
}

void TOGrDiagram::SetDefaultSize(DBase& object)
{
    DGrDiagram& diagram = diagramOf(object);
    // A new diagram is twice as wide as it is high; only the size is set, not the position.
    diagram.SetXSize(100);
    diagram.SetYSize(50);
}

// ---- checks ----------------------------------------------------------------------------

int32_t TOGrDiagram::CheckAll(DBase& object, DDataField*& failing)
{
    DGrDiagram& d = diagramOf(object);
    int32_t code = 0;
    // The chain ends at the first failure with that field's code still in the variable, so the
    // code returned and the field named belong together. The x axis is judged before the y axis.
    if (FailsWith(code = CheckXMinValue(d.xMinValue), d.xMinValue, failing)
        || FailsWith(code = CheckXMaxValue(d.xMaxValue), d.xMaxValue, failing)
        || FailsWith(code = CheckXScaleDiv(d.xScaleDiv), d.xScaleDiv, failing)
        || FailsWith(code = CheckXScaleTic(d.xScaleTic), d.xScaleTic, failing)
        || FailsWith(code = CheckYMinValue(d.yMinValue), d.yMinValue, failing)
        || FailsWith(code = CheckYMaxValue(d.yMaxValue), d.yMaxValue, failing)
        || FailsWith(code = CheckYScaleDiv(d.yScaleDiv), d.yScaleDiv, failing)
        || FailsWith(code = CheckYScaleTic(d.yScaleTic), d.yScaleTic, failing))
        return code;
    // The support query stands before each check, so a value in a field this terminal does not
    // have cannot fail the diagram.
    if ((IsBgColorSupported(d.bgColor) && FailsWith(code = CheckBgColor(d.bgColor), d.bgColor, failing))
        || (IsScaleColorSupported(d.scaleColor) && FailsWith(code = CheckScaleColor(d.scaleColor), d.scaleColor, failing))
        || (IsFrameSupported(d.frame) && FailsWith(code = CheckFrame(d.frame), d.frame, failing))
        || (IsGridSupported(d.grid) && FailsWith(code = CheckGrid(d.grid), d.grid, failing))
        || (IsGridColorSupported(d.gridColor) && FailsWith(code = CheckGridColor(d.gridColor), d.gridColor, failing))
        || (IsCurveThicknessSupported(d.curveThickness)
            && FailsWith(code = CheckCurveThickness(d.curveThickness), d.curveThickness, failing))
        || (IsCurrentCursorIOSupported(d.currentCursorIO)
            && FailsWith(code = CheckCurrentCursorIO(d.currentCursorIO), d.currentCursorIO, failing))
        || (IsCurrentCurveIOSupported(d.currentCurveIO)
            && FailsWith(code = CheckCurrentCurveIO(d.currentCurveIO), d.currentCurveIO, failing))
        || (IsXEditStepSupported(d.xEditStep) && FailsWith(code = CheckXEditStep(d.xEditStep), d.xEditStep, failing)))
        return code;
    // The second bound keeps the index inside the field arrays, even if a version reports more
    // curves than the diagram can hold.
    for (int32_t n = 0; n < GetCurveCount() && n < DGrDiagram::kCurves; ++n) {
        const auto at = static_cast<size_t>(n);
        if (FailsWith(code = CheckXIO(d.xIO[at]), d.xIO[at], failing)
            || FailsWith(code = CheckYIO(d.yIO[at]), d.yIO[at], failing)
            || (IsCurveColorSupported(d.curveColor[at])
                && FailsWith(code = CheckCurveColor(d.curveColor[at]), d.curveColor[at], failing))
            || FailsWith(code = CheckValueForm(d.valueForm[at]), d.valueForm[at], failing)
            || FailsWith(code = CheckRegCount(d.regCount[at]), d.regCount[at], failing))
            return code;
    }
    // Both range relations first, then both scales.
    for (auto [min, max] : {std::pair<DDouble*, DDouble*> {&d.xMinValue, &d.xMaxValue}, {&d.yMinValue, &d.yMaxValue}}) {
        // Equal limits and reversed limits get different codes: 0 to 0 gives 1049, while 0 to -5
        // gives the code for a minimum above the maximum. The minimum is the field named in both
        // cases.
        if (max->GetValue() <= min->GetValue()) {
            failing = min;
            return max->GetValue() < min->GetValue() ? kMinAboveMax : kMinEqualsMax;
        }
    }
    // The scales come last because the loop above has made sure that each maximum exceeds its
    // minimum, so the range passed on is greater than zero.
    const int32_t width = DisplayWidthOf(*GetTerminal());
    if ((code = CheckScale(d.xScaleDiv, d.xScaleTic, d.xMinValue, d.xMaxValue, failing, width)) != 0)
        return code;
    return CheckScale(d.yScaleDiv, d.yScaleTic, d.yMinValue, d.yMaxValue, failing, width);
}

int32_t TOGrDiagram::CheckGraphName(DDataField&)
{
    // The root's record carries none of the fields judged by this check and those that follow down
    // to CheckBgColor, so they share this code. Q700 replaces the frame and colour checks, and
    // Q900 those for names, edit steps, cursor and curve signals and thickness.
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckYEditStep(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckXEditStep(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckCurrentCurveIO(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckCurrentCursorIO(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckCurveThickness(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckGridColor(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckGrid(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckFrame(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckCurveColor(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckScaleColor(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckBgColor(DDataField&)
{
    return kDiagramNotApplicable;
}

int32_t TOGrDiagram::CheckValueForm(DDataField& form)
{
    // Accepts the choices from line to bar, the two that EncodeValueForm and DecodeValueForm work
    // with.
    return CheckChoiceRange(form, DGrDiagram::kLine, DGrDiagram::kBar);
}

int32_t TOGrDiagram::CheckXIO(DDataField& io)
{
    // Both signals of a curve follow one rule, which is kept in CheckYIO.
    return CheckYIO(io);
}

int32_t TOGrDiagram::CheckYIO(DDataField& field)
{
    return CheckSixteenBitIOField(*this, field);
}

int32_t TOGrDiagram::CheckRegCount(DDataField& count)
{
    // A count of 0 is refused, so a curve cannot be left without registers.
    return positive(count);
}

// ---- defaults, records -----------------------------------------------------------------

void TOGrDiagram::SetDefaults(DBase& object)
{
    DGrDiagram& d = diagramOf(object);
    // The count and the form are preset for the first curve only; Q700 adds the second curve's.
    // The signals are cleared for both curves, so none remains from earlier settings.
    d.regCount[0].SetValue(10);
    for (size_t n = 0; n < DGrDiagram::kCurves; ++n) {
        d.yIO[n].SetText("");
        d.xIO[n].SetText("");
    }
    for (auto [min, max, division, tic] : {std::tuple<DDouble*, DDouble*, DDouble*, DDouble*> {&d.yMinValue,
                                                                                               &d.yMaxValue,
                                                                                               &d.yScaleDiv,
                                                                                               &d.yScaleTic},
                                           {&d.xMinValue, &d.xMaxValue, &d.xScaleDiv, &d.xScaleTic}}) {
        // Both axes get a range that its steps divide evenly: 100 / 20 makes 5 divisions and 100 /
        // 10 makes 10 tics. The maximum lies above the minimum, as CheckAll requires.
        min->SetValue(0.0);
        max->SetValue(100.0);
        division->SetValue(20.0);
        tic->SetValue(10.0);
    }
    d.valueForm[0].SetValue(DGrDiagram::kLine);
}

int32_t TOGrDiagram::Write(TransferMessage& message, DBase& object)
{
    DGrDiagram& diagram = diagramOf(object);
    // The list points into the object itself and lives until the call ends, which is long enough
    // because writeRecord does not keep it.
    return writeRecord(*this, message, diagram, rootRecord(diagram)) ? 1 : 0;
}

int32_t TOGrDiagram::Read(TransferMessage& message, DBase& object)
{
    // The false makes reading start from the object's present values. The list builder is passed
    // as a function because the list has to be built on the staged copy inside.
    return readRecord(*GetTerminal(), message, diagramOf(object), false, rootRecord);
}

int32_t TOGrDiagram::EncodeValueForm(int32_t value)
{
    // Anything that is not a bar is sent as a line, so the record gets only 0 or 1.
    return value == DGrDiagram::kBar ? 1 : 0;
}

int32_t TOGrDiagram::DecodeValueForm(int64_t code)
{
    // Reverses EncodeValueForm for its two codes and takes any other number, such as 7, as a line
    // instead of refusing the record.
    return code == 1 ? DGrDiagram::kBar : DGrDiagram::kLine;
}

// ---- geometry --------------------------------------------------------------------------

GrRect TOGrDiagram::GetCurveArea(const DGrDiagram& diagram)
{
    // The rectangle is taken from the diagram and not from an argument, so whoever wants the area
    // for another rectangle must store it in the diagram first, as FitRect does.
    const GrRect rect(diagram.GetX(), diagram.GetY(), diagram.GetRight(), diagram.GetBottom());
    const LayoutBox area =
        LegacyRasterRenderer::DiagramLayout(diagram.yMinValue.GetValue(), diagram.yMaxValue.GetValue(),
                                            diagram.xMinValue.GetValue(), diagram.xMaxValue.GetValue(), BoxOf(rect));
    return GrRect(area.x1, area.y1, area.x2, area.y2);
}

void TOGrDiagram::FitRect(DBase& object, const GrRect& rect)
{
    DGrDiagram& diagram = diagramOf(object);
    GrRect fitted = rect;
    // The rectangle is brought onto the display first, so the growth starts from a position that
    // is already valid.
    KeepOnDisplay(*GetTerminal(), fitted);
    fitted = GrowPixelByPixel(*GetTerminal(), fitted, [&](const GrRect& candidate) {
        // Each candidate is stored because GetCurveArea reads the diagram's own rectangle. While
        // the growth runs, the object therefore holds trial values.
        diagram.DGrObject::SetRect(candidate);
        return GetCurveArea(diagram);
    });
    // The result has to be stored again, since the last candidate tried need not be the one
    // returned.
    diagram.DGrObject::SetRect(fitted);
}

void TOGrDiagram::Paint(DBase& object)
{
    const DGrDiagram& diagram = diagramOf(object);
    // The box handed over is the curve area, not the whole rectangle, and it is followed by both
    // axes' ranges and steps. No signal or curve values are passed, so the preview does not depend
    // on them.
    LegacyRasterRenderer::DrawDiagram(BoxOf(GetCurveArea(diagram)), diagram.yMinValue.GetValue(),
                                      diagram.yMaxValue.GetValue(), diagram.yScaleDiv.GetValue(),
                                      diagram.yScaleTic.GetValue(), diagram.xMinValue.GetValue(),
                                      diagram.xMaxValue.GetValue(), diagram.xScaleDiv.GetValue(),
                                      diagram.xScaleTic.GetValue());
}

// ---- Q700 ------------------------------------------------------------------------------

int32_t TOGrDiagram_Q700::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    const int32_t overhead = terminal.GetRecordSizePartD() + terminal.GetRecordSizePartE() + 1;
    auto* d = dynamic_cast<DGrDiagram*>(&object);
    // An object of another type gets the size of a record without any field.
    if (!d)
        return 1 + overhead;
    // Only what differs from a new diagram adds to the size. This fits Read, which starts from a
    // new diagram, so an omitted field ends with the same value.
    const DGrDiagram fresh;
    // Three field sizes depend on the terminal: c for a coordinate, k for a colour and i for a
    // signal, each with one byte added. The other fields have fixed sizes below.
    const int32_t c = terminal.GetGraphicExtraSize() + 1;
    const int32_t k = terminal.GetRecordExtraSize() + 1;
    const int32_t i = terminal.GetIOReferenceSize() + 1;
    int32_t size = 1;
    // Adds the bytes only when the condition holds. If just the font and one axis limit differ,
    // the size is 1 + 2 + 5 = 8 before the overhead.
    const auto add = [&size](bool counts, int32_t bytes) { size += counts ? bytes : 0; };
    const auto differs = [](const DDataField& a, const DDataField& b) { return !a.IsEqual(b); };
    // The four edges are compared one by one, so moving a diagram sideways counts twice, for x and
    // for the right edge.
    add(d->GetX() != fresh.GetX(), c);
    add(d->GetY() != fresh.GetY(), c);
    add(d->GetRight() != fresh.GetRight(), c);
    add(d->GetBottom() != fresh.GetBottom(), c);
    add(differs(d->Font(), fresh.Font()), 2);
    add(differs(d->regCount[0], fresh.regCount[0]), 3);
    add(differs(d->yIO[0], fresh.yIO[0]), i);
    add(differs(d->xIO[0], fresh.xIO[0]), i);
    for (const auto& [field, freshField] :
         {std::pair<const DDataField*, const DDataField*> {&d->yMinValue, &fresh.yMinValue},
          {&d->yMaxValue, &fresh.yMaxValue},
          {&d->yScaleDiv, &fresh.yScaleDiv},
          {&d->yScaleTic, &fresh.yScaleTic},
          {&d->xMinValue, &fresh.xMinValue},
          {&d->xMaxValue, &fresh.xMaxValue},
          {&d->xScaleDiv, &fresh.xScaleDiv},
          {&d->xScaleTic, &fresh.xScaleTic}})
        add(differs(*field, *freshField), 5);
    add(differs(d->valueForm[0], fresh.valueForm[0]), 2);
    add(differs(d->frame, fresh.frame), 2);
    // Support is tested as well as the difference, because the object can hold a colour that this
    // terminal has no field for.
    add(IsBgColorSupported(d->bgColor) && differs(d->bgColor, fresh.bgColor), k);
    add(IsScaleColorSupported(d->scaleColor) && differs(d->scaleColor, fresh.scaleColor), k);
    add(IsCurveColorSupported(d->curveColor[0]) && differs(d->curveColor[0], fresh.curveColor[0]), k);
    add(IsGridColorSupported(d->gridColor) && differs(d->gridColor, fresh.gridColor), k);
    add(IsGridSupported(d->grid) && differs(d->grid, fresh.grid), 2);
    // Versions with a single curve skip this block, so values stored for a second curve do not
    // enlarge their record.
    if (GetCurveCount() > 1) {
        add(differs(d->regCount[1], fresh.regCount[1]), 3);
        add(differs(d->yIO[1], fresh.yIO[1]), i);
        add(differs(d->xIO[1], fresh.xIO[1]), i);
        add(differs(d->valueForm[1], fresh.valueForm[1]), 2);
        add(IsCurveColorSupported(d->curveColor[1]) && differs(d->curveColor[1], fresh.curveColor[1]), k);
    }
    add(IsCurveThicknessSupported(d->curveThickness) && differs(d->curveThickness, fresh.curveThickness), 2);
    add(IsYEditStepSupported(d->yEditStep) && differs(d->yEditStep, fresh.yEditStep), 3);
    add(IsXEditStepSupported(d->xEditStep) && differs(d->xEditStep, fresh.xEditStep), 3);
    add(IsCurrentCursorIOSupported(d->currentCursorIO) && differs(d->currentCursorIO, fresh.currentCursorIO), i);
    add(IsCurrentCurveIOSupported(d->currentCurveIO) && differs(d->currentCurveIO, fresh.currentCurveIO), i);
    // This loop covers both curves without asking for the curve count; the support queries decide
    // whether anything is added.
    for (size_t n = 0; n < DGrDiagram::kCurves; ++n) {
        add(IsManSupported(d->man[n]) && differs(d->man[n], fresh.man[n]), 2);
        add(IsGraphNameSupported(d->graphName[n]) && differs(d->graphName[n], fresh.graphName[n]),
            static_cast<int32_t>(d->graphName[n].GetTextValue().size()) + 3);
    }
    // Functions count a flat 3 bytes, however many there are, and only on a terminal that has a
    // converter for them.
    add(terminal.GetTODigitalProperty() != nullptr && HasFunctions(*d), 3);
    return size + overhead;
}

bool TOGrDiagram_Q700::IsGridColorSupported(DDataField&)
{
    // The display decides and not the class, so CheckAll and GetCompiledSize skip the colours on a
    // monochrome model.
    return GetTerminal()->IsColorDisplay();
}

bool TOGrDiagram_Q700::IsCurveColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrDiagram_Q700::IsScaleColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

bool TOGrDiagram_Q700::IsBgColorSupported(DDataField&)
{
    return GetTerminal()->IsColorDisplay();
}

int32_t TOGrDiagram_Q700::CheckGridColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrDiagram_Q700::CheckFrame(DDataField& frame)
{
    // Uses the same shared frame check as the digital clock, so both objects accept the same
    // frames.
    return CheckFrameField(*GetTerminal(), frame);
}

int32_t TOGrDiagram_Q700::CheckCurveColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrDiagram_Q700::CheckScaleColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

int32_t TOGrDiagram_Q700::CheckBgColor(DDataField& color)
{
    return GetTerminal()->CheckColor(color);
}

void TOGrDiagram_Q700::SetDefaults(DBase& object)
{
    // The root's presets run first and the fields it leaves open follow, so a version that wants
    // another value must set it after this call, as Q300 does with the frame.
    TOGrDiagram::SetDefaults(object);
    DGrDiagram& d = diagramOf(object);
    Terminal& terminal = *GetTerminal();
    d.bgColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultBgColor()));
    d.scaleColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultTextColor()));
    d.curveColor[0].SetValue(static_cast<uint32_t>(terminal.GetDefaultCurveColor1()));
    // The second curve's values are preset although the Q700 record does not send them; Q900
    // builds on this class and does send them.
    d.curveColor[1].SetValue(static_cast<uint32_t>(terminal.GetDefaultCurveColor2()));
    d.gridColor.SetValue(static_cast<uint32_t>(terminal.GetDefaultGridColor()));
    d.frame.SetValue(1);
    d.grid.SetValue(true);
    d.regCount[1].SetValue(10);
    d.curveThickness.SetValue(DGrDiagram::kThin);
    d.yEditStep.SetValue(10);
    d.xEditStep.SetValue(10);
    d.valueForm[1].SetValue(DGrDiagram::kLine);
}

int32_t TOGrDiagram_Q700::Write(TransferMessage& message, DBase& object)
{
    DGrDiagram& diagram = diagramOf(object);
    return writeRecord(*this, message, diagram, q700Record(diagram)) ? 1 : 0;
}

int32_t TOGrDiagram_Q700::Read(TransferMessage& message, DBase& object)
{
    // The true makes reading start from a new diagram, so an empty field does not keep the
    // object's earlier value. The presets of SetDefaults are not applied here.
    return readRecord(*GetTerminal(), message, diagramOf(object), true, q700Record);
}

GrRect TOGrDiagram_Q700::LayoutCurveArea(DGrDiagram& diagram, const GrRect& rect, uint32_t& font)
{
    LayoutBox area;
    // The layout returns two results through its arguments, the curve area and a font, and only
    // the area becomes the return value.
    RasterQ700::DiagramLayout(layoutInput(diagram, rect), area, font);
    return GrRect(area.x1, area.y1, area.x2, area.y2);
}

void TOGrDiagram_Q700::FitRect(DBase& object, const GrRect& rect)
{
    DGrDiagram& diagram = diagramOf(object);
    GrRect fitted = rect;
    GrPoint& br = fitted.BottomRight();
    // The right edge belongs to the rectangle, hence the 1 subtracted: with the left edge at 10
    // the right one is at least 39, which makes 30 pixels.
    br.x = std::max(br.x, fitted.Left() + kSmallestQSide - 1);
    br.y = std::max(br.y, fitted.Top() + kSmallestQSide - 1);
    // This follows the enlargement because a rectangle widened near the border may reach beyond
    // the display.
    KeepOnDisplay(*GetTerminal(), fitted);
    fitted = GrowByMissingSize(*GetTerminal(), fitted,
                               [&](const GrRect& candidate) {
                                   // The layout needs a variable for the font, but fitting uses
                                   // only the area. The candidate is passed on directly, so unlike
                                   // in the root the diagram is not changed until the final
                                   // SetRect.
                                   uint32_t font = 0;
                                   return LayoutCurveArea(diagram, candidate, font);
                               });
    diagram.DGrObject::SetRect(fitted);
}

// ---- Q300 ------------------------------------------------------------------------------

void TOGrDiagram_Q300::SetDefaults(DBase& object)
{
    TOGrDiagram_Q700::SetDefaults(object);
    // This must come after the Q700 presets, which switch the frame on.
    diagramOf(object).frame.SetValue(0);
}

int32_t TOGrDiagram_Q300::Write(TransferMessage& message, DBase& object)
{
    DGrDiagram& diagram = diagramOf(object);
    return writeRecord(*this, message, diagram, q300Record(diagram)) ? 1 : 0;
}

int32_t TOGrDiagram_Q300::Read(TransferMessage& message, DBase& object)
{
    // The colours and the grid are not in this record, so they come from the new diagram that
    // reading starts with.
    return readRecord(*GetTerminal(), message, diagramOf(object), true, q300Record);
}

GrRect TOGrDiagram_Q300::LayoutCurveArea(DGrDiagram& diagram, const GrRect& rect, uint32_t& font)
{
    LayoutBox area;
    // The input is the same as for Q700, but the Q300 renderer places the area, so the result can
    // differ for the same rectangle.
    RasterQ300::DiagramLayout(layoutInput(diagram, rect), area, font);
    return GrRect(area.x1, area.y1, area.x2, area.y2);
}

// ---- Q900 family -----------------------------------------------------------------------

int32_t TOGrDiagram_Q900::CheckAll(DBase& object, DDataField*& failing)
{
    // The names are judged only when everything before them is sound, so a name that is too long
    // is reported after any fault in the ranges or scales.
    if (const int32_t code = TOGrDiagram_Q700::CheckAll(object, failing))
        return code;
    DGrDiagram& d = diagramOf(object);
    for (auto& name : d.graphName) {
        if (const int32_t code = CheckGraphName(name)) {
            // The name is recorded only on failure; after a pass the caller's pointer stays as it
            // was.
            failing = &name;
            return code;
        }
    }
    return 0;
}

int32_t TOGrDiagram_Q900::CheckGraphName(DDataField& name)
{
    // A name of exactly the maximum length passes: with a limit of 8, eight characters give 0 and
    // nine give 1015. The widening to 64 bits avoids comparing signed with unsigned numbers.
    return static_cast<int64_t>(name.GetTextValue().size()) > GetMaxGraphNameLength() ? kTooLong : 0;
}

int32_t TOGrDiagram_Q900::CheckYEditStep(DDataField& step)
{
    // Both edit steps share one rule, so a change to CheckXEditStep applies to y as well.
    return CheckXEditStep(step);
}

int32_t TOGrDiagram_Q900::CheckXEditStep(DDataField& step)
{
    return positive(step);
}

int32_t TOGrDiagram_Q900::CheckCurrentCurveIO(DDataField& io)
{
    return CheckCurrentCursorIO(io);
}

int32_t TOGrDiagram_Q900::CheckCurrentCursorIO(DDataField& field)
{
    int32_t code = 0;
    DIOValue* io = setSignal(*this, field, code);
    // An empty signal ends here with code 0 and is accepted, so the cursor and curve signals are
    // optional. A signal the driver refuses ends here with the driver's code.
    if (!io)
        return code;
    // A signal that is set must also be analog; a digital one gives 1012.
    return IsAnalogIO(*io) ? 0 : kWordRequired;
}

int32_t TOGrDiagram_Q900::CheckCurveThickness(DDataField& thickness)
{
    // A value other than thin and thick is not judged: the model has nothing to check.
    const int32_t value = enumValue(thickness);
    return value == DGrDiagram::kThin || value == DGrDiagram::kThick ? 0 : kDiagramNotApplicable;
}

int32_t TOGrDiagram_Q900::Write(TransferMessage& message, DBase& object)
{
    DGrDiagram& diagram = diagramOf(object);
    return writeRecord(*this, message, diagram, q900Record(diagram)) ? 1 : 0;
}

int32_t TOGrDiagram_Q900::Read(TransferMessage& message, DBase& object)
{
    // Starts from a new diagram like Q700, so the second curve's fields and the names are also
    // reset where the record leaves them empty.
    return readRecord(*GetTerminal(), message, diagramOf(object), true, q900Record);
}

int32_t TOGrDiagram_Q900::EncodeThickness(int32_t value)
{
    // Anything but thick is sent as 0, including a value that CheckCurveThickness does not judge.
    return value == DGrDiagram::kThick ? 1 : 0;
}

int32_t TOGrDiagram_Q900::DecodeThickness(int64_t code)
{
    // Code 1 is thick and any other number thin, so an unknown code does not refuse the record.
    return code == 1 ? DGrDiagram::kThick : DGrDiagram::kThin;
}

} // namespace td
