#pragma once

#include <filesystem>

// What the temporary files of saves need of the platform.
unsigned long currentProcessId();
bool processRunning(unsigned long process);

// A fresh name for this process's next temporary file beside the target.
std::filesystem::path newTemporaryFilePath(const std::filesystem::path& target);

// Removes what killed saves to the target left: a temporary file whose writer is no longer
// running, or is this very process, which writes one save at a time and has finished the last.
// Another running save's file stays, so saves at once never undo each other.
void removeStaleTemporaryFiles(const std::filesystem::path& target);
