/*
 * Works out a linear scaling from two ranges and hands it back to the caller's edits. Initialise
 * loads the panel range, offset and gain and derives the controller range backwards from them.
 * After that, typing in one of the four range edits makes Recalculate derive gain and offset
 * forwards. On OK, WriteBack returns the texts of the edits, not the computed members, so the
 * caller gets the values as printed or typed.
 */
#include "ui/sheets/CDiaOffsetGainCalc.h"

#include "platform/Numbers.h"
#include "ui/dialogs/FieldBinding.h"
#include "ui/shell/TextCodec.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace td {

namespace {

// The number the text starts with, read as single precision; none when it starts with
// something else.
std::optional<double> readNumber(const QLineEdit* edit)
{
    float value = 0;
    // Trailing text is ignored: "12 bar" reads as 12, while an empty edit or "bar" gives none.
    if (ScanC(ToAnsi(edit->text()).c_str(), "%f", &value) != 1)
        return std::nullopt;
    return static_cast<double>(value);
}

QString printNumber(double value)
{
    // "%g" keeps six significant digits, so a gain of one third shows, and is later written back,
    // as 0.333333.
    return FromAnsi(FormatC("%g", value));
}

QLineEdit* addEdit(QGridLayout* grid, int row, int column, int32_t id)
{
    auto* edit = new QLineEdit;
    SetDialogItemId(edit, id);
    grid->addWidget(edit, row, column);
    return edit;
}

} // namespace

CDiaOffsetGainCalc::CDiaOffsetGainCalc(QLineEdit* panelLowWindow, QLineEdit* panelHighWindow, QLineEdit* offsetWindow,
                                       QLineEdit* gainWindow, QWidget* parent, double* panelLowReal,
                                       double* panelHighReal, int32_t* panelLowInt, int32_t* panelHighInt)
    : CDiaGeneral(parent),
      m_low {panelLowWindow, panelLowReal, panelLowInt},
      m_high {panelHighWindow, panelHighReal, panelHighInt},
      m_offsetWindow(offsetWindow),
      m_gainWindow(gainWindow)
{
    setWindowTitle("Offset Gain Calculation");
    auto* layout = new QVBoxLayout(this);

    auto* input = new QGroupBox("Input", this);
    auto* inputGrid = new QGridLayout(input);
    inputGrid->addWidget(new QLabel("Lower"), 0, 1);
    inputGrid->addWidget(new QLabel("Upper"), 0, 2);
    inputGrid->addWidget(new QLabel("Controller value range:"), 1, 0);
    m_controllerLowEdit = addEdit(inputGrid, 1, 1, kControllerLowId);
    m_controllerHighEdit = addEdit(inputGrid, 1, 2, kControllerHighId);
    inputGrid->addWidget(new QLabel("Panel value range:"), 2, 0);
    m_panelLowEdit = addEdit(inputGrid, 2, 1, kPanelLowId);
    m_panelHighEdit = addEdit(inputGrid, 2, 2, kPanelHighId);
    layout->addWidget(input);

    auto* output = new QGroupBox("Output", this);
    auto* outputGrid = new QGridLayout(output);
    outputGrid->addWidget(new QLabel("Calculated Offset:"), 0, 0);
    m_offsetEdit = addEdit(outputGrid, 0, 1, kOffsetId);
    outputGrid->addWidget(new QLabel("Calculated Gain:"), 1, 0);
    m_gainEdit = addEdit(outputGrid, 1, 1, kGainId);
    layout->addWidget(output);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Only what the user types recalculates; the dialog's own changes do not.
    for (QLineEdit* range : {m_panelLowEdit, m_panelHighEdit, m_controllerLowEdit, m_controllerHighEdit})
        connect(range, &QLineEdit::textChanged, this, [this, range] {
            // textChanged also fires on setText, so the focus is what tells typing from filling.
            if (range->hasFocus())
                Recalculate();
        });
}

void CDiaOffsetGainCalc::loadEnd(const PanelEnd& end, QLineEdit* edit, double& value)
{
    // An edit's text is taken over unchanged, and counts as 0 when it starts with no number. An
    // end without a source leaves its edit and value alone.
    if (end.window) {
        edit->setText(end.window->text());
        value = readNumber(edit).value_or(0.0);
    } else if (end.real) {
        value = *end.real;
        edit->setText(printNumber(value));
    } else if (end.integer) {
        value = *end.integer;
        edit->setText(printNumber(value));
    }
}

