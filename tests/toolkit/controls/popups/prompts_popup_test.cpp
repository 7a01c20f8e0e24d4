#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/popups/prompts_popup.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextDocumentFragment>

#include <climits>

using namespace VUVUre;
using testing::HasSubstr;
using testing::Not;

class Balloon : public testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(50, 60, 300, 100);
        target->move(10, 20);
        test::showAndActivate(window);
    }

    void create(const std::wstring& text, bool hideOnInteraction = false, int timeout = PromptsPopup::kLongTimeout)
    {
        ASSERT_TRUE(balloon.Create(target, text, 0, timeout, hideOnInteraction));
    }

    QLabel& show(int x = -1, int y = -1)
    {
        balloon.Show(true, x, y);
        return *target->findChild<QLabel*>();
    }

    QWidget window;
    QLineEdit* target = new QLineEdit(&window);
    PromptsPopup balloon;
};

TEST_F(Balloon, PointsAtItsTargetAndFollowsTheWindow)
{
    create(L"Hint");
    const QLabel& label = show();
    const auto offset = [&] { return label.pos() - target->mapToGlobal(QPoint()); };
    EXPECT_EQ(offset(), QPoint(2, 21));

    const QPoint before = label.pos();
    window.move(window.pos() + QPoint(30, 15));

    EXPECT_TRUE(test::waitUntil([&] { return label.pos() != before && offset() == QPoint(2, 21); }));
}

TEST_F(Balloon, FlipsToStayOnTheScreen)
{
    const QPoint corner = window.screen()->geometry().bottomRight() - QPoint(5, 5);
    create(L"Hint");

    const QLabel& label = show(corner.x(), corner.y());

    EXPECT_EQ(label.pos(), corner - QPoint(label.width() + 2, label.height() + 3));

    const QRect screen = window.screen()->geometry();
    for (const QPoint far : {QPoint(INT_MAX, INT_MAX), QPoint(INT_MAX, 0), QPoint(0, INT_MAX)}) {
        balloon.Show(false, 0, 0);
        EXPECT_TRUE(screen.contains(show(far.x(), far.y()).geometry())) << far.x() << ", " << far.y();
    }
}

TEST_F(Balloon, ShowsPlainTextVerbatimInEveryLayout)
{
    const auto shownText = [this] {
        return QTextDocumentFragment::fromHtml(show().text()).toPlainText().toStdString();
    };
    create(L"my%20file: 1 <2\nor %1");

    balloon.SetTitle(L"a <= %3");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("a <= %3"), HasSubstr("my%20file: 1 <2 or %1")));

    balloon.SetTitle(L"");
    balloon.SetTitleIcon(BalloonTipIconType::Warning);
    EXPECT_THAT(shownText(), AllOf(HasSubstr("a <= %3"), HasSubstr("my%20file: 1 <2\nor %1")));

    create(L"<i>marked up</i>");
    EXPECT_THAT(shownText(), AllOf(HasSubstr("marked up"), Not(HasSubstr("<i>"))));
}

TEST_F(Balloon, UndecodableBytesKeepTheIconAndAnUnknownTypeRemovesIt)
{
    const QByteArray png = test::pictureFile({16, 16});
    create(L"Hint");
    balloon.SetTitleIcon(test::bytesOf(png), png.size());
    const QString withIcon = show().text();
    EXPECT_THAT(withIcon.toStdString(), HasSubstr("base64, iVBOR"));

    for (const int length : {4, 0, -1})
        balloon.SetTitleIcon(test::bytesOf(png), length);
    balloon.SetTitleIcon(L"http://[invalid");
    EXPECT_EQ(show().text(), withIcon);

    balloon.SetTitleIcon(BalloonTipIconType::None);
    EXPECT_EQ(show().text(), QString("Hint"));
}

TEST_F(Balloon, TypingHidesItOnlyWhenAskedTo)
{
    for (const bool hideOnInteraction : {false, true}) {
        create(L"Hint", hideOnInteraction);
        show();
        QTest::keyClick(target, 'a');
        EXPECT_EQ(balloon.IsDisplayed(), !hideOnInteraction);
    }
}

TEST_F(Balloon, StaysAwayAfterItsTimeOut)
{
    create(L"Hint", false, 1);
    show();
    ASSERT_TRUE(balloon.IsDisplayed());

    ASSERT_TRUE(test::waitUntil([&] { return !balloon.IsDisplayed(); }));
    window.repaint();

    EXPECT_FALSE(balloon.IsDisplayed());
}

TEST_F(Balloon, DoesNothingWithoutATarget)
{
    EXPECT_FALSE(balloon.Create(nullptr, L"Hint", 0, 0, false));
    create(L"Hint");
    show();

    delete target;
    balloon.Show(true, -1, -1);

    EXPECT_FALSE(balloon.IsDisplayed());
    EXPECT_FALSE(balloon.Create(&window, L"Hint", 0, 0, false));
}
