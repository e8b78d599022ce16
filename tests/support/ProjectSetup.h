#pragma once
// A project's setup part, which a test expects the project to have.

#include "project/DProject.h"
#include "setup/DSetup.h"

#include <gtest/gtest.h>

namespace td::test {

inline DSetup& SetupOf(const DProject& project)
{
    auto* setup = dynamic_cast<DSetup*>(project.GetPart(DProject::Part::Setup));
    EXPECT_NE(setup, nullptr);
    return *setup;
}

} // namespace td::test
