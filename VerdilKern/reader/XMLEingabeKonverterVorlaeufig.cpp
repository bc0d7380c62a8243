// Plain forms of the second pass and of the key-table values of older
// documents, on the loading thread only: they create one object per member
// that carries a document-local identifier and enter it under that identifier.
// They are weak definitions: the full forms (with their worker pool and the
// GML objects inside members) take their place where they are linked in.
#include "XMLEingabeKonverter.h"

#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/Lesermeldungen.h"
#include "xml/DOMNode.h"
#include "xml/SAXReader.h"

namespace Verdil {

namespace M = Lesermeldung;

// Both the SAX and the DOM pass come through here. The identifier is looked up first, then an
// object of type art is created, then it is entered under the identifier. A reported failure in
// creation leaves this one member without an object, and the caller goes on with the next.
void XMLEingabeKonverter::RegistriereMitglied(Text const& art, Text const& id)
{
    // The first member with an identifier keeps it: a second one with the same id ends here,
    // before an object is created for it.
    if (m_pAdapter->ObjektNachLokalerIdSuchen(id) != nullptr)
        return;
    Fachobjekt* objekt = nullptr;
    try {
        objekt = m_pAdapter->ObjektErzeugen(art, nullptr, nullptr, &m_mapStatistik, m_pFilterIgnorieren, true);
    } catch (AusnahmeBehaelter const& a) {
        Umgebung::Melde(-1, a.GibMeldungstext(), mt_fehler, pt_meldungen);
    } catch (Ausnahme const& a) {
        Umgebung::Melde(-1, a.GibMeldungstext(), mt_fehler, pt_meldungen);
    }
    if (objekt == nullptr)
        return;
    try {
        // SetzeObjektId follows this call, so when the identifier is refused with
        // MultipleLocalXmlId the object goes to the handler without having taken the id.
        m_pAdapter->LokaleXmlIdSetzen(objekt, id, false);
        if (m_bLokaleIdAlsObjektId)
            objekt->SetzeObjektId(id);
    } catch (MultipleLocalXmlId const& m) {
        Umgebung::Meldung(m.GibMeldungstext(), m.GibSchwere(), M::kSchluesselMehrfach);
        // Entered nowhere, the object could never be reached again.
        objekt->Vernichte();
    }
}

__attribute__((weak)) bool XMLEingabeKonverter::LokaleIdsRegistrierenSAX(Datenbestand*, double schritt)
{
    // Each version gets an equal share of the step. With schritt 3 and two versions a hit counts
    // 1.5: the first brings akku to 1.5 and advances the progress by one, the second brings the
    // remaining 0.5 to 2.0 and advances it by two.
    double const proTreffer = m_mapVersionen.empty() ? 1.0 : schritt / static_cast<double>(m_mapVersionen.size());
    double akku = 0.0;
    for (auto const& [praefix, version] : m_mapVersionen) {
        if (version == nullptr)
            continue;
        WechsleVersion(*version);
        GibDatenbestand(GibNamespace(version), !m_bZaehlen);
        Text art;
        // Has to run after the change of version, because the choice of the geometry mode reads
        // m_Version.
        erzeugeGmlViakatNameSAX(Text(), art);
        m_pSAXReader->reset();
        std::set<std::string> const namen = IdAttributnamen();
        std::string const mitglied = Mitgliedsname(*version);
        std::string oben, element, attribut, wert;
        while (m_pSAXReader->getTopElementNameToAttribute(oben, element, attribut, wert, namen, m_nNamenskodierung,
                                                          std::set<int>())) {
            // The root of a UML document carries a gml:id too: discarding it
            // would discard the whole document.
            if (!oben.empty())
                m_pSAXReader->rejectCurrentNode();
            // The strings are copies, so they still hold the find after its node was rejected.
            // Finds under another top element, or with an empty identifier, are passed over.
            if (!wert.empty() && oben == mitglied)
                RegistriereMitglied(Text(element), Text(wert));
            // An abort ends the scan between two finds. What is registered by then is not taken
            // back here; m_bAbgebrochen stays set beside the false return.
            if (Umgebung::AbbruchstatusErfragen()) {
                Fehler(Text(M::kAbbruchBenutzer), mt_warnung);
                if (m_pEingabe != nullptr)
                    m_pEingabe->Schliesse();
                Umgebung::Fortschrittsmeldung(0, ft_ende);
                m_bAbgebrochen = true;
                return false;
            }
            if (oben == mitglied) {
                akku += proTreffer;
                while (akku >= 1.0) {
                    ++m_nFortschritt;
                    Umgebung::Fortschrittsmeldung(m_nFortschritt, ft_schritt);
                    akku -= 1.0;
                }
            }
        }
    }
    return true;
}

__attribute__((weak)) bool XMLEingabeKonverter::erzeugeGmlViakatNameSAX(Text const&, Text&)
{
    // At 2 the mode is still undecided. A document that is not UML settles on 0; a UML one settles
    // on 0 or 1 by m_bExpressGeometrie, but only if the position type is configured, otherwise the
    // mode stays 2 and the next call asks again.
    if (m_nGeometriemodus == 2) {
        if (m_Version.GibModellierung() == mod_uml) {
            Objektart const* position = m_pAdapter->GibSonderart(XMLAdapter::sa_direct_position);
            if (position == nullptr || !position->IstKonfiguriert())
                return false;
            m_nGeometriemodus = Umgebung::m_bExpressGeometrie ? 0 : 1;
        } else {
            m_nGeometriemodus = 0;
        }
    }
    // GML objects inside members are made by the geometry readers while the
    // members are filled.
    return false;
}

__attribute__((weak)) void XMLEingabeKonverter::LokaleIdsRegistrierenDOM(XercesXML::DOMNode const& wurzel,
                                                                         Datenbestand* bestand, double)
{
    std::string const mitglied = Mitgliedsname(m_Version);
    // The walk stays among the siblings of the first match, and siblings of another name are
    // skipped.
    for (XercesXML::DOMNode k = wurzel.findFirstNodeByName(mitglied); k.isValid(); k = k.getNextElementSibling()) {
        if (k.getNodeName() != mitglied)
            continue;
        LokaleIdsRecRegistrierenDOM(k, bestand);
        if (Umgebung::AbbruchstatusErfragen()) {
            m_bAbgebrochen = true;
            return;
        }
    }
}

__attribute__((weak)) void XMLEingabeKonverter::LokaleIdsRecRegistrierenDOM(XercesXML::DOMNode const& element,
                                                                            Datenbestand*)
{
    // Only the first element child counts as the member's object; nothing deeper is searched.
    XercesXML::DOMNode const objekt = element.getFirstElementChild();
    if (!objekt.isValid())
        return;
    Text const id = LokaleIdVon(objekt);
    if (id.size() != 0)
        RegistriereMitglied(Text(objekt.getNodeName()), id);
}

__attribute__((weak)) Fachobjekt* XMLEingabeKonverter::ViakatKeyValRegistrierenSAX(Datenbestand* bestand,
                                                                                   XercesXML::DOMNode& knoten, bool)
{
    // knoten is the caller's handle: it stays moved to the child even when nullptr is returned.
    knoten = knoten.getFirstElementChild();
    if (!knoten.isValid())
        return nullptr;
    XercesXML::DOMNode const element = knoten.findFirstNodeByName(XMLAdapter::m_strKeyValue.AlsString());
    if (!element.isValid())
        return nullptr;
    try {
        return m_pAdapter->ObjektErzeugen(element, bestand, &m_mapStatistik, m_pFilterIgnorieren, false);
    } catch (InitializationError const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselInit);
        return nullptr;
    }
}

} // namespace Verdil
