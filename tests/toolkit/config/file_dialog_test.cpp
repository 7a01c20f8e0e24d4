#include "tests/support/file_dialogs.h"
#include "tests/support/files.h"
#include "tests/support/qt.h"
#include "toolkit/config/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>

#include <gmock/gmock.h>

namespace VUVUre {
namespace {

using test::enter;
using test::inNextDialog;
using test::nameField;
using testing::ElementsAre;
using testing::Property;

class FileDialogs : public testing::Test
{
protected:
    std::wstring pathOf(const QString& name) const { return m_dir.filePath(name).toStdWString(); }
    auto isPathOf(const QString& name) const { return Property(&zqcpp17::path::text, pathOf(name)); }

    QTemporaryDir m_dir;
};

TEST_F(FileDialogs, OpeningOffersTheConvertedFilterAndAnswersWithTheFile)
{
    test::writeFile(m_dir.filePath("report.pdf"), "x");
    for (const wchar_t* filter : {L"PDF|*.pdf|All|*.*||", L"PDF*.pdf|All*.*"}) {
        inNextDialog([](QFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Pick");
            EXPECT_THAT(dialog.nameFilters(), ElementsAre("PDF (*.pdf)", "All (*.*)"));
            enter(dialog, "report.pdf");
        });
        const zqcpp17::path chosen = FileDialog(nullptr, FileDialogType::Open, L"Pick", pathOf(""), filter);
        EXPECT_THAT(chosen, isPathOf("report.pdf"));
        EXPECT_EQ(chosen.filename(), L"report.pdf");
    }
}

TEST_F(FileDialogs, ChoosingNothingGivesOneEmptyPath)
{
    const auto isNothing = ElementsAre(AllOf(Property(&zqcpp17::path::empty, true), //
                                             Property(&zqcpp17::path::separator, L'\\')));
    for (const FileDialogType type : {FileDialogType::Open, FileDialogType::Save, FileDialogType::Folder}) {
        for (const FileDialogFlags flags : {FileDialogFlags::None, FileDialogFlags::MultiSelect}) {
            inNextDialog([](QFileDialog&) {});
            EXPECT_THAT(FileDialogEx(nullptr, type, L"", L"", L"", flags), isNothing);
        }
    }
    EXPECT_THAT(FileDialogEx(nullptr, FileDialogType{7}, L"", L"", L"", FileDialogFlags::None), isNothing);
}

TEST_F(FileDialogs, SavingKeepsOnlyAnExtensionThatAFilterNames)
{
    QDir(m_dir.path()).mkdir("a.b");
    const struct {
        const char* initial;
        const char* proposed;
        const char* filter;
    } cases[] = {{"out.pdf", "out.pdf", "PDF (*.pdf)"},
                 {"out.v2.txt", "out.v2", "All (*.*)"},
                 {"a.b/report", "a.b/report", "All (*.*)"}};
    for (const auto& each : cases) {
        inNextDialog([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.selectedNameFilter(), each.filter);
            enter(dialog, nameField(dialog)->text());
        });
        EXPECT_THAT(FileDialog(nullptr, FileDialogType::Save, L"", pathOf(each.initial), L"All|*.*|PDF|*.pdf"),
                    isPathOf(each.proposed));
    }
}

TEST_F(FileDialogs, SeveralFilesAreAlwaysAskedForToOpen)
{
    test::writeFile(m_dir.filePath("a.txt"), "x");
    test::writeFile(m_dir.filePath("b.txt"), "x");
    inNextDialog([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        enter(dialog, R"("a.txt" "b.txt")");
    });
    EXPECT_THAT(FileDialogEx(nullptr, FileDialogType::Save, L"", pathOf(""), L"", FileDialogFlags::MultiSelect),
                ElementsAre(isPathOf("a.txt"), isPathOf("b.txt")));
}

TEST_F(FileDialogs, SeveralFoldersCanBeChosenAtOnce)
{
    test::writeFile(m_dir.filePath("a/file"), "x");
    test::writeFile(m_dir.filePath("b/file"), "x");
    test::writeFile(m_dir.filePath("hidden by the dialog"), "x");
    inNextDialog([this](QFileDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QTreeView*>()->selectionMode(), QAbstractItemView::MultiSelection);
        dialog.setViewMode(QFileDialog::List);
        dialog.setDirectory(m_dir.path());
        auto* list = dialog.findChild<QListView*>("listView");
        const auto rowRect = [list](int row) {
            return list->visualRect(list->model()->index(row, 0, list->rootIndex()));
        };
        ASSERT_TRUE(test::waitUntil([&] { return rowRect(1).isValid(); }));
        list->selectAll();
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_THAT(FileDialogEx(nullptr, FileDialogType::Folder, L"", L"", L"", FileDialogFlags::MultiSelect),
                testing::UnorderedElementsAre(isPathOf("a"), isPathOf("b")));
}

} // namespace
} // namespace VUVUre
