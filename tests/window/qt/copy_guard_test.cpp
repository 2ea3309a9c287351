// One running copy for each save folder: later starts, from other processes, raise its window;
// a copy that was killed holds nothing; whatever lies in the folder, whichever path names it and
// whoever else locks it, one lock in the player's runtime folder, named from the folder that holds
// the save file, decides; nothing else at that lock's name counts, and the running copy lays its
// marks again when they are removed.
#include "game.h"
#include "window_copy_guard.h"
#include "stderr_capture.h"

#include <QDeadlineTimer>
#include <QTest>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ponipuramu;

namespace {

using Lock = CopyGuard::Lock;

// A folder name in Shift-JIS bytes ("ポニ"), as a zip made on Windows unpacks it: no UTF-8.
const std::string shiftJisName = "\x83\x7c\x83\x6a";

// What a later start of the program does before its window, in a process of its own: 0 when
// the running copy brought its window to the front, 1 when it did not answer, 2 when it plays.
pid_t startLater(const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        WindowCopyGuard later(folder);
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
    struct stat seen = {};
    return ::lstat(path.c_str(), &seen) == 0 ? seen.st_mode & S_IFMT : 0;
}

// A user with no files of its own, and another one, for the holders and players that are not root.
constexpr uid_t nobody = 65534;
constexpr uid_t otherNobody = 65533;

// A process of the user that takes an flock on the folder or file and holds it until it is killed;
// with handedToChild, the process that took it ends and leaves the lock to its child. The holder's
// id, once the lock is held.
pid_t holdLock(const std::filesystem::path& path, uid_t user, bool handedToChild)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        // A process group of its own, so that the child is killed with it.
        ::setpgid(0, 0);
        const int fd = ::open(path.c_str(), O_RDONLY);
        const bool locked =
            (user == 0 || ::setuid(user) == 0) && fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (handedToChild && ::fork() != 0)
            std::_Exit(0);
        if (::write(ready[1], locked ? "y" : "n", 1) == 1)
            ::pause();
        std::_Exit(1);
    }
    ::close(ready[1]);
    char locked = 0;
    const bool held = ::read(ready[0], &locked, 1) == 1 && locked == 'y';
    ::close(ready[0]);
    if (handedToChild)
        ::waitpid(holder, nullptr, 0);
    return held ? holder : -1;
}

// The user's runtime folder beside the folder, as a session makes it; empty when it cannot be made.
std::filesystem::path runtimeFolderOf(const std::filesystem::path& folder, uid_t user)
{
    std::filesystem::path runtime = folder.parent_path() / ("runtime-" + std::to_string(user));
    if (::mkdir(runtime.c_str(), 0700) != 0 ||
        (user != ::getuid() && ::chown(runtime.c_str(), user, user) != 0))
        return {};
    return runtime;
}

