#include "copy_guard.h"

#include "failure_words.h"

#include <cstdio>

namespace ponipuramu {

std::string copyGuardName(const FolderIdentity& folder, std::uint64_t user)
{
    char name[80];
    std::snprintf(name, sizeof name, "ponipuramu-%llx-%llx-%llx", static_cast<unsigned long long>(user),
                  static_cast<unsigned long long>(folder.device),
                  static_cast<unsigned long long>(folder.file));
    return name;
}

StartOnFolder startOnFolder(CopyGuard& guard)
{
    switch (guard.lock()) {
    case CopyGuard::Lock::Taken:
        return StartOnFolder::Play;
    case CopyGuard::Lock::Unavailable:
        std::fprintf(stderr, "ponipuramu: playing without the guard against a second copy: %s\n",
                     warningLine(guard.whyUnavailable()).c_str());
        std::fflush(stderr);
        return StartOnFolder::Play;
    case CopyGuard::Lock::HeldByRunningCopy:
        break;
    }
    return guard.askToRaise(runningCopyAnswerTime) ? StartOnFolder::RunningCopyRaised
                                                   : StartOnFolder::RunningCopySilent;
}

} // namespace ponipuramu
