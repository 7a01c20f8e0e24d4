/*
 * Tries two folders in turn and asks the first copy of the library that loads for its platform
 * object.
 */
#include "assistant/cloud_library.h"

#include "sdk/cloud.h"

#include <QDir>
#include <QLibrary>

namespace {

constexpr int kLevelsFromProgramToInstallation = 3;

VdocPlatform* platformOf(QLibrary& library)
{
    const auto get = reinterpret_cast<sdk::cloud::GetPlatform*>(library.resolve(sdk::cloud::kGetPlatformSymbol));
    return get ? get() : nullptr;
}

} // namespace

VdocPlatform* loadCloudPlatform(QLibrary& library, const QString& hostFolder, const QString& programFolder)
{
    QDir plugins(hostFolder);
    // When the subfolder does not exist, cd() fails and leaves this at the host folder itself.
    plugins.cd(QStringLiteral("zqplugins"));

    QDir installation(programFolder);
    for (int level = 0; level < kLevelsFromProgramToInstallation; ++level)
        installation.cdUp();

    // A copy that loads but lacks the symbol ends the search with null.
    for (const QDir& folder : {plugins, installation}) {
        library.setFileName(folder.absoluteFilePath(sdk::cloud::kLibraryName));
        if (library.load())
            return platformOf(library);
    }
    return nullptr;
}
