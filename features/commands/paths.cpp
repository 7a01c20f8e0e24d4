/*
 * Supplies and checks the file and the folder that page commands work on. NeedFile() asks the user
 * for a path, AmendPathParam() writes it into the request, and ExecuteCmd() runs the result. The
 * two Check functions later test the command's text, before ActionWizardCmd() hands it to the
 * wizard. Commands travel between these steps as JSON text, so each function parses its own copy.
 */
#include "common/files.h"
#include "common/host_strings.h"
#include "common/json_param.h"
#include "common/json_text.h"
#include "common/localised_texts.h"
#include "common/text.h"
#include "document/open_documents.h"
#include "document/services.h"
#include "features/commands/smart_commands.h"
#include "toolkit/config/file_dialog.h"

#include <optional>

namespace {

constexpr char kFileKey[] = "DIText";
constexpr char kFolderKey[] = "ZQFolder";

zqcpp17::path askForPath(QWidget* parent, bool isFolder)
{
    using VUVUre::FileDialogType;
    if (isFolder)
        return VUVUre::FileDialog(parent, FileDialogType::Folder, {}, {}, {});
    return VUVUre::FileDialog(parent, FileDialogType::Open, {}, {}, CAiAsstAui::GetXmlString(L"IDS_OPEN_ALL_FILES"));
}

/// The path of the first open document whose file has that name.
std::optional<std::wstring> findOpenFile(const std::string& name)
{
    // An empty name would otherwise match a document whose path yields no file name.
    if (name.empty())
        return std::nullopt;
    for (_t_ZK_Document* document : openDocuments()) {
        std::wstring path = filePathOf(document);
        if (Common::EqualNoCase(CAiAsstUtils::GetFileName(path), name))
            return path;
    }
    return std::nullopt;
}

} // namespace

std::string CAsstSmartCmd::NeedFile(const std::string& params, QWidget* parent) const
{
    const bool isFolder = IsParamNeedFolder(params);
    const zqcpp17::path chosen = askForPath(parent, isFolder);
    if (chosen.filename().empty())
        return CAiAsstUtils::GetReturnDataJson(true);
    // A folder gets a closing slash: "/tmp/out" is written into the request as "/tmp/out/".
    return ExecuteCmd(AmendPathParam(params, isFolder, Common::ToString(chosen.text()) + (isFolder ? "/" : "")));
}

bool CAsstSmartCmd::IsParamNeedFolder(const std::string& params)
{
    const Json::Value request = CAiAsstUtils::parseJsonFromString(params);
    return JsonParam(request)["isFolder"].flag();
}

std::string CAsstSmartCmd::AmendPathParam(const std::string& request, bool isFolder, std::string path) const
{
    Json::Value amended = CAiAsstUtils::parseJsonFromString(request);
    // It points into the parsed request, which is not const.
    auto* command = const_cast<Json::Value*>(commandToRun(amended));
    if (!command || path.empty())
        return request;
    Json::Value& args = (*command)["args"];
    // The look-up above adds a missing "args" as null, which the assignment below turns into an
    // object. A text or an array cannot take a named member.
    if (!args.isNull() && !args.isObject())
        return request;
    args[isFolder ? kFolderKey : kFileKey] = path;
    return writeJson(amended);
}

bool CAsstSmartCmd::CheckPathParamValid(std::string& commandText)
{
    Json::Value command = CAiAsstUtils::parseJsonFromString(commandText);
    std::string given;
    // Without a path, only the two commands that read a second file are held back; "delete-page",
    // for one, passes.
    if (!GetSmartCmdKeyVal(commandText, kFileKey, given))
        return keywordOf(command) != "insert-page-from-file" && keywordOf(command) != "replace-page";

    const std::wstring path = Common::ToWString(given);
    if (Common::PathFileExists(path))
        return true;
    // Only the file name counts here, in any case of its letters: "report.pdf" finds an open
    // "/docs/Report.pdf".
    const std::optional<std::wstring> openFile = findOpenFile(CAiAsstUtils::GetFileName(path));
    if (!openFile)
        return false;
    command["args"][kFileKey] = Common::ToString(*openFile);
    // The caller builds the wizard's document from this text, so the path found must be written
    // back into it.
    commandText = writeJson(command);
    return true;
}

bool CAsstSmartCmd::CheckFolderParamValid(const std::string& commandText)
{
    std::string folder;
    if (GetSmartCmdKeyVal(commandText, kFolderKey, folder))
        return Common::PathFileExists(Common::ToWString(folder));
    return keywordOf(CAiAsstUtils::parseJsonFromString(commandText)) != "extract-page";
}

bool CAsstSmartCmd::GetSmartCmdDITextPath(const std::string& request, std::string& path)
{
    const Json::Value parsed = CAiAsstUtils::parseJsonFromString(request);
    // Unlike commandToRun(), this does not ask whether a keyword is known.
    for (const Json::Value& command : JsonParam(parsed)["list"].value()) {
        if (const JsonParam file = JsonParam(command)["args"][kFileKey]; file.value().isString()) {
            path = file.text();
            return true;
        }
    }
    return false;
}
