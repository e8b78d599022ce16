#pragma once
// A realistic project of about 1,000, 10,000 or 100,000 objects (see RealisticProject.h),
// written with WriteProjectFile to a file in the benchmark's surroundings, and kept with
// the file. One size is kept at a time.

#include "RealisticProject.h"

#include "project/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace td::bench {

inline Surroundings& ProjectSurroundings()
{
    static Surroundings folder {"project"};
    return folder;
}

struct ProjectFileOfSize {
    explicit ProjectFileOfSize(int size)
        : shape(size)
    {
        path = ProjectSurroundings().folder / ("realistic-" + std::to_string(size) + ".tdp");
        project = MakeRealisticProject(shape);
        if (!WriteProjectFile(*project, path))
            std::abort();
        bytes = int64_t(std::filesystem::file_size(path));
    }

    ProjectShape shape;
    std::filesystem::path path;
    std::unique_ptr<DProject> project;
    int64_t bytes = 0;
};

// The project file of the size, made once; only one is kept at a time, so that the
// resident figures of a size hold no other project. The last one is left at the exit: the
// driver plug-in's own data is gone by the time static objects are destroyed.
inline ProjectFileOfSize& ProjectFile(int size)
{
    static auto* file = new std::unique_ptr<ProjectFileOfSize>;
    if (!*file || (*file)->shape.Objects() != ProjectShape(size).Objects()) {
        file->reset();
        *file = std::make_unique<ProjectFileOfSize>(size);
    }
    return **file;
}

} // namespace td::bench
