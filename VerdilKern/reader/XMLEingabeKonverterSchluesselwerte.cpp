// Key-table values of the older EXPRESS-modelled documents: each key-value
// element holds one key-table entry with an "id", which becomes an object of
// its own, registered under that identifier before the members refer to it.

#include "XMLEingabeKonverter.h"

#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/Lesermeldungen.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"

namespace Verdil {

namespace M = Lesermeldung;

Fachobjekt* XMLEingabeKonverter::ViakatKeyValRegistrierenSAX(Datenbestand* bestand, XercesXML::DOMNode& knoten, bool)
{
    // The reader hands over a holder whose first element child is the find.
    knoten = knoten.getFirstElementChild();
    if (!knoten.isValid())
        return nullptr;
    XercesXML::DOMNode const element = knoten.findFirstNodeByName(XMLAdapter::m_strKeyValue.AlsString());
    if (!element.isValid())
        return nullptr;
    // A document of several versions holds the key tables of each in its own
    // namespace; they are made in the scan of their own version.
    bool machen = m_mapVersionen.size() == 1;
    XercesXML::DOMNode const tabelle = element.getFirstElementChild();
    if (tabelle.isValid()) {
        if (Version const* version = GibVersion(Text(tabelle.getNamespacePrefix())))
            machen = *version == m_Version;
    }
    if (!machen)
        return nullptr;
    return SchluesselwertRegistrieren(element, knoten.getFirstElementChild(), bestand);
}

Fachobjekt* XMLEingabeKonverter::SchluesselwertRegistrieren(XercesXML::DOMNode const& element,
                                                            XercesXML::DOMNode const& eintrag, Datenbestand* bestand)
{
    Fachobjekt* objekt = nullptr;
    Text grund;
    try {
        objekt = m_pAdapter->ObjektErzeugen(element, bestand, &m_mapStatistik, m_pFilterIgnorieren, false);
        if (objekt != nullptr && objekt->GibObjektart()->IstSchluesseltabelle()) {
            Text const id = eintrag.isValid() ? Text(eintrag.getAttributeByName(XMLAdapter::m_stl_id)) : Text();
            // The identifier names the entry, whatever the reader does with
            // the local ids of members.
            if (id.size() != 0)
                TrageLokaleIdEin(objekt, id, true);
        }
    } catch (AusnahmeBehaelter const& e) {
        Umgebung::Melde(-1, e.GibMeldungstext(), mt_fehler, pt_meldungen);
    } catch (Ausnahme const& e) {
        Umgebung::Melde(-1, e.GibMeldungstext(), mt_fehler, pt_meldungen);
    } catch (XercesXML::Exception const& e) {
        Text const meldung(XercesXML::Meldungszeile(e));
        Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
        grund = meldung;
    }
    if (grund.size() != 0)
        Fehler(Text(M::kFehlgeschlagenGrund) + grund, mt_warnung);
    return objekt;
}

} // namespace Verdil
