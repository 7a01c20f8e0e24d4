/// \file
/// Building a dialog must take about as long for each control of a large form as for each control of a small one.

#include "bench/ratio.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/core/dialog.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kManyControls = 2'000;
constexpr int kFewControls = 200;
constexpr double kNearlyLinear = 15;

QString lines(int count)
{
    std::vector<QString> widgets;
    widgets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QString orientation = i % 2 ? "Qt::Vertical" : "Qt::Horizontal";
        widgets.push_back(
            test::widgetXml("Line", QString("line%1").arg(i), test::property("orientation", "enum", orientation)));
    }
    return test::formXml(test::columnXml(widgets));
}

QString checkBoxes(int count)
{
    std::vector<QString> widgets;
    widgets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        widgets.push_back(test::widgetXml("QCheckBox", QString("box%1").arg(i), test::textProperty("text", "Box")));
    return test::formXml(test::columnXml(widgets));
}

/// Times the build alone; the form is written before, and the dialog destroyed after.
bench::Ratio::Work build(const QString& xml)
{
    return [xml](benchmark::State& state) {
        const test::FormFile file(xml);
        std::optional<test::Form> form;
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            form.reset();
            test::flushEvents(); // What the last build posted would make Qt search a longer list of posted events.
            state.ResumeTiming();
            form.emplace(std::make_unique<VUVUre::Dialog>(file.path()));
        }
    };
}

const bench::Ratio ratios[] = {
    {"dialog/build a form of 2,000 lines, to one of 200", kNearlyLinear, build(lines(kManyControls)),
     build(lines(kFewControls))},
    {"dialog/build a form of 2,000 lines, to one of 2,000 check boxes", 2, build(lines(kManyControls)),
     build(checkBoxes(kManyControls))},
};

} // namespace
