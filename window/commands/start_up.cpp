/*
 * Runs the steps before the window in order and then the window, and turns the outcome into the
 * program's status. Each step gives nothing when the start may go on, or the box and status to end
 * with, and the first end given stops the rest. The guard comes before the trial read, so a start
 * beside a running copy ends without reading the save file.
 */
#include "start_up.h"

#include "already_running.h"
#include "failure_words.h"

#include "save/save_file.h"

namespace ponipuramu {

std::optional<EndBeforeWindow> prepareFolders(const Expected<GameFolders>& found)
{
    if (!found.ok())
        return EndBeforeWindow{sentence(found.error()), 1};
    // Set aside: the first save reports a folder that could not be made, with its reason.
    makeSaveFolder(found->save).ignore();
    return std::nullopt;
}

std::optional<EndBeforeWindow> keepOutSecondCopy(CopyGuard& guard, const std::filesystem::path& saveFolder)
{
    switch (startOnFolder(guard)) {
    case StartOnFolder::Play:
        return std::nullopt;
    case StartOnFolder::RunningCopyRaised:
        // An empty message with status 0: the running copy has answered, so this start ends
        // without a box and as a success.
        return EndBeforeWindow{};
    case StartOnFolder::RunningCopySilent:
        break;
    }
    return EndBeforeWindow{alreadyRunningMessage(saveFolder), 0};
}

std::optional<EndBeforeWindow> keepOffAnotherUsersPet(const std::filesystem::path& saveFolder)
{
    PetRecord probe;
    // Read only for its error: a success, or a failure other than Denied, lets the start go on,
    // and the record is dropped.
    const Expected<> read = LoadData(probe, HeldFolder(saveFolder));
    if (!read.failedAs(Error::Kind::Denied))
        return std::nullopt;
    return EndBeforeWindow{anotherUsersPetBox(read.error()), 1};
}

int startGame(StartingPlatform& platform)
{
    const auto endBeforeWindow = [&platform](const EndBeforeWindow& end) {
        if (!end.message.empty())
            platform.showStartMessage(end.message);
        return end.status;
    };
    const Expected<GameFolders> found = platform.lookUpFolders();
    if (const std::optional<EndBeforeWindow> end = prepareFolders(found))
        return endBeforeWindow(*end);
    CopyGuard& guard = platform.guardFolder(found->save);
    if (const std::optional<EndBeforeWindow> end = keepOutSecondCopy(guard, found->save))
        return endBeforeWindow(*end);
    if (const std::optional<EndBeforeWindow> end = keepOffAnotherUsersPet(found->save))
        return endBeforeWindow(*end);
    const WindowEnd end = platform.playInWindow(*found);
    // A pet lost at closing must not look like a clean end to whoever started the program.
    return end.finalSaveFailed ? 1 : end.status;
}

} // namespace ponipuramu
