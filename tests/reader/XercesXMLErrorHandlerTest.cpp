// Findings of a validation become messages of the environment.

#include "reader/XercesXMLErrorHandler.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

using namespace Verdil;
using namespace Verdil::Testhilfe;

// Calls the handler's three levels directly and checks that each becomes one message with its own
// catalogue number and the full text, or none at all when the handler is made silent.
TEST(XercesXMLErrorHandlerTest, EachLevelIsReportedUnderItsKey)
{
    struct Fall {
        void (XercesXMLErrorHandler::*aufruf)(std::string const&);
        int nummer; // of the catalogue key: XMLValidateWarn, -Error, -Abort
    } const faelle[] = {
        {&XercesXMLErrorHandler::warning, 410023},
        {&XercesXMLErrorHandler::error, 410022},
        {&XercesXMLErrorHandler::fatalError, 410021},
    };
    for (Fall const& f : faelle) {
        // A new recorder for each level, so that the count of one entry covers this call alone.
        Mitschrift mitschrift;
        XercesXMLErrorHandler handler;
        (handler.*f.aufruf)("Element 'x' unerwartet, Zeile 3");
        ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift->m_vEintraege[0].nummer, f.nummer);
        EXPECT_TRUE(mitschrift->EnthaeltTeil("Element 'x' unerwartet, Zeile 3"));
    }
}

TEST(XercesXMLErrorHandlerTest, ASilentHandlerReportsNothing)
{
    Mitschrift mitschrift;
    XercesXMLErrorHandler handler(true);
    handler.warning("w");
    handler.error("e");
    handler.fatalError("f");
    // A copy has to take over the silence, or its error would appear in the record.
    XercesXMLErrorHandler kopie = handler;
    kopie.error("e");
    EXPECT_TRUE(mitschrift->m_vEintraege.empty());
}
