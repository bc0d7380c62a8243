// The XML writer's members: one domain object as one element with its
// properties in schema order, the written forms of values, cardinality
// comments and placeholders, identifiers and references, and key tables.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "Ausgabe.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Profil.h"
#include "Textwerkzeuge.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "schema/Schemanamen.h"
#include "xml/XmlTag.h"

#include <memory>

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

constexpr unsigned int kUnbegrenzt = 2147483647u;

// Each element of a value in its order, a single value as its only element.
template <class T, class F>
void Elemente(AnyWert const* wert, F&& f)
{
    if (!wert->IstMehrwertig()) {
        f(wert->Gib<T>());
        return;
    }
    std::unique_ptr<AnyType::AnyEnumerator<T>, Vernichter> e(wert->GibEnumerator<T>());
    for (; !e->IstBeendet(); ++*e)
        f(e->GibWert());
}

// yyyy-mm-dd of a date; the unknown date as 1900-01-01, the open one as 9999-00-00.
std::string Datumstext(Datum const& d)
{
    if (d.IstUnbekannt())
        return "1900-01-01";
    if (d.IstOffen())
        return "9999-00-00";
    std::string const t = d.GibDatum(false).AlsString(); // dd.mm.yyyy
    if (t.size() < 10)
        return t;
    std::string jahr = t.substr(6);
    while (jahr.size() < 4)
        jahr = "0" + jahr;
    return jahr + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
}

} // namespace

Text XMLAusgabeKonverter::Lauf::Langtextname(Objektart const* art)
{
    Text const name = w.m_pAdapter->LangtextPropZuKeytable(art);
    return name.size() != 0 ? name : XMLAdapter::m_str_Langtext;
}

void XMLAusgabeKonverter::Lauf::Wertelement(Tag* element, std::string const& name, std::string const& text,
                                            std::string const& uom)
{
    Tag* kind = new Tag(name, text);
    element->adoptChild(kind);
    if (!uom.empty())
        kind->addAttribute("uom", uom);
}

Text XMLAusgabeKonverter::Lauf::Kommentar(Tag* tag, char const* text, Fachobjekt* objekt, bool melden)
{
    Text const t(text);
    if (tag != nullptr)
        tag->adoptChild(new Tag("", t.AlsString()));
    if (melden)
        w.Fehler(t, objekt, mt_fehler, M::kSchluesselExport);
    return t;
}

// ------------------------------------------------------------------ selection

Enumerator* XMLAusgabeKonverter::Lauf::getPropertyEnumerator(Auswahl const* auswahl, Profil const* profil,
                                                            Eigenschaft const*& erste)
{
    erste = nullptr;
    if (auswahl == nullptr || profil == nullptr || auswahl->empty())
        return nullptr;
    erste = auswahl->front();
    return erste != nullptr ? profil->GibEigenschaften(erste) : nullptr;
}

bool XMLAusgabeKonverter::Lauf::isInEnumerator(Enumerator* enumerator, Eigenschaft const* eigenschaft,
                                               Auswahl const* auswahl)
{
    if (enumerator == nullptr || eigenschaft == nullptr || auswahl == nullptr)
        return false;
    // The selection's properties from the second-to-last back to the first,
    // each at a later entry than the one before, then the property's own
    // first later entry; the selection's last property is not compared.
    int const s = static_cast<int>(auswahl->size());
    int k = s >= 2 ? s - 2 : -1;
    int j = 1;
    int gefunden = -1;
    int treffer = 0;
    bool const wurzel = s > 0 && auswahl->front() == eigenschaft;
    bool eigen = false;
    int stelle = 0;
    for (enumerator->ZumAnfang(); !enumerator->IstBeendet(); enumerator->Weiter(), ++stelle) {
        Eigenschaft const* e = enumerator->GibObjekt<Eigenschaft const*>();
        if (e == eigenschaft)
            ++treffer;
        if (k >= 0) {
            if ((*auswahl)[static_cast<std::size_t>(k)] == e) {
                --k;
                if (++j == s)
                    gefunden = stelle;
            }
        } else if (!wurzel && !eigen && e == eigenschaft) {
            eigen = true;
            if (++j == s + 1)
                gefunden = stelle;
        }
    }
    if (treffer == 0 || gefunden == -1)
        return false;
    enumerator->ZumAnfang();
    for (int i = 0; i < gefunden; ++i)
        enumerator->Weiter();
    return true;
}

void XMLAusgabeKonverter::Lauf::redKonz(Objektart const* art, std::vector<Eigenschaft const*>& liste) const
{
    struct Zeile {
        char const* art;
        char const* weg[4];
    };
    static Zeile const zeilen[] = {
        {"Abschnitt", {"hat_Teilabschnitt", "hat_Strassenpunkt"}},
        {"Ast", {"hat_Teilabschnitt", "hat_Strassenpunkt"}},
        {"Strassenbezeichnung", {"von_Strasse"}},
        {"Strassenpunkt_PO", {"gehoert_zu_PO"}},
        {"Strassenpunkt_TA", {"Beginn_von_TA", "Ende_von_TA", "auf_Abschnitt_oder_Ast"}},
        {"Strassenpunkt_PoB", {"Punktobjekt_o_Bereichsobjekt"}},
        {"Teilabschnitt_SO", {"beginnt_bei_SP", "endet_bei_SP", "zu_Streckenobjekt"}},
        {"Teilabschnitt_NB", {"beginnt_bei_SP", "endet_bei_SP"}},
        {"Teilabschnitt_Str", {"beginnt_bei_SP", "endet_bei_SP", "in_Strecke"}},
        {"Strecke_SO", {"zu_Streckenobjekt"}},
        {"identisches_Netzteil", {"Teil_von_Ereignis"}},
        {"Teilabschnitt_IdNT", {"beginnt_bei_SP", "endet_bei_SP", "altes_Netzteil", "neues_Netzteil"}},
        {"Punktvermarkung", {"von_Vermessungspunkt"}},
    };
    std::string const name = art->GibName().AlsString();
    for (Zeile const& z : zeilen) {
        if (name != z.art)
            continue;
        for (char const* weg : z.weg) {
            if (weg == nullptr)
                break;
            Text const t(weg);
            Eigenschaft const* e = nullptr;
            for (Eigenschaft const* k : liste)
                if (k != nullptr && k->GibName() == t) {
                    e = k;
                    break;
                }
            if (e != nullptr)
                liste.erase(std::remove(liste.begin(), liste.end(), e), liste.end());
        }
        return;
    }
}

std::vector<Eigenschaft const*> const& XMLAusgabeKonverter::Lauf::Eigenschaften(Objektart const* art)
{
    auto const it = eigenschaftenCache.find(art);
    if (it != eigenschaftenCache.end())
        return it->second;
    std::vector<Eigenschaft const*> liste;
    for (Eigenschaft const* e : art->GibEigenschaften(true))
        liste.push_back(e);
    redKonz(art, liste);
    return eigenschaftenCache.emplace(art, std::move(liste)).first->second;
}

