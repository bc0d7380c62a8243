// The CTE writer's records: one attribute per written property of the object's
// type, each value encoded as the format prescribes, the checks of count and
// class of the values, and the auxiliary "direct_position" records that
// coordinate values are written through.

#include "CTEAusgabeKonverter.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "aggregate/AggregatKern.h"
#include "io/CTEAusgabeLauf.h"
#include "io/CTEAusgabemeldungen.h"

#include <cmath>
#include <memory>
#include <set>
#include <type_traits>

namespace Verdil {

namespace M = CTEAusgabemeldung;

namespace {

constexpr unsigned int kUnbegrenzt = 2147483647u;

// The element types whose sets and lists are walked in place.
template <class T>
constexpr bool kImBehaelter = std::is_same_v<T, int> || std::is_same_v<T, double> ||
    std::is_same_v<T, float> || std::is_same_v<T, bool> || std::is_same_v<T, Datum> ||
    std::is_same_v<T, Text> || std::is_same_v<T, Binaerdaten*>;

} // namespace

// Hands each element of the value to f, a single value as its one element;
// f answers whether to go on.
template <class T, class F>
void CTEAusgabeKonverter::Lauf::JedesElement(AnyWert const* wert, F&& f)
{
    if (!wert->IstMehrwertig()) {
        f(wert->Gib<T>());
        return;
    }
    // The container itself, in the order the enumerator walks its copy; a
    // value without one (or of another type) takes the enumerator's way.
    if constexpr (kImBehaelter<T>) {
        auto alle = [&](auto const* behaelter) {
            for (T const& element : AggregatKern::Von(*behaelter))
                if (!f(element))
                    return;
        };
        if (wert->IstGeordnet()) {
            if (Liste<T> const* liste = Fachobjekt::GibBehaelter<Liste<T>>(wert)) {
                alle(liste);
                return;
            }
        } else if (Menge<T> const* menge = Fachobjekt::GibBehaelter<Menge<T>>(wert)) {
            alle(menge);
            return;
        }
    }
    std::unique_ptr<AnyType::AnyEnumerator<T>, Vernichter> e(wert->GibEnumerator<T>());
    for (; !e->IstBeendet(); ++*e)
        if (!f(e->GibWert()))
            return;
}

std::vector<CTEAusgabeKonverter::Lauf::Attribut> const& CTEAusgabeKonverter::Lauf::Attribute(
    Objektart const* art)
{
    auto const gefunden = m_Attribute.find(art);
    if (gefunden != m_Attribute.end())
        return gefunden->second;
    // Inverse, artificial and implicit properties and switched-off extensions
    // give no attribute; a name that occurs twice is written at its first place.
    std::vector<Attribut> attribute;
    std::set<Text> namen;
    bool const erweiterungen = Umgebung::GibErweiterungen();
    bool const punkt = art->GibName() == Text(M::kDirectPosition);
    Liste<Eigenschaft const*> const alle = art->GibEigenschaften(true);
    for (Eigenschaft const* e : alle) {
        if (e == nullptr || !namen.insert(e->GibName()).second)
            continue;
        if (e->IstInvers() || e->IstKuenstlich() || e->IstImplizit() ||
            (e->IstErweiterung() && !erweiterungen))
            continue;
        auto const [minimum, maximum] = e->GibKardinalitaet();
        Text const name = e->GibName();
        int const wertindex = Fachobjekt::GibWertindex(e);
        if (wertindex >= 0 && static_cast<std::size_t>(wertindex) >= m_Gespeichert.size())
            m_Gespeichert.resize(static_cast<std::size_t>(wertindex) + 1);
        attribute.push_back({e, name, e->GibAssoziation(), minimum, maximum, e->GibTyp(), e->IstOptional(),
                             e->IstMehrwertig(), punkt && name == Text(M::kKoordinate), wertindex,
                             e->IstOptional() && (!e->IstMehrwertig() || minimum == 0)});
    }
    return m_Attribute.emplace(art, std::move(attribute)).first->second;
}

template <class F>
void CTEAusgabeKonverter::Lauf::JedeKennung(AnyWert const* wert, F&& f)
{
    if (!wert->IstMehrwertig()) {
        f(wert->Gib<PasIdentifizierer>());
        return;
    }
    if (wert->GibAnzahl() == 0)
        return;
    Fachobjekt* einzeln = nullptr;
    auto alle = [&](auto const* container) {
        if (container != nullptr)
            for (PasIdentifizierer const& kennung : *container)
                if (!f(kennung))
                    return;
    };
    if (wert->IstGeordnet()) {
        Liste<PasIdentifizierer> const* liste = nullptr;
        Fachobjekt::GibListe(wert, liste, einzeln);
        alle(liste);
    } else {
        Menge<PasIdentifizierer> const* menge = nullptr;
        Fachobjekt::GibMenge(wert, menge, einzeln);
        alle(menge);
    }
}

void CTEAusgabeKonverter::Lauf::ErfasseWerte(Fachobjekt const* objekt)
{
    if (++m_nSatzfolge == 0) {
        for (Gespeichert& g : m_Gespeichert)
            g.satz = 0;
        m_nSatzfolge = 1;
    }
    WertType const* const werte = objekt->m_pWerte;
    std::size_t const grenze = m_Gespeichert.size();
    // From the back, so that the first record of an index stays, as Suche
    // finds it.
    for (unsigned int i = objekt->m_nWerte; i-- > 0;) {
        std::size_t const index = werte[i].m_nIndex;
        if (index < grenze)
            m_Gespeichert[index] = {&werte[i].Inhalt(), m_nSatzfolge};
    }
}

AnyWert const* CTEAusgabeKonverter::Lauf::Wert(Fachobjekt const* objekt, Attribut const& attribut) const
{
    // A stored value as Gib finds it, without its pin: the record's object
    // is pinned while it is written.
    if (attribut.wertindex >= 0) {
        Gespeichert const& g = m_Gespeichert[static_cast<std::size_t>(attribut.wertindex)];
        return g.satz == m_nSatzfolge ? g.wert : nullptr;
    }
    return objekt->Gib(attribut.eigenschaft);
}

void CTEAusgabeKonverter::Lauf::SchreibeSatz(Fachobjekt* objekt, int nummer, Klasse& klasse)
{
    m_Satz.Beginne(static_cast<unsigned>(nummer), klasse.gross);
    if (klasse.attribute == nullptr)
        klasse.attribute = &Attribute(objekt->GibObjektart());
    ErfasseWerte(objekt);
    for (Attribut const& attribut : *klasse.attribute) {
        // Most attributes of a record have no value and may have none: "$"
        // at once, as addProperty writes it.
        if (attribut.darfFehlen && attribut.typ != typ_leer) {
            AnyWert const* wert = Wert(objekt, attribut);
            if (wert == nullptr || wert->GibTyp() == typ_leer) {
                m_Satz.LeerAttribut("$");
                continue;
            }
        }
        bool optional = false;
        unsigned anzahl = 0;
        if (addProperty(objekt, attribut, optional, anzahl))
            continue;
        Text const& name = attribut.name;
        if (optional || anzahl > 0)
            m_Schreiber.Fehler(Text(M::kSchreibfehler) + name + Text("."), mt_fehler);
        else
            m_Schreiber.Fehler(Text(M::kVerlangteEigenschaft) + name + Text(M::kNichtGesetzt), mt_fehler);
    }
    Ausgabe(m_Satz.Ende());
}

bool CTEAusgabeKonverter::Lauf::addProperty(Fachobjekt* objekt, Attribut const& attribut, bool& optional,
                                            unsigned& anzahl)
{
    optional = attribut.optional;
    anzahl = 0;
    Text const& name = attribut.name;
    unsigned const minimum = attribut.minimum, maximum = attribut.maximum;
    bool const mehrwertig = attribut.mehrwertig;
    auto fehler = [&](char const* ende) {
        m_Schreiber.Fehler(Text(M::kEigenschaft) + name + Text(ende), mt_fehler);
    };

    AnyWert const* wert = nullptr;
    if (attribut.typ == typ_leer) {
        Objektart const* art = objekt->GibObjektart();
        if (art == nullptr || !art->IstKonfiguriert()) {
            fehler(M::kNichtErkannt);
            return false;
        }
    } else {
        wert = Wert(objekt, attribut);
    }

    eTyp const typ = wert == nullptr ? typ_leer : wert->GibTyp();
    if (typ == typ_leer) {
        // No value: "$", with the comment unless the property may stay empty.
        m_Satz.LeerAttribut(attribut.darfFehlen ? std::string_view("$")
                                                : std::string_view(*CTEFormat::Fehlt(name)));
        return optional || (mehrwertig && minimum == 0);
    }
    m_Satz.BeginneAttribut(mehrwertig);

    bool ergebnis = true;
    // A number or the open date without a form in the format, kept for the
    // report of its element.
    bool nichtEndlich = false;
    double unendlich = 0.0;
    bool offen = false;
    auto reell = [&](std::string& ziel, double w, int stellen) {
        if (std::isfinite(w))
            return CTEFormat::addReal(ziel, w, stellen);
        nichtEndlich = true;
        unendlich = w;
        return false;
    };
    // One element: no more than the maximum, then its encoding straight into
    // the record; kodiere appends to the record and answers whether the value
    // has a form. One without is taken back and reported.
    auto element = [&](auto&& kodiere) {
        if (maximum != kUnbegrenzt && anzahl >= maximum) {
            fehler(M::kZuViele);
            ergebnis = false;
            return false;
        }
        bool const gut = kodiere(m_Satz.BeginneElement());
        m_Satz.SchliesseElement(gut);
        if (!gut && offen) {
            // The format's "$" is no element of a list: the open date is left out.
            m_Schreiber.Fehler(Text(M::kEigenschaft) + name + Text(M::kOffenesDatum), mt_warnung);
            offen = false;
        } else if (!gut && nichtEndlich) {
            m_Schreiber.Fehler(Text(M::kEigenschaft) + name + Text(M::kNichtEndlich) +
                                   AlsText(unendlich, 0u, 0u, true) + Text(M::kNichtEndlichEnde),
                               mt_fehler);
            nichtEndlich = false;
            ergebnis = false;
        } else if (!gut) {
            fehler(M::kFehlerhaft);
            ergebnis = false;
        }
        ++anzahl;
        return true;
    };
    // Every element of the value through its encoding.
    auto alle = [&](auto typ, auto&& kodiere) {
        using T = typename decltype(typ)::type;
        JedesElement<T>(
            wert, [&](T const& w) { return element([&](std::string& ziel) { return kodiere(ziel, w); }); });
    };
    switch (typ) {
    case typ_integer:
        alle(std::type_identity<int>{}, [](std::string& ziel, int w) {
            CTEFormat::addInteger(ziel, w);
            return true;
        });
        break;
    case typ_double: {
        int stellen = CTEFormat::GibWertstellen(), hoehe = stellen;
        if (attribut.koordinate) {
            // A position and its height in metres, whose digits are the others'.
            auto const system = m_Punktsysteme.find(objekt);
            stellen = CTEFormat::GibKoordinatenstellen(system != m_Punktsysteme.end() ? system->second
                                                                                      : krs_undefiniert);
            hoehe = CTEFormat::GibKoordinatenstellen();
        }
        alle(std::type_identity<double>{},
             [&](std::string& ziel, double w) { return reell(ziel, w, anzahl == 2 ? hoehe : stellen); });
        break;
    }
    case typ_float: {
        int const stellen = CTEFormat::GibWertstellen();
        alle(std::type_identity<float>{},
             [&](std::string& ziel, float w) { return reell(ziel, static_cast<double>(w), stellen); });
        break;
    }
    case typ_boolean:
        alle(std::type_identity<bool>{}, [](std::string& ziel, bool w) {
            CTEFormat::addBool(ziel, w);
            return true;
        });
        break;
    case typ_datum:
        alle(std::type_identity<Datum>{}, [&](std::string& ziel, Datum const& w) {
            if (w.IstOffen()) {
                offen = true;
                return false;
            }
            CTEFormat::addDate(ziel, w);
            // The date text of a day holds no time of day.
            if (w.HatUhrzeit() && static_cast<int>(w) != Datum::kUnbekannt)
                m_Schreiber.Fehler(Text(M::kEigenschaft) + name + Text(M::kDatumMitUhrzeit) + w.GibDatum(false) +
                                       Text(M::kMitUhrzeit) + w.GibUhrzeit() + Text(M::kUhrzeitAusgelassen),
                                   mt_warnung);
            return true;
        });
        break;
    case typ_string:
        // A single text is read in place: no copy per value.
        if (Text const* text = wert->GibEinzeltext()) {
            element([text](std::string& ziel) {
                CTEFormat::addStringL(ziel, *text);
                return true;
            });
            break;
        }
        alle(std::type_identity<Text>{}, [](std::string& ziel, Text const& w) {
            CTEFormat::addStringL(ziel, w);
            return true;
        });
        break;
    case typ_binaerdaten:
        alle(std::type_identity<Binaerdaten*>{}, [](std::string& ziel, Binaerdaten* w) {
            CTEFormat::addBinary(ziel, w != nullptr ? w->GibPuffer() : nullptr,
                                 w != nullptr ? w->GibAnzahl() : 0);
            return true;
        });
        break;
    case typ_koordinate:
        JedesElement<Koordinate>(wert, [&](Koordinate const& w) {
            return element([&](std::string& ziel) {
                // A position with a number that is not finite has no record:
                // the element is left out, as a double's is.
                double const zahlen[] = {w.X(), w.Y(),
                                         w.GibDimension() == 3 ? static_cast<double>(w.Z()) : 0.0};
                for (double zahl : zahlen)
                    if (!std::isfinite(zahl)) {
                        nichtEndlich = true;
                        unendlich = zahl;
                        return false;
                    }
                // The auxiliary object appends nothing to the record.
                Fachobjekt* punkt = Hilfsobjekt(w, name);
                return Verweis(punkt != nullptr ? FindeId(punkt) : 0, name, ziel);
            });
        });
        break;
    case typ_fachobjekt:
        JedeKennung(wert, [&](PasIdentifizierer const& kennung) {
            // A partner of the dataset is known by its number and the type it
            // is filed under: it is not read back from the page store.
            CTENummerntafel::Eintrag const eintrag = m_Nummern.GibEintrag(Schluessel(kennung));
            Objektart const* art = eintrag.nummer != 0 ? ArtAusFach(eintrag.fach) : nullptr;
            Fachobjekt const* partner = nullptr;
            if (art == nullptr) {
                partner = kennung;
                if (partner == nullptr)
                    return true;
                art = partner->GibObjektart();
            }
            if (!PartnerZulaessig(art, attribut) || !art->IstInstanzierbar())
                return true;
            return element([&](std::string& ziel) {
                return Verweis(partner != nullptr ? FindeId(partner) : eintrag.nummer, name, ziel);
            });
        });
        break;
    case typ_longinteger:
        // No form in this format: reported, so that the value is not lost
        // without a word.
        fehler(M::kLangzahl);
        ergebnis = false;
        break;
    default:
        // Geometry has no form in this format; the README says so.
        break;
    }

    if (!optional && anzahl > 0 && anzahl < minimum) {
        fehler(M::kZuWenige);
        ergebnis = false;
    }
    // A value that gave no element (all of it left out) is no value.
    if (m_Satz.GibElementanzahl() == 0)
        m_Satz.Leer("$");
    m_Satz.SchliesseAttribut();
    return ergebnis;
}

bool CTEAusgabeKonverter::Lauf::PartnerZulaessig(Objektart const* art, Attribut const& attribut)
{
    Objektart const* ziel = attribut.ziel;
    if (art != nullptr && art == attribut.geprueft)
        return attribut.zulaessig;
    bool zulaessig = false;
    bool sicher = art != nullptr;
    if (ziel != nullptr && art != nullptr) {
        try {
            zulaessig = art->HatTyp(*ziel, *art->GibVersion());
        } catch (Ausnahme const&) {
            // A partner of another version is not of the type; asked again
            // next time, as the failure may have been reported.
            sicher = false;
        }
    }
    if (!zulaessig && art != nullptr && art->IstGeometriemodell() && attribut.typ == typ_geometrie &&
        Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat))
        zulaessig = true;
    if (sicher) {
        attribut.geprueft = art;
        attribut.zulaessig = zulaessig;
    }
    if (!zulaessig)
        m_Schreiber.Fehler(Text(M::kEigenschaft) + attribut.name + Text(M::kUnzulaessigeKlasse) +
                               (art != nullptr ? art->GibName() : Text()) + Text(M::kVerlangt) +
                               (ziel != nullptr ? ziel->GibName() : Text(M::kKlasseUnbekannt)) +
                               Text(M::kAusgelassen),
                           mt_info);
    return zulaessig;
}

