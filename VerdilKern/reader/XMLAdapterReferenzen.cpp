// Document-local identifiers, the resolution of references and the check of
// relation targets.

#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Sync.h"
#include "Umgebung.h"
#include "objects/Eigenbereich.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Fuelllauf.h"
#include "reader/Kennungstabelle.h"
#include "schema/Schema.h"
#include "xml/DOMNode.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Verdil {

namespace M = Adaptermeldung;
namespace N = Adaptername;

namespace {

// Every adapter's table is entered and searched under this one region, so that
// the reader's worker tasks may register and resolve at the same time.
Sync::CriticalRegion& LokaleIdSperre()
{
    static Sync::CriticalRegion region;
    return region;
}

// Blanks (the space character only) from both ends.
Text OhneLeerzeichen(Text const& text)
{
    return text.trim(' ');
}

std::string_view OhneLeerzeichen(std::string_view text)
{
    std::size_t const anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return std::string_view();
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// FNV-1a over the bytes folded as the comparison without letter case folds
// them (strcasecmp, in the current C locale), so that identifiers equal under
// either order of the table share a key.
uint64_t Zielschluessel(std::string_view text)
{
    uint64_t h = 14695981039346656037ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        h *= 1099511628211ull;
    }
    return h;
}

// Where the URN namespace of a reference "urn:…" ends: after the standard's own
// namespace texts at the first colon behind them, otherwise at the last colon.
// Text::npos when there is no colon behind position 4.
uint32_t UrnNamespaceEnde(Text const& r)
{
    for (Text const* ns : {&XMLAdapter::m_str_x_viakat_object, &XMLAdapter::m_str_viakat_object}) {
        if (r.compare(4, ns->size(), *ns, 0, ns->size()) == 0)
            return r.find(":", 4 + ns->size());
    }
    uint32_t const letzter = r.find_last_of(Text(":"));
    return letzter != Text::npos && letzter >= 4 ? letzter : Text::npos;
}

// The table, made with its first entry. The rule of letter case is taken when
// the table begins to fill: one that changed under a filled table would break
// it. Under the lock of the local identifiers.
Kennungstabelle& Tabelle(std::unique_ptr<Kennungstabelle>& tabelle)
{
    if (!tabelle || (tabelle->IstLeer() && tabelle->OhneFall() != Umgebung::m_bXmlIdCaseInsensitive))
        tabelle = std::make_unique<Kennungstabelle>(Umgebung::m_bXmlIdCaseInsensitive);
    return *tabelle;
}

} // namespace

bool XMLAdapter::IstUrn(Text const& verweis)
{
    return verweis.size() >= 5 && verweis.substr(0, 4).stricmp(m_strUrn) == 0;
}

void XMLAdapter::LokaleXmlIdSetzen(Fachobjekt* objekt, Text const& id, bool ersetzen)
{
    // Other workers may find the object by its id from now on.
    Eigenbereich::Veroeffentliche(objekt);
    std::string_view const kennung(id.c_str());
    for (;;) {
        {
            Sync::RegionLock sperre(&LokaleIdSperre());
            // One search for both cases: the identifier is hashed once, and
            // the object's handle is made only for a new entry.
            auto const [eintrag, neu] = Tabelle(m_pLokaleIds).Trage(kennung);
            if (neu) {
                eintrag->objekt = PasIdentifizierer(objekt);
                ZaehleOhneBestand(objekt);
                return;
            }
            if (eintrag->vorgemerkt == nullptr) {
                std::string_view const gespeichert = Kennungstabelle::Kennung(*eintrag);
                if (gespeichert != kennung && objekt != nullptr)
                    objekt->Fehlermeldung(M::kXmlIdCollision, std::string(gespeichert).c_str(), id.c_str(), "");
                if (eintrag->objekt == objekt || ersetzen) {
                    eintrag->objekt = PasIdentifizierer(objekt);
                    ZaehleOhneBestand(objekt);
                    return;
                }
                m_setMehrfachVergeben.insert(eintrag->objekt);
                m_bMehrfachVergeben = true;
                throw MultipleLocalXmlId(M::kLokaleIdVorn + id + M::kLokaleIdHinten, at_MultipleID, mt_fehler,
                                         const_cast<XMLAdapter*>(this));
            }
        }
        // A noted object is made first, as the scan made it before.
        Verwirkliche(id);
    }
}

