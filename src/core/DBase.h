#pragma once
// The root class of every project object. It carries the data every object has (flags,
// parent, compiled size, the four base fields, attached functions) and the virtual
// operations through which the rest of the program copies, compares, archives, exports,
// imports, checks, compiles and prints objects without knowing their classes.
//
// An object's values are field objects (DDataField.h). Each class lists its own fields
// through one field enumerator; generic work walks the enumerators of the class chain:
//   for (int32_t level = 0; FieldEnumerator e = object.GetFieldEnumerator(level); ++level)
//       for (int n = 0; FieldRef ref; e(object, n, &ref); ++n) ...
//
// Class pattern for a class C with base B:
//   CopyFrom:       B::CopyFrom (CopyBaseFrom for a direct subclass), CopyFieldList(C's)
//   IsEqualTo:      IsSameType && CompareFieldList(C's) (base fields are not compared)
//   Serialize:      B::Serialize, SerializeFieldList(C's)
//   ExportFields:   B::ExportFields && ExportFieldList(C's)
//   ImportField:    ImportFieldList(C's) || B::ImportField
//   GetFieldEnumerator(level):
//       if (IsOwnFieldLevel(level)) return &C::EnumerateFields;
//       if (IsBelowFieldLevels(level)) return nullptr;
//       return B::GetFieldEnumerator(level - 1);

#include "core/DDataField.h"
#include "core/fields/DFMultiLineText.h"
#include "core/fields/DFTimeStamp.h"

#include <cstdint>
#include <memory>
#include <string>

