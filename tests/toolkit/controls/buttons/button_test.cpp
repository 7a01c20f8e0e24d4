#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/buttons/button_box.h"
#include "toolkit/controls/popups/context_menu.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace VUVUre {
namespace {

using Style = Button::ButtonStyle;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

void loadPicture(Button& button, QSize size, const QColor& color, ScalePicture scale = ScalePicture::Unchanged)
{
    const QByteArray png = test::pictureFile(size, color);
    button.LoadPicture(test::bytesOf(png), png.size(), ImageTypes::Png, scale, 0, true);
}

class PushButton : public testing::Test
{
protected:
    PushButton() { widget.resize(100, 30); }

    std::string sheet() const { return widget.styleSheet().toStdString(); }

    /// The declarations of the rule for a state.
    std::string rule(const QString& state) const
    {
        return widget.styleSheet().section("QPushButton" + state + " {", 1, 1).section('}', 0, 0).toStdString();
    }

    QRect areaOf(const QColor& color, const QRect& painted = {0, 0, -1, -1}) const
    {
        return test::areaOfColor(widget.grab(painted).toImage(), color);
    }

    std::shared_ptr<ContextMenu> attachMenu(std::function<void()> onChoose)
    {
        auto menu = std::make_shared<ContextMenu>();
        menu->Create(&button.window);
        menu->AddItem(L"Item", std::move(onChoose));
        button->InsertMenuBar(menu, true);
        return menu;
    }

    /// Clicks the button and chooses the first item of its menu.
    void clickAndChoose()
    {
        QTimer::singleShot(0, [menu = button.window.findChild<QMenu*>()] {
            menu->setActiveAction(menu->actions().first());
            QTest::keyPress(menu, Qt::Key_Return);
        });
        QTest::mouseClick(&widget, Qt::LeftButton);
    }

