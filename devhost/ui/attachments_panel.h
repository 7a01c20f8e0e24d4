#pragma once

#include "devhost/editor/document.h"

namespace devhost {

class NavPanels;

/// Adds the panel that lists the files which are embedded in the document.
void addAttachmentsPanel(NavPanels& panels, const Document& document);

} // namespace devhost
