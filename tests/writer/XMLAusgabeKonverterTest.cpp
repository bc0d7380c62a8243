// The XML writer: a dataset written to a text buffer and read back member by
// member holds the same objects, values and relations; the document's head,
// escaping, digest and failures.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLAdapterPruefer.h"
#include "sha256.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLAusgabeTest : public MitMithoerer {
protected:
    void Oeffne(int haupt, int unter)
    {
        version.reset(Version::Erzeuge(haupt, unter, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    void TearDown() override
    {
        gelesen.reset();
        bestand.reset();
        MitMithoerer::TearDown();
    }
    Fachobjekt* Neu(char const* art, char const* id = nullptr)
    {
        Fachobjekt* f = bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        if (id != nullptr)
            f->SetzeObjektId(Text(id));
        return f;
    }
    static void Setze(Fachobjekt* o, char const* name, AnyType* wert)
    {
        Halter<AnyType> halter(wert);
        o->Setze(Text(name), wert);
    }

    // The document the writer makes of the dataset, with its settings.
    std::string Schreibe(char const* zeichensatz = nullptr)
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        if (zeichensatz != nullptr)
            EXPECT_TRUE(schreiber->SetzeZeichensatz(Text(zeichensatz)));
        schreiber->Entlade(bestand.get());
        return puffer->GibPuffer().AlsString();
    }

    // Reads every member of the document into a new dataset of the version,
    // as the document reader's passes do: first every object, then the values.
    void Lies(std::string const& dokument)
    {
        using P = XMLAdapterPruefer;
        gelesen.reset(Datenbestand::Erzeuge(version.get()));
        Halter<XMLAdapter> adapter(P::Erzeuge());
        P::SetzeVersion(*adapter, *version);
        P::SetzeBestand(*adapter, gelesen.get());
        XercesXML::Parser parser(true, false);
        XercesXML::DOMNode wurzel = parser.parseString(dokument, "geschrieben.xml").getFirstElementChild();
        Fachmodell const* modell = version->GibFachdatenmodell();
        Text const praefix = modell->GibEigenschaft(me_xmlnamespaceprefix, version.get());
        Text const uri = modell->GibEigenschaft(me_xmlnamespace, version.get());
        auto eins = [](char const* p) {
            Liste<Text> l;
            l.push_back(Text(p));
            return l;
        };
        adapter->NamespaceSetzen(ns_viakat, false, eins(praefix.c_str()), &uri);
        adapter->NamespaceSetzen(ns_gml, false, eins("gml"), "gml");
        adapter->NamespaceSetzen(ns_xlink, false, eins("xlink"), "xlink");
        if (version->GibModellierung() != 0) {
            Text const basis = uri + Text("/viakat-basis"), typen = uri + Text("/viakat-typen");
            adapter->NamespaceSetzen(ns_basis, false, eins((praefix + Text("-basis")).c_str()), &basis);
            adapter->NamespaceSetzen(ns_typen, false, eins((praefix + Text("-typen")).c_str()), &typen);
        }
        adapter->InitPrefix();
        // First every object under its identifier, so that references to later
        // members resolve; then the values.
        std::vector<std::pair<Fachobjekt*, XercesXML::DOMNode>> objekte;
        for (XercesXML::DOMNode m = wurzel.getFirstElementChild(); m.isValid(); m = m.getNextElementSibling()) {
            std::string const n = m.getNodeName();
            if (n != "featureMember" && n != "viakatObjekt" && n != "viakatKeyValue")
                continue;
            XercesXML::DOMNode const inhalt = m.getFirstElementChild();
            Objektart const* art = Objektart::Gib(Text(inhalt.getNodeName()), version.get());
            if (art == nullptr)
                continue;
            Fachobjekt* f = gelesen->FuegeHinzu(art);
            std::string id = inhalt.getAttributeByName("gml:id");
            if (id.empty())
                id = inhalt.getAttributeByName("id");
            f->SetzeObjektId(Text(id));
            adapter->LokaleXmlIdSetzen(f, Text(id), false);
            objekte.emplace_back(f, inhalt);
        }
        for (auto& [f, inhalt] : objekte)
            P::Fuelle(*adapter, f, inhalt, nullptr);
    }

    // Every object as "TYPE id name=value ...", references as their partners'
    // identifiers; sorted.
    static std::vector<std::string> Abzug(Datenbestand const* b)
    {
        std::vector<std::string> zeilen;
        Datenbestand::FachobjektEnumerator* e = b->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            std::string zeile = o->GibObjektartname().AlsString() + " " + o->GibObjektId().AlsString();
            std::vector<std::string> teile;
            for (Text const& name : o->GibEigenschaftsnamen()) {
                AnyType const* wert = o->Gib(name);
                if (wert->IstUnbelegt() || Eigenschaft::Gib(name, o->GibObjektart())->IstImplizit())
                    continue;
                std::string text;
                if (wert->GibTyp() == typ_fachobjekt) {
                    std::vector<std::string> partner;
                    AnyType::AnyEnumerator<Fachobjekt*>* p = wert->GibEnumerator<Fachobjekt*>();
                    for (; !p->IstBeendet(); ++*p)
                        partner.push_back(p->GibWert() ? p->GibWert()->GibObjektId().AlsString() : "null");
                    p->Vernichte();
                    std::sort(partner.begin(), partner.end());
                    for (std::string const& s : partner)
                        text += s + ";";
                } else {
                    text = wert->GibText().AlsString();
                }
                teile.push_back(name.AlsString() + "=" + text);
            }
            std::sort(teile.begin(), teile.end());
            for (std::string const& t : teile)
                zeile += " " + t;
            zeilen.push_back(zeile);
        }
        e->Vernichte();
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }

    static std::vector<std::string> Zeilen(std::string const& text)
    {
        std::vector<std::string> zeilen;
        std::size_t anfang = 0;
        for (std::size_t p; (p = text.find('\n', anfang)) != std::string::npos; anfang = p + 1)
            zeilen.push_back(text.substr(anfang, p - anfang));
        if (anfang < text.size())
            zeilen.push_back(text.substr(anfang));
        return zeilen;
    }

    void FuelleWertetest()
    {
        Fachobjekt* ziel = Neu("Wertetest_Ziel", "Z1");
        Setze(ziel, "t", AnyType::Erzeuge<Text>(Text("Ziel <eins> & M\xFCnchen")));
        Fachobjekt* w = Neu("Wertetest", "W1");
        Setze(w, "Ganz", AnyType::Erzeuge<int>(7));
        Setze(w, "Reell", AnyType::Erzeuge<double>(-1.25));
        Setze(w, "Wahr", AnyType::Erzeuge<bool>(true));
        Setze(w, "Tag", AnyType::Erzeuge<Datum>(Datum::Gib(2019, 3, 7)));
        Setze(w, "Pflicht", AnyType::Erzeuge<Text>(Text("a<b&c>\"d'")));
        AnyType* liste = AnyType::Erzeuge(true);
        for (double d : {1.5, -2.0, 1e6})
            liste->FuegeHinzu<double>(d);
        Setze(w, "Liste", liste);
        AnyType* kard = AnyType::Erzeuge(true);
        for (int i : {3, 4})
            kard->FuegeHinzu<int>(i);
        Setze(w, "Kard", kard);
        AnyType* r = AnyType::Erzeuge<Fachobjekt*>(ziel);
        Setze(w, "r", r);
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
    Halter<Datenbestand> gelesen;
};

} // namespace

