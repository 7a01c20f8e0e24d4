#pragma once

#include <QLoggingCategory>

/// The page's calls, navigations and console. They can hold document text, so these debug lines are off unless asked
/// for with QT_LOGGING_RULES="aiassistant.web.debug=true". The warnings about what was refused, which are on, name only
/// an origin or a scheme. Replies, scripts and stored data never go here.
Q_DECLARE_LOGGING_CATEGORY(webLog)
