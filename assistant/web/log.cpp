/*
 * Defines the log category shared by the web code.
 */
#include "assistant/web/log.h"

// QtInfoMsg disables only debug messages by default.
Q_LOGGING_CATEGORY(webLog, "aiassistant.web", QtInfoMsg)