Fachobjekt* XMLAdapter::ObjektNachLokalerIdSuchen(Text const& id) const
{
    std::string_view const kennung(id.c_str());
    for (;;) {
        // The handle is turned into its object after the lock is left: that
        // takes the page store's lock, which the workers take all the time,
        // and the loading thread asks for every member while they fill.
        std::optional<PasIdentifizierer> handle;
        std::optional<std::string> kollision; // the identifier as entered, when it differs
        {
            Sync::RegionLock sperre(&LokaleIdSperre());
            if (!m_pLokaleIds)
                return nullptr;
            Kennungstabelle::Eintrag const* eintrag = m_pLokaleIds->Suche(kennung);
            if (eintrag == nullptr)
                return nullptr;
            if (eintrag->vorgemerkt == nullptr) {
                handle.emplace(eintrag->objekt);
                std::string_view const gespeichert = Kennungstabelle::Kennung(*eintrag);
                if (gespeichert != kennung)
                    kollision.emplace(gespeichert);
            }
        }
        if (handle) {
            Fachobjekt* objekt = *handle;
            if (kollision && objekt != nullptr)
                objekt->Fehlermeldung(M::kXmlIdCollision, kollision->c_str(), id.c_str(), "");
            return objekt;
        }
        Verwirkliche(id);
    }
}

bool XMLAdapter::LokaleXmlIdVormerken(Text const& id, Objektart const* art, Datenbestand* ziel, Statistik* statistik,
                                      Objektartfilter const* filter, bool alsObjektId)
{
    // Only what the making would not refuse: it happens where no one expects
    // a message of the scan.
    // And only where the fill derives geometry in place: elsewhere every noted
    // object would be made by the fill after all. The fill's first geometry
    // decides the geometry mode (Geometriemodus); taken here as it will be
    // decided, without deciding it.
    if (!s_bDirektAbleiten || m_Version.GibModellierung() != mod_uml || Umgebung::GibKompakteGeometrie() ||
        m_pEingabeKonverter == nullptr || !m_pEingabeKonverter->RepariertNachDemLaden())
        return false;
    if (m_nGeometrieModus.load(std::memory_order_acquire) != 0) {
        Sync::RegionLock sperre(&m_Geometriesperre);
        int modus = m_nGeometrieModus;
        if (modus == 2 && m_pGeoAdapter == nullptr) {
            Objektart const* position = m_Sonderarten[sa_direct_position];
            modus = position != nullptr && position->IstKonfiguriert() ? 0 : 1;
        }
        if (modus != 0)
            return false;
    }
    if (art == nullptr || m_bNurZaehlen || (filter != nullptr && filter->IstEnthalten(art)) ||
        !art->IstKonfiguriert() || !art->IstInstanzierbar() ||
        (VorNeuenNetzklassen() && art->GibName() == m_str_Strecke))
        return false;
    {
        Sync::RegionLock sperre(&LokaleIdSperre());
        auto const [eintrag, neu] = Tabelle(m_pLokaleIds).Trage(std::string_view(id.c_str()));
        if (!neu)
            return false;
        eintrag->vorgemerkt = art;
        eintrag->ziel = ziel;
        eintrag->alsObjektId = alsObjektId;
    }
    ZaehleGemacht(art, statistik);
    return true;
}

