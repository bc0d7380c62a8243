/*
 * Runs the statements that give an object its number or its relation targets and turns the text in
 * the first result column into values. GibOid and GibNeueOid query the connection they are given
 * and end the query before they return. GibRelationsziele uses a connection of its own, which it
 * destroys at the end, and gathers its finds in m_Ziele across calls. A failed query is reported
 * and gives an empty or false result; only GibNeueOid throws when it gets no single number.
 */
#include "sql/SpatialiteIdentifizierer.h"

#include "Ausnahmen.h"
#include "Textwerkzeuge.h"
#include "sql/DbMetadaten.h"
#include "sql/SQLAbfrage.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Suchanweisungen.h"
#include "sql/Zeilenanweisungen.h"
#include "structured_exception.h"

#include <algorithm>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// Empty text, a sign, a blank or a decimal point all fail: "-5" and "1.0" are refused, "007"
// passes.
bool NurZiffern(Text const& text)
{
    std::string const s = text.AlsString();
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Throws for a null pointer as well as for a connection of another database, so callers use the
// result without testing it.
SpatialiteVerbindung* SL(SQLVerbindung* verbindung)
{
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr)
        throw FehlerLesen(Text(M::kNeueObjektId), at_FehlerInhalt, mt_warnung, nullptr);
    return sl;
}

} // namespace

SpatialiteIdentifizierer::SpatialiteIdentifizierer(SpatialiteVerbindung* verbindung, DbMetadaten* metadaten,
                                                   Fachobjekt* objekt, Text const& tabelle, bool suchen,
                                                   bool mitGuid, Text const& kodierung)
    : FoIdentifizierer(objekt, mitGuid)
{
    // The base part is complete here and the object already counts as this class, so virtual calls
    // made from BestimmeOid reach the overrides below.
    BestimmeOid(verbindung, metadaten, objekt, tabelle, suchen, mitGuid, kodierung);
}

// True also when the query finds no row; false means that it failed or threw. Targets gathered
// before a failure stay in m_Ziele.
bool SpatialiteIdentifizierer::GibRelationsziele(SQLVerbindung* verbindung, Text const& kodierung,
                                                 Text const& id, Text const& rolle, Text const& quellart,
                                                 Text const& zielart)
{
    bool ergebnis = true;
    // SL stands outside the try: a connection of the wrong kind reaches the caller as an
    // exception, not as false. The query gets its own connection, so the closing steps below leave
    // the caller's alone.
    SpatialiteVerbindung* kopie = SpatialiteVerbindung::ErzeugeSLVerbindung(SL(verbindung));
    try {
        Text const tabelle =
            GibQualifiziertenNamen(verbindung->getDbMetadaten(true), Text(N::kZwischentabelle));
        SQLAbfrage* abfrage = kopie->DatenLesen(
            Speicheranweisung::Relationsziele(tabelle, id, quellart.lower(), rolle), kodierung);
        if (IstFehlerfrei(abfrage)) {
            while (abfrage->Schritt()) {
                bool istNull = false;
                Text const ziel = LiesSpalte(abfrage, 0, 0, istNull);
                if (ziel.size() == 0)
                    continue;
                // Asked for only once there is a target, so that a query without one adds no list
                // for zielart.
                Liste<Text>& liste = m_Ziele[zielart];
                // Keeps the order of the first finds and drops repeats, also those of earlier
                // calls: rows A, B, A leave A, B.
                bool neu = true;
                for (Text const& vorhanden : liste)
                    neu = neu && vorhanden != ziel;
                if (neu)
                    liste.push_back(ziel);
            }
        } else {
            ergebnis = false;
            MeldeSpeicher(Text(M::kSucheRelationen) + GibSQLiteMeldung(abfrage), mt_warnung);
        }
    } catch (Ausnahme const& e) {
        // The error becomes a return value here, so that the new connection is still closed below.
        ergebnis = false;
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
    } catch (structured_exception const& e) {
        ergebnis = false;
        MeldeSpeicher(GibMeldung(&e), mt_fehler);
    }
    // Reached after success and after a caught error alike. The query ends before its connection
    // is cut and destroyed.
    kopie->BeendeAbfrage();
    kopie->Trenne();
    kopie->Vernichte();
    return ergebnis;
}

// Pairs each number found with the table it came from. An empty result can mean no search wanted,
// no match, a failed query or a value that is no number.
std::vector<OidEintrag> SpatialiteIdentifizierer::GibOid(SQLVerbindung* verbindung, Text const& tabelle,
                                                         Text const& guid, bool suchen)
{
    std::vector<OidEintrag> zeilen;
    if (!suchen)
        return zeilen;
    SpatialiteVerbindung* sl = SL(verbindung);
    SQLAbfrage* abfrage = sl->DatenLesen(Speicheranweisung::OidsDerGuid(tabelle, guid), Text());
    if (IstFehlerfrei(abfrage)) {
        while (abfrage->Schritt()) {
            bool istNull = false;
            Text const wert = LiesSpalte(abfrage, 0, 0, istNull);
            if (wert.size() == 0)
                continue;
            // A number that is not one makes every row doubtful.
            if (!NurZiffern(wert)) {
                // The numbers of earlier rows go too: 12, 15, x gives an empty result, not 12 and
                // 15. Leaving by break still ends the query below.
                zeilen.clear();
                break;
            }
            zeilen.emplace_back(_atoNum<long long>(wert.c_str()), tabelle);
        }
    } else if (abfrage != nullptr) {
        MeldeSpeicher(Text(M::kObjektzustaende) + GibSQLiteMeldung(abfrage), mt_warnung);
    }
    sl->BeendeAbfrage();
    return zeilen;
}

int64_t SpatialiteIdentifizierer::GibNeueOid(SQLVerbindung* verbindung, DbMetadaten* metadaten)
{
    // A block the writer drew for its run hands out the same numbers in the
    // same order, without two statements per object.
    int64_t vorrat = 0;
    if (metadaten != nullptr && metadaten->GibVorratsnummer(vorrat))
        return vorrat;
    // Without a drawn block the sequence is raised first and read afterwards, so the number
    // returned is the one after the raise.
    SpatialiteVerbindung* sl = SL(verbindung);
    Text const tabelle = GibQualifiziertenNamen(metadaten, Text(N::kOidgen));
    if (sl->DatenAendern(Speicheranweisung::OidErhoehung(tabelle)) < 0)
        MeldeSpeicher(Text(M::kInkrement) + sl->getLetzteFehlermeldung(), mt_warnung);
    int64_t wert = 0;
    unsigned int zeilen = 0;
    SQLAbfrage* abfrage = sl->DatenLesen(Speicheranweisung::OidWert(tabelle), Text());
    if (IstFehlerfrei(abfrage)) {
        while (abfrage->Schritt()) {
            bool istNull = false;
            Text const text = LiesSpalte(abfrage, 0, 0, istNull);
            if (text.size() == 0)
                continue;
            wert = _atoNum<long long>(text.c_str());
            ++zeilen;
        }
    } else {
        MeldeSpeicher(Text(M::kObjektId) + GibSQLiteMeldung(abfrage), mt_warnung);
    }
    sl->BeendeAbfrage();
    // Zero means a failed query or no value, two or more leave open which number is meant. The
    // test comes after BeendeAbfrage, so the exception leaves no open query behind.
    if (zeilen != 1)
        throw FehlerLesen(Text(M::kNeueObjektId), at_FehlerInhalt, mt_warnung, nullptr);
    return wert;
}

} // namespace Verdil
