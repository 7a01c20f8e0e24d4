#include "toolkit/config/file_dialog.h"

#include "toolkit/config/file_filters.h"
#include "toolkit/core/strings.h"

#include <QFileDialog>
#include <QListView>
#include <QTreeView>

namespace VUVUre {
namespace {

struct Request {
    QWidget* parent;
    QString title;
    QString initialPath;
    QString filter;
};

QString toQtFilter(const std::wstring& filter)
{
    return toQString(IsMFCfilterFormat(filter) ? HelperConvertFilterMFCToQT(filter)
                                               : HelperConvertFilterDefaultToQT(filter));
}

QString askForSaveName(const Request& request)
{
    const QString extension = toQString(zqcpp17::path(toWString(request.initialPath)).extension());
    QString selectedFilter;
    if (!extension.isEmpty())
        selectedFilter = request.filter.split(QStringLiteral(";;")).filter(extension).value(0);

    const QString proposal = request.initialPath.chopped(selectedFilter.isEmpty() ? extension.size() : 0);
    return QFileDialog::getSaveFileName(request.parent, request.title, proposal, request.filter, &selectedFilter);
}

QStringList askForOne(FileDialogType type, const Request& request)
{
    switch (type) {
    case FileDialogType::Open:
        return {QFileDialog::getOpenFileName(request.parent, request.title, request.initialPath, request.filter)};
    case FileDialogType::Save:
        return {askForSaveName(request)};
    case FileDialogType::Folder:
        return {QFileDialog::getExistingDirectory(request.parent, request.title, {}, QFileDialog::ShowDirsOnly)};
    }
    return {};
}

QStringList askForFolders()
{
    // No dialog offers to choose several folders, but the views of Qt's own one can be made to.
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    if (auto* tree = dialog.findChild<QTreeView*>())
        tree->setSelectionMode(QAbstractItemView::MultiSelection);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QStringList askForSeveral(FileDialogType type, const Request& request)
{
    if (type == FileDialogType::Folder)
        return askForFolders();
    return QFileDialog::getOpenFileNames(request.parent, request.title, request.initialPath, request.filter);
}

} // namespace

zqcpp17::path FileDialog(QWidget* parent, FileDialogType type, const std::wstring& title,
                         const std::wstring& initialPath, const std::wstring& filter)
{
    return FileDialogImpl(parent, type, title, initialPath, filter, FileDialogFlags::None).front();
}

std::vector<zqcpp17::path> FileDialogEx(QWidget* parent, FileDialogType type, const std::wstring& title,
                                        const std::wstring& initialPath, const std::wstring& filter,
                                        FileDialogFlags flags)
{
    return FileDialogImpl(parent, type, title, initialPath, filter, flags);
}

std::vector<zqcpp17::path> FileDialogImpl(QWidget* parent, FileDialogType type, const std::wstring& title,
                                          const std::wstring& initialPath, const std::wstring& filter,
                                          FileDialogFlags flags)
{
    const Request request{parent, toQString(title), toQString(initialPath), toQtFilter(filter)};
    const bool several = static_cast<unsigned>(flags) & static_cast<unsigned>(FileDialogFlags::MultiSelect);
    const QStringList chosen = several ? askForSeveral(type, request) : askForOne(type, request);

    std::vector<zqcpp17::path> paths;
    for (const QString& path : chosen)
        paths.emplace_back(toWString(path));
    if (paths.empty())
        paths.emplace_back();
    return paths;
}

} // namespace VUVUre
