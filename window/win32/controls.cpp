#include "controls.h"

#include <algorithm>

namespace ponipuramu {

int controlId(const ControlSpec& control)
{
    return firstControlId + static_cast<int>(&control - form1Controls().data());
}

const ControlSpec* findControl(int id)
{
    const auto controls = form1Controls();
    const int index = id - firstControlId;
    return index >= 0 && index < static_cast<int>(controls.size())
               ? &controls[static_cast<std::size_t>(index)]
               : nullptr;
}

int controlId(std::string_view name)
{
    const auto controls = form1Controls();
    const auto found = std::ranges::find(controls, name, &ControlSpec::name);
    return found == controls.end() ? 0 : controlId(*found);
}

} // namespace ponipuramu