bool XMLAusgabeKonverter::Lauf::isInher(Fachobjekt const* objekt)
{
    Objektart const* schluessel = objekt->GibObjektart();
    if (schluessel->GibName() == XMLAdapter::m_str_Strecke_SO && strecke != nullptr)
        schluessel = strecke;
    auto const it = inherCache.find(schluessel);
    if (it != inherCache.end())
        return it->second;
    bool ergebnis = false;
    for (Objektart const* basis : {historisch, punktobjekt, streckenobjekt, bereichsobjekt})
        if (basis != nullptr && Fachobjekt::PruefeTyp(objekt, basis)) {
            ergebnis = true;
            break;
        }
    inherCache[schluessel] = ergebnis;
    return ergebnis;
}

void XMLAusgabeKonverter::Lauf::Konkordanz(Fachobjekt* objekt, Text const& klasse, Text const& schluessel)
{
    if (w.m_eSortierung != sort_normiert || objekt == nullptr || w.m_pKonkordanz == nullptr)
        return;
    Text const id = objekt->ObjektIdErfragen();
    if (id.size() == 0)
        return;
    Text const& s = w.m_strKonkordanzTrenner;
    Text const& q = w.m_strKonkordanzQuote;
    w.m_pKonkordanz->SchreibeZeile(q + id + q + s + q + id + q + s + klasse + s + q + schluessel + q);
}

Text XMLAusgabeKonverter::Lauf::transformKey(Fachobjekt const* objekt, Text const& schluessel, bool flagge)
{
    std::string ergebnis;
    if (objekt != nullptr)
        ergebnis = objekt->KlassennamenErfragen(false).AlsString() + ".";
    std::string const& s = *schluessel;
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char const c = static_cast<unsigned char>(s[i]);
        if (c == '-' || c == '.')
            ergebnis += i == 0 ? '_' : static_cast<char>(c);
        else if (c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            ergebnis += static_cast<char>(c);
        else if (c >= '0' && c <= '9') {
            if (i == 0 && !flagge)
                ergebnis += '_';
            ergebnis += static_cast<char>(c);
        } else if (c == 196)
            ergebnis += "Ae";
        else if (c == 214)
            ergebnis += "Oe";
        else if (c == 220)
            ergebnis += "Ue";
        else if (c == 228)
            ergebnis += "ae";
        else if (c == 246)
            ergebnis += "oe";
        else if (c == 252)
            ergebnis += "ue";
        else if (c == 223)
            ergebnis += "ss";
        else
            ergebnis += '_';
    }
    return Text(ergebnis);
}

// ------------------------------------------------------------------ identifiers and references

Text XMLAusgabeKonverter::Lauf::getXMLId(Fachobjekt* objekt, char marker)
{
    PasIdentifizierer const handle(objekt);
    Text start;
    if (w.m_bLokaleXMLIdVerwenden) {
        auto const it = lokaleIds.find(handle);
        if (it != lokaleIds.end())
            start = it->second;
    } else {
        start = objekt->ObjektIdErfragen();
        if (start.size() == 0) {
            auto const it = neueIds.find(handle);
            if (it != neueIds.end())
                start = it->second;
        }
    }
    Objektart const* art = objekt->GibObjektart();
    Text id;
    if (art->IstSchluesseltabelle()) {
        Text schluessel;
        Text const name = XMLAdapter::KennungPropZuKeytable(art);
        AnyWert const* wert = objekt->HatEigenschaft(name) ? objekt->GibInhalt(name) : nullptr;
        if (wert != nullptr && !wert->IstUnbelegt() &&
            (wert->GibTyp() == typ_integer || wert->GibTyp() == typ_string)) {
            schluessel = wert->GibTyp() == typ_integer ? AlsText(wert->GibAnfangswert<int>())
                                                       : wert->GibAnfangswert<Text>();
            if (wert->IstMehrwertig())
                w.Fehler(Text(M::kKennungIn) + schluessel +
                             Text(wert->GibAggregation() == agg_menge ? M::kStecktMenge : M::kSteckListe) +
                             AlsText(static_cast<int>(wert->GibAnzahl())) + Text(M::kElementeFuer) +
                             art->GibName(),
                         objekt, mt_fehler, M::kSchluesselExport);
        }
        id = transformKey(objekt, schluessel, true);
    } else if (objekt->IstReferenz()) {
        Text const praefix = Umgebung::GibURNPraefix();
        id = start.AlsString().rfind(praefix.AlsString(), 0) == 0 ? start : praefix + start;
    } else {
        id = transformKey(nullptr, start, false);
    }
    if (id.size() == 0) {
        Text name = objekt->KlassennamenErfragen(false);
        if (name == XMLAdapter::m_str_Strecke_SO)
            name = XMLAdapter::m_str_Strecke;
        int& zaehler = idZaehler[name];
        Text kandidat;
        do {
            kandidat = name + Text(".") + AlsText(++zaehler);
        } while (w.m_pDatenbestand->ObjektFinden(kandidat) != nullptr || neueIdTexte.count(kandidat) != 0);
        id = kandidat;
        if (w.m_bLokaleXMLIdVerwenden) {
            lokaleIds.emplace(handle, id);
        } else {
            neueIds.emplace(handle, id);
            neueIdTexte.insert(id);
        }
    }
    if (marker == 0 || objekt->IstReferenz())
        return id;
    if (!contained(objekt) || w.m_bUrnExtern)
        return w.m_pAdapter->UrnErfragen(objekt);
    return w.m_pAdapter->ResourceIdentifierErfragen() + Text(std::string(1, marker)) + id;
}

namespace {

// A single text value.
bool EinText(AnyWert const* wert)
{
    return wert != nullptr && wert->GibTyp() == typ_string && !wert->IstMehrwertig() && !wert->IstUnbelegt();
}

} // namespace

AnyWert const* XMLAusgabeKonverter::Lauf::Symbolkennung(Fachobjekt* symbol)
{
    auto wert = [symbol](char const* name) -> AnyWert const* {
        Text const n(name);
        return symbol->HatEigenschaft(n) ? symbol->GibInhalt(n) : nullptr;
    };
    Version const& v = *symbol->GibObjektart()->GibVersion();
    // Document symbols of 1.009 to 1.011 carry their key as file reference or URI.
    if (symbol->GibObjektart()->GibName() == Text("Dokument_Symbol") && Vergleiche(v, 1, 9) >= 0 &&
        Vergleiche(v, 1, 12) < 0) {
        AnyWert const* aktenzeichen = wert("Kennung_Aktenzeichen");
        return EinText(aktenzeichen) ? aktenzeichen : wert("Kennung_URI");
    }
    return wert("Kennung");
}

