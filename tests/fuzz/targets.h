#pragma once

/// \file
/// What the fuzzers feed: one target for each kind of input that comes from outside. A target reports a wrong result
/// as a test does, and leaves the rest to the sanitizers.
///
/// `./dev fuzz NAME` starts from the files in inputs/NAME and the words in NAME.dict. Once a finding is mended, its
/// input joins those files, which the ordinary tests replay. `./dev fuzz --each SECONDS` builds every target and feeds
/// each briefly, as CI does.

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace fuzz {

class Target
{
public:
    virtual ~Target() = default;

    /// What an input does is independent of those before it.
    virtual void run(const QByteArray& input) = 0;

    /// A variation that keeps the input's structure. Empty leaves it to the fuzzer, which only knows bytes.
    virtual QByteArray mutate(const QByteArray& /*input*/, std::uint32_t /*seed*/) const { return {}; }
};

/// Calls from the page, one to a line; see bridge.cpp.
std::unique_ptr<Target> bridge();
/// Any bytes, both as the file and as the text inside a file with a good digest.
std::unique_ptr<Target> encipheredFile();
/// The text of a German strings file.
std::unique_ptr<Target> stringTable();
/// The text of a German translation file, then a form feed, then the form "form.ui".
std::unique_ptr<Target> translationFile();

} // namespace fuzz
