/// \file
/// Sort functions that misbehave, in each of the views that take one: none of them may make a view read or write
/// outside its items, and a sort that one starts is refused.

#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "toolkit/views/list/list_box.h"
#include "toolkit/views/tree/tree_view.h"
#include "toolkit/views/tree/virt_tree_item.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace VUVUre {
namespace {

using IsLess = std::function<bool(const std::wstring&, const std::wstring&)>;
using Paths = std::vector<std::wstring>;

/// A view with a sort function over its texts, in a form of its own. Its items go by their paths, such as "abc/de".
class SortedView
{
public:
    explicit SortedView(const QString& className)
        : form(test::widgetXml(className, "view"))
    {}
    virtual ~SortedView() = default;

    /// Items of three letters at the top level; a few of them with children.
    void fill()
    {
        std::mt19937 random(7);
        const auto word = [&random] {
            std::wstring text;
            for (int letter = 0; letter < 3; ++letter)
                text += static_cast<wchar_t>(L'a' + random() % 26);
            return text;
        };
        for (int top = 0; top < kTopLevelItems; ++top) {
            const std::wstring text = word() + std::to_wstring(top);
            addTop(text);
            for (int child = 0; top < kParents && child < kChildren; ++child)
                addChild(text, word() + std::to_wstring(child));
        }
    }

    /// Every item's path, parents before their children, in the order shown.
    virtual Paths paths() const = 0;
    virtual void setSortFunction(const IsLess& isLess) = 0;
    virtual void sort() = 0;
    /// Tries to add, remove and rename items.
    virtual void meddle() = 0;
    /// Adds an item at the top level, and answers whether it went in.
    virtual bool addTop(const std::wstring& text) = 0;

    test::Form form;

protected:
    virtual void addChild(const std::wstring& parent, const std::wstring& text) = 0;

    static constexpr int kTopLevelItems = 40;
    static constexpr int kParents = 3;
    static constexpr int kChildren = 12;
};

class SortedList : public SortedView
{
public:
    SortedList()
        : SortedView("QTableWidget")
    {}

    Paths paths() const override
    {
        Paths all;
        for (int row = 0; row < list->Count(); ++row)
            all.push_back(list->GetItem(row, 0));
        return all;
    }

    void setSortFunction(const IsLess& isLess) override
    {
        list->SetColumnSortFunc(0, [isLess](const std::wstring& left, const any&, const std::wstring& right,
                                            const any&) { return isLess(left, right); });
    }

    void sort() override { list->SortColumn(0, ListBox::SortMode::Ascending, true); }

    void meddle() override
    {
        list->AddItem(L"added", {});
        list->DeleteItem(0);
        list->SetItemText(1, L"renamed");
    }

    bool addTop(const std::wstring& text) override { return list->AddItem(text, {}) >= 0; }

private:
    void addChild(const std::wstring&, const std::wstring&) override {}

    ListBox* const list = form.control<ListBox>("view").get(); // The dialog owns it, and may be destroyed.
};

class SortedTree : public SortedView
{
public:
    SortedTree()
        : SortedView("QTreeView")
    {}

    Paths paths() const override
    {
        Paths all;
        addPaths(*items()->invisibleRootItem(), {}, all);
        return all;
    }

    void setSortFunction(const IsLess& isLess) override
    {
        tree->SetSortFunc([isLess](const std::wstring& left, const any&, const std::wstring& right, const any&) {
            return isLess(left, right);
        });
    }

    void sort() override { tree->SortChildren(nullptr, true); }

    void meddle() override
    {
        QStandardItem* first = items()->item(0);
        tree->AddItem(L"added", {});
        tree->RemoveItem(first);
        tree->SetItemText(first, L"renamed");
    }

    bool addTop(const std::wstring& text) override { return tree->AddItem(text, {}) != nullptr; }

private:
    void addChild(const std::wstring& parent, const std::wstring& text) override
    {
        tree->AddSubItem(text, {}, items()->findItems(QString::fromStdWString(parent)).front());
    }

    QStandardItemModel* items() const
    {
        return qobject_cast<QStandardItemModel*>(form.widget<QTreeView>("view")->model());
    }

    static void addPaths(const QStandardItem& parent, const std::wstring& path, Paths& all)
    {
        for (int row = 0; row < parent.rowCount(); ++row) {
            all.push_back(path + parent.child(row)->text().toStdWString());
            addPaths(*parent.child(row), all.back() + L"/", all);
        }
    }

    TreeView* const tree = form.control<TreeView>("view").get();
};

class SortedVirtualTree : public SortedView
{
public:
    SortedVirtualTree()
        : SortedView("QTreeView")
    {
        tree->SetVirtualMode(true);
    }

    Paths paths() const override
    {
        Paths all;
        addPaths(*tree->RootItem(), {}, all);
        return all;
    }

