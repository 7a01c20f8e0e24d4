#pragma once

#include <string>

namespace VUVUre {

/// What a plug-in's version file says:
///
///     <Lumen version="1.2" language="en-US">
///         <Version>
///             <VerDes name="Description" value="..."/>
///             <VerLeg name="Legal" value="..."/>
///         </Version>
///     </Lumen>
struct PluginVersionInfo {
    std::wstring version;
    std::wstring language;
    std::wstring description;
    std::wstring legalNotice;
};

} // namespace VUVUre

namespace VUVUreUtils {

/// Reads a version file. False, with `info` untouched, when the file cannot be read or has none of the four values.
/// \throws rapidxml::parse_error when the file is not well-formed.
bool GetPluginVersionInfo(const std::wstring& path, VUVUre::PluginVersionInfo& info);

} // namespace VUVUreUtils
