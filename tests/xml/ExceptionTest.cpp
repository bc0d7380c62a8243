// The toolkit's exceptions: their two texts, copies and re-throwing.
#include "xml/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace XercesXML;

namespace {

struct Klasse {
    char const* name;
    std::function<Exception*(std::string const&)> mache;
    char const* deutsch; // null: no catalogue entry
};

template <class E>
std::function<Exception*(std::string const&)> Macher()
{
    return [](std::string const& m) -> Exception* { return new E(m); };
}

Klasse const kKlassen[] = {
    {"ParsingError", Macher<ParsingError>(), "Fehler bei der Analyse einer XML-Datei."},
    {"NotInitialized", Macher<NotInitialized>(), "Das Xerces-Subsystem wurde nicht initialisiert."},
    {"InitializationFailure", Macher<InitializationFailure>(),
     "Fehler bei der Initialisierung des Xerces-Subsystems."},
    {"NullPointer", Macher<NullPointer>(), "Abbruch der Aktion aufgrund eines ungültigen Null-Zeigers."},
    {"NavigationError", Macher<NavigationError>(), "Fehler bei der Navigation in einem XML-Dokument."},
    {"ConversionError", Macher<ConversionError>(), "Es ist ein Umwandlungsfehler aufgetreten."},
    {"FormatError", Macher<FormatError>(), "Es ist ein Formatfehler aufgetreten."},
    {"GetError", Macher<GetError>(), "Fehler beim Abruf einer Datei aus dem Internet."},
    {"MalformedUrl", Macher<MalformedUrl>(), "Eine URL ist syntaktisch falsch angegeben worden."},
    {"SafetyException", Macher<SafetyException>(), nullptr},
};

} // namespace

TEST(XercesXMLException, EachClassCarriesItsDetailAndItsGermanCatalogueText)
{
    for (auto const& k : kKlassen) {
        std::unique_ptr<Exception> e(k.mache("detail"));
        EXPECT_STREQ(e->what(), "detail") << k.name;
        EXPECT_EQ(e->getMessage(), "detail") << k.name;
        EXPECT_STREQ(e->domain(), "Xerces") << k.name;
        EXPECT_STREQ(e->key(), k.name);
        EXPECT_FALSE(e->has_stack_trace()) << k.name;
        if (k.deutsch != nullptr)
            EXPECT_STREQ(e->message(), k.deutsch) << k.name;
        else
            EXPECT_EQ(std::string(e->message()).rfind("Systemfehler: Eine auszugebende Meldung", 0), 0u)
                << e->message();
    }
}

TEST(XercesXMLException, CloneKeepsTheClassAndTexts)
{
    NullPointer const original("XercesXML - Access to DOM null pointer.");
    std::unique_ptr<Exception> kopie(static_cast<Exception const&>(original).clone());
    ASSERT_NE(dynamic_cast<NullPointer*>(kopie.get()), nullptr);
    EXPECT_STREQ(kopie->what(), original.what());
    EXPECT_EQ(kopie->getMessage(), original.getMessage());
    EXPECT_STREQ(kopie->message(), original.message());
}

TEST(XercesXMLException, RaiseThrowsTheExactClass)
{
    std::unique_ptr<Exception> e(new NavigationError("weg"));
    try {
        e->raise();
    } catch (NavigationError const& gefangen) {
        EXPECT_STREQ(gefangen.what(), "weg");
        return;
    } catch (...) {
    }
    FAIL() << "not caught as NavigationError";
}

TEST(XercesXMLException, AHandlerForStructuredExceptionsCatchesThem)
{
    try {
        throw FormatError("x");
    } catch (structured_exception const& e) {
        EXPECT_STREQ(e.message(), "Es ist ein Formatfehler aufgetreten.");
    }
}
