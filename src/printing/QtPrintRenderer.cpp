/*
 * Draws layout texts with a QPainter on a paint device, turning design positions into pixels and
 * Windows-1250 text into Unicode. begin() must come first: it fixes the scale and starts the
 * painter that setFont() and text() work on. The painter stays active across newPage() until end()
 * closes it.
 */
#include "printing/QtPrintRenderer.h"

#include "core/Cp1250.h"
#include "core/QuorvelError.h"
#include "printing/QtPrinterFont.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>

namespace {

PageOrientation orientationOf(const QPagedPaintDevice& device) {
    return device.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                       : PageOrientation::Portrait;
}

} // namespace

// The lambda holds the device by reference, so the device must outlive the renderer.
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
    // Set after begin(), because QPainter::begin() resets the pen and font to defaults.
    m_painter.setPen(Qt::black);
}

void QtPrintRenderer::setFont(const std::string& name, int pointSize, bool bold) {
    m_painter.setFont(printerFont(toUnicode(name), pointSize, bold));
}

void QtPrintRenderer::text(int x, int y, const std::string& text) {
    const QString unicode = toUnicode(text);
    const QPoint topLeft(m_unit.toPixels(x), m_unit.toPixels(y));
    const QFontMetrics metrics = m_painter.fontMetrics();
    // The background is opaque: a text covers whatever was printed there before.
    m_painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(unicode), metrics.height())),
                       Qt::white);
    // drawText() takes the baseline, not the top: with the top at 100 and an ascent of 30 the text
    // is drawn at 130.
    m_painter.drawText(topLeft.x(), topLeft.y() + metrics.ascent(), unicode);
}

void QtPrintRenderer::newPage() {
    m_newPage();
}

void QtPrintRenderer::end() {
    m_painter.end();
}
