/*
 * Pins how ld_Init and ld_Exit share out the handles: they start at 1, freed ones are used again,
 * and the table grows until it is full. The exact numbers hold only because each test begins with
 * an empty table, which the fixture ensures by exiting the handles in m_handles.
 */
#include "LoadedDriver.h"

#include <climits>
#include <cstring>
#include <functional>

TEST_F(DriverTest, InitWritesBothOutputsAndHandsOutHandlesFromOne)
{
    short out1 = 0, out2 = 0;
    const int first = LD(ld_Init)(4096, &out1, &out2);
    // ld_Init is called directly here, so the handle must be recorded by hand or TearDown would
    // not exit it.
    m_handles.push_back(first);
    EXPECT_EQ(out1, 256);
    EXPECT_EQ(out2, 256);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Open(), 2);
}

TEST_F(DriverTest, FreedHandleIsReusedLowestFirst)
{
    ASSERT_EQ(Open(), 1);
    ASSERT_EQ(Open(), 2);
    ASSERT_EQ(Open(), 3);
    Close(2);
    Close(1);
    EXPECT_EQ(Open(), 1);
    EXPECT_EQ(Open(), 2);
    // Both gaps are filled again, so the next object takes a new slot.
    EXPECT_EQ(Open(), 4);
}

TEST_F(DriverTest, ExitOfAFreedHandleFailsWithInvalidHandle)
{
    const int handle = Open();
    Close(handle);
    EXPECT_EQ(LD(ld_Exit)(handle), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_HANDLE);
}

TEST_F(DriverTest, TableGrowsInStepsOfTenUpToItsLimit)
{
    for (int expected = 1; expected <= 10; ++expected)
        ASSERT_EQ(Open(), expected);
    // The eleventh object needs the second step of ten slots.
    EXPECT_EQ(Open(), 11);
    // 16390 is 1639 steps of ten.
    for (int expected = 12; expected <= 16390; ++expected)
        ASSERT_EQ(Open(), expected);
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(LastError(), LD_ERR_MEMORY);
    EXPECT_EQ(LastErrorText(), "Memory allocation error");

    Close(500);
    EXPECT_EQ(Open(), 500);
    // Handles past the table stay invalid, the last slot is a valid handle.
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(16391), 0);
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(16390), 2);
}

TEST_F(DriverTest, TableIsEmptyAgainAfterTheLastExit)
{
    const int handle = Open();
    Close(handle);
    EXPECT_EQ(LD(ld_GetNoOfProtocols)(1), 0);
    EXPECT_EQ(LastError(), LD_ERR_INVALID_HANDLE);
    EXPECT_EQ(Open(), 1);
}
