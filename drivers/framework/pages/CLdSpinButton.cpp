/*
 * Puts two arrow buttons next to an edit box and turns each click into a signed step. Step picks
 * the step size, then either hands it to the handler or changes the number in the box itself. The
 * edit box text is the only state of the number, so typed input is picked up by the next click.
 */
#include "CLdSpinButton.h"

#include "platform/Numbers.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CLdSpinButton::CLdSpinButton(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [button, arrow, direction] : {std::tuple{m_up, Qt::UpArrow, 1}, std::tuple{m_down, Qt::DownArrow, -1}}) {
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The arrows take no focus, so it stays where it was, for instance in the edit box, during
        // clicking.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QToolButton::pressed, this, [this] { m_held.start(); });
        connect(button, &QToolButton::clicked, this, [this, direction = direction] { Step(direction); });
    }
    m_up->setObjectName("up");
    m_down->setObjectName("down");
}

void CLdSpinButton::SetRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

void CLdSpinButton::SetAccelerations(std::vector<Acceleration> accelerations)
{
    // An empty list is ignored, because Step reads the first entry without checking.
    if (!accelerations.empty())
        m_accelerations = std::move(accelerations);
}

void CLdSpinButton::SetStepHandler(std::function<void(int step)> handler)
{
    m_stepHandler = std::move(handler);
}

void CLdSpinButton::Step(int direction)
{
    int step = m_accelerations.front().step;
    const qint64 heldSeconds = m_held.isValid() ? m_held.elapsed() / 1000 : 0;
    // The loop does not stop at the first match, so the last one wins and the entries must ascend
    // by time.
    for (const Acceleration& acceleration : m_accelerations) {
        if (heldSeconds >= acceleration.afterSeconds)
            step = acceleration.step;
    }
    if (m_stepHandler) {
        m_stepHandler(direction * step);
        return;
    }
    // A text that is no number starts from the bottom of the range.
    const auto current = td::ParseInt32Strict(m_buddy->text().toStdString());
    const long long value = current ? *current : m_min;
    // The sum is made in long long so that it cannot overflow int. Clamping also pulls typed
    // numbers back: with a range of 0 to 100, a down step of 1 from 250 gives 249 and so 100. The
    // lower limit must not exceed the upper one.
    const long long next = std::clamp<long long>(value + static_cast<long long>(direction) * step, m_min, m_max);
    m_buddy->setText(QString::number(next));
}
