#include "controls.h"

#include <algorithm>

Rgb panelBackground(Frame frame)
{
    switch (frame) {
    case Frame::Frame2:
        return {192, 255, 192}; // light green
    case Frame::Frame3:
        return {255, 192, 128}; // light orange
    case Frame::Frame1:
        break;
    }
    return formBackground;
}

LookStyle lookStyle(Look look)
{
    switch (look) {
    case Look::NameBox:
        return {.white = true, .border = true};
    case Look::NumberBox:
        return {.white = true, .border = true, .rightAligned = true};
    case Look::ValueBox:
        return {.white = true, .border = true, .rightAligned = true, .blackText = true};
    case Look::MessageLine:
        return {.white = true};
    case Look::Heading:
        return {.font = FontKind::LargeBold};
    case Look::NameEntry:
        return {.white = true, .font = FontKind::Large};
    case Look::Caption:
    case Look::PinkButton:
    case Look::PlainButton:
    case Look::Picture:
        break;
    }
    return {};
}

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

int labelControlId(Label label)
{
    switch (label) {
    case Label::Label1:
        return controlId("Label1");
    case Label::Label2:
        return controlId("Label2");
    case Label::Label9:
        return controlId("Label9");
    case Label::Label11:
        return controlId("Label11");
    case Label::Label12:
        return controlId("Label12");
    case Label::Label13:
        return controlId("Label13");
    case Label::Label14:
        return controlId("Label14");
    case Label::Label15:
        return controlId("Label15");
    }
    return 0;
}
