#pragma once

/// \file
/// The records that a control's event procedure receives. It reads `type` and casts to the matching record.

#include "toolkit/core/types.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VUVUre {

struct Event {
    /// Below 1000, the values are those of QEvent::Type.
    enum class Type : std::uint32_t {
        Timer = 1,
        MouseButtonPress = 2,
        MouseButtonRelease = 3,
        MouseButtonDblClick = 4,
        MouseMove = 5,
        KeyPress = 6,
        KeyRelease = 7,
        FocusIn = 8,
        FocusOut = 9,
        MouseLeave = 11,
        Paint = 12,
        Resize = 14,
        Show = 17,
        Hide = 18,
        WindowActivate = 24,
        WindowDeactivate = 25,
        MouseWheel = 31,
        ApplicationPaletteChange = 38,
        ShortcutOverride = 51,
        Drop = 63,
        ContextMenu = 82,
        HoverEnter = 127,
        DpiChange = 1001,
        Moving = 1002,
    };

    /// The toolkit's own numbering of keys. The gaps are reserved.
    // clang-format off
    enum class Key : std::uint32_t {
        NoKey = 0, Backspace = 1, Tab = 2, Clear = 3, Return = 4, Shift = 5, Control = 6, Alt = 7, Pause = 8,
        CapsLock = 9, KanaLock = 10, Kanji = 15, Escape = 17, ModeSwitch = 21, Space = 22, PageUp = 23, PageDown = 24,
        End = 25, Home = 26, Left = 27, Up = 28, Right = 29, Down = 30, Select = 31, Printer = 32, Execute = 33,
        Print = 34, Insert = 35, Delete = 36, Help = 37,
        A = 48, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        Meta = 74, Menu = 75, Sleep = 76,
        Digit0 = 77, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
        Asterisk = 87, Plus = 88, Minus = 90, Decimal = 91, Slash = 92,
        F1 = 93, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23,
        F24,
        NumLock = 117, ScrollLock = 118, Massyo = 119, Touroku = 120, ReservedSpecial1 = 125, ReservedSpecial2 = 126,
        Back = 127, Forward = 128, Refresh = 129, Stop = 130, Search = 131, Favorites = 132, HomePage = 133,
        VolumeMute = 134, VolumeDown = 135, VolumeUp = 136, MediaNext = 137, MediaPrevious = 138, MediaStop = 139,
        MediaPlay = 140, LaunchMail = 141, LaunchMedia = 142, Launch0 = 143, Launch1 = 144, Comma = 147, Period = 149,
    };
    // clang-format on

    /// A set of bits, with the values of Qt::KeyboardModifier.
    enum Modifier : std::uint32_t {
        NoModifier = 0,
        ShiftModifier = 0x02000000,
        ControlModifier = 0x04000000,
        AltModifier = 0x08000000,
    };

    explicit Event(Type type)
        : type(type)
    {}

    Type type;
};

/// An event that carries nothing but its type.
template<Event::Type kType>
struct PlainEvent : Event {
    PlainEvent()
        : Event(kType)
    {}
};

using ApplicationPaletteChangeEvent = PlainEvent<Event::Type::ApplicationPaletteChange>;
using ContextMenuEvent = PlainEvent<Event::Type::ContextMenu>;
using HideEvent = PlainEvent<Event::Type::Hide>;
using MouseLeaveEvent = PlainEvent<Event::Type::MouseLeave>;
using MovingEvent = PlainEvent<Event::Type::Moving>;
using PaintEvent = PlainEvent<Event::Type::Paint>;
using ShowEvent = PlainEvent<Event::Type::Show>;
using WindowActivateEvent = PlainEvent<Event::Type::WindowActivate>;
using WindowDeactivateEvent = PlainEvent<Event::Type::WindowDeactivate>;

/// FocusIn or FocusOut.
struct FocusEvent : Event {
    using Event::Event;
};

struct ResizeEvent : Event {
    ResizeEvent(const Size& oldSize, const Size& size)
        : Event(Type::Resize)
        , oldSize(oldSize)
        , size(size)
    {}

    Size oldSize;
    Size size;
};

/// A press, release, double click or move of the mouse, or HoverEnter.
struct MouseEvent : Event {
    MouseEvent(Type type, const Point& point, std::uint32_t buttons, std::uint32_t modifiers)
        : Event(type)
        , point(point)
        , buttons(buttons)
        , modifiers(modifiers)
    {}

    Point point;             ///< In the widget.
    std::uint32_t buttons;   ///< The Qt::MouseButtons that are held.
    std::uint32_t modifiers; ///< Qt::KeyboardModifiers.
};

struct MouseWheelEvent : Event {
    MouseWheelEvent(std::int16_t delta, Point point, std::uint32_t buttons, std::uint32_t modifiers)
        : Event(Type::MouseWheel)
        , delta(delta)
        , point(point)
        , buttons(buttons)
        , modifiers(modifiers)
    {}

    std::int16_t delta; ///< In eighths of a degree.
    Point point;        ///< On the screen.
    std::uint32_t buttons;
    std::uint32_t modifiers;
};

struct TimerEvent : Event {
    explicit TimerEvent(int timerId)
        : Event(Type::Timer)
        , timerId(timerId)
    {}

    int timerId;
};

/// For applications to send; the event bridge makes none.
struct DpiChangeEvent : Event {
    explicit DpiChangeEvent(int dpi)
        : Event(Type::DpiChange)
        , dpi(dpi)
    {}

    int dpi;
};

struct DropEvent : Event {
    DropEvent(Type type, const Point& point, std::vector<std::wstring> files)
        : Event(type)
        , point(point)
        , files(std::move(files))
    {}

    Point point;                     ///< In the widget.
    std::vector<std::wstring> files; ///< The decoded paths of the dropped URLs.
};

/// KeyPress, KeyRelease or ShortcutOverride.
struct KeyEvent : Event {
    /// Stores the text as CorrectedText() gives it.
    KeyEvent(Type type, Key key, Modifier modifier, const std::wstring& text, int platformKey);

    /// Whether the key is one of those that never stand for a character. F10 and Alt are not among them.
    bool IsSpecialKey() const;

    /// Nothing for a special key, "\b" for Backspace, and the text itself for any other key.
    std::wstring CorrectedText(const std::wstring& platformText) const;

    Key key;
    Modifier modifier;
    int platformKey; ///< The Qt::Key.
    std::wstring text;
};

/// The toolkit's key for a Qt::Key, or NoKey. Comma or period is Decimal when it is the input locale's decimal point.
Event::Key SysKeyToAUIKey(int qtKey);

} // namespace VUVUre
