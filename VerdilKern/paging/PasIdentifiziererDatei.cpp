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
    if (!v.m_pTempDatei)
        v.m_strFileName = getTempFileName(Text(PasText::kDateiPraefix), v.m_pTempDatei);
    return v.m_strFileName;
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

uint64_t PasIdentifizierer::Entlade(Fachobjekt* objekt, uint16_t, PasEntry*)
{
    if (objekt == nullptr)
        return PasEntry::kNieGeschrieben;
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_bDateiGeoeffnet) {
        // The first record of this store starts an empty file.
        GibDateiname();
        if (!v.m_pTempDatei || ::ftruncate(v.m_pTempDatei->GibDeskriptor(), 0) != 0)
            WirfPasAbbruch(PasText::kOeffnen);
        v.m_bDateiGeoeffnet = true;
        v.m_nDateilaenge = 0;
    }
    // The record is put together in memory and written with one call by
    // position: no stream buffer holds bytes that a later read would miss, and
    // a write error belongs to this record alone. A record that cannot be
    // written completely lies behind the kept length, is overwritten by the
    // next one, and the object stays in memory.
    uint64_t const position = v.m_nDateilaenge;
    std::string satz;
    PasSatzSchreiber schreiber(satz);
    PasObjekte::Gib().SchreibeSatz(objekt, schreiber);
    if (!SchreibeGanz(v.m_pTempDatei->GibDeskriptor(), satz, position))
        WirfPasAbbruch(PasText::kEntladenSchreiben);
    v.m_nDateilaenge = position + satz.size();
    return position;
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
    PasSatzLeser leser(v.m_pTempDatei->GibDeskriptor(), position, laenge - position);
    // A file cut short behind the store's back holds nothing there.
    if (leser.Vorlesen() == 0)
        return nullptr;
    return PasObjekte::Gib().LiesSatz(leser, GibWert(), IstLoeschend());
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
