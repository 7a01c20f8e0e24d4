#pragma once

#include "devhost/core/live_objects.h"

#include <QString>

/// A moment, kept as PDF writes it: the host has no need to calculate with dates.
struct _t_ZT_LumenDateTime : devhost::Counted<_t_ZT_LumenDateTime> {
    QString text;
};

namespace devhost {

class EntryTable;

/// The present time, as in "D:20240203090507Z".
QString currentPdfDate();

void bindDates(EntryTable& table);

} // namespace devhost
