// Identifying the objects of a dataset in the database, the head-data rows of
// new objects, the writer of one object with its failures contained, and the
// loop that writes all objects of a dataset, key tables first, in batched
// transactions.

#include "sql/Viakat2Db.h"

#include "AlsText.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenUmgebung.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "PasIdentifizierer.h"
#include "Sync.h"
#include "Version.h"
#include "sql/FoIdentifizierer.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Steuerparameter.h"
#include "sql/Suchanweisungen.h"
#include "sql/Zeilenanweisungen.h"
#include "structured_exception.h"

#include <algorithm>
#include <memory>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// The head-data rows of all engines go one at a time.
Sync::CriticalRegion& Kopfdatensperre()
{
    // Built at the first call, which C++ makes thread-safe for a static local to a function, and
    // shared by all callers in the process. The lock in SchreibeKopfdaten therefore also holds
    // between several engine instances.
    static Sync::CriticalRegion sperre;
    return sperre;
}

// Owns one enumerator over a dataset and gives it back through Vernichte on each way out of a
// loop: its end, a break, a return or an exception. Copying is deleted because two copies would
// each call Vernichte on the same pointer.
class Durchlauf {
public:
    Durchlauf(Datenbestand const* bestand, Objektartfilter const* filter)
        : m_p(bestand->GibEnumerator(filter))
    {
    }
    ~Durchlauf() { m_p->Vernichte(); }
    Durchlauf(Durchlauf const&) = delete;
    Durchlauf& operator=(Durchlauf const&) = delete;
    Datenbestand::FachobjektEnumerator* operator->() const { return m_p; }

private:
    Datenbestand::FachobjektEnumerator* m_p;
};

} // namespace