bool CTEAusgabeKonverter::Lauf::Verweis(int nummer, Text const& name, std::string& ziel)
{
    if (nummer == 0) {
        m_Schreiber.Fehler(Text(M::kKeineNummer) + name + Text(M::kKeineNummerEnde), mt_fehler);
        return false;
    }
    ziel += '#';
    CTEFormat::addInteger(ziel, nummer);
    return true;
}

// ------------------------------------------------------------------ coordinates

Fachobjekt* CTEAusgabeKonverter::Lauf::Hilfsobjekt(Koordinate const& koordinate, Text const& name)
{
    if (m_pPunkte == nullptr) {
        m_pPunkte = Datenbestand::Erzeuge(&m_Version);
        m_pSchluessel = Datenbestand::Erzeuge(&m_Version);
        m_pPunktart = Objektart::Gib(Text(M::kDirectPosition), &m_Version);
    }
    if (m_pPunktart == nullptr || !m_pPunktart->IstKonfiguriert() || !m_pPunktart->IstInstanzierbar())
        return nullptr;
    Fachobjekt* punkt = m_pPunkte->FuegeHinzu(m_pPunktart);
    m_Hilfsobjekte.push_back(punkt);
    m_Punktsysteme[punkt] = koordinate.GibKoordRefSys();
    // The number comes before the key objects' numbers: the records follow in
    // that order.
    Nummeriere(PasIdentifizierer(punkt), NeueNummer());

    std::unique_ptr<AnyType, Vernichter> lage(AnyType::Erzeuge(true));
    lage->FuegeHinzu<double>(koordinate.X());
    lage->FuegeHinzu<double>(koordinate.Y());
    if (koordinate.Z() != -99999.0f)
        lage->FuegeHinzu<double>(static_cast<double>(koordinate.Z()));
    punkt->Setze(Text(M::kKoordinate), lage.get());

    for (Attribut const& attribut : Attribute(m_pPunktart)) {
        std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge());
        // The key objects live in the second auxiliary dataset, one per system
        // for the whole write.
        if (attribut.name == Text(M::kInPosRefSystem))
            Fachobjekt::Setze_Datum(m_Version, m_pSchluessel, koordinate.E_in_pos_ref_system(), *wert);
        else if (attribut.name == Text(M::kInCoordinateSystem))
            Fachobjekt::Setze_Koordinatensystem(m_Version, m_pSchluessel, koordinate.E_in_coordinate_system(),
                                                *wert);
        else if (attribut.name == Text(M::kInCoordRefSystem))
            Fachobjekt::Setze_Koordinatenreferenzsystem(m_Version, m_pSchluessel, koordinate.GibKoordRefSys(),
                                                        koordinate.GibHoehensystem(), *wert);
        else
            continue;
        if (wert->IstUnbelegt())
            continue;
        punkt->Setze(attribut.eigenschaft->GibName(), wert.get());
        if (wert->GibTyp() == typ_fachobjekt)
            NummeriereBezugssystem(wert->GibAnfangswert<Fachobjekt*>());
    }

    // What the record cannot name of the coordinate's systems (a system the
    // version's catalogue has no entry for) is said, not dropped.
    Koordinate gelesen;
    Fachobjekt::LiesKoordinate(punkt, gelesen);
    auto melde = [&](char const* was, eKoordRefSys system) {
        m_Schreiber.Fehler(Text(M::kEigenschaft) + name + Text(was) + AlsText(system) +
                               Text(M::kSystemFehltEnde),
                           mt_warnung);
    };
    if (koordinate.GibKoordRefSys() != krs_undefiniert &&
        gelesen.GibKoordRefSys() != koordinate.GibKoordRefSys())
        melde(M::kSystemFehlt, koordinate.GibKoordRefSys());
    if (koordinate.GibHoehensystem() != krs_undefiniert &&
        gelesen.GibHoehensystem() != koordinate.GibHoehensystem())
        melde(M::kHoehensystemFehlt, koordinate.GibHoehensystem());
    return punkt;
}

