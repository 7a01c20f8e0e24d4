/*
 * Keeps decoded pictures in a vector whose positions are the indexes handed out, with one map from
 * the undecoded bytes to an index and another from items to an index. Bytes are looked up before
 * anything is decoded, so a known picture costs no decoding and keeps its index and first path.
 * Bytes that fail to decode are not remembered and are tried again next time. Lookups by index
 * fall back to entry 0, the empty picture that is there from construction.
 */
#include "toolkit/views/tree/image_hash_list.h"

#include "toolkit/core/pictures.h"

#include <utility>

namespace VUVUre {

int ImageHashList::EmplaceImage(const unsigned char* data, int length, ImageTypes type, const std::wstring& path)
{
    if (!data || length <= 0)
        return -1;

    std::string bytes(data, data + length);
    if (const auto known = m_indexOfBytes.find(bytes); known != m_indexOfBytes.end())
        return known->second;

    const QPixmap pixmap = decodePicture(data, length, type);
    return pixmap.isNull() ? -1 : Insert(std::move(bytes), {QIcon(pixmap), path});
}

int ImageHashList::Insert(std::string bytes, Picture picture)
{
    const int index = static_cast<int>(m_pictures.size());
    m_pictures.push_back(std::move(picture));
    m_indexOfBytes.emplace(std::move(bytes), index);
    return index;
}

const ImageHashList::Picture& ImageHashList::picture(int index) const
{
    // A negative index turns into a huge unsigned number, so one comparison catches both ends:
    // with three entries, -1 and 3 both give entry 0.
    const auto place = static_cast<std::size_t>(index);
    return m_pictures[place < m_pictures.size() ? place : 0];
}

QIcon ImageHashList::icon(int index) const
{
    return picture(index).icon;
}

std::wstring ImageHashList::GetImagePath(int index) const
{
    return picture(index).path;
}

void ImageHashList::SetItemImage(const QStandardItem* item, int index)
{
    if (index >= 0)
        m_itemPictures[item] = index;
}

int ImageHashList::itemImage(const QStandardItem* item) const
{
    const auto found = m_itemPictures.find(item);
    return found == m_itemPictures.end() ? 0 : found->second;
}

} // namespace VUVUre
