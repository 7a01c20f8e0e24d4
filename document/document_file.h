#pragma once

#include "sdk/handles.h"

#include <QtGlobal>

#include <functional>
#include <string_view>

/// The file behind an open document, as the host's parser reads it.
class DocumentFile
{
public:
    /// \p document may be null.
    explicit DocumentFile(_t_ZK_Document* document);

    /// The other members need a file that exists.
    bool exists() const { return m_stream != nullptr; }
    quint32 size() const;

    /// Hands the range to \p consume in blocks of at most 1 MiB. False, at once, when a block cannot be read.
    bool read(quint32 offset, quint32 length, const std::function<void(std::string_view)>& consume) const;

private:
    _t_ZT_FileRead* m_stream;
};
