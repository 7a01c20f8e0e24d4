#include "tests/support/qt.h"
#include "tests/toolkit/core/probe.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/popups/prompts_popup.h"
#include "toolkit/core/focus_watcher.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using Plain = test::Probe<QWidget>;

/// A control that uses both ways from a widget to its control.
class Typist : public BaseGUIObject
{
public:
    class Widget : public QLineEdit, public ControlLink<Typist>
    {
        void keyPressEvent(QKeyEvent* event) override
        {
            if (fire(&Typist::KeyPressed))
                QLineEdit::keyPressEvent(event);
        }
    };

    class impl : public ControlImpl<Typist, Widget>
    {
    public:
        explicit impl(Typist& owner)
            : ControlImpl(owner)
        {
            onSignal(widget(), &QLineEdit::textChanged, [this] {
                fire(&Typist::Changed, isProgrammaticChange());
                fire(&Typist::Settled);
            });
        }
    };

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override { return d.base(); }
    void SetText(const QString& text) { d->changeWidget(&QLineEdit::setText, text); }

    Signal<> KeyPressed;
    Signal<bool> Changed;
    Signal<> Settled;
    ImplPtr<impl> d{*this};
};

TEST(Control, GeometryAllowsForTheFrame)
{
    test::Placed<test::Probe<QFrame>, QFrame> frame;
    frame.widget->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.widget->setLineWidth(3);
    frame->MoveWindow(10, 20, 100, 50, true);
    frame.show();
    const QPoint corner = frame.window.mapToGlobal({13, 23});

    EXPECT_EQ(frame.widget->geometry(), QRect(13, 23, 100, 50));
    EXPECT_EQ(frame->GetFrarmeWidth(), 3);
    EXPECT_EQ(frame->GetClientRect(), (Rect{0, 0, 93, 43}));
    EXPECT_EQ(frame->GetWindowRect(), (Rect{corner.x(), corner.y(), corner.x() + 99, corner.y() + 49}));
    EXPECT_EQ(frame->ClientToScreen({1, 2}), fromQt(corner + QPoint(4, 5)));
    EXPECT_EQ(frame->ScreenToClient(fromQt(corner)), (Point{-3, -3}));

    test::Placed<Plain> plain;
    plain->MoveWindowUnscaled(10, 20, 100, 50, true);
    EXPECT_EQ(plain.widget->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(plain->GetClientRect(), (Rect{0, 0, 99, 49}));
}

TEST(Control, HidingAChildOfAHiddenWindowSticks)
{
    test::Placed<Plain> plain;
    plain.show();
    plain.window.hide();
    plain->Show(false, true);
    plain.window.show();
    EXPECT_FALSE(plain->IsVisible());
}

TEST(Control, RecursiveEnablingReachesEachWidgetOfADeepTree)
{
    test::Placed<Plain> root;
    QWidget* leaf = root.widget;
    for (int depth = 0; depth < 64; ++depth)
        leaf = new QWidget(leaf);

    root->Enable(false, true);
    root->Enable(true, false);
    EXPECT_TRUE(root->IsEnabled());
    EXPECT_FALSE(leaf->isEnabled());

    root->Enable(true, true);
    EXPECT_TRUE(leaf->isEnabled());
}

TEST(Control, MeasuresTextInTheGivenOrItsOwnFont)
{
    test::Placed<Plain> plain;
    QFont large;
    large.setPointSize(40);
    plain.widget->setFont(large);
    const int largeWidth = QFontMetrics(large).horizontalAdvance("Width");

    FontData font;
    font.family = large.family().toStdWString();
    EXPECT_EQ(plain->GetWidthForText(L"Width", nullptr), largeWidth);
    EXPECT_EQ(plain->GetWidthForText(L"Width", &font), QFontMetrics(QFont()).horizontalAdvance("Width"));
    font.pointSize = 40;
    font.bold = 1;
    EXPECT_EQ(plain->GetWidthForText(L"Width", &font), largeWidth);
}

TEST(Control, OnlyABalloonWithItsOwnPictureGoesOnInput)
{
    test::Placed<test::Probe<QLineEdit>> edit;
    edit.show();
    EXPECT_FALSE(edit->HideBalloonTipEx());

    EXPECT_TRUE(edit->ShowBalloonTipEx(L"Title", L"Text", BalloonTipIconType::Warning, false, true));
    QTest::keyClick(edit.widget, Qt::Key_A);
    EXPECT_TRUE(edit->IsBalloonTipDisplayed());
    EXPECT_TRUE(edit->HideBalloonTipEx());
    EXPECT_FALSE(edit->IsBalloonTipDisplayed());

    EXPECT_TRUE(edit->ShowBalloonTipEx(L"Text", L"icon.png", false, true));
    EXPECT_TRUE(edit->IsBalloonTipDisplayed());
    QTest::keyClick(edit.widget, Qt::Key_A);
    EXPECT_FALSE(edit->IsBalloonTipDisplayed());
}

TEST(Control, HoldsOnlyItsLatestPrompt)
{
    test::Placed<Plain> plain;
    plain.show();
    const std::weak_ptr<PromptsPopup> first = plain->InsertPromptsPopup(L"One", 0, -1, false);
    EXPECT_FALSE(first.expired());
    const auto second = plain->InsertPromptsPopup(L"Two", 0, -1, false);
    EXPECT_TRUE(first.expired());

    plain->ShowPromptsPopup(nullptr, true);
    plain->ShowPromptsPopup(second, true);
    EXPECT_TRUE(second->IsDisplayed());
}

TEST(Control, WithoutItsWidgetThrowsOnlyWhereItNeedsOne)
{
    test::Placed<Plain> plain;
    delete plain.widget;

    const auto isInvalid = testing::ThrowsMessage<AgnosticUIException>(testing::StrEq("Control is not valid."));
    EXPECT_THAT([&] { plain->IsVisible(); }, isInvalid);
    EXPECT_THAT([&] { plain->Create(&plain.window); }, isInvalid);
    EXPECT_THAT([&] { plain->GetWidthForText(L"x", nullptr); }, isInvalid);

    const FontData font;
    EXPECT_GT(plain->GetWidthForText(L"x", &font), 0);
    EXPECT_EQ(plain->GetPlatformWindow(), nullptr);
    EXPECT_EQ(plain->GetParentWindow(), &plain.window);
    plain->SetAcceptDrops(true);
    EXPECT_FALSE(plain->IsAcceptDrops());
    EXPECT_FALSE(plain->ShowBalloonTipEx(L"Text", BalloonTipIconType::Error, false, false));
    EXPECT_TRUE(plain->HideBalloonTipEx());
    EXPECT_NE(plain->InsertPromptsPopup(L"Text", 0, -1, false), nullptr);
}

TEST(Control, ProgrammaticChangesNest)
{
    test::Placed<Typist> typist;
    std::vector<bool> programmatic;
    typist->Changed.connect([&](bool flag) {
        programmatic.push_back(flag);
        if (programmatic.size() == 1) {
            typist->SetText("inner");
            programmatic.push_back(typist->GetBaseImpl()->isProgrammaticChange());
        }
    });

    typist->SetText("outer");
    QTest::keyClick(typist.widget, Qt::Key_A);
    EXPECT_THAT(programmatic, ElementsAre(true, true, true, false));
}

TEST(Control, AHandlerMayDestroyItsControlInTheMiddleOfAnOperation)
{
    test::Placed<Typist, QLineEdit> typist;
    const std::weak_ptr<BaseImplQt> impl = typist->GetBaseImpl();
    typist->Changed.connect([&](bool) { typist.control.reset(); });
    typist->Settled.connect([] { ADD_FAILURE(); });

    typist->SetText("a");
    EXPECT_TRUE(impl.expired());

    QTest::keyClick(typist.widget, Qt::Key_B);
    EXPECT_EQ(typist.widget->text(), "ab");
}

TEST(Control, AHandlerMayDeleteTheWidgetThatCallsIt)
{
    test::Placed<Typist> typist;
    typist->KeyPressed.connect([&] { delete typist.widget; });

    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, {}, "a");
    QCoreApplication::sendEvent(typist.widget, &press);
    EXPECT_EQ(typist->GetPlatformWindow(), nullptr);
}

TEST(FocusWatcher, ReportsFocusChanges)
{
    std::vector<bool> changes;
    test::Placed<Plain> plain;
    plain.show();
    QObject::connect(new FocusWatcher(plain.widget), &FocusWatcher::focusChanged,
                     [&](bool has) { changes.push_back(has); });

    plain.widget->setFocus();
    plain.widget->clearFocus();
    EXPECT_THAT(changes, ElementsAre(true, false));
}

} // namespace
} // namespace VUVUre
