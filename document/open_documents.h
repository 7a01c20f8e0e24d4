#pragma once

/// \file
/// The documents that the user has open in the editor. For the user-interface thread only.

#include "sdk/handles.h"

#include <string>
#include <vector>

/// Those of every window, in the host's order.
std::vector<_t_ZK_Document*> openDocuments();

/// Only compares the handle, so it may be that of a document which has been closed.
bool isOpen(_t_ZK_Document* document);

std::wstring filePathOf(_t_ZK_Document* document);

/// Zero for null, and for a document without a PDF.
int pageCountOf(_t_ZK_Document* document);
