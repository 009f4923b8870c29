// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/QtPrintRenderer.h"
#include "common/CaseName.h"

#include "printing/DesignUnit.h"
#include "printing/qt/QtPrinterFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Drawing text needs the font database of a GUI application.
class Gui : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "QtPrintRendererTest";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto* const kGui = testing::AddGlobalTestEnvironment(new Gui);

struct PositionCase {
    int pageWidth;
    int x;
    int y;
    int pixelX; // (N × u) div 100 with u = (W × 100) div 2398, worked out by hand
    int pixelY;
};

class RendererPositions : public testing::TestWithParam<PositionCase> {};

// Where the opaque background of a text begins, as the first white pixel on a grey page.
QPoint firstWhitePixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                return {x, y};
    return {-1, -1};
}

QPoint drawnCorner(int pageWidth, int x, int y) {
    QImage page(pageWidth, 400, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QtPrintRenderer renderer(page, PageOrientation::Portrait, [] {});
    EXPECT_EQ(renderer.pageWidth(), pageWidth);
    renderer.begin();
    renderer.setFont("Courier New", 10, false);
    renderer.text(x, y, "X");
    renderer.end();
    return firstWhitePixel(page);
}

TEST_P(RendererPositions, TopLeftCornerFollowsTheDesignUnit) {
    const PositionCase& c = GetParam();
    // The same text at the origin gives the offset of the background within the text.
    const QPoint offset = drawnCorner(c.pageWidth, 0, 0);
    EXPECT_EQ(offset.x(), 0);
    EXPECT_EQ(drawnCorner(c.pageWidth, c.x, c.y), QPoint(c.pixelX, c.pixelY) + offset);
}

INSTANTIATE_TEST_SUITE_P(Pages, RendererPositions,
                         testing::Values(PositionCase{2398, 200, 125, 200, 125},
                                         PositionCase{2398, 1180, 310, 1180, 310},
                                         // u = 104: 1180 → 1227 (a plain ratio gives 1230)
                                         PositionCase{2500, 1180, 125, 1227, 130},
                                         // A4 at 600 dpi: u = 206
                                         PositionCase{4961, 1750, 125, 3605, 257},
                                         PositionCase{4961, 50, 180, 103, 370}),
                         [](const testing::TestParamInfo<PositionCase>& info) {
                             const PositionCase& c = info.param;
                             return caseName("page " + std::to_string(c.pageWidth) + " x " +
                                             std::to_string(c.x) + " y " + std::to_string(c.y));
                         });

TEST(DesignUnit, DropsTheRemainderTwice) {
    EXPECT_EQ(DesignUnit(2398).unit(), 100);
    EXPECT_EQ(DesignUnit(4961).unit(), 206);
    EXPECT_EQ(DesignUnit(4961).toPixels(3310), 6818);
    EXPECT_EQ(DesignUnit(2397).toPixels(2397), 2373); // u = 99
}

TEST(RendererPages, NewPageGoesToTheDevice) {
    QImage page(2398, 100, QImage::Format_RGB32);
    int pagesStarted = 0;
    QtPrintRenderer renderer(page, PageOrientation::Landscape, [&] { ++pagesStarted; });
    EXPECT_EQ(renderer.orientation(), PageOrientation::Landscape);
    renderer.begin();
    renderer.newPage();
    renderer.end();
    EXPECT_EQ(pagesStarted, 1);
}

// An A4 page with 202 mm of printable width, drawn on an image of the design width.
QImage a4Page() {
    QImage page(kDesignWidth, 200, QImage::Format_RGB32);
    page.setDotsPerMeterX(int(kDesignWidth / 0.202));
    page.setDotsPerMeterY(int(kDesignWidth / 0.202));
    page.fill(Qt::white);
    return page;
}

using Texts = std::vector<std::pair<int, std::string>>; // y, text; all at x = 100

QImage drawRows(const Texts& texts) {
    QImage page = a4Page();
    QtPrintRenderer renderer(page, PageOrientation::Portrait, [] {});
    renderer.begin();
    renderer.setFont("Courier New", 6, false);
    for (const auto& [y, text] : texts)
        renderer.text(100, y, text);
    renderer.end();
    return page;
}

TEST(RendererBackground, LaterTextCoversAnEarlierOneAtTheSamePlace) {
    EXPECT_EQ(drawRows({{50, "MMMM Xyz"}, {50, "        "}}), drawRows({}));
}

// The lists are set 25 positions apart, tighter than the font's own line height.
TEST(RendererBackground, LineBelowLeavesTheDescendersWhole) {
    EXPECT_EQ(drawRows({{50, "gjpqy gjpqy"}, {75, "           "}}),
              drawRows({{50, "gjpqy gjpqy"}}));
}

// Courier New and its stand-in advance 0.6 em per character, which the 36- and
// 60-character columns of the layouts are measured in.
TEST(PrinterFont, CourierNewKeepsItsCharacterWidth) {
    for (const char* name : {"Courier New", "courier new"}) {
        const QFont font = printerFont(QString::fromLatin1(name), 60, false);
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << name;
        const QFontMetricsF metrics(font);
        const qreal sixty = metrics.horizontalAdvance(QString(60, QLatin1Char('W')));
        EXPECT_NEAR(sixty, 60 * metrics.horizontalAdvance(QLatin1Char('i')), 0.5) << name;
        EXPECT_NEAR(metrics.horizontalAdvance(QLatin1Char('M')) / QFontInfo(font).pixelSize(),
                    1229.0 / 2048.0, 0.01)
            << name;
    }
    EXPECT_EQ(QFontInfo(printerFont(QStringLiteral("Courier New"), 10, true)).bold(), true);
}

} // namespace
