// The reset of an alarm's acknowledgement signal goes to the terminal and onto the
// print-out only with a signal to reset; the alarm keeps the user's choice either way.

#include "AlarmFixture.h"

#include "core/fields/DIOValue.h"
#include "objects/lists/DAlarm.h"
#include "objects/text/DTxStaticString.h"
#include "project/RecordReadBack.h"
#include "support/PrintCanvas.h"
#include "support/TableCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace td::test {
namespace {

using AlarmAckReset = AlarmTest;

// An alarm "PUMP" whose acknowledgement signal, if any, is reset.
std::unique_ptr<DAlarm> ResettingAlarm(const std::string& ackSignal)
{
    auto alarm = std::make_unique<DAlarm>();
    auto string = std::make_unique<DTxStaticString>("PUMP", 0, 0);
    EXPECT_TRUE(alarm->AddTail(string.get()));
    string.release();
    alarm->text.SetText("PUMP");
    alarm->ioAck.SetText(ackSignal);
    alarm->ackIOReset.SetValue(true);
    return alarm;
}

TEST_F(AlarmAckReset, ARecordCarriesTheResetOnlyWithAnAcknowledgeSignal)
{
    struct Case {
        const char* model;
        // The record up to the text, without and with an acknowledgement signal.
        std::string withoutSignal;
        std::string withSignal;
    };
    // Without the mend the record without a signal still carried the reset: "Y", 4 or an
    // address "R" of nothing.
    const std::vector<Case> cases = {
        // Format A: "Y"/"N" before the text.
        {"ZEV50_230", "\nN\nN\n", "\nN\nY\n"},
        // Format B: the reset as the number 4 after the signal.
        {"ZEVQ200_100", "\n0\n1\n1\n\n0\n", "\n0\n1\n1\nM8193\n4\n"},
        // Formats D and E: the driver marks the reset in the address.
        {"TAVIRO20_420", "\n0\n1\n1\n\n0\n", "\n0\n1\n1\nM8193R@8\n0\n"},
        {"TAVIRO60_400", "\n0\n1\n1\n\n0\n", "\n0\n1\n1\nM8193R@8\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TOAlarm& converter = UseAlarmsOf(c.model);
        for (const auto& [signal, head] :
             {std::pair<const char*, const std::string&>{"", c.withoutSignal}, {"M8193@8", c.withSignal}}) {
            auto alarm = ResettingAlarm(signal);
            auto message = RecordReadBack::Message();
            ASSERT_EQ(converter.Write(*message, *alarm), 1);
            const std::string record = RecordReadBack::Written(*message);
            EXPECT_EQ(record.substr(0, record.find("PUMP")), head) << signal;
            EXPECT_TRUE(alarm->ackIOReset.GetValue());
        }
    }
}

TEST_F(AlarmAckReset, ThePrintOutMarksTheResetOnlyWithAnAcknowledgeSignal)
{
    UseAlarmsOf("TAVIRO30_420");
    NoLayout layout;
    const auto printed = [&](const std::string& signal, bool table) {
        auto alarm = ResettingAlarm(signal);
        std::unique_ptr<PrintCanvas> page = table ? std::make_unique<TableCanvas>() : std::make_unique<PrintCanvas>();
        EXPECT_TRUE(alarm->PrintBody(*page, layout, PrintRange()));
        EXPECT_TRUE(alarm->ackIOReset.GetValue());
        return page->lines;
    };
    // Without the mend both print-outs of the alarm without a signal showed " R".
    const std::vector<std::string> row = printed("", true);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_TRUE(row[0].ends_with("\t\t\t")) << row[0];
    const std::vector<std::string> resetRow = printed("M8193@8", true);
    ASSERT_EQ(resetRow.size(), 1u);
    EXPECT_TRUE(resetRow[0].ends_with("M8193\t R\t")) << resetRow[0];

    const auto notify = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            if (line.starts_with("Acknowledge notify"))
                return line;
        return std::string("(none)");
    };
    // An empty value prints no line.
    EXPECT_EQ(notify(printed("", false)), "(none)");
    EXPECT_EQ(notify(printed("M8193@8", false)), "Acknowledge notify\t: M8193 R");
}

} // namespace
} // namespace td::test
