// The row of one domain object in the table of its type, with every value
// formatted for SQL and bound, followed by the rows of its relations; entries
// of key tables and enumerations become key-table rows.

#include "sql/Viakat2Db.h"

#include "AlsText.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenUmgebung.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Profil.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "geometry/GeometrieBinaerform.h"
#include "sql/Schreibhilfen.h"
#include "sql/SpatialiteGeometrie.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Zeilenanweisungen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// Relies on the enumerators from typ_punkt to typ_multivolumen lying without foreign values
// between them. typ_koordinate is not counted here, so the callers test for it separately.
bool IstGeometrieart(int typ)
{
    return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen);
}

// Only builds the exception; the caller throws it. SchreibeFachobjekt catches it, reports its text
// and returns false.
FehlerLesen Lesefehler(Text const& text)
{
    return FehlerLesen(text, at_FehlerInhalt, mt_warnung, nullptr);
}

// Releases a geometry through Vernichte when its scope ends, also when an exception leaves it. Use
// it only as a local and do not copy it, because two holders of one pointer would each release it.
// To hand the geometry on, g is set to null first.
struct GeometrieHalter {
    Geometrie* g = nullptr;
    ~GeometrieHalter()
    {
        if (g != nullptr)
            g->Vernichte();
    }
};

// The faces of a volume as one area of as many polygons, in the volume's
// systems: the form a store keeps a volume in, which the reader makes a volume
// of again. Owned by the caller.
Geometrie* FlaechenDesVolumens(Geometrie const& volumen)
{
    // Held while the faces are appended, so a failure in the loop releases the half-built area.
    GeometrieHalter flaeche;
    flaeche.g = GeoFlaeche::Erzeuge();
    flaeche.g->SetzeKoordRefSys(volumen.GibKoordRefSys(false));
    flaeche.g->SetzeHoehensystem(volumen.GibHoehensystem(false));
    for (GeometrieEnumerator e(volumen); !e.IstBeendet(); e.Weiter()) {
        GeometrieHalter seite;
        // Each face is held for one turn of the loop and released at its end, after it has been
        // appended.
        seite.g = e.GibObjekt<Geometrie*>();
        if (seite.g != nullptr)
            flaeche.g->HaengeAn(*seite.g, false, false);
    }
    // Takes the area out of the holder, whose destructor then finds null and leaves the result
    // alive for the caller.
    Geometrie* ergebnis = flaeche.g;
    flaeche.g = nullptr;
    return ergebnis;
}

// The area a rectangle covers, its corners in turn, without heights, in its
// systems: the form a store keeps a rectangle in. Null for an empty
// rectangle. Owned by the caller.
Geometrie* FlaecheDesRechtecks(GeoRechteck const& rechteck)
{
    GeoPunkt const unten = rechteck.GibLinksUnten();
    GeoPunkt const oben = rechteck.GibRechtsOben();
    if (unten.IstLeer() || oben.IstLeer())
        return nullptr;
    eKoordRefSys const system = rechteck.GibKoordRefSys(false);
    eKoordRefSys const hoehe = rechteck.GibHoehensystem(false);
    GeometrieHalter ring;
    ring.g = GeoLinie::Erzeuge();
    auto* linie = static_cast<GeoLinie*>(ring.g);
    // Counter-clockwise from the lower left, with the first corner repeated to close the ring: for
    // (0,0) and (10,5) these are (0,0), (10,0), (10,5), (0,5), (0,0).
    std::pair<double, double> const ecken[] = {{unten.X(), unten.Y()}, {oben.X(), unten.Y()}, {oben.X(), oben.Y()},
                                               {unten.X(), oben.Y()}, {unten.X(), unten.Y()}};
    for (auto const& [x, y] : ecken)
        linie->FuegeHinzu(GeoPunkt(x, y, GeoPunkt::kOhneHoehe, system, hoehe), false);
    linie->IstAussenrand(true);
    GeoFlaeche* flaeche = GeoFlaeche::Erzeuge();
    flaeche->SetzeKoordRefSys(system);
    flaeche->SetzeHoehensystem(hoehe);
    flaeche->FuegeHinzu(*linie);
    return flaeche;
}

// A number as the shortest text that reads back to the same number; an
// infinity or NaN as a PostgreSQL array spells it, which also reads back.
template <class T>
void HaengeZahlAn(std::string& text, T zahl)
{
    // Compiled only for floating-point types, as integers have no infinity or NaN to spell.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(zahl)) {
            text += std::isnan(zahl) ? "NaN" : zahl < 0 ? "-Infinity" : "Infinity";
            return;
        }
    }
    // std::to_chars writes a point as decimal sign whatever the locale, which matters because
    // Arraytext separates elements by commas. Keeping the type T matters as well: the float 0.1f
    // becomes "0.1", while the same value widened to double would become "0.10000000149011612". If
    // the conversion failed, nothing would be appended.
    char puffer[64];
    auto const [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    if (fehler == std::errc())
        text.append(puffer, ende);
}

void HaengeTextelementAn(std::string& text, std::string const& element)
{
    SpatialiteDialekt::HaengeTextelementAn(text, element);
}

