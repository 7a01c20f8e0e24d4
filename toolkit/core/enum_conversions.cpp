#include "toolkit/core/enum_conversions.h"

using VUVUre::CheckBoxStates;
using VUVUre::CursorTypes;

namespace {

constexpr struct {
    CursorTypes type;
    Qt::CursorShape shape;
} kCursorShapes[] = {
    {CursorTypes::Wait, Qt::WaitCursor},
    {CursorTypes::IBeam, Qt::IBeamCursor},
    {CursorTypes::Cross, Qt::CrossCursor},
    {CursorTypes::UpArrow, Qt::UpArrowCursor},
    {CursorTypes::Size, Qt::SizeAllCursor},
    {CursorTypes::SizeFDiag, Qt::SizeFDiagCursor},
    {CursorTypes::SizeBDiag, Qt::SizeBDiagCursor},
    {CursorTypes::SizeHorizontal, Qt::SizeHorCursor},
    {CursorTypes::SizeVertical, Qt::SizeVerCursor},
    {CursorTypes::SizeAll, Qt::SizeAllCursor},
    {CursorTypes::Forbidden, Qt::ForbiddenCursor},
    {CursorTypes::Hand, Qt::OpenHandCursor},
};

} // namespace

namespace VUVUreUtils {

CheckBoxStates QtChBStateToChBState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return CheckBoxStates::Checked;
    case Qt::PartiallyChecked:
        return CheckBoxStates::Indeterminate;
    default:
        return CheckBoxStates::Unchecked;
    }
}

Qt::CheckState ChBStateToQtChBState(CheckBoxStates state)
{
    switch (state) {
    case CheckBoxStates::Checked:
        return Qt::Checked;
    case CheckBoxStates::Indeterminate:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

Qt::CursorShape GetPlattformCursorType(CursorTypes type)
{
    for (const auto& row : kCursorShapes) {
        if (row.type == type)
            return row.shape;
    }
    return Qt::ArrowCursor;
}

} // namespace VUVUreUtils

Qt::Alignment VUVUre::toQt(TextAlign align)
{
    if (align == TextAlign::Left)
        return Qt::AlignLeft;
    return align == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignRight;
}
