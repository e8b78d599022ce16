/*
 * Shows a button for each thing that can be edited and records the pressed one before closing with
 * accept. The offer flags are read once, at the first show, so they must be set before that.
 */
#include "ui/panels/CDiaQStripOrKey.h"

#include "platform/StringTable.h"
#include "ui/panels/PanelDialogItems.h"
#include "ui/shell/TextCodec.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace td {

CDiaQStripOrKey::CDiaQStripOrKey(QWidget* parent)
    : QDialog(parent),
      m_textStrip(PanelItem(new QPushButton("&Text strip"), kTextStrip)),
      m_localKey(PanelItem(new QPushButton("&Local key"), kLocalKey)),
      m_globalKey(PanelItem(new QPushButton("&Global key"), kGlobalKey))
{
    setWindowTitle("Edit textstrip or function key?");
    auto* cancel = PanelItem(new QPushButton("Cancel"), kCancel);
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* button : {m_textStrip, m_localKey, m_globalKey, cancel})
        layout->addWidget(button);
    m_globalKey->setDefault(true);
    connect(m_globalKey, &QPushButton::clicked, this, [this] { choose(m_choseGlobal); });
    connect(m_localKey, &QPushButton::clicked, this, [this] { choose(m_choseLocal); });
    connect(m_textStrip, &QPushButton::clicked, this, [this] { choose(m_choseStrip); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDiaQStripOrKey::showEvent(QShowEvent* event)
{
    // A dialog that is hidden and shown again gets this event again; the flag keeps the centring
    // and button set-up to the first time.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CDiaQStripOrKey::OnInitDialog()
{
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    if (!m_offerStrip)
        setWindowTitle(FromAnsi(LoadResString(690)));
    m_globalKey->setEnabled(m_offerGlobal != 0);
    m_localKey->setEnabled(m_offerLocal != 0);
    m_textStrip->setEnabled(m_offerStrip != 0);
    // Return goes to the first thing offered, in the order local key, global key, text strip: with
    // local 0, global 1 and strip 1 the global key button becomes the default.
    if (m_offerLocal)
        m_localKey->setDefault(true);
    else if (m_offerGlobal)
        m_globalKey->setDefault(true);
    else if (m_offerStrip)
        m_textStrip->setDefault(true);
}

void CDiaQStripOrKey::choose(int32_t& chosen)
{
    // chosen refers to one of these three fields, so it must be set after they are cleared.
    m_choseGlobal = 0;
    m_choseLocal = 0;
    m_choseStrip = 0;
    chosen = 1;
    accept();
}

} // namespace td
