/*
 * Turns the numeric results of checks into message texts and keeps the latest one until it is
 * shown or cleared. CheckValidationCode looks up the string resource of a code and leaves the text
 * in g_lastMessage; ShowValidationMessage displays that text and then empties it. Message and code
 * are shared by the whole process, so a caller has to read or show the text before a later check
 * replaces it.
 */
#include "core/Validation.h"

#include "core/ProjectAccessors.h"
#include "driverhost/CPLCDriver.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace td {

namespace {

struct CodeText {
    int32_t code;
    uint32_t stringId;
};

// Validation code -> string resource of its message.
constexpr CodeText kCodeTexts[] = {
    {2, 17443},    {3, 17444},    {1002, 17402}, {1003, 17403}, {1004, 17404}, {1005, 17400},
    {1006, 17405}, {1007, 894},   {1008, 17406}, {1009, 17407}, {1010, 17408}, {1011, 17450},
    {1012, 17409}, {1013, 861},   {1014, 17451}, {1015, 17410}, {1016, 17452}, {1017, 17411},
    {1018, 17412}, {1019, 992},   {1020, 17413}, {1021, 17414}, {1022, 17415}, {1023, 17416},
    {1024, 17417}, {1025, 17418}, {1026, 17419}, {1027, 17420}, {1028, 17421}, {1029, 17422},
    {1030, 17423}, {1031, 17424}, {1032, 17425}, {1033, 17426}, {1034, 17465}, {1035, 17466},
    {1036, 17467}, {1037, 17468}, {1038, 17427}, {1039, 17428}, {1040, 17429}, {1041, 17430},
    {1042, 17464}, {1043, 17431}, {1044, 17432}, {1045, 17433}, {1046, 17434}, {1047, 17435},
    {1048, 17436}, {1049, 17437}, {1050, 17438}, {1051, 17439}, {1052, 17440}, {1053, 17441},
    {1054, 17445}, {1055, 17446}, {1056, 17447}, {1057, 17448}, {1058, 17449}, {1059, 17453},
    {1060, 17454}, {1061, 17455}, {1062, 17458}, {1063, 17459}, {1064, 17460}, {1065, 17462},
    {1066, 17461}, {1067, 17463}, {1068, 17469}, {1069, 17470}, {1070, 17471}, {1071, 17473},
    {1072, 17474}, {1073, 17475}, {1075, 17476}, {1076, 529},   {1077, 530},   {1078, 531},
    {1079, 532},   {1080, 21088}, {1081, 862},   {1082, 872},   {1083, 873},   {1084, 902},
    {1085, 971},
};

constexpr uint32_t kEntryNotValidCaption = 17400;
// Used for a code that has no row in kCodeTexts.
constexpr uint32_t kGenericValidationText = 17442;
constexpr int32_t kControllerOne = 1;

std::string g_lastMessage;
int32_t g_lastCode = 0;

// The last error text of the current project's driver of a controller; nothing without a
// project or without a driver for the controller.
std::optional<std::string> plcDriverLastErrorText(int32_t controller)
{
    // The driver is looked up on each call, so the text comes from the driver bound at that
    // moment.
    CPLCDriver* driver = GetPlcDriver(controller);
    if (driver == nullptr)
        return std::nullopt;
    std::string text;
    driver->GetLastErrorText(text);
    return text;
}

} // namespace

bool CheckValidationCode(int32_t code)
{
    // Stored before any branch, so GetLastValidationCode also reports accepted and unknown codes.
    g_lastCode = code;
    if (code == 0 || code == kValidationOk) {
        g_lastMessage.clear();
        return true;
    }
    // The message stays untouched here, so the check must have called SetValidationMessage before
    // its code arrives; otherwise the text of an earlier check would remain.
    if (code == kValidationOwnMessage)
        return false;

    const auto it = std::find_if(std::begin(kCodeTexts), std::end(kCodeTexts),
                                 [code](const CodeText& entry) { return entry.code == code; });
    if (it == std::end(kCodeTexts)) {
        // The number is appended so that an unlisted code can still be identified: 1090 gives the
        // generic text followed by "::1090".
        g_lastMessage = LoadResString(kGenericValidationText) + FormatC("::%d", code);
        return false;
    }
    g_lastMessage = LoadResString(it->stringId);
    if (code == kValidationInvalidIO) {
        // Without a bound driver there is no error text to add; the plain text stays.
        if (const auto driverText = plcDriverLastErrorText(kControllerOne))
            g_lastMessage += " - " + *driverText;
    }
    return false;
}

void SetValidationMessage(const std::string& text)
{
    // Only the text changes; g_lastCode keeps its value until CheckValidationCode or
    // ClearValidationMessage runs.
    g_lastMessage = text;
}

void LoadValidationMessage(uint32_t stringId)
{
    g_lastMessage = LoadResString(stringId);
}

std::string GetValidationMessage()
{
    return g_lastMessage;
}

void ClearValidationMessage()
{
    g_lastMessage.clear();
    g_lastCode = 0;
}

bool ShowValidationMessage()
{
    // The text alone decides whether something is pending; a rejecting code with an empty text
    // shows nothing and stays stored.
    if (g_lastMessage.empty())
        return false;
    GetUserPrompt().ShowMessage(g_lastMessage, LoadResString(kEntryNotValidCaption),
                                UserPrompt::Icon::Warning);
    // Clearing comes after the display because it also resets the code: GetLastValidationCode
    // returns 0 from here on.
    ClearValidationMessage();
    return true;
}

int32_t GetLastValidationCode()
{
    return g_lastCode;
}

} // namespace td
