#pragma once
// A graphic group: several graphic objects of a block bound into one object that the
// editor selects, moves and resizes as a whole. For each member the group keeps a record
// (DGrGroupObject) of the corners the member had when it joined, and it keeps the frame it
// had itself then; whenever its rectangle changes, every member is placed by scaling its
// recorded corners from that frame into the current one. Members may be groups.

#include "core/fields/DFName.h"
#include "objects/graphics/DGrDynFreeSize.h"
#include "objects/graphics/OwnFieldList.h"

#include <memory>
#include <vector>

namespace td {

class DGrGroup;

class DGrGroupObject : public OwnFieldList<DGrGroupObject, DBase> {
public:
    static constexpr int32_t kTypeId = 48;

    class CornerField : public DInteger {
    public:
        explicit CornerField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }

    private:
        const char* m_keyword;
    };

    DGrGroupObject() = default;
    // Records the object's corners and takes it as member.
    explicit DGrGroupObject(std::unique_ptr<DGrObject> member);
    // Clears the member's group pointer before the member goes.
    ~DGrGroupObject() override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    DGrObject* GetMember() const { return m_member.get(); }
    // Records the member's corners as they stand.
    void RecordCorners();
    // Takes the member out: its group pointer is cleared and the caller owns it.
    std::unique_ptr<DGrObject> ReleaseMember();
    // Deletes the old member and takes this one (parent set; the group sets the pointer).
    void SetMember(std::unique_ptr<DGrObject> member);
    // 14892, "GROUP OBJECT".
    virtual uint32_t GetNameStringId() const { return 14892; }

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DGrGroupObject>(); }
    // The member's size, computed with the record's.
    int32_t GetSize() const override;
    void ComputeSize() override;
    bool IsSupportedByTerminal() const override { return true; }
    // The fields, then a copy of other's member.
    void CopyFrom(const DBase& other) override;
    // The fields, then the members: both absent, or both present and equal.
    bool IsEqualTo(const DBase& other) const override;
    void Serialize(BinaryArchive& archive) override;
    bool ExportText(TextArchive& archive) const override;
    // Only a graphic object type becomes the member (the last one read stays); sections of
    // other types are skipped with everything nested in them.
    bool ImportText(TextArchive& archive) override;

    CornerField xOrgTL {"xOrgTL"};
    CornerField yOrgTL {"yOrgTL"};
    CornerField xOrgBR {"xOrgBR"};
    CornerField yOrgBR {"yOrgBR"};

private:
    std::unique_ptr<DGrObject> m_member;
};

class DGrGroup : public OwnFieldList<DGrGroup, DGrDynFreeSize> {
public:
    static constexpr int32_t kTypeId = 47;

    class OrgField : public DInteger {
    public:
        explicit OrgField(const char* keyword) : m_keyword(keyword) {}
        const char* GetKeyword() const override { return m_keyword; }

    private:
        const char* m_keyword;
    };

