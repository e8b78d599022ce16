#pragma once
// Stand-ins for the project object classes that other folders build, under their real
// type ids and section keywords: a project (15) holding a block container (21) holding
// graphic blocks (3) holding lines (50), whose functions hold digital properties (137).
// Each carries a few refinement fields so that text files hold every kind of value.
// StandInFactories fills the type registry with them for the life of a scope.

#include "core/DContainer.h"
#include "core/DFuncContainer.h"
#include "core/TypeRegistry.h"
#include "core/fields/DFBgColor.h"
#include "core/fields/DFFgColor.h"
#include "core/fields/DFFont.h"
#include "core/fields/DFFrame.h"
#include "core/fields/DFGain.h"
#include "core/fields/DFLineWidth.h"
#include "core/fields/DFMan.h"
#include "core/fields/DFName.h"
#include "core/fields/DFPassword.h"
#include "core/fields/DFPattern.h"
#include "core/fields/DFTextW.h"

#include <memory>

namespace td::test {

// The object protocol of a class with its own field list, as every project class
// writes it: Self lists its fields in a static EnumerateFields.
template <class Self, class Base, int32_t Type>
class StandInObject : public Base {
public:
    int32_t GetTypeId() const override { return Type; }
    std::unique_ptr<DBase> CreateNew() const override { return std::make_unique<Self>(); }
    void CopyFrom(const DBase& other) override
    {
        Base::CopyFrom(other);
        DBase::CopyFieldList(*this, other, &Self::EnumerateFields);
    }
    bool IsEqualTo(const DBase& other) const override
    {
        return Base::IsEqualTo(other) && DBase::CompareFieldList(*this, other, &Self::EnumerateFields);
    }
    void Serialize(BinaryArchive& archive) override
    {
        Base::Serialize(archive);
        DBase::SerializeFieldList(archive, *this, &Self::EnumerateFields);
    }
    bool ExportFields(TextArchive& archive) const override
    {
        return Base::ExportFields(archive) && DBase::ExportFieldList(archive, *this, &Self::EnumerateFields);
    }
    bool ImportField(TextArchive& archive) override
    {
        return DBase::ImportFieldList(archive, *this, &Self::EnumerateFields) || Base::ImportField(archive);
    }
    FieldEnumerator GetFieldEnumerator(int32_t level) const override
    {
        if (level == 0)
            return &Self::EnumerateFields;
        if (level < 0)
            return nullptr;
        return Base::GetFieldEnumerator(level - 1);
    }
};

class StandInDigitalProperty : public StandInObject<StandInDigitalProperty, DBase, 137> {
public:
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<StandInDigitalProperty&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.man; return true;
        case 1: ref->field = &self.gain; return true;
        case 2: ref->field = &self.textW; return true;
        default: return false;
        }
    }

    DFMan man;
    DFGain gain;
    DFTextW textW;
};

class StandInLine : public StandInObject<StandInLine, DBase, 50> {
public:
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<StandInLine&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.color; return true;
        case 1: ref->field = &self.width; return true;
        case 2: ref->field = &self.pattern; return true;
        default: return false;
        }
    }

    DFFgColor color;
    DFLineWidth width;
    DFPattern pattern;
};

class StandInGraphicBlock : public StandInObject<StandInGraphicBlock, DContainer, 3> {
public:
    class NoField : public DUnsigned {
    public:
        const char* GetKeyword() const override { return "No"; }
    };

    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<StandInGraphicBlock&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.no; return true;
        case 1: ref->field = &self.name; return true;
        case 2: ref->field = &self.bgColor; return true;
        case 3: ref->field = &self.font; return true;
        case 4: ref->field = &self.frame; return true;
        default: return false;
        }
    }
    bool CanContain(int32_t typeId) const override { return typeId == 50; }

    NoField no;
    DFName name;
    DFBgColor bgColor;
    DFFont font;
    DFFrame frame;
};

class StandInBlockContainer : public StandInObject<StandInBlockContainer, DContainer, 21> {
public:
    static bool EnumerateFields(DBase&, int, FieldRef* ref)
    {
        *ref = FieldRef();
        return false;
    }
    bool CanContain(int32_t typeId) const override { return typeId == 3; }
};

class StandInProject : public StandInObject<StandInProject, DContainer, 15> {
public:
    static bool EnumerateFields(DBase& object, int n, FieldRef* ref)
    {
        auto& self = static_cast<StandInProject&>(object);
        *ref = FieldRef();
        switch (n) {
        case 0: ref->field = &self.name; return true;
        case 1: ref->field = &self.password; return true;
        default: return false;
        }
    }
    bool CanContain(int32_t typeId) const override { return typeId == 21; }

    DFName name;
    DFPassword password;
};

// Fills the registry's factory slots of the stand-in types and restores them at the end
// of the scope.
class StandInFactories {
public:
    StandInFactories()
    {
        set(137, [] { return static_cast<DBase*>(new StandInDigitalProperty); });
        set(50, [] { return static_cast<DBase*>(new StandInLine); });
        set(3, [] { return static_cast<DBase*>(new StandInGraphicBlock); });
        set(21, [] { return static_cast<DBase*>(new StandInBlockContainer); });
        set(15, [] { return static_cast<DBase*>(new StandInProject); });
    }
    ~StandInFactories()
    {
        for (int n = m_count - 1; n >= 0; --n)
            TypeRegistry::SetFactory(m_ids[n], m_previous[n]);
    }
    StandInFactories(const StandInFactories&) = delete;
    StandInFactories& operator=(const StandInFactories&) = delete;

private:
    void set(int32_t typeId, ObjectFactory factory)
    {
        m_ids[m_count] = typeId;
        m_previous[m_count++] = TypeRegistry::SetFactory(typeId, factory);
    }

    int32_t m_ids[5] = {};
    ObjectFactory m_previous[5] = {};
    int m_count = 0;
};

// Fixed dates, so that written text does not depend on the day it is written.
inline void SetFixedDates(DBase& object)
{
    object.GetCreateTime().SetText("20240131");
    object.GetModTime().SetText("20240201");
}

// The project of the nesting example: a block container with one graphic block, on
// which one line carries one digital property.
inline std::unique_ptr<StandInProject> MakeNestingExample()
{
    auto project = std::make_unique<StandInProject>();
    SetFixedDates(*project);
    project->name.SetText("Demo");
    project->password.SetText("secret");

    auto* blocks = new StandInBlockContainer;
    SetFixedDates(*blocks);
    project->AddTail(blocks);

    auto* block = new StandInGraphicBlock;
    SetFixedDates(*block);
    block->no.SetValue(1);
    block->name.SetText("Start");
    block->bgColor.SetValue(7);
    block->font.SetText("Standard,8x16");
    block->frame.SetValue(2);
    block->GetDoc().SetText("first line\nsecond \\ line");
    blocks->AddTail(block);

    auto* line = new StandInLine;
    SetFixedDates(*line);
    line->color.SetValue(12);
    line->width.SetValue(2);
    line->pattern.SetValue(2);
    block->AddTail(line);

    auto* property = new StandInDigitalProperty;
    SetFixedDates(*property);
    property->man.SetValue(true);
    property->gain.SetValue(0.25);
    property->textW.SetWideText(u"AB");
    DFuncContainer* functions = line->GetOrCreateFunctions();
    SetFixedDates(*functions);
    functions->AddTail(property);
    return project;
}

} // namespace td::test
