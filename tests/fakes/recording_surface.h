#pragma once

#include "window/form1_controls.h"
#include "window/form_surface.h"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ponipuramu {

// A window that remembers every call in order and the state the calls left behind.
class RecordingSurface : public FormSurface {
  public:
    explicit RecordingSurface(std::filesystem::path folder = "/game") : folder(folder), saveFolder(folder) {}

    void showPicture(const PetPicture& shown) override
    {
        picture = shown;
        calls.push_back("picture " + pictureShown());
    }
    // The picture in short: "frame AGE LOOK FRAME", "dead" or "ending".
    std::string pictureShown() const
    {
        switch (picture.kind) {
        case PetPicture::Kind::Dead:
            return "dead";
        case PetPicture::Kind::Ending:
            return "ending";
        case PetPicture::Kind::Frame:
            break;
        }
        return "frame " + std::to_string(picture.age) + " " + std::to_string(picture.look) + " " +
               std::to_string(picture.frame);
    }
    void setLabel(Label label, const std::string& text) override
    {
        labels[label] = text;
        calls.push_back(std::string(labelName(label)) + " " + text);
    }
    void setFrameVisible(Frame frame, bool visible) override
    {
        frames[frame] = visible;
        calls.push_back(std::string(frameName(frame)) + (visible ? " shown" : " hidden"));
    }
    void setTimerEnabled(bool enabled) override
    {
        timer = enabled;
        calls.push_back(enabled ? "timer on" : "timer off");
    }
    std::string text1() const override { return text; }
    void setCaption(const std::string& text) override
    {
        caption = text;
        calls.push_back("caption " + text);
    }
    bool askYesNo(const std::string& question) override
    {
        calls.push_back("ask " + question);
        bool yes = answers.empty() ? false : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return yes;
    }
    void showMessage(const std::string& message) override
    {
        messages.push_back(message);
        calls.push_back("message " + message);
    }
    void endNow() override
    {
        ended = true;
        calls.push_back("end");
    }
    GameFolders folders() const override { return {folder, saveFolder}; }
    void callForAttention() override
    {
        ++attentionCalls;
        calls.push_back("attention");
    }
    std::optional<WindowPlace> windowPlace() const override { return place; }
    void moveWindow(WindowPlace to) override
    {
        place = to;
        calls.push_back("move " + std::to_string(to.left) + " " + std::to_string(to.top));
    }

    std::filesystem::path folder;     // holds kelo/
    std::filesystem::path saveFolder; // holds the save file
    std::vector<std::string> calls;
    PetPicture picture;
    std::map<Label, std::string> labels;
    std::map<Frame, bool> frames;
    bool timer = true; // Timer1 is enabled when the window is created
    std::string text;
    std::string caption;
    std::deque<bool> answers; // answers to the coming questions; No when none is left
    std::vector<std::string> messages;
    bool ended = false;
    int attentionCalls = 0;
    std::optional<WindowPlace> place; // none: a platform that places the window itself
};

} // namespace ponipuramu
