/// \file
/// The pictures of items and nodes.

#include "toolkit/core/pictures.h"

#include "toolkit/config/file_contents.h"
#include "toolkit/views/tree/tree_impl.h"

#include <limits>

namespace VUVUre {

int TreeView::impl::cachePicture(const unsigned char* data, int length, ImageTypes type, int size,
                                 const std::wstring& path)
{
    if (type == ImageTypes::Unknown)
        return kNoPicture;

    if (!imageCache) {
        imageCache = std::make_shared<ImageHashList>();
        if (virtualModel)
            virtualModel->setImageCache(imageCache);
    }
    const int index = imageCache->EmplaceImage(data, length, type, path);
    if (index != kNoPicture)
        widget()->setIconSize({size, size});
    return index;
}

int TreeView::impl::cachePictureBytes(const unsigned char* data, int length, ImageTypes type, int size)
{
    // Only an icon starts with a zero byte.
    if (!data || length <= 0 || (type != ImageTypes::Ico && data[0] == 0))
        return kNoPicture;
    return cachePicture(data, length, type, size, {});
}

int TreeView::impl::cachePictureFile(const std::wstring& path, int size)
{
    const std::optional<std::string> bytes = readFileContents(path);
    if (!bytes || bytes->size() > std::numeric_limits<int>::max())
        return kNoPicture;

    const ImageTypes type = VUVUreUtils::WstrToImageType(path.substr(path.rfind(L'.') + 1));
    return cachePicture(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()), type,
                        size, path);
}

bool TreeView::impl::SetPicture(QStandardItem* item, int index)
{
    if (index < 0 || !imageCache || !holds(item))
        return false;

    imageCache->SetItemImage(item, index);
    item->setIcon(imageCache->icon(index));
    SetWrappedTextSizeHint(item, false);
    return true;
}

int TreeView::AddPicture(QStandardItem* item, const std::wstring& path, int size, BitmapType)
{
    const int index = d->standardView() && !isPositionMarker(item) ? d->cachePictureFile(path, size) : kNoPicture;
    d->SetPicture(item, index);
    return index;
}

int TreeView::AddPicture(QStandardItem* item, const unsigned char* data, int length, ImageTypes type, int size,
                         BitmapType)
{
    const bool allowed = d->standardView() && !isPositionMarker(item);
    const int index = allowed ? d->cachePictureBytes(data, length, type, size) : kNoPicture;
    d->SetPicture(item, index);
    return index;
}

bool TreeView::SetPicture(QStandardItem* item, int index)
{
    return d->SetPicture(item, index);
}

std::wstring TreeView::GetItemPicturePath(QStandardItem* item) const
{
    const auto cache = d->imageCache;
    return cache && d->holds(item) ? cache->GetImagePath(cache->itemImage(item)) : std::wstring();
}

int TreeView::AddPicture(VirtTreeItem* node, const std::wstring& path, int size, BitmapType)
{
    const int index = d->modelOf(node) ? d->cachePictureFile(path, size) : kNoPicture;
    SetPicture(node, index);
    return index;
}

int TreeView::AddPicture(VirtTreeItem* node, const unsigned char* data, int length, ImageTypes type, int size,
                         BitmapType)
{
    const int index = d->modelOf(node) ? d->cachePictureBytes(data, length, type, size) : kNoPicture;
    SetPicture(node, index);
    return index;
}

bool TreeView::SetPicture(VirtTreeItem* node, int index)
{
    if (index < 0 || !d->imageCache || !d->modelOf(node))
        return false;
    node->SetIcon(index);
    return true;
}

std::wstring TreeView::GetItemPicturePath(VirtTreeItem* node) const
{
    return d->imageCache && d->modelOf(node) ? d->imageCache->GetImagePath(node->GetIcon()) : std::wstring();
}

} // namespace VUVUre
