/*
 * Ties each system signal and the command line to the converter's rule for it, and fixes the order
 * in which the fields are enumerated and printed. Support is asked of the converter without
 * passing a field, while a candidate address or text is first put into a temporary field of the
 * right class and then checked. Without a converter no field is supported. The enumeration order
 * and the print order are separate lists, so a new signal needs a place in each list where it is
 * to appear.
 */
#include "setup/DSetupSystemSignals.h"

#include "core/PrintContext.h"
#include "core/PrintWalker.h"
#include "platform/StringTable.h"
#include "setup/SetupPage.h"

namespace td {

namespace {

constexpr uint32_t kCaption = 14940;

bool supportedBySystemSignals(bool (TOSetupSystemSignals::*predicate)())
{
    // The null test must come first, since the predicate is called through the pointer.
    TOSetupSystemSignals* rules = DSetupSystemSignals::Converter();
    return rules && (rules->*predicate)();
}

// The converter's check of a field of class Field holding the candidate's address.
template <class Field>
bool accepted(const DIOValue& candidate, int32_t (TOSetupSystemSignals::*check)(DIOValue&))
{
    // The probe takes over the candidate's address but has the class of the field being checked,
    // so the record's own signal is not touched.
    Field probe;
    probe.AssignFrom(candidate);
    return IsValueAcceptedBy<TOSetupSystemSignals>(DSetupSystemSignals::kTypeId, check, static_cast<DIOValue&>(probe));
}

} // namespace

// Builds the class and converter names by pasting: IOBeep yields IOBeepField, IsIOBeepSupported
// and CheckIOBeep. A converter method that does not follow this pattern will not compile here.
#define TD_SIGNAL_RULES(Name, Signal)                                                              \
    bool DSetupSystemSignals::Name##Field::IsSupported() const                                     \
    {                                                                                              \
        return supportedBySystemSignals(&TOSetupSystemSignals::Is##Signal##Supported);             \
    }                                                                                              \
    bool DSetupSystemSignals::Name##Field::IsValidIO(const DIOValue& candidate) const              \
    {                                                                                              \
        return accepted<Name##Field>(candidate, &TOSetupSystemSignals::Check##Signal);             \
    }
TD_SIGNAL_RULES(IODisplay, IODisplay)
TD_SIGNAL_RULES(IONewDisplay, IONewDisplay)
TD_SIGNAL_RULES(IOPrinter, IOPrinter)
TD_SIGNAL_RULES(IOBeep, IOBeep)
TD_SIGNAL_RULES(IOVFLum, IOVFLum)
TD_SIGNAL_RULES(IONoProtCtrl, IONoProtCtrl)
TD_SIGNAL_RULES(IOReverse, IOReverse)
TD_SIGNAL_RULES(IOBacklight, IOBacklight)
TD_SIGNAL_RULES(IOCursorCtrl, IOCursorCtrl)
TD_SIGNAL_RULES(IOCursorMove, IOCursorMove)
TD_SIGNAL_RULES(IORecipeCtrl, IORecipeCtrl)
TD_SIGNAL_RULES(IOCurrentRecipe, IOCurrentRecipe)
TD_SIGNAL_RULES(IOLibraryIndex, IOLibraryIndex)
TD_SIGNAL_RULES(IOCurrentRecipeDirectory, IOCurrentRecipeDirectory)
TD_SIGNAL_RULES(IOPrinterStatus, IOPrinterStatus)
TD_SIGNAL_RULES(IODimBackLight, IODimBackLight)
#undef TD_SIGNAL_RULES

bool DSetupSystemSignals::WordDisplayField::IsDatatypeSupported(uint32_t datatype) const
{
    // This only narrows the base class's answer: a type must be one of these two and also pass
    // DFIODisplay's own test.
    return (datatype == IODatatype::kSigned16 || datatype == IODatatype::kSystemWord) &&
           DFIODisplay::IsDatatypeSupported(datatype);
}

bool DSetupSystemSignals::CommandField::IsSupported() const
{
    return supportedBySystemSignals(&TOSetupSystemSignals::IsCommandsSupported);
}

bool DSetupSystemSignals::CommandField::IsValidText(std::string_view text) const
{
    CommandField probe;
    probe.SetText(text);
    // CheckCommands takes a plain DDataField, hence a cast to that class and not to DString.
    return IsValueAcceptedBy<TOSetupSystemSignals>(kTypeId, &TOSetupSystemSignals::CheckCommands,
                                                   static_cast<DDataField&>(probe));
}

size_t DSetupSystemSignals::CommandField::GetMaxLength() const
{
    TOSetupSystemSignals* rules = DSetupSystemSignals::Converter();
    // The limit is raised to 0 before the conversion, because a negative number such as -1 would
    // turn into a huge size_t. Without a converter the length is 0.
    return rules ? size_t(std::max(rules->GetCommandsMaxLength(), 0)) : 0;
}

DSetupSystemSignals::DSetupSystemSignals()
{
    ApplyDefaults();
}

bool DSetupSystemSignals::EnumerateFields(DBase& object, int n, FieldRef* ref)
{
    auto& self = static_cast<DSetupSystemSignals&>(object);
    // The position in this array is the field's number, from 0 for ioDisplay to 16 for
    // ioDimBackLight. It differs from the order of the members in the class: ioCursorMove is
    // declared right after ioCursorCtrl but has number 13, after the commands.
    DDataField* const fields[] = {&self.ioDisplay,        &self.ioNewDisplay,    &self.ioPrinter,
                                  &self.ioBeep,           &self.ioVFLum,         &self.ioNoProtCtrl,
                                  &self.ioReverse,        &self.ioBacklight,     &self.ioCursorCtrl,
                                  &self.ioRecipeCtrl,     &self.ioCurrentRecipe, &self.ioLibraryIndex,
                                  &self.commands,         &self.ioCursorMove,    &self.ioCurrentRecipeDirectory,
                                  &self.ioPrinterStatus,  &self.ioDimBackLight};
    *ref = FieldRef();
    if (n < 0 || n >= int(std::size(fields)))
        return false;
    ref->field = fields[n];
    // Compares addresses, so the flag is false for number 5 alone and true for the other fields.
    ref->inCompare = ref->field != &self.ioNoProtCtrl;
    return true;
}

bool DSetupSystemSignals::PrintBody(PrintContext& page, CPageData&, const PrintRange&)
{
    if (!PrintSetupCaption(page, kCaption))
        return false;
    // The lines follow an order of their own, with the backlight before the reverse signal, unlike
    // the enumeration. Each caption number belongs to the field beside it, so a pair has to be
    // moved as a whole.
    const std::pair<uint32_t, DIOValue*> lines[] = {
        {14941, &ioDisplay},   {14942, &ioNewDisplay},    {14943, &ioPrinter},       {14944, &ioBeep},
        {14945, &ioVFLum},     {14948, &ioBacklight},     {14947, &ioReverse},       {14950, &ioCursorCtrl},
        {21086, &ioCursorMove}, {21320, &ioPrinterStatus}, {982, &ioDimBackLight},   {14951, &ioRecipeCtrl},
        {14952, &ioCurrentRecipe}, {14953, &ioLibraryIndex}};
    for (const auto& [caption, io] : lines) {
        if (!PrintIOFieldRes(page, caption, *io, std::string()))
            return false;
    }
    // The commands are text and not a DIOValue, so they cannot stand in the table and are printed
    // after it.
    return page.PrintField(14949, commands);
}

} // namespace td
