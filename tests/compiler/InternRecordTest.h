#pragma once
// The record fixture on a project whose controller is the internal-variables driver, on a
// model each test opens: its bits M8192 to M8199 and words D8192 to D8199 need no settings.

#include "compiler/ModelMaker.h"
#include "compiler/ObjectRecordTest.h"
#include "support/InternDriverProject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace td::test {

// An object of the type, shaped, on the model, and its record as the terminal receives it.
struct RecordCase {
    int32_t typeId;
    std::function<void(DBase&)> shape;
    ModelMaker model;
    std::string bytes;
};

class InternRecordTest : public ObjectRecordTest {
protected:
    void SetUp() override
    {
        ObjectRecordTest::SetUp();
        Install("Intern", true);
    }
    void TearDown() override
    {
        m_project.reset();
        ObjectRecordTest::TearDown();
    }

    // A new project on the model; the previous one goes first, so that the new one stays
    // current.
    void open(const ModelMaker& model, bool withParts = false)
    {
        m_project.reset();
        m_project = std::make_unique<InternDriverProject>(model(), withParts);
        ASSERT_NE(GetPlcDriver(1), nullptr);
    }

    // Each case on a new project of its model: the record travels to the terminal and back.
    void expectRoundTrips(const std::vector<RecordCase>& cases)
    {
        for (const RecordCase& c : cases) {
            SCOPED_TRACE(c.bytes);
            open(c.model);
            ExpectRoundTrip(c.typeId, c.shape, c.bytes);
        }
    }

    std::unique_ptr<InternDriverProject> m_project;
};

} // namespace td::test
