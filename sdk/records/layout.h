#pragma once

/// \file
/// The vocabulary of the host's layout recognition.

#include <QtGlobal>

#include <cstddef>

namespace sdk {

/// What an element is. A host may report further codes.
enum class ElementType : qint32 {
    None = 0,
    Document = 0x100,
    Part = 0x101,
    Section = 0x102,
    Division = 0x103,
    Caption = 0x104,
    TextBlock = 0x105,
    Paragraph = 0x200,
    Heading = 0x201,
    Heading1 = 0x202,
    Heading2 = 0x203,
    Heading3 = 0x204,
    Heading4 = 0x205,
    Heading5 = 0x206,
    Heading6 = 0x207,
    HeadingN = 0x208,
    List = 0x209,
    ListItem = 0x20a,
    ListLabel = 0x20b,
    ListBody = 0x20c,
    Table = 0x20d,
    TableRow = 0x20e,
    TableHeaderCell = 0x20f,
    TableDataCell = 0x210,
    Figure = 0x400,
};

/// The four-character tags of an element's attributes.
enum class ElementAttribute : quint32 {
    Rotation = 0x524F5441,   ///< "ROTA"
    RowSpan = 0x5253504E,    ///< "RSPN"
    ColumnSpan = 0x4353504E, ///< "CSPN"
};

/// Any other value is a failure.
enum class RecognitionStatus : int { ToBeContinued = 1, Finished = 5 };

/// How the host asks, in the middle of long work, whether it should stop.
struct PauseRecord {
    std::size_t size = sizeof(PauseRecord);
    void* client = nullptr;
    bool (*NeedToPause)(void* client) = nullptr;
};
static_assert(sizeof(PauseRecord) == 24);

} // namespace sdk
