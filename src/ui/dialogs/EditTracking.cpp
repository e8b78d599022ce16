/*
 * Turns the Qt signals of a window's child controls into calls of one callback. The constructor
 * listens to the application's focus changes, and TrackControls walks the children and connects a
 * handler by control type. The two paths meet in the caller's check state: the focus handler
 * writes it, and the radio button handler compares against it. The callback may run many times for
 * one edit, since nothing here remembers that it has already run.
 */
#include "ui/dialogs/EditTracking.h"

#include "ui/dialogs/CTabCtrlDialogGeneral.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace td {

namespace {

// Name of a dynamic property set on the control itself, so a repeated TrackControls call connects
// no control twice.
constexpr char kTracked[] = "editTracked";

} // namespace

EditTracking::EditTracking(QWidget* window, int16_t& checkState, std::function<void()> markModified)
    : QObject(window), m_window(window), m_checkState(checkState), m_markModified(std::move(markModified))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void EditTracking::focusChanged(QWidget* now)
{
    // A null widget means that no widget of the application has the focus. Ignoring it keeps
    // m_lastFocus, so coming back to the same control does not overwrite the remembered check
    // state.
    if (!now || now == m_lastFocus || !m_window->isAncestorOf(now))
        return;
    m_previousFocus = m_lastFocus;
    m_lastFocus = now;
    if (const auto* box = qobject_cast<QCheckBox*>(now))
        m_checkState = static_cast<int16_t>(box->checkState());
    else if (const auto* radio = qobject_cast<QRadioButton*>(now))
        m_checkState = radio->isChecked() ? 1 : 0;
}

void EditTracking::TrackControls()
{
    for (QWidget* control : m_window->findChildren<QWidget*>()) {
        if (!control->property(kTracked).toBool() && !insideFunctionPage(control))
            track(control);
    }
}

bool EditTracking::insideFunctionPage(const QWidget* control) const
{
    // The walk stops below the window, so a window that is itself a function page still gets its
    // controls tracked.
    for (const QWidget* widget = control; widget && widget != m_window; widget = widget->parentWidget())
        if (dynamic_cast<const CTabCtrlDialogGeneral*>(widget))
            return true;
    return false;
}

void EditTracking::track(QWidget* control)
{
    control->setProperty(kTracked, true);
    const auto mark = [this] { m_markModified(); };
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The edit of a combo box reports through its combo box.
        if (qobject_cast<QComboBox*>(edit->parentWidget()))
            return;
        // Read-only is tested when the signal arrives, so a later setReadOnly is respected.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (!edit->isReadOnly())
                m_markModified();
        });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (!plain->isReadOnly())
                m_markModified();
        });
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        connect(rich, &QTextEdit::textChanged, this, [this, rich] {
            if (!rich->isReadOnly())
                m_markModified();
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // An editable box reports its edits by its text: the entry it picks for a typed
        // text when it loses the focus changes nothing.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
            if (!combo->isEditable())
                m_markModified();
        });
        connect(combo, &QComboBox::editTextChanged, this, mark);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // Qt emits clicked for user clicks but not for setChecked, so loading a value into the box
        // marks nothing.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            if (!box->isTristate() || box->checkState() != Qt::PartiallyChecked)
                m_markModified();
        });
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        connect(radio, &QRadioButton::clicked, this, [this, radio] {
            if ((radio->isChecked() ? 1 : 0) != m_checkState)
                m_markModified();
        });
    }
}

} // namespace td
