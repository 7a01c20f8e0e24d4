#pragma once

/// \file
/// Copies of a PDF that the plug-in works on out of the user's sight. Workers use these too.

#include "sdk/entries/pdf_document.h"

#include <string>

/// Saves a copy of \p pdf. \p prepare is for a copy of the user's own document that a ParsedPdf is to open.
bool savePdfCopy(_t_ZPD_Document* pdf, const std::wstring& path, bool prepare);

/// A PDF file, held open by a parser of its own. Its pages have to go before it does.
class ParsedPdf
{
public:
    explicit ParsedPdf(const std::wstring& path);
    ~ParsedPdf();
    Q_DISABLE_COPY_MOVE(ParsedPdf)

    _t_ZPD_Parser* parser() const { return m_parser; }
    /// Null when the file could not be opened.
    _t_ZPD_Document* document() const { return m_document; }

private:
    sdk::PdfParser m_parser;
    _t_ZPD_Document* m_document = nullptr;
};