void CDiaOffsetGainCalc::Initialise()
{
    loadEnd(m_low, m_panelLowEdit, m_panelLow);
    loadEnd(m_high, m_panelHighEdit, m_panelHigh);
    m_offsetEdit->setText(m_offsetWindow->text());
    m_offset = readNumber(m_offsetEdit).value_or(0.0);
    m_gainEdit->setText(m_gainWindow->text());
    m_gain = readNumber(m_gainEdit).value_or(0.0);
    // Without a gain no controller value gives a panel value: the range stays open.
    if (m_gain != 0) {
        // Solves panel = controller x gain + offset for the controller value. With panel range 0
        // to 100, gain 0.5 and offset 10, the controller range becomes -20 to 180.
        m_controllerLow = (m_panelLow - m_offset) / m_gain;
        m_controllerHigh = (m_panelHigh - m_offset) / m_gain;
        m_controllerLowEdit->setText(printNumber(m_controllerLow));
        m_controllerHighEdit->setText(printNumber(m_controllerHigh));
    }
    // Set last, so that Recalculate ignores changes until the edits and members hold their
    // starting values.
    m_initialised = true;
}

void CDiaOffsetGainCalc::Recalculate()
{
    if (!m_initialised)
        return;
    const std::optional<double> panelLow = readNumber(m_panelLowEdit);
    const std::optional<double> panelHigh = readNumber(m_panelHighEdit);
    const std::optional<double> controllerLow = readNumber(m_controllerLowEdit);
    const std::optional<double> controllerHigh = readNumber(m_controllerHighEdit);
    // While an edit is empty or holds just a minus sign, the previous gain and offset stay in
    // place.
    if (!panelLow || !panelHigh || !controllerLow || !controllerHigh)
        return;
    m_panelLow = *panelLow;
    m_panelHigh = *panelHigh;
    m_controllerLow = *controllerLow;
    m_controllerHigh = *controllerHigh;
    // An empty controller range would divide by zero, and an empty panel range would give a gain
    // of 0, from which Initialise could not work back to a controller range.
    if (m_panelHigh - m_panelLow == 0 || m_controllerHigh - m_controllerLow == 0)
        return;
    // The slope comes from the two widths, and the offset then makes the upper ends meet.
    // Controller 100 to 300 and panel 0 to 50 give gain 50 / 200 = 0.25 and offset 50 - 300 x 0.25
    // = -25; the lower end fits too, as 100 x 0.25 - 25 = 0.
    m_gain = (m_panelHigh - m_panelLow) / (m_controllerHigh - m_controllerLow);
    m_offset = m_panelHigh - m_controllerHigh * m_gain;
    m_gainEdit->setText(printNumber(m_gain));
    m_offsetEdit->setText(printNumber(m_offset));
}

void CDiaOffsetGainCalc::storeEnd(const PanelEnd& end, const QLineEdit* edit)
{
    // The sources are tried in the same order as in loadEnd, so each end returns to where it came
    // from. An edit receives the text even when it is no number.
    if (end.window) {
        end.window->setText(edit->text());
        return;
    }
    const std::string text = ToAnsi(edit->text());
    if (end.real) {
        float value = 0;
        // The caller's variable keeps its old value when the text starts with no number.
        if (ScanC(text.c_str(), "%f", &value) == 1)
            *end.real = value;
    } else if (end.integer) {
        int value = 0;
        // "%d" stops at the decimal point, so "12.7" is stored as 12.
        if (ScanC(text.c_str(), "%d", &value) == 1)
            *end.integer = value;
    }
}

void CDiaOffsetGainCalc::WriteBack()
{
    m_offsetWindow->setText(m_offsetEdit->text());
    m_gainWindow->setText(m_gainEdit->text());
    storeEnd(m_low, m_panelLowEdit);
    storeEnd(m_high, m_panelHighEdit);
}

bool CDiaOffsetGainCalc::ValidateAndStore()
{
    // Nothing is checked here, so OK is never refused, even with an offset or gain text that is no
    // number.
    WriteBack();
    return true;
}

} // namespace td
