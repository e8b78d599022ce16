/*
 * Stores and prints an object that shows one of sixteen symbols picked by a signal, and adapts it
 * when the terminal model changes. The field classes at the top put a candidate value to the
 * model's converter before it is accepted. EnumerateFields gives the generic field code its
 * numbered access to the signals and names, and the terminal change ends with a pass over that
 * same list. On such a change the names are adapted first, then the geometry, then the move
 * signals, and the fields come last.
 */
#include "objects/graphics/DGrMultiSymbol.h"

#include "core/DFuncContainer.h"
#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "objects/graphics/DMoveFunc.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

#include <memory>

namespace td {

namespace {

constexpr int kSignalFields = 3;
constexpr uint32_t kMultiSymbolSignalLabel = 14801;
constexpr uint32_t kMoveSignalText = 14802;
constexpr uint32_t kMultiSymbolSymbolLabel = 14803;

// The converter's checks take a non-const DIOValue, so the candidate is copied into a probe and
// stays untouched. The probe has the type of the asking field, so any virtual call the check makes
// on it is answered by that field class and not by the candidate's.
template <class Field>
bool acceptedIO(const DIOValue& candidate, int32_t (TOGrMultiSymbol::*check)(DIOValue&))
{
    Field probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOGrMultiSymbol>(DGrMultiSymbol::kTypeId, check, static_cast<DIOValue&>(probe));
}

} // namespace

bool DGrMultiSymbol::IOField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<IOField>(candidate, &TOGrMultiSymbol::CheckMainIO);
}

bool DGrMultiSymbol::IOMoveField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<IOMoveField>(candidate, &TOGrMultiSymbol::CheckIOMove);
}

bool DGrMultiSymbol::IOMoveYField::IsSupported() const
{
    // Stricter than the other fields, which need only a converter: this one also needs the
    // converter's consent to a second move signal. Without a converter the answer is false.
    TOGrMultiSymbol* family = Converter();
    return family && family->IsIOMoveYSupported();
}

bool DGrMultiSymbol::IOMoveYField::IsValidIO(const DIOValue& candidate) const
{
    return acceptedIO<IOMoveYField>(candidate, &TOGrMultiSymbol::CheckIOMoveY);
}

bool DGrMultiSymbol::SymbolField::IsValidText(std::string_view text) const
{
    // The general symbol name rule comes first, so the converter is asked only about text that
    // already passes it.
    if (!DFSymbol::IsValidText(text))
        return false;
    SymbolField candidate;
    candidate.SetText(text);
    return IsValueAcceptedBy<TOGrMultiSymbol>(kTypeId, &TOGrMultiSymbol::CheckSymbolName,
                                              static_cast<DString&>(candidate));
}

DGrMultiSymbol::DGrMultiSymbol()
{
    ApplyConverterDefaults();
}

// The delegated constructor applies the converter's defaults first, so the position passed in is
// set last and stands.
DGrMultiSymbol::DGrMultiSymbol(int32_t x, int32_t y) : DGrMultiSymbol()
{
    SetX(x);
    SetY(y);
}

bool DGrMultiSymbol::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DGrMultiSymbol&>(object);
    *ref = FieldRef();
    switch (n) {
    case 0: ref->field = &self.m_io; return true;
    case 1: ref->field = &self.m_ioMove; return true;
    case 2: ref->field = &self.m_ioMoveY; return true;
    default: break;
    }
    // Numbers 3 to 18 are the symbol names: n = 3 gives symbol 0 and n = 18 gives symbol 15, with
    // the symbol's number also in ref->index. A negative n or one from 19 up returns false and
    // leaves ref reset, which tells a caller counting upwards to stop.
    if (n < kSignalFields || n >= kSignalFields + kSymbolCount)
        return false;
    ref->field = &self.m_symbols[size_t(n - kSignalFields)];
    ref->index = n - kSignalFields;
    return true;
}

std::vector<DFSymbol*> DGrMultiSymbol::SymbolNames()
{
    // The pointers lead into this object's own array, so they are valid only as long as the object
    // lives, and a change made through them changes its names.
    std::vector<DFSymbol*> names;
    for (SymbolField& symbol : m_symbols)
        names.push_back(&symbol);
    return names;
}

std::string DGrMultiSymbol::DrawnName() const
{
    for (const SymbolField& symbol : m_symbols) {
        if (!symbol.Get().empty())
            return symbol.Get();
    }
    return std::string();
}

bool DGrMultiSymbol::Check(DBase*)
{
    return CheckThroughConverter(&m_io);
}

