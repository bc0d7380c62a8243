#pragma once
// The tests' and benchmarks' access to what the XML adapter keeps to the
// kernel (its one test friend).

#include "AnyType.h"
#include "Ausnahme.h"
#include "Datum.h"
#include "Liste.h"
#include "XMLAdapter.h"
#include "reader/Kennungstabelle.h"
#include "xml/DOMNode.h"

#include <string>
#include <vector>

namespace Verdil {

struct XMLAdapterZugriff {
    // Whether geometry freed at once is derived without its objects.
    static void DirektAbleiten(bool an) { XMLAdapter::s_bDirektAbleiten = an; }
    // Whether members without worker threads are filled from their recording.
    static void AufgezeichnetFuellen(bool an) { XMLAdapter::s_bAufgezeichnetFuellen = an; }
    static unsigned DirektAbgeleitet() { return XMLAdapter::s_nDirektAbgeleitet.load(); }
    // Whether geometry the direct way derives is read from a member's
    // recording; the values so read.
    static void GeometrieAusAufzeichnung(bool an) { XMLAdapter::s_bGeometrieAusAufzeichnung = an; }
    static unsigned AusAufzeichnungAbgeleitet() { return XMLAdapter::s_nAusAufzeichnungAbgeleitet.load(); }
    static XMLAdapter* Erzeuge() { return XMLAdapter::Erzeuge(); }
    static XMLAdapter* ErzeugeGeo() { return new XMLAdapter(true); }
    static void SetzeVersion(XMLAdapter& a, Version const& v) { a.SetzeVIAKATVersion(v); }
    static void SetzeBestand(XMLAdapter& a, Datenbestand* d) { a.m_pDatenbestand = d; }
    static XMLAdapter::Symboltabelle const& Symbole(XMLAdapter const& a) { return a.m_SymbolischeTabelle; }
    static bool HatNamespace(XMLAdapter const& a, XmlNamespace ns)
    {
        return a.m_NamespaceNamen.count(ns) != 0;
    }
    static void S(XMLAdapter& a, Fachobjekt* f, char const* n, AnyType& w) { a.S_Eigenschaft(f, Text(n), w); }
    static void H(XMLAdapter& a, Fachobjekt* f, char const* n, AnyType& w) { a.H_Eigenschaft(f, Text(n), w); }
    static void L(XMLAdapter& a, Fachobjekt* f, char const* n, AnyType& w) { a.L_Eigenschaft(f, Text(n), w); }
    // The value under the name (read from and to the unknown dates); found in gefunden.
    static bool E(XMLAdapter& a, Fachobjekt* f, char const* n, AnyType& w)
    {
        bool gefunden = false;
        a.E_Eigenschaft(f, Text(n), w, gefunden, Datum(), Datum());
        return gefunden;
    }
    static bool Pr(XMLAdapter& a, Fachobjekt* f, char const* n, AnyType& w)
    {
        bool ergebnis = false;
        a.P_Eigenschaft(f, Text(n), w, ergebnis, Datum(), Datum());
        return ergebnis;
    }
    static void Kennung(XMLAdapter& a, Fachobjekt* f, char const* k) { a.S_Kennung(f, Text(k)); }
    static void Langtext(XMLAdapter& a, Fachobjekt* f, char const* t) { a.S_Langtext(f, Text(t)); }
    // The description of the document name for the type.
    static Eigenschaft const* Info(XMLAdapter& a, Objektart const* art, char const* name)
    {
        Text lokal(name);
        Text const praefix = XMLAdapter::Split(lokal);
        Eigenschaft const* e = nullptr;
        a.E_Eigenschaftsinfo(art, Text(name), praefix, lokal, e);
        return e;
    }
    static void Namen(XMLAdapter const& a, Objektart const* art, Liste<Text>& namen)
    {
        a.E_Eigenschaftsnamen(art, namen);
    }
    // Reads the property element into the object.
    static void Wert(XMLAdapter& a, Fachobjekt* f, XercesXML::DOMNode const& e)
    {
        Text name(e.getNamespacePrefix());
        if (name.size() != 0)
            name += Text(":");
        name += Text(e.getNodeName());
        a.EigenschaftswertHinzufuegen(f, name, e, nullptr, nullptr);
    }
    static Fachobjekt* Erzeuge(XMLAdapter& a, Objektart const* art, Datenbestand* ziel,
                               XMLAdapter::Statistik* statistik, Objektartfilter const* filter)
    {
        return a.ObjektErzeugen(art, ziel, statistik, filter);
    }
    static Fachobjekt* Mitglied(XMLAdapter& a, XercesXML::DOMNode const& e, Datenbestand* ziel,
                                XMLAdapter::Statistik* statistik, Objektartfilter const* filter, bool umhuellt)
    {
        return a.ObjektErzeugen(e, ziel, statistik, filter, umhuellt);
    }
    static bool Fuelle(XMLAdapter& a, Fachobjekt* f, XercesXML::DOMNode const& e, Datenbestand* ziel)
    {
        return a.ObjektInitialisieren(f, e, ziel, nullptr, nullptr, nullptr);
    }
    static void Zaehlmodus(XMLAdapter& a, bool an) { a.m_bNurZaehlen = an; }
    static void Eltern(XMLAdapter& geo, XMLAdapter* eltern) { geo.m_pElternAdapter = eltern; }
    static void FuelleVokabular(bool erzwingen) { XMLAdapter::InitialisiereKonstanten(erzwingen); }
    static Text Langtext(XMLAdapter& a, Objektart const* o) { return a.LangtextPropZuKeytable(o); }

