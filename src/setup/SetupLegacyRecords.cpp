#include "setup/SetupLegacyRecords.h"

#include "core/ImportLineReader.h"
#include "platform/CodePage.h"
#include "setup/DSetup.h"
#include "setup/DSetupClock.h"
#include "setup/DSetupCountry.h"
#include "setup/DSetupIndex.h"
#include "setup/DSetupSystemSignals.h"
#include "setup/DSetupUI.h"

namespace td {

namespace {

// The old language and character-set numbers and the values they stand for; any other
// number gives the first value of the table (English, Swedish).
constexpr int32_t kOldLanguages[] = {1, 2, 3, 4, 5};
constexpr int32_t kOldCharacterSets[] = {1, 2, 3, 4, 5, 6, 8, 7, 11, 13};

int32_t converted(const int32_t* table, size_t size, int32_t number)
{
    return number >= 1 && size_t(number) < size ? table[number] : table[0];
}

template <class Record>
Record* member(DSetup& setup, int32_t number)
{
    return dynamic_cast<Record*>(setup.GetMember(number));
}

} // namespace

void ClearLegacyClockRegister(DSetup& setup)
{
    if (auto* clock = member<DSetupClock>(setup, DSetup::Clock))
        clock->ioDump.SetText(std::string());
}

void ApplyLegacyRecordKey(DSetup& setup, int32_t id, const std::string& value)
{
    const int32_t number = ImportLineReader::NumberFromText(value);
    auto* signals = member<DSetupSystemSignals>(setup, DSetup::SystemSignals);
    auto* index = member<DSetupIndex>(setup, DSetup::Index);
    auto* country = member<DSetupCountry>(setup, DSetup::Country);
    auto* clock = member<DSetupClock>(setup, DSetup::Clock);
    auto* ui = member<DSetupUI>(setup, DSetup::UI);
    if (!signals || !index || !country || !clock || !ui)
        return;
    switch (id) {
    case 1: signals->ioDisplay.SetText(value); break;
    case 2: signals->ioPrinter.SetText(value); break;
    case 3: country->language.SetValue(converted(kOldLanguages, std::size(kOldLanguages), number)); break;
    case 4: country->characterSet.SetValue(converted(kOldCharacterSets, std::size(kOldCharacterSets), number)); break;
    case 5: clock->dateFormat.SetText(value); break;
    case 6: clock->timeFormat.SetText(value); break;
    case 15: clock->useTermClock.SetValue(uint32_t(number)); break;
    case 16: clock->dumpToDevice.SetValue(number != 0); break;
    case 17: clock->ioDump.SetText(value); break;
    case 18: clock->interval.SetValue(number); break;
    case 19: ui->beep.SetValue(number != 0); break;
    case 20: ui->repeat.SetValue(number != 0); break;
    case 21: ui->luminance.SetValue(uint32_t(number)); break;
    case 22: ui->speed.SetValue(uint32_t(number)); break;
    case 36: signals->commands.SetText(OemToAnsi(value)); break;
    case 46: signals->ioNewDisplay.SetText(value); break;
    case 47: signals->ioBeep.SetText(value); break;
    case 48:
    case 49:
    case 50: index->registers[size_t(id - 48)].SetText(value); break;
    case 51: signals->ioVFLum.SetText(value); break;
    case 52: signals->ioNoProtCtrl.SetText(value); break;
    default: break;
    }
}

} // namespace td