bool DGrMultiSymbol::OnTerminalChange(bool apply)
{
    // Names are replaced only when the change is really applied. This has to come before the
    // measuring below, which must see the symbols of the adapted names.
    if (apply)
        AdaptSymbolNames(SymbolNames());
    bool changed = false;
    {
        // Position and size ask for the rectangle many times: the symbols are measured once.
        SymbolMeasureScope once(*this);
        changed = DGrDynResize::OnTerminalChange(apply);
    }
    // The call stands left of || so that it runs even if something has already changed; the other
    // way round, short-circuiting would skip the conversion. The same holds for the field pass
    // below, which comes after it because the move signals must be read before a reset can clear
    // them.
    if (SupportsMoveFunc())
        changed = MoveSignalsToFunction(apply) || changed;
    return TerminalChangeFields(apply, *this, &DGrMultiSymbol::EnumerateFields) || changed;
}

bool DGrMultiSymbol::MoveSignalsToFunction(bool apply)
{
    const bool moveX = !m_ioMove.GetAddress().empty();
    const bool moveY = !m_ioMoveY.GetAddress().empty();
    // With apply false nothing is touched, and the result only tells whether a conversion would be
    // due. With apply true and no signal set there is nothing to convert, so no empty function is
    // created.
    if (!apply || (!moveX && !moveY))
        return moveX || moveY;
    // The signal's value is the position in pixels across the whole display.
    const auto width = uint32_t(GetDisplayWidth());
    const auto height = uint32_t(GetDisplayHeight());
    auto move = std::make_unique<DMoveFunc>();
    if (moveX) {
        // Copy first, clear after: the signal then lives in the function alone. Value range and
        // pixel range are both 0 to width, so on a display 320 pixels wide a value of 100 stands
        // for x = 100.
        move->ioX.AssignFrom(m_ioMove);
        move->x1.SetValue(0);
        move->x2.SetValue(width);
        move->valLowX.SetValue(0);
        move->valHighX.SetValue(width);
        m_ioMove = IOMoveField();
    }
    if (moveY) {
        move->ioY.AssignFrom(m_ioMoveY);
        move->y1.SetValue(0);
        move->y2.SetValue(height);
        move->valLowY.SetValue(0);
        move->valHighY.SetValue(height);
        m_ioMoveY = IOMoveYField();
    }
    // The list takes ownership only when AddTail succeeds; otherwise the unique_ptr keeps the
    // function and deletes it on return.
    if (GetOrCreateFunctions()->AddTail(move.get()))
        move.release();
    return true;
}

bool DGrMultiSymbol::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    return page.IsTableMode() ? PrintRowBody(page) : PrintSection(page);
}

bool DGrMultiSymbol::PrintRowBody(PrintContext& page)
{
    const std::string io = FormatIOForPrint(page, m_io, std::string(), page.GetPrintableWidth());
    if (!PrintRow(page, GetNameStringId(), io, std::string(), std::string()))
        return false;
    if (!m_ioMove.GetAddress().empty()) {
        const std::string move = FormatIOForPrint(page, m_ioMove, std::string(), page.GetPrintableWidth());
        if (!PrintColumns(page, LoadResString(kMoveSignalText) + "\t", move, std::string(), std::string()))
            return false;
    }
    // Unset names are skipped but the numbering is kept: with only symbols 0 and 5 set, the lines
    // are numbered 0 and 5, matching the signal value that selects them.
    for (int32_t n = 0; n < kSymbolCount; ++n) {
        const std::string& name = m_symbols[size_t(n)].Get();
        if (name.empty())
            continue;
        const std::string text = FormatC("\t\t\t\t%1d\t%s\t%s", n, name.c_str(), "");
        if (!PrintColumns(page, text, std::string(), std::string(), std::string()))
            return false;
    }
    return true;
}

bool DGrMultiSymbol::PrintSection(PrintContext& page)
{
    const std::string move = LoadResString(kMoveSignalText);
    // The || chain fixes the order of the lines and stops printing at the first one that fails.
    if (!PrintHeading(page, GetNameStringId()) || !page.PrintSeparatorSpace()
        || !PrintIOFieldRes(page, kMultiSymbolSignalLabel, m_io, std::string())
        || !PrintIOField(page, "X " + move, m_ioMove, std::string())
        || !PrintIOField(page, "Y " + move, m_ioMoveY, std::string()))
        return false;
    const std::string symbol = LoadResString(kMultiSymbolSymbolLabel);
    for (int32_t n = 0; n < kSymbolCount; ++n) {
        const SymbolField& field = m_symbols[size_t(n)];
        if (!field.Get().empty() && !page.PrintLabelValue(symbol + FormatC(" %u", unsigned(n)), field.Get()))
            return false;
    }
    return true;
}

} // namespace td
