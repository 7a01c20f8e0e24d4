#pragma once

#include "devhost/core/live_objects.h"

#include <QFile>

/// The bytes of a document's file. Only the block that is asked for is read.
struct _t_ZT_FileRead {
    /// Lets go of the file that was open before.
    bool open(const QString& path);
    quint32 size() const;
    bool read(void* buffer, quint32 offset, quint32 count);

private:
    QFile m_file;
};

/// A file that the plug-in opened for the host to write to.
struct _t_ZT_FileStream : devhost::Counted<_t_ZT_FileStream> {
    QFile file;
};
