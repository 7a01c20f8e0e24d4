#pragma once

#include <QComboBox>
#include <QFont>
#include <QMetaType>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

/// The record of a folder, as an entry of a ComboBoxFS keeps it.
struct ZqTagMRUComboBoxItem_Qt {
    int type = 0;
    int tag = 0;
    QString path;
    QString displayName;
};

/// Shared, so that a record goes with its entry.
using ZqLPMRUComboBoxItem_Qt = std::shared_ptr<const ZqTagMRUComboBoxItem_Qt>;
Q_DECLARE_METATYPE(ZqLPMRUComboBoxItem_Qt)

namespace VUVUre {

/// The widget of a ComboBoxFS: a QComboBox of folder records, which drops those that have gone stale.
class ComboBoxFSQt : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    /// The text of the browse entry, which is all that marks it.
    static QString browseText();
    bool isBrowseEntry(int index) const;

    void insertFolder(int index, const QString& text, const ZqTagMRUComboBoxItem_Qt& record);
    /// Null when there is no such entry, or it has no record.
    ZqLPMRUComboBoxItem_Qt recordAt(int index) const;

    /// Makes the open list as wide as its widest entry with a space and some padding, and never narrower than the box.
    void fitListToEntries();

protected:
    bool event(QEvent* event) override;

private:
    void removeMissingFolders();
    /// Follows the changes to the entries of the present model, whose entries are all to be measured.
    void watchEntries();
    int widestEntry(int first, int last) const;

    /// Inserted entries are measured as they come, so that filling a long list costs no more for each entry than
    /// filling a short one. Any other change to the entries, another font, or entries shown from another model, root
    /// or column, have all of them measured again.
    std::optional<int> m_widestEntry;
    QFont m_measuredFont;
    QPointer<QAbstractItemModel> m_measuredModel;
    QPersistentModelIndex m_measuredRoot;
    int m_measuredColumn = 0;
    /// The receiver of the measured model's signals.
    std::unique_ptr<QObject> m_modelWatch;
};

} // namespace VUVUre
