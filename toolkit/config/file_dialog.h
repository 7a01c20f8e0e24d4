#pragma once

/// \file
/// Modal dialogs that ask for files or folders. A filter is in the MFC or the default form of file_filters.h.

#include "toolkit/config/path.h"

#include <string>
#include <vector>

class QWidget;

namespace VUVUre {

enum class FileDialogType : int { Open = 0, Save = 1, Folder = 2 };

enum class FileDialogFlags : unsigned { None = 0, MultiSelect = 1 };

/// Asks for one path, which is empty when the user cancels. Choosing a folder ignores the initial path.
/// Saving selects the file type that matches the initial path, and proposes it without its extension if none does.
zqcpp17::path FileDialog(QWidget* parent, FileDialogType type, const std::wstring& title,
                         const std::wstring& initialPath, const std::wstring& filter);

/// Asks for one path or, with MultiSelect, for several. The list is never empty: cancelling gives one empty path.
/// With MultiSelect, Save asks for files to open, and Folder uses neither the parent nor the title.
std::vector<zqcpp17::path> FileDialogEx(QWidget* parent, FileDialogType type, const std::wstring& title,
                                        const std::wstring& initialPath, const std::wstring& filter,
                                        FileDialogFlags flags);

/// What both of the above run on.
std::vector<zqcpp17::path> FileDialogImpl(QWidget* parent, FileDialogType type, const std::wstring& title,
                                          const std::wstring& initialPath, const std::wstring& filter,
                                          FileDialogFlags flags);

} // namespace VUVUre
