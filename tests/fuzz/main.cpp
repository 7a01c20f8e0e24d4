// Hands the target that FUZZ_TARGET names to libFuzzer.

#include "tests/fuzz/targets.h"
#include "tests/support/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// libFuzzer keeps an input only when it ends the process.
class AbortOnFailure : public testing::EmptyTestEventListener
{
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed()) {
            std::cerr << result;
            std::abort();
        }
    }
};

// Never destroyed: libFuzzer ends with exit(), when it is too late for Qt's objects. ./dev clears their folders.
test::Application* g_application = nullptr;
fuzz::Target* g_target = nullptr;

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<int>(size)};
}

} // namespace

extern "C" {

Q_DECL_EXPORT int LLVMFuzzerInitialize(int* /*argc*/, char*** argv)
{
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    static int qtArgc = 1;
    g_application = new test::Application(qtArgc, *argv);
    g_target = fuzz::FUZZ_TARGET().release();
    return 0;
}

Q_DECL_EXPORT int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->run(bytesOf(data, size));
    return 0;
}

Q_DECL_EXPORT std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                  unsigned seed)
{
    const QByteArray variation = g_target->mutate(bytesOf(data, size), seed);
    if (variation.isEmpty() || static_cast<std::size_t>(variation.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    return static_cast<std::size_t>(std::copy(variation.begin(), variation.end(), data) - data);
}
}
