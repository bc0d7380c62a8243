#pragma once
// The writer tests' fixture: a dataset of a version built object by object,
// the document the writer makes of it, and the members of a document read
// back into a new dataset as the reader's passes do.

#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "XMLAusgabeKonverter.h"
#include "support/Bestandsabzug.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace VerdilTest {

using namespace Verdil;

// A channel that fails ("Datenträger voll") after a number of characters,
// and counts the characters it took and its closings.
class Bruchkanal : public Ausgabe {
public:
    explicit Bruchkanal(std::size_t grenze) : m_nGrenze(grenze) {}
    Text GibKlassenname() const override { return Text("Bruchkanal"); }
    void SchreibeZeichen(int const&) override
    {
        if (++zeichen > m_nGrenze)
            throw FehlerSchreiben(Text("Datenträger voll"));
    }
    void Schliesse() override { ++schliessungen; }
    std::size_t zeichen = 0;
    int schliessungen = 0;

private:
    std::size_t m_nGrenze;
};

class XMLAusgabeProbe : public MitMithoerer {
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
        if (zeichensatz != nullptr) {
            EXPECT_TRUE(schreiber->SetzeZeichensatz(Text(zeichensatz)));
        }
        schreiber->Entlade(bestand.get());
        return puffer->GibPuffer().AlsString();
    }

    // Reads every member of the document into a new dataset of the version,
    // as the document reader's passes do: first every object, then the values.
    void Lies(std::string const& dokument)
    {
        using P = XMLAdapterZugriff;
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
            GeometrienVorab(*adapter, inhalt);
        }
        for (auto& [f, inhalt] : objekte)
            P::Fuelle(*adapter, f, inhalt, nullptr);
    }

    // As the reader's first pass: every identified GML geometry below the
    // element is an object of its kind under its identifier.
    void GeometrienVorab(XMLAdapter& adapter, XercesXML::DOMNode const& element)
    {
        static char const* const arten[][2] = {
            {"Point", "Punkt"}, {"Curve", "Linie"}, {"LineString", "Linie"}, {"Polygon", "Flaechenelement"},
            {"Solid", "Volumen"},
        };
        for (XercesXML::DOMNode k = element.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling()) {
            std::string const id = k.getAttributeByName("gml:id");
            for (auto const& art : arten) {
                if (id.empty() || k.getNodeName() != art[0])
                    continue;
                Fachobjekt* g = gelesen->FuegeHinzu(Objektart::Gib(Text(art[1]), version.get()));
                adapter.LokaleXmlIdSetzen(g, Text(id), false);
            }
            GeometrienVorab(adapter, k);
        }
    }

    static std::vector<std::string> Abzug(Datenbestand const* b) { return VerdilTest::Bestandsabzug(b); }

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

    // A point object at its position.
    Fachobjekt* Punkt(char const* id, double x, double y)
    {
        Fachobjekt* p = Neu("Punkt", id);
        Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(x, y, Koordinate::kOhneHoehe, krs_undefiniert,
                                                       krs_undefiniert));
        return p;
    }
    // A line element of the kind whose points stand under the relations given
    // with them ("beginnt_bei_Punkt", "hat_Zwischenpunkt", "endet_bei_Punkt").
    Fachobjekt* Element(char const* art, char const* id,
                        std::vector<std::pair<char const*, Fachobjekt*>> const& punkte)
    {
        Fachobjekt* element = Neu(art, id);
        for (auto const& [relation, punkt] : punkte)
            Setze(element, relation, AnyType::Erzeuge<Fachobjekt*>(punkt));
        return element;
    }
    // A point object represented by node A, which begins edge E to node B.
    void Topologie()
    {
        Fachobjekt* o = Neu("allgemeines_Punktobjekt", "P1");
        Fachobjekt* a = Neu("nicht_isolierter_Knoten", "A");
        Fachobjekt* e = Element("Kante", "E", {{"beginnt_bei_Knoten", a}});
        Setze(e, "endet_bei_Knoten", AnyType::Erzeuge<Fachobjekt*>(Neu("nicht_isolierter_Knoten", "B")));
        Setze(o, "dargestellt_von_Knoten", AnyType::Erzeuge<Fachobjekt*>(a));
    }
    // A line object whose line consists of the elements.
    void Linienobjekt(std::vector<Fachobjekt*> const& teile)
    {
        Fachobjekt* linie = Neu("Linie", "L1");
        AnyType* elemente = AnyType::Erzeuge(true);
        for (Fachobjekt* t : teile)
            elemente->FuegeHinzu<Fachobjekt*>(t);
        Setze(linie, "besteht_aus_Linienelementen", elemente);
        Fachobjekt* o = Neu("allgemeines_Linienobjekt", "O1");
        Setze(o, "dargestellt_von_Linie", AnyType::Erzeuge<Fachobjekt*>(linie));
    }

    // The mandatory values of a Wertetest object.
    static void Pflichtwerte(Fachobjekt* o)
    {
        Setze(o, "Pflicht", AnyType::Erzeuge<Text>(Text("p")));
        AnyType* kard = AnyType::Erzeuge(true);
        for (int i : {3, 4})
            kard->FuegeHinzu<int>(i);
        Setze(o, "Kard", kard);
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

} // namespace VerdilTest
