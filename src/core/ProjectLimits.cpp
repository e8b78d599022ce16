/*
 * Answers whether an addition to a project or block may go ahead, without making the addition
 * itself. A check first asks the installed main-frame callback; when that says no questions are
 * wanted, the answer is true whatever the sizes are. Otherwise the enlarged figure is compared
 * with the limit, and past the limit a message is put together from string-table pieces and the
 * user's answer becomes the result. The one shared state is the callback pointer, which has to be
 * installed before it can silence a question.
 */
#include "core/ProjectLimits.h"

#include "core/DBase.h"
#include "core/ProjectLimitsSeam.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/UserPrompt.h"

namespace td {

namespace {

constexpr uint32_t kYouAreAboutToAdd = 17300;
constexpr uint32_t kBytesToTheProject = 17301;
constexpr uint32_t kThisWouldMakeProjectSize = 17302;
constexpr uint32_t kMaximumProjectSize = 17303;
constexpr uint32_t kAddTheBytes = 17304;
constexpr uint32_t kProjectMemoryFull = 17305;
constexpr uint32_t kBlocksToTheProject = 17312;
constexpr uint32_t kThisWouldMakeBlockCount = 17313;
constexpr uint32_t kMaximumBlockCount = 17314;
constexpr uint32_t kAddTheBlocks = 17315;
constexpr uint32_t kBlockLimitExceeded = 17316;
constexpr uint32_t kKBytes = 478;
constexpr uint32_t kMaximumBlockSizeReached = 17306;
constexpr uint32_t kBytesToTheBlock = 17307;
constexpr uint32_t kThisWouldMakeBlockSize = 17308;
constexpr uint32_t kMaximumTextBlockSize = 17309;
constexpr uint32_t kMaximumGraphicBlockSize = 17310;

// Above this many bytes a number is shown in kilobytes.
constexpr int64_t kShowInKilobytesAbove = 10240;

// " n " for a byte count; above 10 kB the started kilobytes followed by the unit.
std::string byteFigure(int64_t bytes, const std::string& kilobyteUnit)
{
    // Rounds up, so a figure is not shown smaller than it is: 10240 still prints as bytes, while
    // 10241 gives (10241 + 1023) / 1024 = 11 kilobytes.
    if (bytes > kShowInKilobytesAbove)
        return FormatC(" %ld ", static_cast<long>((bytes + 1023) / 1024)) + kilobyteUnit;
    return FormatC(" %ld ", static_cast<long>(bytes));
}

bool askYesNo(const std::string& text, uint32_t captionId)
{
    // Only an explicit Yes lets the addition through; any other answer from the prompt counts as a
    // refusal.
    return GetUserPrompt().Ask(text, LoadResString(captionId), UserPrompt::Buttons::YesNo,
                               UserPrompt::Icon::Question, UserPrompt::Answer::No)
           == UserPrompt::Answer::Yes;
}

// Null until a main frame installs its callback, and then the questions are asked.
WithoutQuestionsAnswer g_withoutQuestions = nullptr;

} // namespace

bool IsMainFrameWithoutQuestions()
{
    return g_withoutQuestions && g_withoutQuestions();
}

WithoutQuestionsAnswer SetMainFrameWithoutQuestions(WithoutQuestionsAnswer answer)
{
    // The previous callback goes back to the caller, who can reinstall it later to undo a
    // temporary replacement.
    const WithoutQuestionsAnswer previous = g_withoutQuestions;
    g_withoutQuestions = answer;
    return previous;
}

bool CheckProjectMemory(const DProject* project, int32_t bytesToAdd)
{
    // Tested before the figures are fetched, so with questions off even a project already past its
    // limit gets true.
    if (IsMainFrameWithoutQuestions())
        return true;
    const ProjectLimitFigures figures = GetProjectLimitFigures(project);
    // Summed in 64 bits so that a huge addition cannot wrap round below the limit.
    const int64_t newSize = int64_t(figures.projectSize) + bytesToAdd;
    // Filling the memory exactly is allowed. The test looks at the resulting size, so a negative
    // bytesToAdd still leads to the question if the project stays above the limit.
    if (newSize <= figures.projectMemorySize)
        return true;

    const std::string kbytes = LoadResString(kKBytes);
    const std::string text = LoadResString(kYouAreAboutToAdd) + byteFigure(bytesToAdd, "k")
                             + LoadResString(kBytesToTheProject) + " "
                             + LoadResString(kThisWouldMakeProjectSize) + byteFigure(newSize, kbytes)
                             + "." + " " + LoadResString(kMaximumProjectSize) + " "
                             + byteFigure(figures.projectMemorySize, kbytes) + "." + " "
                             + LoadResString(kAddTheBytes);
    return askYesNo(text, kProjectMemoryFull);
}

bool CheckBlockSize(int32_t blockSize, int32_t bytesToAdd, int32_t maxBlockSize, BlockSizeKind kind)
{
    if (IsMainFrameWithoutQuestions())
        return true;
    const int64_t newSize = int64_t(blockSize) + bytesToAdd;
    // The cast turns -1 into 4294967295, more than two int32_t values can add up to, so the
    // question is then never reached. Without it, -1 would be below any ordinary size and would
    // always ask.
    if (newSize <= int64_t(static_cast<uint32_t>(maxBlockSize)))
        return true;
    // The kind only selects the wording of the maximum; the comparison above is the same for text
    // and graphic blocks.
    const uint32_t maximumLine = kind == BlockSizeKind::Graphic ? kMaximumGraphicBlockSize : kMaximumTextBlockSize;
    const std::string kbytes = LoadResString(kKBytes);
    const std::string text = LoadResString(kYouAreAboutToAdd) + byteFigure(bytesToAdd, "k")
                             + LoadResString(kBytesToTheBlock) + " " + LoadResString(kThisWouldMakeBlockSize)
                             + byteFigure(newSize, kbytes) + "." + " " + LoadResString(maximumLine)
                             + byteFigure(maxBlockSize, kbytes) + "." + " " + LoadResString(kAddTheBytes);
    return askYesNo(text, kMaximumBlockSizeReached);
}

bool CheckProjectMemoryForObject(const DProject* project, const DBase& object)
{
    return CheckProjectMemory(project, object.GetSize());
}

bool CheckProjectBlockCount(const DProject* project, int32_t blocksToAdd)
{
    if (IsMainFrameWithoutQuestions())
        return true;
    const ProjectLimitFigures figures = GetProjectLimitFigures(project);
    // Has to come before the comparisons below, which would take a negative "no limit" for a limit
    // that is already exceeded.
    if (figures.maxBlockCount < 0)
        return true;
    // Adding nothing just tests the present count and never asks: with a limit of 100, 100 blocks
    // give true and 101 give false.
    if (blocksToAdd == 0)
        return figures.maxBlockCount >= figures.blockCount;
    const int64_t newCount = int64_t(figures.blockCount) + blocksToAdd;
    if (figures.maxBlockCount >= newCount)
        return true;

    const std::string text = LoadResString(kYouAreAboutToAdd) + FormatC(" %d ", blocksToAdd)
                             + LoadResString(kBlocksToTheProject) + " "
                             + LoadResString(kThisWouldMakeBlockCount)
                             + FormatC(" %ld ", static_cast<long>(newCount)) + "." + " "
                             + LoadResString(kMaximumBlockCount) + " "
                             + FormatC(" %d ", figures.maxBlockCount) + "." + " "
                             + LoadResString(kAddTheBlocks);
    return askYesNo(text, kBlockLimitExceeded);
}

} // namespace td