TEST_F(XMLAusgabeTest, AWriterWithoutChannelFailsToItsCaller)
{
    Oeffne(2, 19);
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(nullptr));
    try {
        schreiber->Entlade(bestand.get());
        FAIL() << "no failure";
    } catch (FehlerOeffnen const& e) {
        EXPECT_EQ(e.GibCode(), at_OeffnenVerboten);
    }
}

TEST_F(XMLAusgabeTest, AUmlDocumentHasItsHead)
{
    Oeffne(2, 19);
    FuelleWertetest();
    std::string const text = Schreibe();
    std::vector<std::string> const zeilen = Zeilen(text);
    ASSERT_GT(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0].rfind("<?xml version=\"1.0\" encoding=", 0), 0u);
    EXPECT_EQ(zeilen[2], "<gml:FeatureCollection");
    EXPECT_NE(text.find("gml:id=\"FC_" + std::to_string(bestand->GibIdentifizierer()) + "\""), std::string::npos);
    EXPECT_NE(text.find(" xmlns:gml=\"http://www.opengis.net/gml/3.2\""), std::string::npos);
    EXPECT_NE(text.find("beidseitig"), std::string::npos);
    EXPECT_EQ(zeilen.back().rfind("<!-- Hash-Summe: ", 0), 0u);
}

TEST_F(XMLAusgabeTest, AFileEndsWithTheDigestOfEveryLineBeforeIt)
{
    Oeffne(2, 19);
    FuelleWertetest();
    std::string const pfad = ::testing::TempDir() + "xmlausgabe-digest.xml";
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::string const text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::string> const zeilen = Zeilen(text);
    ASSERT_FALSE(zeilen.empty());
    std::string const letzte = zeilen.back();
    std::string const vorher = text.substr(0, text.rfind(letzte));
    sha256::Hash h;
    h.accumulate(vorher.c_str());
    EXPECT_EQ(letzte, "<!-- Hash-Summe: " + h.asHexString() + " -->");
    std::remove(pfad.c_str());
}

