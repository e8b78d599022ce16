#include "ui/sheets/DiaTxAnaNumericGeneral.h"

#include "objects/text/DTxAnaNumeric.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace td {

DiaTxAnaNumericGeneral::DiaTxAnaNumericGeneral(uint32_t captionId, DTxAnaNumeric& copy)
    : AnalogGeneralPage(captionId, copy.io)
{
}

void DiaTxAnaNumericGeneral::BuildControls(QVBoxLayout& layout)
{
    auto* numbers = new QGridLayout;
    AddNumber(*numbers, kPositionsId, 151, "&Positions:");
    AddNumber(*numbers, kDecimalsId, 152, "&Decimals:");
    AddNumber(*numbers, kOffsetEditId, 155, "&Offset:");
    AddNumber(*numbers, kGainEditId, 156, "&Gain:");
    layout.addLayout(numbers);

    auto* options = new QHBoxLayout;
    AddCheck(*options, kZeroFillId, "&Zero fill");
    AddCalcButton(*options);
    layout.addLayout(options);
}

} // namespace td
