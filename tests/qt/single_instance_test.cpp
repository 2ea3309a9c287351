// One running copy for each save folder: later starts, from other processes, raise its window;
// a copy that was killed holds nothing.
#include "game.h"
#include "single_instance.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace ponipuramu;

namespace {

// What a later start of the program does before its window, in a process of its own: 0 when
// the running copy brought its window to the front, 1 when it did not answer, 2 when the folder
// was free.
pid_t startLater(const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        SingleInstance later(folder);
        std::_Exit(later.isFirst() ? 2 : later.raiseRunningCopy() ? 0 : 1);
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

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void aLaterStartRestoresTheRunningWindowAndEnds_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the same path") << false;
        QTest::newRow("a link to the folder") << true;
    }

    void aLaterStartRestoresTheRunningWindowAndEnds()
    {
        QFETCH(bool, throughLink);
        Game game(petFile("momo"));
        SingleInstance running(game.folder().path());
        QVERIFY(running.isFirst());
        running.raiseOnRequest(game.window());
        game.window().showMinimized();
        QVERIFY(game.window().isMinimized());

        TempFolder links;
        const std::filesystem::path link = links.path() / "link";
        std::filesystem::create_directory_symlink(game.folder().path(), link);
        QCOMPARE(exitStatus(startLater(throughLink ? link : game.folder().path())), 0);
        QVERIFY(!game.window().isMinimized());
        QVERIFY(game.window().isVisible());
        QCOMPARE(game.saveFile(), petFile("momo"));
    }

    void eachFolderHasItsOwnCopy()
    {
        TempFolder one;
        TempFolder other;
        SingleInstance first(one.path());
        QVERIFY(first.isFirst());
        QVERIFY(SingleInstance(other.path()).isFirst());
        QVERIFY(!SingleInstance(one.path()).isFirst());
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
        QVERIFY(game.folder().exists("data.brizel.lock"));

        SingleInstance next(game.folder().path());
        QVERIFY(next.isFirst());
        // Its socket left behind by the killed copy, too, is taken over.
        next.raiseOnRequest(game.window());
        game.window().showMinimized();
        QCOMPARE(exitStatus(startLater(game.folder().path())), 0);
        QVERIFY(!game.window().isMinimized());
    }
};

WIDGET_TEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
