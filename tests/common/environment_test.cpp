#include "build_settings.h"
#include "common/environment.h"
#include "tests/support/test_host.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Common {
namespace {

using EnvironmentTest = test::HostTest;

TEST_F(EnvironmentTest, TextsComeThroughWhole)
{
    QGuiApplication::clipboard()->setText("Größe 𝄞");
    EXPECT_EQ(GetClipboardText(nullptr), L"Größe 𝄞");

    const QString domain = QString::fromUtf8(QByteArray::fromBase64(build_settings::kUrlDomainBase64));
    EXPECT_EQ(DecodeURLDomain(), domain.toStdWString());
}

} // namespace
} // namespace Common
