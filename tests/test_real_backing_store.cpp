// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's window readies its backing store before its first paint, on a real display:
// every page of it is in memory once that is done, and the first paint draws into that very
// store, not one made anew. Run at 1x and at QT_SCALE_FACTOR=2, where the store's pixels are
// device pixels.
#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <optional>
#include <vector>

#include "support/real_window.h"
#include "window/backing_store_ahead.h"

using sansu::test::RealWindow;
using sansu::window::BackingStoreTouchedAhead;

namespace {

struct StoreMemory {
    const uchar* bytes = nullptr;
    qsizetype count = 0;
    QSize pixels;
};

// Where the window's backing store keeps its pixels now, seen through a paint that draws
// nothing.
std::optional<StoreMemory> storeMemory(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (store == nullptr) {
        return std::nullopt;
    }
    store->beginPaint(QRegion());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    std::optional<StoreMemory> memory;
    if (image != nullptr && !image->isNull()) {
        memory = StoreMemory{image->constBits(), image->sizeInBytes(), image->size()};
    }
    store->endPaint();
    return memory;
}

// The share of the pages under `memory` the kernel has given.
double residentShare(const StoreMemory& memory) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(memory.bytes) & ~(page - 1);
    const auto end =
        reinterpret_cast<std::uintptr_t>(memory.bytes) + static_cast<std::uintptr_t>(memory.count);
    std::vector<unsigned char> resident((end - first + page - 1) / page);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the page the first pixel lies on
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0) {
        return -1;
    }
    qsizetype in = 0;
    for (const unsigned char r : resident) {
        in += (r & 1) != 0 ? 1 : 0;
    }
    return static_cast<double>(in) / static_cast<double>(resident.size());
}

// Notes the first paint `widget` is given.
class PaintSeen : public QObject {
  public:
    explicit PaintSeen(QWidget& widget) { widget.installEventFilter(this); }
    bool seen = false;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class TestRealBackingStore : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SANSU_PREPARE_REAL_DISPLAY(); }

    void isInMemoryBeforeTheFirstPaint_data() {
        QTest::addColumn<bool>("readied");
        QTest::newRow("readied ahead") << true;
        QTest::newRow("as the toolkit makes it") << false;
    }
    void isInMemoryBeforeTheFirstPaint() {
        QFETCH(bool, readied);
        RealWindow window;
        window.form.winId();
        if (readied) {
            const BackingStoreTouchedAhead ahead(window.form);
        } else {
            // Sized as the first paint sizes it, with no page asked for.
            window.form.backingStore()->resize(window.form.size());
        }
        const std::optional<StoreMemory> memory = storeMemory(window.form);
        QVERIFY(memory);
        const qreal ratio = window.form.devicePixelRatioF();
        QCOMPARE(memory->pixels, window.form.size() * ratio);
        const double share = residentShare(*memory);
        qInfo("%.0f %% of %lld KiB in memory", share * 100, memory->count / 1024);
        if (readied) {
            QCOMPARE(share, 1.0);
        } else {
            // Without it the first paint would fault its pages in: the contrast shows the
            // check above can fail.
            QVERIFY2(share < 0.5, qPrintable(QString::number(share)));
        }
    }

    void firstPaintDrawsIntoTheReadiedStore() {
        RealWindow window;
        {
            const BackingStoreTouchedAhead ahead(window.form);
            window.form.showFullScreenOnItsMonitor();
        }
        const std::optional<StoreMemory> readied = storeMemory(window.form);
        QVERIFY(readied);
        PaintSeen paint(window.form);
        QVERIFY(QTest::qWaitForWindowExposed(&window.form));
        QTRY_VERIFY(paint.seen);
        const std::optional<StoreMemory> painted = storeMemory(window.form);
        QVERIFY(painted);
        QCOMPARE(painted->bytes, readied->bytes);
        QCOMPARE(painted->pixels, readied->pixels);
    }
};

QTEST_MAIN(TestRealBackingStore)
#include "test_real_backing_store.moc"