    static VerdilObjekt* Pos(XMLAdapter& a, XercesXML::DOMNode const& e, Text& srs)
    {
        XMLAdapter::Statistik statistik;
        return a.getPos(e, statistik, nullptr, srs);
    }
    static VerdilObjekt* Coo(XMLAdapter& a, XercesXML::DOMNode const& e, bool posList)
    {
        XMLAdapter::Statistik statistik;
        return a.getCoo(e, statistik, nullptr, posList);
    }
    // The prefixes of a document of the standard: viakat, gml, xlink.
    static void Praefixe(XMLAdapter& a)
    {
        Verdil::Liste<Text> viakat, gml, xlink;
        viakat.push_back(Text("viakat"));
        gml.push_back(Text("gml"));
        xlink.push_back(Text("xlink"));
        a.NamespaceSetzen(ns_viakat, false, viakat, static_cast<char const*>(nullptr));
        a.NamespaceSetzen(ns_gml, false, gml, static_cast<char const*>(nullptr));
        a.NamespaceSetzen(ns_xlink, false, xlink, static_cast<char const*>(nullptr));
        a.InitPrefix();
    }
    static void Modus(XMLAdapter& a, int modus) { a.m_nGeometrieModus = modus; }
    // What the GML readers read of an element, from its DOM or its member's
    // recording, with the forms of its tuples.
    template <class Knoten>
    using Gmlzugriff = XMLAdapter::Gmlzugriff<Knoten>;
    using Tupelform = XMLAdapter::Tupelform;
    using Tupelziel = XMLAdapter::Tupelziel;
    static Datenbestand* Schluesselbestand(XMLAdapter& a) { return a.m_pSchluesselDatenbestand; }
    // The identifier still has its entry in the table.
    static bool HatLokaleId(XMLAdapter const& a, char const* id)
    {
        return a.m_pLokaleIds && a.m_pLokaleIds->Suche(id) != nullptr;
    }
    static void Lokal(XMLAdapter& a, Fachobjekt* o, Text const& id) { a.GmlLokalSetzen(o, id); }
    static void LokaleLoeschen(XMLAdapter& a) { a.LokaleXmlIdsLoeschen(); }
    static void Gml(XMLAdapter& a, Fachobjekt*& eigner, Text const& eigenschaft, XercesXML::DOMNode const& e,
                    Objektartfilter const* filter = nullptr)
    {
        XMLAdapter::Statistik statistik;
        a.EigenschaftswertGMLHinzufuegen(eigner, eigenschaft, Text(e.getNodeName()), e, &statistik, filter,
                                         nullptr, nullptr);
    }
    // The nested-object reader chosen by the child element's name.
    static void Verschachtelt(XMLAdapter& a, Fachobjekt* eigner, Text const& eigenschaft,
                              XercesXML::DOMNode const& kind, Objektartfilter const* filter = nullptr)
    {
        XMLAdapter::Statistik s;
        std::string const n = kind.getNodeName();
        if (n == "Objekt_ID")
            a.EigenschaftswertObjekt_IDHinzufuegen(eigner, eigenschaft, kind, s, filter);
        else if (n == "Strassenbezeichnung")
            a.EigenschaftswertStrassenbezeichnungHinzufuegen(eigner, eigenschaft, kind, s, filter);
        else if (n == "Strassenpunkt")
            a.EigenschaftswertStrassenpunktHinzufuegen(eigner, eigenschaft, kind, s, filter);
        else if (n == "Teilabschnitt")
            a.EigenschaftswertTeilabschnittHinzufuegen(eigner, eigenschaft, kind, s, filter);
        else if (n == "identisches_Netzteil")
            a.EigenschaftswertIdentischesNetzteilHinzufuegen(eigner, eigenschaft, kind, s, filter);
        else
            a.EigenschaftswertPunktvermarkungHinzufuegen(eigner, eigenschaft, kind, s, filter);
    }
    static void SrsEintragen(XMLAdapter& a, Fachobjekt* o, Text const& d, Text const& s)
    {
        a.SrsEintragen(o, d, s);
    }
    // The numbers of the tuples of a posList text of the dimension, read in
    // one pass (schnell) or by the tuple walk, three per tuple (0 after the
    // count of a short one); the message of a refusal in meldung.
    static void Tupel(XMLAdapter& a, std::string text, int dimension, bool schnell, std::vector<double>& aus,
                      std::string& meldung)
    {
        struct Sammler : XMLAdapter::Tupelziel {
            std::vector<double>& aus;
            explicit Sammler(std::vector<double>& z) : aus(z) {}
            void Nimm(double const (&werte)[3], int anzahl) override
            {
                for (int i = 0; i < 3; ++i)
                    aus.push_back(i < anzahl ? werte[i] : 0.0);
            }
        } sammler(aus);
        XMLAdapter::Tupelform const form{Text(), dimension, -1, ' ', ' ', '.'};
        try {
            if (schnell)
                a.LiesZahlenfolge(text, dimension, sammler);
            else
                a.LiesTupeltext(text, form, sammler);
        } catch (Ausnahme const& e) {
            meldung = e.GibMeldungstext().AlsString();
        }
    }
    static void Liste(XMLAdapter& a, std::vector<VerdilObjekt*>& aus, XercesXML::DOMNode const& e, Text& srs,
                      bool posList)
    {
        XMLAdapter::Statistik statistik;
        a.getCoordinates(aus, e, statistik, nullptr, srs, nullptr, posList);
    }
};

} // namespace Verdil
