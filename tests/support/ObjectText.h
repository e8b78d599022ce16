#pragma once
// An object's project-file section as text, and the reading of such a section back into
// an object, without a project file around them.

#include "core/DBase.h"
#include "core/TextArchive.h"

#include <gtest/gtest.h>

#include <string>

namespace td::test {

inline std::string exportOf(const DBase& object)
{
    TextArchive archive;
    archive.OpenMemoryWrite();
    EXPECT_TRUE(object.ExportText(archive));
    return archive.GetWrittenText();
}

// Reads one object the way a container does: section line, next line, one level deeper.
inline void importInto(DBase& object, const std::string& text)
{
    TextArchive archive;
    archive.OpenMemoryRead(text);
    ASSERT_TRUE(archive.NextLine());
    ASSERT_TRUE(archive.IsSectionLine());
    archive.NextLine();
    archive.EnterLevel();
    EXPECT_TRUE(object.ImportText(archive));
}

} // namespace td::test
