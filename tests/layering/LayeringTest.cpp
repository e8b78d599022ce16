// The folders under src/ are layers: a file includes only headers of its own layer and of
// the layers below it. This test reads every #include "..." under src/ and reports each
// one that goes up the order, with its file, line and the two folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. Folders on one row are one layer and may include each other; a nested
// folder belongs to the row that names it most closely (terminal/models lies above
// terminal, core/fields is part of core).
const std::vector<std::vector<std::string>> kLayerOrder = {
    {"platform"},
    {"core"},
    {"transfer"},
    {"driverhost"},
    {"terminal"},
    // objects/text is used by objects/blocks, never the other way round.
    {"objects", "objects/text", "setup"},
    {"render"},
    {"compiler"},
    {"terminal/models"},
    {"project"},
    // The older picture formats read with ImageMagick, Qt-free; the user interface's
    // picture decoder calls them.
    {"pictures"},
    // Qt pieces that the designer and the components share; they include the platform
    // layer only.
    {"widgets"},
    {"ui"},
    {"app"},
};

struct Exception {
    std::string folder;   // the layer folder of the including file
    std::string include;  // the header it may include although it lies higher; a folder
                          // (ending in "/") stands for every header in it
    const char* reason;
};

// The upward includes that stay. Each header here declares only an interface (no includes
// above the including folder) that the lower layer calls at run time.
const std::vector<Exception> kExceptions = {
    {"core", "terminal/Terminal.h",
     "fields and the colour walker check their values against the current terminal"},
    {"core", "terminal/TFSecurityLevel.h",
     "the security-level field asks the terminal's descriptor which levels exist"},
    {"core", "driverhost/CPLCDriver.h",
     "IO fields and the validation message ask the controller's driver"},
    {"driverhost", "terminal/Terminal.h", "the driver catalogue offers the terminal's series"},
    {"driverhost", "terminal/TerminalCatalogue.h", "the driver catalogue names the series"},
    {"driverhost", "terminal/EditionPredicates.h", "Tagbridge connections exist only in some editions"},
    {"transfer", "terminal/EditionTables.h",
     "one status text names the current brand's keyboard network"},
    {"objects", "compiler/TObject.h", "objects ask the current model's converter of their type"},
    {"objects", "compiler/graphics/",
     "graphic objects are checked, fitted and measured by their converter families"},
    {"objects", "compiler/blocks/",
     "lists and library texts ask their converter which fields, limits and defaults the model has"},
    {"objects/text", "compiler/blocks/",
     "text objects give their converters their row and column and ask them which fields, limits and "
     "defaults the model has"},
    {"objects/text", "compiler/TObject.h", "dynamic text objects ask the current model's converter of their type"},
    {"objects", "compiler/settings/TOSetup.h",
     "text blocks compare line breaks only where the model's settings keep them"},
    {"setup", "compiler/settings/", "settings records take their defaults and checks from their converters"},
};

struct Layer {
    int rank = -1;
    std::string folder;
};

// The layer of a path relative to src/ (a file or an include): the row of the longest
// folder it lies in; rank -1 when it lies in none.
Layer layerOf(const std::string& path)
{
    Layer found;
    for (int rank = 0; rank < static_cast<int>(kLayerOrder.size()); ++rank) {
        for (const std::string& folder : kLayerOrder[rank]) {
            const bool inside = path.compare(0, folder.size() + 1, folder + "/") == 0;
            if (inside && folder.size() > found.folder.size())
                found = {rank, folder};
        }
    }
    return found;
}

bool isException(const std::string& folder, const std::string& include)
{
    return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) {
        if (e.include.back() == '/')
            return e.folder == folder && include.compare(0, e.include.size(), e.include) == 0;
        return e.folder == folder && e.include == include;
    });
}

struct Finding {
    std::string text;
    std::string folder;
    std::string include;
};

