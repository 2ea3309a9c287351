// One running copy for each save folder: later starts, from other processes, raise its window;
// a copy that was killed holds nothing; whatever lies in the folder, and whichever path names it,
// one lock on the folder that holds the save file decides.
#include "game.h"
#include "single_instance.h"
#include "stderr_capture.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ponipuramu;

namespace {

using Lock = RunningCopyGuard::Lock;

// A folder name in Shift-JIS bytes ("ポニ"), as a zip made on Windows unpacks it: no UTF-8.
const std::string shiftJisName = "\x83\x7c\x83\x6a";

// What a later start of the program does before its window, in a process of its own: 0 when
// the running copy brought its window to the front, 1 when it did not answer, 2 when it plays.
pid_t startLater(const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        SingleInstance later(folder);
        const StartOnFolder start = startOnFolder(later);
        std::_Exit(start == StartOnFolder::RunningCopyRaised   ? 0
                   : start == StartOnFolder::RunningCopySilent ? 1
                                                               : 2);
    }
    return child;
}

// The child's exit status once it has ended, with the event loop running meanwhile; -1 if it did
// not end normally within a generous bound.
int exitStatus(pid_t child)
{
    int status = 0;
    const QDeadlineTimer deadline(30000);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        QTest::qWait(10);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file type at a path, not following a link; 0 when nothing is there.
mode_t typeAt(const std::filesystem::path& path)
{
    struct stat seen {};
    return ::lstat(path.c_str(), &seen) == 0 ? seen.st_mode & S_IFMT : 0;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aLaterStartRestoresTheRunningWindowAndEnds_data()
    {
        QTest::addColumn<QByteArray>("linkName");
        QTest::newRow("the same path") << QByteArray();
        QTest::newRow("a link to the folder") << QByteArray("link");
        QTest::newRow("a link named in Shift-JIS bytes") << QByteArray::fromStdString(shiftJisName);
    }

    void aLaterStartRestoresTheRunningWindowAndEnds()
    {
        QFETCH(QByteArray, linkName);
        Game game(petFile("momo"));
        SingleInstance running(game.folder().path());
        QCOMPARE(running.lock(), Lock::Taken);
        running.raiseOnRequest(game.window());
        game.window().showMinimized();
        QVERIFY(game.window().isMinimized());

        TempFolder links;
        std::filesystem::path later = game.folder().path();
        if (!linkName.isEmpty()) {
            later = links.path() / linkName.toStdString();
            std::filesystem::create_directory_symlink(game.folder().path(), later);
        }
        QCOMPARE(exitStatus(startLater(later)), 0);
        QVERIFY(!game.window().isMinimized());
        QVERIFY(game.window().isVisible());
        QCOMPARE(game.saveFile(), petFile("momo"));
    }

    void eachFolderHasItsOwnCopy()
    {
        TempFolder one;
        TempFolder other;
        SingleInstance first(one.path());
        QCOMPARE(first.lock(), Lock::Taken);
        QCOMPARE(SingleInstance(other.path()).lock(), Lock::Taken);
        QCOMPARE(SingleInstance(one.path()).lock(), Lock::HeldByRunningCopy);
    }

    // However a save file is reached, the starts on it meet on the folder that really holds it.
    void everyPathToOneSaveFileMeetsOneLock_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a link to the folder") << "folder link";
        QTest::newRow("two folders whose save files link to one") << "file links";
        QTest::newRow("two folders whose save files link to one not yet made") << "links to a new file";
        QTest::newRow("a save file linked by a relative link") << "relative link";
        QTest::newRow("a folder named in Shift-JIS bytes") << "shift-jis";
    }

    void everyPathToOneSaveFileMeetsOneLock()
    {
        QFETCH(QString, how);
        TempFolder root;
        const std::filesystem::path saves = root.path() / "saves";
        std::filesystem::create_directory(saves);
        writeBytes(saves / "data.brizel", petFile("momo"));
        std::filesystem::path first = saves;
        std::filesystem::path later = root.path() / "other";
        if (how == "folder link") {
            std::filesystem::create_directory_symlink(saves, later);
        } else if (how == "file links" || how == "links to a new file") {
            if (how == "links to a new file")
                std::filesystem::remove(saves / "data.brizel");
            first = root.path() / "one";
            std::filesystem::create_directory(first);
            std::filesystem::create_symlink(saves / "data.brizel", first / "data.brizel");
            std::filesystem::create_directory(later);
            std::filesystem::create_symlink(saves / "data.brizel", later / "data.brizel");
        } else if (how == "relative link") {
            std::filesystem::create_directory(later);
            std::filesystem::create_symlink("../saves/data.brizel", later / "data.brizel");
        } else {
            first = later = root.path() / shiftJisName;
            std::filesystem::create_directory(first);
        }
        SingleInstance running(first);
        QCOMPARE(running.lock(), Lock::Taken);
        QCOMPARE(SingleInstance(later).lock(), Lock::HeldByRunningCopy);
    }

    // The lock is the folder's own, so whatever lies at the lock file's path of the older versions
    // keeps no one out and lets no second copy in, and it is left as it is.
    void whateverLiesAtTheOldLockPathDecidesNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("another machine's lock") << "other host";
        QTest::newRow("the lock of a process that is gone") << "stale";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to a device") << "device";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a folder") << "folder";
    }

    void whateverLiesAtTheOldLockPathDecidesNothing()
    {
        QFETCH(QString, what);
        TempFolder folder;
        folder.write("data.brizel", petFile("momo"));
        const std::filesystem::path lock = folder.path() / "data.brizel.lock";
        if (what == "empty")
            writeBytes(lock, "");
        else if (what == "garbage")
            writeBytes(lock, std::string("\xff\x00\x7f garbage\n\n\n", 14));
        else if (what == "other host")
            writeBytes(lock, "1\nponipuramu\nanother-machine\n");
        else if (what == "stale")
            writeBytes(lock, "999999999\nponipuramu\n" + QSysInfo::machineHostName().toStdString() + "\n");
        else if (what == "fifo")
            QCOMPARE(::mkfifo(lock.c_str(), 0600), 0);
        else if (what == "device")
            std::filesystem::create_symlink("/dev/zero", lock);
        else if (what == "dangling")
            std::filesystem::create_symlink(folder.path() / "nowhere", lock);
        else
            std::filesystem::create_directory(lock);
        const mode_t type = typeAt(lock);
        {
            SingleInstance running(folder.path());
            QCOMPARE(running.lock(), Lock::Taken);
            QCOMPARE(SingleInstance(folder.path()).lock(), Lock::HeldByRunningCopy);
        }
        QCOMPARE(typeAt(lock), type);
    }

    void aSecondStartIsKeptOutAfterEveryFileInTheFolderIsRemoved()
    {
        Game game(petFile("momo"));
        SingleInstance running(game.folder().path());
        QCOMPARE(running.lock(), Lock::Taken);
        for (const auto& entry : std::filesystem::directory_iterator(game.folder().path()))
            std::filesystem::remove_all(entry.path());
        QCOMPARE(SingleInstance(game.folder().path()).lock(), Lock::HeldByRunningCopy);
    }

    void whereNoLockCanBeTakenTheGamePlaysAndSaysWhyOnce()
    {
        TempFolder root;
        const std::filesystem::path gone = root.path() / "gone";
        StderrCapture capture;
        SingleInstance unguarded(gone);
        QCOMPARE(startOnFolder(unguarded), StartOnFolder::Play);
        const QStringList lines = capture.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QString::fromStdString(gone.string())), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(lines[0]));
    }

    // Anyone who may read the folder may flock it: another user's process must not keep the player
    // out, so the start plays and says why.
    void aLockOfAnotherUsersProcessKeepsNoPlayerOut()
    {
        if (::getuid() != 0)
            QSKIP("needs root, to hold the lock as another user");
        TempFolder root;
        std::filesystem::permissions(root.path(), std::filesystem::perms(0755));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t other = ::fork();
        if (other == 0) {
            const int folder = ::open(root.path().c_str(), O_RDONLY | O_DIRECTORY);
            const bool locked =
                ::setuid(65534) == 0 && folder >= 0 && ::flock(folder, LOCK_EX | LOCK_NB) == 0;
            if (::write(ready[1], locked ? "y" : "n", 1) == 1)
                ::pause();
            std::_Exit(1);
        }
        ::close(ready[1]);
        char locked = 0;
        QCOMPARE(::read(ready[0], &locked, 1), ssize_t{1});
        ::close(ready[0]);
        QCOMPARE(locked, 'y');

        StderrCapture capture;
        SingleInstance start(root.path());
        QCOMPARE(startOnFolder(start), StartOnFolder::Play);
        const QStringList lines = capture.lines();
        ::kill(other, SIGKILL);
        ::waitpid(other, nullptr, 0);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QStringLiteral("of another user")), qPrintable(lines[0]));
    }

    void aCopyKilledWhileRunningBlocksNoStart()
    {
        Game game(petFile("momo"));
        const pid_t killed = ::fork();
        if (killed == 0) {
            SingleInstance running(game.folder().path());
            std::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(killed, &status, 0), killed);
        QVERIFY(WIFSIGNALED(status));

        SingleInstance next(game.folder().path());
        QCOMPARE(next.lock(), Lock::Taken);
        // The killed copy's socket went with it, so this one listens under the same name.
        next.raiseOnRequest(game.window());
        game.window().showMinimized();
        QCOMPARE(exitStatus(startLater(game.folder().path())), 0);
        QVERIFY(!game.window().isMinimized());
    }
};

WIDGET_TEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