TEST_F(XMLAusgabeTest, AnExpressDocumentNamesTheObjectSetAndGml31)
{
    Oeffne(1, 15);
    Neu("Wertetest_Ziel", "Z1");
    std::string const text = Schreibe();
    EXPECT_NE(text.find(":VIAKATObjektmenge\n"), std::string::npos);
    EXPECT_NE(text.find(" xmlns:gml=\"http://www.opengis.net/gml\""), std::string::npos);
    EXPECT_NE(text.find("einseitig"), std::string::npos);
    EXPECT_EQ(text.find("FC_"), std::string::npos);
}

TEST_F(XMLAusgabeTest, WrittenValuesReadBackEqual)
{
    for (int unter : {15, 19}) {
        SCOPED_TRACE(unter);
        Oeffne(unter == 15 ? 1 : 2, unter);
        FuelleWertetest();
        std::string const text = Schreibe();
        Lies(text);
        EXPECT_EQ(Abzug(gelesen.get()), Abzug(bestand.get())) << text;
        gelesen.reset();
    }
}

TEST_F(XMLAusgabeTest, MarkupInDataIsEscapedAndTheDeclarationMatchesTheBytes)
{
    Oeffne(2, 19);
    FuelleWertetest();
    std::string const utf8 = Schreibe("utf8");
    EXPECT_NE(utf8.find("encoding=\"UTF-8\""), std::string::npos);
    EXPECT_NE(utf8.find("a&lt;b&amp;c&gt;"), std::string::npos);
    EXPECT_NE(utf8.find("M\xC3\xBCnchen"), std::string::npos);
    std::string const latin = Schreibe("ISO-8859-1");
    EXPECT_NE(latin.find("M\xFCnchen"), std::string::npos);
    std::string const ascii = Schreibe("ascii");
    EXPECT_NE(ascii.find("Muenchen"), std::string::npos);
}

TEST_F(XMLAusgabeTest, AnIdentifierEndingInAQuestionMarkLosesOnlyTheMark)
{
    Oeffne(2, 19);
    Fachobjekt* z = Neu("Wertetest_Ziel", "ABC.12?");
    (void)z;
    std::string const text = Schreibe();
    EXPECT_NE(text.find("gml:id=\"ABC.12_\""), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, ObjectsWithoutIdentifierGetOneOnlyWhenTheDocumentIsComplete)
{
    Oeffne(2, 19);
    Fachobjekt* z = Neu("Wertetest_Ziel");
    z->SetzeObjektId(Text());
    std::string const text = Schreibe();
    EXPECT_NE(text.find("gml:id=\"Wertetest_Ziel.1\""), std::string::npos) << text;
    EXPECT_EQ(z->GibObjektId().AlsString(), "Wertetest_Ziel.1");
}

TEST_F(XMLAusgabeTest, APointGeometryValueIsWrittenAsGmlPoint)
{
    Oeffne(2, 19);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Setze(o, "Pflicht", AnyType::Erzeuge<Text>(Text("p")));
    Setze(o, "Form", AnyType::Erzeuge<Geometrie*>(
                         GeoPunkt::Erzeuge(3500000.0, 5800000.25, GeoPunkt::kOhneHoehe, krs_undefiniert,
                                           krs_undefiniert)));
    std::string const text = Schreibe();
    EXPECT_NE(text.find("<gml:pos srsDimension=\"2\">3500000.0 5800000.25</gml:pos>"), std::string::npos) << text;
    Lies(text);
    EXPECT_EQ(Abzug(gelesen.get()), Abzug(bestand.get()));
}

TEST_F(XMLAusgabeTest, AnExpressPointObjectWritesItsPointInItsRelation)
{
    Oeffne(1, 15);
    Fachobjekt* o = Neu("allgemeines_Punktobjekt", "P1");
    Fachobjekt* p = Neu("Punkt", "PT1");
    Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(3500000.0, 5800000.25, Koordinate::kOhneHoehe, krs_undefiniert,
                                                   krs_undefiniert));
    Setze(o, "dargestellt_von_Punkt", AnyType::Erzeuge<Fachobjekt*>(p));
    std::string const text = Schreibe();
    std::size_t const relation = text.find(":dargestellt_von_Punkt>");
    ASSERT_NE(relation, std::string::npos) << text;
    EXPECT_NE(text.find("<gml:pos srsDimension=\"2\">3500000.0 5800000.25</gml:pos>", relation), std::string::npos)
        << text;
}
