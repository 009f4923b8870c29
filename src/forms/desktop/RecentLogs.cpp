// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/RecentLogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kFilesKey = QStringLiteral("ostatnie/pliki");

QString absolute(const QString& fileName) {
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

} // namespace

RecentLogs::RecentLogs(const ProgramPaths& paths)
    : m_storePath(paths.configDir.isEmpty()
                      ? QString()
                      : QDir(paths.configDir).filePath(QString::fromLatin1(kStoreFileName))) {}

QStringList RecentLogs::files() const {
    if (m_storePath.isEmpty())
        return {};
    QStringList files =
        QSettings(m_storePath, QSettings::IniFormat).value(kFilesKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, kMaxCount);
}

void RecentLogs::remember(const QString& fileName) {
    const QString path = absolute(fileName);
    QStringList list = files();
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, kMaxCount));
}

void RecentLogs::forget(const QString& fileName) {
    QStringList list = files();
    if (list.removeAll(absolute(fileName)) > 0)
        store(list);
}

void RecentLogs::store(const QStringList& files) const {
    if (m_storePath.isEmpty())
        return;
    QSettings settings(m_storePath, QSettings::IniFormat);
    settings.setValue(kFilesKey, files);
}
