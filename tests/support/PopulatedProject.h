#pragma once
// A populated project on a test model: the internal-variables driver plug-in as controller
// 1 (bits M8192 to M8199, words D8192 to D8199; on the small models, which it does not
// serve, the sample driver plug-in with "D<n>" addresses), current for the life of the
// object, and
// of each kind of project content what the model supports: a graphic block with shapes,
// symbols and dynamics; a text block with line breaks and text objects; a symbol library;
// a message library and a Unicode language; alarms and alarm groups; function keys, LEDs
// and passwords; settings, network connections and expansion keyboards; time channels;
// macros; controller data exchange.

#include "support/InternDriverProject.h"

#include <memory>
#include <string>
#include <vector>

namespace td::test {

// The models the populated project is built on: two with loadable drivers, the small one
// with small frames and no partial sends, and one without loadable drivers.
const std::vector<std::string>& PopulatedModels();

class PopulatedProject {
public:
    static constexpr int32_t kGraphicBlockNo = 3;
    static constexpr int32_t kTextBlockNo = 7;
    static constexpr int32_t kEmptyBlockNo = 12;

    // The model's project, filled when populate is set, else with its parts only as the
    // new project of an upload has them.
    explicit PopulatedProject(const std::string& model, bool populate = true);

    DProject& Project() { return m_project.Project(); }
    const std::string& Model() const { return m_model; }

private:
    std::string m_model;
    InternDriverProject m_project;
};

// Fills the project with what its model supports; the project must be current.
void Populate(DProject& project);

} // namespace td::test
