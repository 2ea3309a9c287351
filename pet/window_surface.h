#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The labels whose text the game sets.
enum class Label { Label1, Label2, Label9, Label11, Label12, Label13, Label14, Label15 };
constexpr std::size_t labelCount = static_cast<std::size_t>(Label::Label15) + 1;

// The three panels: main, status, naming.
enum class Frame { Frame1, Frame2, Frame3 };
constexpr std::size_t frameCount = static_cast<std::size_t>(Frame::Frame3) + 1;

// The named controls through which the game acts on its window. Each backend implements it
// with its own toolkit; tests implement it with a recording fake.
class WindowSurface {
  public:
    virtual ~WindowSurface() = default;

    // Image1 shows the picture the file holds now, stretched to its box (a backend may keep it
    // decoded while the file is unchanged).
    virtual void showPicture(const std::filesystem::path& file) = 0;
    virtual void setLabel(Label label, const std::string& text) = 0;
    virtual void setFrameVisible(Frame frame, bool visible) = 0;
    // Enabling Timer1 while it is enabled changes nothing.
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual std::string text1() const = 0;
    virtual void setCaption(const std::string& text) = 0;
};
