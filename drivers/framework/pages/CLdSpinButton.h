#pragma once
// The up/down arrows beside a number's edit box. They step the number in the edit box and
// keep it inside their range; what the user types is not limited by them (the page checks
// it when it is left). Held down, they can speed up after given times.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QToolButton;

class CLdSpinButton : public QWidget {
public:
    struct Acceleration {
        int afterSeconds;
        int step;
    };

    CLdSpinButton(QLineEdit* buddy, QWidget* parent = nullptr);

    void SetRange(int min, int max);
    // Steps by time held: the last entry whose time has passed gives the step.
    void SetAccelerations(std::vector<Acceleration> accelerations);
    // Hands every step (signed) to the handler instead of changing the number in the edit
    // box, for a page that decides itself what a step does.
    void SetStepHandler(std::function<void(int step)> handler);

private:
    void Step(int direction);

    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0;
    int m_max = 100;
    std::vector<Acceleration> m_accelerations{{0, 1}};
    QElapsedTimer m_held;
    std::function<void(int)> m_stepHandler;
};