void XMLAusgabeKonverter::Lauf::putXMLRef(Fachobjekt* ziel, Text const& eigenschaft, Tag* parent,
                                         Auswahl const* auswahl)
{
    std::string const name = P + eigenschaft.AlsString();
    Objektart const* art = ziel->GibObjektart();
    Text klasse = ziel->KlassennamenErfragen(false);
    if (klasse == XMLAdapter::m_str_Strecke_SO)
        klasse = XMLAdapter::m_str_Strecke;
    bool const isoliert = w.m_bObjektMengeIsolieren && !contained(ziel);

    AnyWert const* symbolKennung = nullptr;
    if (art->IstSymbol()) {
        // A symbol names the class it stands for in its key ("prefix:Class.rest").
        symbolKennung = Symbolkennung(ziel);
        klasse = Text();
        if (EinText(symbolKennung)) {
            Text k = symbolKennung->Gib<Text>();
            XMLAdapter::Split(k);
            std::string s = k.AlsString();
            s = s.substr(0, s.find('.'));
            // Looked up without making a type for every name the data brings.
            Objektart const* bekannt = s.empty() ? nullptr : Objektart::Suche(Text(s), art->GibVersion());
            if (bekannt != nullptr && bekannt->GibOID() != -1)
                klasse = Text(s);
        }
    }
    if (art->GibVersion()->GibModellierung() != 0 && ziel->IstReferenz() && art->HatFachkennung()) {
        AnyWert const* fk = ziel->HatEigenschaft(XMLAdapter::m_str_Fachkennung) ? ziel->GibInhalt(XMLAdapter::m_str_Fachkennung)
                                                                                : nullptr;
        if (EinText(fk) && fk->Gib<Text>().size() != 0 && fk->Gib<Text>().AlsString().find('?') == std::string::npos) {
            Tag* e = new Tag(name, Transscribiert(fk->Gib<Text>()));
            parent->adoptChild(e);
            e->addAttribute(XMLAdapter::m_str_Objektklasse.AlsString(), klasse.AlsString());
            return;
        }
    }

    if (art->IstSymbol() && !w.m_bUrnExtern) {
        AnyWert const* wert = symbolKennung;
        std::string k = klasse.AlsString();
        if (k.empty()) {
            k = art->GibName().AlsString();
            if (k == "Dokument_Symbol")
                k = "Dokument";
            else if (k.size() > 7 && k.compare(k.size() - 7, 7, "_Symbol") == 0)
                k.resize(k.size() - 7);
        }
        if (EinText(wert)) {
            Tag* e = new Tag(name, Transscribiert(wert->Gib<Text>()));
            parent->adoptChild(e);
            e->addAttribute(XMLAdapter::m_str_Objektklasse.AlsString(), k);
            perKennung.insert(PasIdentifizierer(ziel));
        } else {
            Text const t = Text(M::kKennungFehlt) + Text(k);
            parent->adoptChild(new Tag("", t.AlsString()));
            w.Fehler(t, ziel, mt_fehler, M::kSchluesselExport);
        }
        return;
    }
    if (art->IstSchluesseltabelle() || art->IstAufzaehlung()) {
        Tag* e = new Tag(name);
        parent->adoptChild(e);
        bool verweis = !w.m_bSchluesseltabellenEinbetten;
        if (w.m_bSchluesseltabellenEinbetten && art->GibVersion()->GibModellierung() != 0) {
            Text const kn = XMLAdapter::KennungPropZuKeytable(art);
            AnyWert const* wert = ziel->HatEigenschaft(kn) ? ziel->GibInhalt(kn) : nullptr;
            if (wert != nullptr && !wert->IstMehrwertig() && !wert->IstUnbelegt() &&
                (wert->GibTyp() == typ_integer || wert->GibTyp() == typ_string)) {
                e->addText(wert->GibTyp() == typ_integer ? AlsText(wert->Gib<int>()).AlsString()
                                                         : Transscribiert(wert->Gib<Text>()));
                return;
            }
            schluesselwerte.insert(PasIdentifizierer(ziel));
            verweis = true;
        }
        if (!w.m_bSchluesseltabellenEinbetten || art->GibVersion()->GibModellierung() == 0) {
            if (Vergleiche(*art->GibVersion(), 1, 13) >= 0) {
                putXML(ziel, e, true, auswahl);
            } else {
                Tag* k = new Tag(P + art->GibName().AlsString());
                e->adoptChild(k);
                Text const ln = Langtextname(art);
                AnyWert const* lt = ziel->HatEigenschaft(ln) ? ziel->GibInhalt(ln) : nullptr;
                if (lt != nullptr && lt->GibTyp() == typ_string && !lt->IstMehrwertig() && !lt->IstUnbelegt())
                    k->adoptChild(new Tag(langtext, Transscribiert(lt->Gib<Text>())));
                if (art->IstSchluesseltabelle()) {
                    Text const kn = XMLAdapter::KennungPropZuKeytable(art);
                    AnyWert const* kw = ziel->HatEigenschaft(kn) ? ziel->GibInhalt(kn) : nullptr;
                    std::string text;
                    if (kw != nullptr && !kw->IstMehrwertig() && !kw->IstUnbelegt())
                        text = kw->GibTyp() == typ_integer  ? AlsText(kw->Gib<int>()).AlsString()
                               : kw->GibTyp() == typ_string ? Transscribiert(kw->Gib<Text>())
                                                            : std::string();
                    k->adoptChild(new Tag(kennung, text));
                } else {
                    k->adoptChild(new Tag("", M::kAufzaehlungOhneKennung));
                    k->adoptChild(new Tag(kennung));
                }
            }
        }
        if (isoliert)
            return;
        if (verweis)
            e->addAttribute(href, getXMLId(ziel, '#').AlsString());
        return;
    }
    if (isoliert)
        return;
    Tag* e = new Tag(name);
    parent->adoptChild(e);
    e->addAttribute(href, getXMLId(ziel, '#').AlsString());
    if (!repGeo(ziel))
        e->addAttribute(XMLAdapter::m_str_Objektklasse.AlsString(), klasse.AlsString());
}

void XMLAusgabeKonverter::Lauf::putXMLK(Fachobjekt* eintrag)
{
    Objektart const* art = eintrag->GibObjektart();
    Text const typ = art->GibName();
    if (typ == Text("tangentialer_Anschluss") || typ == Text("Linienfunktion"))
        return;
    bool const tabelle = art->IstSchluesseltabelle();
    Text const kn = XMLAdapter::KennungPropZuKeytable(art);
    Text const ln = Langtextname(art);
    Text const rohname = tabelle ? kn : ln;
    AnyWert const* roh = eintrag->HatEigenschaft(rohname) ? eintrag->GibInhalt(rohname) : nullptr;
    Text schluessel(" ");
    if (roh != nullptr && !roh->IstUnbelegt()) {
        if (roh->GibTyp() == typ_string)
            schluessel = roh->GibAnfangswert<Text>();
        else if (roh->GibTyp() == typ_integer)
            schluessel = AlsText(roh->GibAnfangswert<int>());
        else
            schluessel = AlsText(roh->Gib<int>());
    }
    Text const id = transformKey(eintrag, schluessel, tabelle);
    // Written once per document: skipped only when written already or when
    // another object holds the identifier, so that a rewritten document keeps
    // its key tables. The entry takes the identifier when the document is done.
    Fachobjekt const* halter = w.m_pDatenbestand->ObjektFinden(id);
    if (halter != nullptr && halter != eintrag)
        return;
    for (auto const& [h, t] : schluesselIds)
        if (t == id)
            return;
    schluesselIds.emplace_back(PasIdentifizierer(eintrag), id);

    Tag wurzel(schluesselMitglied);
    Tag* e = new Tag(P + typ.AlsString());
    wurzel.adoptChild(e);
    e->addAttribute("id", id.AlsString());
    AnyWert const* lt = eintrag->HatEigenschaft(ln) ? eintrag->GibInhalt(ln) : nullptr;
    if (lt != nullptr && lt->GibTyp() == typ_string && !lt->IstMehrwertig() && !lt->IstUnbelegt())
        e->adoptChild(new Tag(langtext, Transscribiert(lt->Gib<Text>())));
    if (tabelle) {
        e->adoptChild(new Tag(kennung, Transscribiert(schluessel)));
    } else {
        e->adoptChild(new Tag("", M::kAufzaehlungOhneKennung));
        e->adoptChild(new Tag(kennung));
    }
    Schreibe(wurzel);
}

