// The SpatiaLite reader engine: reading the rows of one object-type table and
// building its select list.

#include "sql/Spatialite2Viakat.h"

#include "Abbruchsignal.h"
#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "DBImporteur.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "structured_exception.h"
#include "sql/Leseanweisungen.h"
#include "sql/Lesemeldungen.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// Whether a relation row of the version's relation table leads to the oid,
// asked on the connection of the relation rows (which holds no statement
// between two rows).
bool IstRelationsziel(SpatialiteVerbindung* verbindung, Text const& tabelle, Text const& oid,
                      Text const& kodierung)
{
    SQLAbfrage* abfrage = verbindung->DatenLesen(Leseanweisung::Relationsziel(tabelle, oid), kodierung);
    bool const ziel = IstFehlerfrei(abfrage) && abfrage->Schritt();
    verbindung->BeendeAbfrage();
    return ziel;
}

// Rows between two status lines.
constexpr int kStatusAbstand = 47;
constexpr char kGeometriesuffix[] = "_geom";
// Rows from which a table's relations are read with one statement.
constexpr long long kVorratAb = 32;

// The values of one row, handed over when the row is complete: a row that is
// passed over leaves nothing behind at the importer.
struct Zeilenwert {
    Eigenschaft const* eigenschaft;
    Objektart const* zielart;
    AnyType* wert;
    std::size_t spalte;
};

class Zeilenwerte {
public:
    ~Zeilenwerte() { Leere(); }
    void Hinzu(Eigenschaft const* eigenschaft, Objektart const* zielart, AnyType* wert, std::size_t spalte)
    {
        m_Werte.push_back({eigenschaft, zielart, wert, spalte});
    }
    std::vector<Zeilenwert>& Gib() { return m_Werte; }
    void Leere()
    {
        for (Zeilenwert& w : m_Werte)
            Spatialite2Viakat::VerwirfWert(w.wert);
        m_Werte.clear();
    }

private:
    std::vector<Zeilenwert> m_Werte;
};

