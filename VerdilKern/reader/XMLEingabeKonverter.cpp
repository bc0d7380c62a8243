// The XML reader's creation and destruction, its option setters and the small
// queries: version, code-list version, header metadata and object-type counts.
#include "XMLEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Benutzerkreis.h"
#include "Eingabe.h"
#include "Fachmodell.h"
#include "Umgebung.h"
#include "reader/Lesermeldungen.h"
#include "xml/XercesXML.h"

namespace Verdil {

namespace M = Lesermeldung;

XMLEingabeKonverter* XMLEingabeKonverter::Erzeuge(Eingabe* eingabe)
{
    XMLAdapter* adapter = XMLAdapter::Erzeuge();
    XMLEingabeKonverter* leser = nullptr;
    try {
        leser = adapter->XMLInputCvErzeugen();
    } catch (...) {
        adapter->Vernichte();
        throw;
    }
    if (leser == nullptr) {
        adapter->Vernichte();
        return nullptr;
    }
    leser->EingabedateiSetzen(eingabe);
    return leser;
}

XMLEingabeKonverter::XMLEingabeKonverter(XMLAdapter* adapter)
    : m_pAdapter(adapter),
      m_pEingabe(nullptr),
      m_pInputSourceConnector(nullptr),
      m_bSAX(true),
      m_pSAXReader(nullptr),
      m_pFehlerHandler(nullptr),
      m_bValidierung(true),
      m_bAusnahmebericht(false),
      m_strAusnahmeCode(M::kNichtGeprueft),
      m_strOwsAusnahmeCode(M::kNichtGeprueft),
      m_bWfsResponse(false),
      m_bErweiterungen(Umgebung::GibErweiterungen()),
      m_bLokaleIdAlsObjektId(true),
      m_nBlockgroesse(100000),
      m_bRelationenEinseitig(false),
      m_nGeometriemodus(2),
      m_bMultithreading(Umgebung::m_nNumThreads != 0),
      m_bAbgebrochen(false),
      m_pMetadatenKnoten(nullptr),
      m_pBoundingKnoten(nullptr),
      m_nNamenskodierung(0),
      m_pFilterIgnorieren(nullptr),
      m_pFilterOhneID(nullptr),
      m_pFilterSymbol(nullptr),
      m_dFortschritt(0.0)
{
    if (m_pAdapter != nullptr)
        m_pAdapter->m_pEingabeKonverter = this;
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    NamespaceReinit();
}

XMLEingabeKonverter::~XMLEingabeKonverter()
{
    cleanup();
    Benutzerkreis::Wechsle<Eingabe>(m_pEingabe, nullptr, this);
}

Text XMLEingabeKonverter::GibKlassenname() const
{
    return Text(M::kKlassenname);
}

void XMLEingabeKonverter::EingabedateiSetzen(Eingabe* eingabe)
{
    Benutzerkreis::Wechsle(m_pEingabe, eingabe, this);
    m_strVersionstext.clear();
    resetSAXObjects();
}

void XMLEingabeKonverter::Austragen(VerdilObjekt* objekt)
{
    // A toolkit reader left from a header query may still stand over the input:
    // nothing reads it without the input, and its connector looks the input up
    // by number at its end.
    Benutzerkreis::Vergiss(objekt, m_pEingabe);
    EingabeKonverter::Austragen(objekt);
}

// ---------------------------------------------------------------- options

void XMLEingabeKonverter::TransportiereErweiterungen(bool an)
{
    m_bErweiterungen = an;
}

void XMLEingabeKonverter::VerschmelzeSymbolischeObjekte(bool an)
{
    m_bVerschmelzen = an;
}

void XMLEingabeKonverter::SetzeProfilerkennung(bool an)
{
    m_bProfilPruefen = an;
}

void XMLEingabeKonverter::Transformiere(eKoordRefSys ziel)
{
    m_eZielsystem = ziel;
}

Eingabe* XMLEingabeKonverter::GibEingabe()
{
    return m_pEingabe;
}

void XMLEingabeKonverter::SetzeElementname(eElementtyp art, Text const& name)
{
    if (m_pAdapter != nullptr)
        XMLAdapter::SetzeElementname(art, name);
}

Text XMLEingabeKonverter::GibElementname(eElementtyp art) const
{
    return m_pAdapter != nullptr ? XMLAdapter::GibElementname(art) : Text();
}

void XMLEingabeKonverter::InitialisiereElementnamen()
{
    if (m_pAdapter != nullptr)
        XMLAdapter::InitialisiereElementnamen();
}

void XMLEingabeKonverter::Identitaetswechsel(Fachobjekt*, Fachobjekt* neu, Text const& id)
{
    if (m_pAdapter != nullptr)
        m_pAdapter->LokaleXmlIdSetzen(neu, id, true);
}

bool XMLEingabeKonverter::IstWfsResponse()
{
    if (m_Version.ToInt() == 0)
        HeaderLaden(true);
    return m_bWfsResponse;
}

// ---------------------------------------------------------------- version

Version* XMLEingabeKonverter::GibVersion(bool melden)
{
    if (m_Version.ToInt() == 0) {
        m_Version = ErfrageVIAKATVersion();
        NamespaceReinit();
    }
    // No usable version in the identifiers, or one that none of the root's
    // namespace declarations names: the first version they name stands in.
    // The members are bound to those namespaces; read as the header's version
    // they would make objects of a dataset that no load returns.
    auto namensraumversion = [this] {
        for (auto const& [praefix, version] : m_mapVersionen) {
            if (version != nullptr) {
                m_Version = *version;
                NamespaceReinit();
                return true;
            }
        }
        return false;
    };
    if (m_Version.GibText(false).find("?") != Text::npos) {
        namensraumversion();
    } else {
        bool bekannt = false;
        for (auto const& eintrag : m_mapVersionen)
            bekannt = bekannt || (eintrag.second != nullptr && *eintrag.second == m_Version);
        Fachmodell const* modell = m_Version.GibFachdatenmodell();
        if (!bekannt && !namensraumversion() && modell != nullptr) {
            Text const praefix = modell->GibEigenschaft(me_xmlnamespaceprefix, &m_Version);
            auto const gefunden = m_mapVersionen.find(praefix);
            if (gefunden == m_mapVersionen.end()) {
                m_mapVersionen.emplace(praefix, m_Version.Kopiere());
                m_strKopfeintrag = praefix;
            }
        }
    }
    if (m_pAdapter != nullptr && m_Version.GibFachdatenmodell() != nullptr && !(m_pAdapter->GibVersion() == m_Version))
        m_pAdapter->SetzeVIAKATVersion(m_Version);
    if (melden)
        WirfAusnahmebericht();
    return m_Version.Kopiere();
}

void XMLEingabeKonverter::WirfAusnahmebericht()
{
    if (!m_bAusnahmebericht)
        return;
    bool const ows = m_strOwsAusnahmeCode != Text(M::kNichtGeprueft);
    Text const& text = ows ? m_strOwsAusnahmeText : m_strAusnahmeText;
    Text const& code = ows ? m_strOwsAusnahmeCode : m_strAusnahmeCode;
    throw ServiceException(text, VonText(code), mt_fehler, this);
}

FblVersion* XMLEingabeKonverter::GibFblVersion()
{
    if (m_Version.ToInt() == 0) {
        Version* v = GibVersion(false);
        v->Vernichte();
    }
    SetFblVersion(m_nFblSetups == 0);
    return m_FblVersion.Kopiere();
}

// ---------------------------------------------------------------- metadata

Liste<Text> XMLEingabeKonverter::GibMetadaten(eMetadaten art)
{
    Liste<Text> liste;
    Text text;
    auto einzeln = [&](bool gefunden) {
        if (gefunden && text.size() != 0)
            liste.push_back(text);
    };
    switch (art) {
    case md_description:
        E_FDDescription(liste);
        break;
    case md_author:
        E_FNAuthor(liste);
        break;
    case md_organization:
        E_FNOrganization(liste);
        break;
    case md_originating_system:
        einzeln(E_FNOriginatingSystem(text));
        break;
    case md_authorization:
        einzeln(E_FNAuthorization(text));
        break;
    case md_schema_identifiers:
        E_FSSchemaIdentifiers(liste);
        break;
    case md_preprocessor_version:
        einzeln(E_FNPreprocessorVersion(text));
        break;
    case md_time_stamp:
        einzeln(E_FNTimeStamp(text));
        break;
    default:
        break;
    }
    return liste;
}

// ---------------------------------------------------------------- counting

void XMLEingabeKonverter::Zaehle()
{
    m_bZaehlen = true;
    if (m_pAdapter != nullptr)
        m_pAdapter->m_bNurZaehlen = true;
    try {
        LadenSD(nullptr);
    } catch (...) {
        m_bZaehlen = false;
        if (m_pAdapter != nullptr)
            m_pAdapter->m_bNurZaehlen = false;
        throw;
    }
    m_bZaehlen = false;
    if (m_pAdapter != nullptr)
        m_pAdapter->m_bNurZaehlen = false;
    Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
}

Liste<Text> XMLEingabeKonverter::GibObjektarten()
{
    if (m_mapStatistik.empty())
        Zaehle();
    Liste<Text> namen;
    for (auto const& [name, eintrag] : m_mapStatistik)
        if (eintrag.second > 0)
            namen.push_back(name);
    return namen;
}

unsigned int XMLEingabeKonverter::GibAnzahlObjekte(Text const& objektart)
{
    if (m_mapStatistik.empty())
        Zaehle();
    auto const eintrag = m_mapStatistik.find(objektart);
    if (eintrag == m_mapStatistik.end() || eintrag->second.second <= 0)
        return 0;
    return static_cast<unsigned>(eintrag->second.second);
}

} // namespace Verdil
