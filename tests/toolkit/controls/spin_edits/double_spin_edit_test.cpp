#include "tests/toolkit/controls/spin_edits/spin_fixture.h"
#include "toolkit/controls/spin_edits/double_spin_edit.h"

#include <QLocale>

namespace VUVUre {
namespace {

using testing::ElementsAre;

class DoubleSpinEditTest : public test::SpinFixture<DoubleSpinEdit>
{
protected:
    DoubleSpinEditTest()
        : SpinFixture("QDoubleSpinBox")
    {}
};

TEST_F(DoubleSpinEditTest, DecimalCharacterHoldsForShowingAndTypingInAnyLanguage)
{
    const struct {
        const char* language;
        char character;
        const char *shown, *typed;
    } cases[] = {
        {"en_US", ',', "1,50 in.", "2,25"}, {"en_US", '7', "1,50 in.", "2,25"}, {"en_US", 0, "1.50 in.", "2.25"},
        {"de_DE", 0, "1,50 in.", "2,25"},   {"de_DE", '.', "1.50 in.", "2.25"}, {"de_DE", ',', "1,50 in.", "2,25"},
    };
    spin->SetSuffix(L" in.");
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.language << ' ' << int(row.character));
        box->setLocale(QLocale(row.language));
        spin->SetValue(1.5);
        spin->SetDecimalChar(row.character);
        EXPECT_EQ(box->text(), row.shown);

        type(row.typed);
        leave();
        EXPECT_EQ(spin->GetValue(), 2.25);
        EXPECT_EQ(box->text(), row.typed + QString(" in."));
    }
}

TEST_F(DoubleSpinEditTest, NumberBeyondABoundIsRefusedOrBecomesThatBound)
{
    const struct {
        const char* language;
        double bound;
        bool correction;
        const char *typed, *shown;
        double value;
    } cases[] = {
        {"en_US", 10, true, "15", "1", 1},        {"en_US", 10, false, "15", "10", 10},
        {"en_US", 10, false, "-15", "-10", -10},  {"en_US", 12345.64, false, "99999", "12345.64", 12345.64},
        {"de_DE", 2.5, false, "2,7", "2,5", 2.5},
    };
    for (const auto& row : cases) {
        box->setLocale(QLocale(row.language));
        spin->SetRange(-row.bound, row.bound);
        spin->LastValidValueCorrection(row.correction);
        type(row.typed);
        EXPECT_EQ(box->text(), row.shown) << row.typed;
        leave();
        EXPECT_EQ(spin->GetValue(), row.value) << row.typed;
    }
}

TEST_F(DoubleSpinEditTest, ArrowsStepAndThenReportTheBound)
{
    spin->SetRange(1, 1.25);
    spin->SetStep(0.25);
    log.take();

    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_THAT(log.take(), ElementsAre("value(1.25)", "arrow(1.25, 0.25)", "arrow(1.25, 0)"));
    click(QStyle::SC_SpinBoxDown);
    click(QStyle::SC_SpinBoxDown);
    EXPECT_THAT(log.take(), ElementsAre("value(1)", "arrow(1, -0.25)", "arrow(1, 0)"));
}

TEST_F(DoubleSpinEditTest, LengthsAreIgnoredOutsidePicaMode)
{
    spin->SetValue(1.5);
    spin->SupportPicaPoints(false);
    spin->SetRange(PicaPoint{5, 0}, PicaPoint{6, 0});
    spin->SetValue(PicaPoint{5, 0});
    EXPECT_EQ(box->text(), "1p50");
    EXPECT_EQ(spin->GetPicaPointValue().picas, 0);

    log.take();
    type("2p5");
    EXPECT_THAT(log.take(), ElementsAre("value(2)", "value(2.5)"));
}

TEST_F(DoubleSpinEditTest, IsNeutralWithoutItsWidget)
{
    spin->SupportPicaPoints(true);
    form.destroyWidgets();
    spin->SetValue(PicaPoint{1, 6});
    spin->SetStep(PicaPoint{1, 6});
    spin->SetValue(5);
    EXPECT_EQ(spin->GetValue(), 0);
    EXPECT_EQ(spin->GetPicaPointValue().picas, 0);
}

} // namespace
} // namespace VUVUre
