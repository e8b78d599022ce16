#pragma once
// The JDTP station prefix of IO addresses: an address may name the station whose
// controller it belongs to, as the station number, ">" and the address ("3>D100"). Station
// 0 is the terminal's own controller; stations 1 to 16 are the servers the project's JDTP
// client defines.

#include <string>

namespace td {

// The station of an IO address as the IO address entry creates it; it keeps nothing of
// its own, the station functions below do the work.
class CJDTPStation {
public:
    virtual ~CJDTPStation() = default;
};

// At the first ">": before gets the text before it, after the text after it, true.
// Without ">": after gets the whole text, false. Either output may be null.
bool SplitAtGreaterThan(const std::string& text, std::string* after, std::string* before);
// Whether station may be used for a field of the controller (driverIndex): false without
// the current project's network services and for negative numbers; a number above 0 must
// be a server the JDTP client defines; station 0 is valid for controller 1 (2) only
// while its controller port is connected, and for every other controller.
bool IsValidStation(int station, int driverIndex);
// "0", or a text whose decimal value is positive, that IsValidStation accepts. A value
// beyond the range of int is refused.
bool CheckStationText(const std::string& station, int driverIndex);
// station + ">" + address, when the address is not empty, carries no station yet and the
// station text is valid; false and result untouched otherwise.
bool BuildStationAddress(const std::string& station, const std::string& address, std::string& result,
                         int driverIndex);
// The project's default station, when its JDTP client exists and is enabled and the
// default is not 0.
bool GetDefaultStation(int& station);
// The same as a decimal text.
bool FormatDefaultStation(std::string& text);
// The address with the default station before it.
bool AddDefaultStation(const std::string& address, std::string& result, int driverIndex);

} // namespace td
