#include "document/pdf_copies.h"

bool savePdfCopy(_t_ZPD_Document* pdf, const std::wstring& path, bool prepare)
{
    const sdk::PdfSaver saver(HostPdfSaverNew(pdf));
    if (prepare)
        HostPdfSaverEntry7(saver);
    return HostPdfSaverSave(saver, path.c_str(), sdk::kSaveCopy);
}

ParsedPdf::ParsedPdf(const std::wstring& path)
    : m_parser(HostPdfParserNew())
{
    if (HostPdfParserOpen(m_parser, path.c_str(), 0) == 0)
        m_document = HostPdfParserGetDocument(m_parser);
}

ParsedPdf::~ParsedPdf()
{
    HostPdfParserCloseFile(m_parser, 0);
}
