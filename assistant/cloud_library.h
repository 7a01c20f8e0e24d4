#pragma once

class QLibrary;
class QString;
class VdocPlatform;

/// Loads the cloud library into \p library, and answers its platform object; null when either is missing.
///
/// The library is looked for among the plug-ins of \p hostFolder, and then three levels above \p programFolder.
VdocPlatform* loadCloudPlatform(QLibrary& library, const QString& hostFolder, const QString& programFolder);
