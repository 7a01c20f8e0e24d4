#pragma once

#include "common/pdf_pages.h"
#include "sdk/entries/pdf_document.h"
#include "sdk/strings.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/test_host.h"

/// The fixture of tests that use the PDF engine as the plug-in does.
class PdfTest : public test::HostTest
{
protected:
    static sdk::PdfDocument open(const QString& path, const char* password = "")
    {
        return sdk::PdfDocument(HostPdfDocumentOpen(path.toStdWString().c_str(), password));
    }

    sdk::PdfDocument open(const test::PdfBuilder& builder) { return open(builder.write(newPath())); }

    /// Saves a copy, which has to be sound, and answers its path.
    QString saved(_t_ZPD_Document* pdf)
    {
        QString path = newPath();
        EXPECT_TRUE(HostPdfDocumentSaveAs(pdf, path.toStdWString().c_str(), 0, 0));
        EXPECT_EQ(test::pdfProblems(path), "");
        return path;
    }

    static std::wstring textOf(_t_ZPD_Document* pdf, int index)
    {
        const sdk::PdfPage page = loadPage(pdf, index);
        const sdk::TextPage text(HostTextPageNew(page, 0));
        return sdk::wideResult(HostTextPageGetText, text, 0, -1);
    }

    QString newPath() { return scratchPath(QStringLiteral("файл %1.pdf").arg(++m_files)); }

private:
    int m_files = 0;
};
