#include "window_place.h"

#include "save/whole_file.h"
#include "save/save_folder_names.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace ponipuramu {

namespace {

// One line: the left and the top edge, as "120 80".
std::optional<WindowPlace> placeFromText(std::string_view text)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    WindowPlace place;
    const char* end = text.data() + text.size();
    const auto left = std::from_chars(text.data(), end, place.left);
    if (left.ec != std::errc() || left.ptr == end || *left.ptr != ' ')
        return std::nullopt;
    const auto top = std::from_chars(left.ptr + 1, end, place.top);
    if (top.ec != std::errc() || top.ptr != end)
        return std::nullopt;
    return place;
}

long long overlap(const DesktopRect& a, const DesktopRect& b)
{
    const long long width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The square of the shortest distance between the two rectangles; 0 when they touch or overlap.
long long gap(const DesktopRect& a, const DesktopRect& b)
{
    const long long across = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const long long down = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return across * across + down * down;
}

// The frame's edge moved the least way to lie within the screen's span, or at the screen's edge
// where the frame is larger.
int within(int edge, int size, int screenEdge, int screenSize)
{
    return std::max(screenEdge, std::min(edge, screenEdge + screenSize - size));
}

} // namespace

std::optional<WindowPlace> loadWindowPlace(const HeldFolder& saveFolder)
{
    // Two numbers on a line; anything longer is not a place this program wrote.
    constexpr std::size_t longestPlace = 64;
    const Expected<std::string> file =
        readWholeFile(saveFolder.at(saveFolderNames::windowPlace), longestPlace);
    if (!file.ok())
        return std::nullopt;
    return placeFromText(*file);
}

void saveWindowPlace(const HeldFolder& saveFolder, WindowPlace place)
{
    // Set aside: a place not kept only means the platform's place at the next start.
    replaceWholeFile(saveFolder, saveFolderNames::windowPlace,
                     std::to_string(place.left) + " " + std::to_string(place.top) + "\n", AtALink::Replace)
        .ignore();
}

WindowPlace placeOnScreens(DesktopRect frame, std::span<const DesktopRect> screens)
{
    if (screens.empty())
        return {frame.left, frame.top};
    const auto closer = [&frame](const DesktopRect& a, const DesktopRect& b) {
        const long long overlapA = overlap(frame, a);
        const long long overlapB = overlap(frame, b);
        return overlapA != overlapB ? overlapA > overlapB : gap(frame, a) < gap(frame, b);
    };
    const DesktopRect& screen = *std::ranges::min_element(screens, closer);
    return {within(frame.left, frame.width, screen.left, screen.width),
            within(frame.top, frame.height, screen.top, screen.height)};
}

} // namespace ponipuramu
