#include "tests/toolkit/controls/spin_edits/spin_fixture.h"
#include "toolkit/controls/spin_edits/double_spin_edit.h"
#include "toolkit/controls/spin_edits/spin_edit.h"
#include "toolkit/core/exception.h"

#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpinEditTest : public test::SpinFixture<SpinEdit>
{
protected:
    SpinEditTest()
        : SpinFixture("QSpinBox")
    {}
};

TEST_F(SpinEditTest, RangeIsOrderedAndPullsTheValueIn)
{
    EXPECT_EQ(box->text(), "0");
    spin->SetRange(10, 1);
    spin->SetSuffix(L" pt");
    EXPECT_EQ(box->text(), "1 pt");
    spin->SetValue(11);
    EXPECT_THAT(log.take(), ElementsAre("value(1)", "value(10)"));
}

TEST_F(SpinEditTest, TypingIsCommittedByEnterByAStepAndByLeaving)
{
    type("7");
    EXPECT_EQ(spin->GetValue(), 7);
    EXPECT_THAT(log.take(), IsEmpty());
    press(Qt::Key_Return);
    type("20");
    press(Qt::Key_Up);
    type("30");
    leave();
    EXPECT_THAT(log.take(), ElementsAre("value(7)", "value(20)", "value(21)", "arrow(21, 1)", "value(30)"));
}

TEST_F(SpinEditTest, TakesOnlyWhatCanLeadIntoTheRange)
{
    const struct {
        long long minimum, maximum;
        bool correction;
        const char *typed, *shown;
    } cases[] = {
        {0, 100, true, "101", "10"},
        {0, 100, true, "-x5", "5"},
        {0, 100, false, "250", "100"},
        {50, 100, false, "4", "4"},
        {-100, 100, true, "-", "-"},
        {-100, 100, true, "-500", "-50"},
        {-100, 100, false, "-500", "-100"},
        {-100, -50, true, "-7", "-7"},
        {42'949'672'960, 50'000'000'000, true, "43000000000", "43000000000"},
    };
    for (const auto& row : cases) {
        spin->SetRange(row.minimum, row.maximum);
        spin->LastValidValueCorrection(row.correction);
        type(row.typed);
        EXPECT_EQ(box->text(), row.shown) << row.typed;
        EXPECT_EQ(spin->GetValue(), QString(row.shown).toLongLong()) << row.typed;
    }
}

TEST_F(SpinEditTest, UnfinishedNumberIsUndoneByLeavingAndClampedByEnter)
{
    spin->SetRange(50, 100);
    spin->SetValue(70);
    type("4");
    leave();
    EXPECT_EQ(box->text(), "70");

    type("4");
    press(Qt::Key_Backspace);
    press(Qt::Key_Enter);
    EXPECT_EQ(box->text(), "70");

    type("4");
    press(Qt::Key_Enter);
    EXPECT_EQ(box->text(), "50");
}

TEST_F(SpinEditTest, SuffixStaysWholeAndTheCursorOutOfIt)
{
    spin->SetSuffix(L" px");
    type("12");
    EXPECT_EQ(box->text(), "12 px");

    press(Qt::Key_Right);
    EXPECT_EQ(field().cursorPosition(), 5);
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12 px");
    EXPECT_EQ(field().cursorPosition(), 2);

    press(Qt::Key_Up);
    EXPECT_EQ(field().selectedText(), "13");
}

TEST_F(SpinEditTest, ArrowsStopAtTheBoundAndReportIt)
{
    spin->SetValue(98);
    spin->SetStep(5);
    log.take();

    click(QStyle::SC_SpinBoxUp);
    EXPECT_THAT(log.take(), ElementsAre("value(100)", "arrow(100, 5)"));
    click(QStyle::SC_SpinBoxUp);
    press(Qt::Key_Up);
    EXPECT_THAT(log.take(), ElementsAre("arrow(100, 0)", "arrow(100, 0)"));
    press(Qt::Key_PageDown);
    EXPECT_THAT(log.take(), ElementsAre("value(50)", "arrow(50, -50)"));
}

TEST_F(SpinEditTest, StepsNeverOverflowAndWrapOnlyFromTheBound)
{
    using Limits = std::numeric_limits<long long>;
    spin->SetRange(Limits::min(), Limits::max());
    spin->SetStep(Limits::max());
    spin->SetValue(5);
    box->setWrapping(true);

    press(Qt::Key_PageUp);
    EXPECT_EQ(spin->GetValue(), Limits::max());
    press(Qt::Key_Up);
    EXPECT_EQ(spin->GetValue(), Limits::min());
}

TEST_F(SpinEditTest, IsNeutralWithoutItsWidget)
{
    spin->SetSuffix(L" px");
    form.destroyWidgets();
    spin->SetValue(5);
    EXPECT_EQ(spin->GetValue(), 0);
    EXPECT_EQ(spin->GetSuffix(), L"");
    EXPECT_THROW(spin->IdealSize(), AgnosticUIException);
}

