#include "application.h"
#include "close_on_signals.h"
#include "close_when_destroyed.h"
#include "form1_window.h"
#include "save_when_display_lost.h"
#include "window_copy_guard.h"
#include "window/commands/start_up.h"
#include "window/system/game_folder_lookup.h"

#include <QApplication>
#include <QString>

#include <csignal>
#include <optional>

using namespace ponipuramu;

namespace {
// The game's start in Qt Widgets, with the Linux guard.
class QtStart final : public StartingPlatform {
  public:
    Expected<GameFolders> lookUpFolders() override { return lookUpGameFolders(); }
    CopyGuard& guardFolder(const std::filesystem::path& saveFolder) override
    {
        return guard_.emplace(saveFolder);
    }
    void showStartMessage(const std::string& message) override
    {
        showMessageBox(QString::fromStdString(message));
    }
    WindowEnd playInWindow(const GameFolders& folders) override
    {
        Form1Window window(folders);
        guard_->raiseOnRequest(window);
        window.start();
        // Only now: before start-up has read the save file there is nothing to save.
        closeOnSignals(window);
        closeWhenDestroyed(window);
        const SaveWhenDisplayLost saveWhenDisplayLost(window);
        const int status = QApplication::exec();
        return {status, window.form().finalSaveFailed()};
    }

  private:
    std::optional<WindowCopyGuard> guard_;
};
} // namespace

int main(int argc, char* argv[])
{
    // A standard error whose reader has gone (a closed terminal, a launcher that ended) costs the
    // game its warnings, not the pet: a write there fails instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    prepareEnvironment();
    QApplication app(argc, argv);
    prepareApplication();
    QtStart start;
    return startGame(start);
}
