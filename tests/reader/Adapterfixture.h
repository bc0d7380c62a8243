#pragma once
// A reading adapter of one schema version with a dataset to read into, the
// messages of the message channel, and small XML documents parsed into DOM
// elements. The program runs with the sample catalogue.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VerdilTest {

class Adapterfixture : public MitMithoerer {
protected:
    using P = Verdil::XMLAdapterZugriff;

    // The adapter holds the version; the objects are read into a new dataset of it.
    void Oeffne(int haupt, int unter)
    {
        m_Version.reset(Verdil::Version::Erzeuge(haupt, unter, 0));
        m_Adapter.reset(P::Erzeuge());
        P::SetzeVersion(*m_Adapter, *m_Version);
        m_Bestand.reset(Verdil::Datenbestand::Erzeuge(m_Version.get()));
        P::SetzeBestand(*m_Adapter, m_Bestand.get());
    }
    // The bindings a document reader registers for a document whose default
    // namespace is the base namespace and that binds GML to "gml" and XLink to
    // "xlink".
    void Namensraeume()
    {
        Verdil::Liste<Verdil::Text> keine, gml, xlink;
        gml.push_back(Verdil::Text("gml"));
        xlink.push_back(Verdil::Text("xlink"));
        m_Adapter->NamespaceSetzen(Verdil::ns_viakat, true, keine, static_cast<char const*>(nullptr));
        m_Adapter->NamespaceSetzen(Verdil::ns_gml, false, gml, "gml");
        m_Adapter->NamespaceSetzen(Verdil::ns_xlink, false, xlink, "xlink");
    }
    // An adapter of the version with the bindings of such a document.
    void OeffneDokument(int haupt, int unter)
    {
        Oeffne(haupt, unter);
        Namensraeume();
    }
    // Reads one property element, written with XLink bound to "xlink".
    void LiesEigenschaft(Verdil::Fachobjekt* objekt, std::string const& xml)
    {
        P::Wert(*m_Adapter, objekt,
                Element("<w xmlns:xlink=\"http://www.w3.org/1999/xlink\">" + xml + "</w>").getFirstElementChild());
    }
    void TearDown() override
    {
        m_Bestand.reset();
        m_Adapter.reset();
        Verdil::Umgebung::m_bXmlIdCaseInsensitive = m_bOhneFallVorher;
        MitMithoerer::TearDown();
    }

    Verdil::Objektart const* Art(char const* name) const
    {
        return Verdil::Objektart::Gib(Verdil::Text(name), m_Version.get());
    }
    // A new object of the type in the dataset, with that object identifier
    // when one is given. Owned by the dataset.
    Verdil::Fachobjekt* Neu(char const* art, char const* id = nullptr)
    {
        Verdil::Fachobjekt* f = m_Bestand->FuegeHinzu(Art(art));
        if (id != nullptr)
            f->SetzeObjektId(Verdil::Text(id));
        return f;
    }
    // A new value; owned by the caller.
    template <class T>
    static Halter<Verdil::AnyType> Wert(T const& wert)
    {
        return Halter<Verdil::AnyType>(Verdil::AnyType::Erzeuge<T>(wert));
    }
    static Halter<Verdil::AnyType> Leer() { return Halter<Verdil::AnyType>(Verdil::AnyType::Erzeuge()); }
    // The objects of a relation value, in the order of the value.
    static std::vector<Verdil::Fachobjekt*> Objekte(Verdil::AnyType const* wert)
    {
        std::vector<Verdil::Fachobjekt*> objekte;
        if (wert->GibTyp() != Verdil::typ_fachobjekt)
            return objekte;
        if (!wert->IstMehrwertig())
            return {wert->Gib<Verdil::Fachobjekt*>()};
        Verdil::Menge<Verdil::PasIdentifizierer> const menge = wert->Gib<Verdil::Menge<Verdil::PasIdentifizierer>>();
        for (auto it = menge.begin(); it != menge.end(); ++it)
            objekte.push_back(*it);
        return objekte;
    }
    // The root element of a small document.
    XercesXML::DOMNode Element(std::string const& xml)
    {
        XercesXML::Parser parser(true, false);
        return parser.parseString(xml, "test.xml").getFirstElementChild();
    }
    // How many messages of the channel contain the text.
    int Meldungen(std::string const& teil) const
    {
        int n = 0;
        for (auto const& m : hoerer->meldungen)
            n += m.text.find(teil) != std::string::npos;
        return n;
    }

    Halter<Verdil::Version> m_Version;
    Halter<Verdil::XMLAdapter> m_Adapter;
    Halter<Verdil::Datenbestand> m_Bestand;
    bool const m_bOhneFallVorher = Verdil::Umgebung::m_bXmlIdCaseInsensitive;
};

} // namespace VerdilTest
