#pragma once

#include <filesystem>

namespace ponipuramu {

// What the temporary files of saves need of the platform.
unsigned long currentProcessId();
bool processRunning(unsigned long process);

// The temporary files of saves to the target carry the writer's process id, so that a later save
// can tell the leftover of a killed save (removed) from the file of a save running at the same
// time (kept): "<name>.tmp.<process>.<random>". Older versions used "<name>.tmp" alone.
std::filesystem::path temporaryFilePath(const std::filesystem::path& target, unsigned long process,
                                        unsigned random);

// A fresh name for this process's next temporary file beside the target.
std::filesystem::path newTemporaryFilePath(const std::filesystem::path& target);

// Removes what killed saves to the target left: a temporary file whose writer is no longer
// running, or is this very process, which writes one save at a time and has finished the last.
// Another running save's file stays, so saves at once never undo each other.
void removeStaleTemporaryFiles(const std::filesystem::path& target);

} // namespace ponipuramu
