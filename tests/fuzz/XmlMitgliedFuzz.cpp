// Fuzz target of the XML adapter's member reading: the bytes (after a first
// byte that chooses the schema version and whether the root is a member
// wrapper) are a document whose root element is read as a member into a
// domain object, property by property. Kernel and toolkit exceptions are
// expected; anything else, or a crash, is a finding.

#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Liste.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "fuzz/Toolkitstart.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace Verdil;

class Schlucker : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Schlucker"); }
    void Melde(int, Text const&, eMeldTyp) override {}
};

// One adapter and dataset per version, registered as a document reader would
// for a document with the base namespace as default and GML and XLink prefixed.
struct Leser {
    Version* version;
    XMLAdapter* adapter;
    Datenbestand* bestand;

    Leser(int haupt, int unter)
        : version(Version::Erzeuge(haupt, unter, 0)), adapter(XMLAdapterZugriff::Erzeuge()),
          bestand(Datenbestand::Erzeuge(version))
    {
        XMLAdapterZugriff::SetzeVersion(*adapter, *version);
        XMLAdapterZugriff::SetzeBestand(*adapter, bestand);
        Liste<Text> keine, gml, xlink;
        gml.push_back(Text("gml"));
        xlink.push_back(Text("xlink"));
        adapter->NamespaceSetzen(ns_viakat, true, keine, static_cast<char const*>(nullptr));
        adapter->NamespaceSetzen(ns_gml, false, gml, "gml");
        adapter->NamespaceSetzen(ns_xlink, false, xlink, "xlink");
    }
};

struct Umfeld {
    Leser express{1, 15};
    Leser uml{2, 19};
    Umfeld()
    {
        Umgebung::Registriere(new Schlucker, pt_meldungen);
        Umgebung::Registriere(new Schlucker, pt_statuszeilen);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    if (laenge < 2)
        return 0;
    StarteToolkit();
    static Umfeld umfeld;
    Leser& leser = (daten[0] & 1) ? umfeld.uml : umfeld.express;
    bool const umhuellt = (daten[0] & 2) != 0;
    XMLAdapter::Statistik statistik;
    try {
        XercesXML::Parser parser(true, false);
        XercesXML::DOMNode const dokument =
            parser.parseString(std::string(reinterpret_cast<char const*>(daten + 1), laenge - 1), "fuzz.xml");
        XercesXML::DOMNode const wurzel = dokument.getFirstElementChild();
        if (wurzel.isValid())
            XMLAdapterZugriff::Mitglied(*leser.adapter, wurzel, leser.bestand, &statistik, nullptr, umhuellt);
    } catch (XercesXML::Exception const&) {
    } catch (AusnahmeBehaelter const&) {
    } catch (Ausnahme const&) {
    }
    // The objects of one input do not outlive it.
    leser.adapter->LokaleXmlIdsLoeschen();
    leser.bestand->Leere();
    return 0;
}
