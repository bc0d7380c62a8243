// Document-local identifiers, the resolution of references and the check of
// relation targets.

#include "XMLAdapter.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Sync.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "schema/Schema.h"
#include "xml/DOMNode.h"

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

} // namespace

bool XMLAdapter::IstUrn(Text const& verweis)
{
    return verweis.size() >= 5 && verweis.substr(0, 4).stricmp(m_strUrn) == 0;
}

bool XMLAdapter::Kennungsordnung::operator()(Text const& a, Text const& b) const
{
    return ohneFall ? a.stricmp(b) < 0 : a < b;
}

void XMLAdapter::LokaleXmlIdSetzen(Fachobjekt* objekt, Text const& id, bool ersetzen)
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    if (m_mapLokaleIds.empty())
        m_mapLokaleIds = LokaleIds(Kennungsordnung{Umgebung::m_bXmlIdCaseInsensitive});
    auto eintrag = m_mapLokaleIds.find(id);
    if (eintrag == m_mapLokaleIds.end()) {
        m_mapLokaleIds.emplace(id, PasIdentifizierer(objekt));
        return;
    }
    if (eintrag->first != id && objekt != nullptr)
        objekt->Fehlermeldung(M::kXmlIdCollision, eintrag->first.c_str(), id.c_str(), "");
    if (eintrag->second == objekt || ersetzen) {
        eintrag->second = PasIdentifizierer(objekt);
        return;
    }
    Fachobjekt const* erstes = eintrag->second;
    m_setMehrfachVergeben.insert(erstes);
    m_bMehrfachVergeben = true;
    throw MultipleLocalXmlId(M::kLokaleIdVorn + id + M::kLokaleIdHinten, at_MultipleID, mt_fehler,
                             const_cast<XMLAdapter*>(this));
}

Fachobjekt* XMLAdapter::ObjektNachLokalerIdSuchen(Text const& id) const
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    auto eintrag = m_mapLokaleIds.find(id);
    if (eintrag == m_mapLokaleIds.end())
        return nullptr;
    Fachobjekt* objekt = eintrag->second;
    if (eintrag->first != id && objekt != nullptr)
        objekt->Fehlermeldung(M::kXmlIdCollision, eintrag->first.c_str(), id.c_str(), "");
    return objekt;
}

Fachobjekt* XMLAdapter::ObjektNachIdSuchen(Text const& id) const
{
    return m_pDatenbestand != nullptr ? m_pDatenbestand->Suche(id) : nullptr;
}

void XMLAdapter::LokaleXmlIdsLoeschen()
{
    m_mapLokaleIds.clear();
    m_setMehrfachVergeben.clear();
    m_setPerIdGelesen.clear();
    m_bMehrfachVergeben = false;
    m_setVerweisziele.clear();
    m_bVerweiszieleVollstaendig = false;
}

void XMLAdapter::VerweiszielEintragen(std::string const& verweis)
{
    if (verweis.empty())
        return;
    Text const roh(verweis);
    Text const r = OhneLeerzeichen(roh);
    Sync::RegionLock sperre(&LokaleIdSperre());
    FremdErreichbar(roh);
    FremdErreichbar(r);
    // More forms than a reference resolves by cost only an object kept until
    // the repair; fewer would free one a reference still names.
    for (uint32_t i = 0; i < r.size(); ++i) {
        char const c = r[i];
        if ((c == '#' || c == ':') && i + 1 < r.size())
            FremdErreichbar(r.substr(i + 1));
    }
}

void XMLAdapter::KennungMehrfach(Text const& id)
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    FremdErreichbar(id);
}

void XMLAdapter::FremdErreichbar(Text const& id)
{
    if (m_setVerweisziele.empty())
        m_setVerweisziele = std::set<Text, Kennungsordnung>(Kennungsordnung{Umgebung::m_bXmlIdCaseInsensitive});
    m_setVerweisziele.insert(id);
}

bool XMLAdapter::NurSelbstErreichbar(Text const& id, Fachobjekt const* objekt) const
{
    if (!m_bVerweiszieleVollstaendig || objekt == nullptr)
        return false;
    Sync::RegionLock sperre(&LokaleIdSperre());
    if (m_setVerweisziele.count(id) != 0)
        return false;
    auto eintrag = m_mapLokaleIds.find(id);
    if (eintrag == m_mapLokaleIds.end() || eintrag->first != id ||
        static_cast<Fachobjekt const*>(eintrag->second) != objekt)
        return false;
    return !m_bMehrfachVergeben || m_setMehrfachVergeben.count(objekt) == 0;
}

void XMLAdapter::LokaleXmlIdEntfernen(Text const& id, Fachobjekt const* objekt)
{
    Sync::RegionLock sperre(&LokaleIdSperre());
    auto eintrag = m_mapLokaleIds.find(id);
    if (eintrag != m_mapLokaleIds.end() && static_cast<Fachobjekt const*>(eintrag->second) == objekt)
        m_mapLokaleIds.erase(eintrag);
}

bool XMLAdapter::BeanspruchePerId(Fachobjekt const* objekt)
{
    if (!m_bMehrfachVergeben)
        return true;
    Sync::RegionLock sperre(&LokaleIdSperre());
    return m_setMehrfachVergeben.count(objekt) == 0 || m_setPerIdGelesen.insert(objekt).second;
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
    Text x = klasse;
    if (x.size() == 0 && element.isValid())
        x = Text(element.getAttributeByName(m_str_Objektklasse.AlsString()));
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
