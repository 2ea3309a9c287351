/*
 * Joins names to the path the folder is reached under, and maps such paths back for messages.
 */
#include "held_folder.h"

namespace ponipuramu {

std::filesystem::path HeldFolder::at(const std::filesystem::path& name) const
{
    return reached_ / name;
}

std::filesystem::path HeldFolder::shown(const std::filesystem::path& reached) const
{
    const std::filesystem::path inside = reached.lexically_relative(reached_);
    // A path outside the folder stays unchanged.
    if (inside.empty() || *inside.begin() == "..")
        return reached;
    return path_ / inside;
}

} // namespace ponipuramu