Fachobjekt* XMLAdapter::Verwirkliche(Text const& id) const
{
    std::string_view const kennung(id.c_str());
    Objektart const* art = nullptr;
    Datenbestand* ziel = nullptr;
    bool alsObjektId = false;
    std::string gespeichert;
    {
        Sync::RegionLock sperre(&LokaleIdSperre());
        Kennungstabelle::Eintrag const* eintrag = m_pLokaleIds ? m_pLokaleIds->Suche(kennung) : nullptr;
        if (eintrag == nullptr || eintrag->vorgemerkt == nullptr)
            return nullptr;
        art = eintrag->vorgemerkt;
        ziel = eintrag->ziel;
        alsObjektId = eintrag->alsObjektId;
        gespeichert = std::string(Kennungstabelle::Kennung(*eintrag));
    }
    // Made unlocked: making takes the dataset's and the page store's locks.
    // Counted when it was noted.
    Fachobjekt* objekt = nullptr;
    std::exception_ptr fehler;
    try {
        objekt = ObjektErzeugen(art, ziel, nullptr, nullptr, alsObjektId);
    } catch (...) {
        fehler = std::current_exception();
    }
    if (objekt != nullptr)
        Eigenbereich::Veroeffentliche(objekt);
    Fachobjekt* anderes = nullptr;
    bool eingetragen = false;
    {
        Sync::RegionLock sperre(&LokaleIdSperre());
        Kennungstabelle::Eintrag* eintrag = m_pLokaleIds ? m_pLokaleIds->Suche(gespeichert) : nullptr;
        if (eintrag != nullptr && eintrag->vorgemerkt != nullptr) {
            // What could not be made is no longer noted either: the entry
            // goes, as the scan entered nothing for it.
            if (objekt == nullptr) {
                m_pLokaleIds->Entferne(eintrag);
            } else {
                eintrag->objekt = PasIdentifizierer(objekt);
                ZaehleOhneBestand(objekt);
            }
            eintrag->vorgemerkt = nullptr;
            eintrag->ziel = nullptr;
            eingetragen = objekt != nullptr;
        } else if (eintrag != nullptr) {
            anderes = eintrag->objekt;
        }
    }
    if (fehler)
        std::rethrow_exception(fehler);
    if (objekt == nullptr)
        return nullptr;
    // Another thread made it first.
    if (!eingetragen) {
        objekt->Vernichte();
        return anderes;
    }
    if (alsObjektId)
        objekt->SetzeObjektId(Text(gespeichert));
    return objekt;
}

namespace {

thread_local XMLAdapter::Fuelllauf::Stand* t_pLauf = nullptr;

} // namespace

XMLAdapter::Fuelllauf::Fuelllauf(XMLAdapter& adapter) : m_bAktiv(t_pLauf == nullptr)
{
    if (!m_bAktiv)
        return;
    t_pLauf = new Stand;
    t_pLauf->adapter = &adapter;
}

XMLAdapter::Fuelllauf::~Fuelllauf()
{
    if (!m_bAktiv)
        return;
    Stand* lauf = t_pLauf;
    t_pLauf = nullptr;
    XMLAdapter& a = const_cast<XMLAdapter&>(*lauf->adapter);
    if (!lauf->genommen.empty()) {
        Sync::RegionLock sperre(&LokaleIdSperre());
        // Each as VorgemerktNehmen would have taken it at once. A destructor
        // must not throw: a place that cannot be kept for reuse stays unused.
        for (Stand::Genommen const& g : lauf->genommen) {
            Kennungseintrag const* eintrag = g.eintrag;
            if (!a.m_pLokaleIds || Kennungstabelle::Kennung(*eintrag) != g.id || eintrag->vorgemerkt != g.art ||
                eintrag->ziel != g.bestand)
                continue;
            try {
                a.m_pLokaleIds->Entferne(const_cast<Kennungstabelle::Eintrag*>(eintrag));
            } catch (std::exception const&) {
            }
        }
    }
    try {
        lauf->GibZaehlungenAb();
    } catch (std::exception const&) {
    }
    s_nDirektAbgeleitet.fetch_add(lauf->direkt, std::memory_order_relaxed);
    s_nAusAufzeichnungAbgeleitet.fetch_add(lauf->ausAufzeichnung, std::memory_order_relaxed);
    delete lauf;
}

XMLAdapter::Fuelllauf::Stand* XMLAdapter::Fuelllauf::Offen(XMLAdapter const* adapter)
{
    Stand* lauf = t_pLauf;
    return lauf != nullptr && lauf->adapter == adapter ? lauf : nullptr;
}

Kennungseintrag const* XMLAdapter::VorgemerktNurSelbstErreichbar(Text const& id, Objektart const* art,
                                                                 Datenbestand* bestand)
{
    if (!m_bVerweiszieleVollstaendig || art == nullptr)
        return nullptr;
    std::string_view const kennung(id.c_str());
    if (std::binary_search(m_vVerweisziele.begin(), m_vVerweisziele.end(), Zielschluessel(kennung)))
        return nullptr;
    Sync::RegionLock sperre(&LokaleIdSperre());
    Kennungstabelle::Eintrag const* eintrag = m_pLokaleIds ? m_pLokaleIds->Suche(kennung) : nullptr;
    if (eintrag == nullptr || Kennungstabelle::Kennung(*eintrag) != kennung || eintrag->vorgemerkt != art ||
        eintrag->ziel != bestand)
        return nullptr;
    // Taken in this run already: gone for the run, as it would be.
    if (Fuelllauf::Stand* lauf = Fuelllauf::Offen(this))
        for (Fuelllauf::Stand::Genommen const& g : lauf->genommen)
            if (g.eintrag == eintrag && g.id == kennung)
                return nullptr;
    return eintrag;
}

