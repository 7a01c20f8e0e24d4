#include "tests/support/browser.h"

#include <QDesktopServices>

namespace test {
namespace {

/// The web and mail, and some that a link should never get to open.
constexpr const char* kSchemes[] = {"http", "https", "mailto", "file", "ftp", "smb", "tel", "x-custom"};

} // namespace

Browser::Browser()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

Browser::~Browser()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void Browser::open(const QUrl& url)
{
    opened.push_back(url);
}

} // namespace test
