#include "tests/support/browser.h"

#include <QDesktopServices>

namespace test {
namespace {

constexpr const char* kSchemes[] = {"http", "https", "mailto"};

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
