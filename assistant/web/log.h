#pragma once

#include <QLoggingCategory>

/// The page's calls, navigations and console. They can hold document text, so this is off unless asked for with
/// QT_LOGGING_RULES="aiassistant.web.debug=true". Replies, scripts and stored data never go here.
Q_DECLARE_LOGGING_CATEGORY(webLog)
