#pragma once

#include "toolkit/core/types.h"

#include <QIcon>

#include <string>
#include <unordered_map>
#include <vector>

class QStandardItem;

namespace VUVUre {

/// The pictures of one tree, each kept once, and which item shows which. Indexes count from 1: index 0 shows nothing.
class ImageHashList
{
public:
    /// The index of the picture with these bytes, which is added when they are new; -1 when they do not decode.
    int EmplaceImage(const unsigned char* data, int length, ImageTypes type, const std::wstring& path);

    /// Null for an unknown index.
    QIcon icon(int index) const;
    /// The path under which the picture was first added.
    std::wstring GetImagePath(int index) const;

    /// A negative index is ignored.
    void SetItemImage(const QStandardItem* item, int index);
    /// 0 for an item without a picture.
    int itemImage(const QStandardItem* item) const;
    void forgetItem(const QStandardItem* item) { m_itemPictures.erase(item); }

    void Clear() { *this = {}; }

private:
    struct Picture {
        QIcon icon;
        std::wstring path;
    };

    /// Gives the picture the next index.
    int Insert(std::string bytes, Picture picture);
    const Picture& picture(int index) const;

    std::unordered_map<std::string, int> m_indexOfBytes;
    std::vector<Picture> m_pictures{Picture()};
    std::unordered_map<const QStandardItem*, int> m_itemPictures;
};

} // namespace VUVUre
