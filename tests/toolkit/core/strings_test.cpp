#include "tests/support/qt.h"
#include "toolkit/core/strings.h"

namespace VUVUre {
namespace {

TEST(ToolkitStrings, EveryCodePointSurvivesTheRoundTrip)
{
    for (const std::wstring text : {L"", L"Имя 第一页", L"\U0001F600", L"\uFEFFmark", L"\uFFFEswapped"})
        EXPECT_EQ(toWString(toQString(text)), text);
}

} // namespace
} // namespace VUVUre
