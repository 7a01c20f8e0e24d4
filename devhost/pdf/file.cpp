/*
 * Reads a document's file by blocks, in any order once open has succeeded, and opens files for
 * writing that the caller holds until the release entry destroys them.
 */
#include "devhost/pdf/file.h"

#include "devhost/pdf/binding.h"
#include "sdk/entries/files.h"

#include <algorithm>
#include <limits>

bool _t_ZT_FileRead::open(const QString& path)
{
    m_file.close();
    m_file.setFileName(path);
    return !path.isEmpty() && m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

quint32 _t_ZT_FileRead::size() const
{
    // A file of 4 GiB or more counts as 4294967295 bytes, where a plain cast would wrap 4 GiB to
    // 0.
    return static_cast<quint32>(std::min<qint64>(m_file.size(), std::numeric_limits<quint32>::max()));
}

bool _t_ZT_FileRead::read(void* buffer, quint32 offset, quint32 count)
{
    // A block that runs past the end of the file comes up short and fails, though part of the
    // buffer may be filled.
    return m_file.seek(offset) && m_file.read(static_cast<char*>(buffer), count) == count;
}

namespace devhost::pdf {

void bindFiles(EntryTable& table)
{
    bindGuarded<HostFileReadGetSize>(table, [](_t_ZT_FileRead* file) { return file->size(); });
    bindGuarded<HostFileReadReadBlock>(table, [](_t_ZT_FileRead* file, void* buffer, quint32 offset, quint32 size) {
        return file->read(buffer, offset, size);
    });

    // The plug-in opens streams for one purpose only, so the mode is not looked at.
    bindGuarded<HostFileStreamOpen>(table, [](const wchar_t* path, int, void*) {
        auto stream = std::make_unique<_t_ZT_FileStream>();
        stream->file.setFileName(QString::fromWCharArray(path));
        // When opening fails, the unique_ptr still owns the stream and deletes it.
        return stream->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? stream.release() : nullptr;
    });
    table.bind<HostFileStreamRelease>(destroy<_t_ZT_FileStream>);
}

} // namespace devhost::pdf