// What a player's two starts on the folder come to, in a process of that player's own (as the
// user, with the runtime folder given, optionally with /proc mounted hidepid=2 as hardened
// systems do): 0 when the first takes the guard and the second finds it held, 1 when the first
// does not take it, 2 when the second does not find it held, 3 when the set-up failed, and
// mountRefused when this system lets no /proc be mounted (as in some containers).
constexpr int mountRefused = 6;
int twoStartsOfAPlayer(const std::filesystem::path& folder, const std::filesystem::path& runtime, uid_t user,
                       bool hidepid)
{
    const pid_t player = ::fork();
    if (player == 0) {
        if (runtime.empty() || ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1) != 0)
            std::_Exit(3);
        if (hidepid && (::unshare(CLONE_NEWNS) != 0 ||
                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        ::mount("proc", "/proc", "proc", 0, "hidepid=2") != 0))
            std::_Exit(mountRefused);
        if (user != ::getuid() && (::setgid(user) != 0 || ::setuid(user) != 0))
            std::_Exit(3);
        WindowCopyGuard first(folder);
        if (first.lock() != Lock::Taken)
            std::_Exit(1);
        std::_Exit(WindowCopyGuard(folder).lock() == Lock::HeldByRunningCopy ? 0 : 2);
    }
    int status = 0;
    ::waitpid(player, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The name of the guard's lock file of the user's starts on the folder, in the runtime folder.
std::filesystem::path lockFileOf(const std::filesystem::path& folder, const std::filesystem::path& runtime,
                                 uid_t user)
{
    struct stat identity = {};
    ::stat(folder.c_str(), &identity);
    return runtime / (copyGuardName({identity.st_dev, identity.st_ino}, user) + ".lock");
}

// Whether a process holds the flock of the file at the path.
bool lockedAt(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (fd >= 0)
        ::close(fd);
    return locked;
}

bool stickyAt(const std::filesystem::path& path)
{
    struct stat seen = {};
    return ::lstat(path.c_str(), &seen) == 0 && (seen.st_mode & S_ISVTX);
}

// A socket bound at the path and left there, as a program leaves one it did not remove.
bool leaveSocketAt(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

class CopyGuardTest : public QObject {
    Q_OBJECT

  private slots:
    // The player's runtime folder, as a session gives it, for every start of this test.
    void initTestCase()
    {
        std::filesystem::permissions(runtime_.path(), std::filesystem::perms(0700));
        QCOMPARE(::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1), 0);
    }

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
        WindowCopyGuard running(game.folder().path());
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

    // A running copy that cannot show its window (hidden while its close runs) does not answer,
    // so the later start says that the game is running instead of ending silently.
    void aRunningCopyWithoutItsWindowLeavesTheLaterStartToSaySo()
    {
        Game game(petFile("momo"));
        WindowCopyGuard running(game.folder().path());
        QCOMPARE(running.lock(), Lock::Taken);
        running.raiseOnRequest(game.window());
        game.window().hide();
        QCOMPARE(exitStatus(startLater(game.folder().path())), 1);
    }

    void eachFolderHasItsOwnCopy()
    {
        TempFolder one;
        TempFolder other;
        WindowCopyGuard first(one.path());
        QCOMPARE(first.lock(), Lock::Taken);
        QCOMPARE(WindowCopyGuard(other.path()).lock(), Lock::Taken);
        QCOMPARE(WindowCopyGuard(one.path()).lock(), Lock::HeldByRunningCopy);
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
        WindowCopyGuard running(first);
        QCOMPARE(running.lock(), Lock::Taken);
        QCOMPARE(WindowCopyGuard(later).lock(), Lock::HeldByRunningCopy);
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
            WindowCopyGuard running(folder.path());
            QCOMPARE(running.lock(), Lock::Taken);
            QCOMPARE(WindowCopyGuard(folder.path()).lock(), Lock::HeldByRunningCopy);
        }
        QCOMPARE(typeAt(lock), type);
    }

    void aSecondStartIsKeptOutAfterEveryFileInTheFolderIsRemoved()
    {
        Game game(petFile("momo"));
        WindowCopyGuard running(game.folder().path());
        QCOMPARE(running.lock(), Lock::Taken);
        for (const auto& entry : std::filesystem::directory_iterator(game.folder().path()))
            std::filesystem::remove_all(entry.path());
        QCOMPARE(WindowCopyGuard(game.folder().path()).lock(), Lock::HeldByRunningCopy);
    }

    void whereNoLockCanBeTakenTheGamePlaysAndSaysWhyOnce()
    {
        TempFolder root;
        const std::filesystem::path gone = root.path() / "gone";
        StderrCapture capture;
        WindowCopyGuard unguarded(gone);
        QCOMPARE(startOnFolder(unguarded), StartOnFolder::Play);
        const QStringList lines = capture.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QString::fromStdString(gone.string())), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(lines[0]));
    }

    // The guard is the player's alone: whoever else locks the save folder, however /proc shows
    // the holders and whether the folder may be listed, a player's first start takes it and the
    // second is kept out.
    void theGuardIsThePlayersAlone_data()
    {
        QTest::addColumn<uint>("holder");        // the user whose process locks the folder
        QTest::addColumn<bool>("handedToChild"); // that process ended and left the lock to its child
        QTest::addColumn<uint>("player");
        QTest::addColumn<bool>("hidepid");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<bool>("onBtrfs"); // the folder on btrfs, whose devices /proc/locks names otherwise
        QTest::newRow("another user's lock") << uint(nobody) << false << 0u << false << 0755u << false;
        QTest::newRow("another user's lock left to a child")
            << uint(nobody) << true << 0u << false << 0755u << false;
        QTest::newRow("another user's lock on btrfs")
            << uint(nobody) << false << 0u << false << 0755u << true;
        QTest::newRow("another user's lock, /proc with hidepid=2")
            << uint(otherNobody) << false << uint(nobody) << true << 0777u << false;
        QTest::newRow("the player's own backup job's lock") << 0u << false << 0u << false << 0755u << false;
        QTest::newRow("a folder that may not be listed")
            << uint(-1) << false << uint(nobody) << false << 0333u << false;
    }

    void theGuardIsThePlayersAlone()
    {
        if (::getuid() != 0)
            QSKIP("needs root, to act as other users and to mount /proc");
        QFETCH(uint, holder);
        QFETCH(bool, handedToChild);
        QFETCH(uint, player);
        QFETCH(bool, hidepid);
        QFETCH(uint, folderMode);
        QFETCH(bool, onBtrfs);
        TempFolder root;
        std::filesystem::permissions(root.path(), std::filesystem::perms(0755));
        const std::filesystem::path folder = root.path() / "saves";
        std::filesystem::create_directory(folder);
        const std::filesystem::path image = root.path() / "btrfs.img";
        if (onBtrfs) {
            if (std::system("command -v mkfs.btrfs >/dev/null") != 0)
                QSKIP("needs mkfs.btrfs (btrfs-progs)");
            const std::string make = "truncate -s 128M '" + image.string() + "' && mkfs.btrfs -q '" +
                                     image.string() + "' >/dev/null";
            QCOMPARE(std::system(make.c_str()), 0);
        }
        // The folder is mounted in a mount namespace of the row's own, where its processes run.
        const pid_t row = ::fork();
        if (row == 0) {
            const std::string mount = "mount -o loop '" + image.string() + "' '" + folder.string() + "'";
            if (onBtrfs && (::unshare(CLONE_NEWNS) != 0 ||
                            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                            std::system(mount.c_str()) != 0))
                std::_Exit(mountRefused);
            if (::chown(folder.c_str(), player, player) != 0 || ::chmod(folder.c_str(), folderMode) != 0)
                std::_Exit(3);
            const pid_t held = holder == uint(-1) ? 0 : holdLock(folder, holder, handedToChild);
            const int starts =
                held >= 0 ? twoStartsOfAPlayer(folder, runtimeFolderOf(folder, player), player, hidepid) : 3;
            if (held > 0)
                ::kill(-held, SIGKILL);
            std::_Exit(starts);
        }
        int status = 0;
        QCOMPARE(::waitpid(row, &status, 0), row);
        const int starts = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (starts == mountRefused)
            QSKIP("this system lets no file system be mounted in a private namespace (a loop device, /proc)");
        QCOMPARE(starts, 0);
    }

    // Without a runtime folder of the player's alone there is no place for a guard that no one
    // else can take: the game is played without one and says why once.
    void withoutARuntimeFolderOfThePlayersTheGamePlaysAndSaysWhyOnce_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("why");
        QTest::newRow("not set") << "unset"
                                 << "XDG_RUNTIME_DIR is not set";
        QTest::newRow("a relative path") << "relative"
                                         << "not an absolute path";
        QTest::newRow("no folder there") << "missing" << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("open to other users") << "0755"
                                             << "open to other users (mode 0755)";
        QTest::newRow("another user's") << "other"
                                        << "owned by another user";
    }

    void withoutARuntimeFolderOfThePlayersTheGamePlaysAndSaysWhyOnce()
    {
        QFETCH(QString, what);
        QFETCH(QString, why);
        TempFolder saves;
        TempFolder runtime;
        std::filesystem::permissions(runtime.path(), std::filesystem::perms(what == "0755" ? 0755 : 0700));
        if (what == "other") {
            if (::getuid() != 0)
                QSKIP("needs root, to give the folder to another user");
            QCOMPARE(::chown(runtime.path().c_str(), nobody, nobody), 0);
        }
        const std::string path = what == "relative"  ? "runtime"
                                 : what == "missing" ? (runtime.path() / "gone").string()
                                                     : runtime.path().string();
        if (what == "unset")
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        StderrCapture capture;
        WindowCopyGuard unguarded(saves.path());
        const StartOnFolder start = startOnFolder(unguarded);
        const QStringList lines = capture.lines();
        ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
        QCOMPARE(start, StartOnFolder::Play);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(why), qPrintable(lines[0]));
        QVERIFY(std::filesystem::is_empty(runtime.path()));
    }

    // Only the player's own regular file at the lock's name is the lock: anything else there (left by
    // another program, by hand, or by another user while the runtime folder was open to others)
    // is cleared and the lock laid, so that it neither unguards the player's starts nor keeps
    // them out, and what a link leads to is left as it is.
    void whateverLiesAtTheLocksNameIsClearedAndTheLockLaid_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder with a file in it") << "folder";
        QTest::newRow("a link to a file of the player's") << "link";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("another program's socket") << "socket";
        QTest::newRow("a file of the player's that the player may not open") << "unreadable";
        QTest::newRow("another user's file") << "other";
        QTest::newRow("another user's file, locked by that user's process") << "other locked";
    }

    void whateverLiesAtTheLocksNameIsClearedAndTheLockLaid()
    {
        QFETCH(QString, what);
        const bool root = ::getuid() == 0;
        if (what.startsWith("other") && !root)
            QSKIP("needs root, to leave a file of another user's");
        // As root the player is another user, for whom a file may be unreadable.
        const uid_t player = root ? nobody : ::getuid();
        TempFolder top;
        std::filesystem::permissions(top.path(), std::filesystem::perms(0755));
        const std::filesystem::path folder = top.path() / "saves";
        const std::filesystem::path privateFile = top.path() / "private";
        std::filesystem::create_directory(folder);
        writeBytes(privateFile, "the player's own");
        QCOMPARE(::chmod(privateFile.c_str(), 0600), 0);
        const std::filesystem::path runtime = runtimeFolderOf(folder, player);
        QVERIFY(!runtime.empty());
        const std::filesystem::path lock = lockFileOf(folder, runtime, player);
        if (what == "folder") {
            std::filesystem::create_directory(lock);
            writeBytes(lock / "inside", "x");
        } else if (what == "link") {
            std::filesystem::create_symlink(privateFile, lock);
        } else if (what == "dangling") {
            std::filesystem::create_symlink(top.path() / "nowhere", lock);
        } else if (what == "fifo") {
            QCOMPARE(::mkfifo(lock.c_str(), 0600), 0);
        } else if (what == "socket") {
            QVERIFY(leaveSocketAt(lock));
        } else {
            writeBytes(lock, "");
            QCOMPARE(::chmod(lock.c_str(), what == "unreadable" ? 0 : what == "other" ? 0600 : 0666), 0);
        }
        QCOMPARE(::lchown(lock.c_str(), what.startsWith("other") ? otherNobody : player, -1), 0);
        QCOMPARE(::lchown(folder.c_str(), player, -1), 0);
        QCOMPARE(::lchown(privateFile.c_str(), player, -1), 0);
        const pid_t holder = what == "other locked" ? holdLock(lock, otherNobody, false) : 0;
        QVERIFY(holder >= 0);
        const int starts = twoStartsOfAPlayer(folder, runtime, player, false);
        if (holder > 0)
            ::kill(-holder, SIGKILL);
        QCOMPARE(starts, 0);
        struct stat laid = {};
        QCOMPARE(::lstat(lock.c_str(), &laid), 0);
        QVERIFY(S_ISREG(laid.st_mode));
        QCOMPARE(laid.st_uid, player);
        QCOMPARE(readBytes(privateFile), std::string("the player's own"));
    }

    // Starts at once that find something at the lock's name clear it once between them: none
    // removes the lock another has laid meanwhile, so one of them takes it and every other
    // finds it held.
    void startsAtOnceClearWhatLiesAtTheLocksNameOnce()
    {
        constexpr int rounds = 40;
        constexpr int starts = 6;
        TempFolder runtime;
        std::filesystem::permissions(runtime.path(), std::filesystem::perms(0700));
        for (int round = 0; round < rounds; ++round) {
            TempFolder folder;
            const std::filesystem::path lock = lockFileOf(folder.path(), runtime.path(), ::getuid());
            std::filesystem::remove_all(lock); // an earlier round's, whose folder had the same inode
            if (round % 2)
                std::filesystem::create_symlink(folder.path() / "nowhere", lock);
            else
                std::filesystem::create_directory(lock);
            std::array<int, 2> go{}, results{}, end{};
            QCOMPARE(::pipe(go.data()), 0);
            QCOMPARE(::pipe(results.data()), 0);
            QCOMPARE(::pipe(end.data()), 0);
            std::vector<pid_t> children;
            for (int start = 0; start < starts; ++start) {
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(go[1]);
                    ::close(end[1]);
                    char byte = 0;
                    if (::read(go[0], &byte, 1) != 0 ||
                        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1) != 0)
                        std::_Exit(1);
                    // Each holds what it took until every one has tried.
                    const WindowCopyGuard copy(folder.path());
                    const char took = copy.lock() == Lock::Taken               ? 'T'
                                      : copy.lock() == Lock::HeldByRunningCopy ? 'H'
                                                                               : 'U';
                    std::_Exit(::write(results[1], &took, 1) == 1 && ::read(end[0], &byte, 1) == 0 ? 0 : 1);
                }
                children.push_back(child);
            }
            ::close(go[0]);
            ::close(go[1]); // every start goes at once
            ::close(results[1]);
            std::string took;
            char byte = 0;
            while (took.size() < starts && ::read(results[0], &byte, 1) == 1)
                took += byte;
            ::close(results[0]);
            ::close(end[0]);
            ::close(end[1]);
            for (const pid_t child : children)
                ::waitpid(child, nullptr, 0);
            std::ranges::sort(took);
            QCOMPARE(QString::fromStdString(took), QString("HHHHHT"));
        }
    }

    // The marks lie in the runtime folder, never in the save folder; the socket goes with the copy.
    void theMarksLieInTheRuntimeFolder()
    {
        TempFolder saves;
        {
            WindowCopyGuard running(saves.path());
            QCOMPARE(running.lock(), Lock::Taken);
            QVERIFY(std::filesystem::is_empty(saves.path()));
            int sockets = 0;
            for (const auto& entry : std::filesystem::directory_iterator(runtime_.path()))
                sockets += entry.is_socket();
            QCOMPARE(sockets, 1);
        }
        for (const auto& entry : std::filesystem::directory_iterator(runtime_.path()))
            QVERIFY2(!entry.is_socket(), entry.path().c_str());
    }

    // The marks carry the sticky bit, which keeps a clean-up of the runtime folder from them.
    void theMarksCarryTheStickyBit()
    {
        TempFolder saves;
        WindowCopyGuard running(saves.path());
        QCOMPARE(running.lock(), Lock::Taken);
        const std::filesystem::path lock = lockFileOf(saves.path(), runtime_.path(), ::getuid());
        QVERIFY(stickyAt(lock));
        QVERIFY(stickyAt(std::filesystem::path(lock).replace_extension(".socket")));
    }

    // A running copy whose marks are removed or replaced lays them again at once, so that a later
    // start is still kept out and brings its window to the front.
    void aRunningCopyLaysItsMarksAgainWhenTheyAreRemoved_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("the lock file removed") << "remove lock";
        QTest::newRow("another file renamed over the lock file") << "rename over lock";
        QTest::newRow("the lock file replaced by a folder") << "folder at lock";
        QTest::newRow("the socket removed") << "remove socket";
        QTest::newRow("the runtime folder emptied") << "empty";
    }

    void aRunningCopyLaysItsMarksAgainWhenTheyAreRemoved()
    {
        QFETCH(QString, what);
        Game game(petFile("momo"));
        WindowCopyGuard running(game.folder().path());
        QCOMPARE(running.lock(), Lock::Taken);
        running.raiseOnRequest(game.window());
        game.window().showMinimized();
        const std::filesystem::path lock = lockFileOf(game.folder().path(), runtime_.path(), ::getuid());
        const std::filesystem::path socket = std::filesystem::path(lock).replace_extension(".socket");
        if (what == "remove lock") {
            std::filesystem::remove(lock);
        } else if (what == "rename over lock") {
            writeBytes(runtime_.path() / "other", "");
            std::filesystem::rename(runtime_.path() / "other", lock);
        } else if (what == "folder at lock") {
            std::filesystem::remove(lock);
            std::filesystem::create_directory(lock);
        } else if (what == "remove socket") {
            std::filesystem::remove(socket);
        } else {
            for (const auto& entry : std::filesystem::directory_iterator(runtime_.path()))
                std::filesystem::remove_all(entry.path());
        }
        // The copy hears of it from its event loop; the later start comes after.
        QTRY_VERIFY_WITH_TIMEOUT(lockedAt(lock) && typeAt(socket) == S_IFSOCK, 10000);
        QVERIFY(stickyAt(lock) && stickyAt(socket));
        QCOMPARE(exitStatus(startLater(game.folder().path())), 0);
        QVERIFY(!game.window().isMinimized());
    }

    void aCopyKilledWhileRunningBlocksNoStart()
    {
        Game game(petFile("momo"));
        const pid_t killed = ::fork();
        if (killed == 0) {
            WindowCopyGuard running(game.folder().path());
            std::raise(SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(killed, &status, 0), killed);
        QVERIFY(WIFSIGNALED(status));

        WindowCopyGuard next(game.folder().path());
        QCOMPARE(next.lock(), Lock::Taken);
        // The killed copy's socket went with it, so this one listens under the same name.
        next.raiseOnRequest(game.window());
        game.window().showMinimized();
        QCOMPARE(exitStatus(startLater(game.folder().path())), 0);
        QVERIFY(!game.window().isMinimized());
    }

  private:
    TempFolder runtime_;
};

WIDGET_TEST_MAIN(CopyGuardTest)
#include "copy_guard_test.moc"
