#pragma once
// The data logger view (view kind 18): the project's loggers as a tree in which the user
// adds, deletes and edits loggers and their signal slots. Every change goes into the
// project at once; OK and Enter edit the selected item.

#include "ui/dialogs/CFormViewGeneral.h"

#include <cstdint>

namespace td {

class CLoggersTree;

class CLoggersView : public CFormViewGeneral {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 671;
    static constexpr int32_t kTreeId = 987;

    CLoggersView();

    // Makes this view the view of every new window of the loggers' kind.
    static void Register();

    CLoggersTree& GetTree() const { return *m_tree; }

    std::string GetViewTitle() const override;
    void OnOKCommand() override;
    // A model change may take loggers away: the tree is filled again.
    void OnUpdate(CKDView* sender, int32_t hint, DBase* object) override;
    bool HandlesCommand(uint32_t id, bool& enabled) const override;
    void OnCommand(uint32_t id) override;

protected:
    void AfterInitialUpdate() override;
    void SetupResizeLayout() override;

private:
    CLoggersTree* m_tree;
};

} // namespace td