void CTEAusgabeKonverter::Lauf::NummeriereBezugssystem(Fachobjekt* objekt)
{
    // Each key object is numbered and written when it is first met; an object
    // that composes a system of key objects (a reference system of parts) is
    // one of the position's own and brings its parts along.
    // Asked of the numbers given, not FindeId: compact geometry would hand out
    // a late number, and the record would never be written.
    if (objekt == nullptr || m_Nummern.Gib(Schluessel(PasIdentifizierer(objekt))) != 0)
        return;
    Nummeriere(PasIdentifizierer(objekt), NeueNummer());
    m_Hilfsobjekte.push_back(objekt);
    Objektart const* art = objekt->GibObjektart();
    if (art->IstSchluesseltabelle())
        return;
    for (Attribut const& attribut : Attribute(art)) {
        if (attribut.typ != typ_fachobjekt || attribut.mehrwertig)
            continue;
        AnyType const* teil = objekt->Gib(attribut.name);
        if (teil != nullptr && !teil->IstUnbelegt() && teil->GibTyp() == typ_fachobjekt)
            NummeriereBezugssystem(teil->GibAnfangswert<Fachobjekt*>());
    }
}

void CTEAusgabeKonverter::Lauf::SchreibeHilfssaetze()
{
    // Making order: each "direct_position" before the key objects it made.
    std::vector<Fachobjekt*> objekte;
    objekte.swap(m_Hilfsobjekte);
    for (Fachobjekt* objekt : objekte) {
        FixMe fixiert(objekt);
        int const nummer = FindeId(objekt);
        Klasse& klasse = Klassenangaben(objekt);
        m_Schreiber.SetzeKontext(nummer, &klasse.name);
        SchreibeSatz(objekt, nummer, klasse);
        m_Schreiber.LoescheKontext();
        // The position and a system composed for it go with its record; the
        // key objects stay for the positions to come.
        if (objekt->GibObjektart() == m_pPunktart || !objekt->GibObjektart()->IstSchluesseltabelle()) {
            m_Nummern.Entferne(Schluessel(PasIdentifizierer(objekt)));
            m_Punktsysteme.erase(objekt);
            fixiert = FixMe(nullptr);
            objekt->Vernichte();
        }
    }
}

} // namespace Verdil
