/*
 * Makes the file's folder read-only, since renaming or deleting an entry needs write permission on
 * its folder; release restores 0755, once only.
 */
#include "unmovable_file.h"

#include "ordinary_player.h"

#include <sys/stat.h>

struct UnmovableFile::Hold {
    std::filesystem::path folder;
    bool held = true;
};

UnmovableFile::UnmovableFile(const std::filesystem::path& file)
    : hold_(std::make_unique<Hold>(Hold{file.parent_path()}))
{
    ownedByThePlayer(hold_->folder);
    ::chmod(hold_->folder.c_str(), 0555);
}

UnmovableFile::~UnmovableFile()
{
    release();
}

void UnmovableFile::release()
{
    if (hold_->held)
        ::chmod(hold_->folder.c_str(), 0755);
    hold_->held = false;
}
