#pragma once
// The edit of an alarm's text line. It works on a copy of the alarm: the line shows as the
// alarm renders it, every field as "#" and "-" up to its width; keys, mouse and clipboard
// go to the alarm's line operations, and after a change the alarm's objects are rebuilt
// from the edit's text.

#include "ui/controls/CUniCodeEdit.h"

#include <QString>

#include <memory>

namespace td {

class DAlarm;

class CAlarmEdit : public CUniCodeEdit {
    Q_OBJECT
public:
    explicit CAlarmEdit(QWidget* parent = nullptr);
    ~CAlarmEdit() override;

    // Takes a copy of the alarm and shows its line; the editor is active, nothing selected.
    void LoadAlarm(const DAlarm& alarm);
    // The working copy.
    DAlarm& GetAlarm() { return *m_alarm; }
    void SelectAll();
    void Paste();
    void Copy();
    void Cut();
    void Clear();
    void InsertNumeric();
    void InsertDigitalText();

signals:
    // The working alarm was changed.
    void Modified();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void typed(QKeyEvent* event);
    // Reads the edit's text back into the alarm's objects.
    void synchronize();
    void render();
    // The edit's caret at the alarm's, or its selection at the alarm's (whole fields);
    // then the palette.
    void showAlarmState();
    // The text block palette is the alarm view's: shown while that view is active.
    void updatePalette();
    void pasteText(const QString& text);
    void reportChange();

    std::unique_ptr<DAlarm> m_alarm;
    // The text the last rendering showed: an edit that still shows it needs no rebuild.
    QString m_rendered;
    // What Copy put on the system clipboard: while it is still there, Paste takes the
    // copied objects rather than their text.
    QString m_copiedText;
};

} // namespace td