// Copies the elements into an array of its own and calls je for each in order. A plain array is
// used since std::vector<bool> has no bool storage whose address GibAlle could be given. With no
// elements neither GibAlle nor je is called.
template <class T, class F>
void JedesElement(AnyWert const* wert, F&& je)
{
    unsigned int const anzahl = wert->GibAnzahl();
    std::unique_ptr<T[]> elemente(new T[anzahl]);
    if (anzahl != 0)
        wert->GibAlle<T>(elemente.get());
    for (unsigned int i = 0; i < anzahl; ++i)
        je(elemente[i]);
}

// year-month-day "T" hours:minutes:seconds, and ".fff" when there are
// milliseconds, as a server's timestamp column takes it and the reader reads it.
Text Isotext(Datum const& tag)
{
    // A time of day on the first day of year 1 with 5 milliseconds gives
    // "0001-01-01T07:08:09.005"; without milliseconds the text ends after the seconds. The zero
    // padding keeps ".005" from being read as ".5".
    char puffer[64];
    int const millisekunde = tag.Millisekunde();
    if (millisekunde != 0)
        std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", tag.Jahr(), tag.Monat(),
                      tag.Tag(), tag.Stunde(), tag.Minute(), tag.Sekunde(), millisekunde);
    else
        std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02dT%02d:%02d:%02d", tag.Jahr(), tag.Monat(), tag.Tag(),
                      tag.Stunde(), tag.Minute(), tag.Sekunde());
    return Text(puffer);
}

// A property of days keeps no time of day: the time of every element that has
// one is said, as the column holds midnight for it.
void MeldeUhrzeiten(Fachobjekt const* objekt, Objektart const* art, Eigenschaft const* eigenschaft,
                    AnyWert const* wert)
{
    // Properties of other units keep their time of day or consist of it, so there is nothing to
    // report for them.
    if (eigenschaft->GibEinheit() != einh_Datum)
        return;
    auto const melde = [&](Datum const& tag) {
        // A value marked as unknown is passed over even if it claims a time, as it has no day that
        // the message could name.
        if (tag.HatUhrzeit() && static_cast<int>(tag) != Datum::kUnbekannt)
            MeldeSpeicher(Text(M::kUhrzeit1) + tag.GibDatum(false) + Text(M::kUhrzeit2) + tag.GibUhrzeit() +
                              Text(M::kUhrzeit3) + eigenschaft->GibName() + Text(M::kBinaerdaten2) +
                              art->GibName() + Text(M::kKeineZahl2) + objekt->GibObjektId() + Text(M::kUhrzeit4),
                          mt_warnung);
    };
    if (wert->IstMehrwertig())
        JedesElement<Datum>(wert, melde);
    else
        melde(wert->Gib<Datum>());
}

// The array text of a set or list of numbers, truth values, texts or dates:
// "{" elements joined by "," "}".
Text Arraytext(AnyWert const* wert, Eigenschaft const* eigenschaft)
{
    // An empty set gives "{}". So does a type without a case below, which means that a new
    // multi-valued type needs a case here or its elements vanish from the text.
    std::string text = "{";
    bool erstes = true;
    // Has to be called before each element is appended: it sets the comma in front of all but the
    // first, so no comma is left at the end.
    auto const trenne = [&] {
        if (!erstes)
            text += ',';
        erstes = false;
    };
    switch (wert->GibTyp()) {
    case typ_integer:
        JedesElement<int>(wert, [&](int x) { trenne(), HaengeZahlAn(text, x); });
        break;
    case typ_double:
        JedesElement<double>(wert, [&](double x) { trenne(), HaengeZahlAn(text, x); });
        break;
    case typ_float:
        JedesElement<float>(wert, [&](float x) { trenne(), HaengeZahlAn(text, x); });
        break;
    case typ_longinteger:
        JedesElement<unsigned long long>(wert,
                                         [&](unsigned long long x) { trenne(), HaengeZahlAn(text, x); });
        break;
    case typ_boolean:
        // One character per truth value: true, false, true becomes "{1,0,1}".
        JedesElement<bool>(wert, [&](bool x) { trenne(), text += x ? '1' : '0'; });
        break;
    case typ_string:
        JedesElement<Text>(wert, [&](Text const& x) { trenne(), HaengeTextelementAn(text, x.AlsString()); });
        break;
    case typ_datum:
        JedesElement<Datum>(wert, [&](Datum const& x) {
            trenne();
            Datum tag = x;
            // The same rounding that BindeWert does for a single date: dates lose their time of
            // day, times get the first day of year 1. Both places have to agree, or one property
            // would be stored in two ways depending on how many values it has.
            if (eigenschaft->GibEinheit() == einh_Datum) {
                tag.Stunde(0), tag.Minute(0), tag.Sekunde(0), tag.Millisekunde(0);
            } else if (eigenschaft->GibEinheit() == einh_Uhrzeit) {
                tag.Jahr(1), tag.Monat(1), tag.Tag(1);
            }
            text += Isotext(tag).AlsString();
        });
        break;
    default:
        break;
    }
    return Text(text + "}");
}

} // namespace

