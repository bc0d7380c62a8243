// The object file of the page store: one record per object swapped out with
// a change, read back by position. A record takes the room of records no
// entry names any more where it fits, else it is appended. The store frames
// the records (where they go, that they are written whole); what a record
// holds is the domain objects' business (PasObjekte).

#include "PasIdentifizierer.h"

#include "Dateihilfen.h"
#include "Sync.h"

#include "paging/PasObjekte.h"
#include "paging/PasSatz.h"
#include "paging/PasVerzeichnis.h"
#include "platform/TempDatei.h"

#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

// ------------------------------------------------------------ the file

Text PasIdentifizierer::GibDateiname()
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    v.MacheObjektdatei();
    return v.m_strFileName;
}

void PasVerzeichnis::MacheObjektdatei()
{
    if (!m_pTempDatei)
        m_strFileName = getTempFileName(Text(PasText::kDateiPraefix), m_pTempDatei);
}

// ------------------------------------------------------------ writing

namespace {

// The whole record at its position; false when the file takes less.
bool SchreibeGanz(int deskriptor, char const* satz, std::size_t laenge, uint64_t position)
{
    std::size_t geschrieben = 0;
    while (geschrieben < laenge) {
        ssize_t const r = ::pwrite(deskriptor, satz + geschrieben, laenge - geschrieben,
                                   static_cast<off_t>(position + geschrieben));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        geschrieben += static_cast<std::size_t>(r);
    }
    return true;
}

} // namespace

uint64_t PasVerzeichnis::HaengeAn(std::string const& saetze)
{
    if (!m_bDateiGeoeffnet) {
        // The first record of this store starts an empty file.
        MacheObjektdatei();
        if (!m_pTempDatei || ::ftruncate(m_pTempDatei->GibDeskriptor(), 0) != 0)
            WirfPasAbbruch(PasText::kOeffnen);
        m_bDateiGeoeffnet = true;
        m_nDateilaenge = 0;
        m_Fenster.Leere();
    }
    // Written with one call by position: no stream buffer holds bytes that a
    // later read would miss, and a write error belongs to these records alone.
    // Records that cannot be written completely lie behind the kept length
    // and are overwritten by the next ones.
    uint64_t const position = m_nDateilaenge;
    if (!SchreibeGanz(m_pTempDatei->GibDeskriptor(), saetze.data(), saetze.size(), position))
        WirfPasAbbruch(PasText::kEntladenSchreiben);
    m_nDateilaenge = position + saetze.size();
    return position;
}

namespace {

// What is left of a free piece a record takes stays free from this size on;
// less goes with the record (no record is that small).
constexpr uint64_t kKleinsterRest = 64;

} // namespace

uint32_t& PasVerzeichnis::Satzplatz(uint32_t seite, uint16_t slot)
{
    std::size_t const stelle = static_cast<std::size_t>(seite) * m_nEintraege + slot;
    if (stelle >= m_vecSatzplatz.size())
        m_vecSatzplatz.resize(stelle + 1 + m_nEintraege, 0);
    return m_vecSatzplatz[stelle];
}

void PasVerzeichnis::GibFrei(uint64_t position, uint64_t platz)
{
    if (platz == 0)
        return;
    m_nFrei += platz;
    // Joined with the free pieces on either side.
    auto danach = m_mapFreiNachPosition.lower_bound(position);
    if (danach != m_mapFreiNachPosition.begin()) {
        auto const davor = std::prev(danach);
        if (davor->first + davor->second == position) {
            m_setFreiNachLaenge.erase({davor->second, davor->first});
            position = davor->first;
            platz += davor->second;
            m_mapFreiNachPosition.erase(davor);
        }
    }
    if (danach != m_mapFreiNachPosition.end() && position + platz == danach->first) {
        m_setFreiNachLaenge.erase({danach->second, danach->first});
        platz += danach->second;
        m_mapFreiNachPosition.erase(danach);
    }
    m_mapFreiNachPosition.emplace(position, platz);
    m_setFreiNachLaenge.emplace(platz, position);
}

namespace {

// Takes room of that length from the smallest free piece that holds it: its
// position and the room taken (a rest too small to stay free goes with it);
// false when no piece holds it.
bool NimmFrei(PasVerzeichnis& v, uint64_t laenge, uint64_t& position, uint64_t& platz)
{
    auto const stueck = v.m_setFreiNachLaenge.lower_bound({laenge, 0});
    if (laenge == 0 || stueck == v.m_setFreiNachLaenge.end())
        return false;
    position = stueck->second;
    platz = stueck->first;
    v.m_setFreiNachLaenge.erase(stueck);
    v.m_mapFreiNachPosition.erase(position);
    v.m_nFrei -= platz;
    if (platz - laenge >= kKleinsterRest) {
        // Its neighbours are taken: the rest stays as it is.
        uint64_t const rest = platz - laenge;
        v.m_mapFreiNachPosition.emplace(position + laenge, rest);
        v.m_setFreiNachLaenge.emplace(rest, position + laenge);
        v.m_nFrei += rest;
        platz = laenge;
    }
    return true;
}

} // namespace

