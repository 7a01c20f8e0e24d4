/*
 * Runs a drop-down list of search folders, each entry carrying a record with its path.
 * `fillWithStandardFolders()` builds the initial list, which ends with the browse entry. When the
 * user activates that entry, `browse()` opens a folder dialog and either selects the chosen folder
 * or returns to the entry that was current before. `m_previousEntry` links the two signal
 * handlers: index changes record it, and a cancelled dialog reads it. Entries from callers go
 * through `toRecord()` into the same kind of record.
 */
#include "toolkit/controls/combo_boxes/combo_box_fs.h"

#include "toolkit/controls/combo_boxes/combo_box_fs_qt.h"
#include "toolkit/core/control_impl.h"
#include "toolkit/core/strings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPersistentModelIndex>
#include <QStandardPaths>

#include <algorithm>

namespace VUVUre {
namespace {

using ItemType = ComboBoxFS::ItemType;

constexpr int kNone = -1;

// The list shows the folders in this order, and the first one starts out selected.
constexpr QStandardPaths::StandardLocation kStandardFolders[] = {
    QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation, QStandardPaths::DownloadLocation,
    QStandardPaths::PicturesLocation,  QStandardPaths::MusicLocation,   QStandardPaths::MoviesLocation,
};

ZqTagMRUComboBoxItem_Qt toRecord(const ComboBoxFS::FSData& data)
{
    return {static_cast<int>(data.type), data.tag, toQString(data.path), toQString(data.displayName)};
}

// Resolves links and relative parts, so that two spellings of one folder compare equal. Gives an
// empty string for a path that does not exist.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

/// Appends one of the control's own entries.
void appendEntry(ComboBoxFSQt& box, ItemType type, const QString& text, const QString& path)
{
    const int tag = type == ItemType::ChosenFolder ? 1 : 0;
    box.insertFolder(box.count(), text, {static_cast<int>(type), tag, path, text});
}

void fillWithStandardFolders(ComboBoxFSQt& box)
{
    box.clear();
    // A standard folder that does not exist still gets its entry, with an empty path in the
    // record.
    for (const QStandardPaths::StandardLocation location : kStandardFolders) {
        appendEntry(box, ItemType::StandardFolder, QStandardPaths::displayName(location),
                    canonical(QStandardPaths::writableLocation(location)));
    }
    // The browse entry is recognised by its text, so its label must be exactly `browseText()`.
    appendEntry(box, ItemType::Browse, ComboBoxFSQt::browseText(), ComboBoxFSQt::browseText());
    box.setCurrentIndex(0);
}

/// Selects the entry that shows a path to the folder, adding one first if there is none.
void selectFolder(ComboBoxFSQt& box, const QString& folder)
{
    // `folder` must already be canonical, as only the entry's side is resolved here. Entries
    // labelled with a plain name such as "Documents" are not absolute paths and never match, so
    // browsing to that folder adds a second entry that shows its full path.
    const auto showsFolder = [&](int index) {
        const QString text = box.itemText(index);
        return QDir::isAbsolutePath(text) && canonical(text) == folder;
    };

    int index = 0;
    while (index < box.count() && !showsFolder(index))
        ++index;
    // When nothing matched, `index` equals the old count, which is just where the new entry lands.
    // After the initial 7 entries, 0 to 6, the first chosen folder gets 7, behind the browse
    // entry.
    if (index == box.count())
        appendEntry(box, ItemType::ChosenFolder, folder, folder);
    box.setCurrentIndex(index);
}

} // namespace

class ComboBoxFS::impl : public ControlImpl<ComboBoxFS, ComboBoxFSQt>
{
public:
    explicit impl(ComboBoxFS& owner)
        : ControlImpl(owner)
    {
        // Qt emits `activated` only for the user's choices, and after `currentIndexChanged` if the
        // choice changed the index. `currentIndexChanged` also reports changes made by code.
        onSignal(widget(), qOverload<int>(&QComboBox::activated), [this] { onActivated(); });
        onSignal(widget(), qOverload<int>(&QComboBox::currentIndexChanged), [this](int index) {
            // The browse entry is never remembered, so by the time `browse()` runs this still
            // points at the entry the user came from.
            if (!widget()->isBrowseEntry(index))
                m_previousEntry = widget()->model()->index(index, 0);
            fire(&ComboBoxFS::CurrentIndexChanged, index);
        });
    }

private:
    void onActivated()
    {
        const int index = widget()->currentIndex();
        if (index == kNone)
            return;

        if (widget()->isBrowseEntry(index))
            browse();
        withWidget(qOverload<>(&QWidget::setFocus));
        // The dialog runs its own event loop, during which the widget may be destroyed, so it is
        // looked up again. The index is read anew because browsing has probably moved it.
        if (widget())
            fire(&ComboBoxFS::ItemActivated, widget()->currentIndex());
    }