// A missing version counts as one whose geometry schema is written. UebertrageObjekte uses the
// answer to leave out objects and GibZeilenplan to leave out relations, so both follow one rule.
bool Viakat2Db::SchreibtGeometrieschema(Version const* version) const
{
    return m_bExpress || version == nullptr || version->GibModellierung() != mod_express;
}

// Lists the id and long-text properties of a key-table type and caches them by type name. An empty
// list tells SchreibeObjektzeile to treat the object as an ordinary one. Callers hold on to the
// returned reference during further lookups, so entries must not move when the map grows.
Viakat2Db::Eigenschaften const& Viakat2Db::GibKennungseigenschaften(Objektart const* art)
{
    // Gives the empty answer an object that outlives the call, since the method returns a
    // reference.
    static Eigenschaften const keine;
    if (!IstSchluesselart(art))
        return keine;
    auto const eintrag = m_Kennungseigenschaften.find(art->GibName());
    if (eintrag != m_Kennungseigenschaften.end())
        return eintrag->second;
    Eigenschaften kennungen;
    for (Eigenschaft const* p : art->GibEigenschaften(true))
        if (p->IstKennung() || p->IstLangtext())
            kennungen.push_back(p);
    // An entry exists only with a list that is not empty.
    if (kennungen.empty())
        return keine;
    return m_Kennungseigenschaften.emplace(art->GibName(), kennungen).first->second;
}

// Works out once per type what is the same for all its objects: the columns, the relations and the
// finished SQL texts. Null means that a needed table could not be created; this is not cached, so
// the next call tries again. The pointer refers into m_Zeilenplaene, which UebertrageObjekte
// empties at the start of a run.
Viakat2Db::Zeilenplan const* Viakat2Db::GibZeilenplan(SQLVerbindung* verbindung, Objektart const* art)
{
    auto const bekannt = m_Zeilenplaene.find(art);
    if (bekannt != m_Zeilenplaene.end())
        return &bekannt->second;
    Zeilenplan plan;
    plan.schluesselart = IstSchluesselart(art);
    Text const n = art->GibName();
    // A type the profile shuts out still gets a plan, which carries only that answer. It is cached
    // before any target table is created.
    if (m_pProfil != nullptr && !m_pProfil->IstZugelassen<Objektart const*>(art)) {
        plan.zugelassen = false;
        return &m_Zeilenplaene.emplace(art, plan).first->second;
    }
    Liste<Eigenschaft const*> const alle = art->GibEigenschaften(true);
    // Creates the tables of conceptual and key-table targets before the plan is cached, so a
    // cached plan implies that they were there. Inverse properties and targets that cannot be
    // instantiated are passed over.
    for (Eigenschaft const* p : alle) {
        if (p->GibTyp() != typ_fachobjekt || p->IstInvers())
            continue;
        Objektart const* ziel = p->GibAssoziation();
        if (ziel == nullptr || !ziel->IstInstanzierbar())
            continue;
        if ((ziel->IstKonzeptionell() || IstSchluesselart(ziel)) && !LegeTabelleAn(verbindung, ziel))
            return nullptr;
    }
    // Called for the cache entry it leaves in m_Kennungseigenschaften; the result is not needed
    // here.
    GibKennungseigenschaften(art);
    Eigenschaften const spalten = GibSpalteneigenschaften(art, alle);
    m_Spalteneigenschaften[n] = spalten;

    bool const spatialite = m_pDbMetadaten != nullptr && m_pDbMetadaten->GibDatenbankTyp() == db_spatialite;
    Text const praefix(m_pDbMetadaten != nullptr && m_pDbMetadaten->GibDatenbankTyp() == db_server ? "ST_"
                                                                                                   : "");
    // Without metadata three dimensions are assumed, in line with BindeGeometrie, which then keeps
    // heights too.
    int const dimension = m_pDbMetadaten != nullptr ? m_pDbMetadaten->getDimension() : 3;
    Text const umwandlung(!spatialite ? "" : dimension == 2 ? "CastToXY" : "CastToXYZ");
    // The expression has to take as many values as BindeGeometrie and BindeKeineGeometrie bind.
    // Both sides depend on SchreibtBinaer and m_bTransformieren, so a change to either flag's
    // meaning has to be made on both.
    Text const geometrie =
        Speicheranweisung::Geometrieausdruck(praefix, umwandlung, !m_bTransformieren, SchreibtBinaer());
    bool const express = art->GibVersion()->GibModellierung() == mod_express;
    std::vector<Speicheranweisung::Zeilenspalte> namen;
    bool koordinate = false;
    for (Eigenschaft const* p : spalten) {
        int const typ = p->GibTyp();
        Planspalte spalte{p, Text(), typ, nullptr, true, false, p->IstKuenstlich()};
        Text ausdruck("?");
        if (typ == typ_fachobjekt) {
            Objektart const* ziel = p->GibAssoziation();
            if (ziel == nullptr)
                continue;
            // An ordinary object as target gets no column: the property goes to plan.relationen,
            // whose rows are written after the object's own. Left out are artificial properties,
            // inverse ones in EXPRESS models, targets outside the profile and geometry-schema
            // targets that this version does not write.
            if (!IstSchluesselart(ziel)) {
                bool const geometrieschema =
                    ziel->GibSchemaname().find(Text(N::kGeometrieschema)) != Text::npos;
                if (!(express && p->IstInvers()) && !p->IstKuenstlich() &&
                    (!geometrieschema || SchreibtGeometrieschema(art->GibVersion())) &&
                    (m_pProfil == nullptr || m_pProfil->IstZugelassen<Objektart const*>(ziel)))
                    plan.relationen.push_back(p);
                continue;
            }
            spalte.ziel = ziel;
            // The column stays in the statement even if the profile shuts out the target;
            // BindeWert then binds NULL for it.
            spalte.zugelassen = m_pProfil == nullptr || m_pProfil->IstZugelassen<Objektart const*>(ziel);
        } else if (typ == typ_koordinate) {
            // A coordinate is stored as the point of the table's one geometry
            // column of coordinates.
            if (koordinate)
                continue;
            koordinate = true;
            spalte.name = Text(N::kGeometriespalte);
            ausdruck = geometrie;
        } else if (IstGeometrieart(typ)) {
            ausdruck = geometrie;
        }
        if (spalte.name.size() == 0)
            spalte.name = GibSqlBezeichner(GibSpaltenname(p), true);
        // Marks the text column that holds the GUID. BindeWert writes it in upper case and fills
        // it from m_Guids when the object has none.
        spalte.viakatId = typ == typ_string && p->GibName() == Text(N::kViakatId);
        // Name and plan column are added together and in the same order. Values are bound by
        // position, so an entry in only one of the lists would shift all values after it.
        namen.push_back({spalte.name, ausdruck});
        plan.spalten.push_back(spalte);
    }
    Text const tabelle = GibTabellenname(m_pDbMetadaten, art);
    // All three statements are built from the same column list, so one loop over plan.spalten can
    // bind for each of them. They differ in where the object's id goes: first for the inserts,
    // last for the change.
    plan.einfuegen = Speicheranweisung::Objektzeile(tabelle, false, namen);
    plan.einfuegenSchluessel = Speicheranweisung::Objektzeile(tabelle, true, namen);
    plan.aendern = Speicheranweisung::Objektaenderung(tabelle, namen);
    return &m_Zeilenplaene.emplace(art, std::move(plan)).first->second;
}

