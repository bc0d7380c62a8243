#pragma once
// What the toolkit's tests share: a fixture that starts the toolkit around each
// test, fixture files, a file's bytes and the search for a part of a text.

#include "xml/DOMNode.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Verdil::Testhilfe {

// The toolkit started (local code page) for the length of each test.
class MitToolkit : public ::testing::Test {
protected:
    void SetUp() override { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
    void TearDown() override { XercesXML::terminateSystem(); }
};

// Names, attributes and texts of a tree, one line per node, for comparing
// trees. Namespace declarations only with deklarationen (a serializer may
// repeat them), prefixes only with praefixe.
inline std::string Abbild(XercesXML::DOMNode const& knoten, bool deklarationen = false, bool praefixe = false)
{
    std::string text;
    for (XercesXML::DOMNode k = knoten; k.isValid(); k = k.getNextSibling()) {
        text += (praefixe ? k.getNamespacePrefix() + ":" : std::string()) + k.getNodeName() + "{" +
                k.getNamespaceUri() + "}";
        std::string name, wert;
        for (unsigned i = 0; k.getAttributeByIndex(i, name, wert); ++i)
            if (deklarationen || name.rfind("xmlns", 0) != 0)
                text += " " + name + "=" + wert;
        if (k.isText())
            text += " '" + k.getNodeValue() + "'";
        text += "\n";
        if (k.isElement())
            text += Abbild(k.getFirstChild(), deklarationen, praefixe);
    }
    return text;
}

// A file beside the tests, in tests/xml/data/. Under ccache the compiler sees
// source paths relative to the build directory, which holds the programs in bin/.
inline std::string Testdatei(std::string const& name)
{
    std::filesystem::path pfad = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    if (pfad.is_relative())
        pfad = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / pfad;
    return pfad.lexically_normal().string();
}

// The bytes of the file at pfad; "" when it cannot be read.
inline std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

inline bool Enthaelt(std::string const& text, std::string const& teil)
{
    return text.find(teil) != std::string::npos;
}

} // namespace Verdil::Testhilfe
