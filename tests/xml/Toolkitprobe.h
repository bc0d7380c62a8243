#pragma once
// What the toolkit's tests share: a fixture that starts the toolkit around each
// test, and fixture files.

#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Verdil::Testhilfe {

// The toolkit started (local code page) for the length of each test.
class MitToolkit : public ::testing::Test {
protected:
    void SetUp() override { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
    void TearDown() override { XercesXML::terminateSystem(); }
};

// A file beside the tests, in tests/xml/data/. Under ccache the compiler sees
// source paths relative to the build directory, which holds the programs in bin/.
inline std::string Testdatei(std::string const& name)
{
    std::filesystem::path pfad = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    if (pfad.is_relative())
        pfad = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / pfad;
    return pfad.lexically_normal().string();
}

} // namespace Verdil::Testhilfe
