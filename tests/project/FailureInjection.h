#pragma once
// Makes one system call of a save fail: while armed, the calls that create, write, flush,
// close and rename files in one folder are counted, and the one with the armed number
// fails as the operating system would. With number 0 nothing fails and the calls are
// only counted.

#include <string>

namespace td::test {

void ArmFailure(int failingCall, const std::string& folder);
// Disarms and returns the number of calls counted.
int DisarmFailure();

class ArmedFailure {
public:
    ArmedFailure(int failingCall, const std::string& folder) { ArmFailure(failingCall, folder); }
    ~ArmedFailure() { DisarmFailure(); }
    ArmedFailure(const ArmedFailure&) = delete;
    ArmedFailure& operator=(const ArmedFailure&) = delete;
};

} // namespace td::test
