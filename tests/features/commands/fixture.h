/*
 * Builds the JSON commands that tests send to CAsstSmartCmd, and reduces its JSON replies to one
 * string that a test can compare. A command is made of a keyword and arguments that are JSON
 * already. run() wraps it in a list and executes it, check() passes it on bare, and both hand the
 * reply to outcome().
 */
#pragma once

#include "common/json_text.h"
#include "common/localised_texts.h"
#include "features/commands/smart_commands.h"
#include "tests/support/test_host.h"
#include "tests/support/user.h"

/// A host with a window, and the commands of its edition. A test that wants the other edition says so first.
class SmartCommandTest : public test::HostTest
{
protected:
    static constexpr const char* kDone = "";
    static constexpr const char* kFailed = "The command could not be carried out.";
    static constexpr const char* kNotSupported = "This command is not supported.";

    SmartCommandTest() { CAiAsstAui::InitAui(); }

    CAsstSmartCmd& commands()
    {
        // Made on first use, not in the constructor, so that what a test sets up beforehand is in
        // force when InitSmartCmdFun() runs.
        if (!m_commands)
            m_commands.emplace().InitSmartCmdFun();
        return *m_commands;
    }

    static std::string command(const std::string& keyword, const std::string& args = "{}")
    {
        return R"({"function":")" + keyword + R"(","args":)" + args + '}';
    }
    static std::string request(const std::string& items) { return R"({"list":[)" + items + "]}"; }

    /// The tip of a reply, behind its reason unless that is 0.
    static std::string outcome(const std::string& reply)
    {
        const Json::Value parsed = parseJson(reply).value();
        const Json::Value& data = parsed["data"];
        EXPECT_TRUE(parsed["ret"] == 0 && data["reason"].isInt() && data["tip"].isString()) << reply;
        // Reason 5 is put directly in front of the tip, so a test that expects just "reason 5"
        // also proves that there is no tip.
        return (data["reason"] == 0 ? "" : "reason " + data["reason"].asString()) + data["tip"].asString();
    }

    std::string run(const std::string& keyword, const std::string& args = "{}")
    {
        return outcome(commands().ExecuteCmd(request(command(keyword, args))));
    }
    std::string check(const std::string& keyword, const std::string& args = "{}")
    {
        return outcome(commands().GetCmdCheckTip(command(keyword, args)));
    }

    devhost::MainWindow& window = test::openWindow(desktop());

private:
    std::optional<CAsstSmartCmd> m_commands;
};
