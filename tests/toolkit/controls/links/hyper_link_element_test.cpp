/*
 * Checks a link that is drawn by rewriting the markup of a QLabel. Mouse events switch the markup
 * between plain coloured text and an anchor, and a click either emits Clicked or opens the URL,
 * depending on a flag. The fixture sends the enter and leave events itself, so the real cursor is
 * kept out of the way.
 */
#include "tests/support/browser.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/links/hyper_link_element.h"

#include <QLabel>

namespace VUVUre {
namespace {

class HyperLink : public testing::Test
{
protected:
    HyperLink()
    {
        link->Clicked.connect([this] { ++clicks; });
        // Moves the cursor far off, so that it does not hover over the label and cause enter
        // events of its own.
        QCursor::setPos(2000, 2000);
    }

    void send(QEvent::Type type) const
    {
        QEvent event(type);
        QCoreApplication::sendEvent(label, &event);
    }

    // Entering comes first because it turns the text into an anchor that can be clicked. The point
    // lies one line height in from the left edge, at mid-height, to land on the words.
    void click() const
    {
        send(QEvent::Enter);
        QTest::mouseClick(label, Qt::LeftButton, {}, {label->fontMetrics().height(), label->height() / 2});
    }

    // Must stay declared before link and label, which are looked up in it; members are initialised
    // in order of declaration.
    test::Form form = test::Form::fromGallery("links_and_drawing");
    const std::shared_ptr<HyperLinkElement> link = form.control<HyperLinkElement>("link");
    QLabel* const label = form.widget<QLabel>("link");
    int clicks = 0;
};

TEST_F(HyperLink, ItsLookFollowsTheMouseAndTheVisit)
{
    link->SetText(L"<b>Go</b> %1");
    // The colours are for an unvisited link, a visited one and one under the mouse, in that order.
    // The %1 in the text must come through as it is, so it may not be taken for a placeholder.
    link->SetColors(0xFF0000AA, 0xFF0000BB, 0xFF0000CC);
    link->SetUnderline(false);
    form.show();
    send(QEvent::Leave);
    EXPECT_EQ(label->text(), R"(<font color = "#ff0000aa"><b>Go</b> %1</font>)");

    click();
    EXPECT_EQ(label->text(), R"(<a href=" " style="color: #ff0000cc;"><b>Go</b> %1</a>)");
    EXPECT_EQ(clicks, 1);
    send(QEvent::Leave);
    EXPECT_EQ(label->text(), R"(<font color = "#ff0000bb"><b>Go</b> %1</font>)");

    link->SetVisited(false);
    // The label is repainted some time after the flag changes, hence the wait.
    EXPECT_TRUE(test::waitUntil([&] { return label->text().contains("#ff0000aa"); }));
}

TEST_F(HyperLink, AUrlWithMarkupCharactersIsOpenedIntactAndTakesNoMnemonic)
{
    test::Browser browser;
    const QString url = R"(https://example.org/?a=1&b="<2>")";
    link->SetURL(url.toStdWString());
    link->SetbDefaultClickProcess(false);
    form.show();

    click();
    // Escaping the URL turns its "&" into "&amp;", which could pass for a mnemonic on A. Alt+A
    // must do nothing; Alt+M, from "&manual", opens the URL a second time.
    QTest::keyClick(form.window(), Qt::Key_A, Qt::AltModifier);
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(url)));
    QTest::keyClick(form.window(), Qt::Key_M, Qt::AltModifier);
    EXPECT_THAT(browser.opened, testing::ElementsAre(QUrl(url), QUrl(url)));
    EXPECT_EQ(clicks, 0);

    link->SetbDefaultClickProcess(true);
    QTest::keyClick(form.window(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HyperLink, ItAdoptsTheFormsTextButNeverItsOwnMarkup)
{
    form.show();
    EXPECT_EQ(link->GetText(), L"Read the &manual");

    link->SetText(L"");
    // Leaving rebuilds the markup, which must not bring back the form's text once it has been
    // replaced.
    send(QEvent::Leave);
    EXPECT_EQ(link->GetText(), L"");
    EXPECT_FALSE(label->text().contains("manual"));
}

TEST_F(HyperLink, ItsStateOutlivesItsWidget)
{
    form.destroyWidgets();
    link->SetText(L"kept");
    link->SetVisited(true);
    link->SetbDefaultClickProcess(false);
    EXPECT_EQ(link->GetText(), L"kept");
    EXPECT_TRUE(link->GetVisited());
}

} // namespace
} // namespace VUVUre
