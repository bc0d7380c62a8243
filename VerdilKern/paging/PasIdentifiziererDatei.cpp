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

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Verdil {

namespace {

// ------------------------------------------------------------ streams over the file

// Each stream keeps its own position and reads and writes with pread and pwrite,
// so that seeking the read stream never moves where the next record is appended
// (descriptors duplicated from one file would share one position).
struct Strom {
    int deskriptor;
    off64_t position;
};

ssize_t StromLies(void* cookie, char* puffer, size_t anzahl)
{
    Strom* s = static_cast<Strom*>(cookie);
    ssize_t r;
    do {
        r = ::pread(s->deskriptor, puffer, anzahl, s->position);
    } while (r < 0 && errno == EINTR);
    if (r > 0)
        s->position += r;
    return r;
}

ssize_t StromSchreibe(void* cookie, char const* puffer, size_t anzahl)
{
    Strom* s = static_cast<Strom*>(cookie);
    size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        ssize_t r = ::pwrite(s->deskriptor, puffer + geschrieben, anzahl - geschrieben, s->position);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return geschrieben > 0 ? static_cast<ssize_t>(geschrieben) : -1;
        geschrieben += static_cast<size_t>(r);
        s->position += r;
    }
    return static_cast<ssize_t>(geschrieben);
}

int StromSuche(void* cookie, off64_t* versatz, int woher)
{
    Strom* s = static_cast<Strom*>(cookie);
    off64_t basis = 0;
    if (woher == SEEK_CUR) {
        basis = s->position;
    } else if (woher == SEEK_END) {
        struct stat info;
        if (::fstat(s->deskriptor, &info) != 0)
            return -1;
        basis = info.st_size;
    } else if (woher != SEEK_SET) {
        return -1;
    }
    off64_t const neu = basis + *versatz;
    if (neu < 0)
        return -1;
    s->position = neu;
    *versatz = neu;
    return 0;
}

int StromSchliesse(void* cookie)
{
    delete static_cast<Strom*>(cookie);
    return 0;
}

} // namespace

// ------------------------------------------------------------ file handles

std::FILE* OeffneObjektdatei(Plattform::TempDatei const& datei, bool schreiben)
{
    if (schreiben && ::ftruncate(datei.GibDeskriptor(), 0) != 0)
        return nullptr;
    Strom* strom = new Strom{datei.GibDeskriptor(), 0};
    cookie_io_functions_t funktionen{&StromLies, &StromSchreibe, &StromSuche, &StromSchliesse};
    std::FILE* ergebnis = ::fopencookie(strom, schreiben ? "w+b" : "r+b", funktionen);
    if (!ergebnis)
        delete strom;
    return ergebnis;
}

uint64_t GibObjektdateilaenge(Plattform::TempDatei const& datei)
{
    struct stat info;
    if (::fstat(datei.GibDeskriptor(), &info) != 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

Text PasIdentifizierer::GibDateiname()
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_pTempDatei)
        v.m_strFileName = getTempFileName(Text(PasText::kDateiPraefix), v.m_pTempDatei);
    return v.m_strFileName;
}

// ------------------------------------------------------------ writing

uint64_t PasIdentifizierer::Entlade(Fachobjekt* objekt, uint16_t, PasEntry*)
{
    if (objekt == nullptr)
        return PasEntry::kNieGeschrieben;
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_pFileOut) {
        GibDateiname();
        if (v.m_pTempDatei)
            v.m_pFileOut = OeffneObjektdatei(*v.m_pTempDatei, true);
        if (!v.m_pFileOut)
            WirfPasAbbruch(PasText::kOeffnen);
        v.m_bDateiGeoeffnet = true;
    } else {
        std::fflush(v.m_pFileOut);
    }
    std::FILE* datei = v.m_pFileOut;
    off64_t const position = ftello64(datei);
    if (position < 0)
        WirfPasAbbruch(PasText::kEntladenPosition);

    // A record that cannot be written completely is overwritten by the next one;
    // the object stays in memory.
    try {
        PasSatzSchreiber schreiber(datei);
        PasObjekte::Gib().SchreibeSatz(objekt, schreiber);
        if (std::fflush(datei) != 0 || std::ferror(datei))
            WirfPasAbbruch(PasText::kEntladenSchreiben);
    } catch (...) {
        std::clearerr(datei);
        fseeko64(datei, position, SEEK_SET);
        throw;
    }
    return static_cast<uint64_t>(position);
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
    if (!v.m_pFileIn) {
        if (!v.m_pFileOut || !v.m_pTempDatei)
            return nullptr;
        v.m_pFileIn = OeffneObjektdatei(*v.m_pTempDatei, false);
        if (!v.m_pFileIn)
            WirfPasAbbruch(PasText::kOeffnen);
        v.m_bDateiGeoeffnet = true;
    }
    // Checked on every load: a position beyond the end names no record.
    uint64_t const laenge = GibObjektdateilaenge(*v.m_pTempDatei);
    if (position >= laenge)
        return nullptr;
    std::FILE* datei = v.m_pFileIn;
    if (fseeko64(datei, static_cast<off64_t>(position), SEEK_SET) != 0)
        WirfPasAbbruch(PasText::kLadenPosition);

    PasSatzLeser leser(datei, laenge - position);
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
