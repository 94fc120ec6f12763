// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/announcements.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sansu::window {
namespace {

// Orca leaves out the role name of a notification that lies in a status bar.
class AnnouncementBar final : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

}  // namespace

class Announcement final : public QWidget {
    Q_OBJECT
  public:
    Announcement(QWidget* bar, QWidget* speaker) : QWidget(bar), speaker_(speaker) {
        due_.setSingleShot(true);
        // An interval of 0 fires once control is back in the event loop, after the running code
        // has finished changing the speaker's text.
        due_.setInterval(0);
        connect(&due_, &QTimer::timeout, this, &Announcement::showToAssistiveTools);
    }

    [[nodiscard]] QWidget* speaker() const { return speaker_; }
    // Starting a timer that is already running restarts it, so several calls before the event loop
    // runs give one announcement.
    void schedule() { due_.start(); }

  private:
    // The widget stays hidden: only the screen reader is told it showed, and it reads the
    // speaker's text as it is then.
    void showToAssistiveTools() {
        QAccessibleInterface* said =
            speaker_ != nullptr ? QAccessible::queryAccessibleInterface(speaker_) : nullptr;
        // A speaker that is gone, or whose name is blank, is passed over in silence.
        if (said == nullptr || said->text(QAccessible::Name).trimmed().isEmpty()) {
            return;
        }
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    // Becomes null by itself when the speaker is destroyed.
    QPointer<QWidget> speaker_;
    QTimer due_;
};

namespace {

class AnnouncementAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        QWidget* speaker = static_cast<Announcement*>(widget())->speaker();
        // Names the speaker as this notification's label, so the words are looked up there when
        // asked for and need no copy here.
        if ((match & QAccessible::Label) != 0 && speaker != nullptr) {
            if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(speaker)) {
                found.append({label, QAccessible::Label});
            }
        }
        return found;
    }
};

QAccessibleInterface* announcementAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(AnnouncementBar::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (className == QLatin1String(Announcement::staticMetaObject.className())) {
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    }
    return nullptr;
}

}  // namespace

// The factory is installed before the bar and the announcements are made, so they get their roles
// from the first query on. The window owns the announcer and the bar, and the bar owns the
// announcements.
Announcer::Announcer(QWidget& window, const QList<QWidget*>& speakers) : QObject(&window) {
    static const bool installed = [] {
        QAccessible::installFactory(announcementAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    auto* bar = new AnnouncementBar(&window);
    bar->hide();
    for (QWidget* speaker : speakers) {
        announcements_.insert(speaker, new Announcement(bar, speaker));
    }
}

void Announcer::announce(QWidget* speaker) {
    // For a widget that was not among the speakers the lookup gives null, and the call does
    // nothing.
    if (Announcement* announcement = announcements_.value(speaker)) {
        announcement->schedule();
    }
}

}  // namespace sansu::window

#include "announcements.moc"