    void browse()
    {
        const QString folder = canonical(QFileDialog::getExistingDirectory(
            nullptr, QObject::tr("Select the folder you want to search."),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation), QFileDialog::ShowDirsOnly));
        // Empty after a cancelled dialog, and also when the chosen path cannot be resolved.
        if (folder.isEmpty())
            withWidget(&QComboBox::setCurrentIndex, std::max(m_previousEntry.row(), 0));
        else
            withWidget(selectFolder, folder);
    }

    /// Where to return when browsing is cancelled. If that entry has been removed, the first one stands in.
    QPersistentModelIndex m_previousEntry;
};

ComboBoxFS::ComboBoxFS()
    : BaseGUIObject(ControlType::ComboBoxFS)
    , d(*this)
{}

void ComboBoxFS::InitComboBoxFS()
{
    d->withWidget(fillWithStandardFolders);
}

int ComboBoxFS::AddSearchFolderItem(const std::wstring& text, ItemType type, int tag, const std::wstring& path,
                                    const std::wstring& displayName)
{
    // Read before the insertion, when the count is the index that the new entry will get.
    const int index = Count();
    d->withWidget(&ComboBoxFSQt::insertFolder, index, toQString(text), toRecord({type, tag, path, displayName}));
    return index;
}

int ComboBoxFS::AddSearchFolderItem(const std::wstring& text, const FSData& data)
{
    return InsertSearchFolderItem(Count(), text, data);
}

int ComboBoxFS::InsertSearchFolderItem(int index, const std::wstring& text, const FSData& data)
{
    // It is the record's path that must exist, not the visible text; an empty path counts as
    // missing.
    if (!d->widget() || !QFileInfo::exists(toQString(data.path)))
        return kNone;

    d->widget()->insertFolder(index, toQString(text), toRecord(data));
    return index;
}

int ComboBoxFS::Count() const
{
    return d->withWidgetOr(kNone, &QComboBox::count);
}

bool ComboBoxFS::GetCurSearchFolderItem(FSData& data) const
{
    return GetSearchFolderItem(data, d->withWidgetOr(kNone, &QComboBox::currentIndex));
}

bool ComboBoxFS::GetSearchFolderItem(FSData& data, int index) const
{
    // An index outside the list, -1 included, has no data and so yields a null record. `data` is
    // written only after this check.
    const ZqLPMRUComboBoxItem_Qt record = d->withWidget(&ComboBoxFSQt::recordAt, index);
    if (!record)
        return false;

    data = {static_cast<ItemType>(record->type), record->tag, toWString(record->path), toWString(record->displayName)};
    return true;
}

void ComboBoxFS::SetCurSel(int index)
{
    d->withWidget(&QComboBox::setCurrentIndex, index);
}

void ComboBoxFS::AutoUpdateComboboxViewWidth()
{
    d->withWidget(&ComboBoxFSQt::fitListToEntries);
}

void ComboBoxFS::UpdateCustomColors() {}

std::shared_ptr<BaseImplQt> ComboBoxFS::GetBaseImpl() const
{
    return d.base();
}

} // namespace VUVUre
