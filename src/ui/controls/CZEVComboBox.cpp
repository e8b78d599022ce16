#include "ui/controls/CZEVComboBox.h"

#include <QLineEdit>

namespace td {

CZEVComboBox::CZEVComboBox(QWidget* parent) : QComboBox(parent) {}

void CZEVComboBox::RefreshFont()
{
    // An editable combo box gets its edit after construction: the typed characters are
    // taken up on the edit in use.
    if (lineEdit() && lineEdit() != m_typingEdit) {
        m_typingEdit = lineEdit();
        InstallOemTyping(m_typingEdit, [] { return true; });
    }
    if (ShowsTerminalFont())
        m_font.Follow(*this);
    update();
}

void CZEVComboBox::showEvent(QShowEvent* event)
{
    RefreshFont();
    QComboBox::showEvent(event);
}

} // namespace td
