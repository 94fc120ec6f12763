// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// When the drill tells libdbus not to launch a session bus: only where its launch could
// only fail. Real files and a real socket in a folder of the test's own.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <optional>

#include "platform/session_bus.h"

using sansu::platform::sessionBusLaunchCannotStart;

namespace {

// Checks the decision to forgo a session bus launch against real files. Each data row names a
// state of the runtime folder, a state of the launcher and whether an address is set; the test
// builds these in a fresh temporary folder and passes them to sessionBusLaunchCannotStart. The
// answer is expected to be true only when there is no address, no socket named bus and no
// executable launcher.
enum class Runtime { None, Empty, WithBusSocket, WithBusFile };
enum class Launcher { Missing, Executable, NotExecutable };

// A listening-free Unix socket bound at `path`, as a user's bus leaves one; closed with it.
class BoundSocket {
  public:
    // Binding creates the socket's file at the path. A failure is not thrown but kept for bound(),
    // which the test checks before going on.
    explicit BoundSocket(const QString& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The structure starts zeroed and the copy stops one byte short of the field, so the name
        // stays terminated.
        std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    // Closes the descriptor only; the file goes with the temporary folder.
    ~BoundSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    [[nodiscard]] bool bound() const { return bound_; }

  private:
    int fd_;
    bool bound_ = false;
};

// Permissions come last because the file must be writable while it is filled, even when it ends up
// read-only. The first step that fails makes the result false.
bool writeFile(const QString& path, QFile::Permissions permissions) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0 &&
           file.setPermissions(permissions);
}

}  // namespace

// Lets the enums serve as test data columns and be fetched back by type.
Q_DECLARE_METATYPE(Runtime)
Q_DECLARE_METATYPE(Launcher)

class TestSessionBusLaunch : public QObject {
    Q_OBJECT
  private slots:
    void onlyADoomedLaunchIsForgone_data() {
        QTest::addColumn<bool>("addressSet");
        QTest::addColumn<Runtime>("runtime");
        QTest::addColumn<Launcher>("launcher");
        QTest::addColumn<bool>("cannotStart");
        QTest::newRow("bare desk, no launcher")
            << false << Runtime::Empty << Launcher::Missing << true;
        QTest::newRow("no runtime folder, no launcher")
            << false << Runtime::None << Launcher::Missing << true;
        QTest::newRow("launcher only a file")
            << false << Runtime::Empty << Launcher::NotExecutable << true;
        QTest::newRow("launcher installed")
            << false << Runtime::Empty << Launcher::Executable << false;
        QTest::newRow("user bus in the runtime folder")
            << false << Runtime::WithBusSocket << Launcher::Missing << false;
        // Same name as the socket row but an ordinary file, so the kind of file decides, not its
        // presence.
        QTest::newRow("a file named bus is no bus")
            << false << Runtime::WithBusFile << Launcher::Missing << true;
        QTest::newRow("an address, even a dead one")
            << true << Runtime::Empty << Launcher::Missing << false;
    }
    void onlyADoomedLaunchIsForgone() {
        QFETCH(bool, addressSet);
        QFETCH(Runtime, runtime);
        QFETCH(Launcher, launcher);
        QFETCH(bool, cannotStart);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // No runtime folder is passed as an empty string; the temporary folder still exists, since
        // the launcher's path lies in it.
        const QString runtimeFolder = runtime == Runtime::None ? QString() : dir.path();
        // Declared out here so that the socket stays open until the answer has been compared.
        std::optional<BoundSocket> socket;
        if (runtime == Runtime::WithBusSocket) {
            socket.emplace(dir.filePath(QStringLiteral("bus")));
            QVERIFY(socket->bound());
        } else if (runtime == Runtime::WithBusFile) {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("bus")), QFile::ReadOwner));
        }
        // With a missing launcher the path is passed all the same, and names nothing.
        const QString launcherPath = dir.filePath(QStringLiteral("dbus-launch"));
        if (launcher == Launcher::Executable) {
            QVERIFY(writeFile(launcherPath, QFile::ReadOwner | QFile::ExeOwner));
        } else if (launcher == Launcher::NotExecutable) {
            QVERIFY(writeFile(launcherPath, QFile::ReadOwner | QFile::WriteOwner));
        }
        // Null stands for an address that is not set. The other one points to a path with no bus,
        // as being set is enough.
        const char* address = addressSet ? "unix:path=/nonexistent/bus" : nullptr;
        QCOMPARE(sessionBusLaunchCannotStart(address, runtimeFolder, launcherPath), cannotStart);
    }
};

// No window is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSessionBusLaunch)
#include "test_session_bus_launch.moc"
