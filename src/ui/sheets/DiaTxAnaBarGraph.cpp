/*
 * Lists the bar's editable fields in a constant table that pairs a control id with a member of the
 * object. The constructor passes the table to the base sheet and then adds the page, which is
 * built on Copy().
 */
#include "ui/sheets/DiaTxAnaBarGraph.h"

#include "ui/sheets/AnalogItemPages.h"
#include "ui/sheets/DiaTxAnaBarGraphGeneral.h"

namespace td {

namespace {

using TxBarPage = DiaTxAnaBarGraphGeneral;
using enum AnalogItemKind;
// Makes an accessor from a member pointer at compile time, so a table row needs no function of its
// own.
template <auto Member>
constexpr auto txBarField = &AnalogField<DTxAnaBar, Member>;

// The radio row is keyed by its first button, 349, and takes the button list from the page, so ids
// and values are stated once.
constexpr AnalogItem<DTxAnaBar> kTxBarItems[] = {
    {{kGeneral, Real, TxBarPage::kGainEditId, 156}, txBarField<&DTxAnaBar::gain>},
    {{kGeneral, Real, TxBarPage::kMaxEditId, 154}, txBarField<&DTxAnaBar::maxValue>},
    {{kGeneral, Real, TxBarPage::kMinEditId, 153}, txBarField<&DTxAnaBar::minValue>},
    {{kGeneral, Real, TxBarPage::kOffsetEditId, 155}, txBarField<&DTxAnaBar::offset>},
    {{kGeneral, Unsigned, TxBarPage::kPositionsId, 151}, txBarField<&DTxAnaBar::positions>},
    {{kGeneral, Radio, TxBarPage::kDirections[0].id, 0, &kAnalogRadioGroup<TxBarPage::kDirections, DTxAnaBar::kLeft>},
     txBarField<&DTxAnaBar::direction>},
};

} // namespace

DiaTxAnaBarGraph::DiaTxAnaBarGraph(DTxAnaBar& object) : AnalogObjectSheet(kTitle, object, kTxBarItems, true)
{
    AddGeneralPage(new DiaTxAnaBarGraphGeneral(kGeneralPageCaption, Copy()));
}

} // namespace td