// Settles the number of each object outside the key tables before any object row is written, and
// fills m_Nummern, m_Guids, m_AbhaengigeObjekte and m_LoeschIds for the later steps. False means
// that a head-data row was refused or an Ausnahme was caught; the maps then reach only as far as
// that object.
bool Viakat2Db::IdentifiziereObjekte(SQLVerbindung* verbindung, Datenbestand* bestand)
{
    Text vorherige;
    Text tabelle;
    bool mitGuid = false;
    // The numbers of the run are drawn as one block inside the run's
    // transaction; what is left of it goes back to the sequence at the end, so
    // that the sequence stands where drawing one by one would have left it.
    Text const sequenz = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kOidgen));
    // Counts the whole dataset, key-table entries included, although the loop below passes over
    // those. The block can thus be larger than what is drawn from it.
    int64_t const bedarf = static_cast<int64_t>(bestand->GibAnzahl());
    int64_t stand = 0;
    // The order of the conditions matters: LiesZahl reads the value that the draw before it has
    // left. With 50 objects and a sequence that then reads 150, the block is 150 - 50 + 1 = 101 up
    // to 150. A single object gets no block.
    if (bedarf > 1 && m_pDbMetadaten->getOidSequenzVorhanden() &&
        verbindung->DatenAendern(Speicheranweisung::OidVorrat(sequenz, bedarf)) >= 0 &&
        LiesZahl(verbindung, Speicheranweisung::OidWert(sequenz), m_strKodierung, stand))
        m_pDbMetadaten->SetzeNummernvorrat(stand - bedarf + 1, stand);
    // Its destructor runs on success, on a refused head-data row and after a caught failure alike.
    // It holds a reference to sequenz, so the instance has to be declared after that text. Without
    // a drawn block aktiv is false and the sequence is left alone.
    struct Rueckgabe {
        SQLVerbindung* verbindung;
        DbMetadaten* metadaten;
        Text const& sequenz;
        bool aktiv;
        ~Rueckgabe()
        {
            if (!aktiv)
                return;
            // Read before the block is emptied, as the position is asked of the block itself. With
            // 101 to 150 drawn and 30 numbers used, the next one is 131 and the sequence is set to
            // 130; with none used it returns to 100, where it stood before.
            int64_t const letzte = metadaten->GibNaechsteVorratsnummer() - 1;
            metadaten->LeereNummernvorrat();
            verbindung->DatenAendern(Speicheranweisung::OidSetzen(sequenz, letzte));
        }
    } rueckgabe{verbindung, m_pDbMetadaten, sequenz, stand != 0};
    try {
        Durchlauf objekte(bestand, nullptr);
        for (; !objekte->IstBeendet(); objekte->Weiter()) {
            // Only the object is held: the comparison with its stored row
            // loads the row through a reader engine, which pins what it holds
            // as in any load, and compares the object found there value by
            // value, which reaches the store no more.
            FixMe objekt(objekte->GibObjekt<Fachobjekt*>());
            Objektart const* art = objekt->GibObjektart();
            if (IstSchluesselart(art))
                continue;
            Text const n = art->GibName();
            // Table name and GUID flag are worked out anew only when the type name changes.
            // Objects of mixed types would give the same result, only with more lookups.
            if (n != vorherige) {
                vorherige = n;
                tabelle = GibTabellenname(m_pDbMetadaten, art);
                mitGuid = false;
                if (m_pDbMetadaten->getMitGuid())
                    for (Eigenschaft const* p : art->GibEigenschaften(true))
                        mitGuid = mitGuid || p->GibName() == Text(N::kViakatId);
            }
            // The search flag is set only for types that have an entry in m_Tabellen.
            bool const suchen = m_Tabellen.count(n) != 0;
            std::unique_ptr<FoIdentifizierer> d(verbindung->ErzeugeIdentifizierer(
                m_pDbMetadaten, objekt, tabelle, suchen, mitGuid, m_strKodierung));
            bool const nichtGespeichert = d->GibGespeicherteOid() == FoIdentifizierer::kKeineOid;
            if (mitGuid && nichtGespeichert && !d->IstGuidErzeugt())
                MeldeSpeicher(Text(M::kMitGuid) + d->GibGuid(false) + Text(M::kKommaObjektart) +
                                  objekt->GibObjektartname() + Text(M::kNochNicht),
                              mt_info);
            // The whole 64-bit number, in the engine's map: the object's own
            // 32-bit number would cut it, and the host's objects stay unchanged.
            uint64_t const nummer = static_cast<uint64_t>(d->GibZugeordneteOid());
            m_Nummern[objekt->GibIdentifizierer()] = nummer;
            // Only generated GUIDs are kept. BindeWert falls back on them when the object's own
            // GUID property is empty, so that the object row carries the same GUID as its
            // head-data row.
            if (d->IstGuidErzeugt())
                m_Guids[objekt->GibIdentifizierer()] = d->GibGuid(false);
            if (mitGuid && nichtGespeichert && d->IstNeueOid() &&
                !SchreibeKopfdaten(verbindung, nummer, m_Heute.GibText(), d->GibGuid(false),
                                   objekt->GibObjektartname(), Text()))
                return false;
            if (!objekt->IstReferenz()) {
                // Collects the numbers an object points to by target type, each number once and in
                // the order of first sight. The search is linear, so its cost grows with the
                // length of the list for that type.
                for (auto const& [zielart, nummern] : d->GibZieleNachObjektart()) {
                    std::vector<Text>& liste = m_AbhaengigeObjekte[zielart];
                    for (Text const& ziel : nummern)
                        if (std::find(liste.begin(), liste.end(), ziel) == liste.end())
                            liste.push_back(ziel);
                }
                // Only when objects are replaced, and not for conceptual types. References are
                // already kept out by the condition around it, so their numbers do not enter the
                // list through their own turn.
                if (m_bErsetzen && !art->IstKonzeptionell())
                    m_LoeschIds.insert(AlsText(static_cast<unsigned long long>(nummer)));
            }
        }
    } catch (Ausnahme const& e) {
        // The objects after this one would be written under no number or a
        // stale one: the transfer must not go on.
        MeldeSpeicher(Text(M::kIdentifizierungFehler) + e.GibMeldungstext(), mt_warnung);
        return false;
    }
    return true;
}

// Writes one head-data row and turns each failure that arrives as an Ausnahme into a message and
// false. The metadata for the table name come from the connection passed in, not from the engine's
// own member.
bool Viakat2Db::SchreibeKopfdaten(SQLVerbindung* verbindung, uint64_t oid, Text const& gueltigVon,
                                  Text const& guid, Text const& klassenname, Text const& gesperrtDurch)
{
    // Held until the method returns, so it covers the statement, the reading of the connection's
    // last error text and the report.
    Sync::RegionLock sperre(&Kopfdatensperre());
    // The exception thrown for a negative result is caught by the handler below, so a refused
    // statement and a failure while building it share one report and one return value.
    try {
        Text const tabelle = GibQualifiziertenNamen(verbindung->getDbMetadaten(true), Text(N::kKopfdaten));
        if (verbindung->DatenAendern(Speicheranweisung::Kopfdatenzeile(
                tabelle, oid, gueltigVon, guid, klassenname, m_strFbVersion, m_strOrigCrs, m_strKategorie,
                gesperrtDurch, m_nAuftrag)) < 0)
            throw FehlerSchreiben(Text(M::kKopftabelle) + verbindung->getLetzteFehlermeldung(),
                                  at_FehlerInhalt, mt_warnung, nullptr);
    } catch (Ausnahme const& e) {
        // A refused row is reported: an object without it could not be
        // replaced later.
        MeldeSpeicher(e.GibMeldungstext(), mt_warnung);
        return false;
    }
    return true;
}

