#include "toolkit/controls/combo_boxes/combo_box_fs_qt.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>

#include <algorithm>

namespace VUVUre {
namespace {

constexpr int kListPadding = 20;

} // namespace

QString ComboBoxFSQt::browseText()
{
    return QObject::tr("<Browse...>");
}

bool ComboBoxFSQt::isBrowseEntry(int index) const
{
    return itemText(index).compare(browseText(), Qt::CaseInsensitive) == 0;
}

void ComboBoxFSQt::insertFolder(int index, const QString& text, const ZqTagMRUComboBoxItem_Qt& record)
{
    const QFileInfo folder(record.path);
    const QIcon icon = text != browseText() && folder.exists() ? QFileIconProvider().icon(folder) : QIcon();
    insertItem(index, icon, text, QVariant::fromValue(std::make_shared<const ZqTagMRUComboBoxItem_Qt>(record)));
    fitListToEntries();
}

ZqLPMRUComboBoxItem_Qt ComboBoxFSQt::recordAt(int index) const
{
    return itemData(index).value<ZqLPMRUComboBoxItem_Qt>();
}

void ComboBoxFSQt::fitListToEntries()
{
    const QFontMetrics metrics = view()->fontMetrics();
    int widest = sizeHint().width();
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(index) + ' ') + kListPadding);
    view()->setMinimumWidth(widest);
}

bool ComboBoxFSQt::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        removeMissingFolders();
        fitListToEntries();
    }
    return QComboBox::event(event);
}

void ComboBoxFSQt::removeMissingFolders()
{
    for (int index = 0; index < count();) {
        const ZqLPMRUComboBoxItem_Qt record = recordAt(index);
        if (record && !isBrowseEntry(index) && !record->path.isEmpty() && !QFileInfo::exists(record->path))
            removeItem(index);
        else
            ++index;
    }
}

} // namespace VUVUre
