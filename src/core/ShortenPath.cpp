// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShortenPath.h"

namespace {

// Index just after the k-th separator (k counted from 1), or -1.
qsizetype afterNthSeparator(const QString& text, QChar separator, qsizetype k) {
    qsizetype position = -1;
    for (qsizetype i = 0; i < k; ++i) {
        // The search starts one past the last hit; from the initial -1 that is index 0, so a
        // leading separator counts as the first.
        position = text.indexOf(separator, position + 1);
        if (position < 0)
            return -1;
    }
    return position + 1;
}

} // namespace

QString ShortenPath(const QString& path, int maxLength, QChar separator) {
    QString result = path;
    qsizetype separators = path.count(separator);
    const QString marker = QStringLiteral("...") + separator;
    while (result.size() > maxLength && separators > 2) {
        // The cut falls after the middle separator. With "/a/b/c/d/e/f" and maxLength 10, the
        // first pass cuts after "/a/b/" and gives "/a/b/.../e/f", still 12 long; the second gives
        // "/a/.../e/f", which fits.
        const qsizetype split = afterNthSeparator(result, separator, separators / 2);
        const QString head = result.left(split);
        const QString tail = result.mid(split);
        const qsizetype tailStart = afterNthSeparator(tail, separator, 2);
        if (split < 0 || tailStart < 0)
            break;
        result = head + marker + tail.mid(tailStart);
        // Two separators leave with the directories and the marker brings one back.
        --separators;
    }
    return result;
}
