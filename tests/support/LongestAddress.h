#pragma once
// The longest address text of the current project's controllers (as many digits as the
// longest address their drivers take) and whether an address edit shows it whole: typed
// in as a user types it, the caret after its last character stands a whole text width
// right of the caret before its first, where an edit too narrow scrolls the text's start
// out of sight.

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace td::test {

inline QString LongestAddressText()
{
    int characters = 0;
    for (const int32_t controller : {1, 2, 8})
        if (CPLCDriver* driver = GetPlcDriver(controller))
            characters = std::max(characters, int(driver->MaxLenAddress()));
    return QString(characters, QLatin1Char('0'));
}

// The edit is at least as wide as the text in its font.
inline bool WideEnoughFor(const QLineEdit& edit, const QString& text)
{
    return edit.width() >= QFontMetrics(edit.font()).horizontalAdvance(text);
}

inline bool ShowsWhole(QLineEdit& edit, const QString& text)
{
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    if (edit.text() != text)
        return false;
    const auto caret = [&edit] { return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    const int end = caret();
    edit.setCursorPosition(0);
    const int start = caret();
    edit.setCursorPosition(int(text.size()));
    return end - start >= QFontMetrics(edit.font()).horizontalAdvance(text) - 1;
}

// The address edits of the window (those of the address edit's own class) that are shown
// narrower than the text, or that a control beside them overlaps, each with its width.
template <class AddressEdit>
std::vector<std::string> AddressEditsTooNarrowOrCovered(const QWidget& window, const QString& text)
{
    std::vector<std::string> wrong;
    for (QLineEdit* line : window.findChildren<QLineEdit*>()) {
        auto* edit = dynamic_cast<AddressEdit*>(line);
        if (!edit || !edit->isVisibleTo(&window))
            continue;
        const std::string width = std::to_string(edit->width());
        if (!WideEnoughFor(*edit, text))
            wrong.push_back("narrow " + width);
        for (const QObject* child : edit->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling && sibling != edit && sibling->isVisibleTo(&window) && !sibling->isWindow() &&
                sibling->geometry().intersects(edit->geometry()) && !sibling->geometry().contains(edit->geometry()))
                wrong.push_back("covered " + width + " by " + std::string(sibling->metaObject()->className()));
        }
    }
    return wrong;
}

} // namespace td::test
