#include "document/document_file.h"

#include "sdk/entries/document.h"
#include "sdk/entries/files.h"
#include "sdk/entries/pdf_document.h"

#include <algorithm>
#include <vector>

namespace {

constexpr quint32 kBlockSize = 1 << 20;

_t_ZT_FileRead* streamOf(_t_ZK_Document* document)
{
    _t_ZPD_Parser* parser = document ? HostDocumentGetParser(document) : nullptr;
    return parser ? HostPdfParserGetFileStream(parser) : nullptr;
}

} // namespace

DocumentFile::DocumentFile(_t_ZK_Document* document)
    : m_stream(streamOf(document))
{}

quint32 DocumentFile::size() const
{
    return HostFileReadGetSize(m_stream);
}

bool DocumentFile::read(quint32 offset, quint32 length, const std::function<void(std::string_view)>& consume) const
{
    std::vector<char> block(std::min(length, kBlockSize));
    while (length > 0) {
        const quint32 count = std::min(length, kBlockSize);
        if (!HostFileReadReadBlock(m_stream, block.data(), offset, count))
            return false;
        consume({block.data(), count});
        offset += count;
        length -= count;
    }
    return true;
}
