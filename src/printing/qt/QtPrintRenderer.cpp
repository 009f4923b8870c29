// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/QtPrintRenderer.h"

#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "printing/qt/QtPrinterFont.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <algorithm>

namespace {

PageOrientation orientationOf(const QPagedPaintDevice& device) {
    return device.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
}

} // namespace

QtPrintRenderer::QtPrintRenderer(QPagedPaintDevice& device)
    : QtPrintRenderer(device, orientationOf(device), [&device] { device.newPage(); }) {}

QtPrintRenderer::QtPrintRenderer(QPaintDevice& device, PageOrientation orientation,
                                 std::function<void()> newPage)
    : m_device(device), m_orientation(orientation), m_newPage(std::move(newPage)) {}

int QtPrintRenderer::pageWidth() const {
    return m_device.width();
}

void QtPrintRenderer::begin() {
    m_unit = DesignUnit(pageWidth());
    if (!m_painter.begin(&m_device))
        throw QuorvelError(QuorvelError::Kind::Io, QStringLiteral("Nie można rozpocząć wydruku."));
    m_painter.setPen(Qt::black);
}

void QtPrintRenderer::setFont(const std::string& name, int pointSize, bool bold) {
    m_painter.setFont(printerFont(toUnicode(name), pointSize, bold));
}

void QtPrintRenderer::text(int x, int y, const std::string& text) {
    const QString unicode = toUnicode(text);
    const QPointF topLeft(m_unit.toPixels(x), m_unit.toPixels(y));
    const QFontMetricsF metrics(m_painter.font(), &m_device);
    // The background is opaque, so a text covers what was printed at its place before. It
    // leaves out the font's internal leading: the lists are set tighter than the font's line
    // height, and the descenders of the line above must stay whole.
    const qreal em = m_painter.font().pointSizeF() * m_device.logicalDpiY() / 72.0;
    const qreal leading = std::max<qreal>(0.0, metrics.height() - em);
    m_painter.fillRect(QRectF(topLeft.x(), topLeft.y() + leading,
                              metrics.horizontalAdvance(unicode), metrics.height() - leading),
                       Qt::white);
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), unicode);
}

void QtPrintRenderer::newPage() {
    m_newPage();
}

void QtPrintRenderer::end() {
    m_painter.end();
}
