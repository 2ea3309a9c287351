/*
 * Names the running copy after its user and folder, and turns the outcome of the guard's lock into
 * what a start does. Only a lock held by another copy prevents play; that copy is then asked to
 * raise its window.
 */
#include "single_instance.h"

#include <cstdio>

namespace ponipuramu {

std::string runningCopyName(const FolderIdentity& folder, std::uint64_t user)
{
    // The longest name fits: 11 characters of prefix, three numbers of up to 16 hex digits, two
    // dashes and the terminator make 62.
    char name[80];
    std::snprintf(name, sizeof name, "ponipuramu-%llx-%llx-%llx", static_cast<unsigned long long>(user),
                  static_cast<unsigned long long>(folder.device),
                  static_cast<unsigned long long>(folder.file));
    return name;
}

StartOnFolder startOnFolder(RunningCopyGuard& guard)
{
    switch (guard.lock()) {
    case RunningCopyGuard::Lock::Taken:
        return StartOnFolder::Play;
    case RunningCopyGuard::Lock::Unavailable:
        std::fprintf(stderr, "ponipuramu: playing without the guard against a second copy: %s\n",
                     guard.whyUnavailable().c_str());
        std::fflush(stderr);
        return StartOnFolder::Play;
    case RunningCopyGuard::Lock::HeldByRunningCopy:
        break;
    }
    return guard.askToRaise(runningCopyAnswerTime) ? StartOnFolder::RunningCopyRaised
                                                   : StartOnFolder::RunningCopySilent;
}

} // namespace ponipuramu
