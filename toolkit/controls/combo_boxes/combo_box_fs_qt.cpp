/*
 * Stores folder records in a Qt combo box and keeps its open list as wide as the widest entry.
 * `insertFolder()` and each mouse press end in `fitListToEntries()`, which works from a cached
 * width. Signals of the model keep that cache right: insertions extend it, while other changes
 * discard it until the next fit. A mouse press also drops entries whose folders are gone.
 */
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
    // The record is shared and constant, so a pointer from `recordAt()` stays valid after its
    // entry is removed.
    insertItem(index, icon, text, QVariant::fromValue(std::make_shared<const ZqTagMRUComboBoxItem_Qt>(record)));
    fitListToEntries();
}

ZqLPMRUComboBoxItem_Qt ComboBoxFSQt::recordAt(int index) const
{
    return itemData(index).value<ZqLPMRUComboBoxItem_Qt>();
}

void ComboBoxFSQt::fitListToEntries()
{
    if (model() != m_measuredModel)
        watchEntries();
    // The cached width holds only for the font, root and column it was measured with, so a change
    // in any of them measures all entries again. An empty list measures 0 to -1 and gives 0.
    if (!m_widestEntry || view()->font() != m_measuredFont || rootModelIndex() != m_measuredRoot
        || modelColumn() != m_measuredColumn) {
        m_measuredFont = view()->font();
        m_measuredRoot = rootModelIndex();
        m_measuredColumn = modelColumn();
        m_widestEntry = widestEntry(0, count() - 1);
    }
    view()->setMinimumWidth(std::max(sizeHint().width(), *m_widestEntry));
}

void ComboBoxFSQt::watchEntries()
{
    m_modelWatch = std::make_unique<QObject>(); // Which drops the connections to the model before.
    m_measuredModel = model();
    m_widestEntry.reset();
    const auto forgetWidths = [this] { m_widestEntry.reset(); };
    connect(model(), &QAbstractItemModel::rowsInserted, m_modelWatch.get(),
            [this](const QModelIndex&, int first, int last) {
                // New rows can only raise the maximum, so measuring them alone is enough: 140
                // cached and a new entry of 175 give 175. A removed or changed row may have been
                // the widest, so those cases start over.
                if (m_widestEntry)
                    m_widestEntry = std::max(*m_widestEntry, widestEntry(first, last));
            });
    connect(model(), &QAbstractItemModel::rowsRemoved, m_modelWatch.get(), forgetWidths);
    connect(model(), &QAbstractItemModel::dataChanged, m_modelWatch.get(), forgetWidths);
    connect(model(), &QAbstractItemModel::modelReset, m_modelWatch.get(), forgetWidths);
}

/// Of the entries from first to last, with the measured font; 0 for none.
int ComboBoxFSQt::widestEntry(int first, int last) const
{
    const QFontMetrics metrics(m_measuredFont);
    int widest = 0;
    for (int index = first; index <= last; ++index)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(index) + ' ') + kListPadding);
    return widest;
}

bool ComboBoxFSQt::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Must come before the base class handles the press and opens the list, so that it opens
        // without the missing folders and at the right width.
        removeMissingFolders();
        fitListToEntries();
    }
    return QComboBox::event(event);
}

void ComboBoxFSQt::removeMissingFolders()
{
    // Removal moves the next entry into the same index, so the index advances only when an entry
    // is kept.
    for (int index = 0; index < count();) {
        const ZqLPMRUComboBoxItem_Qt record = recordAt(index);
        // The browse entry needs its exemption because its record holds the label as a path, which
        // would normally count as missing. Entries with an empty path are kept as well.
        if (record && !isBrowseEntry(index) && !record->path.isEmpty() && !QFileInfo::exists(record->path))
            removeItem(index);
        else
            ++index;
    }
}

} // namespace VUVUre
