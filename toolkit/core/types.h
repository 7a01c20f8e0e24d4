#pragma once

/// \file
/// The value types that the toolkit's interface is written in, and their conversions to and from Qt.
/// All lengths are Qt's device-independent pixels.

#include <QRect>
#include <QRegion>
#include <QSizePolicy>

#include <cstdint>
#include <string>

namespace VUVUre {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

/// The right and bottom edges belong to the rectangle, as in QRect.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

/// An area to paint again.
struct Region {
    QRegion area;
};

/// How a control grows and shrinks in a layout, packed into 32 bits.
class SizePolicy
{
public:
    constexpr SizePolicy() = default;

    /// From the lowest bit: horizontal and vertical stretch (8 bits each), horizontal and vertical QSizePolicy::Policy
    /// (4 each), control type flag (5), height for width, width for height, size retained when hidden.
    constexpr explicit SizePolicy(std::uint32_t bits)
        : m_bits(bits)
    {}

    constexpr std::uint32_t bits() const { return m_bits; }

private:
    std::uint32_t m_bits = 0;
};

/// 0xAARRGGBB. Each operation says whether the alpha byte counts.
using RGBColor = std::uint32_t;

/// A font, or a change to one: every field starts out as "leave as it is".
struct FontData {
    static constexpr int kUnchanged = -1;

    std::wstring family; ///< Empty leaves the family as it is.
    double pointSize = kUnchanged;
    int bold = kUnchanged; ///< 0 is off and any other value on, as for the next two.
    int italic = kUnchanged;
    int underline = kUnchanged;
    int symbolFont = kUnchanged; ///< Filled in by the list of system fonts; no control reads it.
};

/// Which class a control is. The values are stable; the gaps are unused.
enum class ControlType : std::int32_t {
    Dialog = 0,
    Button = 1,
    Edit = 2,
    ListBox = 3,
    CheckBox = 4,
    RadioButton = 5,
    GroupBox = 6,
    ComboBox = 7,
    Label = 8,
    TabView = 9,
    ChildDialog = 10,
    Slider = 11,
    SpinEdit = 13,
    DoubleSpinEdit = 14,
    StackedDialog = 15,
    ButtonBox = 17,
    TreeView = 18,
    MultiLineEdit = 19,
    RichEdit = 20,
    Splitter = 21,
    DrawElement = 22,
    ScrollBar = 23,
    ProgressBar = 24,
    Line = 26,
    ScrollArea = 27,
    HyperLinkElement = 28,
    DateEdit = 29,
    ComboBoxFS = 30,
    NotSet = 31,
};

enum class CheckBoxStates : std::int32_t { Unchecked = 0, Checked = 1, Indeterminate = 2 };

enum class TextAlign : std::int32_t { Left = 0, Center = 1, Right = 2 };

enum class BalloonTipIconType : std::int32_t { None = 0, Information = 1, Warning = 2, Error = 3 };

enum class ImageTypes : std::int32_t { Unknown = 0, Bmp = 1, Gif = 2, Jpg = 3, Png = 4, Ico = 6, Cur = 7 };

enum class ScalePicture : std::int32_t { Unchanged = 1, ToWidth = 2, ToHeight = 3, ToSize = 4 };

/// The kind of a picture given to a list or a combo box. The Qt back end treats all kinds alike.
enum class BitmapType : std::int32_t { Default = 0 };

enum class CursorTypes : std::int32_t {
    Restore = 0, ///< Takes back the cursor that was set last.
    Custom = 1,  ///< The picture given to Dialog::LoadCustomCursor().
    Wait = 2,
    IBeam = 3,
    Cross = 4,
    UpArrow = 5,
    Size = 6,
    Icon = 7,
    SizeFDiag = 8,
    SizeBDiag = 9,
    SizeHorizontal = 10,
    SizeVertical = 11,
    SizeAll = 12,
    Forbidden = 13,
    Hand = 14,
    Arrow = 15,
};

inline QPoint toQt(Point point)
{
    return {point.x, point.y};
}

inline QSize toQt(Size size)
{
    return {size.width, size.height};
}

inline QRect toQt(Rect rect)
{
    return {QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)};
}

inline Point fromQt(QPoint point)
{
    return {point.x(), point.y()};
}

inline Size fromQt(QSize size)
{
    return {size.width(), size.height()};
}

inline Rect fromQt(QRect rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

/// The result never retains its size when hidden.
QSizePolicy toQt(SizePolicy policy);

/// Control types beyond QSizePolicy::Frame do not fit, and read as 0.
SizePolicy fromQt(QSizePolicy policy);

} // namespace VUVUre
