// The object file of the page store: one record per swap-out, appended, read
// back by position. The store frames the records (where they go, that they are
// written whole); what a record holds is the domain objects' business
// (PasObjekte).

#include "PasIdentifizierer.h"

#include "Dateihilfen.h"
#include "Sync.h"

#include "paging/PasObjekte.h"
#include "paging/PasSatz.h"
#include "paging/PasVerzeichnis.h"
#include "platform/TempDatei.h"

#include <unistd.h>

#include <cerrno>
#include <string>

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
bool SchreibeGanz(int deskriptor, std::string const& satz, uint64_t position)
{
    std::size_t geschrieben = 0;
    while (geschrieben < satz.size()) {
        ssize_t const r = ::pwrite(deskriptor, satz.data() + geschrieben, satz.size() - geschrieben,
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
    if (!SchreibeGanz(m_pTempDatei->GibDeskriptor(), saetze, position))
        WirfPasAbbruch(PasText::kEntladenSchreiben);
    m_nDateilaenge = position + saetze.size();
    return position;
}

void PasVerzeichnis::SatzVergessen()
{
    if (m_nSaetze > 0 && --m_nSaetze == 0 && m_bDateiGeoeffnet) {
        // No entry names a record any more: the file starts again from its
        // beginning instead of growing with records nobody reads.
        m_nDateilaenge = 0;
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
