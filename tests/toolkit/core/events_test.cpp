/*
 * Checks how Qt key codes become the toolkit's key numbers and which text a key event keeps. The
 * tests share no state, but the one for the decimal key depends on the input locale of the
 * machine.
 */
#include "toolkit/core/events.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include <gtest/gtest.h>

namespace VUVUre {
namespace {

TEST(Events, QtKeysMapToTheToolkitsNumbers)
{
    // Most pairs sit at the ends of a range and just past it: A to Z give 48 to 73, and the
    // bracket that follows Z in Qt's codes gives 0.
    const std::pair<int, unsigned> cases[] = {
        {Qt::Key_A, 48},         {Qt::Key_Z, 73},        {Qt::Key_BracketLeft, 0}, {Qt::Key_0, 77},
        {Qt::Key_9, 86},         {Qt::Key_Colon, 0},     {Qt::Key_F1, 93},         {Qt::Key_F24, 116},
        {Qt::Key_F25, 0},        {Qt::Key_Return, 4},    {Qt::Key_Enter, 4},       {Qt::Key_Backtab, 0},
        {Qt::Key_Kana_Lock, 10}, {Qt::Key_Launch1, 144}, {Qt::Key_unknown, 0},     {-1, 0},
    };
    for (const auto& [qtKey, key] : cases)
        EXPECT_EQ(static_cast<unsigned>(SysKeyToAUIKey(qtKey)), key) << std::hex << qtKey;
}

TEST(Events, TheInputLocalesDecimalPointIsTheDecimalKey)
{
    const bool comma = QGuiApplication::inputMethod()->locale().decimalPoint() == ',';
    EXPECT_EQ(SysKeyToAUIKey(Qt::Key_Comma), comma ? Event::Key::Decimal : Event::Key::Comma);
    EXPECT_EQ(SysKeyToAUIKey(Qt::Key_Period), comma ? Event::Key::Period : Event::Key::Decimal);
}

TEST(Events, SpecialKeysCarryNoText)
{
    using Key = Event::Key;
    // Every event is offered "x". F9 and F11 drop it while F10 between them keeps it, and
    // Backspace puts its own character in its place.
    const std::pair<Key, std::wstring> cases[] = {
        {Key::Return, L""},           {Key::PageUp, L""}, {Key::Down, L""},   {Key::F9, L""},      {Key::F11, L""},
        {static_cast<Key>(126), L""}, {Key::F10, L"x"},   {Key::Space, L"x"}, {Key::Select, L"x"}, {Key::Alt, L"x"},
        {Key::Backspace, L"\b"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(KeyEvent(Event::Type::KeyPress, key, Event::NoModifier, L"x", 0).text, text) << static_cast<int>(key);
}

} // namespace
} // namespace VUVUre