TEST(SpinEdit, TakesTheValuesOfItsFormAndMeasuresLikeAQSpinBox)
{
    const auto number = [](const char* name, int value) {
        return test::property(name, "number", QString::number(value));
    };
    const test::Form form(test::widgetXml("QSpinBox", "spin",
                                          number("minimum", -5) + number("maximum", 500) + number("singleStep", 5)
                                              + number("value", 42) + test::textProperty("suffix", " mm")));
    const auto spin = form.control<SpinEdit>("spin");
    auto* box = form.widget<QAbstractSpinBox>("spin");

    EXPECT_EQ(box->text(), "42 mm");
    EXPECT_EQ(spin->GetSuffix(), L" mm");
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(spin->GetValue(), 47);
    spin->SetValue(1000);
    EXPECT_EQ(spin->GetValue(), 500);
    spin->SetValue(-1000);
    EXPECT_EQ(spin->GetValue(), -5);

    QSpinBox plain;
    plain.setRange(-5, 500);
    plain.setSuffix(" mm");
    EXPECT_EQ(box->sizeHint(), plain.sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), plain.minimumSizeHint());
}

TEST(SpinEdit, TakesTheBoundsAndValueOfItsFormInAnyOrderAsAQSpinBoxDoes)
{
    using Properties = std::vector<std::pair<const char*, int>>;
    for (const Properties& properties :
         {Properties{{"minimum", 10}, {"maximum", 5}}, Properties{{"maximum", -5}, {"minimum", -3}, {"value", -9}},
          Properties{{"value", 300}, {"maximum", 500}},
          Properties{{"maximum", 500}, {"value", 300}, {"minimum", 400}}}) {
        QString content;
        QSpinBox plain;
        plain.setRange(0, 100); // Where a spin edit starts, one above a QSpinBox.
        for (const auto& [name, value] : properties) {
            content += test::property(name, "number", QString::number(value));
            plain.setProperty(name, value);
        }
        const test::Form form(test::widgetXml("QSpinBox", "spin", content));

        for (const char* name : {"minimum", "maximum", "value"}) {
            EXPECT_EQ(form.widget("spin")->property(name).toLongLong(), plain.property(name).toInt())
                << content.toStdString() << " " << name;
        }
    }
}

/// Whether a step of the spin edit, with `typed` in its field, goes on safely when the signal's handler deletes the
/// widget.
template<typename Control, typename... Args>
bool stepSurvivesDeletionBy(VUVUre::Signal<Args...> Control::*signal, const QString& typed = {})
{
    constexpr bool isDecimal = std::is_same_v<Control, DoubleSpinEdit>;
    test::Form form(test::widgetXml(isDecimal ? "QDoubleSpinBox" : "QSpinBox", "spin"));
    const auto spin = form.control<Control>("spin");
    if constexpr (isDecimal)
        spin->SupportPicaPoints((std::is_same_v<Args, PicaPoint> || ...));
    const QPointer<QAbstractSpinBox> box = form.widget<QAbstractSpinBox>("spin");
    if (!typed.isEmpty())
        box->findChild<QLineEdit*>()->setText(typed);

    ((*spin).*signal).connect([&form](Args...) { form.destroyWidgets(); });
    box->stepUp();
    return box.isNull();
}

TEST(SpinEdits, AStepTouchesNothingOnceAHandlerHasDeletedTheWidget)
{
    EXPECT_TRUE(stepSurvivesDeletionBy(&SpinEdit::ValueChanged));
    EXPECT_TRUE(stepSurvivesDeletionBy(&SpinEdit::ValueChanged, "7"));
    EXPECT_TRUE(stepSurvivesDeletionBy(&SpinEdit::ArrowValueChanged));
    EXPECT_TRUE(stepSurvivesDeletionBy(&DoubleSpinEdit::ValueChanged));
    EXPECT_TRUE(stepSurvivesDeletionBy(&DoubleSpinEdit::ArrowValueChanged));
    EXPECT_TRUE(stepSurvivesDeletionBy(&DoubleSpinEdit::PicaValueChanged));
    EXPECT_TRUE(stepSurvivesDeletionBy(&DoubleSpinEdit::PicaArrowValueChanged));
}

TEST(Gallery, FilledSpinEdits)
{
    test::Form form = test::Form::fromGallery("spin_edits");
    form.control<SpinEdit>("integer")->SetSuffix(L" %");
    form.control<SpinEdit>("integer")->SetValue(100);
    form.control<DoubleSpinEdit>("picas")->SupportPicaPoints(true);
    form.control<DoubleSpinEdit>("picas")->SetValue(PicaPoint{12, 6.5});
    form.show();

    EXPECT_EQ(form.widget<QAbstractSpinBox>("decimal")->text(), "12.50 mm");
    form.savePicture("spin_edits_filled");
}

} // namespace
} // namespace VUVUre
