/*
 * Turns rows of the control and menu tables into Win32 identifiers and back, adding or subtracting
 * a base from the row's index.
 */
#include "controls.h"

namespace ponipuramu {

namespace {
// The row at an index of a table; null past either end.
template <class Row> const Row* rowAt(std::span<const Row> rows, int index)
{
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)]
                                                               : nullptr;
}
} // namespace

int controlId(const ControlRow& control)
{
    return firstControlId + static_cast<int>(controlIndex(control));
}

int controlId(const ControlRole& role)
{
    return controlId(form1Control(role));
}

const ControlRow* findControl(int id)
{
    return rowAt(form1Controls(), id - firstControlId);
}

int menuId(const MenuItem& item)
{
    // The item must be a row of the menu table itself, not a copy, since its index comes from its
    // address.
    return firstMenuId + static_cast<int>(&item - form1Menu().data());
}

const MenuItem* findMenuItem(int id)
{
    return rowAt(form1Menu(), id - firstMenuId);
}

} // namespace ponipuramu
