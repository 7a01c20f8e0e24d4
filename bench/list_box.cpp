/// \file
/// The list control must take about as long for each row of a long list as for each row of a short one.

#include "toolkit/views/list/list_box.h"

#include "bench/ratio.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VUVUre {
namespace {

constexpr int kColumns = 3;
constexpr int kFewRows = 2'000;
constexpr int kManyRows = 20'000;
constexpr double kScalingLimit = 15;
constexpr int kExcludingRows = 10'000;
constexpr int kExcludedRows = 200;

using Rows = std::vector<ListBox::Texts>;

/// Rows in no order.
Rows makeRows(int count)
{
    constexpr long long kLargePrime = 7919;
    Rows rows;
    for (int row = 0; row < count; ++row) {
        const std::wstring number = std::to_wstring(100'000 + row * kLargePrime % count);
        rows.push_back({L"Document " + number, number, L"Draft"});
    }
    return rows;
}

/// A list on the screen, and the rows to work with.
struct Scene {
    explicit Scene(const Rows& rows)
        : rows(rows)
    {
        list.Create(&window);
        list.SetColumnsCount(kColumns);
        table->resize(500, 400);
        window.show();
    }

    void fill()
    {
        for (const ListBox::Texts& texts : rows)
            list.AddItemEx(texts, {});
    }

    /// Makes Qt do all that it has put off: the layout, the heights of the rows and the painting.
    void settle() const
    {
        QCoreApplication::processEvents();
        table->viewport()->repaint();
    }

    const Rows& rows;
    QWidget window;
    ListBox list;
    QTableWidget* table = static_cast<QTableWidget*>(list.GetPlatformWindow());
};

using Step = std::function<void(Scene&)>;

/// Times `work` alone, each time on a new scene.
bench::Ratio::Work measure(int rowCount, const Step& prepare, const Step& work)
{
    return [=](benchmark::State& state) {
        const Rows rows = makeRows(rowCount);
        std::optional<Scene> scene;
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            scene.emplace(rows);
            prepare(*scene);
            scene->settle();
            state.ResumeTiming();
            work(*scene);
        }
    };
}

/// Compares many rows with few, up to the moment when the result is on the screen.
bench::Ratio scaling(const std::string& name, const Step& prepare, const Step& work)
{
    const Step workAndSettle = [work](Scene& scene) {
        work(scene);
        scene.settle();
    };
    return {"list/" + name + ", 20,000 rows to 2,000", kScalingLimit, measure(kManyRows, prepare, workAndSettle),
            measure(kFewRows, prepare, workAndSettle)};
}

void leaveEmpty(Scene&) {}

void fitFirstColumn(Scene& scene)
{
    scene.list.ResizeColumnToContent(0, true);
}

void sortAscending(Scene& scene)
{
    scene.list.SortColumn(0, ListBox::SortMode::Ascending, true);
}

void fillAndSort(Scene& scene)
{
    scene.fill();
    scene.list.SetColumnSortFunc(1, [](const std::wstring& left, const any&, const std::wstring& right, const any&) {
        return left.back() < right.back();
    });
    sortAscending(scene);
}

void setEveryText(Scene& scene)
{
    for (int row = 0; row < scene.list.Count(); ++row)
        scene.list.SetItemText(row, L"Renamed");
}

void fillAndSelectEveryOtherRow(Scene& scene)
{
    scene.fill();
    scene.list.SetSingleSelection(false);
    const QAbstractItemModel& model = *scene.table->model();
    QItemSelection selection;
    for (int row = 0; row < model.rowCount(); row += 2)
        selection.select(model.index(row, 0), model.index(row, kColumns - 1));
    scene.table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

/// Moves rows from all over the list into the block at the top that sorting leaves alone.
void excludeRowsFromSorting(Scene& scene)
{
    constexpr int kStride = kExcludingRows / kExcludedRows - 1;
    for (int row = 0; row < kExcludedRows; ++row)
        scene.list.DisableSortingForRow(row + row * kStride);
    scene.settle();
}

void addBareTable(Scene& scene)
{
    scene.table->hide();
    scene.table = new QTableWidget(0, kColumns, &scene.window);
    scene.table->verticalHeader()->hide();
    scene.table->show();
}

void fillBareTable(Scene& scene)
{
    for (const ListBox::Texts& texts : scene.rows) {
        const int row = scene.table->rowCount();
        scene.table->insertRow(row);
        int column = 0;
        for (const std::wstring& text : texts)
            scene.table->setItem(row, column++, new QTableWidgetItem(QString::fromStdWString(text)));
    }
}

const bench::Ratio ratios[] = {
    scaling("fill", leaveEmpty, &Scene::fill),
    scaling("fill with a fitted column", fitFirstColumn, &Scene::fill),
    scaling("fill with sorting on", sortAscending, &Scene::fill),
    scaling("first sort", &Scene::fill, sortAscending),
    scaling("second sort, with a sort function", fillAndSort, [](Scene& scene) { scene.list.SortColumn(1, true); }),
    scaling("set every text", &Scene::fill, setEveryText),
    scaling("delete every other row", fillAndSelectEveryOtherRow, [](Scene& scene) { scene.list.DeleteSelItems(); }),
    {"list/exclude 200 of 10,000 rows from sorting, sorted to unsorted", 3,
     measure(
         kExcludingRows,
         [](Scene& scene) {
             scene.fill();
             sortAscending(scene);
         },
         excludeRowsFromSorting),
     measure(kExcludingRows, &Scene::fill, excludeRowsFromSorting)},
    {"list/fill 20,000 rows, to a bare QTableWidget", 2, measure(kManyRows, leaveEmpty, &Scene::fill),
     measure(kManyRows, addBareTable, fillBareTable)},
};

} // namespace
} // namespace VUVUre
