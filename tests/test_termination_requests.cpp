// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM and SIGINT reach the program as a Qt signal from its event loop, never from
// inside the signal handler, and leave the process alive to end the way it chooses.
#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include "platform/termination_requests.h"

using sansu::platform::TerminationRequests;

namespace {

volatile std::sig_atomic_t earlierHandlerCalls = 0;
void earlierHandler(int /*signal*/) {
    earlierHandlerCalls = earlierHandlerCalls + 1;
}

}  // namespace

class TestTerminationRequests : public QObject {
    Q_OBJECT
  private slots:
    void arriveThroughTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void arriveThroughTheEventLoop() {
        QFETCH(int, signal);
        TerminationRequests requests;
        QSignalSpy spy(&requests, &TerminationRequests::requested);
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(spy.count(), 0);  // the handler itself emits nothing
        QVERIFY(spy.wait(2000));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);  // both requests, one answer

        QCOMPARE(std::raise(signal), 0);
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.count(), 2);
    }

    void restoreTheEarlierHandlingWhenGone_data() { arriveThroughTheEventLoop_data(); }
    void restoreTheEarlierHandlingWhenGone() {
        QFETCH(int, signal);
        struct sigaction mine {};
        mine.sa_handler = earlierHandler;
        sigemptyset(&mine.sa_mask);
        struct sigaction before {};
        QCOMPARE(::sigaction(signal, &mine, &before), 0);
        earlierHandlerCalls = 0;
        {
            TerminationRequests requests;
            QSignalSpy spy(&requests, &TerminationRequests::requested);
            QCOMPARE(std::raise(signal), 0);
            QVERIFY(spy.wait(2000));
            QCOMPARE(static_cast<int>(earlierHandlerCalls), 0);
        }
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(static_cast<int>(earlierHandlerCalls), 1);
        ::sigaction(signal, &before, nullptr);
    }
};

QTEST_MAIN(TestTerminationRequests)
#include "test_termination_requests.moc"
