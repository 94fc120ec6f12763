// SPDX-FileCopyrightText: The sansu-drill team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/without_wayland_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace sansu::test {
namespace {

// Builds a temporary folder with a copy of the binary, a tree of links to Qt's plugins and a
// qt.conf that joins the two. Names decide what is left out: "libqwayland-generic.so" is skipped,
// "libqxcb.so" linked.
bool isWayland(const QString& name) {
    return name.startsWith(QLatin1String("wayland-")) ||
           name.startsWith(QLatin1String("libqwayland"));
}

// Links to every entry of `from` in `to` but the Wayland ones; the platforms folder is
// gone through the same way.
bool linkAllButWayland(const QDir& from, const QString& to) {
    if (!QDir().mkpath(to)) {
        return false;
    }
    for (const QFileInfo& entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (isWayland(entry.fileName())) {
            continue;
        }
        // A real folder, since one link to the whole of it would bring its Wayland plugins back.
        if (entry.fileName() == QLatin1String("platforms")) {
            if (!linkAllButWayland(QDir(entry.filePath()), target)) {
                return false;
            }
        } else if (!QFile::link(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

}  // namespace

WithoutWaylandPlatform::WithoutWaylandPlatform(const QString& binary) {
    const QString plugins = dir_.filePath(QStringLiteral("plugins"));
    const QString copy = dir_.filePath(QFileInfo(binary).fileName());
    // The binary is copied, not linked: Qt looks for qt.conf beside the resolved executable, which
    // for a link is the original.
    if (!dir_.isValid() ||
        !linkAllButWayland(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)), plugins) ||
        !QFile::copy(binary, copy)) {
        // `binary_` stays empty, which isValid() reports as failure.
        return;
    }
    QFile conf(dir_.filePath(QStringLiteral("qt.conf")));
    // Prefix is written too, because with a qt.conf present it would default to the binary's own
    // folder.
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write("[Paths]\nPrefix=" + QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8() +
                   "\nPlugins=" + plugins.toUtf8() + "\n") < 0) {
        return;
    }
    // The path lasts as long as this object, whose `dir_` deletes the folder.
    binary_ = copy;
}

}  // namespace sansu::test
