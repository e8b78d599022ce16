#include "ui/controls/CIPEdit.h"

#include "core/fields/DFTCPIPAddress.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"
#include "ui/shell/TextCodec.h"

#include <QKeyEvent>

namespace td {

namespace {

constexpr uint32_t kBadAddress = 663;

// The address rule of the address fields.
class AddressRule : public DFTCPIPAddress {
public:
    const char* GetKeyword() const override { return ""; }
};

} // namespace

void CIPEdit::keyPressEvent(QKeyEvent* event)
{
    // A key without text (arrows, Delete) or with a control character goes through; of the
    // printable characters only digits and the dot.
    const QString text = event->text();
    const QChar typed = text.isEmpty() ? QChar() : text.front();
    if (typed >= QChar(32) && !(typed >= QChar('0') && typed <= QChar('9')) && typed != QChar('.')) {
        // Taken here so that no other widget acts on the dropped character.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool CIPEdit::CheckAddresses(std::initializer_list<CIPEdit*> edits)
{
    const AddressRule rules;
    for (CIPEdit* edit : edits) {
        if (rules.IsValidAddress(ToAnsi(edit->text())))
            continue;
        GetUserPrompt().ShowMessage(LoadResString(kBadAddress), {}, UserPrompt::Icon::Warning);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

} // namespace td
