#pragma once

#include "pet/window_surface.h"
#include "support/window_printers.h"
#include "window/commands/command_surface.h"
#include "window/commands/desktop_surface.h"
#include "window/commands/game_folders.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ponipuramu {

// A window in all three of its roles, which keeps the state its calls leave behind and what each
// box asked or told (with whether the clock ran meanwhile, which takes more than one role to see).
class RecordingSurface : public WindowSurface, public CommandSurface, public DesktopSurface {
  public:
    explicit RecordingSurface(const std::filesystem::path& folder = "/game")
        : folder(folder), saveFolder(folder)
    {
    }

    void showPicture(const PetPicture& shown) override { picture = shown; }
    // The picture in short: "frame AGE LOOK FRAME", "dead", "ending", or "none" before any.
    std::string pictureShown() const
    {
        if (!picture)
            return "none";
        switch (picture->kind) {
        case PetPicture::Kind::Dead:
            return "dead";
        case PetPicture::Kind::Ending:
            return "ending";
        case PetPicture::Kind::Frame:
            break;
        }
        return "frame " + std::to_string(picture->age) + " " + std::to_string(picture->shape) + " " +
               std::to_string(picture->frame);
    }
    void setLabel(Label label, const std::string& text) override { labels[label] = text; }
    void setPanelVisible(Panel panel, bool visible) override { panels[panel] = visible; }
    void setTimerEnabled(bool enabled) override { timer = enabled; }
    std::string typedName() const override { return typed; }
    void setCaption(const std::string& text) override { caption = text; }
    bool askYesNo(const std::string& question) override
    {
        questions.push_back(question);
        clockAtBoxes.push_back(timer);
        bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    void showMessage(const std::string& message) override
    {
        messages.push_back(message);
        clockAtBoxes.push_back(timer);
    }
    void endNow() override { ended = true; }
    // The folders that a Form1 on this window is given.
    GameFolders folders() const { return {folder, saveFolder}; }
    void callForAttention() override { ++attentionCalls; }
    std::optional<WindowPlace> windowPlace() const override { return place; }
    void moveWindow(WindowPlace to) override { place = to; }

    std::filesystem::path folder;     // holds kelo/
    std::filesystem::path saveFolder; // holds the save file
    std::optional<PetPicture> picture;
    std::map<Label, std::string> labels;
    std::map<Panel, bool> panels;
    bool timer = true; // Timer1 is enabled when the window is created
    std::string typed; // in the naming panel's box
    std::string caption;
    std::deque<bool> answers; // answers to the coming questions; No when none is left
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<bool> clockAtBoxes; // whether Timer1 ran while each box, question or message, was open
    bool ended = false;
    int attentionCalls = 0;
    std::optional<WindowPlace> place; // none: a platform that places the window itself
};

} // namespace ponipuramu
