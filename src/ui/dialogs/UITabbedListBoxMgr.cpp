/*
 * Shows or hides column headers by comparing their right edges with the list's, skipping widgets
 * already destroyed.
 */
#include "ui/dialogs/UITabbedListBoxMgr.h"

namespace td {

UITabbedListBoxMgr::UITabbedListBoxMgr(QWidget* listBox, std::vector<QWidget*> headers) : m_listBox(listBox)
{
    for (QWidget* header : headers)
        m_headers.emplace_back(header);
}

void UITabbedListBoxMgr::OnSize() const
{
    if (!m_listBox)
        return;
    const int edge = m_listBox->geometry().right();
    for (const QPointer<QWidget>& header : m_headers) {
        // With the list's edge at 199, a header ending at 198 shows and one at 199 hides.
        if (header)
            header->setVisible(header->geometry().right() < edge);
    }
}

} // namespace td
