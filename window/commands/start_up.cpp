#include "start_up.h"

#include "already_running.h"

namespace ponipuramu {

std::optional<EndBeforeWindow> prepareFolders(const Expected<GameFolders>& found)
{
    if (!found.ok())
        return EndBeforeWindow{found.error().message, 1};
    // Set aside: the first save reports a folder that could not be made, with its reason.
    static_cast<void>(makeSaveFolder(found->save));
    return std::nullopt;
}

std::optional<EndBeforeWindow> keepOutSecondCopy(RunningCopyGuard& guard,
                                                 const std::filesystem::path& saveFolder)
{
    switch (startOnFolder(guard)) {
    case StartOnFolder::Play:
        return std::nullopt;
    case StartOnFolder::RunningCopyRaised:
        return EndBeforeWindow{};
    case StartOnFolder::RunningCopySilent:
        break;
    }
    return EndBeforeWindow{alreadyRunningMessage(saveFolder), 0};
}

} // namespace ponipuramu
