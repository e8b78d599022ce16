#pragma once
// What a project holds for a part whose class is not registered in the program (a test
// program built without the lists): a plain container that answers the part's type id and
// keyword, so that it is created, copied, compared, sized and archived like the part, and
// a project section of that type read from a file keeps its objects.

#include "core/DContainer.h"

namespace td {

class GenericProjectPart : public DContainer {
public:
    explicit GenericProjectPart(int32_t typeId) : m_typeId(typeId) {}

    int32_t GetTypeId() const override { return m_typeId; }
    std::unique_ptr<DBase> CreateNew() const override
    {
        return std::make_unique<GenericProjectPart>(m_typeId);
    }
    bool IsSupportedByTerminal() const override { return true; }

private:
    int32_t m_typeId;
};

// The part of a type: made by the type's registered factory when there is one (null
// when that factory fails), else a GenericProjectPart of the type.
std::unique_ptr<DBase> CreateProjectPart(int32_t typeId);

} // namespace td