// Every include under root that goes up the order and is no exception, and every source
// file that lies in no layer.
std::vector<Finding> findUpwardIncludes(const fs::path& root)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    std::vector<Finding> findings;
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, root).generic_string();
        const Layer own = layerOf(relative);
        if (own.rank < 0) {
            findings.push_back({relative + ": lies in no layer folder", "", ""});
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string include = match[1];
            const Layer target = layerOf(include);
            if (target.rank <= own.rank || isException(own.folder, include))
                continue;
            findings.push_back({relative + ":" + std::to_string(number) + ": folder " +
                                    own.folder + " includes \"" + include + "\" of folder " +
                                    target.folder + ", which lies above it",
                                own.folder, include});
        }
    }
    return findings;
}

std::string joined(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& finding : findings)
        text += finding.text + "\n";
    return text;
}

} // namespace

TEST(Layering, NoIncludeUnderSrcGoesUpTheOrder)
{
    const std::vector<Finding> findings = findUpwardIncludes(fs::path(TD_SOURCE_DIR) / "src");
    EXPECT_TRUE(findings.empty()) << joined(findings);
}

TEST(Layering, EveryExceptionIsStillUsed)
{
    // An exception whose include is gone must leave the table, so that it stays short.
    const fs::path root = fs::path(TD_SOURCE_DIR) / "src";
    for (const Exception& exception : kExceptions) {
        bool used = false;
        for (const auto& entry : fs::recursive_directory_iterator(root / exception.folder)) {
            if (!entry.is_regular_file())
                continue;
            if (layerOf(fs::relative(entry.path(), root).generic_string()).folder != exception.folder)
                continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string quoted = "#include \"" + exception.include;
            used = used || text.find(exception.include.back() == '/' ? quoted : quoted + "\"") != std::string::npos;
        }
        EXPECT_TRUE(used) << exception.folder << " -> " << exception.include << " is no longer included";
    }
}

TEST(Layering, ScratchUpwardIncludesAreReportedWithFileLineAndFolders)
{
    // A small tree with one include up the order in each of two layers, one include down,
    // one within a layer row, one allowed exception and one file outside every layer.
    const std::vector<Finding> findings =
        findUpwardIncludes(fs::path(TD_TEST_DATA_DIR) / "layering" / "src");
    const std::string expected =
        "core/fields/Scratch.cpp:3: folder core includes \"project/DProject.h\" of folder "
        "project, which lies above it\n"
        "misc/Stray.h: lies in no layer folder\n"
        "terminal/Scratch.h:4: folder terminal includes \"terminal/models/Taviro10.h\" of folder "
        "terminal/models, which lies above it\n";
    EXPECT_EQ(joined(findings), expected);
}

TEST(Layering, WidgetsIncludeOnlyThePlatformLayer)
{
    // The components take the widgets without the designer's core: every include of a
    // source folder from there stays inside widgets or the platform layer, whose sources
    // a component compiles in.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    const fs::path root = fs::path(TD_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root / "widgets")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string include = match[1];
            const std::string folder = layerOf(include).folder;
            EXPECT_TRUE(layerOf(include).rank < 0 || folder == "widgets" || folder == "platform")
                << entry.path().filename().string() << ":" << number << " includes \"" << include << "\"";
        }
    }
}

TEST(Layering, ComponentsTakeNoSourceOrHeaderOfSrcAboveThePlatform)
{
    // The component libraries never link the designer: of src/ they compile in platform
    // sources and include platform and widgets headers only. The catalogue's libraries once
    // compiled the core's binary archive into themselves.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex sourceOfSrc(R"(/src/([A-Za-z0-9_/]+)/[A-Za-z0-9_.]+\.(cpp|cmake))");
    const fs::path root = fs::path(TD_SOURCE_DIR) / "components";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        const bool build = name == "CMakeLists.txt";
        if (!build && extension != ".h" && extension != ".cpp")
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (build) {
                for (auto found = std::sregex_iterator(line.begin(), line.end(), sourceOfSrc);
                     found != std::sregex_iterator(); ++found)
                    EXPECT_EQ((*found)[1].str(), "platform") << relative << ":" << number << " compiles " << found->str();
                continue;
            }
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string include = match[1];
            const Layer layer = layerOf(include);
            EXPECT_TRUE(layer.rank < 0 || layer.folder == "platform" || layer.folder == "widgets")
                << relative << ":" << number << " includes \"" << include << "\"";
        }
    }
}