// Decides between insert, change and nothing to do, builds all statements of the object and then
// runs them. True also covers an object outside the profile and a key entry that is already
// stored. Failures in reading values arrive as exceptions, refused statements as false.
bool Viakat2Db::SchreibeObjektzeile(SQLVerbindung* verbindung, bool pruefen, Fachobjekt* objekt,
                                    Objektart const* art, Text const& oid)
{
    if (objekt == nullptr || art == nullptr || !LegeTabelleAn(verbindung, art))
        return false;
    Text const n = art->GibName();
    Zeilenplan const* plan = GibZeilenplan(verbindung, art);
    if (plan == nullptr)
        return false;
    if (!plan->zugelassen) {
        // insert reports whether the name is new to the set, so the message appears once per type
        // while each such object is still passed over as done.
        if (m_GemeldeteObjektarten.insert(n).second)
            MeldeSpeicher(Text(M::kObjektart) + n + Text(M::kNichtImProfil), mt_info);
        return true;
    }
    Eigenschaften const& kennungen = GibKennungseigenschaften(art);
    bool einfuegen = true;
    bool schluesselzeile = false;
    Text v = oid;
    // Entries of key tables are recognised by their key properties instead of their id, so pruefen
    // plays no part for them.
    if (!kennungen.empty()) {
        Text schluessel;
        Text const gefunden =
            SucheSchluesseltabelleneintrag(verbindung, objekt, art, oid, &kennungen, schluessel);
        auto eintrag = m_Schluesseleintraege.find(schluessel);
        // The entry is already stored: its id is remembered and no row is written. If the same key
        // was tied to a different id earlier in this run, references to it would be ambiguous,
        // hence the exception.
        if (gefunden.size() != 0) {
            if (eintrag == m_Schluesseleintraege.end())
                m_Schluesseleintraege.emplace(schluessel, gefunden);
            else if (eintrag->second.size() == 0)
                eintrag->second = gefunden;
            else if (eintrag->second != gefunden)
                throw FehlerSchreiben(Text(M::kObjektart) + n + Text(M::kObjektMitId) + gefunden +
                                          Text(M::kMehrfach),
                                      at_FehlerInhalt, mt_warnung, nullptr);
            return true;
        }
        // The first property in the list supplies the readable part of the new id. It must hold a
        // single whole number or a text that is not empty; anything else ends in an exception.
        Text const kennungsname = kennungen.front()->GibName();
        AnyWert const* wert = objekt->HatEigenschaft(kennungsname) ? objekt->GibInhalt(kennungsname) : nullptr;
        if (wert == nullptr || wert->IstUnbelegt() || wert->IstMehrwertig())
            throw Lesefehler(Text(M::kObjektart) + n + Text(M::kFehlendeKennung));
        Text kennung;
        if (wert->GibTyp() == typ_integer)
            kennung = AlsText(wert->Gib<int>());
        else if (wert->GibTyp() == typ_string)
            kennung = wert->Gib<Text>();
        else
            throw Lesefehler(Text(M::kObjektart) + n + Text(M::kUngueltigerDatentyp));
        if (kennung.size() == 0)
            throw Lesefehler(Text(M::kObjektart) + n + Text(M::kFehlendeKennung));
        // Joins type name, key and the number from GibObjektanzahl: type Status, key 5 and number
        // 12 give "Status.5_12". The number keeps ids apart when entries share the same first key
        // property.
        v = n + Text(".") + kennung + Text("_") +
            AlsText(static_cast<unsigned long long>(GibObjektanzahl(verbindung, art)));
        eintrag = m_Schluesseleintraege.find(schluessel);
        // Remembered before the row is written, which is harmless for later objects because a
        // failed row ends the transfer. An id already noted here, though the search found no
        // stored entry, means the key occurs twice.
        if (eintrag == m_Schluesseleintraege.end())
            m_Schluesseleintraege.emplace(schluessel, v);
        else if (eintrag->second.size() == 0)
            eintrag->second = v;
        else
            throw Lesefehler(Text(M::kObjektart) + n + Text(M::kObjektMitId) + v + Text(M::kMehrfach));
        schluesselzeile = true;
    } else if (pruefen) {
        einfuegen = !ExistiertObjekt(verbindung, objekt, art, oid);
    }

    // Nothing runs before every statement of the object is built: a failure
    // leaves the database unchanged for it.
    Zeilen zeilen;
    // A reference has no row of its own to write, but its relations are still gathered below.
    if (!objekt->IstReferenz()) {
        SqlAnweisung anweisung(einfuegen ? (schluesselzeile ? plan->einfuegenSchluessel : plan->einfuegen)
                                         : plan->aendern);
        // The id is the first value of an insert and the last one of a change, with the column
        // values in plan order between. Moving either call would put each value into the wrong
        // place.
        if (einfuegen)
            anweisung.BindeText(v);
        for (Planspalte const& spalte : plan->spalten)
            BindeWert(verbindung, objekt, art, spalte, anweisung);
        if (!einfuegen)
            anweisung.BindeText(v);
        zeilen.push_back(std::move(anweisung));
    }
    for (Eigenschaft const* p : plan->relationen) {
        AnyWert const* wert = objekt->GibInhalt(p->GibName());
        if (!wert->IstUnbelegt())
            SchreibeRelationen(verbindung, objekt, p, wert, zeilen);
    }

    // One transaction per object is used only when batches are off. In batch mode
    // UebertrageObjekte begins and commits, so nothing may be rolled back or committed here.
    bool const jeObjekt = m_bTransaktionen && !m_bSammeltransaktionen;
    if (jeObjekt)
        verbindung->BeginneTransaktion();
    for (SqlAnweisung const& zeile : zeilen) {
        // Only a negative result is a failure; a statement that touches no row returns 0 and
        // passes. The first failure ends the loop, and the object's own transaction, if there is
        // one, is rolled back.
        if (verbindung->DatenAendern(zeile) < 0) {
            MeldeSpeicher(Text(M::kUebernahme) + v, mt_warnung);
            if (jeObjekt)
                verbindung->RollbackTransaktion();
            return false;
        }
    }
    if (jeObjekt)
        verbindung->CommitTransaktion();
    return true;
}