// Turns an Ausnahme or a structured_exception from SchreibeObjektzeile into a message and false,
// which makes UebertrageObjekte stop. Exceptions of other types pass through to the caller.
bool Viakat2Db::SchreibeFachobjekt(SQLVerbindung* verbindung, bool pruefen, Fachobjekt* objekt,
                                   Objektart const* art, Text const& oid)
{
    try {
        return SchreibeObjektzeile(verbindung, pruefen, objekt, art, oid);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(Text(M::kAusnahmeBeiUebertragung) + e.GibMeldungstext(), mt_info);
    } catch (structured_exception const& e) {
        MeldeSpeicher(Text(M::kAusnahmeBeiUebertragung) + GibMeldung(&e), mt_info);
    }
    return false;
}

// Walks the dataset in up to two phases: first the entries of the key tables, then the remaining
// objects, whose columns refer to those entries. The numbers from IdentifiziereObjekte have to
// exist before the second phase, as an object without one ends the transfer.
bool Viakat2Db::UebertrageObjekte(SQLVerbindung* verbindung, Steuerparameter const* steuer,
                                  Datenbestand* bestand, Version const* version,
                                  Fortschrittswaechter* waechter, Abbruchsignal* abbruch)
{
    constexpr unsigned int kStapel = 1000;
    constexpr unsigned int kStatusabstand = 47;

    std::vector<Objektart const*> const schluesseltabellen =
        ErmittleSchluesseltabellen(steuer, bestand, version);
    // The deleter calls Vernichte and is not run for a null pointer, so a run without key tables
    // needs no special case at its end.
    std::unique_ptr<Objektartfilter, void (*)(Objektartfilter*)> filter(
        nullptr, [](Objektartfilter* f) { f->Vernichte(); });
    if (!schluesseltabellen.empty()) {
        Liste<Objektart const*> arten;
        for (Objektart const* art : schluesseltabellen)
            arten.push_back(art);
        filter.reset(Objektartfilter::Erzeuge(&arten));
    }
    // State that belongs to one run. The plans and property lists are built again for this
    // dataset's types, the found key entries are forgotten, and the messages given once per type
    // or property can appear again.
    m_Spalteneigenschaften.clear();
    m_Kennungseigenschaften.clear();
    m_Schluesseleintraege.clear();
    m_GemeldeteObjektarten.clear();
    m_GemeldeteBinaerdaten.clear();
    m_GemeldeteHoehensysteme.clear();
    m_Zeilenplaene.clear();
    Text kopfzeile(M::kUebertrageSchluessel);
    MeldeStatus(kopfzeile);
    MeldeSpeicher(kopfzeile + Datum::Zeitstempel(), mt_info);
    unsigned int const gesamt = bestand->GibAnzahl();
    // The share of one object in percent: 250 objects give 0.4 each. The test for an empty dataset
    // avoids the division by zero.
    double const schritt = gesamt == 0 ? 100.0 : 100.0 / static_cast<double>(gesamt);
    Text aktuelleArt;
    Text summentext;
    // The types of the geometry schema are left out only of versions modelled
    // in EXPRESS whose express setting is off: in UML-modelled ones they are
    // domain objects of their own, and leaving them out would lose them.
    bool const auslassen = !SchreibtGeometrieschema(version);
    auto const beginneDaten = [&] {
        kopfzeile = Text(M::kUebertrageDaten);
        MeldeStatus(kopfzeile);
        MeldeSpeicher(kopfzeile + Datum::Zeitstempel(), mt_info);
    };
    for (int phase = 1; phase <= 2; ++phase) {
        double fortschritt = 0.0;
        MeldeFortschritt(waechter, 0, ft_start);
        // The same filter that let only the key tables through now lets through all the others.
        if (phase == 2 && filter)
            filter->Invertiere(true);
        // Without key tables the first pass becomes the data pass. Setting phase to 2 inside the
        // body also ends the outer loop after this pass, as the increment makes it 3, and keeps
        // the data heading from being announced twice.
        if (phase == 1 && !filter) {
            beginneDaten();
            phase = 2;
        }
        unsigned int artAnzahl = 0, artSumme = 0;
        bool statusFaellig = false;
        bool uebergehen = false;
        Durchlauf objekte(bestand, filter.get());
        for (; !objekte->IstBeendet(); objekte->Weiter()) {
            // The object and what its rows reach stay while they are stored.
            FixMe objekt(objekte->GibObjekt<Fachobjekt*>());
            PasHaltebereich bereich;
            fortschritt += schritt;
            if (SchrittAbgebrochen(waechter, fortschritt, abbruch)) {
                // A cancelled run keeps what its open batch has written so far. The test on
                // aktuelleArt leaves this out when no object has yet reached the batch step.
                if (aktuelleArt.size() != 0 && verbindung->getTransaktion() != nullptr)
                    verbindung->CommitTransaktion();
                break;
            }
            Objektart const* art = objekt->GibObjektart();
            // Checked for each object in addition to the filter, since the filter is missing when
            // there are no key tables. Progress has already been advanced, so objects passed over
            // count as done.
            if (IstSchluesselart(art) != (phase == 1))
                continue;
            Text const name = art->GibName();
            bool const neueArt = name != aktuelleArt;
            if (neueArt) {
                artAnzahl = 0;
                artSumme = bestand->GibAnzahlObjekte(name);
                summentext = Text(M::kVon) + AlsText(artSumme) + Text(M::kKlammerZu);
                statusFaellig = true;
                MeldeSpeicher(Text(M::kEinzug) + Datum::Zeitstempel() + Text(M::kStarteObjektart) + name +
                                  Text(M::kMit) + AlsText(artSumme) + Text(M::kFachobjekt) +
                                  (artSumme != 1 ? Text(M::kEn) : Text()),
                              mt_info);
                uebergehen = false;
                // The decision is made once per type and holds until the type name changes. The
                // data phase leaves out types by their schema name or as the direct position; the
                // key-table phase leaves out only the line function.
                if (auslassen) {
                    if (phase == 2)
                        uebergehen = art->GibSchemaname().find(Text(N::kGeometrieschema)) != Text::npos ||
                            name == Text(N::kDirektePosition);
                    else
                        uebergehen = name == Text(N::kLinienfunktion);
                }
            }
            ++artAnzahl;
            // A batch ends at a change of type and at each thousandth object of a type. With 2500
            // objects, transactions begin before objects 1, 1000 and 2000, so the first holds 999
            // rows. Left-out objects are counted too.
            if (m_bSammeltransaktionen && (artAnzahl % kStapel == 0 || neueArt) && m_bTransaktionen) {
                if (aktuelleArt.size() != 0 && verbindung->getTransaktion() != nullptr)
                    verbindung->CommitTransaktion();
                verbindung->BeginneTransaktion();
            }
            // Set only after the batch step, which needs the old value to tell whether an earlier
            // batch exists. The name also outlives the phase, so the first data object commits the
            // last batch of key entries.
            aktuelleArt = name;
            if (statusFaellig || artAnzahl % kStatusabstand == 0) {
                MeldeStatus(kopfzeile + Text("(") + (uebergehen ? Text(M::kUebergehe) : Text()) + name +
                            Text(" ") + AlsText(artAnzahl) + summentext);
                // Types with fewer than 47 objects show a status for each object, larger ones for
                // the first and then each 47th.
                statusFaellig = artSumme < kStatusabstand;
            }
            if (uebergehen)
                continue;
            Text kennung;
            if (phase == 1) {
                // An intern id that is not a single text leaves kennung empty, which ends the
                // transfer below.
                AnyWert const* intern = objekt->GibInhalt(Text(N::kInternId));
                if (!intern->IstMehrwertig() && intern->GibTyp() == typ_string)
                    kennung = intern->Gib<Text>();
            } else if (uint64_t const nummer = GibNummer(objekt); nummer != 0) {
                // A number of 0 counts as none and does not reach this line; kennung then stays
                // empty.
                kennung = AlsText(static_cast<unsigned long long>(nummer));
            }
            if (kennung.size() == 0) {
                MeldeSpeicher(Text(M::kIdFehlerhaft), mt_info);
                return false;
            }
            // Takes the type name off an id that begins with it, whatever its case: for type Weg,
            // "weg.12" becomes "12". An id that is nothing but the prefix stays whole, so that it
            // does not become empty.
            Text const praefix = name.lower() + Text(".");
            if (kennung.size() > praefix.size() && kennung.lower().starts_with(praefix))
                kennung = kennung.substr(praefix.size());
            // The existence check is asked for only when objects are not overwritten; otherwise
            // SchreibeObjektzeile inserts without looking.
            if (!SchreibeFachobjekt(verbindung, !m_bUeberschreiben, objekt, art, kennung)) {
                MeldeSpeicher(Text(M::kObjektFehler) + kennung + Text(M::kBestandAbgebrochen), mt_info);
                return false;
            }
        }
        if (phase == 1)
            beginneDaten();
        MeldeFortschritt(waechter, 0, ft_ende);
    }
    // Commits the last batch, which no later object closes.
    if (m_bTransaktionen && m_bSammeltransaktionen && !m_bAbgebrochen &&
        verbindung->getTransaktion() != nullptr)
        verbindung->CommitTransaktion();
    return true;
}

} // namespace Verdil
