#pragma once
// A dialog the user can resize: registered controls move and stretch with it by the
// fractions of their constraints, it cannot be made smaller than at its first show, an
// Apply button (id 12321) is enabled while its data is modified, and it carries the object
// it edits (the subject, not owned) with a hook that applies the data to it.

#include "CNSFlexConstraintList.h"

#include <QDialog>

#include <memory>

namespace td::catalogue {

class CNSFlexDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kApplyButton = 12321;

    explicit CNSFlexDialog(QWidget* parent = nullptr, void* subject = nullptr);
    ~CNSFlexDialog() override;

    void AddFlexConstraint(unsigned controlId, const CNSFlexHorizontalConstraint& horizontal,
                           const CNSFlexVerticalConstraint& vertical);
    void* GetSubject() const { return subject; }
    virtual void SetSubject(void* newSubject) { subject = newSubject; }
    // Writes the dialog's data into the subject; true when that succeeded.
    virtual bool OnApplyChanges(void* subject);
    void SetModified(bool value);
    bool IsModified() const { return modified; }

    void setVisible(bool visible) override;

protected:
    // Runs once, before the first show: takes the smallest size and the base client size
    // from the dialog's size then. A derived dialog calls it first and then registers its
    // controls.
    virtual bool OnInitDialog();
    // Moves the data from the controls (save) or to them; false refuses it.
    virtual bool DoDataExchange(bool save);
    // OK: the dialog ends only when the exchange and the subject took the data.
    virtual void OnOK();
    void OnApply();
    virtual void OnSize(bool minimised, int width, int height);

    void accept() override { OnOK(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<CNSFlexConstraintList> constraintList;
    int minTrackWidth = 0;
    int minTrackHeight = 0;
    bool modified = false;
    void* subject;
    bool initialised = false;
};

} // namespace td::catalogue