    test::Placed<Button, QPushButton> button;
    QPushButton& widget = *button.widget;
};

TEST_F(PushButton, StyleDecidesWhereTheTextGoes)
{
    const struct {
        Style style;
        const char* onWidget;
        const wchar_t* readBack;
    } cases[] = {
        {Style::None, "Go", L"Go"},           {Style::Link, "Go", L"Go"},
        {Style::Plus, "+ Go", L"Go"},         {Style::PictureOnly, "", L""},
        {Style::PictureAboveText, "", L"Go"}, {Style::RoundedPictureAboveText, "", L"Go"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        test::Placed<Button, QPushButton> textFirst, styleFirst;
        textFirst->SetText(L"Go");
        textFirst->SetStyle(c.style);
        styleFirst->SetStyle(c.style);
        styleFirst->SetText(L"Go");

        for (const auto* each : {&textFirst, &styleFirst}) {
            EXPECT_EQ(each->widget->text(), QString(c.onWidget));
            EXPECT_EQ(each->control->GetText(), c.readBack);
        }
    }
}

TEST_F(PushButton, FirstColourBringsTheDefaultLookForItsHeightWithItsGradientsIntact)
{
    EXPECT_EQ(sheet(), "");
    button->SetTextColor(0x102030);
    button->SetBorderColor(0x80000001, 0xFF000002, 0xFF000003);
    EXPECT_THAT(rule(""), AllOf(HasSubstr(" color: #102030;"), HasSubstr("border-color: #80000001;"),
                                HasSubstr("border-radius: 5px;")));
    EXPECT_THAT(rule(":focus"), HasSubstr("border-color: #ff000002;"));
    EXPECT_THAT(rule(":pressed"), HasSubstr("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5ca5ff, stop:1 #0075ea)"));

    test::Placed<Button> tall;
    tall.widget->resize(100, 31);
    tall->SetTextColor(0x102030);
    EXPECT_THAT(tall.widget->styleSheet().toStdString(), HasSubstr("stop:0 #e5e5e5, stop:1 #f7f7f7)"));
}

TEST_F(PushButton, BackgroundColoursReachTheirStatesUntilAStyleIsChosen)
{
    const auto expectBackgrounds = [this](const std::vector<std::string>& colors) {
        const char* states[] = {"", ":hover", ":disabled", ":focus", ":pressed"};
        for (std::size_t i = 0; i < colors.size(); ++i)
            EXPECT_THAT(rule(states[i]), HasSubstr("background-color: " + colors[i] + ';')) << states[i];
    };

    button->SetBackgroundColor(0xFF000001, 0x80000002, 0xFF000003, Button::kDerivedColor, Button::kDerivedColor);
    expectBackgrounds({"#ff000001", "#80000002", "#ff000003", "#80000002", "#ff000001"});

    button->SetBackgroundColor(0x40ABCDEF, false);
    expectBackgrounds({"#abcdef", "#abcdef", "#ff000003"});

    button->SetBackgroundColor(0x123456, true);
    expectBackgrounds(std::vector<std::string>(5, "#ff123456"));
    EXPECT_EQ(areaOf(0x123456), widget.rect());

    button->SetStyle(Style::Flat);
    EXPECT_TRUE(areaOf(0x123456).isNull());
}

TEST_F(PushButton, SheetFromElsewhereIsLeftAlone)
{
    widget.setStyleSheet("QPushButton{image:url(:/a.png)}");

    button->SetTextColor(0x102030);
    button->DisableFocusRect(true);

    EXPECT_EQ(sheet(), "QPushButton{image:url(:/a.png)}");
}

TEST_F(PushButton, OnlyTheAutomaticRadiusOfTheRoundedStyleFollowsTheHeight)
{
    const struct {
        Style style;
        int radius;
        const char* expected;
    } cases[] = {{Style::Rounded, 0, "20px"}, {Style::Rounded, 6, "6px"}, {Style::RoundedFixed, 0, "12px"}};
    button.show();
    for (const auto& c : cases) {
        widget.resize(100, 24);
        button->SetRoundedButtonCornerRadius(c.radius);
        button->SetStyle(c.style);
        widget.resize(100, 41);
        button->SetTextColor(0);
        EXPECT_THAT(rule(""), HasSubstr(std::string("border-radius: ") + c.expected));
    }
}

TEST_F(PushButton, LinkIsUnderlinedAndShowsItsFocusOnlyToTheKeyboard)
{
    button->SetText(L"ace");
    button->SetStyle(Style::PlainText);
    button->SetTextColor(0xFF0000);
    const QRect withoutLine = areaOf(Qt::red);
    button->SetStyle(Style::Link);
    button->SetTextColor(0xFF0000);
    EXPECT_GT(areaOf(Qt::red).bottom(), withoutLine.bottom());
    EXPECT_EQ(areaOf(Qt::red).width(), widget.fontMetrics().horizontalAdvance("ace"));

    button.show();
    for (const auto& [reason, width] : {std::pair(Qt::TabFocusReason, "1px"), std::pair(Qt::MouseFocusReason, "0px")}) {
        widget.clearFocus();
        widget.setFocus(reason);
        EXPECT_THAT(rule(":focus"), HasSubstr(std::string("border-width: ") + width));
    }
}

TEST_F(PushButton, PictureIsScaledIntoTheMarginsAndGoesWhenTheNextIsUnreadable)
{
    loadPicture(*button.control, {8, 8}, Qt::red, ScalePicture::ToSize);
    EXPECT_EQ(widget.iconSize(), QSize(87, 17));

    button->LoadPictureDisabled(L"missing.png", ScalePicture::Unchanged, 0, true);
    EXPECT_FALSE(areaOf(Qt::red).isNull());

    button->LoadPicture(L"missing.png", ScalePicture::Unchanged, 0, true);
    EXPECT_TRUE(widget.icon().isNull());
}

TEST_F(PushButton, DisabledPictureShowsOnlyWhileDisabled)
{
    const QByteArray blue = test::pictureFile({12, 12}, Qt::blue);
    button.show();
    for (const Style style : {Style::Flat, Style::PictureAboveText}) {
        button->SetStyle(style);
        loadPicture(*button.control, {12, 12}, Qt::red);
        button->LoadPictureDisabled(test::bytesOf(blue), blue.size(), ImageTypes::Png, ScalePicture::Unchanged, 0,
                                    true);

        for (const bool enabled : {true, false, true}) {
            button->Enable(enabled, false);
            test::flushEvents();
            EXPECT_EQ(areaOf(enabled ? Qt::red : Qt::blue).size(), QSize(12, 12));
            EXPECT_TRUE(areaOf(enabled ? Qt::blue : Qt::red).isNull());
        }
    }
}

TEST_F(PushButton, TextColourReachesTheTextBelowAPicture)
{
    button->SetStyle(Style::PictureAboveText);
    button->SetText(L"█");
    button->SetTextColor(0xFFFF0000, 0xFF0000FF);
    button.show();
    EXPECT_FALSE(areaOf(Qt::red).isNull());

    button->Enable(false, false);
    EXPECT_FALSE(areaOf(Qt::blue).isNull());
}

TEST_F(PushButton, MenuArrowStaysAtTheBottomInTheTextColour)
{
    button->SetTextColor(0xFFFF0000, 0xFF0000FF);
    attachMenu([] {});
    const QRect arrow = areaOf(Qt::red);
    EXPECT_TRUE(QRect(46, 22, 8, 4).contains(arrow));
    EXPECT_TRUE(areaOf(Qt::red, {0, 0, 30, 20}).isNull()) << "a partial repaint drew an arrow of its own";

    button->Enable(false, false);
    EXPECT_EQ(areaOf(Qt::blue), arrow);

    button->RemoveMenuBar();
    EXPECT_TRUE(areaOf(Qt::blue).isNull());
}

TEST_F(PushButton, ClickIsReportedAfterTheMenuBelowItHasClosed)
{
    std::vector<std::string> calls;
    button->OnClick.connect([&] { calls.push_back("click"); });
    attachMenu([&] { calls.push_back("item"); });
    button.show();

    clickAndChoose();

    EXPECT_THAT(calls, ElementsAre("item", "click"));
    EXPECT_EQ(button.window.findChild<QMenu*>()->pos(), widget.mapToGlobal(widget.rect().bottomLeft()));
}

TEST_F(PushButton, WidgetWorksOnAfterAMenuItemDestroysTheControl)
{
    button->SetStyle(Style::Rounded);
    button->OnClick.connect([] { ADD_FAILURE() << "emitted by a control that is gone"; });
    attachMenu([this] { button.control.reset(); });
    button.show();

    clickAndChoose();
    ASSERT_EQ(button.control, nullptr);

    widget.resize(100, 60);
    widget.repaint();
    widget.click();
    EXPECT_THAT(rule(""), HasSubstr("border-radius: 15px"));
}

TEST_F(PushButton, KeepsItsCheckStateAndFontUntilTheWidgetIsGone)
{
    FontData bold;
    bold.bold = 1;
    button->SetFont(bold);
    button->SetChecked(true);
    button->SetStyle(Style::PictureAboveText);
    button->SetText(L"Go");
    EXPECT_EQ(button->GetFont().bold, 1);
    EXPECT_TRUE(button->GetCheck());

    delete button.widget;
    button->SetStyle(Style::RoundedPictureAboveText);
    button->SetText(L"Gone");
    button->SetTextColor(0xFF0000);
    button->SetBackgroundColor(0xFF0000, true);
    loadPicture(*button.control, {8, 8}, Qt::red);

    EXPECT_EQ(button->GetText(), L"");
    EXPECT_EQ(button->GetFont().bold, FontData::kUnchanged);
    EXPECT_FALSE(button->GetCheck());
}

TEST(Gallery, ButtonsInEveryStyle)
{
    constexpr RGBColor kAccent = 0xFF2B90FF;
    const std::pair<const char*, Style> styles[] = {
        {"flat", Style::Flat},
        {"plus", Style::Plus},
        {"link", Style::Link},
        {"rounded", Style::Rounded},
        {"plain", Style::PlainText},
        {"pictureOnly", Style::PictureOnly},
        {"pictureAbove", Style::PictureAboveText},
        {"roundedPicture", Style::RoundedPictureAboveText},
    };
    test::Form form = test::Form::fromGallery("buttons");
    form.show();
    for (const auto& [name, style] : styles)
        form.control<Button>(name)->SetStyle(style);
    for (const char* name : {"pictureOnly", "pictureAbove", "roundedPicture"})
        loadPicture(*form.control<Button>(name), {16, 16}, kAccent);
    form.control<Button>("menu")->InsertMenuBar(std::make_shared<ContextMenu>(), true);
    for (const auto& each :
         {form.control<Button>("coloured"), form.control<ButtonBox>("box")->GetButton(StandardButton::Ok)}) {
        each->SetBackgroundColor(kAccent, true);
        each->SetTextColor(0xFFFFFF);
    }

    EXPECT_EQ(form.control<Button>("roundedPicture")->GetText(), L"Both");
    form.savePicture("buttons_filled");
}

} // namespace
} // namespace VUVUre
