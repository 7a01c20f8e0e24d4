#pragma once

#include "toolkit/core/control.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VUVUre {

/// A drop-down list of folders to search in, whose "<Browse...>" entry adds further ones. Forms call it "QComboBoxFS".
///
/// An entry whose folder has disappeared is dropped when the user next clicks the control.
class ComboBoxFS : public BaseGUIObject
{
public:
    class impl;

    /// What the control writes into its own entries. It never reads the type: callers may use other values.
    enum class ItemType : std::int32_t { StandardFolder = 0, Browse = 1, ChosenFolder = 2 };

    /// The record that an entry carries.
    struct FSData {
        ItemType type = ItemType::StandardFolder;
        int tag = 0; ///< The caller's. The control writes 1 for a chosen folder, and otherwise 0.
        std::wstring path;
        std::wstring displayName;
    };

    Signal<int> CurrentIndexChanged;
    /// The user has picked an entry. After browsing, the index is that of the entry that has become current.
    Signal<int> ItemActivated;

    ComboBoxFS();

    /// Replaces the list with the user's standard folders and the browse entry, and selects the first.
    virtual void InitComboBoxFS();

    /// Appends an entry, whether or not its path exists, and gives its index.
    int AddSearchFolderItem(const std::wstring& text, ItemType type, int tag, const std::wstring& path,
                            const std::wstring& displayName);
    /// These two add nothing, and give -1, when the path does not exist.
    int AddSearchFolderItem(const std::wstring& text, const FSData& data);
    int InsertSearchFolderItem(int index, const std::wstring& text, const FSData& data);

    /// -1 when the widget is gone.
    int Count() const;
    /// These two answer false, and leave `data` alone, when the entry or its record is missing.
    bool GetCurSearchFolderItem(FSData& data) const;
    bool GetSearchFolderItem(FSData& data, int index) const;
    void SetCurSel(int index);

    /// Makes the open list wide enough for every entry. Adding one does so too.
    void AutoUpdateComboboxViewWidth();
    /// The colours are the style's: this changes nothing.
    void UpdateCustomColors();

    std::shared_ptr<BaseImplQt> GetBaseImpl() const override;

private:
    ImplPtr<impl> d;
};

} // namespace VUVUre
