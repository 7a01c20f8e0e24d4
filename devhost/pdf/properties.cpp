#include "devhost/pdf/properties.h"

#include "devhost/pdf/document.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/page.h"

#include <QDateTime>

namespace devhost::pdf {
namespace {

pdf_obj* valueAt(Document& document, const char* path)
{
    const Engine& engine = document.engine();
    return engine.call(pdf_dict_getp, engine.call(pdf_trailer, document.native()), path);
}

QString yesOrNo(bool yes)
{
    return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString text(Document& document, const char* path)
{
    return QString::fromUtf8(document.engine().call(pdf_to_text_string, valueAt(document, path)));
}

QString date(Document& document, const char* path)
{
    const qint64 seconds = document.engine().call(pdf_parse_date, text(document, path).toLatin1().constData());
    return seconds < 0 ? QString() : QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

QString flag(Document& document, const char* path)
{
    return yesOrNo(document.engine().call(pdf_to_bool, valueAt(document, path)));
}

QString version(Document& document, const char*)
{
    return QString::number(document.engine().call(pdf_version, document.native()) / 10.0, 'f', 1);
}

QString isLinearised(Document& document, const char*)
{
    return yesOrNo(document.engine().call(pdf_doc_was_linearized, document.native()));
}

QString firstPageSize(Document& document, const char*)
{
    const Page page(document, 0);
    return page.isLoaded() ? QStringLiteral("%1 x %2 pt").arg(page.size().width()).arg(page.size().height())
                           : QString();
}

struct Property {
    std::string_view key;
    QString (*read)(Document&, const char* path);
    const char* path = nullptr; ///< From the trailer.
};

constexpr Property kProperties[] = {
    {"author", text, "Info/Author"},
    {"created", date, "Info/CreationDate"},
    {"creator", text, "Info/Creator"},
    {"fastWebView", isLinearised},
    {"keywords", text, "Info/Keywords"},
    {"lastModified", date, "Info/ModDate"},
    {"pageSize", firstPageSize},
    {"pdfVersion", version},
    {"producer", text, "Info/Producer"},
    {"subject", text, "Info/Subject"},
    {"taggedPDF", flag, "Root/MarkInfo/Marked"},
    {"title", text, "Info/Title"},
};

} // namespace

QString documentProperty(Document& document, std::string_view key)
{
    for (const Property& property : kProperties) {
        if (property.key == key)
            return attempt([&] { return property.read(document, property.path); });
    }
    return {};
}

} // namespace devhost::pdf