// Binds the value of one column. Each path has to bind exactly what the column's expression takes:
// one value for ordinary columns, the number given by BindeKeineGeometrie for geometries and
// coordinates. One too many or too few would shift the columns after it.
void Viakat2Db::BindeWert(SQLVerbindung* verbindung, Fachobjekt const* objekt, Objektart const* art,
                          Planspalte const& spalte, SqlAnweisung& anweisung)
{
    Eigenschaft const* p = spalte.eigenschaft;
    int const typ = spalte.typ;
    // Derived geometry of the types whose geometry is reduced stays out; it is
    // made again from what the objects hold.
    if (IstGeometrieart(typ) && spalte.abgeleitet && IstReduzierteObjektart(art->GibName())) {
        BindeKeineGeometrie(anweisung);
        return;
    }
    AnyWert const* x = objekt->GibInhalt(p->GibName());
    if (x->IstUnbelegt()) {
        // An object without a GUID of its own takes the one generated in IdentifiziereObjekte, in
        // upper case like GUIDs the objects bring along.
        if (spalte.viakatId) {
            auto const guid = m_Guids.find(objekt->GibIdentifizierer());
            if (guid != m_Guids.end()) {
                anweisung.BindeText(guid->second.upper());
                return;
            }
        }
        if (IstGeometrieart(typ) || typ == typ_koordinate)
            BindeKeineGeometrie(anweisung);
        else
            anweisung.BindeNull();
        return;
    }
    switch (typ) {
    case typ_fachobjekt: {
        if (!spalte.zugelassen) {
            anweisung.BindeNull();
            return;
        }
        Eigenschaften const& kennungen = GibKennungseigenschaften(spalte.ziel);
        bool const mehrwertig = p->IstMehrwertig();
        // Several entries become an array text such as "{a,b}", a single one stays bare. The
        // enumerator serves both cases, so the loop itself has to notice a second entry in a
        // single-valued property.
        std::string text = mehrwertig ? "{" : "";
        unsigned int anzahl = 0;
        std::unique_ptr<Enumerator, void (*)(Enumerator*)> eintraege(x->GibEnumerator(),
                                                                     [](Enumerator* e) { e->Vernichte(); });
        for (; !eintraege->IstBeendet(); eintraege->Weiter()) {
            Fachobjekt const* eintrag = eintraege->GibObjekt<Fachobjekt*>();
            // Stands in when the entry is missing or its intern id is not a single text; it then
            // also shows up in the message.
            Text kennung("???");
            if (eintrag != nullptr) {
                AnyWert const* intern = eintrag->GibInhalt(Text(N::kInternId));
                if (!intern->IstMehrwertig() && intern->GibTyp() == typ_string)
                    kennung = intern->Gib<Text>();
            }
            Text schluessel;
            Text const r =
                SucheSchluesseltabelleneintrag(verbindung, eintrag, spalte.ziel, kennung,
                                               kennungen.empty() ? nullptr : &kennungen, schluessel);
            Text const ort =
                Text(M::kBeiTyp) + objekt->GibObjektartname() + Text(M::kEigenschaft) + p->GibName();
            // A reference to an entry that is not in its key table stops the object by exception
            // instead of leaving a silent NULL. As the statements have not run yet, nothing of the
            // object is in the database.
            if (r.size() == 0)
                throw Lesefehler(Text(M::kEintragFehlt) + kennung + ort);
            if (!mehrwertig && anzahl != 0)
                throw Lesefehler(Text(M::kEinwertigMehrfach) + kennung + ort);
            if (mehrwertig) {
                if (anzahl != 0)
                    text += ',';
                HaengeTextelementAn(text, r.AlsString());
            } else {
                text = r.AlsString();
            }
            ++anzahl;
        }
        if (mehrwertig)
            text += '}';
        anweisung.BindeText(Text(text));
        return;
    }
    case typ_integer:
    case typ_double:
    case typ_float:
    case typ_boolean:
    case typ_string:
    case typ_longinteger:
        if (x->IstMehrwertig()) {
            anweisung.BindeText(Arraytext(x, p));
            return;
        }
        switch (typ) {
        case typ_integer:
            anweisung.BindeZahl(x->Gib<int>());
            return;
        case typ_double:
        case typ_float: {
            // Widening a float to double is exact, so both types share the NaN check and the
            // binding.
            double const zahl = typ == typ_double ? x->Gib<double>() : static_cast<double>(x->Gib<float>());
            // SQLite takes an infinity as it is, a NaN only as NULL: that one is said.
            if (std::isnan(zahl))
                MeldeSpeicher(Text(M::kKeineZahl1) + p->GibName() + Text(M::kBinaerdaten2) + art->GibName() +
                                  Text(M::kKeineZahl2) + objekt->GibObjektId() + Text(M::kKeineZahl3),
                              mt_warnung);
            anweisung.BindeDezimal(zahl);
            return;
        }
        case typ_boolean:
            anweisung.BindeZahl(x->Gib<bool>() ? 1 : 0);
            return;
        // The largest value, 18446744073709551615, is bound as -1.
        case typ_longinteger:
            // The bits as SQLite's signed 64-bit number: the reader takes them
            // as unsigned again.
            anweisung.BindeZahl(static_cast<int64_t>(x->Gib<unsigned long long>()));
            return;
        default:
            anweisung.BindeText(spalte.viakatId ? x->Gib<Text>().upper() : x->Gib<Text>());
            return;
        }
    case typ_datum: {
        // Given the stored value x, not the copy trimmed below, since the message has to name the
        // time that gets lost.
        MeldeUhrzeiten(objekt, art, p, x);
        if (x->IstMehrwertig()) {
            anweisung.BindeText(Arraytext(x, p));
            return;
        }
        Datum tag = x->Gib<Datum>();
        // Sets the part the unit does not keep to a fixed value, as Arraytext does for sets; the
        // two have to stay alike.
        if (p->GibEinheit() == einh_Datum) {
            tag.Stunde(0), tag.Minute(0), tag.Sekunde(0), tag.Millisekunde(0);
        } else if (p->GibEinheit() == einh_Uhrzeit) {
            tag.Jahr(1), tag.Monat(1), tag.Tag(1);
        }
        bool const spatialite =
            m_pDbMetadaten != nullptr && m_pDbMetadaten->GibDatenbankTyp() == db_spatialite;
        // A single date takes the ISO form only for SpatiaLite, whereas Arraytext uses that form
        // for all stores.
        anweisung.BindeText(spatialite ? Isotext(tag) : tag.GibText());
        return;
    }
    case typ_koordinate: {
        // The column takes one point, so a property with several coordinates is stored as empty.
        if (x->IstMehrwertig()) {
            BindeKeineGeometrie(anweisung);
            return;
        }
        Koordinate const koordinate = x->Gib<Koordinate>();
        // A point holds finite numbers only: the column stays empty, and says so.
        if (!std::isfinite(koordinate.X()) || !std::isfinite(koordinate.Y()) ||
            (koordinate.GibDimension() == 3 && !std::isfinite(koordinate.Z()))) {
            MeldeSpeicher(Text(M::kKoordinateNichtEndlich1) + p->GibName() + Text(M::kBinaerdaten2) +
                              art->GibName() + Text(M::kKeineZahl2) + objekt->GibObjektId() +
                              Text(M::kKoordinateNichtEndlich2),
                          mt_warnung);
            BindeKeineGeometrie(anweisung);
            return;
        }
        GeometrieHalter punkt;
        // The point is held only for this call. BindeGeometrie gets false for vielfach, so it is
        // not wrapped into a multi-point.
        punkt.g = GeoPunkt::Erzeuge(koordinate);
        // The column of coordinates holds single points; what it keeps of the
        // point other than it was (its height system) is said there.
        BindeGeometrie(objekt, art, p, punkt.g, false, anweisung);
        return;
    }
    // The message comes once per property and run, the NULL for each object.
    case typ_binaerdaten:
        // The storage layout holds no binary values: the column stays empty
        // rather than holding the value's display text.
        if (m_GemeldeteBinaerdaten.insert(p).second)
            MeldeSpeicher(Text(M::kBinaerdaten1) + p->GibName() + Text(M::kBinaerdaten2) + art->GibName() +
                              Text(M::kBinaerdaten3),
                          mt_warnung);
        anweisung.BindeNull();
        return;
    default:
        if (IstGeometrieart(typ)) {
            // A property with several geometries is passed on as null and stored as empty.
            BindeGeometrie(objekt, art, p, x->IstMehrwertig() ? nullptr : x->Gib<Geometrie*>(), true, anweisung);
            return;
        }
        anweisung.BindeNull();
        return;
    }
}

