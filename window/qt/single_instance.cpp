#include "single_instance.h"

#include "save/save_file.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <system_error>

namespace ponipuramu {

namespace {
// How long a later start waits for the running copy to listen and to answer.
constexpr int answerMilliseconds = 5000;

QString lockFile(const std::filesystem::path& saveFolder)
{
    return QFile::decodeName(QByteArray::fromStdString(saveFilePath(saveFolder).native() + ".lock"));
}

// One name for every path that leads to the folder, short enough for a socket's address.
QString serverName(const std::filesystem::path& saveFolder)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(saveFolder, error);
    const std::string& bytes = (error ? saveFolder : canonical).native();
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
    return "ponipuramu-" + QString::fromLatin1(hash.toHex().left(32));
}

void bringToFront(QWidget& window)
{
    // Start-up shows the window only after it has read the save file, whose message may be up.
    if (window.isVisible()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    // An open question or message stays in front of its window.
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}
} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& saveFolder)
    : lock_(lockFile(saveFolder)), serverName_(serverName(saveFolder))
{
    // Held as long as the copy runs: only a lock whose process is gone is stale, however old.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock()) {
        // A folder that takes no lock file (a read-only one, say) takes no save either: play on.
        first_ = lock_.error() != QLockFile::LockFailedError;
        return;
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A killed copy leaves its socket behind; the lock tells that it is gone.
    QLocalServer::removeServer(serverName_);
    server_.listen(serverName_);
}

bool SingleInstance::raiseRunningCopy()
{
    QLocalSocket runningCopy;
    const QDeadlineTimer deadline(answerMilliseconds);
    // Started a moment after the running copy took the lock, this one may find it not yet listening.
    runningCopy.connectToServer(serverName_);
    while (!runningCopy.waitForConnected(static_cast<int>(deadline.remainingTime())) &&
           !deadline.hasExpired()) {
        QThread::msleep(100);
        runningCopy.connectToServer(serverName_);
    }
    // The running copy answers once its window is in front.
    return runningCopy.state() == QLocalSocket::ConnectedState &&
           runningCopy.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
}

void SingleInstance::raiseOnRequest(QWidget& window)
{
    QObject::connect(&server_, &QLocalServer::newConnection, &window, [this, &window] {
        while (QLocalSocket* laterStart = server_.nextPendingConnection()) {
            bringToFront(window);
            QObject::connect(laterStart, &QLocalSocket::disconnected, laterStart, &QObject::deleteLater);
            laterStart->write("!");
            laterStart->disconnectFromServer();
        }
    });
}

} // namespace ponipuramu
