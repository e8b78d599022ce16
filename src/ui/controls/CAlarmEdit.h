#pragma once
// The edit of an alarm's text line. It works on a copy of the alarm: the line shows as the
// alarm renders it, every field as "#" and "-" up to its width; keys, mouse and clipboard
// go to the alarm's line operations, and after a change the alarm's objects are rebuilt
// from the edit's text.

#include "ui/controls/CUniCodeEdit.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace td {

class DAlarm;
class DTxObject;
class DTxStaticString;

class CAlarmEdit : public CUniCodeEdit {
    Q_OBJECT
public:
    explicit CAlarmEdit(QWidget* parent = nullptr);
    ~CAlarmEdit() override;

    // Takes a copy of the alarm and shows its line; the editor is active, nothing selected.
    // Copied sharing the alarm's library texts, the copy's static texts become texts of its
    // own in the current language: what is typed reaches the text library only through
    // StoreTextsInLibrary, and a discarded edit leaves every language as it was.
    void LoadAlarm(const DAlarm& alarm);
    // The static texts into the text library in the language the alarm was loaded in, each
    // under the number that a text before the same field had then (the other languages
    // keep their wording); a text without one becomes a new library text. The working copy
    // then shares those numbers, as the alarm of the project is to.
    void StoreTextsInLibrary();
    // The working copy.
    DAlarm& GetAlarm() { return *m_alarm; }
    // The language the loaded texts are in (-1: the current one).
    int32_t GetLanguage() const { return m_language; }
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
    // The field that follows each static string of the working copy (null after the last
    // field), in column order.
    std::vector<std::pair<DTxStaticString*, const DTxObject*>> stringsBeforeFields();
    // Before a field is inserted: the selection goes and the string under the caret is
    // split while the texts are the editor's own, so that the field's property sheet
    // changes no static text.
    void prepareFieldInsertion();

    std::unique_ptr<DAlarm> m_alarm;
    // The library numbers of the loaded alarm's static texts in column order, by the field
    // they stood before (null: after the last field).
    std::map<const DTxObject*, std::vector<uint32_t>> m_libraryNumbers;
    // The language the loaded texts are in (-1: the current one).
    int32_t m_language = -1;
    // The text the last rendering showed: an edit that still shows it needs no rebuild.
    QString m_rendered;
};

} // namespace td
