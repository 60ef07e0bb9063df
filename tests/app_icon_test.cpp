#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "ui/app_icon.h"

namespace {

// The renderings come from a resource of a static library: a dropped resource or a failed rendering at
// build time leaves the windows without an icon, silently.
TEST(AppIcon, HasARenderingForEachDesktopSize) {
    const QIcon icon = torvaneIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The desk green fills the corner's inside and both lamps are lit, red above green.
        const auto at = [&](double x, double y) { return image.pixelColor(int(x * size), int(y * size)); };
        EXPECT_EQ(at(0.15, 0.5).rgb(), QColor(179, 255, 179).rgb());
        EXPECT_GT(at(0.5, 17.0 / 64).red(), 200);
        EXPECT_LT(at(0.5, 17.0 / 64).green(), 60);
        EXPECT_GT(at(0.5, 0.5).green(), 200);
        EXPECT_LT(at(0.5, 0.5).red(), 60);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs this binary outside ctest's environment; it never needs a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
