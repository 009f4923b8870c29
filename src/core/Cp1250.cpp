// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString toUnicode(const std::string& cp1250) {
    QStringDecoder decoder("windows-1250");
    // Without a decoder the bytes are read as Latin-1: ASCII stays the same, but 0xB9 becomes "¹"
    // instead of "ą".
    if (!decoder.isValid())
        return QString::fromLatin1(cp1250.data(), qsizetype(cp1250.size()));
    return decoder.decode(QByteArrayView(cp1250.data(), qsizetype(cp1250.size())));
}

std::string toCp1250(const QString& text) {
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Default);
    if (!encoder.isValid()) {
        const QByteArray latin = text.toLatin1();
        return {latin.constData(), size_t(latin.size())};
    }
    const QByteArray bytes = encoder.encode(text);
    // The length is passed explicitly, so a zero byte inside the text does not cut it short.
    return {bytes.constData(), size_t(bytes.size())};
}
