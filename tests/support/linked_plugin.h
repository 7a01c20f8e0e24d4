#pragma once

#include "assistant/task_pane.h"
#include "plugin/application.h"
#include "tests/support/running_plugin.h"
#include "tests/support/user.h"

namespace test {

/// Runs the linked-in plug-in, whose module a test can look into.
class LinkedPluginTest : public PluginTest
{
protected:
    LinkedPluginTest()
        : PluginTest(PluginCopy::LinkedIn)
    {}

    static CAiAsstModule& module() { return *assistantModule(); }
};

} // namespace test
