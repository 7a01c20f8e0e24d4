#include "tests/support/environment_variable.h"
#include "tests/support/own_process.h"
#include "toolkit/i18n/i18n.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Language, IsTakenFromTheLocaleNameOnlyIfThatNamesOne)
{
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"de_DE.UTF-8", L"de_DE"},
        {"fr_FR", L"fr_FR"},
        {"", L"en-US"},
        {"C", L"en-US"},
        {"C.UTF-8", L"en-US"},
        {"POSIX", L"en-US"},
        {"LC_CTYPE=de_DE.UTF-8;LC_NUMERIC=C;LC_MESSAGES=ru_RU.UTF-8;LC_PAPER=C", L"ru_RU"},
        {"LC_CTYPE=C.UTF-8;LC_NUMERIC=C;LC_MESSAGES=C;LC_PAPER=C", L"en-US"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(I18N(locale).language(), language) << locale;
}

TEST(Language, IsTheDefaultWhenTheEnvironmentNamesAnUninstalledLocale)
{
    if (!test::isInOwnProcess())
        return;

    const test::EnvironmentVariable locale("LC_ALL", "xx_YY.UTF-8");
    EXPECT_EQ(I18N::GetInstance()->language(), L"en-US");
}

} // namespace
