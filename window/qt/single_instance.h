#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>

#include <filesystem>

class QWidget;

namespace ponipuramu {

// One running copy of the game for each save folder. The first start holds a lock file in the
// folder and listens for later starts; a later one asks it to bring its window to the front and
// ends without touching the save file.
class SingleInstance {
  public:
    explicit SingleInstance(const std::filesystem::path& saveFolder);

    // False when another running copy holds the save folder.
    bool isFirst() const { return first_; }
    // For a later start: asks the running copy to bring its window to the front; false when it
    // does not answer.
    bool raiseRunningCopy();
    // For the first copy: every later start brings this window to the front.
    void raiseOnRequest(QWidget& window);

  private:
    QLockFile lock_;
    QString serverName_;
    bool first_ = true;
    QLocalServer server_;
};

} // namespace ponipuramu
