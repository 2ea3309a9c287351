/*
 * Converts between table rows and Win32 identifiers by adding or subtracting a base, so no
 * separate map is kept.
 */
#include "controls.h"

#include <algorithm>

namespace ponipuramu {

namespace {
// The row at an index of a table; null past either end.
template <class Row> const Row* rowAt(std::span<const Row> rows, int index)
{
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}
} // namespace

int controlId(const ControlSpec& control)
{
    // The argument must be the table's own row, not a copy, because its address gives the index:
    // the third row gets 100 + 2 = 102.
    return firstControlId + static_cast<int>(&control - form1Controls().data());
}

const ControlSpec* findControl(int id)
{
    // An id below the base gives a negative index, 99 giving -1, and so null.
    return rowAt(form1Controls(), id - firstControlId);
}

int controlId(std::string_view name)
{
    const auto controls = form1Controls();
    const auto found = std::ranges::find(controls, name, &ControlSpec::name);
    return found == controls.end() ? 0 : controlId(*found);
}

int menuId(const MenuItem& item)
{
    return firstMenuId + static_cast<int>(&item - fileMenuItems().data());
}

const MenuItem* findMenuItem(int id)
{
    return rowAt(fileMenuItems(), id - firstMenuId);
}

} // namespace ponipuramu
