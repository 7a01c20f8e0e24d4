#include "toolkit/core/events.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace VUVUre {
namespace {

using Key = Event::Key;

/// `count` keys that follow each other in both numberings.
struct KeyRun {
    int qtKey;
    Key key;
    int count = 1;
};

constexpr KeyRun kKeyMap[] = {
    {Qt::Key_A, Key::A, 26},
    {Qt::Key_0, Key::Digit0, 10},
    {Qt::Key_F1, Key::F1, 24},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Asterisk, Key::Asterisk},
    {Qt::Key_Plus, Key::Plus},
    {Qt::Key_Minus, Key::Minus},
    {Qt::Key_Slash, Key::Slash},
    {Qt::Key_Comma, Key::Comma},
    {Qt::Key_Period, Key::Period},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_Print, Key::Print},
    {Qt::Key_Clear, Key::Clear},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Meta, Key::Meta},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_NumLock, Key::NumLock},
    {Qt::Key_ScrollLock, Key::ScrollLock},
    {Qt::Key_Menu, Key::Menu},
    {Qt::Key_Help, Key::Help},
    {Qt::Key_Back, Key::Back},
    {Qt::Key_Forward, Key::Forward},
    {Qt::Key_Stop, Key::Stop},
    {Qt::Key_Refresh, Key::Refresh},
    {Qt::Key_VolumeDown, Key::VolumeDown},
    {Qt::Key_VolumeMute, Key::VolumeMute},
    {Qt::Key_VolumeUp, Key::VolumeUp},
    {Qt::Key_MediaPlay, Key::MediaPlay},
    {Qt::Key_MediaStop, Key::MediaStop},
    {Qt::Key_MediaPrevious, Key::MediaPrevious},
    {Qt::Key_MediaNext, Key::MediaNext},
    {Qt::Key_HomePage, Key::HomePage},
    {Qt::Key_Favorites, Key::Favorites},
    {Qt::Key_Search, Key::Search},
    {Qt::Key_LaunchMail, Key::LaunchMail},
    {Qt::Key_LaunchMedia, Key::LaunchMedia},
    {Qt::Key_Launch0, Key::Launch0},
    {Qt::Key_Launch1, Key::Launch1},
    {Qt::Key_Kanji, Key::Kanji},
    {Qt::Key_Touroku, Key::Touroku},
    {Qt::Key_Massyo, Key::Massyo},
    {Qt::Key_Kana_Lock, Key::KanaLock},
    {Qt::Key_Mode_switch, Key::ModeSwitch},
    {Qt::Key_Select, Key::Select},
    {Qt::Key_Printer, Key::Printer},
    {Qt::Key_Execute, Key::Execute},
    {Qt::Key_Sleep, Key::Sleep},
};

constexpr Key kSpecialKeys[] = {
    Key::Tab,    Key::Return, Key::Shift,   Key::Control,    Key::CapsLock,         Key::Escape,          Key::Print,
    Key::Insert, Key::Delete, Key::NumLock, Key::ScrollLock, Key::ReservedSpecial1, Key::ReservedSpecial2};

bool isDecimalPoint(int qtKey)
{
    return (qtKey == Qt::Key_Comma || qtKey == Qt::Key_Period)
           && QGuiApplication::inputMethod()->locale().decimalPoint().unicode() == qtKey;
}

} // namespace

KeyEvent::KeyEvent(Type type, Key key, Modifier modifier, const std::wstring& text, int platformKey)
    : Event(type)
    , key(key)
    , modifier(modifier)
    , platformKey(platformKey)
    , text(CorrectedText(text))
{}

bool KeyEvent::IsSpecialKey() const
{
    const bool navigates = key >= Key::PageUp && key <= Key::Down;
    const bool isFunctionKey = key >= Key::F1 && key <= Key::F24 && key != Key::F10;
    return navigates || isFunctionKey
           || std::find(std::begin(kSpecialKeys), std::end(kSpecialKeys), key) != std::end(kSpecialKeys);
}

std::wstring KeyEvent::CorrectedText(const std::wstring& platformText) const
{
    if (key == Key::Backspace)
        return L"\b";
    return IsSpecialKey() ? std::wstring() : platformText;
}

Event::Key SysKeyToAUIKey(int qtKey)
{
    if (isDecimalPoint(qtKey))
        return Key::Decimal;
    for (const KeyRun& run : kKeyMap) {
        if (qtKey >= run.qtKey && qtKey < run.qtKey + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + qtKey - run.qtKey);
    }
    return Key::NoKey;
}

} // namespace VUVUre
