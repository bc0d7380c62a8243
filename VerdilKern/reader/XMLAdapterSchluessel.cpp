// References to entries of key tables and enumerations: by XLink, by an
// embedded entry element, or (UML-modelled versions) by the bare key.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "schema/Schema.h"
#include "xml/DOMNode.h"

#include <climits>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

constexpr int kEinbettungMitKennungsname = 10130; // 1.013: the entry's key element is its key property

void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

// An integer key as an entry's identifier admits it: digits only, at most 11,
// within the int's range.
bool IstGanzzahlkennung(Text const& kennung, int& wert)
{
    if (kennung.size() == 0 || kennung.size() > 11 ||
        kennung.find_first_not_of(XMLAdapter::m_str_0123456789) != Text::npos)
        return false;
    long long const zahl = std::stoll(kennung.AlsString());
    if (zahl > INT_MAX)
        return false;
    wert = static_cast<int>(zahl);
    return true;
}

} // namespace

Fachobjekt* XMLAdapter::EintragPerUrn(Eigenschaftselement const& e, Text const& verweis)
{
    if (!IstUrn(verweis))
        return nullptr;
    auto beginnt = [&verweis](Text const& ns) { return verweis.compare(4, ns.size(), ns, 0, ns.size()) == 0; };
    uint32_t const ende = beginnt(m_str_x_viakat_object)
                              ? verweis.find(":", 4 + m_str_x_viakat_object.size())
                              : beginnt(m_str_viakat_object) ? verweis.find(":", 4 + m_str_viakat_object.size())
                                                              : verweis.find(":", 4);
    if (ende == Text::npos || ende + 1 >= verweis.size() || !UrnNamespaceVorhanden(verweis.substr(4, ende - 4)))
        return nullptr;
    Text const id = verweis.substr(ende + 1);
    uint32_t const punkt = id.find(".");
    if (punkt == Text::npos || punkt + 1 >= id.size())
        return nullptr;
    Text schreibweise;
    Objektart const* art = nullptr;
    Text kennung = id.substr(punkt + 1);
    if (Schema::GibObjektartname(id.substr(0, punkt), &m_Version, schreibweise)) {
        art = Objektart::Gib(schreibweise, &m_Version);
    } else {
        uint32_t const zweiter = kennung.find(".");
        if (zweiter != Text::npos &&
            Schema::GibObjektartname(kennung.substr(0, zweiter), &m_Version, schreibweise)) {
            art = Objektart::Gib(schreibweise, &m_Version);
            kennung = kennung.substr(zweiter + 1);
        }
    }
    if (art == nullptr || !art->IstSchluesseltabelle() || kennung.size() == 0 || art->GibKennungsname().size() == 0)
        return nullptr;
    // An entry an earlier reference to the key made.
    if (Fachobjekt* da = m_pDatenbestand != nullptr ? m_pDatenbestand->Suche(id) : nullptr)
        if (da->GibObjektart() == art)
            return da;
    Text langtext;
    try {
        Eigenschaft const* schluessel = Eigenschaft::Gib(art->GibKennungsname(), art);
        if (schluessel->GibTyp() == typ_integer) {
            int wert = 0;
            if (!IstGanzzahlkennung(kennung, wert))
                return nullptr;
            langtext = schluessel->Uebersetze(wert);
        } else if (schluessel->GibTyp() == typ_string) {
            langtext = schluessel->Uebersetze(kennung);
        }
    } catch (AusnahmeBehaelter const&) {
        return nullptr;
    } catch (Ausnahme const&) {
        // A key the table does not hold makes no entry.
        return nullptr;
    }
    Fachobjekt* eintrag = ObjektErzeugen(art->GibName(), art, nullptr, e.statistik, e.filter, true);
    if (eintrag != nullptr) {
        S_Kennung(eintrag, kennung);
        if (langtext.size() != 0)
            S_Langtext(eintrag, langtext);
        // In the referring object's dataset, as the other ways make entries:
        // a free entry would be lost with its dataset, and the next reference
        // to the key would not find it and make another.
        if (Datenbestand* bestand = e.objekt->GibDatenbestand())
            bestand->Verschiebe(eintrag);
        eintrag->ObjektIdSetzen(id);
    }
    return eintrag;
}

