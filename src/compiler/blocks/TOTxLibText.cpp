/*
 * Converts, checks and sizes an object that shows a text from the text library, picked by a word
 * IO. The checks lean on project state: the library must hold the number, and the system signals
 * decide whether zero positions are allowed. The optional fields (security level, start index, end
 * index) are asked for through the same virtual methods in CheckAll, Write and Read, so a version
 * that changes an answer changes all three together. The small Check methods taking a limit or
 * plain numbers do the work behind the virtual ones.
 */
#include "compiler/blocks/TOTxLibText.h"

#include "core/ProjectAccessors.h"
#include "objects/lists/DTextLibrary.h"
#include "objects/text/DTxLibText.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/SetupAccessors.h"
#include "terminal/Terminal.h"
#include "transfer/TransferMessage.h"

#include <utility>

namespace td {

namespace {

constexpr int32_t kUndefinedLibrary = 1062;
constexpr int32_t kPositionsZeroWithLibraryIndex = 1073;
// The operator chooses among at most 64 texts.
constexpr uint32_t kMostSelectableTexts = 64;
// The first value that is too large: 65535 passes, 65536 does not.
constexpr int64_t kIndexLimit = 65536;

// The row and column that open the record: false when the record ends before them; a
// number beyond its field breaks the record.
bool readOpeningPlace(TxFieldReader& fields, int32_t& row, int32_t& column)
{
    DTxObject::TxRowField rowField;
    DTxObject::TxColField columnField;
    // Both numbers are taken even if the first is beyond its field, so the reading stays in step
    // with the record. An empty one leaves the new field's own value. Such an oversized number
    // still ends in true; the failure shows later in fields.Result().
    for (DUnsigned* field : {static_cast<DUnsigned*>(&rowField), static_cast<DUnsigned*>(&columnField)}) {
        uint32_t value = 0;
        if (!fields.Message().ReadUnsignedLong(value))
            return false;
        if (fields.Message().WasFieldEmpty())
            continue;
        if (value > field->GetMax())
            fields.Break();
        else
            field->SetValue(value);
    }
    // Handed out after both reads succeeded, so a record that ends after the row leaves the
    // caller's row and column as they were.
    row = static_cast<int32_t>(rowField.GetValue());
    column = static_cast<int32_t>(columnField.GetValue());
    return true;
}

// The number a field holds; 0 for a field that holds no number.
int64_t valueOf(DDataField& field)
{
    // The result is 64 bits wide so that callers can compare any unsigned value with their signed
    // limits without a change of sign.
    auto* number = dynamic_cast<DUnsigned*>(&field);
    return number ? number->GetValue() : 0;
}

// Whether the project's system signals offer the library index and it is set.
bool IsLibraryIndexSignalSet()
{
    DSetupSystemSignals* signals = GetSetupSystemSignals();
    return signals && signals->ioLibraryIndex.IsSupported() && !signals->ioLibraryIndex.IsEmpty();
}

} // namespace

int64_t TOTxLibText::GetPositionsLimit()
{
    // The limit itself is allowed: without the multi-language setup 40 positions pass and 41 fail.
    return GetTerminal()->GetTOSetupMultiLanguage() ? 150 : 40;
}

bool TOTxLibText_Q700_400::IsEndIndexSupported(DDataField&)
{
    // The answer depends on the terminal at hand, not just on the version class, and it also
    // decides whether Write and Read include the field. The start index follows the same
    // condition, so the two come and go together.
    return GetTerminal()->GetTOGrTouchKey() == nullptr;
}

bool TOTxLibText_Q700_400::IsStartIndexSupported(DDataField&)
{
    return GetTerminal()->GetTOGrTouchKey() == nullptr;
}

int32_t TOTxLibText::CheckAll(DTxLibText& text, DDataField** failing)
{
    // All the checks run while this table is built, before any result is looked at, so none may
    // rely on an earlier one having passed. The order of the rows decides which error is reported;
    // an unsupported field counts as passed.
    const std::pair<DDataField*, int32_t> checks[] = {
        {&text.io, IsIOSupported(text.io) ? CheckWordIO(text.io) : 0},
        {&text.no, IsNoSupported(text.no) ? CheckNo(text.no) : 0},
        {&text.positions, IsPositionsSupported(text.positions) ? CheckPositions(text.positions) : 0},
        {&text.securityLevel, IsSecurityLevelSupported(text.securityLevel) ? CheckField(text.securityLevel) : 0},
        {&text.startIndex, IsStartIndexSupported(text.startIndex) ? CheckStartIndex(text.startIndex) : 0},
        {&text.endIndex, IsEndIndexSupported(text.endIndex) ? CheckEndIndex(text.endIndex) : 0},
    };
    if (failing)
        *failing = nullptr;
    for (const auto& [field, code] : checks) {
        if (code) {
            if (failing)
                *failing = field;
            return code;
        }
    }
    // Comes last because it compares two fields, which should each be valid by then. A failure is
    // attributed to the start index, whichever of the two is to be changed.
    const int32_t code = CheckIndexRange(text.startIndex.GetValue(), text.endIndex.GetValue());
    if (code && failing)
        *failing = &text.startIndex;
    return code;
}

int32_t TOTxLibText::CheckIndexValue(DDataField& index)
{
    return valueOf(index) < kIndexLimit ? 0 : kSetupTooLarge;
}

int32_t TOTxLibText::CheckIndexRange(uint32_t start, uint32_t end)
{
    // Must come before the subtraction: the numbers are unsigned, and an end below the start would
    // wrap to a huge distance. Equal values pass and mean a single text.
    if (end < start)
        return kTxMinNotBelowMax;
    // The distance is one less than the count of texts, hence >=. From 10 to 73 is a distance of
    // 63, so 64 texts, and passes; from 10 to 74 gives kSetupOutOfRange.
    return end - start >= kMostSelectableTexts ? kSetupOutOfRange : 0;
}

int32_t TOTxLibText::CheckPositionsValue(DDataField& positions, int64_t limit)
{
    const int64_t value = valueOf(positions);
    if (value > limit)
        return kSetupOutOfRange;
    // Zero positions are normally accepted; they become an error when the library index signal is
    // set.
    return value == 0 && IsLibraryIndexSignalSet() ? kPositionsZeroWithLibraryIndex : 0;
}

int32_t TOTxLibText::CheckLibraryNumber(DDataField& number)
{
    DTextLibrary* library = GetTextLibrary();
    // Without a text library in the project there is nothing to look the number up in, so every
    // number passes.
    return library && library->GetTableIndex(static_cast<uint32_t>(valueOf(number))) == -1 ? kUndefinedLibrary : 0;
}

int32_t TOTxLibText::CheckEndIndex(DDataField& index)
{
    return CheckIndexValue(index);
}

int32_t TOTxLibText::CheckStartIndex(DDataField& index)
{
    return CheckIndexValue(index);
}

int32_t TOTxLibText::CheckPositions(DDataField& positions)
{
    return CheckPositionsValue(positions, GetPositionsLimit());
}

int32_t TOTxLibText::CheckNo(DDataField& number)
{
    return CheckLibraryNumber(number);
}

void TOTxLibText::SetDefaults(DTxLibText& text)
{
    ClearIO(text.io);
    text.no.SetValue(0);
    text.positions.SetValue(0);
}

int32_t TOTxLibText::GetCompiledSize(DBase& object)
{
    Terminal& terminal = *GetTerminal();
    auto* text = dynamic_cast<DTxLibText*>(&object);
    if (!text)
        return TxObjectSize(terminal, 0, 0).Total();
    // As in the date and time converter, a new object is the yardstick. Number and indexes add 3
    // each when they differ, positions and security level 2, so a changed number and start index
    // together add 6.
    const DTxLibText fresh;
    TxObjectSize size(terminal, text->GetRow(), text->GetColumn());
    size.IO(text->io, fresh.io);
    size.Add(text->no.GetValue() != fresh.no.GetValue(), 3);
    size.Add(text->positions.GetValue() != fresh.positions.GetValue(), 2);
    size.Add(IsStartIndexSupported(text->startIndex) && text->startIndex.GetValue() != fresh.startIndex.GetValue(), 3);
    size.Add(IsEndIndexSupported(text->endIndex) && text->endIndex.GetValue() != fresh.endIndex.GetValue(), 3);
    size.Add(terminal.GetSecurityLevelField() && text->securityLevel.GetValue() != fresh.securityLevel.GetValue(), 2);
    return size.Total();
}

int32_t TOTxLibText::Write(TransferMessage& message, DBase& object, int32_t row, int32_t column)
{
    auto* text = dynamic_cast<DTxLibText*>(&object);
    if (!text)
        return 0;
    TxFieldWriter fields(message, *GetTerminal());
    fields.Position(row, column)
        .IOText(text->io)
        .IOType(text->io)
        .Short(static_cast<int32_t>(text->no.GetValue()))
        .Short(static_cast<int32_t>(text->positions.GetValue()));
    // The three optional fields close the record in this order, and Read asks for them in the same
    // order. With no marker in the record to tell which ones are there, both sides must get the
    // same answers from the version.
    if (IsSecurityLevelSupported(text->securityLevel))
        fields.Short(static_cast<int32_t>(text->securityLevel.GetValue()));
    if (IsStartIndexSupported(text->startIndex))
        fields.Word(text->startIndex.GetValue());
    if (IsEndIndexSupported(text->endIndex))
        fields.Word(text->endIndex.GetValue());
    return fields.Ok();
}

int32_t TOTxLibText::Read(TransferMessage& message, DBase& object, int32_t& row, int32_t& column)
{
    auto* text = dynamic_cast<DTxLibText*>(&object);
    if (!text)
        return 0;
    SetDefaults(*text);
    row = 0;
    column = 0;
    TxFieldReader fields(message, *GetTerminal());
    // Kept apart from the state of the reader, since a record that ends early here is not marked
    // as broken by readOpeningPlace.
    const bool placed = readOpeningPlace(fields, row, column);
    fields.IOText(text->io);
    fields.IOType(text->io);
    fields.Number(text->no);
    fields.Number(text->positions);
    if (IsSecurityLevelSupported(text->securityLevel))
        fields.Number(text->securityLevel);
    if (IsStartIndexSupported(text->startIndex))
        fields.Number(text->startIndex);
    if (IsEndIndexSupported(text->endIndex))
        fields.Number(text->endIndex);
    // Called whatever the outcome, after the last field, so the object is refreshed even from a
    // record that turns out to be incomplete.
    text->Refresh();
    return fields.Result() && placed ? 1 : 0;
}

} // namespace td
