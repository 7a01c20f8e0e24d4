/// \file
/// The folder chooser must take about as long for each entry of a long list as for each entry of a short one.

#include "bench/ratio.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/controls/combo_boxes/combo_box_fs.h"

#include <optional>
#include <string>

namespace {

using VUVUre::ComboBoxFS;

constexpr int kManyEntries = 2'000;
constexpr int kFewEntries = 200;
constexpr double kNearlyLinear = 15;

/// Appends entries whose texts grow longer and shorter again, as the paths of chosen folders do. They name no folder
/// on disk, so they get no icon: decoding the folder icon would cost more than all the rest, and hide it.
bench::Ratio::Work addFolders(int count)
{
    return [count](benchmark::State& state) {
        const std::wstring path = L"/nowhere/chosen";
        std::optional<test::Placed<ComboBoxFS>> chooser;
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            chooser.emplace();
            state.ResumeTiming();
            for (int i = 0; i < count; ++i) {
                const std::wstring text = path + L'/' + std::wstring(i % 40, L'x') + std::to_wstring(i);
                (*chooser)->AddSearchFolderItem(text, ComboBoxFS::ItemType::ChosenFolder, 1, text, text);
            }
        }
    };
}

const bench::Ratio ratios[] = {
    {"folder chooser/add 2,000 folders, to 200", kNearlyLinear, addFolders(kManyEntries), addFolders(kFewEntries)},
};

} // namespace
