#include "setup/NewSystemLanguageSeam.h"

#include <utility>

namespace td {

namespace {

NewSystemLanguageChooser& installed()
{
    static NewSystemLanguageChooser chooser;
    return chooser;
}

} // namespace

NewSystemLanguageChooser SetNewSystemLanguageChooser(NewSystemLanguageChooser chooser)
{
    return std::exchange(installed(), std::move(chooser));
}

bool HasNewSystemLanguageChooser()
{
    return static_cast<bool>(installed());
}

bool ChooseNewSystemLanguage(const DTextLibraryTable& language)
{
    // A copy: the chooser may be replaced while its dialog is open.
    const NewSystemLanguageChooser chooser = installed();
    return chooser && chooser(language);
}

} // namespace td
