// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace sansu::test {

// A copy of the program's binary that finds Qt's plugins as on a system without Qt's
// Wayland platform (the Debian package qt6-wayland): a qt.conf beside it points Qt at a copy
// of the plugin folders, of links, without the Wayland ones.
class WithoutWaylandPlatform {
  public:
    explicit WithoutWaylandPlatform(const QString& binary);
    [[nodiscard]] bool isValid() const { return !binary_.isEmpty(); }
    [[nodiscard]] QString binary() const { return binary_; }

  private:
    QTemporaryDir dir_;
    QString binary_;
};

}  // namespace sansu::test
