#include "tests/toolkit/controls/spin_edits/spin_fixture.h"
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/config/config.h"
#include "toolkit/controls/spin_edits/double_spin_edit.h"

namespace VUVUre {

void PrintTo(const PicaPoint& length, std::ostream* out)
{
    *out << length.picas << '|' << length.points;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PicaTest : public test::SpinFixture<DoubleSpinEdit>
{
protected:
    PicaTest()
        : SpinFixture("QDoubleSpinBox")
    {
        log.watch(spin->PicaValueChanged, "pica").watch(spin->PicaArrowValueChanged, "picaArrow");
        spin->SupportPicaPoints(true);
    }

    std::string length() const { return testing::PrintToString(spin->GetPicaPointValue()); }
};

TEST_F(PicaTest, LengthIsRoundedAndClampedAsALength)
{
    EXPECT_EQ(box->text(), "0p0");
    const struct {
        int precision;
        PicaPoint given;
        const char *shown, *length;
        double packed;
    } cases[] = {
        {2, {1, 6.5}, "1p6.50", "1|6.5", 1.6},
        {2, {1, 10}, "1p10.00", "1|10", 1.1},
        {2, {0, 30}, "2p6.00", "2|6", 2.6},
        {2, {1, 11.999}, "2p0.00", "2|0", 2},
        {2, {200, 10}, "99p11.88", "99|11.88", 99.11},
        {1, {1, 11}, "1p11.0", "1|11", 1.11},
        {0, {1, 7}, "1p7", "1|7", 1.7},
    };
    for (const auto& row : cases) {
        spin->SetPrecision(row.precision);
        spin->SetValue(row.given);
        EXPECT_EQ(box->text(), row.shown);
        EXPECT_EQ(length(), row.length);
        EXPECT_EQ(spin->GetValue(), row.packed);
    }
}

TEST_F(PicaTest, PackedNumberMayStayWhileTheLengthChanges)
{
    spin->SetValue(1.1);
    spin->SetValue(PicaPoint{1, 10});
    spin->SetValue(spin->GetValue());
    EXPECT_THAT(log.take(), ElementsAre("pica(1|1)", "pica(1|10)"));
}

TEST_F(PicaTest, TypingReportsEachLength)
{
    const struct {
        const char *typed, *shown, *reported;
    } cases[] = {
        {"p6", "p6", "pica(0|6)"},     {"12", "12", "pica(12|0)"},           {"1.5", "1.5", "pica(1|6)"},
        {"1.1", "1.1", "pica(1|1.2)"}, {"-2p,6.5x", "2p6.5", "pica(2|6.5)"},
    };
    for (const std::wstring suffix : {L"", L" pc"}) {
        spin->SetSuffix(suffix);
        for (const auto& row : cases) {
            type(row.typed);
            EXPECT_EQ(box->text(), row.shown + QString::fromStdWString(suffix));
            EXPECT_THAT(log.take(), testing::Contains(row.reported));
        }
    }
}

TEST_F(PicaTest, TypedLengthIsCommittedByLeavingByEnterAndByAStep)
{
    spin->SetValue(PicaPoint{1, 6});
    type("3p10");
    EXPECT_EQ(length(), "3|10");
    log.take();
    leave();
    EXPECT_EQ(box->text(), "3p10.00");
    EXPECT_THAT(log.take(), IsEmpty());

    type("3p4");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "3p4.00");

    type("5p2");
    press(Qt::Key_Up);
    EXPECT_EQ(box->text(), "6p2.00");

    spin->SetStep(PicaPoint{0, 6});
    type("7p1");
    press(Qt::Key_Up);
    EXPECT_EQ(box->text(), "7p7.00");
}

TEST_F(PicaTest, StepsStopAtBoundsWithinAPica)
{
    spin->SetRange(PicaPoint{0, 0}, PicaPoint{1, 1});
    spin->SetStep(PicaPoint{0, 6});
    type("0p3");
    log.take();

    press(Qt::Key_Down);
    EXPECT_THAT(log.take(), ElementsAre("pica(0|0)", "picaArrow(0|0, -0.5)"));
    press(Qt::Key_PageUp);
    press(Qt::Key_Up);
    EXPECT_THAT(log.take(), ElementsAre("pica(1|1)", "picaArrow(1|1, 5)", "picaArrow(1|1, 0)"));

    spin->SetRange(PicaPoint{-5, 0}, PicaPoint{0, 3});
    press(Qt::Key_Down);
    EXPECT_EQ(box->text(), "-0p3.00");
    EXPECT_THAT(log.take(), ElementsAre("pica(0|3)", "pica(0|-3)", "picaArrow(0|-3, -0.5)"));
}

TEST_F(PicaTest, DecimalCommaIsOnlyShown)
{
    const test::ToolkitState state;
    SetCurrentLanguage(L"de-DE", false);
    box->setLocale(QLocale());
    spin->SetValue(PicaPoint{1, 6});
    EXPECT_EQ(box->text(), "1p6,00");
    EXPECT_EQ(length(), "1|6");

    type("2p3,5");
    leave();
    EXPECT_EQ(box->text(), "2p3,50");
    EXPECT_EQ(length(), "2|3.5");
}

TEST(PicaWidget, KeepsWorkingWithoutItsControl)
{
    test::Placed<DoubleSpinEdit, QAbstractSpinBox> spin;
    spin->SupportPicaPoints(true);
    spin.control.reset();
    QTest::keyClick(spin.widget, Qt::Key_Up);
    EXPECT_EQ(spin.widget->text(), "1p0.00");
}

} // namespace
} // namespace VUVUre
