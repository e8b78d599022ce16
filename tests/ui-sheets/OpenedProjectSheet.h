#pragma once
// The fixture of the sheet tests on projects opened from tests/data: the project file is
// read and made current with the document unmodified, and the objects of its block 0 are
// found by type.

#include "ui-sheets/BoundSheetTest.h"

#include "core/ProjectAccessors.h"
#include "objects/blocks/DBlockContainer.h"
#include "project/ProjectFile.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace td::test {

class OpenedProjectSheet : public BoundSheetTest {
protected:
    void TearDown() override
    {
        m_scope.reset();
        m_project.reset();
        BoundSheetTest::TearDown();
    }

    // Opens the project file of tests/data and makes it current.
    void Open(const char* relative)
    {
        m_scope.reset();
        m_project = OpenProjectFile(std::filesystem::path(TD_TEST_DATA_DIR) / relative);
        ASSERT_NE(m_project, nullptr) << relative;
        m_scope.emplace(m_project.get());
        m_document.modified = false;
    }
    // The first object of the type on the project's block 0.
    DBase& Object(int32_t typeId)
    {
        DBlock* block = GetBlockContainer()->FindBlock(0);
        DContainer::Position position;
        for (DBase* child = block ? block->GetFirst(position) : nullptr; child; child = block->GetNext(position))
            if (child->GetTypeId() == typeId)
                return *child;
        ADD_FAILURE() << "no object of type " << typeId;
        return *block;
    }

    std::unique_ptr<DProject> m_project;
    std::optional<CurrentProjectScope> m_scope;
};

} // namespace td::test
