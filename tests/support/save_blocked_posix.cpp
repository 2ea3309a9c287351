/*
 * Lowers the process's soft file-size limit to 8 bytes and restores it on destruction.
 */
#include "save_blocked.h"

#include <sys/resource.h>

#include <csignal>

struct SaveBlocked::Block {
    rlimit old{};
    void (*oldSignal)(int) = nullptr;
};

SaveBlocked::SaveBlocked(const std::filesystem::path&) : block_(std::make_unique<Block>())
{
    ::getrlimit(RLIMIT_FSIZE, &block_->old);
    // Left at its default, SIGXFSZ would kill the process instead of letting the write fail.
    block_->oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = block_->old;
    small.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

SaveBlocked::~SaveBlocked()
{
    ::setrlimit(RLIMIT_FSIZE, &block_->old);
    std::signal(SIGXFSZ, block_->oldSignal);
}