// ------------------------------------------------------------------ the member

Text const* XMLAusgabeKonverter::Lauf::AlteAbschnittsart(Fachobjekt const* objekt, Text const& eigenschaft)
{
    if (!isInher(objekt))
        return nullptr;
    if (eigenschaft == XMLAdapter::m_str_hat_Strecke)
        return &XMLAdapter::m_str_Teilabschnitt_SO;
    if (eigenschaft == XMLAdapter::m_str_enthaelt_Netzbereichskomp &&
        Vergleiche(*objekt->GibObjektart()->GibVersion(), 1, 12) < 0)
        return &XMLAdapter::m_str_Teilabschnitt_NB;
    return nullptr;
}

void XMLAusgabeKonverter::Lauf::putAlteKomponente(Fachobjekt* ziel, Text const& eigenschaft,
                                                  Text const& abschnittsart, Tag* element, Auswahl const* auswahl)
{
    Text const art = ziel->GibObjektart()->GibName();
    bool const strecke = eigenschaft == XMLAdapter::m_str_hat_Strecke;
    if (art == abschnittsart) {
        Tag* kind = new Tag(P + (strecke ? XMLAdapter::m_str_hat_Teilabschnitt : XMLAdapter::m_str_enthaelt_Teilabschnitt)
                                    .AlsString());
        element->adoptChild(kind);
        putXML(ziel, kind, true, auswahl);
    } else if (strecke) {
        putXMLRef(ziel, eigenschaft, element, auswahl);
    } else {
        bool const istStrecke = art == XMLAdapter::m_str_Strecke || art == XMLAdapter::m_str_Strecke_SO;
        putXMLRef(ziel, istStrecke ? XMLAdapter::m_str_enthaelt_Strecke : XMLAdapter::m_str_enthaelt_Netzbereich,
                  element, auswahl);
    }
}

bool XMLAusgabeKonverter::Lauf::GeometrieOderSymbol(Objektart const* art)
{
    return art->IstGeometriemodell() || IstGeoKlasse(art) || art->IstSymbol();
}

void XMLAusgabeKonverter::Lauf::ImOrt(std::vector<PasIdentifizierer> const& ziele)
{
    std::vector<PasIdentifizierer> offen(ziele);
    std::vector<PasIdentifizierer> weiter;
    while (!offen.empty()) {
        PasIdentifizierer const h = offen.back();
        offen.pop_back();
        Fachobjekt* o = h;
        if (o == nullptr || !imOrt.insert(h).second)
            continue;
        // Only forward relations: the inverse ones lead back to the objects
        // the geometry stands for (the member, a node's edges).
        for (Eigenschaft const* e : Eigenschaften(o->GibObjektart())) {
            if (e == nullptr || e->GibTyp() != typ_fachobjekt || e->IstInvers() || !o->HatEigenschaft(e->GibName()))
                continue;
            AnyWert const* wert = o->GibInhalt(e->GibName());
            if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
                continue;
            weiter.clear();
            AlleZiele(wert, weiter);
            for (PasIdentifizierer const& z : weiter) {
                Fachobjekt const* t = z;
                if (t != nullptr && !t->GibObjektart()->IstSymbol() && GeometrieOderSymbol(t->GibObjektart()))
                    offen.push_back(z);
            }
        }
    }
}

bool XMLAusgabeKonverter::Lauf::IstGeoKlasse(Objektart const* art)
{
    auto const it = geoKlasseCache.find(art);
    if (it != geoKlasseCache.end())
        return it->second;
    bool geo = false;
    if (art->GibVersion()->IstVIAKATFachmodell())
        for (char const* name : Schemaname::kGeoKlassen)
            geo = geo || art->GibName() == Text(name);
    geoKlasseCache[art] = geo;
    return geo;
}

namespace {

// The geometry properties of the EXPRESS-modelled versions by kind (point to
// volume), and the relations they stand in for when those are unset.
char const* const kGeoNamen[] = {"GeoPunkt", "GeoLinie", "GeoFlaeche", "GeoVolumen"};
char const* const kDargestellt[] = {"dargestellt_von_Punkt", "dargestellt_von_Linie",
                                    "dargestellt_von_Flaeche", "dargestellt_von_Volumen"};

} // namespace

// One call of putXML: one domain object as one element. The stages run in a
// fixed order (Fuehre): whether the object is written here at all, the
// element with its identifier and name, the sweeps its type asks for, and the
// properties in schema order, each one an Eigenschaftsausgabe. Lives on the
// stack for one call; the element it makes belongs to the parent. The stages
// called once per call or per property are defined inline: compiled into
// their caller, they cost the member walk no more than one function did.
struct XMLAusgabeKonverter::Lauf::Objektausgabe {
    Objektausgabe(Lauf& lauf, Fachobjekt* objekt, Tag* parent, bool eingebettet, Auswahl const* auswahl);

    // The stages in their order.
    void Fuehre();

    // ------------------------------------------------------------ stages
    // Points, lines and their positions go out inside the geometry of the
    // objects that name them, symbols as the keys of the references to them;
    // as members of their own only where nothing holds them (FreieMitglieder).
    // Conceptual types go out nested only. False: nothing is written.
    bool Schreibt();
    // The element under the parent, with its identifier and its name.
    void Eroeffne();
    // The sweeps over the properties: those an EXPRESS-modelled type inherits
    // from the history and network types go first. A section before 1.012
    // writes its stations and distances instead (no sweep).
    void WaehleDurchgaenge();
    void SchreibeEigenschaften();