void XMLAdapter::VorgemerktNehmen(Text const& id, Objektart const* art, Datenbestand* bestand,
                                  Kennungseintrag const* eintrag)
{
    // The references were complete when the entry was found, and entries
    // never move: the entry is still the identifier's unless another thread
    // made or removed it meanwhile, which its fields then tell.
    std::string_view const kennung(id.c_str());
    if (Fuelllauf::Stand* lauf = Fuelllauf::Offen(this); lauf != nullptr && eintrag != nullptr) {
        lauf->genommen.push_back(Fuelllauf::Stand::Genommen{std::string(kennung), art, bestand, eintrag});
        return;
    }
    Sync::RegionLock sperre(&LokaleIdSperre());
    if (!m_pLokaleIds || eintrag == nullptr || Kennungstabelle::Kennung(*eintrag) != kennung ||
        eintrag->vorgemerkt != art || eintrag->ziel != bestand)
        return;
    m_pLokaleIds->Entferne(const_cast<Kennungstabelle::Eintrag*>(eintrag));
}

void XMLAdapter::VorgemerkteErzeugen()
{
    std::vector<std::string> ids;
    {
        Sync::RegionLock sperre(&LokaleIdSperre());
        if (m_pLokaleIds)
            ids = m_pLokaleIds->GibVorgemerkte();
    }
    for (std::string const& id : ids)
        Verwirkliche(Text(id));
}

Fachobjekt* XMLAdapter::ObjektNachIdSuchen(Text const& id) const
{
    return m_pDatenbestand != nullptr ? m_pDatenbestand->Suche(id) : nullptr;
}

void XMLAdapter::ZaehleOhneBestand(Fachobjekt const* objekt) const
{
    if (objekt != nullptr && objekt->GibDatenbestand() == nullptr)
        ++m_nOhneBestandEingetragen;
}

std::size_t XMLAdapter::GibOhneBestandEingetragen() const
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    return m_nOhneBestandEingetragen;
}

std::vector<std::pair<Text, PasIdentifizierer>> XMLAdapter::GibObjekteOhneBestand() const
{
    std::vector<std::pair<std::string, PasIdentifizierer>> eintraege;
    {
        Sync::RegionLock sperre(&LokaleIdSperre());
        if (m_pLokaleIds)
            m_pLokaleIds->FuerJedesObjekt([&](std::string_view id, PasIdentifizierer const& objekt) {
                eintraege.emplace_back(std::string(id), objekt);
            });
    }
    // Resolved unlocked: reading an object back takes the page store's locks.
    std::vector<std::pair<Text, PasIdentifizierer>> ohne;
    std::set<PasIdentifizierer> gesehen;
    for (auto const& [id, handle] : eintraege) {
        Fachobjekt const* objekt = handle;
        if (objekt != nullptr && objekt->GibDatenbestand() == nullptr && gesehen.insert(handle).second)
            ohne.emplace_back(Text(id), handle);
    }
    return ohne;
}

void XMLAdapter::LokaleXmlIdsLoeschen()
{
    m_pLokaleIds.reset();
    m_nOhneBestandEingetragen = 0;
    m_setMehrfachVergeben.clear();
    m_setPerIdGelesen.clear();
    m_bMehrfachVergeben = false;
    m_vVerweisziele.clear();
    m_bVerweiszieleVollstaendig = false;
}

void XMLAdapter::ReserviereLokaleIds(std::size_t anzahl)
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    Tabelle(m_pLokaleIds).Reserviere(anzahl);
}

