#pragma once

#include "sdk/handles.h"

#include <QtGlobal>

/// Holds the document that HostAppExOpenAttachment answered, and closes it unless the host shows it to the user.
class OpenedAttachment
{
public:
    /// \p document may be null.
    explicit OpenedAttachment(_t_ZK_Document* document);
    ~OpenedAttachment();
    Q_DISABLE_COPY_MOVE(OpenedAttachment)

    _t_ZK_Document* document() const { return m_document; }

private:
    _t_ZK_Document* m_document;
    /// The user may close a document that is shown at any time, so nothing more is asked about one.
    bool m_wasHidden;
};
