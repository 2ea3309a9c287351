/*
 * Maps names to paths under reached_, and such paths back under path_ for messages.
 */
#include "save_folder.h"

namespace ponipuramu {

std::filesystem::path SaveFolder::place(const std::filesystem::path& name) const
{
    return reached_ / name;
}

std::filesystem::path SaveFolder::shown(const std::filesystem::path& place) const
{
    const std::filesystem::path inside = place.lexically_relative(reached_);
    // A place outside reached_ comes back as it is.
    if (inside.empty() || *inside.begin() == "..")
        return place;
    return path_ / inside;
}

} // namespace ponipuramu