void XMLAdapter::VerweiszieleEintragen(std::vector<std::string> const& verweise)
{
    if (verweise.empty())
        return;
    Sync::RegionLock sperre(&LokaleIdSperre());
    for (std::string const& verweis : verweise) {
        std::string_view const roh(verweis);
        std::string_view const r = OhneLeerzeichen(roh);
        m_vVerweisziele.push_back(Zielschluessel(roh));
        if (r.size() != roh.size())
            m_vVerweisziele.push_back(Zielschluessel(r));
        // More forms than a reference resolves by cost only an object kept
        // until the repair; fewer would free one a reference still names.
        for (std::size_t k = 0; k + 1 < r.size(); ++k)
            if (r[k] == '#' || r[k] == ':')
                m_vVerweisziele.push_back(Zielschluessel(r.substr(k + 1)));
    }
}

void XMLAdapter::KennungMehrfach(Text const& id, Fachobjekt const* objekt)
{
    PasIdentifizierer const handle(objekt);
    Sync::RegionLock sperre(&LokaleIdSperre());
    m_vVerweisziele.push_back(Zielschluessel(std::string_view(id.c_str())));
    // As a collision of LokaleXmlIdSetzen marks it: the object is read by the
    // first geometry element that claims it, and each later one gets its own.
    if (objekt != nullptr) {
        m_setMehrfachVergeben.insert(handle);
        m_bMehrfachVergeben = true;
    }
}

void XMLAdapter::SetzeVerweiszieleVollstaendig()
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    std::sort(m_vVerweisziele.begin(), m_vVerweisziele.end());
    m_vVerweisziele.erase(std::unique(m_vVerweisziele.begin(), m_vVerweisziele.end()), m_vVerweisziele.end());
    m_vVerweisziele.shrink_to_fit();
    m_bVerweiszieleVollstaendig = true;
}

bool XMLAdapter::NurSelbstErreichbar(Text const& id, Fachobjekt const* objekt) const
{
    if (!m_bVerweiszieleVollstaendig || objekt == nullptr)
        return false;
    if (std::binary_search(m_vVerweisziele.begin(), m_vVerweisziele.end(),
                           Zielschluessel(std::string_view(id.c_str()))))
        return false;
    Sync::RegionLock sperre(&LokaleIdSperre());
    std::string_view const kennung(id.c_str());
    Kennungstabelle::Eintrag const* eintrag = m_pLokaleIds ? m_pLokaleIds->Suche(kennung) : nullptr;
    if (eintrag == nullptr || Kennungstabelle::Kennung(*eintrag) != kennung ||
        static_cast<Fachobjekt const*>(eintrag->objekt) != objekt)
        return false;
    return !m_bMehrfachVergeben || m_setMehrfachVergeben.count(eintrag->objekt) == 0;
}

void XMLAdapter::LokaleXmlIdEntfernen(Text const& id, Fachobjekt const* objekt)
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    Kennungstabelle::Eintrag* eintrag = m_pLokaleIds ? m_pLokaleIds->Suche(std::string_view(id.c_str())) : nullptr;
    if (eintrag != nullptr && static_cast<Fachobjekt const*>(eintrag->objekt) == objekt)
        m_pLokaleIds->Entferne(eintrag);
}

bool XMLAdapter::BeanspruchePerId(Fachobjekt const* objekt)
{
    if (!m_bMehrfachVergeben)
        return true;
    PasIdentifizierer const handle(objekt);
    Sync::RegionLock sperre(&LokaleIdSperre());
    return m_setMehrfachVergeben.count(handle) == 0 || m_setPerIdGelesen.insert(handle).second;
}

Fachobjekt* XMLAdapter::UriAufloesen(Text const& verweis, bool streng) const
{
    Text const r = OhneLeerzeichen(verweis);
    Fachobjekt* ergebnis = nullptr;
    uint32_t const raute = r.find(Text(N::kFragment));
    if (raute != Text::npos) {
        if (raute > 0 && r.substr(0, raute) != m_strResourceIdentifier) {
            // A fragment of another document: this adapter cannot know its objects.
            if (streng)
                throw UriNotResolved(M::kUriVorn + r + M::kUriHinten, at_ObjektFehlt, mt_fehler,
                                     const_cast<XMLAdapter*>(this));
            return nullptr;
        }
        ergebnis = ObjektNachLokalerIdSuchen(r.substr(raute + 1));
    } else if (IstUrn(r)) {
        uint32_t const ende = UrnNamespaceEnde(r);
        if (ende != Text::npos && ende + 1 < r.size() && UrnNamespaceVorhanden(r.substr(4, ende - 4)))
            ergebnis = ObjektNachLokalerIdSuchen(r.substr(ende + 1));
        // A referenced object the reader made is entered under its whole URN.
        if (ergebnis == nullptr && LeserErzeugtReferenzierte())
            ergebnis = ObjektNachLokalerIdSuchen(r);
    }
    if (ergebnis == nullptr && streng)
        throw ObjectToUriNotAvailable(M::kObjektZuUriVorn + r + M::kObjektZuUriHinten, at_ObjektFehlt, mt_fehler,
                                      const_cast<XMLAdapter*>(this));
    return ergebnis;
}

