#pragma once

/// \file
/// The pieces that several messages to the page are made of.

#include "document/services.h"

/// {"data":…,"name":…}, as one line. Null data is left out.
std::string pushMessage(const char* name, const Json::Value& data);

/// What both "changeDoc" and "getDocInfo" say of a document: its file name, id, page count and permissions.
Json::Value describeDocument(const CAiAsstUtils::DocInfo& info);