    // ------------------------------------------------------------ one property
    // The property at that place in one sweep. One value that cannot be
    // written is reported and skipped; the member and the document go on.
    void Schreibe(std::size_t stelle, int sweep);
    // Whether the sweep writes the property; it is then done at each of its
    // places.
    bool ImDurchgang(std::size_t stelle, int sweep, Eigenschaft const* e, Text const& ename);
    // Without UML modelling, geometry and coordinate properties go out with
    // the geometry (false), and an unset "dargestellt_von_..." relation takes
    // the geometry property of its kind (ersatz, of the kind geoArt).
    bool Ersatz(Eigenschaft const* e, Text const& ename, AnyWert const*& ersatz, int& geoArt) const;
    // A nested road point or section is named by its network class: the
    // documents of the older network model know no other element for it.
    std::string Netzname() const;

    // ------------------------------------------------------------ the call's inputs
    Lauf& lauf;
    Fachobjekt* const objekt;
    Tag* const parent;
    bool const eingebettet;
    Auswahl const* const auswahl;
    Objektart const* const art;

    // ------------------------------------------------------------ the call's state
    Version const* tv = nullptr;
    Text klasse;
    bool benannt = false;
    Tag* element = nullptr;
    std::vector<Eigenschaft const*> const* eigenschaften = nullptr;
    // Pending properties by position; a property listed twice is written at
    // its first place.
    std::vector<char> erledigt;
    int durchgaenge = 3;
    bool umlTyp = false;
    bool erben = false;
    bool netzPunkt = false, netzStrecke = false, netzBereich = false;
};

// One property of a member in one sweep: its value (or the geometry that
// stands in for it), each element in the written form of its type, the
// placeholders of missing values and the cardinality comments. The stages run
// in a fixed order (Fuehre). Lives on the stack for one property.
struct XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe {
    Eigenschaftsausgabe(Objektausgabe& objektausgabe, Eigenschaft const* eigenschaft,
                        Text const& eigenschaftsname, AnyWert const* ersatzwert, int geometrieart);

    // The stages in their order.
    void Fuehre();

    // ------------------------------------------------------------ stages
    // The value as the dates of the write select it, and the objects its UML
    // geometry is taken from.
    void Hole();
    // No value: the comment and the placeholders of a mandatory property;
    // true then.
    bool Fehlt();
    // Each element in the written form of its type; false when the count is
    // not to be checked.
    bool SchreibeWerte();
    // Too few values: comment and placeholders; too many: comment.
    void PruefeAnzahl();

    // ------------------------------------------------------------ the kinds of value
    // Doubles and floats with their decimal places.
    void Zahlen(eTyp typ);
    // Decimal places: the property's (or its profile's) length; none given
    // keeps the environment's, a length of 0 with a minimum length means no
    // decimals at all.
    unsigned int Nachkommastellen() const;
    void Datumswert();
    // The partners, nested or as references; false when the count is not to
    // be checked.
    bool Relationen();
    void Geometriewert();

    // ------------------------------------------------------------ helpers
    // The count allows one more element.
    bool Darf() const { return maximum == kUnbegrenzt || maximum > geschrieben; }
    // The conversion's text of one value (the property's value itself when
    // single); a failure on a mandatory property is noted on the object, and
    // the text is written either way.
    Text Konvertiert(AnyWert const* einzeln);
    template <class W>
    Text Umgewandelt(W v);
    // Placeholders for missing values; unset is the case of a property
    // without any value (as against too few values).
    void Fehlend(unsigned int anzahl, bool unbelegt);
    // The text as a comment in the element and as an error of the object.
    void Vermerke(Text const& t, char const* schluessel);

    // ------------------------------------------------------------ the property's inputs
    Objektausgabe& o;
    Lauf& lauf;
    Fachobjekt* const objekt;
    Tag* const element;
    Eigenschaft const* const e;
    Text const& ename;
    // The geometry property that stands in for the value (Objektausgabe::Ersatz).
    AnyWert const* const ersatz;
    int const geoArt;
    std::string const uom;
    // The catalogue's value-to-text conversion of day, month, year and date properties.
    Eigenschaft::Wertformat const* const format;
    std::string const name;

    // ------------------------------------------------------------ the property's state
    AnyWert const* wert = nullptr;
    bool gesetzt = false;
    UmlQuellwert quelle;
    unsigned int minimum = 0, maximum = 0;
    unsigned int geschrieben = 0;
};

void XMLAusgabeKonverter::Lauf::putXML(Fachobjekt* objekt, Tag* parent, bool eingebettet,
                                       Auswahl const* auswahl)
{
    Objektausgabe ausgabe(*this, objekt, parent, eingebettet, auswahl);
    ausgabe.Fuehre();
}

inline XMLAusgabeKonverter::Lauf::Objektausgabe::Objektausgabe(Lauf& l, Fachobjekt* o, Tag* p,
                                                               bool eingebettet_, Auswahl const* a)
    : lauf(l), objekt(o), parent(p), eingebettet(eingebettet_), auswahl(a), art(o->GibObjektart())
{
}

inline void XMLAusgabeKonverter::Lauf::Objektausgabe::Fuehre()
{
    if (!Schreibt())
        return;
    Eroeffne();
    eigenschaften = &lauf.Eigenschaften(art);
    erledigt.assign(eigenschaften->size(), 0);
    WaehleDurchgaenge();
    SchreibeEigenschaften();
}

// ------------------------------------------------------------------ stages of a member

inline bool XMLAusgabeKonverter::Lauf::Objektausgabe::Schreibt()
{
    bool const frei = std::exchange(lauf.freiesMitglied, false) && !eingebettet;
    if ((!frei && lauf.GeometrieOderSymbol(art)) || !art->IstKonfiguriert() || art->IstAbstrakt())
        return false;
    tv = art->GibVersion();
    klasse = objekt->KlassennamenErfragen(false);
    if (klasse == XMLAdapter::m_str_Strecke_SO)
        klasse = XMLAdapter::m_str_Strecke;
    benannt = !art->IstKonzeptionell();
    if (art->IstKonzeptionell() && !eingebettet) {
        if (klasse == Text("Teilabschnitt_IdNT") && Vergleiche(*tv, 1, 12) < 0)
            benannt = true;
        else
            return false;
    }
    return true;
}

inline void XMLAusgabeKonverter::Lauf::Objektausgabe::Eroeffne()
{
    if (!benannt) {
        element = new Tag(Netzname());
        parent->adoptChild(element);
        return;
    }
    element = new Tag(eingebettet && Vergleiche(*tv, 1, 12) < 0 ? Netzname() : lauf.P + klasse.AlsString());
    parent->adoptChild(element);
    Text id = lauf.getXMLId(objekt, 0);
    if (id.size() != 0 && id.AlsString().back() == '?') {
        std::string s = id.AlsString();
        s.back() = '_';
        id = Text(s);
    }
    // An entry in a reference links the member the key tables' step writes
    // of it, which carries the identifier; the entry in place is its copy.
    bool const verlinkt = eingebettet && (art->IstSchluesseltabelle() ||
                                          (art->IstAufzaehlung() && !lauf.w.m_bSchluesseltabellenEinbetten));
    if (art->IstSchluesseltabelle() && Vergleiche(*tv, 1, 15) < 0) {
        if (!eingebettet)
            element->addAttribute("id", id.AlsString());
    } else if (!verlinkt) {
        element->addAttribute(lauf.gmlId, id.AlsString());
    }
    if (!art->IstSchluesseltabelle() && art->HatFachkennung()) {
        Text const k = objekt->KennungErfragen(Heute(), 0);
        if (k.size() != 0 && k.AlsString().find('?') == std::string::npos)
            element->adoptChild(new Tag(lauf.gmlName, lauf.Transscribiert(k)));
    }
}