// Whether a value is a text of blanks or none at all.
bool IstLeererText(AnyType const* wert)
{
    if (wert->GibTyp() != typ_string || wert->IstMehrwertig())
        return false;
    Text const text = wert->Gib<Text>();
    for (uint32_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

} // namespace

std::vector<Eigenschaft const*> Spatialite2Viakat::BaueSpaltenliste(int spalten, SQLAbfrage const* abfrage,
                                                                    Liste<Eigenschaft const*> const& eigenschaften,
                                                                    Text& auswahl)
{
    std::vector<Eigenschaft const*> ergebnis(spalten > 0 ? static_cast<std::size_t>(spalten) : 0, nullptr);
    // The first property of each lower-case name, in list order.
    std::map<Text, Eigenschaft const*> namen;
    for (Eigenschaft const* e : eigenschaften)
        if (e != nullptr)
            namen.emplace(e->GibName().lower(), e);
    auto const finde = [&namen](Text const& name) -> Eigenschaft const* {
        auto const gefunden = namen.find(name);
        return gefunden != namen.end() ? gefunden->second : nullptr;
    };
    // The writer keeps the first coordinate property's point in the table's
    // one column of coordinates.
    Eigenschaft const* koordinate = nullptr;
    for (Eigenschaft const* e : eigenschaften)
        if (e != nullptr && e->GibTyp() == typ_koordinate && !e->IstMehrwertig()) {
            koordinate = e;
            break;
        }
    Text liste;
    for (int i = 0; i < spalten; ++i) {
        Text spalte = abfrage != nullptr ? abfrage->GibSpaltenname(i) : Text();
        if (spalte.size() == 0)
            spalte = Text(M::kUnbekannt);
        Text const klein = spalte.lower();
        Text const name = GibSqlBezeichner(klein, false);
        if (name != klein)
            MeldeSpeicher(Text(M::kSpaltenname) + klein + Text(M::kGeaendertIn) + name, mt_warnung);
        if (liste.size() != 0)
            liste += Text(",");
        Text const quotiert = GibSqlBezeichnerQuotiert(spalte);
        uint32_t position = 0;
        if (name == Text("oid")) {
            liste += quotiert;
        } else if (koordinate != nullptr && name == Text(N::kGeometriespalte)) {
            ergebnis[i] = koordinate;
            liste += Leseanweisung::Geometrieauswahl(quotiert, Text());
        } else if (name.ends_with(Text(kGeometriesuffix), position) && position != Text::npos) {
            ergebnis[i] = finde(name.substr(0, position));
            liste += Leseanweisung::Geometrieauswahl(
                quotiert, GibSqlBezeichnerQuotiert(spalte.replace(Text(kGeometriesuffix), Text())));
        } else {
            Eigenschaft const* e = finde(name);
            ergebnis[i] = e;
            liste += e != nullptr && e->GibTyp() == typ_geometrie ? Leseanweisung::Geometrieauswahl(quotiert, Text())
                                                                  : quotiert;
        }
    }
    auswahl = liste;
    return ergebnis;
}

bool Spatialite2Viakat::LadeObjektart(SQLVerbindung* verbindung, Text const& objektart, Text const& bedingung,
                                      DBImporteur* importeur, Version const* version, Text const& suffix,
                                      Menge<Text> const* schluessel, Menge<Text> const* ids,
                                      Fortschrittswaechter* waechter, Abbruchsignal* signal)
{
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr || importeur == nullptr || version == nullptr)
        return false;
    Text const tabelle = QualifizierterTabellenname(objektart + suffix);
    Text bedingungen;
    if (schluessel != nullptr && schluessel->size() != 0)
        bedingungen = Leseanweisung::OidBedingung(BaueIdListe(*schluessel), false);
    else if (ids != nullptr && ids->size() != 0)
        bedingungen = Leseanweisung::OidBedingung(BaueIdListe(*ids), false);
    if (bedingung.size() != 0)
        bedingungen += Leseanweisung::OidBedingung(bedingung, bedingungen.size() != 0);

    bool ergebnis = true;
    SpatialiteVerbindung* zweite = nullptr;
    SpatialiteVerbindung const* vorlage = m_pRelationsvorlage;
    m_pRelationsvorlage = sl;
    try {
        zweite = SpatialiteVerbindung::ErzeugeSLVerbindung(sl);

        Text anzahl("?");
        SQLAbfrage* abfrage = zweite->DatenLesen(Leseanweisung::Objektzaehlung(tabelle, bedingungen), m_strKodierung);
        if (abfrage != nullptr) {
            while (abfrage->Schritt()) {
                bool istNull = false;
                anzahl = LiesSpalte(abfrage, 0, 0, istNull);
            }
            if (!IstFehlerfrei(abfrage))
                MeldeSpeicher(Text(M::kObjektanzahl) + abfrage->GibFehlertext(), mt_warnung);
        }
        zweite->BeendeAbfrage();

        if (anzahl != Text("0")) {
            Objektart const* art = Objektart::Suche(objektart, version);
            if (art == nullptr || !art->IstKonfiguriert())
                throw FehlerLesen(Text(M::kObjektart) + objektart + Text(M::kNichtGespeichert), at_FehlerInhalt,
                                  mt_warnung, nullptr);
            int const artnummer = art->GibOID();
            Text const typname = art->GibName();
            Text const artnummerText = AlsText(artnummer) + Text(".");

            Text auswahl;
            std::vector<Eigenschaft const*> spalten;
            abfrage = zweite->DatenLesen(Leseanweisung::Spaltenprobe(tabelle, bedingungen), m_strKodierung);
            if (IstFehlerfrei(abfrage))
                spalten = BaueSpaltenliste(abfrage->GibSpaltenanzahl(), abfrage, art->GibEigenschaften(true), auswahl);
            else if (abfrage != nullptr)
                MeldeSpeicher(Text(M::kMetadaten) + abfrage->GibFehlertext(), mt_warnung);
            zweite->BeendeAbfrage();

            // The column of the GUIDs, when objects go by them.
            int guidspalte = -1;
            if (m_bMitViakatId)
                for (std::size_t i = 0; i < spalten.size() && guidspalte < 0; ++i)
                    if (spalten[i] != nullptr && spalten[i]->GibName() == Text(N::kViakatId))
                        guidspalte = static_cast<int>(i);
            // Per column: a key-table reference (an enumeration's counts as one),
            // and its target; the property's name, and its definition and index
            // as the importer finds them by the name.
            std::vector<Objektart const*> ziele(spalten.size(), nullptr);
            std::vector<Text> namen(spalten.size());
            std::vector<DBImporteur::Zeilenwert> uebergabe(spalten.size());
            for (std::size_t i = 0; i < spalten.size(); ++i) {
                if (spalten[i] == nullptr)
                    continue;
                Objektart const* ziel = spalten[i]->GibAssoziation();
                if (ziel != nullptr && (ziel->IstSchluesseltabelle() || ziel->IstAufzaehlung()))
                    ziele[i] = ziel;
                namen[i] = spalten[i]->GibName();
                unsigned int index = 0;
                Eigenschaft const* definition = art->FindeEigenschaft(namen[i], index);
                uebergabe[i] = {&namen[i], definition, index, nullptr};
            }
            // The column of a key table's keys: a row whose key cannot be read
            // would make an entry that no reference and no writer can name.
            int kennungsspalte = -1;
            if (art->IstSchluesseltabelle() || art->IstAufzaehlung())
                for (std::size_t i = 0; i < spalten.size() && kennungsspalte < 0; ++i)
                    if (spalten[i] != nullptr && spalten[i]->GibName() == Text(N::kKennung))
                        kennungsspalte = static_cast<int>(i);
            std::vector<DBImporteur::Zeilenwert> abschnitt;
            std::vector<Zeilenwert*> quellen;
            abschnitt.reserve(spalten.size());
            quellen.reserve(spalten.size());
            // Room for the table's rows in the register, grown by at least
            // half: a table at a time would make it rehash every time.
            if (anzahl != Text("?")) {
                std::size_t const noetig =
                    m_Zeilen.size() + static_cast<std::size_t>(std::max(0LL, _atoNum<long long>(anzahl.c_str())));
                if (noetig > m_Zeilen.bucket_count() * static_cast<std::size_t>(m_Zeilen.max_load_factor()))
                    m_Zeilen.reserve(std::max(noetig, m_Zeilen.size() + m_Zeilen.size() / 2));
            }

            // A whole table's relations come with one statement; a few rows
            // chosen by their ids ask for theirs one by one.
            Vorrat vorrat;
            if (bedingungen.size() == 0 && (anzahl == Text("?") || _atoNum<long long>(anzahl.c_str()) > kVorratAb))
                vorrat = LiesRelationsvorrat(sl, suffix, typname);

            abfrage = zweite->DatenLesen(Leseanweisung::Objektzeilen(auswahl, tabelle, bedingungen), m_strKodierung);
            if (!IstFehlerfrei(abfrage)) {
                if (abfrage != nullptr)
                    MeldeSpeicher(Text(M::kDaten) + abfrage->GibFehlertext(), mt_warnung);
            } else {
                // Where references to key-table entries stand, for the entries
                // the database turns out not to hold.
                for (std::size_t i = 0; i < spalten.size(); ++i) {
                    if (ziele[i] == nullptr)
                        continue;
                    Text const spalte = abfrage->GibSpaltenname(static_cast<int>(i));
                    m_Schluesselspalten.try_emplace(std::make_pair(objektart + suffix, spalte),
                                                    Schluesselspalte{tabelle, GibSqlBezeichnerQuotiert(spalte),
                                                                     artnummer, ziele[i],
                                                                     spalten[i]->IstMehrwertig()});
                }
                Zeilenwerte werte;
                // What a cell's reading found, one for all cells.
                Spaltenbefund befund;
                int zeile = 0;
                while (ergebnis && abfrage->Schritt()) {
                    ++zeile;
                    if (waechter != nullptr && zeile % kStatusAbstand == 0)
                        MeldeSpeicher(Text(M::kBearbeiteObjektart) + typname + Text(M::kKlammerAuf) + AlsText(zeile) +
                                          Text(M::kVon) + anzahl + Text(M::kKlammerZu),
                                      mt_info, pt_statuszeilen);
                    if (signal != nullptr) {
                        m_bAbgebrochen = signal->Empfange();
                        if (m_bAbgebrochen) {
                            ergebnis = false;
                            break;
                        }
                    }
                    Text oid;
                    bool kennungDa = false;
                    bool doppelt = false;
                    Text kennungstext;
                    // A key table's key: read, or why not.
                    bool schluesselGelesen = false;
                    Text schluesselgrund;
                    // The cells whose value is passed over: column and why
                    // (empty: no geometry).
                    std::vector<std::pair<Text, Text>> uebergangen;
                    werte.Leere();
                    for (std::size_t i = 0; i < spalten.size() && !doppelt; ++i) {
                        Eigenschaft const* eigenschaft = spalten[i];
                        int const spalte = static_cast<int>(i);
                        if (eigenschaft == nullptr) {
                            if (kennungDa)
                                continue;
                            // An oid that is no text (a number or blob in a
                            // column of no text affinity, NULL) would make an
                            // object of a key the database does not hold as
                            // such, and a second one where a text of the same
                            // letters names it.
                            if (abfrage->GibSpeicherklasse(spalte) != SQLAbfrage::sk_text) {
                                MeldeSpeicher(Text(M::kOidKeinText1) + Zellenform(abfrage, spalte) +
                                                  Text(M::kOidKeinText2) + objektart + suffix + Text(M::kOidKeinText3),
                                              mt_warnung);
                                doppelt = true;
                                continue;
                            }
                            bool istNull = false;
                            oid = LiesSpalte(abfrage, zeile - 1, spalte, istNull);
                            Text kennung = oid;
                            if (guidspalte >= 0) {
                                Text const guid = LiesSpalte(abfrage, zeile - 1, guidspalte, istNull);
                                if (guid.size() != 0)
                                    kennung = guid;
                            }
                            kennungDa = true;
                            doppelt = !TrageZeileEin(Zeilenschluessel(oid, artnummer));
                            kennungstext = artnummerText + kennung;
                            continue;
                        }
                        if (eigenschaft->IstImplizit())
                            continue;
                        AnyType* wert = nullptr;
                        // A value that cannot be made (a date that is none, a
                        // geometry the kernel does not take) costs the cell,
                        // not the row or the table.
                        try {
                            wert = LiesSpaltenwert(eigenschaft, abfrage, zeile - 1, spalte, ziele[i] != nullptr,
                                                   ziele[i], nullptr, true, befund);
                        } catch (Ausnahme const& e) {
                            befund.grund = e.GibMeldungstext();
                            if (befund.grund->size() == 0)
                                befund.grund = Text(M::kInhalt) + Auszug(Zellenform(abfrage, spalte));
                        }
                        // A malformed array text costs its cell as any other.
                        if (befund.feldlisteFehlerhaft && !befund.grund)
                            befund.grund = Text(M::kFeldliste) + Auszug(befund.feldliste);
                        else if (wert != nullptr)
                            werte.Hinzu(eigenschaft, ziele[i], wert, i);
                        if (befund.keineGeometrie || befund.grund)
                            uebergangen.emplace_back(abfrage->GibSpaltenname(spalte),
                                                     befund.grund ? *befund.grund : Text());
                        if (spalte == kennungsspalte) {
                            schluesselGelesen = wert != nullptr && !befund.grund && !IstLeererText(wert);
                            schluesselgrund = befund.grund ? *befund.grund : Text();
                        }
                    }
                    if (doppelt || !kennungDa)
                        continue;
                    if (kennungsspalte >= 0 && !schluesselGelesen) {
                        // The references to it find no entry and are reported
                        // as such.
                        MeldeSpeicher(Text(M::kZeileOhneKennung1) + oid + Text(M::kKeineGeometrie3) + objektart +
                                          suffix + Text(M::kZeileOhneKennung2) +
                                          abfrage->GibSpaltenname(kennungsspalte) + Text(M::kZeileOhneKennung3) +
                                          (schluesselgrund.size() != 0 ? Text(M::kZeileOhneKennung4) + schluesselgrund
                                                                       : Text()) +
                                          Text("."),
                                      mt_warnung);
                        m_Zeilen.erase(Zeilenschluessel(oid, artnummer));
                        continue;
                    }
                    for (auto const& [spalte, grund] : uebergangen)
                        MeldeSpeicher(Text(M::kKeineGeometrie1) + spalte + Text(M::kKeineGeometrie2) + oid +
                                          Text(M::kKeineGeometrie3) + objektart + suffix +
                                          (grund.size() != 0 ? Text(M::kUnlesbar) + grund
                                                             : Text(M::kKeineGeometrie4)),
                                      mt_warnung);
                    std::unique_ptr<AnyType, void (*)(AnyType*)> kennung(AnyType::Erzeuge<Text>(kennungstext),
                                                                         Spatialite2Viakat::VerwirfWert);
                    // A row without values that a relation leads to is an object
                    // all the same (a node of a face holds none): the relation
                    // alone would leave a placeholder.
                    if (werte.Gib().empty() &&
                        IstRelationsziel(Relationsverbindung(sl),
                                         QualifizierterTabellenname(Text(N::kZwischentabelle) + suffix), oid,
                                         m_strKodierung))
                        for (Eigenschaft const* p : art->GibEigenschaften(false))
                            if (!p->IstImplizit()) {
                                importeur->Uebernimm(m_strQuellname, kennung.get(), typname, p->GibName(),
                                                     nullptr, false, true);
                                break;
                            }
                    // The values up to the next key-table reference go to the
                    // object in one step; the object took a value's geometry
                    // over (a value left when the importer throws is freed
                    // with the row's values).
                    auto const uebergib = [&] {
                        if (abschnitt.empty())
                            return;
                        importeur->UebernimmZeile(m_strQuellname, kennung.get(), art, abschnitt.data(),
                                                  abschnitt.size());
                        for (Zeilenwert* q : quellen) {
                            q->wert->Vernichte();
                            q->wert = nullptr;
                        }
                        abschnitt.clear();
                        quellen.clear();
                    };
                    for (Zeilenwert& w : werte.Gib()) {
                        if (w.zielart == nullptr) {
                            abschnitt.push_back(uebergabe[w.spalte]);
                            abschnitt.back().wert = w.wert;
                            quellen.push_back(&w);
                            continue;
                        }
                        uebergib();
                        Text const& eigenschaftsname = namen[w.spalte];
                        if (!w.eigenschaft->IstMehrwertig()) {
                            importeur->Verknuepfe(m_strQuellname, kennung.get(), typname, eigenschaftsname,
                                                  m_strQuellname, w.wert, w.zielart->GibName(), true);
                            continue;
                        }
                        AnyType::AnyEnumerator<Text>* e = w.wert->GibEnumerator<Text>();
                        try {
                            for (; !e->IstBeendet(); ++*e) {
                                std::unique_ptr<AnyType, void (*)(AnyType*)> element(
                                    AnyType::Erzeuge<Text>(e->GibWert()), Spatialite2Viakat::VerwirfWert);
                                importeur->Verknuepfe(m_strQuellname, kennung.get(), typname, eigenschaftsname,
                                                      m_strQuellname, element.get(), w.zielart->GibName(), true);
                            }
                        } catch (...) {
                            e->Vernichte();
                            throw;
                        }
                        e->Vernichte();
                    }
                    uebergib();
                    werte.Leere();
                    bool const verknuepft = vorrat ? LadeRelationen(*vorrat, oid, typname, art, importeur, kennung.get())
                                                   : LadeRelationen(verbindung, suffix, oid, typname, art, importeur,
                                                                    kennung.get());
                    if (!verknuepft)
                        ergebnis = false;
                }
            }
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
        ergebnis = false;
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_fehler);
        ergebnis = false;
    }
    if (zweite != nullptr) {
        zweite->BeendeAbfrage();
        zweite->Trenne();
        zweite->Vernichte();
    }
    GibRelationsverbindungFrei();
    m_pRelationsvorlage = vorlage;
    return ergebnis;
}

} // namespace Verdil
