#pragma once

#include "assistant/dialog_owner.h"
#include "assistant/task_pane.h"
#include "plugin/module.h"

#include <memory>

/// The assistant's windows in one main window. Each is made when it is first needed.
struct CAiAsstModule::AIUIData {
    DialogOwner dialog;
    std::unique_ptr<CAiAsstPanel> assistantPane;
    std::unique_ptr<CAiAsstPanel> supportPane;
};