Fachobjekt* XMLAdapter::EintragEingebettet(Eigenschaftselement const& e)
{
    XercesXML::DOMNode const kind = e.element.getFirstElementChild();
    Text const klasse = kind.isValid() ? Text(kind.getNodeName()).trim(' ') : Text();
    Objektart const* art = klasse.size() != 0 ? Objektart::Suche(klasse, &m_Version) : nullptr;
    bool const alt = m_Version.IstVIAKATFachmodell() && m_Version.ToInt() < kEinbettungMitKennungsname;
    Text kennungsname = m_str_Kennung;
    if (art != nullptr && art->IstKonfiguriert()) {
        if (!alt)
            kennungsname = art->GibKennungsname();
    } else if (klasse.size() != 0) {
        Warne(M::kObjektartVorn + klasse + M::kNichtGefunden);
    }
    XercesXML::DOMNode const kennungsknoten = e.element.findFirstNodeByName(kennungsname.AlsString());
    Text const kennung = kennungsknoten.isValid() ? Inhalt(kennungsknoten) : Text();
    if (klasse.size() == 0 || kennung.size() == 0)
        return nullptr;
    Text const s = klasse + "." + kennung;
    Fachobjekt* eintrag = nullptr;
    for (Text const& verweis : {Text("#") + s, m_strUrn + m_str_x_viakat_object + ":" + s}) {
        try {
            eintrag = UriAufloesen(verweis, true);
        } catch (ObjectToUriNotAvailable const&) {
        }
        if (eintrag != nullptr)
            return eintrag;
    }
    eintrag = ObjektErzeugen(klasse, nullptr, nullptr, e.statistik, e.filter, true);
    if (eintrag == nullptr)
        return nullptr;
    // A free entry always takes the identifier; only a dataset can refuse it
    // (taken by another object).
    bool const frei = eintrag->GibDatenbestand() == nullptr;
    if (!eintrag->ObjektIdSetzen(s) && !frei) {
        eintrag->Vernichte();
        return m_pDatenbestand != nullptr ? m_pDatenbestand->Suche(s) : nullptr;
    }
    LokaleXmlIdSetzen(eintrag, s, false);
    if (eintrag->GibObjektart()->IstSchluesseltabelle())
        S_Kennung(eintrag, kennung);
    if (alt) {
        XercesXML::DOMNode const lang = e.element.findFirstNodeByName(m_stl_Langtext);
        if (lang.isValid()) {
            AnyType text;
            text.Setze<Text>(Inhalt(lang));
            S_Eigenschaft(eintrag, m_strPrefix0 + LangtextPropZuKeytable(eintrag), text);
        }
    } else {
        for (XercesXML::DOMNode glied = kind.getFirstElementChild(); glied.isValid();
             glied = glied.getNextElementSibling()) {
            Text const name(glied.getNodeName());
            if (name == kennungsname)
                continue;
            AnyType text;
            text.Setze<Text>(Inhalt(glied));
            S_Eigenschaft(eintrag, m_strPrefix0 + name, text);
        }
    }
    if (Datenbestand* bestand = e.objekt->GibDatenbestand())
        bestand->Verschiebe(eintrag);
    return eintrag;
}