inline void XMLAusgabeKonverter::Lauf::Objektausgabe::WaehleDurchgaenge()
{
    umlTyp = tv->GibModellierung() != 0;
    if (umlTyp) {
        durchgaenge = 1;
    } else if (lauf.teilabschnitt != nullptr && Vergleiche(*tv, 1, 12) < 0 &&
               klasse != Text("Teilabschnitt_IdNT") && Fachobjekt::PruefeTyp(objekt, lauf.teilabschnitt)) {
        // The section's stations and distances stand for all its properties.
        lauf.putTA(objekt, element);
        durchgaenge = 0;
    } else {
        erben = lauf.isInher(objekt);
        Objektart const* netz = art->GibNetzbezug() != nullptr ? art->GibNetzbezug() : art;
        std::string const nn = netz->GibName().AlsString();
        netzPunkt = nn == "Punktobjekt";
        netzStrecke = nn == "Streckenobjekt";
        netzBereich = nn == "Bereichsobjekt";
    }
}

inline void XMLAusgabeKonverter::Lauf::Objektausgabe::SchreibeEigenschaften()
{
    for (int sweep = durchgaenge - 1; sweep >= 0; --sweep)
        for (std::size_t stelle = 0; stelle < eigenschaften->size(); ++stelle)
            Schreibe(stelle, sweep);
}

std::string XMLAusgabeKonverter::Lauf::Objektausgabe::Netzname() const
{
    return Fachobjekt::PruefeTyp(objekt, XMLAdapter::m_str_Strassenpunkt) ? lauf.P + "Strassenpunkt"
        : Fachobjekt::PruefeTyp(objekt, XMLAdapter::m_str_Teilabschnitt)  ? lauf.P + "Teilabschnitt"
                                                                          : lauf.P + klasse.AlsString();
}

// ------------------------------------------------------------------ one property of a member

void XMLAusgabeKonverter::Lauf::Objektausgabe::Schreibe(std::size_t stelle, int sweep)
{
    Eigenschaft const* e = (*eigenschaften)[stelle];
    try {
        if (e == nullptr || e->IstKuenstlich() || erledigt[stelle] != 0)
            return;
        Text const ename = e->GibName();
        if (!ImDurchgang(stelle, sweep, e, ename))
            return;
        AnyWert const* ersatz = nullptr;
        int geoArt = -1;
        if (!umlTyp && !Ersatz(e, ename, ersatz, geoArt))
            return;
        Eigenschaftsausgabe ausgabe(*this, e, ename, ersatz, geoArt);
        ausgabe.Fuehre();
    } catch (Ausnahme const& a) {
        Text const t = Text(M::kUngueltigerWert) + (e != nullptr ? e->GibName() : Text()) + Text(": ") +
            a.GibMeldungstext();
        element->adoptChild(new Tag("", t.AlsString()));
        lauf.w.Fehler(t, objekt, mt_fehler, M::kSchluesselExport);
    }
}

inline bool XMLAusgabeKonverter::Lauf::Objektausgabe::ImDurchgang(std::size_t stelle, int sweep,
                                                                  Eigenschaft const* e, Text const& ename)
{
    bool geerbt = false, historischE = false;
    if (erben) {
        auto stammtAus = [&](Objektart const* basis) {
            if (basis == nullptr)
                return false;
            unsigned int index = 0;
            Eigenschaft const* b = basis->FindeEigenschaft(ename, index);
            return b != nullptr && b->GibHerkunft() == basis;
        };
        if (stammtAus(lauf.historisch)) {
            geerbt = historischE = true;
        } else if ((netzPunkt && stammtAus(lauf.punktobjekt)) ||
                   (netzStrecke && stammtAus(lauf.streckenobjekt)) ||
                   (netzBereich && stammtAus(lauf.bereichsobjekt))) {
            geerbt = true;
        }
    }
    if ((sweep > 0 && !geerbt) || (sweep > 1 && historischE) || (sweep == 0 && geerbt && durchgaenge > 1))
        return false;
    // Through plain pointers: a store of a char may alias the vectors' own
    // fields, which would be read again at every step.
    Eigenschaft const* const* const liste = eigenschaften->data();
    std::size_t const anzahl = eigenschaften->size();
    char* const fertig = erledigt.data();
    for (std::size_t k = stelle; k < anzahl; ++k)
        if (liste[k] == e)
            fertig[k] = 1;
    return true;
}

inline bool XMLAusgabeKonverter::Lauf::Objektausgabe::Ersatz(Eigenschaft const* e, Text const& ename,
                                                             AnyWert const*& ersatz, int& geoArt) const
{
    if (e->GibTyp() == typ_geometrie || e->GibTyp() == typ_koordinate)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (ename != Text(kDargestellt[i]))
            continue;
        AnyWert const* dargestellt = objekt->GibInhalt(ename);
        if (dargestellt->IstUnbelegt()) {
            Text const geo(kGeoNamen[i]);
            unsigned int index = 0;
            if (art->FindeEigenschaft(geo, index) != nullptr)
                ersatz = objekt->GibInhalt(geo);
            geoArt = i;
        }
    }
    return true;
}

inline XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Eigenschaftsausgabe(Objektausgabe& objektausgabe,
                                                                           Eigenschaft const* eigenschaft,
                                                                           Text const& eigenschaftsname,
                                                                           AnyWert const* ersatzwert,
                                                                           int geometrieart)
    : o(objektausgabe),
      lauf(objektausgabe.lauf),
      objekt(objektausgabe.objekt),
      element(objektausgabe.element),
      e(eigenschaft),
      ename(eigenschaftsname),
      ersatz(ersatzwert),
      geoArt(geometrieart),
      uom(objektausgabe.umlTyp ? eigenschaft->GibUom().AlsString() : std::string()),
      format(eigenschaft->GibWertformat()),
      name(objektausgabe.lauf.P + eigenschaftsname.AlsString())
{
}

inline void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Fuehre()
{
    Hole();
    if (Fehlt())
        return;
    if (SchreibeWerte())
        PruefeAnzahl();
}

// ------------------------------------------------------------------ stages of a property

inline void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Hole()
{
    Fachobjekt::E_Eigenschaft(objekt, ename, wert, gesetzt, lauf.w.m_datVon, lauf.w.m_datBis);
    if (ersatz != nullptr && !ersatz->IstUnbelegt() && ersatz->GibTyp() == typ_geometrie) {
        wert = ersatz;
        gesetzt = true;
    }
    if (o.umlTyp && gesetzt) {
        lauf.UmlQuelle(objekt, e, wert, quelle);
        if (quelle.quellWert != nullptr) {
            std::vector<PasIdentifizierer> quellen;
            AlleZiele(quelle.quellWert, quellen);
            lauf.ImOrt(quellen);
        }
    }
    auto const kard = e->GibKardinalitaet();
    minimum = kard.first;
    maximum = kard.second;
}

