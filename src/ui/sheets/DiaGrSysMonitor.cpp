/*
 * Runs the modal dialog for the system monitor's two colours on a working copy of the object. The
 * controls are bound to the copy, Validate checks it and StoreToProject copies it back, so the
 * object itself is not changed before that step. RunSysMonitorDialog also keeps the container's
 * size in step with the object's.
 */
#include "ui/sheets/DiaGrSysMonitor.h"

#include "core/ChildWalks.h"
#include "core/Validation.h"
#include "ui/controls/CColorSelectButton.h"
#include "ui/dialogs/DialogItem.h"
#include "ui/dialogs/ObjectBindings.h"
#include "ui/panels/PanelDialogItems.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace td {

namespace {

// The object's compiled size as its container computes it.
int32_t compiledSize(DBase& object)
{
    if (DBase* container = object.GetParent())
        return ComputeChildSizes(std::array {&object}, *container);
    object.ComputeSize();
    return object.GetSize();
}

} // namespace

DiaGrSysMonitor::DiaGrSysMonitor(DGrSysMonitor& object, QWidget* parent)
    : CDiaGeneral(parent), m_object(object), m_bgButton(DialogItem(new CColorSelectButton(this), kBgColorId)),
      m_textButton(DialogItem(new CColorSelectButton(this), kTextColorId))
{
    m_copy.CopyFrom(object);
    // The copy gets the object's own container as its parent, so it can be checked as if it stood
    // in the object's place.
    m_copy.SetParent(object.GetParent());
    setWindowTitle("System Monitor");
    m_bgButton->setText("BG");
    m_textButton->setText("Text");
    auto* layout = new QVBoxLayout(this);
    auto* colours = new QHBoxLayout;
    colours->addWidget(m_bgButton);
    colours->addWidget(m_textButton);
    layout->addLayout(colours);
    AddOkCancel(*this, *layout);
}

bool DiaGrSysMonitor::DescribeItem(int n, FieldBinding& record)
{
    switch (n) {
    case 0: BindColorButton(record, this, m_copy.BgColor(), m_bgColor, m_bgButton); return true;
    case 1: BindColorButton(record, this, m_copy.TextColor(), m_textColor, m_textButton); return true;
    default: record.Clear(); return false;
    }
}

bool DiaGrSysMonitor::Validate()
{
    return ValidateItems([this](DDataField*& failing) {
        if (TOGrSysMonitor* family = DGrSysMonitor::Converter();
            family && !CheckValidationCode(family->CheckAll(m_copy, failing)))
            return false;
        // A field left over from the converter's check is dropped, as CheckSelf names none.
        failing = nullptr;
        return m_copy.CheckSelf();
    });
}

void DiaGrSysMonitor::StoreToProject()
{
    // The edits must reach the copy before the copy overwrites the object.
    StoreChangedItems();
    m_object.CopyFrom(m_copy);
    m_object.SetModified(true);
}

bool RunSysMonitorDialog(DBase& object, bool creating)
{
    auto* monitor = dynamic_cast<DGrSysMonitor*>(&object);
    if (!monitor)
        return false;
    // Measured before the dialog can change the object: a size that goes from 40 to 44 adds 4 to
    // the container, and an unchanged one adds 0. While the object is being created, the
    // container's size is left alone here.
    const int32_t before = compiledSize(object);
    DiaGrSysMonitor dialog(*monitor);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (DBase* container = object.GetParent(); container && !creating)
        container->AddSize(compiledSize(object) - before);
    return accepted;
}

} // namespace td
