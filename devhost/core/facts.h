#pragma once

#include "sdk/entries/app.h"

#include <QString>

namespace devhost {

class EntryTable;

/// What the host says of itself when the plug-in asks.
struct Facts {
    QString title = QStringLiteral("Development Host");
    QString version = QStringLiteral("1.0.0");
    QString language = QStringLiteral("en-US");
    QString appFolder; ///< Holds "Resources" and "zqplugins".
    QString temporaryFolder;
    int region = sdk::kRegionGlobal;
    bool editingEdition = true;
    bool darkSkin = false;
    bool continuousMode = false;
};

void bindFacts(EntryTable& table, const Facts& facts);

} // namespace devhost
