/*
 * Checks how a dialog sizes a scroll area and its own window when given half the primary screen as
 * its share. The fixture shows a form whose area holds a panel with a filler inside. Giving the
 * filler a fixed size makes the window resize itself, after which the tests compare viewport,
 * scroll bars and frame with the limit. The margin tests then change the margins of the window's
 * layout and wait until the area has followed.
 */
#include "tests/support/qt.h"
#include "tests/toolkit/core/probe.h"
#include "tests/toolkit/support/form.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <limits>

namespace VUVUre {
namespace {

using test::widgetXml;

constexpr double kFraction = 0.5;

class ScreenFit : public testing::Test
{
protected:
    ScreenFit()
    {
        // Lets the area resize the panel, so a new filler size reaches the viewport and scroll
        // bars without the test resizing the panel itself.
        m_area->setWidgetResizable(true);
        m_form.show();
    }

    static QString xml()
    {
        const QString panel = test::Probe<QWidget>::registerAs("TestPanel");
        const QString content = widgetXml(panel, "content", test::columnXml({widgetXml(panel, "filler")}));
        return test::formXml(
            test::columnXml({widgetXml(test::Probe<QScrollArea>::registerAs("TestArea"), "area", content)}));
    }

    void resizeContent(QSize size)
    {
        // Taken before the change, because the window follows only once events are processed. A
        // size that left the window as it was would make the wait below fail. The helper returns
        // void because ASSERT_TRUE returns from it.
        const QSize before = m_form.window()->size();
        m_form.widget("filler")->setFixedSize(size);
        ASSERT_TRUE(test::waitUntil([&] { return m_form.window()->size() != before; }));
        test::flushEvents();
    }

    // The same fraction goes to the dialog below: a screen of 1920x1080 gives a limit of 960x540.
    const QSize m_limit = QGuiApplication::primaryScreen()->size() * kFraction;
    test::Form m_form{std::make_unique<Dialog>(test::FormFile(xml()).path(), nullptr, 0, kFraction)};
    // Must stay below m_form: members are initialised in the order of their declaration, and this
    // one looks the area up in the form.
    QScrollArea* const m_area = m_form.widget<QScrollArea>("area");
};

TEST_F(ScreenFit, ContentThatFitsIsShownWhole)
{
    const QPoint position = m_form.window()->pos();
    resizeContent(m_limit / 2);

    EXPECT_EQ(m_area->viewport()->size(), m_area->widget()->sizeHint());
    EXPECT_EQ(m_area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Equal bounds mean that the user can't resize the window.
    EXPECT_EQ(m_form.window()->minimumSize(), m_form.window()->maximumSize());
    EXPECT_EQ(m_form.window()->pos(), position);
}

TEST_F(ScreenFit, WideContentScrollsAndTheScrollBarGetsRoomOfItsOwn)
{
    // With a limit of 960x540 the filler asks for 2880x270, so only the width overflows.
    resizeContent({3 * m_limit.width(), m_limit.height() / 2});

    EXPECT_EQ(m_form.window()->frameSize().width(), m_limit.width() - 2 * m_area->frameWidth());
    EXPECT_TRUE(m_area->horizontalScrollBar()->isVisible());
    // The bar takes its height from the window's growth, not from the viewport; otherwise the bar
    // would cover content and call for a second one.
    EXPECT_EQ(m_area->viewport()->height(), m_area->widget()->sizeHint().height());
}

TEST_F(ScreenFit, TallContentScrollsAndTheScrollBarGetsRoomOfItsOwn)
{
    resizeContent({m_limit.width() / 2, 3 * m_limit.height()});

    EXPECT_LE(m_form.window()->frameSize().height(), m_limit.height());
    EXPECT_TRUE(m_area->verticalScrollBar()->isVisible());
    EXPECT_EQ(m_area->viewport()->width(), m_area->widget()->sizeHint().width());
}

TEST_F(ScreenFit, HugeMarginsLeaveNoRoomForTheAreaButTheWindowStillFits)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The sums of opposite margins are the point: the first case overflows int both ways, the
    // second adds up to exactly the largest int, and the third overflows by 1 vertically while its
    // width stays free.
    const QMargins cases[] = {
        {kLargest, kLargest, kLargest, kLargest},
        {kLargest / 2, kLargest / 2, kLargest / 2 + 1, kLargest / 2 + 1},
        {0, kLargest, 0, 1},
    };
    resizeContent(m_limit / 2);
    for (const QMargins& margins : cases) {
        m_form.window()->layout()->setContentsMargins(margins);
        // A size is empty as soon as one side is not positive, so the third case, which squeezes
        // only the height, counts too.
        ASSERT_TRUE(test::waitUntil([&] { return m_area->maximumSize().isEmpty(); })) << margins.left();

        // The scroll bars get room beyond the screen's share.
        const QSize scrollBars(m_area->verticalScrollBar()->sizeHint().width(),
                               m_area->horizontalScrollBar()->sizeHint().height());
        const QSize frame = m_form.window()->frameSize();
        EXPECT_TRUE(frame.width() <= m_limit.width() + scrollBars.width()
                    && frame.height() <= m_limit.height() + scrollBars.height())
            << frame.width() << "x" << frame.height();
        EXPECT_FALSE(m_form.window()->size().isEmpty());
    }
}

TEST_F(ScreenFit, NegativeMarginsAreTheStylesAndTheContentIsShownWhole)
{
    resizeContent(m_limit / 2);
    // To a Qt layout a negative margin means the style's default, so it reads back as the style's
    // value instead of -1.
    m_form.window()->layout()->setContentsMargins(-1, -1, -1, -1);
    ASSERT_TRUE(test::waitUntil([&] { return m_area->viewport()->size() == m_area->widget()->sizeHint(); }));

    EXPECT_GE(m_form.window()->layout()->contentsMargins().left(), 0);
    EXPECT_EQ(m_area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace
} // namespace VUVUre
