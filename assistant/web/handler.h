#pragma once

#include "sdk/handles.h"

class QWidget;

/// Answers the page in a WebViewInQt. Any of these may run an event loop, and may close or delete the view.
class IAiAsstWebView
{
public:
    /// The page waits for the reply, which is to be assigned to the host string that \p out points to.
    virtual void OnDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                               _t_ZT_WideString** out) = 0;
    /// The reply is to be given, now or later, by running the function named \p callback in the page.
    virtual void OnAsyncDispatchFun(const wchar_t* module, const wchar_t* name, const wchar_t* params,
                                    const wchar_t* callback) = 0;
    /// A load has ended, well or not. The arguments are always null.
    virtual void OnWebPageDidOpen(QWidget* view, const wchar_t* url, int* result) = 0;
    /// Never called: a failed load ends in OnWebPageDidOpen() too.
    virtual void OnWebPageError(QWidget* view, const wchar_t* url, const wchar_t* message, unsigned int code) = 0;

protected:
    ~IAiAsstWebView() = default;
};
