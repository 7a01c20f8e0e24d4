// Enciphers a form or a language file with the key of this build, for the toolkit to read.

#include "toolkit/config/encrypter.h"
#include "toolkit/config/file_contents.h"
#include "toolkit/config/utf8.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace {

int fail(const std::string& path, const char* problem)
{
    std::cerr << "pack_resource: " << path << ' ' << problem << '\n';
    return EXIT_FAILURE;
}

bool writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::error_code ignored; // Without the folder, the writing fails too.
    std::filesystem::create_directories(path.parent_path(), ignored);

    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    return file.good();
}

int pack(const std::string& input, const std::string& output)
{
    const std::optional<std::string> text = VUVUre::readFileContents(input);
    if (!text)
        return fail(input, "cannot be read");
    // The toolkit would pass such a file over without a word.
    if (text->empty() || !VUVUre::decodeUtf8(*text))
        return fail(input, "holds no UTF-8 text");
    if (!writeFile(output, Encrypter::encipher(*text)))
        return fail(output, "cannot be written");
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: pack_resource INPUT OUTPUT.zq\n";
        return EXIT_FAILURE;
    }
    return pack(argv[1], argv[2]);
}
