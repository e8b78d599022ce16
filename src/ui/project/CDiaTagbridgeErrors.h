#pragma once
// "Tagbridge errors": the error texts the tag server has waiting, one row each, read when
// the dialog is made and only while the server's status says errors are waiting.

#include <QDialog>

#include <cstdint>

namespace td {

class CJQListCtrl;
class ITagbridgeServer;

class CDiaTagbridgeErrors : public QDialog {
    Q_OBJECT
public:
    static constexpr uint32_t kTemplate = 498;
    static constexpr int32_t kIdList = 712;

    CDiaTagbridgeErrors(ITagbridgeServer& server, QWidget* parent = nullptr);

    // Registers the dialog as "CDiaTagbridgeErrors", made for the controller its argument
    // names; none without a tag server.
    static void Register();

    CJQListCtrl* GetList() const { return m_list; }

private:
    CJQListCtrl* m_list;
};

} // namespace td
