/*
 * Takes a snapshot of the toolkit's and Qt's global state, changes that state while a ToolkitState
 * lives, and takes a second snapshot once that object has gone. The order matters: first the
 * snapshot, then the saver, then the changes.
 */
#include "tests/toolkit/support/toolkit_state.h"
#include "toolkit/config/config.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace VUVUre {
namespace {

auto everything()
{
    // The tuple holds copies, so later changes do not reach an earlier snapshot. A cursor counts
    // only as set or not set.
    return std::tuple(GetCurrentLanguage(), ExpectsEncryptedLanguageFiles(), GetWorkingDirPath(), GetDecimalChar(),
                      GetLayoutRTL(), GetFontInfo()->faceName, GetGlobalSkinMode(), GetGlobalSkinManager()->colors(),
                      GetXMLSkinManager()->colorsLoaded(), GetContextMenuRadius(), I18N::GetInstance()->language(),
                      QLocale(), QGuiApplication::layoutDirection(), QGuiApplication::overrideCursor() != nullptr);
}

TEST(ToolkitState, PutsBackAllThatATestChanged)
{
    GetDefaultLanguage(); // The first use sets Qt's default locale.
    const auto before = everything();
    std::optional<test::ToolkitState> state(std::in_place);
    SetCurrentLanguage(L"de-DE", false);
    SetCurrentLanguage(GetDefaultLanguage(), false);
    SetWorkingDirPath(L"/elsewhere/");
    SetForcedDecimalChar('#');
    SetLayoutRTL(true);
    GetFontInfo()->faceName = L"Other";
    InitSkinColorByMap(SkinMap::First, {{L"Primary_text", 0x123456}});
    SetGlobalCustomSkin(*GetXMLSkinManager());
    SetContextMenuRadius(3);
    QLocale::setDefault(QLocale(QLocale::Swedish));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Qt keeps override cursors on a stack, so both must be popped before overrideCursor() is null
    // again.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // Without a visible change the comparison at the end would prove nothing.
    ASSERT_NE(everything(), before);

    state.reset();
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace VUVUre
