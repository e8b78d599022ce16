#pragma once
// One entry of a project's IO name list: the name and comment that belong to a PLC
// address of one controller, with the data type, the tag of the outside tag server and a
// number kept with it. The controller is given at creation and is not stored in files.

#include "core/DBase.h"
#include "core/DDataField.h"

#include <cstdint>
#include <string>

namespace td {

class DIONaming : public DBase {
public:
    static constexpr int32_t kTypeId = 113;

#define TD_IONAMING_FIELD(Name, Type, Keyword)                                                     \
    class Name : public Type {                                                                     \
    public:                                                                                        \
        const char* GetKeyword() const override { return Keyword; }                                \
    };
    TD_IONAMING_FIELD(AddressField, DString, "IONamingAddress")
    TD_IONAMING_FIELD(NameField, DString, "IONamingName")
    TD_IONAMING_FIELD(CommentField, DString, "IONamingComment")
    TD_IONAMING_FIELD(TagbridgeNameField, DString, "TagbridgeName")
    TD_IONAMING_FIELD(DatatypeField, DUnsignedLong, "Datatype")
    TD_IONAMING_FIELD(TagIDField, DUnsignedLong, "TagID")
    TD_IONAMING_FIELD(IndexField, DUnsigned, "Index")
#undef TD_IONAMING_FIELD

    explicit DIONaming(int32_t controller = 1) : m_controller(controller) {}
    // An entry of the other's controller with a copy of its fields.
    DIONaming(const DIONaming& other);

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    const std::string& GetIOAddress() const { return m_address.Get(); }
    const std::string& GetIOName() const { return m_name.Get(); }
    const std::string& GetIOComment() const { return m_comment.Get(); }
    const std::string& GetTagbridgeName() const { return m_tagbridgeName.Get(); }
    void SetIOAddress(std::string_view text) { m_address.SetText(text); }
    void SetIOName(std::string_view text) { m_name.SetText(text); }
    void SetIOComment(std::string_view text) { m_comment.SetText(text); }
    void SetTagbridgeName(std::string_view text) { m_tagbridgeName.SetText(text); }
    uint32_t GetDatatype() const { return m_datatype.GetValue(); }
    void SetDatatype(uint32_t datatype) { m_datatype.SetValue(datatype); }
    uint32_t GetTagID() const { return m_tagId.GetValue(); }
    void SetTagID(uint32_t id) { m_tagId.SetValue(id); }
    uint32_t GetIndex() const { return m_index.GetValue(); }
    void SetIndex(uint32_t index) { m_index.SetValue(index); }
    // The driver's display name of the data type; empty for 0 or without a driver.
    std::string GetDatatypeText() const;
    int32_t GetController() const { return m_controller; }
    void SetController(int32_t controller) { m_controller = controller; }

    // Object protocol.
    void Serialize(BinaryArchive& archive) override;
    void Init() override;
    void CopyFrom(const DBase& other) override;
    bool IsSupportedByTerminal() const override { return true; }
    bool Check(DBase*) override { return true; }
    int32_t GetTypeId() const override { return kTypeId; }
    bool IsEqualTo(const DBase& other) const override;
    bool ExportFields(TextArchive& archive) const override;
    bool ImportField(TextArchive& archive) override;
    std::unique_ptr<DBase> CreateNew() const override;
    // Converts the address into the notation of the controller's new driver.
    bool ConvertIOToNewDriver() override;
    FieldEnumerator GetFieldEnumerator(int32_t level) const override;
    // One line of the name list's print-out: name, address and comment.
    bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range) override;

private:
    AddressField m_address;
    NameField m_name;
    CommentField m_comment;
    TagbridgeNameField m_tagbridgeName;
    DatatypeField m_datatype;
    TagIDField m_tagId;
    IndexField m_index;
    int32_t m_controller;
};

} // namespace td
