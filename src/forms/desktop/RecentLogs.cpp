// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop/RecentLogs.h"

#include "core/PreferenceFile.h"
#include <QDir>
#include <QFileInfo>

namespace {

// Keeps a short list of log paths in a preference file. No list is cached: each operation reads
// the store afresh, changes the copy and writes it back. Paths are made absolute and cleaned
// first, so that one log is matched however it was named.
const QString kFilesKey = QStringLiteral("ostatnie/pliki");

QString absolute(const QString& fileName) {
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

} // namespace

RecentLogs::RecentLogs(const ProgramPaths& paths) : m_paths(paths) {}

QStringList RecentLogs::files() const {
    QStringList files = PreferenceFile(m_paths, kStoreFileName).value(kFilesKey).toStringList();
    // Empty entries are dropped before the cut, so they take no place from real ones.
    files.removeAll(QString());
    return files.mid(0, kMaxCount);
}

void RecentLogs::remember(const QString& fileName) {
    const QString path = absolute(fileName);
    QStringList list = files();
    // Removing before prepending avoids duplicates: A, B, C becomes C, A, B when C is remembered.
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
    PreferenceFile store(m_paths, kStoreFileName);
    store.setValue(kFilesKey, files);
    // A failed write only loses the list; the log itself is open all the same.
    (void)store.commit();
}
