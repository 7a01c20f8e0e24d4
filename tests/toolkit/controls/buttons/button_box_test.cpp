#include "tests/support/qt.h"
#include "tests/toolkit/i18n/language_folder.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/buttons/button_box.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A box with OK, Cancel and Save that is connected to the dialog, as Qt Designer writes it.
test::Form boxForm()
{
    const QString buttons = test::property("standardButtons", "set",
                                           "QDialogButtonBox::Ok|QDialogButtonBox::Cancel|QDialogButtonBox::Save");
    QString xml = test::formXml(test::columnXml({test::widgetXml("QDialogButtonBox", "box", buttons)}));
    return test::Form::fromXml(xml.replace("</ui>", "<connections><connection><sender>box</sender>"
                                                    "<signal>accepted()</signal><receiver>dialog</receiver>"
                                                    "<slot>accept()</slot></connection></connections></ui>"));
}

QPushButton& okWidget(const test::Form& form)
{
    return *form.widget<QDialogButtonBox>("box")->button(QDialogButtonBox::Ok);
}

QColor faceColor(QPushButton& button)
{
    return button.grab().toImage().pixelColor(3, button.height() / 2);
}

TEST(ButtonBox, HandsOutOnlyTheStandardButtonsOfItsForm)
{
    test::Form form = boxForm();
    const auto box = form.control<ButtonBox>("box");
    ASSERT_NE(box->GetButton(StandardButton::Cancel), nullptr);
    EXPECT_EQ(box->GetButton(StandardButton::Cancel)->GetText(), L"Cancel");
    EXPECT_EQ(box->GetButton(StandardButton::Yes), nullptr);
    EXPECT_EQ(box->GetButton(static_cast<StandardButton>(QDialogButtonBox::Save)), nullptr);

    form.destroyWidgets();
    box->SetOrientation(true);
    EXPECT_EQ(box->GetButton(StandardButton::Cancel), nullptr);
}

TEST(ButtonBox, DropsTheConnectionsOfTheFormButStillReportsItsEnd)
{
    test::Form form = boxForm();
    const auto box = form.control<ButtonBox>("box");
    test::SignalLog log;
    log.watch(box->GetButton(StandardButton::Ok)->OnClick, "ok");
    bool destroyed = false;
    box->OnDestroyed.connect([&](BaseGUIObject*) { destroyed = true; });
    form.show();

    QTest::mouseClick(&okWidget(form), Qt::LeftButton);
    EXPECT_THAT(log.take(), ElementsAre("ok"));
    EXPECT_TRUE(form.window()->isVisible());

    form.destroyWidgets();
    EXPECT_TRUE(destroyed);
}

TEST(ButtonBox, StylesItsButtonsFromTheFirstActivationOnWithTheSizeTheyHadThen)
{
    test::Form form = boxForm();
    const auto box = form.control<ButtonBox>("box");
    const auto ok = box->GetButton(StandardButton::Ok);
    QPushButton& widget = okWidget(form);
    widget.setFixedSize(80, 24);

    ok->SetBackgroundColor(0xFF0000, true);
    EXPECT_EQ(widget.styleSheet(), QString());

    form.show();
    EXPECT_EQ(faceColor(widget), QColor(Qt::red));
    EXPECT_THAT(widget.styleSheet().toStdString(),
                testing::StartsWith("QDialogButtonBox [text='OK'] {min-width:66px;min-height:12px;margin-top:2px; "));
    EXPECT_EQ(box->GetButton(StandardButton::Cancel)->GetPlatformWindow()->styleSheet(), QString());

    widget.setFixedSize(200, 50);
    box->SetOrientation(true);
    ok->SetStyle(Button::ButtonStyle::Rounded);
    EXPECT_THAT(widget.styleSheet().toStdString(),
                AllOf(HasSubstr("{min-width:66px;min-height:10px; "), HasSubstr("border-radius: 9px;")));
}

TEST(ButtonBox, ButtonOfAForeignBoxKeepsItsLook)
{
    QDialogButtonBox box(QDialogButtonBox::Ok);

    Button(box.button(QDialogButtonBox::Ok)).SetBackgroundColor(0xFF0000, true);

    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->styleSheet(), QString());
}

using TranslatedButtonBox = test::LanguageFolder;

TEST_F(TranslatedButtonBox, CaptionWithAnApostropheIsStyledToo)
{
    write(GetStringsFilePath(L"", false), R"(<Strings language="de-DE"><StringTable>
        <string id="VUVUre::BBoxOK">D'accord</string></StringTable></Strings>)");
    translator().LoadStrings(L"");
    test::Form form = boxForm();
    form.show();

    form.control<ButtonBox>("box")->GetButton(StandardButton::Ok)->SetBackgroundColor(0xFF0000, true);

    EXPECT_EQ(okWidget(form).text(), QString("D'accord"));
    EXPECT_EQ(faceColor(okWidget(form)), QColor(Qt::red));
}

} // namespace
} // namespace VUVUre
