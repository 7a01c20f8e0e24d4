#pragma once

#include <QtGlobal>

#include <cstddef>

namespace sdk {

/// How the host opens a document for the user. What each value means is its affair; the plug-in always passes these.
struct OpenParameters {
    qint32 leadingOptions[4] = {1, 1, 0, 1};
    const wchar_t* text = L"";
    qint32 trailingOptions[3] = {1, 1, 0};
    qint32 reserved36[7] = {};
};
static_assert(sizeof(OpenParameters) == 64);
static_assert(offsetof(OpenParameters, text) == 16);
static_assert(offsetof(OpenParameters, trailingOptions) == 24);

} // namespace sdk
