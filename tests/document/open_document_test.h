#pragma once

#include "common/json_text.h"
#include "document/services.h"
#include "tests/support/pdf_builder.h"
#include "tests/support/test_host.h"

/// The fixture of tests whose subject is a document that is open in the editor.
class OpenDocumentTest : public test::HostTest
{
protected:
    static constexpr const char* kFailed = "{\"ret\":999}\n";

    /// Opens the document, which becomes the active one.
    devhost::Document* open(const test::PdfBuilder& builder, const QString& name = {})
    {
        const QString path = scratchPath(name.isEmpty() ? QStringLiteral("%1.pdf").arg(++m_files) : name);
        return host().editor().open(builder.write(path));
    }

    /// The "data" of a reply, which has to be a success.
    static Json::Value dataOf(const std::string& reply)
    {
        const Json::Value parsed = parseJson(reply).value_or(Json::Value());
        EXPECT_EQ(parsed["ret"], CAiAsstUtils::kSuccess) << reply;
        return parsed["data"];
    }

private:
    int m_files = 0;
};