// Decides both the SQL expression in GibZeilenplan and the number of values bound later. The
// answer therefore has to stay the same from the making of a plan to its last use.
bool Viakat2Db::SchreibtBinaer() const
{
    // The binary form spares formatting and parsing every coordinate as text.
    return m_pDbMetadaten != nullptr && m_pDbMetadaten->GibDatenbankTyp() == db_spatialite;
}

// Fills the places of a geometry that is not stored: NULL for the geometry, another NULL for its
// system number in binary form, and m_nEpsg when the store does the transforming. Binary form with
// that last value makes three, text form without it just one.
void Viakat2Db::BindeKeineGeometrie(SqlAnweisung& anweisung) const
{
    anweisung.BindeNull();
    if (SchreibtBinaer())
        anweisung.BindeNull();
    if (!m_bTransformieren)
        anweisung.BindeZahl(m_nEpsg);
}

// Brings a geometry into the form its column takes, step by step: volumes and rectangles become
// areas, curved lines are approximated, then come the coordinate system and the dimension, and
// last the binary or text form. Each step that yields nothing usable ends in BindeKeineGeometrie,
// so the number of bound values stays right.
void Viakat2Db::BindeGeometrie(Fachobjekt const* objekt, Objektart const* art, Eigenschaft const* eigenschaft,
                               Geometrie const* g, bool vielfach, SqlAnweisung& anweisung)
{
    bool const binaer = SchreibtBinaer();
    auto const leer = [&] { BindeKeineGeometrie(anweisung); };
    if (g == nullptr) {
        leer();
        return;
    }
    // Keeps the geometry as it was given, because g is replaced on the way and the messages in
    // melde are about the original.
    Geometrie const* const wert = g;
    // What a message names: the property, its type and the object.
    auto const ort = [&] {
        return eigenschaft->GibName() + Text(M::kBinaerdaten2) + art->GibName() + Text(M::kKeineZahl2) +
            objekt->GibObjektId();
    };
    // These own the intermediate forms up to the end of the method, as g and quelle may point to
    // any of them.
    GeometrieHalter interpoliert, transformiert, flach, flaechen;
    if (g->GibGeometrietyp() == geo_volumen) {
        flaechen.g = FlaechenDesVolumens(*g);
        g = flaechen.g;
    } else if (g->GibGeometrietyp() == geo_rechteck) {
        flaechen.g = FlaecheDesRechtecks(static_cast<GeoRechteck const&>(*g));
        if (flaechen.g == nullptr) {
            leer();
            return;
        }
        g = flaechen.g;
    }
    // Only lines are measured. Other geometries keep 1.0 and so pass the tests for a length above
    // zero.
    double laenge = 1.0;
    if (g->GibGeometrietyp() == geo_linie) {
        laenge = g->GibLaenge();
        // A line of straight pieces is its own approximation.
        eLinientyp const art = g->GibLinientyp();
        bool const gebogen = art != lt_keine && art != lt_gerade;
        // A straight line of one component goes on unchanged. Curved or composed ones are replaced
        // by their approximation, unless it is missing or has no length; then the original stays.
        if (laenge > 0 && (gebogen || g->GibAnzahlKomponenten() != 1)) {
            interpoliert.g = g->Interpoliere(0.25);
            if (interpoliert.g != nullptr && interpoliert.g->GibLaenge() > 0)
                g = interpoliert.g;
        }
    }
    // Concerns lines whose points all coincide. A line without points is not reported: quelle
    // stays null for it and it ends as an empty column further down.
    if (laenge <= 0 && g->GibAnzahlPunkte() > 0) {
        // A line without length the column does not take: said, not lost.
        MeldeSpeicher(Text(M::kGeometrie1) + ort() + Text(M::kLinieOhneLaenge), mt_warnung);
        leer();
        return;
    }
    // A geometry without a system of its own is taken to be in the system m_nEpsg.
    int system = g->GibKoordRefSys(false);
    if (system == 0)
        system = m_nEpsg;
    Geometrie const* quelle = nullptr;
    if (laenge > 0) {
        quelle = g;
        // Nothing is transformed when the systems agree or no target is set. Dropping the heights
        // comes afterwards, so it works on the transformed geometry and not on the original.
        if (m_bTransformieren && system != m_nEpsg && m_nEpsg != 0) {
            transformiert.g = g->Transformiere(static_cast<eKoordRefSys>(m_nEpsg));
            if (transformiert.g != nullptr)
                quelle = transformiert.g;
        }
        if (m_pDbMetadaten != nullptr && m_pDbMetadaten->getDimension() == 2) {
            flach.g = quelle->Wandle2D();
            quelle = flach.g;
        }
    }
    int const srid = m_bTransformieren ? m_nEpsg : system;
    bool const hoehen = m_pDbMetadaten == nullptr || m_pDbMetadaten->getDimension() != 2;
    // Once the geometry is stored: what the column keeps of it other than it
    // was. Heights the store drops by its dimension take their system along.
    auto const melde = [&] {
        if (wert->GibGeometrietyp() == geo_rechteck)
            MeldeSpeicher(Text(M::kGeometrie1) + ort() + Text(M::kRechteck), mt_warnung);
        else if (GeometrieBinaerform::HatKreisbogen(*wert))
            MeldeSpeicher(Text(M::kGeometrie1) + ort() + Text(M::kMitKreisbogen), mt_warnung);
        eKoordRefSys const hoehe = wert->GibHoehensystem(false);
        // Named once per property and run, unlike the two messages above, which come for each
        // object. The set is asked last, so a geometry without a height system does not use up
        // that one message.
        if (hoehen && hoehe != krs_undefiniert && m_GemeldeteHoehensysteme.insert(eigenschaft).second)
            MeldeSpeicher(Text(M::kHoehensystem1) + Umgebung::GibTextZuWert(auf_eKoordRefSys, hoehe) +
                              Text(M::kHoehensystem2) + ort() + Text(M::kHoehensystem3),
                          mt_warnung);
    };
    if (binaer) {
        // Filled by Gib together with the binary form. The comparison with the limit below is
        // written as a negation, so a NaN, for which each comparison is false, is turned away too.
        double groesste = 0.0;
        std::string wkb = quelle != nullptr
            ? GeometrieBinaerform::Gib(*quelle, !m_bGenerischeGeometrie && vielfach, hoehen, &groesste)
            : std::string();
        if (wkb.empty()) {
            leer();
            return;
        }
        // The reader refuses such a blob: SpatiaLite's text of it, the only
        // other way back, changes the other coordinates.
        if (!(groesste < SpatialiteGeometrie::kGrenze)) {
            MeldeSpeicher(Text(M::kGeometrie1) + ort() + Text(M::kKoordinateZuGross), mt_warnung);
            leer();
            return;
        }
        melde();
        // The order follows the placeholders: the blob, its system number, then m_nEpsg as the
        // target if the geometry was not transformed here.
        anweisung.BindeBlob(std::move(wkb)).BindeZahl(srid);
        if (!m_bTransformieren)
            anweisung.BindeZahl(m_nEpsg);
        return;
    }
    Text const wkt = quelle != nullptr ? quelle->GibLinearesWKT() : Text();
    // The test ignores case and searches the whole text, so a collection with an empty part is
    // stored as empty as well.
    if (wkt.size() == 0 || wkt.upper().find(Text("EMPTY")) != Text::npos) {
        leer();
        return;
    }
    melde();
    std::string w = wkt.AlsString();
    // rfind with position 0 tests only the beginning, so texts that already start with MULTI match
    // none of the cases. "LINESTRING(0 0,1 1)" becomes "MULTILINESTRING((0 0,1 1))": the number in
    // substr is the length of the keyword cut off.
    if (!m_bGenerischeGeometrie && vielfach) {
        // Single geometries go into the multi-geometry columns as one-part
        // multi-geometries.
        if (w.rfind("LINESTRING", 0) == 0)
            w = "MULTILINESTRING(" + w.substr(10) + ")";
        else if (w.rfind("POINT", 0) == 0)
            w = "MULTIPOINT(" + w.substr(5) + ")";
        else if (w.rfind("POLYGON", 0) == 0)
            w = "MULTIPOLYGON(" + w.substr(7) + ")";
    }
    // The text form carries its system number in front, as in "SRID=4326;POINT(1 2)", so it needs
    // one value where the binary form binds two.
    std::string ewkt = "SRID=";
    HaengeZahlAn(ewkt, srid);
    ewkt += ';';
    ewkt += w;
    anweisung.BindeText(Text(std::move(ewkt)));
    if (!m_bTransformieren)
        anweisung.BindeZahl(m_nEpsg);
}

} // namespace Verdil
