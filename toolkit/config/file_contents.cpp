#include "toolkit/config/file_contents.h"

#include "toolkit/config/utf8.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace VUVUre {

std::optional<std::string> readFileContents(const std::string& utf8Path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(utf8Path, error);
    if (error)
        return std::nullopt;

    std::string contents(size, '\0');
    if (!std::ifstream(utf8Path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
}

std::optional<std::string> readFileContents(const std::wstring& path)
{
    const std::optional<std::string> utf8Path = encodeUtf8(path);
    return utf8Path ? readFileContents(*utf8Path) : std::nullopt;
}

} // namespace VUVUre
