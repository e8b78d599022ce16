#include "ui/sheets/DiaTxAnaBarGraph.h"

#include "ui/sheets/DiaTxAnaBarGraphGeneral.h"

namespace td {

namespace {

using Page = DiaTxAnaBarGraphGeneral;
using enum AnalogItemKind;
constexpr AnalogItemPage kGeneral = AnalogItemPage::General;
template <auto Member>
constexpr auto field = &AnalogField<DTxAnaBar, Member>;

constexpr AnalogItem<DTxAnaBar> kItems[] = {
    {{kGeneral, Real, Page::kGainEditId, 156}, field<&DTxAnaBar::gain>},
    {{kGeneral, Real, Page::kMaxEditId, 154}, field<&DTxAnaBar::maxValue>},
    {{kGeneral, Real, Page::kMinEditId, 153}, field<&DTxAnaBar::minValue>},
    {{kGeneral, Real, Page::kOffsetEditId, 155}, field<&DTxAnaBar::offset>},
    {{kGeneral, Unsigned, Page::kPositionsId, 151}, field<&DTxAnaBar::positions>},
    {{kGeneral, Radio, Page::kDirections[0].id, 0, &kAnalogRadioGroup<Page::kDirections, DTxAnaBar::kLeft>},
     field<&DTxAnaBar::direction>},
};

} // namespace

DiaTxAnaBarGraph::DiaTxAnaBarGraph(DTxAnaBar& object) : AnalogObjectSheet(kTitle, object, kItems, true)
{
    AddGeneralPage(new DiaTxAnaBarGraphGeneral(kGeneralPageCaption, Copy()));
}

} // namespace td
