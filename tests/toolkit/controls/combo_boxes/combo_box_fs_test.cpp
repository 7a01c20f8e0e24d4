/*
 * Tests a folder chooser against a temporary home directory, so that the standard folders it lists
 * are known and disposable. The fixture points HOME there, creates one of the folders and fills
 * the list; browsing is played by answering the file dialog that activating the browse entry
 * opens. The tests follow how folders enter the list, how missing ones leave it, and how wide the
 * open list becomes.
 */
#include "tests/support/environment_variable.h"
#include "tests/support/file_dialogs.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/controls/combo_boxes/combo_box_fs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QStandardItemModel>

#include <gmock/gmock.h>

#include <algorithm>

namespace VUVUre {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ItemType = ComboBoxFS::ItemType;

// The standard folders take indexes 0 to 5, so the first folder added by browsing gets 7.
constexpr int kBrowseEntry = 6;

class FolderChooser : public testing::Test
{
protected:
    FolderChooser()
    {
        // The folder has to exist before the list is filled, since a missing one is listed with an
        // empty path.
        documents = makeFolder("Documents");
        chooser->InitComboBoxFS();
        chooser.show();
    }

    QString makeFolder(const QString& name) const
    {
        QDir(home.path()).mkdir(name);
        // The canonical path has links resolved, as when the temporary directory is itself reached
        // through one, and so can be compared with the paths that the chooser stores.
        return QDir(home.filePath(name)).canonicalPath();
    }

    /// Picks the browse entry, and then the folder; an empty path cancels.
    void browse(const QString& folder)
    {
        // Selecting alone opens no dialog. The answer must be registered before the signal below,
        // because the dialog opens and closes while that signal is being emitted.
        chooser->SetCurSel(kBrowseEntry);
        test::inNextDialog([folder](QFileDialog& dialog) {
            if (!folder.isEmpty())
                test::enter(dialog, folder);
        });
        Q_EMIT chooser.widget->activated(kBrowseEntry);
    }

    ComboBoxFS::FSData recordAt(int index) const
    {
        ComboBoxFS::FSData data;
        EXPECT_TRUE(chooser->GetSearchFolderItem(data, index));
        return data;
    }

