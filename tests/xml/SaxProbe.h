#pragma once
// Helpers of the SAX tests: the toolkit started for a test suite, the detail text
// of a toolkit failure, and the names and texts of a handed-out node.

#include "xml/AbstractInputSource.h"
#include "xml/Exception.h"
#include "xml/NodeFactory.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace XercesXML::Testhilfe {

// Starts the toolkit with the kernel's 8-bit code page for the whole suite.
class SaxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { initializeSystem(kLocalCodePage); }
    static void TearDownTestSuite() { terminateSystem(); }
};

// The detail text of the toolkit exception of class E that the call throws; ""
// (and a failed test) when it throws none.
template <class E, class Aufruf>
std::string Ausnahmetext(Aufruf aufruf)
{
    try {
        aufruf();
    } catch (E const& e) {
        return e.getMessage();
    }
    ADD_FAILURE() << "no exception thrown";
    return std::string();
}

template <class Aufruf>
std::string Fehlertext(Aufruf aufruf)
{
    return Ausnahmetext<ParsingError>(aufruf);
}

// The bytes of a string as an application source.
class Speicherquelle : public AbstractInputSource {
public:
    explicit Speicherquelle(std::string daten) : m_daten(std::move(daten)) {}
    bool isFinished() override { return m_nPos >= m_daten.size(); }
    bool isValid() override { return true; }
    char readChar() override { return m_daten[m_nPos++]; }
    void rewind() override { m_nPos = 0; }

private:
    std::string m_daten;
    size_t m_nPos = 0;
};

// The local names of the element children of a node, in document order.
inline std::vector<std::string> Kinder(DOMNode const& knoten)
{
    std::vector<std::string> namen;
    for (DOMNode kind = knoten.getFirstElementChild(); kind.isValid(); kind = kind.getNextElementSibling())
        namen.push_back(kind.getNodeName());
    return namen;
}

// The one found element of a container.
inline DOMNode Gefunden(DOMNode const& behaelter)
{
    EXPECT_TRUE(behaelter.isValid());
    if (!behaelter.isValid())
        return behaelter;
    EXPECT_EQ(behaelter.getNodeName(), "OberElement");
    return behaelter.getFirstElementChild();
}

} // namespace XercesXML::Testhilfe