namespace td {

class BinaryArchive;
class BlockReferenceSink;
class CPageData;
class CRefIOTable;
class DBase;
class DFuncContainer;
class PrintContext;
struct PrintRange;
class TextArchive;
class TransferMessage;

// The record a field enumerator fills for one field.
struct FieldRef {
    DDataField* field = nullptr;
    bool inText = true;     // takes part in text export and import
    bool inArchive = true;  // takes part in the binary archive
    bool inCompare = true;  // takes part in comparison and terminal-change resets
    int32_t index = -1;     // element number of a field in an array ("name_N"), else -1
};

// Resets ref to the defaults; for n below the class's field count stores field n (and
// may clear inCompare or set index) and returns true; false for any other n.
using FieldEnumerator = bool (*)(DBase& object, int n, FieldRef* ref);

// Deletes a function container through its DBase destructor.
struct FuncContainerDeleter {
    void operator()(DFuncContainer* functions) const;
};
using FuncContainerPtr = std::unique_ptr<DFuncContainer, FuncContainerDeleter>;

inline constexpr uint32_t kFlagModified = 0x1;
inline constexpr uint32_t kFlagValid = 0x2;
inline constexpr uint32_t kMarkerAlive = 0xABCD;
inline constexpr uint32_t kMarkerDestroyed = 0xDCBA;

// Type ids the object protocol itself tests.
namespace TypeId {
inline constexpr int32_t GraphicBlock = 3;
inline constexpr int32_t SystemBlock = 4;
inline constexpr int32_t TextBlock = 5;
inline constexpr int32_t TxStaticString = 70;
inline constexpr int32_t TextStrip = 110;
inline constexpr int32_t FuncContainer = 139;
} // namespace TypeId

class DBase {
public:
    class CreateTimeField : public DFTimeStamp {
    public:
        const char* GetKeyword() const override { return "CreateTime"; }
    };
    class ModTimeField : public DFTimeStamp {
    public:
        const char* GetKeyword() const override { return "ModTime"; }
    };
    class DocField : public DFMultiLineText {
    public:
        const char* GetKeyword() const override { return "Doc"; }
    };
    class ObjectIdField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "ObjectId"; }
    };

    DBase();
    // Builds fresh base fields and copies nothing; values come only through CopyFrom.
    DBase(const DBase& other);
    DBase& operator=(const DBase&) = delete;
    virtual ~DBase();

    // Virtual operations, in their fixed order.
    virtual void Serialize(BinaryArchive& archive);
    virtual void Init();
    virtual void CopyFrom(const DBase& other);
    virtual int32_t GetSize() const { return m_size; }
    virtual void AddSize(int32_t delta);
    virtual int32_t ReservedQueryA() const { return 0; }
    virtual bool IsSupportedByTerminal() const;
    virtual bool SupportsDigitalProperty() const { return false; }
    virtual bool SupportsAnalogProperty() const { return false; }
    virtual bool SupportsEvents() const { return false; }
    virtual bool SupportsSizeFunc() const { return false; }
    virtual bool SupportsMoveFunc() const { return false; }
    // Checks the object against the current terminal; context points at the object the
    // check is made for.
    virtual bool Check(DBase* context);
    virtual bool CheckSelf();
    virtual int32_t GetTypeId() const { return 0; }
    virtual bool IsEqualTo(const DBase& other) const;
    // The section keyword of the type; null when the type has none.
    virtual const char* GetKeyword() const;
    virtual bool ExportText(TextArchive& archive) const;
    virtual bool ExportFields(TextArchive& archive) const;
    // Called with the line after the section line current and the level at the section's
    // bracket depth; returns at the next section line that is not the function section.
    virtual bool ImportText(TextArchive& archive);
    virtual bool ImportField(TextArchive& archive);
    virtual bool Compile(TransferMessage& message);
    virtual bool CheckCompile(TransferMessage& message);
    // Opens the object's property sheet; creating says the object is not placed yet. True
    // when the user left it with OK. Base: no sheet.
    virtual bool EditProperties(bool creating = false)
    {
        (void)creating;
        return false;
    }
    virtual std::unique_ptr<DBase> CreateNew() const;
    // The display name of the type in the OEM code page.
    virtual void GetTypeDisplayName(std::string& name) const;
    virtual bool OnTerminalChange(bool apply);
    virtual bool ConvertIOToNewDriver();
    virtual void ComputeSize();
    virtual FieldEnumerator GetFieldEnumerator(int32_t level) const;
    virtual bool AddDiagramReferences(BlockReferenceSink& diagram);
    virtual bool CollectIOReferences(CRefIOTable& table);
    virtual bool ApplyColorScheme();
    virtual bool AllowsEditing() const { return true; }
    virtual bool AllowsChange() const { return true; }
    virtual bool Print(PrintContext& page, CPageData& layout, const PrintRange& range);
    virtual bool PrintBody(PrintContext& page, CPageData& layout, const PrintRange& range);
    virtual bool PrintStartsNewPage(PrintContext& page, const PrintRange& range);
    virtual bool PrintKeepsTogether(PrintContext& page, const PrintRange& range);
    virtual bool IsInPrintRange(PrintContext& page, const PrintRange& range);

    // DBase's own fields: CreateTime, ModTime, Doc, ObjectId.
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Sets the modified bit to on; on also stamps ModTime of this object and of every
    // parent up to the root and marks them modified. Clearing touches only this object.
    void SetModified(bool on);
    bool IsModified() const { return (m_flags & kFlagModified) != 0; }
    uint32_t GetFlags() const { return m_flags; }
    // The valid bit: constructors clear it when a required sub-object is missing.
    bool IsValid() const { return (m_flags & kFlagValid) != 0; }
    void SetValid(bool valid);
    uint32_t GetMarker() const { return m_marker; }
    DBase* GetParent() const { return m_parent; }
    void SetParent(DBase* parent) { m_parent = parent; }
    // The compiled size member alone (GetSize adds a container's children).
    int32_t GetSizeMember() const { return m_size; }
    void SetSizeMember(int32_t size) { m_size = size; }

    bool IsSameType(const DBase& other) const { return GetTypeId() == other.GetTypeId(); }
    bool IsDifferentType(const DBase& other) const { return !IsSameType(other); }

    // Base fields and attached functions of other (see CopyFieldList): a source without
    // functions leaves this object's functions as they are.
    void CopyBaseFrom(const DBase& other);

    DFTimeStamp& GetCreateTime() { return m_createTime; }
    const DFTimeStamp& GetCreateTime() const { return m_createTime; }
    DFTimeStamp& GetModTime() { return m_modTime; }
    const DFTimeStamp& GetModTime() const { return m_modTime; }
    DFMultiLineText& GetDoc() { return m_doc; }
    const DFMultiLineText& GetDoc() const { return m_doc; }
    DUnsigned& GetObjectId() { return m_objectId; }
    const DUnsigned& GetObjectId() const { return m_objectId; }

    // The attached functions; null when the object has none.
    DFuncContainer* GetFunctions() const { return m_functions.get(); }
    // The attached functions, created empty when missing (null when they cannot be made).
    DFuncContainer* GetOrCreateFunctions();
    // Replaces the function container (the old one is deleted); the object becomes its parent.
    void SetFunctions(FuncContainerPtr functions);
    // Detaches the function container and hands it to the caller; the object has none after.
    FuncContainerPtr TakeFunctions() { return std::move(m_functions); }

    // Field-list walkers over one enumerator.
    static void CopyFieldList(DBase& dst, const DBase& src, FieldEnumerator enumerator);
    static bool CompareFieldList(const DBase& a, const DBase& b, FieldEnumerator enumerator);
    static void SerializeFieldList(BinaryArchive& archive, DBase& object, FieldEnumerator enumerator);
    static bool ExportFieldList(TextArchive& archive, const DBase& object, FieldEnumerator enumerator);
    static bool ImportFieldList(TextArchive& archive, DBase& object, FieldEnumerator enumerator);
    // Empties the process-wide field-matching cache of ImportFieldList (tests).
    static void ResetImportCache();

protected:
    // Level 0 is the class's own enumerator; a negative level has none. The whole level
    // is tested, not its low 16 bits, so that a level such as -65536 finds no enumerator.
    static bool IsOwnFieldLevel(int32_t level) { return level == 0; }
    static bool IsBelowFieldLevels(int32_t level) { return level < 0; }

private:
    uint32_t m_flags = 0;
    uint32_t m_marker = kMarkerAlive;
    DBase* m_parent = nullptr;
    int32_t m_size = 0;
    CreateTimeField m_createTime;
    ModTimeField m_modTime;
    DocField m_doc;
    ObjectIdField m_objectId;
    FuncContainerPtr m_functions;
};

// The object as the project file holds it: the text its export writes (its fields, its
// functions and its children). Two objects whose texts agree save alike.
std::string ExportedObjectText(const DBase& object);

} // namespace td
