// The services the GML readers build on, reached only through these members:
// object creation with filter and statistics, document-local ids and
// references, property writes in document terms, key-table keys, and the
// positions and reference-system values of points.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <cstdlib>
#include <mutex>

namespace Verdil {

Fachobjekt* XMLAdapter::GmlErzeuge(Objektart const* art, Datenbestand* ziel, Statistik& statistik,
                                   Objektartfilter const* filter)
{
    return ObjektErzeugen(art, ziel, &statistik, filter);
}

Fachobjekt* XMLAdapter::GmlLokal(Text const& id)
{
    return ObjektNachLokalerIdSuchen(id);
}

void XMLAdapter::GmlLokalSetzen(Fachobjekt* objekt, Text const& id)
{
    LokaleXmlIdSetzen(objekt, id, false);
}

Fachobjekt* XMLAdapter::GmlUri(Text const& verweis)
{
    return UriAufloesen(verweis, true);
}

void XMLAdapter::GmlSetze(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    S_Eigenschaft(objekt, name, wert);
}

void XMLAdapter::GmlHinzu(Fachobjekt* objekt, Text const& name, AnyType& wert)
{
    H_Eigenschaft(objekt, name, wert);
}

void XMLAdapter::GmlKennung(Fachobjekt* objekt, Text const& kennung)
{
    S_Kennung(objekt, kennung);
}

void XMLAdapter::GmlLangtext(Fachobjekt* objekt, Text const& text)
{
    S_Langtext(objekt, text);
}

void XMLAdapter::GmlInitialisiere(Fachobjekt* objekt, XercesXML::DOMNode const& element, Datenbestand* ziel,
                                  Statistik& statistik, Objektartfilter const* filter)
{
    ObjektInitialisieren(objekt, element, ziel, &statistik, filter, nullptr);
}

void XMLAdapter::GmlSetzeKoordinate(Fachobjekt* punkt, Koordinate const& position)
{
    Fachobjekt::SetzeKoordinate(punkt, position);
}

void XMLAdapter::GmlDatum(Datenbestand* bestand, Text const& datum, AnyType& wert)
{
    Fachobjekt::Setze_Datum(m_Version, bestand, datum, wert);
}

void XMLAdapter::GmlSystem(Datenbestand* bestand, Text const& system, AnyType& wert)
{
    Fachobjekt::Setze_Koordinatensystem(m_Version, bestand, system, wert);
}

void XMLAdapter::GmlReferenzsystem(Datenbestand* bestand, eKoordRefSys horizontal, eKoordRefSys hoehe,
                                   AnyType& wert)
{
    Fachobjekt::Setze_Koordinatenreferenzsystem(m_Version, bestand, horizontal, hoehe, wert);
}

} // namespace Verdil