void PasVerzeichnis::SchreibeSaetze(std::string const& saetze, std::vector<PasGehend>& gehend)
{
    if (saetze.empty())
        return;
    // Into room the file holds, or else nowhere yet (m_bDateiGeoeffnet: the
    // first write empties the file).
    std::vector<std::pair<uint64_t, uint64_t>> genommen;
    auto schreibeIn = [&](char const* satz, std::size_t laenge, uint64_t& position, uint64_t& platz) {
        if (!m_bDateiGeoeffnet || !NimmFrei(*this, laenge, position, platz))
            return false;
        genommen.emplace_back(position, platz);
        if (!SchreibeGanz(m_pTempDatei->GibDeskriptor(), satz, laenge, position))
            WirfPasAbbruch(PasText::kEntladenSchreiben);
        m_Fenster.Schreibe(position, satz, laenge);
        return true;
    };
    try {
        // All in one piece, as appended, where one piece holds them; the last
        // record takes what is left of it.
        uint64_t position = 0;
        uint64_t platz = 0;
        if (schreibeIn(saetze.data(), saetze.size(), position, platz)) {
            std::size_t anfang = 0;
            PasGehend* letzter = nullptr;
            for (PasGehend& g : gehend) {
                if (!g.schreiben)
                    continue;
                g.position = position + anfang;
                g.platz = g.satzende - anfang;
                anfang = g.satzende;
                letzter = &g;
            }
            if (letzter)
                letzter->platz += platz - saetze.size();
            return;
        }
        // Else each where it fits best, the others appended in one piece (their
        // positions count from its start until it is written).
        std::string anhang;
        std::vector<PasGehend*> angehaengt;
        std::size_t anfang = 0;
        for (PasGehend& g : gehend) {
            if (!g.schreiben)
                continue;
            std::size_t const laenge = g.satzende - anfang;
            if (!schreibeIn(saetze.data() + anfang, laenge, g.position, g.platz)) {
                g.position = anhang.size();
                g.platz = laenge;
                anhang.append(saetze, anfang, laenge);
                angehaengt.push_back(&g);
            }
            anfang = g.satzende;
        }
        if (anhang.empty())
            return;
        uint64_t const ende = HaengeAn(anhang);
        for (PasGehend* g : angehaengt)
            g->position += ende;
    } catch (...) {
        for (auto const& [position, platz] : genommen)
            GibFrei(position, platz);
        // The pieces may hold bytes of records that did not go in whole.
        m_Fenster.Leere();
        throw;
    }
}

void PasVerzeichnis::SatzVergessen(uint32_t seite, uint16_t slot, uint64_t position)
{
    uint32_t& platz = Satzplatz(seite, slot);
    GibFrei(position, platz);
    platz = 0;
    if (m_nSaetze > 0 && --m_nSaetze == 0 && m_bDateiGeoeffnet) {
        // No entry names a record any more: the file starts again from its
        // beginning instead of growing with records nobody reads.
        m_nDateilaenge = 0;
        m_mapFreiNachPosition.clear();
        m_setFreiNachLaenge.clear();
        m_nFrei = 0;
        m_Fenster.Leere();
        if (m_pTempDatei && ::ftruncate(m_pTempDatei->GibDeskriptor(), 0) != 0)
            m_bDateiGeoeffnet = false; // emptied again before the next write
    }
}

uint64_t PasIdentifizierer::Entlade(Fachobjekt* objekt, uint16_t, PasEntry*)
{
    if (objekt == nullptr)
        return PasEntry::kNieGeschrieben;
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    PasLeihe<std::string> leihe(v.m_strSchreibpuffer);
    std::string& satz = *leihe;
    PasSatzSchreiber schreiber(satz);
    PasObjekte::Gib().SchreibeSatz(objekt, schreiber);
    return v.HaengeAn(satz);
}

void PasIdentifizierer::SchreibeWert(Fachobjekt const*, WertType const* wert, std::FILE* datei)
{
    PasSatzSchreiber schreiber(datei);
    PasObjekte::Gib().SchreibeWert(*wert, schreiber);
}

// ------------------------------------------------------------ reading

Fachobjekt* PasIdentifizierer::Lade(uint64_t position) const
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_bDateiGeoeffnet || !v.m_pTempDatei)
        return nullptr;
    // A position at or beyond the end of the records written whole names no record.
    uint64_t const laenge = v.m_nDateilaenge;
    if (position >= laenge)
        return nullptr;
    PasSatzLeser leser(v.m_Fenster, v.m_pTempDatei->GibDeskriptor(), position, laenge - position);
    try {
        // A file cut short behind the store's back holds nothing there.
        if (leser.Vorlesen() == 0)
            return nullptr;
        return PasObjekte::Gib().LiesSatz(leser, GibWert(), IstLoeschend());
    } catch (...) {
        // What the window holds may be what failed: the next read asks the file.
        v.m_Fenster.Leere();
        throw;
    }
}

void PasIdentifizierer::LiesWerte(Fachobjekt* objekt, unsigned int anzahl, std::FILE* datei) const
{
    // What the stream holds behind its position bounds what the records may claim.
    uint64_t verfuegbar = 0;
    off64_t const hier = ftello64(datei);
    if (hier >= 0 && fseeko64(datei, 0, SEEK_END) == 0) {
        off64_t const ende = ftello64(datei);
        if (ende > hier)
            verfuegbar = static_cast<uint64_t>(ende - hier);
        if (fseeko64(datei, hier, SEEK_SET) != 0)
            WirfPasAbbruch(PasText::kLadenPosition);
    }
    PasSatzLeser leser(datei, verfuegbar);
    PasObjekte::Gib().LiesWerte(objekt, anzahl, leser);
}

} // namespace Verdil
