#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include "platform/single_instance.h"

namespace sansu::platform {
namespace {

constexpr int kWaitMs = 1000;
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";

// The desk is the X display; ":0" and ":0.0" name the same one.
QString deskName() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    if (display.endsWith(QLatin1String(".0"))) {
        display.chop(2);
    }
    return display;
}

// Abstract names are open to every user of the machine, unlike files: only a process of
// this user may answer for this user's run, or ask it to come to the front.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

}  // namespace

SingleInstance::SingleInstance(const QString& application, QObject* parent) : QObject(parent) {
    if (const QString desk = deskName(); !desk.isEmpty()) {
        name_ = QStringLiteral("%1-%2-%3").arg(application).arg(::getuid()).arg(desk);
    }
}

bool SingleInstance::alreadyRunning() {
    if (name_.isEmpty()) {
        return false;
    }
    // Two starts at once may both find no one; the one that loses the name asks the other.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (pingRunning()) {
            case Ping::Answered:
                return true;
            case Ping::Stranger:
                return false;  // someone else holds the name: run, unguarded
            case Ping::NoOne:
                break;
        }
        if (listen()) {
            return false;
        }
    }
    return false;
}

SingleInstance::Ping SingleInstance::pingRunning() {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMs)) {
        return Ping::NoOne;
    }
    if (!peerIsThisUser(socket)) {
        return Ping::Stranger;
    }
    socket.write(kRaise);
    socket.waitForBytesWritten(kWaitMs);
    // A run too busy to answer still holds the desk: this start ends either way.
    socket.waitForReadyRead(kWaitMs);
    return Ping::Answered;
}

bool SingleInstance::listen() {
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server->listen(name_)) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answerPings);
    return true;
}

void SingleInstance::answerPings() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kRaise) {
                emit activationRequested();
                socket->write(kRaised);
            }
            socket->disconnectFromServer();
        });
    }
}

}  // namespace sansu::platform