    // The order of these members matters: the directory must exist before its path goes into HOME,
    // and HOME must be set before the chooser is built and filled.
    QTemporaryDir home;
    const test::EnvironmentVariable homeVariable{"HOME", home.path().toLocal8Bit()};
    QString documents;
    test::Placed<ComboBoxFS, QComboBox> chooser;
    test::SignalLog log;
};

TEST_F(FolderChooser, StartsWithTheStandardFoldersWhetherOrNotTheyExist)
{
    // The constructor has already filled the list once. Filling it again must not double the
    // entries, which the failing lookup behind the browse entry confirms.
    chooser->InitComboBoxFS();
    ComboBoxFS::FSData current;
    ASSERT_TRUE(chooser->GetCurSearchFolderItem(current));
    EXPECT_THAT(current, FieldsAre(ItemType::StandardFolder, 0, documents.toStdWString(), L"Documents"));
    // No Desktop folder was created, so its entry stays in the list with an empty path and without
    // an icon.
    EXPECT_THAT(recordAt(1), FieldsAre(ItemType::StandardFolder, 0, L"", L"Desktop"));
    EXPECT_THAT(recordAt(kBrowseEntry), FieldsAre(ItemType::Browse, 0, L"<Browse...>", L"<Browse...>"));
    EXPECT_FALSE(chooser->GetSearchFolderItem(current, kBrowseEntry + 1));
    EXPECT_FALSE(chooser.widget->itemIcon(0).isNull());
    EXPECT_TRUE(chooser.widget->itemIcon(1).isNull());
}

TEST_F(FolderChooser, BrowsingAddsEachFolderOnceHoweverItIsReached)
{
    const QString reports = makeFolder("reports");
    ASSERT_TRUE(QFile::link(reports, home.filePath("link")));
    log.watch(chooser->ItemActivated, "activated");

    // The link and its target resolve to the same path, so all three choices end at entry 7.
    // Finding a known folder again still counts as an activation.
    browse(home.filePath("link"));
    browse(home.filePath("link"));
    browse(reports);
    EXPECT_THAT(log.take(), ElementsAre("activated(7)", "activated(7)", "activated(7)"));
    EXPECT_THAT(recordAt(7), FieldsAre(ItemType::ChosenFolder, 1, reports.toStdWString(), reports.toStdWString()));

    if (!QFileInfo::exists(home.filePath("Reports"))) { // Not every file system tells the two apart.
        browse(makeFolder("Reports"));
        EXPECT_THAT(log.take(), ElementsAre("activated(8)"));
    }
}

TEST_F(FolderChooser, CancellingReturnsToThePreviousEntry)
{
    log.watch(chooser->CurrentIndexChanged, "index").watch(chooser->ItemActivated, "activated");
    // The key moves from entry 0 to 1, and browse() then selects 6. Cancelling goes back to 1 and
    // reports it like a fresh choice, which gives the last two signals.
    QTest::keyClick(chooser.widget, Qt::Key_Down);
    browse("");
    EXPECT_THAT(log.take(), ElementsAre("index(1)", "activated(1)", "index(6)", "index(1)", "activated(1)"));
}

TEST_F(FolderChooser, MissingFoldersAreRefusedOrDroppedByAClick)
{
    const ComboBoxFS::FSData folder{ItemType::ChosenFolder, 0, makeFolder("gone").toStdWString(), L""};
    const QString longText(80, 'w');
    EXPECT_EQ(chooser->InsertSearchFolderItem(1, longText.toStdWString(), folder), 1);
    EXPECT_GT(chooser.widget->view()->minimumWidth(), chooser.widget->fontMetrics().horizontalAdvance(longText));
    // Inserting does not look for duplicates: the same folder gets a second entry at 1 and moves
    // the first one to 2.
    EXPECT_EQ(chooser->InsertSearchFolderItem(1, L"again", folder), 1);

    QDir(home.path()).rmdir("gone");
    EXPECT_EQ(chooser->AddSearchFolderItem(L"refused", folder), -1);
    // The call that takes separate fields accepts a folder that is gone. Its index confirms the
    // count so far: 7 initial entries and 2 inserted ones fill 0 to 8, and the refused call added
    // none.
    EXPECT_EQ(chooser->AddSearchFolderItem(L"taken", folder.type, 0, folder.path, L""), 9);

    // Pressing the mouse drops the three entries whose folder is missing. Standard folders stay
    // even without a folder, so 7 entries remain.
    QTest::mousePress(chooser.widget, Qt::LeftButton);
    EXPECT_EQ(chooser->Count(), kBrowseEntry + 1);
}

TEST_F(FolderChooser, OpenListStaysAsWideAsItsWidestEntry)
{
    QAbstractItemView& list = *chooser.widget->view();
    const auto fitted = [&] {
        // The expected width is the larger of the box's own hint and the widest text plus a space
        // and 20 pixels. With a hint of 120 and a widest text of 180 including the space, that is
        // 200. Comparing for equality also catches a list that stays too wide.
        int widest = chooser.widget->sizeHint().width();
        for (int index = 0; index < chooser->Count(); ++index)
            widest = std::max(widest, list.fontMetrics().horizontalAdvance(chooser.widget->itemText(index) + ' ') + 20);
        return list.minimumWidth() == widest;
    };
    // The box measures its own width once after it is shown, with the entries that it has then.
    chooser->AutoUpdateComboboxViewWidth();
    const ComboBoxFS::FSData gone{ItemType::ChosenFolder, 0, makeFolder("gone").toStdWString(), L""};
    const ComboBoxFS::FSData kept{ItemType::ChosenFolder, 0, documents.toStdWString(), L""};
    const std::wstring wide(60, L'w');
    // This widest entry goes to the front and its folder is deleted below, so the list must shrink
    // to the second widest when the entry is dropped.
    chooser->InsertSearchFolderItem(0, std::wstring(90, L'w'), gone);
    const int wideEntry = chooser->AddSearchFolderItem(wide, kept);
    EXPECT_TRUE(fitted());

    QDir(home.path()).rmdir("gone");
    QTest::mousePress(chooser.widget, Qt::LeftButton);
    EXPECT_TRUE(fitted()) << "after the widest entry went";

    // The dropped entry stood at index 0, so this one has moved up by one place.
    chooser.widget->setItemText(wideEntry - 1, "renamed");
    chooser->AutoUpdateComboboxViewWidth();
    EXPECT_TRUE(fitted()) << "after its text changed";

    QFont larger = list.font();
    larger.setPointSize(larger.pointSize() * 2);
    list.setFont(larger);
    // No explicit update follows the font change, so adding an entry has to measure the older
    // texts again in the new font.
    chooser->AddSearchFolderItem(wide, kept);
    EXPECT_TRUE(fitted()) << "in a larger font";

    // Entries that another model, or another part of it, holds are shown without a change to the entries before.
    auto* model = new QStandardItemModel(chooser.widget);
    auto* group = new QStandardItem("group");
    // This row lies below the group and not beside it, so it becomes an entry only when the group
    // is made the root.
    group->appendRow(new QStandardItem("inside"));
    model->appendRow(group);
    model->appendRow(new QStandardItem(QString(100, 'w')));
    chooser.widget->setModel(model);
    chooser->AutoUpdateComboboxViewWidth();
    EXPECT_TRUE(fitted()) << "with another model";
    chooser->AddSearchFolderItem(std::wstring(120, L'w'), kept);
    EXPECT_TRUE(fitted()) << "after an entry was added to it";
    // The list now holds just "inside", so the width measured for the long top-level entries must
    // not survive.
    chooser.widget->setRootModelIndex(model->index(0, 0));
    chooser->AutoUpdateComboboxViewWidth();
    EXPECT_TRUE(fitted()) << "under another root";
    chooser.widget->setRootModelIndex({});
    model->setItem(0, 1, new QStandardItem(QString(160, 'w')));
    // Measuring while column 0 is still shown means that the call after the switch cannot pass on
    // a width left over from the right column.
    chooser->AutoUpdateComboboxViewWidth();
    chooser.widget->setModelColumn(1);
    chooser->AutoUpdateComboboxViewWidth();
    EXPECT_TRUE(fitted()) << "from another column";
}

TEST_F(FolderChooser, WidgetMayGoWhileTheDialogIsOpen)
{
    log.watch(chooser->ItemActivated, "activated");
    chooser->SetCurSel(kBrowseEntry);
    // The widget dies inside its own signal, while the chooser is still waiting for the dialog.
    // Afterwards the chooser must neither report an activation nor add an entry.
    test::inNextDialog([&](QFileDialog&) { delete chooser.widget; });
    Q_EMIT chooser.widget->activated(kBrowseEntry);

    EXPECT_THAT(log.take(), testing::IsEmpty());
    EXPECT_EQ(chooser->Count(), -1);
    EXPECT_EQ(chooser->AddSearchFolderItem(L"text", ItemType::ChosenFolder, 0, L"", L""), -1);
}

} // namespace
} // namespace VUVUre
