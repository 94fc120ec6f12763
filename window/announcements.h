// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class QWidget;

namespace sansu::window {

class Announcement;

// Tells a screen reader that a control's text changed, as a seeing child sees it change,
// whatever has the keyboard focus. Qt 6.4 has no call for an announcement, and Orca ignores a
// label's new name; what Orca does speak of its own accord is a notification in a status bar
// that shows, read out by what labels it and with no role name of its own. So each control
// that speaks gets a hidden notification labelled by it, and an announcement tells the
// screen reader that this notification showed. The notifications have no name, no
// description and no object name: a client walking the window finds no new text in them.
class Announcer final : public QObject {
    Q_OBJECT
  public:
    Announcer(QWidget& window, const QList<QWidget*>& speakers);

    // Says `speaker`'s accessible name once the event in hand has been handled, unless it is
    // blank by then. A text written and replaced at once is said once, as it ends up, and
    // after any focus move the same handler made.
    void announce(QWidget* speaker);

  private:
    QHash<QWidget*, Announcement*> announcements_;
};

}  // namespace sansu::window
