// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/QtPdfPrintout.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

// About what a printer leaves unprinted around an A4 sheet.
constexpr qreal kMarginMillimetres = 5.0;

} // namespace

QtPdfPrintout::QtPdfPrintout() {
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setCreator(QStringLiteral("Quorvel"));
    m_writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
}