    DGrGroup();
    // Position and size, recorded as the frame of the members too.
    DGrGroup(int32_t x, int32_t y, int32_t xSize, int32_t ySize);
    ~DGrGroup() override;

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref);

    // Appends (or puts first) a record of the object, which the group owns from then on.
    bool AddMember(std::unique_ptr<DGrObject> object);
    bool AddMemberFirst(std::unique_ptr<DGrObject> object);
    // The member objects in member order; a record without member ends the list.
    std::vector<DGrObject*> GetMembers() const;
    // Removes and deletes the member's record and the member; false when it is none.
    bool RemoveMember(const DGrObject* object);
    // The same, searching member groups too.
    bool RemoveMemberDeep(const DGrObject* object);
    // Removes every record; with deleteMembers false the members are handed to the caller
    // (their group pointers cleared), else they are deleted and nothing is handed out.
    std::vector<std::unique_ptr<DGrObject>> RemoveAll(bool deleteMembers);
    // Puts replacement in the place of old (old deleted); true also when old is no member,
    // false when the group is empty.
    bool ReplaceMember(const DGrObject* old, std::unique_ptr<DGrObject> replacement);
    // The members, counting the members of member groups instead of the groups.
    int32_t CountLeaves() const;
    void CollectLeaves(std::vector<DGrObject*>& leaves) const;
    // Whether any member at any depth is no group; it stops at the first one found.
    bool HoldsLeaf() const;
    // The first member that contains the point (inside a member group, its member).
    DGrObject* FindMemberAt(const GrPoint& point) const;
    // Places every member the terminal supports from its recorded corners.
    void UpdateMembers();
    // When the group's rectangle is not the one its members span (member groups first), as
    // a damaged or hand-made file may have it, takes that rectangle as the group's and its
    // frame and records the members' corners anew, so that no later layout moves them.
    // True when it changed anything.
    bool FitToMembers();

    int32_t GetTypeId() const override { return kTypeId; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<DGrGroup>(); }
    // The members' sizes, each computed anew with the group's.
    int32_t GetSize() const override;
    void ComputeSize() override;
    bool IsSupportedByTerminal() const override { return true; }
    void Serialize(BinaryArchive& archive) override;
    void CopyFrom(const DBase& other) override;
    bool IsEqualTo(const DBase& other) const override;
    bool Check(DBase* context) override;
    bool ExportText(TextArchive& archive) const override;
    // Groups nested deeper than a binary archive holds them are refused with
    // ArchiveException naming the line.
    bool ImportText(TextArchive& archive) override;
    bool OnTerminalChange(bool apply) override;
    bool ConvertIOToNewDriver() override;
    bool AddDiagramReferences(BlockReferenceSink& diagram) override;
    bool CollectIOReferences(CRefIOTable& table) override;
    // Sets the rectangle, narrows the group in steps of 2 until its extent fits the
    // screen, then moves it onto the screen. Member groups are laid out once for each
    // rectangle they are given, however often the layout asks them for it; while groups
    // adapt to a terminal, a member group settled by its holder's layout is not laid out
    // again for the same rectangle.
    void SetRect(const GrRect& rect) override;
    void Draw(CViewGraph* view, int32_t arg) override;
    void DrawBackgroundPass(CViewGraph* view, int32_t arg) override;
    void DrawForegroundPass(CViewGraph* view, int32_t arg) override;
    bool IsBackgroundObject() const override;
    // The union of the supported members' extents; the rectangle when there is none.
    void GetExtent(GrRect& extent) const override;
    // 14891, "GROUP".
    uint32_t GetNameStringId() const override { return 14891; }
    bool IsGroup() const override { return true; }

    OrgField xOrg {"xOrg"};
    OrgField yOrg {"yOrg"};
    OrgField xOrgSize {"xOrgSize"};
    OrgField yOrgSize {"yOrgSize"};
    DFName name;

private:
    DGrGroupObject* adopt(std::unique_ptr<DGrGroupObject> record, bool first);
    // OnTerminalChange; replaced is set when a member here or in a member group was put in
    // another object's place (a key box became touch keys, a touch key a key box).
    bool adaptToTerminal(bool apply, bool& replaced);
    // Takes the rectangle that covers the group and its members as its rectangle and frame
    // and records every member's corners as they stand: the next layout leaves each member
    // where it is, converted members included.
    void recordMembersAsPlaced();
    // The union of the members' rectangles; false without members.
    bool spanOfMembers(GrRect& span) const;
    // Takes the rectangle as the group's rectangle and frame and records every member's
    // corners as they stand.
    void takeFrame(const GrRect& rect);
    // UpdateMembers; with judge set, whether the placing changed nothing: every leaf's
    // fields came out as they went in and every member group is settled for its rectangle.
    bool placeMembers(bool judge);
    // Whether, in the running adaptation to a terminal, the group's last layout was for
    // this rectangle and left it settled, and its own rectangle is still the one it gave.
    bool isSettledFor(const GrRect& rect) const;
    std::vector<std::unique_ptr<DGrGroupObject>>::iterator findRecord(const DGrObject* object);

    std::vector<std::unique_ptr<DGrGroupObject>> m_records;
    // The rectangle the group was last laid out for, its extent then, and in which layout
    // pass (see SetRect): asked again for it within that pass, it has nothing to do.
    GrRect m_laidOutFor;
    GrRect m_laidOutExtent;
    uint64_t m_laidOutPass = 0;
    // The adaptation in which the last layout left the group settled (0: none), and the
    // group's rectangle then.
    uint64_t m_settledInAdaptation = 0;
    GrRect m_laidOutRect;
};

} // namespace td
