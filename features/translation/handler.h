#pragma once

#include <string>

/// Carries the translation engine's messages to the page.
class IAsstTranslateHandler
{
public:
    virtual ~IAsstTranslateHandler() = default;

    /// Pushes one JSON text in UTF-8. The page's answer must not reach the engine before this has returned.
    virtual void OnInvokeWeb(const std::string& message) = 0;
};