Fachobjekt* XMLAdapter::EintragPerSchluessel(Eigenschaftselement const& e)
{
    Text const kennung = Inhalt(e.element);
    if (kennung.size() == 0 || e.ziel == nullptr || (e.filter != nullptr && e.filter->IstEnthalten(e.ziel)))
        return nullptr;
    Text const r = e.ziel->GibName() + "." + kennung.trim(' ');
    Datenbestand* bestand = e.objekt->GibDatenbestand();
    Fachobjekt* eintrag = m_pDatenbestand != nullptr ? m_pDatenbestand->Suche(r) : nullptr;
    if (eintrag == nullptr) {
        Datenbestand* standard = Datenbestand::Standardbestand(&m_Version);
        if (standard != nullptr && standard != bestand && (eintrag = standard->Suche(r)) != nullptr) {
            if (bestand != nullptr)
                bestand->Verschiebe(eintrag);
            return eintrag;
        }
    }
    if (eintrag != nullptr)
        return eintrag;
    eintrag = ObjektErzeugen(e.ziel->GibName(), e.ziel, nullptr, e.statistik, e.filter, true);
    if (eintrag == nullptr)
        return nullptr;
    if (bestand != nullptr)
        bestand->Verschiebe(eintrag);
    if (eintrag->ObjektIdSetzen(r)) {
        LokaleXmlIdSetzen(eintrag, r, false);
        if (e.ziel->IstSchluesseltabelle())
            S_Kennung(eintrag, kennung);
    }
    // The long texts of the key, from the table's columns.
    Eigenschaft const* schluessel = nullptr;
    Liste<Eigenschaft const*> langtexte;
    Liste<Eigenschaft const*> const alle = e.ziel->GibEigenschaften(true);
    for (auto it = alle.begin(); it != alle.end(); ++it) {
        Eigenschaft const* p = *it;
        if (p->IstKennung()) {
            if (schluessel == nullptr)
                schluessel = p;
            else
                Warne(M::kObjektartVorn + e.ziel->GibName() + M::kEigenschaftKomma + p->GibName() +
                      M::kAlsKennungMarkiert + schluessel->GibName() + M::kErwartet);
        }
        if (p->IstLangtext())
            langtexte.push_back(p);
    }
    if (schluessel == nullptr)
        Warne(M::kObjektartVorn + e.ziel->GibName() + M::kKeineKennungseigenschaft);
    if (langtexte.size() == 0)
        Warne(M::kObjektartVorn + e.ziel->GibName() + M::kKeineLangtexteigenschaft);
    if (schluessel == nullptr)
        return eintrag;
    for (auto it = langtexte.begin(); it != langtexte.end(); ++it) {
        Eigenschaft const* l = *it;
        try {
            AnyType text;
            if (schluessel->GibTyp() == typ_string)
                text.Setze<Text>(l->Uebersetze(kennung));
            else if (schluessel->GibTyp() == typ_integer)
                text.Setze<Text>(l->Uebersetze(static_cast<int>(_atoNum<long>(kennung.c_str()))));
            else
                continue;
            eintrag->Setze(l->GibName(), &text);
        } catch (Ausnahme const&) {
            // a key without this long text leaves it unset
        }
    }
    return eintrag;
}

void XMLAdapter::SchluesselverweisLesen(Eigenschaftselement const& e)
{
    // An element of a key table or enumeration entry itself: its children are
    // further properties of the entry.
    Objektart const* eigene = e.objekt->GibObjektart();
    if (eigene->IstSchluesseltabelle() || eigene->IstAufzaehlung()) {
        ObjektInitialisieren(e.objekt, e.element, nullptr, e.statistik, e.filter, nullptr);
        return;
    }
    Text const verweis(e.element.getAttributeByName(m_stlXlinkHref));
    Fachobjekt* eintrag = nullptr;
    {
        // Two threads never make two entries of one table under one key. The
        // entry found, the write into the member needs no hold of it: the
        // workers' writes of every key reference queued on it.
        Sync::RegionLock sperre(&Referenzsperre());
        if (verweis.size() != 0) {
            try {
                try {
                    eintrag = UriAufloesen(verweis, true);
                    PruefeRelation(e.objekt, eintrag, e.eigenschaft, e.element, verweis, Text());
                } catch (ObjectToUriNotAvailable const&) {
                    eintrag = ObjektNachLokalerIdSuchen(verweis);
                    if (eintrag == nullptr)
                        throw;
                    if (verweis.find("#") == Text::npos)
                        Warne(M::kDieKennung + verweis + M::kLokalesSchluesselobjekt);
                }
            } catch (ObjectToUriNotAvailable const&) {
                eintrag = EintragPerUrn(e, verweis);
            }
        }
        if (eintrag == nullptr)
            eintrag = EintragEingebettet(e);
        if (eintrag == nullptr && m_Version.GibModellierung() == mod_uml)
            eintrag = EintragPerSchluessel(e);
    }
    if (eintrag == nullptr) {
        if (verweis.size() != 0 && !(e.filter != nullptr && e.ziel != nullptr && e.filter->IstEnthalten(e.ziel)))
            throw ObjectToUriNotAvailable(M::kSchluesselverweis + e.name + M::kZuUri + verweis + M::kNichtAufgeloest,
                                          at_ObjektFehlt, mt_fehler, this);
        return;
    }
    AnyType wert;
    wert.Setze<Fachobjekt*>(eintrag);
    if (e.eigenschaft == nullptr || e.eigenschaft->GibAggregation() == agg_ohne)
        S_Eigenschaft(e.objekt, e.name, wert);
    else
        H_Eigenschaft(e.objekt, e.name, wert);
}

} // namespace Verdil