Text XMLAdapter::PruefeRelation(Fachobjekt* quelle, Fachobjekt* ziel, Eigenschaft const* relation,
                                XercesXML::DOMNode const& element, Text const& verweis, Text const& klasse) const
{
    if (klasse.size() == 0 && element.isValid())
        return PruefeRelation(quelle, ziel, relation, verweis,
                              Text(element.getAttributeByName(m_str_Objektklasse.AlsString())));
    return PruefeRelation(quelle, ziel, relation, verweis, klasse);
}

Text XMLAdapter::PruefeRelation(Fachobjekt* quelle, Fachobjekt* ziel, Eigenschaft const* relation,
                                Text const& verweis, Text const& klasse) const
{
    Text const& x = klasse;
    if (ziel == nullptr)
        return x;
    Objektart const* erwartet = relation != nullptr ? relation->GibAssoziation() : nullptr;
    Objektart const* vorhanden = ziel->GibObjektart();
    auto passt = [erwartet](Objektart const* art) {
        return erwartet == nullptr || (art != nullptr && art->HatTyp(*erwartet, *erwartet->GibVersion()));
    };
    Text meldung;
    bool const falschesZiel = !passt(vorhanden);
    if (falschesZiel)
        meldung = M::kVerweiszielVorn + relation->GibName() + M::kVerweiszielArt + vorhanden->GibName() +
                  M::kVerweiszielErwartet + erwartet->GibName() + M::kVerweiszielUnterart;
    auto melde = [&]() {
        if (falschesZiel)
            throw FehlerLesen(meldung, at_ObjektartVersch, mt_fehler, const_cast<XMLAdapter*>(this));
        Umgebung::Melde(-1, meldung, mt_warnung, pt_meldungen);
    };
    auto haengeAn = [&](char const* teil) {
        if (falschesZiel)
            meldung += M::kSatztrenner;
        meldung += M::kVerweisZuUri + verweis + teil + x;
        if (!falschesZiel)
            meldung += M::kVorhandenIst + vorhanden->GibName();
    };
    if (x.size() == 0) {
        if (falschesZiel)
            melde();
        return x;
    }
    Version const* version = quelle != nullptr ? quelle->GibObjektart()->GibVersion() : &m_Version;
    Objektart const* genannt = Objektart::Suche(x, version);
    if (genannt == nullptr || !genannt->IstKonfiguriert()) {
        haengeAn(M::kBenenntUnbekannt);
        melde();
        return x;
    }
    if (!passt(genannt)) {
        haengeAn(M::kBenenntObjektart);
        melde();
        return x;
    }
    // The declared class fits the relation. A target that does not fit is
    // still refused: storing it would give the relation an object of a type
    // it cannot hold.
    if (falschesZiel) {
        melde();
    } else if (!genannt->IstInstanzierbar()) {
        meldung = M::kVerweisZuUri + verweis + M::kBenenntNichtInstanzierbar + x + M::kVorhandenIst +
                  vorhanden->GibName();
        melde();
    }
    return x;
}

Text XMLAdapter::UrnErfragen(Fachobjekt const* objekt) const
{
    Text k = objekt->ObjektIdErfragen();
    Objektart const* art = objekt->GibObjektart();
    if (art->IstSymbol()) {
        uint32_t const punkt = k.find(".");
        if (punkt != Text::npos)
            k = k.substr(0, punkt);
    }
    if (art->GibName() == m_str_Strecke_SO)
        k = m_str_Strecke;
    Objektart const* benannt = nullptr;
    Text schreibweise;
    if (k.size() != 0 && Schema::GibObjektartname(k, &m_Version, schreibweise))
        benannt = Objektart::Gib(schreibweise, &m_Version);
    return m_strUrn + UrnNamespace(benannt) + objekt->ObjektIdErfragen();
}

} // namespace Verdil
