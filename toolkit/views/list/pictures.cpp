/// \file
/// Pictures in cells, and the column of row buttons.

#include "toolkit/core/pictures.h"

#include "toolkit/core/strings.h"
#include "toolkit/views/list/list_box_impl.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>

namespace VUVUre {
namespace {

constexpr int kButtonWidthWithoutRows = 24;

} // namespace

void ListBoxImpl::SetColumnForButtons(const QImage& picture)
{
    ListBoxQt* table = widget();
    if (!table || comparing || picture.isNull())
        return;

    rowButton = picture;
    QHeaderView& header = *table->horizontalHeader();
    header.setStretchLastSection(false);
    table->setColumnCount(columnsCount + 1);
    table->setColumnWidth(columnsCount, hasRow(0) ? table->rowHeight(0) : kButtonWidthWithoutRows);
    // The mode for all columns goes first, because it would overwrite the two set for single
    // columns. With three regular columns, 0 and 1 can be resized by hand, 2 takes up the spare
    // width and 3 keeps its size.
    header.setSectionResizeMode(QHeaderView::Interactive);
    header.setSectionResizeMode(columnsCount - 1, QHeaderView::Stretch);
    header.setSectionResizeMode(columnsCount, QHeaderView::Fixed);

    columnNames << QString();
    table->setHorizontalHeaderLabels(columnNames);
    table->viewport()->update();
}

void ListBoxImpl::removeButtonColumn()
{
    if (!widget() || comparing || rowButton.isNull())
        return;

    // Cleared before the column goes, so that isButtonColumn() is already false for whatever runs
    // during the removal.
    rowButton = {};
    withWidget(&QTableWidget::setColumnCount, columnsCount);
    // Asks for the widget anew, as removing the column can run handlers that destroy it.
    withWidget([this](ListBoxQt& table) {
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table.setHorizontalHeaderLabels(columnNames);
        table.horizontalHeader()->setStretchLastSection(true);
    });
}

void ListBox::AddPicture(int row, const std::wstring& file, int size, BitmapType kind)
{
    AddPictureEx(row, 0, file, size, kind);
}

void ListBox::AddPicture(int row, const unsigned char* bytes, int length, ImageTypes type, int size, BitmapType kind)
{
    AddPictureEx(row, 0, bytes, length, type, size, kind);
}

void ListBox::AddPictureEx(int row, int column, const std::wstring& file, int size, BitmapType)
{
    // The icon size belongs to the whole table: a picture added with 32 after others with 16
    // changes it to 32 for those as well. It is set first, so that it already applies when the
    // content goes in.
    d->withWidget(&QAbstractItemView::setIconSize, QSize(size, size));
    d->setContent(row, column, Qt::DecorationRole, QIcon(toQString(file)));
}

void ListBox::AddPictureEx(int row, int column, const unsigned char* bytes, int length, ImageTypes type, int size,
                           BitmapType)
{
    // Null bytes take the picture away and leave the icon size alone. Otherwise the cell is looked
    // up first, so that a missing one neither changes the icon size nor costs any decoding.
    if (!bytes) {
        d->setContent(row, column, Qt::DecorationRole, {});
    } else if (d->cell(row, column)) {
        d->withWidget(&QAbstractItemView::setIconSize, QSize(size, size));
        d->setContent(row, column, Qt::DecorationRole, QIcon(decodePicture(bytes, length, type)));
    }
}

void ListBox::AddPictureSysIcon(int row, const std::wstring& file)
{
    AddPictureSysIconEx(row, 0, file);
}

void ListBox::AddPictureSysIconEx(int row, int column, const std::wstring& file)
{
    // A file that does not exist leaves the old picture in place.
    if (const QFileInfo info(toQString(file)); info.exists())
        d->setContent(row, column, Qt::DecorationRole, QFileIconProvider().icon(info));
}

void ListBox::AddRowButton(const std::wstring& file)
{
    // QImage is null for a file that cannot be read, and then the buttons stay as they are.
    d->SetColumnForButtons(QImage(toQString(file)));
}

void ListBox::AddRowButton(const unsigned char* bytes, int length, ImageTypes type)
{
    if (bytes)
        d->SetColumnForButtons(decodePicture(bytes, length, type).toImage());
    else
        d->removeButtonColumn();
}

} // namespace VUVUre