inline bool XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Fehlt()
{
    bool const ohneGeometrie =
        quelle.quellObjekt != nullptr && !quelle.gebaut && wert->GibTyp() != typ_geometrie;
    if (wert != nullptr && gesetzt && !wert->IstUnbelegt() && !ohneGeometrie)
        return false;
    if (e->IstOptional() || minimum == 0 || o.art->IstVereinigungstyp())
        return true;
    Vermerke(Text(M::kEigenschaft) + ename + Text(M::kFehlt), M::kSchluesselExport);
    Fehlend(minimum, true);
    return true;
}

inline bool XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::SchreibeWerte()
{
    eTyp const typ = quelle.gebaut ? typ_geometrie : wert->GibTyp();
    switch (typ) {
    case typ_leer:
        Vermerke(Text(M::kKeinTyp) + ename, M::kSchluesselExport);
        return false;
    case typ_integer:
        Elemente<int>(wert, [&](int v) {
            if (Darf())
                lauf.Wertelement(element, name, (format ? Umgewandelt(v) : AlsText(v)).AlsString(), uom);
            ++geschrieben;
        });
        return true;
    case typ_longinteger:
        Elemente<unsigned long long>(wert, [&](unsigned long long v) {
            if (Darf())
                lauf.Wertelement(element, name, (format ? Umgewandelt(v) : AlsText(v)).AlsString(), uom);
            ++geschrieben;
        });
        return true;
    case typ_double:
    case typ_float:
        Zahlen(typ);
        return true;
    case typ_boolean:
        Elemente<bool>(wert, [&](bool v) {
            if (Darf())
                lauf.Wertelement(element, name, format ? Umgewandelt(v).AlsString() : v ? "1" : "0", uom);
            ++geschrieben;
        });
        return true;
    case typ_datum:
        Datumswert();
        return true;
    case typ_koordinate:
        Vermerke(Text(M::kKoordTyp) + ename, M::kSchluesselExport);
        return false;
    case typ_string:
        Elemente<Text>(wert, [&](Text const& v) {
            if (Darf())
                lauf.Wertelement(element, name, lauf.Transscribiert(format ? Umgewandelt(v) : v), uom);
            ++geschrieben;
        });
        return true;
    case typ_binaerdaten:
        Elemente<Binaerdaten*>(wert, [&](Binaerdaten* b) {
            if (Darf() && b != nullptr) {
                Text t;
                AusgabeKonverter::Enkodiere(ename, b->GibPuffer(), b->GibAnzahl(), t);
                element->adoptChild(new Tag(name, t.AlsString()));
            }
            ++geschrieben;
        });
        return true;
    case typ_fachobjekt:
        return Relationen();
    case typ_geometrie:
        Geometriewert();
        return true;
    default:
        return false;
    }
}

inline void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::PruefeAnzahl()
{
    if (minimum > geschrieben) {
        Vermerke(Text(M::kEigenschaft) + ename + Text(": ") +
                     AlsText(static_cast<int>(minimum - geschrieben)) + Text(M::kZuwenig),
                 M::kSchluesselKard);
        Fehlend(minimum - geschrieben, false);
    } else if (maximum != kUnbegrenzt && maximum < geschrieben) {
        Vermerke(Text(M::kEigenschaft) + ename + Text(": ") +
                     AlsText(static_cast<int>(geschrieben - maximum)) + Text(M::kZuviel),
                 M::kSchluesselKard);
    }
}

// ------------------------------------------------------------------ the kinds of value

void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Zahlen(eTyp typ)
{
    unsigned int const stellen = Nachkommastellen();
    auto schreibe = [&](auto v) {
        if (Darf())
            lauf.Wertelement(
                element, name,
                (format ? Umgewandelt(v) : AlsText(static_cast<double>(v), 0, stellen, true, true))
                    .AlsString(),
                uom);
        ++geschrieben;
    };
    if (typ == typ_double)
        Elemente<double>(wert, schreibe);
    else
        Elemente<float>(wert, schreibe);
}

unsigned int XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Nachkommastellen() const
{
    unsigned int stellen = static_cast<unsigned int>(g_nNachkommastellen);
    Profil const* profil = lauf.w.m_pDatenbestand->GibProfil();
    bool const mitProfil = profil != nullptr && lauf.w.m_bProfilPruefen;
    unsigned int laenge = mitProfil ? profil->GibLaenge(e) : e->GibLaenge();
    unsigned int laengeMin = mitProfil ? profil->GibLaengeMin(e) : e->GibLaengeMin();
    // Inside a complex property the profile's entry of the property along the
    // selection restricts it, when it has one.
    Auswahl const* auswahl = o.auswahl;
    if (mitProfil && auswahl != nullptr && !auswahl->empty()) {
        Eigenschaft const* erste = nullptr;
        std::unique_ptr<Enumerator, void (*)(Enumerator*)> eintraege(
            getPropertyEnumerator(auswahl, profil, erste), [](Enumerator* x) {
                if (x != nullptr)
                    x->Vernichte();
            });
        if (isInEnumerator(eintraege.get(), e, auswahl)) {
            laenge = profil->GibLaenge(eintraege.get());
            laengeMin = profil->GibLaengeMin(eintraege.get());
        }
    }
    if (laenge != 0 || laengeMin != 0)
        stellen = laenge;
    if (stellen > 20)
        stellen = static_cast<unsigned int>(g_nNachkommastellen);
    return stellen;
}

void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Datumswert()
{
    // Every date of a list or set, each as a single one.
    Elemente<Datum>(wert, [&](Datum const& d) {
        if (e->GibEinheit() == static_cast<eEinheitTyp>(137)) {
            Text zeit = d.GibUhrzeit();
            // The milliseconds as the fraction of the second that xs:time holds.
            if (zeit.size() != 0 && d.Millisekunde() != 0)
                zeit += Text(".") + AlsText(static_cast<unsigned long long>(d.Millisekunde()), 3, '0');
            if (zeit.size() != 0 || !e->IstOptional())
                lauf.Wertelement(element, name, zeit.AlsString(), uom);
        } else if (!(e->IstOptional() && (d.IstUnbekannt() || d.IstOffen()))) {
            // The unknown date of a mandatory property keeps its fixed text,
            // which reads back as a valid date.
            lauf.Wertelement(
                element, name,
                format != nullptr && !d.IstUnbekannt() ? Umgewandelt(d).AlsString() : Datumstext(d), uom);
            // The element is an xs:date: a time of day has no place in it.
            if (d.HatUhrzeit() && static_cast<int>(d) != Datum::kUnbekannt)
                lauf.w.Fehler(Text(M::kEigenschaft) + ename + Text(M::kDatumMitUhrzeit) + d.GibDatum(false) +
                                  Text(M::kMitUhrzeit) + d.GibUhrzeit() + Text(M::kUhrzeitAusgelassen),
                              objekt, mt_warnung, M::kSchluesselExport);
        } else if (d.IstOffen()) {
            // xs:date has no open date; an optional one is left out.
            lauf.w.Fehler(Text(M::kEigenschaft) + ename + Text(M::kOffenesDatum), objekt, mt_warnung,
                          M::kSchluesselExport);
        }
        ++geschrieben;
    });
}

