/*
 * Checks how rectangles scale with the device ratio and how a dialog is fitted to its contents,
 * using a small enciphered form as the dialog's layout.
 */
#include "common/screens.h"
#include "tests/support/dense_screen.h"
#include "tests/support/enciphered_files.h"
#include "tests/support/qt.h"
#include "toolkit/core/dialog.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gmock/gmock.h>

namespace Common {
namespace {

QRect edges(int left, int top, int right, int bottom)
{
    // Built from two corner points, as QRect counts its right and bottom edges as inside.
    return {QPoint(left, top), QPoint(right, bottom)};
}

TEST(Screens, RectangleEdgesScaleWithHalvesAwayFromZero)
{
    if (!test::isOnDenseScreen())
        return;

    QWidget window;
    window.setObjectName("mainwindow");
    window.show();

    QRect rect = edges(1, 1, 10, 10);
    InflateFromDeviceRatio(rect);
    EXPECT_EQ(rect, edges(2, 2, 20, 20));

    rect = edges(-3, 3, 5, 5);
    // With a ratio of 2, -3 becomes -1.5 and rounds to -2, while 3 rounds to 2 and 5 to 3.
    DeflateFromDeviceRatio(rect);
    EXPECT_EQ(rect, edges(-2, 2, 3, 3));
}

TEST(Screens, DialogShrinksToItsContentsButKeepsAWidth)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("form.ui.zq");
    test::writeEncipheredFile(path, R"(<ui version="4.0"><widget class="QDialog" name="dialog">
        <layout class="QVBoxLayout"><item><widget class="QLabel" name="label"/></item></layout></widget></ui>)");
    VUVUre::Dialog dialog(path.toStdWString());
    // The pointer clears itself if the window is destroyed earlier, and the delete at the end then
    // does nothing.
    const QPointer<QWidget> window = dialog.GetPlatformWindow();
    window->resize(500, 400);

    DoAdjustSizeMac(&dialog, 0);
    EXPECT_EQ(window->width(), 500);
    EXPECT_LT(window->height(), 400);

    DoAdjustSizeMac(&dialog, 600);
    EXPECT_EQ(window->minimumWidth(), 600);
    delete window;
}

} // namespace
} // namespace Common
