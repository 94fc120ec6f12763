// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X server was asked ahead, on a thread, as the drill asks it while its window is
// built. The atom a Japanese window title is encoded with is then answered from Xlib's own
// record, with no request to the server. The arrow over a window shown afterwards is still
// the desktop theme's arrow at the theme's size, as the X server shows it (read back through
// XFIXES), not the server's core-font arrow or another size; the theme's own image comes
// from libXcursor, asked only once the window shows its arrow.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/xlib_answers.h"
#include "support/real_window.h"
#include "support/server_pointer.h"
// Xlib last: its macros (None, Bool, Status) break Qt headers included after them.
#include <X11/Xcursor/Xcursor.h>

using sansu::test::ServerPointer;

namespace {

// The theme's arrow at the display's pointer size, premultiplied ARGB as the server keeps it.
std::optional<ServerPointer::Cursor> themeArrow(Display* display) {
    XcursorImage* image = XcursorLibraryLoadImage("left_ptr", XcursorGetTheme(display),
                                                  XcursorGetDefaultSize(display));
    if (image == nullptr) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(image->width);
    const auto height = static_cast<int>(image->height);
    ServerPointer::Cursor arrow{
        QSize(width, height), QPoint(static_cast<int>(image->xhot), static_cast<int>(image->yhot)),
        QImage(reinterpret_cast<const uchar*>(image->pixels), width, height,
               QImage::Format_ARGB32_Premultiplied)
            .copy()};
    XcursorImageDestroy(image);
    return arrow;
}

bool same(const ServerPointer::Cursor& a, const ServerPointer::Cursor& b) {
    return a.size == b.size && a.hotSpot == b.hotSpot && a.image == b.image;
}

}  // namespace

class TestRealXlibAnswers : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        SANSU_PREPARE_REAL_DISPLAY();
        pointer_ = std::make_unique<ServerPointer>();
        QVERIFY(pointer_->usable());
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 != nullptr && x11->display() != nullptr);
        display_ = x11->display();
        // Ended before any window is shown, as the drill ends it.
        const sansu::platform::XlibAnswersAhead ahead;
    }

    void theTitleEncodingNeedsNoRequest() {
        const unsigned long next = XNextRequest(display_);
        QVERIFY(XInternAtom(display_, "COMPOUND_TEXT", False) != None);
        QCOMPARE(XNextRequest(display_), next);
    }

    void theArrowOverTheWindowIsTheThemes() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        pointer_->moveTo(window.geometry().center());

        const std::optional<ServerPointer::Cursor> arrow = themeArrow(display_);
        if (!arrow) {
            QSKIP("no pointer theme with an arrow (left_ptr) is installed");
        }
        ServerPointer::Cursor seen;
        const bool shown = QTest::qWaitFor(
            [&] {
                seen = pointer_->shownCursor();
                return same(seen, *arrow);
            },
            2000);
        QVERIFY2(
            shown,
            qPrintable(QStringLiteral("shown %1, the theme's arrow %2%3")
                           .arg(ServerPointer::describe(seen), ServerPointer::describe(*arrow),
                                seen.image == arrow->image ? QString()
                                                           : QStringLiteral(", other pixels"))));
    }

  private:
    std::unique_ptr<ServerPointer> pointer_;
    Display* display_ = nullptr;
};

QTEST_MAIN(TestRealXlibAnswers)
#include "test_real_xlib_answers.moc"