bool XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Relationen()
{
    std::vector<PasIdentifizierer> ziele;
    AlleZiele(wert, ziele);
    if (ziele.empty()) {
        lauf.w.Fehler(Text(M::kEigenschaft) + ename + Text(M::kRelationNull), objekt, mt_fehler,
                      M::kSchluesselExport);
        return false;
    }
    if (wert->GibAggregation() != agg_liste && !lauf.putGeo(objekt, ziele, ename, element)) {
        lauf.ImOrt(ziele);
        return false;
    }
    // The older network model holds the sections of a route or area object in
    // place, in an element of their own; its other components are references.
    Text const* const abschnittsart = lauf.AlteAbschnittsart(objekt, ename);
    bool const alteKomponenten = wert->GibAggregation() != agg_liste && abschnittsart != nullptr;
    Auswahl tiefer = o.auswahl != nullptr ? *o.auswahl : Auswahl();
    tiefer.push_back(e);
    // A set's partners go out as its geometry does (putGeo): in the order the
    // handles of a load give, which depends on the slots the load's threads
    // took, the same data would make other documents.
    if (wert->GibAggregation() != agg_liste)
        NachNummer(ziele);
    for (PasIdentifizierer const& h : ziele) {
        if (!Darf()) {
            ++geschrieben;
            continue;
        }
        ++geschrieben;
        Fachobjekt* ziel = h;
        if (ziel == nullptr)
            continue;
        if (alteKomponenten) {
            lauf.putAlteKomponente(ziel, ename, *abschnittsart, element, o.auswahl);
            continue;
        }
        Objektart const* za = ziel->GibObjektart();
        bool konzeptionell = za->IstKonzeptionell();
        if (za->GibName() == Text("Teilabschnitt_IdNT") && Vergleiche(*za->GibVersion(), 1, 12) < 0)
            konzeptionell = false;
        if (konzeptionell) {
            if (za->IstInstanzierbar()) {
                Tag* kind = new Tag(name);
                element->adoptChild(kind);
                lauf.putXML(ziel, kind, true, &tiefer);
            }
        } else if (lauf.isRepresented(o.art, e)) {
            lauf.putXMLRef(ziel, ename, element, &tiefer);
        }
        if (element->getChildCount() > 1000)
            element->flushChildren(4, ' ', 8);
    }
    return true;
}

void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Geometriewert()
{
    Geometrie const* g = quelle.gebaut ? quelle.gebaut.get() : wert->GibAnfangswert<Geometrie*>();
    if (!quelle.gebaut && wert->IstMehrwertig() && wert->GibAnzahl() > 1)
        Vermerke(Text(M::kGeoEigenschaft) + ename +
                     Text(wert->GibAggregation() == agg_liste ? M::kIstListe : M::kIstMenge),
                 M::kSchluesselExport);
    if (g != nullptr) {
        lauf.putUmlGeo(objekt, quelle.quellObjekt, quelle.quellWert, g, e, element);
        if (wert == ersatz && Umgebung::GibEinstellung<bool>(es_Geometriefreigabe))
            lauf.freigaben.emplace_back(PasIdentifizierer(objekt), Text(kGeoNamen[geoArt < 0 ? 0 : geoArt]));
        else if (quelle.freigabe.size() != 0 && Umgebung::GibEinstellung<bool>(es_Geometriefreigabe))
            lauf.freigaben.emplace_back(PasIdentifizierer(quelle.quellObjekt), quelle.freigabe);
    }
    geschrieben = 1;
}

// ------------------------------------------------------------------ helpers of a property

Text XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Konvertiert(AnyWert const* einzeln)
{
    bool ok = false;
    Text const t = format->Schreibe(einzeln, ok);
    if (!ok && !e->IstOptional())
        objekt->Fehlermeldung(M::kSchluesselKonv, ename, Text());
    return t;
}

template <class W>
Text XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Umgewandelt(W v)
{
    if (wert != nullptr && !wert->IstMehrwertig() && wert->GibTyp() != typ_leer)
        return Konvertiert(wert);
    std::unique_ptr<AnyType, Vernichter> einzeln(AnyType::Erzeuge<W>(v));
    return Konvertiert(einzeln.get());
}

void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Fehlend(unsigned int anzahl, bool unbelegt)
{
    for (unsigned int i = 0; i < anzahl; ++i) {
        Objektart const* assoz = e->GibAssoziation();
        if (assoz != nullptr && assoz->IstKonzeptionell()) {
            Fachobjekt* instanz = assoz->GibInstanz();
            if (instanz != nullptr) {
                Tag* kind = new Tag(name);
                element->adoptChild(kind);
                lauf.putXML(instanz, kind, true, o.auswahl);
                instanz->Vernichte();
            } else if (assoz->IstInstanzierbar()) {
                lauf.w.Fehler(Text(M::kKlasseObjekt) + assoz->GibName() + Text(M::kNichtErzeugt), objekt,
                              mt_fehler, nullptr);
            }
            continue;
        }
        // The conversion takes the type's zero value; a placeholder never
        // stands for a value of its own.
        AnyWert const* const eigener = wert;
        wert = nullptr;
        switch (e->GibTyp()) {
        case typ_integer:
            lauf.Wertelement(element, name, format ? Umgewandelt(0).AlsString() : "-0", uom);
            break;
        case typ_double:
            lauf.Wertelement(element, name, format ? Umgewandelt(0.0).AlsString() : "-0", uom);
            break;
        case typ_float:
            lauf.Wertelement(element, name, format ? Umgewandelt(0.0f).AlsString() : "-0", uom);
            break;
        case typ_boolean:
            lauf.Wertelement(element, name, format ? Umgewandelt(false).AlsString() : "0", uom);
            break;
        default: {
            Tag* leer = new Tag(name);
            element->adoptChild(leer);
            // An unset relation of a UML-modelled type still names the class it expects.
            if (unbelegt && typ_fachobjekt == e->GibTyp() && assoz != nullptr &&
                assoz->GibVersion()->GibModellierung() != 0 && Vergleiche(*o.tv, 1, 12) >= 0)
                leer->addAttribute(XMLAdapter::m_str_Objektklasse.AlsString(), assoz->GibName().AlsString());
        }
        }
        wert = eigener;
    }
}

void XMLAusgabeKonverter::Lauf::Eigenschaftsausgabe::Vermerke(Text const& t, char const* schluessel)
{
    element->adoptChild(new Tag("", t.AlsString()));
    lauf.w.Fehler(t, objekt, mt_fehler, schluessel);
}

} // namespace Verdil