    void setSortFunction(const IsLess& isLess) override
    {
        tree->SetSortFunc(
            [isLess](VirtTreeItem* left, VirtTreeItem* right) { return isLess(left->GetText(), right->GetText()); });
    }

    void sort() override { tree->SortVirtChildren(nullptr, true); }

    void meddle() override { tree->SetItemText(tree->RootItem()->Child(0), L"renamed"); }

    bool addTop(const std::wstring& text) override { return tree->AddVirtualTreeItem(text, nullptr, {}) != nullptr; }

private:
    void addChild(const std::wstring& parent, const std::wstring& text) override
    {
        for (const auto& top : tree->RootItem()->GetChildItems()) {
            if (top->GetText() == parent)
                tree->AddVirtualTreeItem(text, top.get(), {});
        }
    }

    static void addPaths(VirtTreeItem& parent, const std::wstring& path, Paths& all)
    {
        for (const auto& child : parent.GetChildItems()) {
            all.push_back(path + child->GetText());
            addPaths(*child, all.back() + L"/", all);
        }
    }

    TreeView* const tree = form.control<TreeView>("view").get();
};

/// What becomes of the items.
enum class Outcome {
    Sorted,    ///< Each parent's children in order: by path, as '/' comes before every letter.
    Unchanged, ///< All as they were.
    Shuffled,  ///< The same items, in some order.
    Kept,      ///< As many items as there were.
    Gone,      ///< The widgets are destroyed.
    Ended,     ///< The control is destroyed, with its dialog.
};

/// A sort function that compares the texts, and at call `call` does something else as well.
struct Misdeed {
    const char* name;
    Outcome outcome;
    std::function<bool(SortedView& view, int call, bool answer)> act;
};

const Misdeed kMisdeeds[] = {
    {"throws at once", Outcome::Unchanged, [](SortedView&, int, bool) -> bool { throw std::runtime_error("no"); }},
    {"throws once, late", Outcome::Unchanged,
     [](SortedView&, int call, bool answer) {
         if (call == 60)
             throw std::runtime_error("no");
         return answer;
     }},
    {"answers at random", Outcome::Shuffled,
     [](SortedView&, int call, bool) { return std::minstd_rand(static_cast<unsigned>(call))() % 2 == 0; }},
    {"answers true always", Outcome::Shuffled, [](SortedView&, int, bool) { return true; }},
    {"sorts again", Outcome::Sorted,
     [](SortedView& view, int, bool answer) {
         view.sort();
         return answer;
     }},
    {"changes the items", Outcome::Kept,
     [](SortedView& view, int call, bool answer) {
         if (call % 10 == 0)
             view.meddle();
         return answer;
     }},
    {"destroys the widgets", Outcome::Gone,
     [](SortedView& view, int call, bool answer) {
         if (call == 5)
             view.form.destroyWidgets();
         return answer;
     }},
    {"destroys the dialog", Outcome::Ended,
     [](SortedView& view, int call, bool answer) {
         if (call == 5)
             view.form.destroyDialog();
         return answer;
     }},
};

template<typename View>
void sortWithEachMisdeed()
{
    for (const Misdeed& misdeed : kMisdeeds) {
        SCOPED_TRACE(misdeed.name);
        View view;
        view.fill();
        const Paths before = view.paths();
        int calls = 0;
        view.setSortFunction([&](const std::wstring& left, const std::wstring& right) {
            return misdeed.act(view, ++calls, left < right);
        });

        view.sort();
        if (misdeed.outcome == Outcome::Ended) {
            EXPECT_NE(view.form.window(), nullptr);
            continue;
        }
        if (misdeed.outcome == Outcome::Gone) {
            EXPECT_EQ(view.form.window(), nullptr);
            continue;
        }

        const Paths after = view.paths();
        Paths sorted = before;
        std::sort(sorted.begin(), sorted.end());
        Paths sortedAfter = after;
        std::sort(sortedAfter.begin(), sortedAfter.end());
        switch (misdeed.outcome) {
        case Outcome::Sorted:
            EXPECT_EQ(after, sorted);
            break;
        case Outcome::Unchanged:
            EXPECT_EQ(after, before);
            break;
        case Outcome::Shuffled:
            EXPECT_EQ(sortedAfter, sorted);
            break;
        default:
            EXPECT_EQ(after.size(), before.size());
        }

        // Where a new item is sorted in at once, the function is asked again.
        EXPECT_TRUE(view.addTop(L"new"));
        EXPECT_EQ(view.paths().size(), after.size() + 1);
    }
}

TEST(SortFunctions, MisbehavingOnesLeaveTheListSound)
{
    sortWithEachMisdeed<SortedList>();
}

TEST(SortFunctions, MisbehavingOnesLeaveTheTreeSound)
{
    sortWithEachMisdeed<SortedTree>();
}

TEST(SortFunctions, MisbehavingOnesLeaveTheVirtualTreeSound)
{
    sortWithEachMisdeed<SortedVirtualTree>();
}

} // namespace
} // namespace VUVUre
