#pragma once

#include "tests/support/pictures.h"
#include "tests/support/qt.h"
#include "tests/toolkit/support/form.h"
#include "tests/toolkit/support/signal_log.h"
#include "toolkit/views/list/list_box.h"
#include "toolkit/views/list/list_box_qt.h"

#include <QCursor>
#include <QHeaderView>
#include <QWindow>

#include <gmock/gmock.h>

#include <string>

namespace VUVUre {

using testing::ElementsAre;
using testing::IsEmpty;

/// A list in a shown dialog, below a field that has the focus. Mouse and keys go through the window, as real ones do.
class ListTest : public testing::Test
{
protected:
    ListTest()
    {
        table->setFixedSize(400, 300);
        form.show();
    }

    /// One row for each letter, with that letter in its first cell.
    void fill(const std::wstring& letters)
    {
        for (const wchar_t letter : letters)
            list->AddItemEx({std::wstring(1, letter)}, {});
    }

    /// The texts of a column run together, with '-' for each empty or missing cell.
    std::wstring texts(int column = 0) const
    {
        std::wstring all;
        for (int row = 0; row < list->Count(); ++row)
            all += list->GetItem(row, column).empty() ? L"-" : list->GetItem(row, column);
        return all;
    }

    void watchSelection()
    {
        log.watch(list->RowSelectionChanged, "row").watch(list->SelectionChanged, "selection");
        log.watch(list->MultiSelectionStarted, "started").watch(list->MultiSelectionFinished, "finished");
    }

    void addPicture(int row, const QColor& color)
    {
        const QByteArray file = test::pictureFile({16, 16}, color);
        list->AddPicture(row, test::bytesOf(file), file.size(), ImageTypes::Png, 16, {});
    }

    void addRowButton(const QColor& color)
    {
        const QByteArray file = test::pictureFile({8, 8}, color);
        list->AddRowButton(test::bytesOf(file), file.size(), ImageTypes::Png);
    }

    // Points and rectangles are the viewport's.

    QRect cellRect(int row, int column = 0) const { return table->visualRect(table->model()->index(row, column)); }
    QPoint onCell(int row, int column = 0) const { return cellRect(row, column).center(); }
    QPoint onCheckBox(int row) const { return {9, onCell(row).y()}; }
    QPoint belowRows() const { return {20, table->viewport()->height() - 5}; }
    QPoint onHeader(int x) const { return {x, -header->height() / 2}; }

    QWindow* window() const { return form.window()->windowHandle(); }

    /// Moves the pointer there, and answers the same point in the window.
    QPoint moveTo(QPoint point) const
    {
        QCursor::setPos(table->viewport()->mapToGlobal(point));
        test::flushEvents();
        const QPoint inWindow = table->viewport()->mapTo(form.window(), point);
        QTest::mouseMove(window(), inWindow);
        return inWindow;
    }

    void click(QPoint point, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(window(), Qt::LeftButton, keys, moveTo(point));
    }

    void doubleClick(QPoint point) const { QTest::mouseDClick(window(), Qt::LeftButton, {}, moveTo(point)); }

    void drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, moveTo(from));
        moveTo((from + to) / 2);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, moveTo(to));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::keyClick(window(), key, keys);
        test::flushEvents();
    }

    test::Form form{test::widgetXml("QLineEdit", "field"), test::widgetXml("QTableWidget", "list")};
    const std::shared_ptr<ListBox> list = form.control<ListBox>("list");
    ListBoxQt* const table = form.widget<ListBoxQt>("list");
    QHeaderView* const header = table->horizontalHeader();
    test::SignalLog log;
};

} // namespace VUVUre
