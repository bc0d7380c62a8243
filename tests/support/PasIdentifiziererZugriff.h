#pragma once
// The tests' access to what PasIdentifizierer keeps to the kernel (its one test friend).

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "Sync.h"
#include "Umgebung.h"
#include "paging/PasVerzeichnis.h"
#include "platform/TempDatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <stdio.h>

namespace Verdil {

struct PasIdentifiziererZugriff {
    static PasIdentifizierer Mache(uint64_t wert) { return PasIdentifizierer(wert); }
    static uint64_t GibWert(PasIdentifizierer const& h) { return h.GibWert(); }
    static uint64_t Identifizierer(uint32_t seite, uint16_t slot, uint8_t flaggen)
    {
        return (static_cast<uint64_t>(flaggen) << 56) | (static_cast<uint64_t>(slot) << 32) | seite;
    }

    // The resident object, or null; never loads.
    static Fachobjekt* Resident(PasIdentifizierer const& h) { return h.Referenziere(nullptr, false); }
    static Fachobjekt* Referenziere(PasIdentifizierer const& h, Fachobjekt const* hinweis, bool laden)
    {
        return h.Referenziere(hinweis, laden);
    }
    static void Entferne(PasIdentifizierer const& h, Fachobjekt const* objekt, bool loesen)
    {
        h.Entferne(objekt, loesen);
    }
    static bool SetzeLoeschend(PasIdentifizierer& h, bool an) { return h.SetzeLoeschend(an); }
    static bool IstLoeschend(PasIdentifizierer const& h) { return h.IstLoeschend(); }
    // Reads value records from the bytes into the object's first value slots.
    static void LiesWerte(Fachobjekt* objekt, unsigned int anzahl, std::string const& bytes)
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(
            ::fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), &std::fclose);
        PasIdentifizierer().LiesWerte(objekt, anzahl, datei.get());
    }
    // The bytes of one value record.
    static std::string SchreibeWert(WertType const& wert)
    {
        char* puffer = nullptr;
        std::size_t laenge = 0;
        std::FILE* datei = ::open_memstream(&puffer, &laenge);
        PasIdentifizierer().SchreibeWert(nullptr, &wert, datei);
        std::fclose(datei);
        std::string bytes(puffer, laenge);
        std::free(puffer);
        return bytes;
    }

    // Ends the store and starts a fresh one with this pool limit and debug level.
    static void Neustart(unsigned int pool, int stufe = 0)
    {
        // The environment's first use reads the settings from their defaults;
        // run it here, or it would undo this pool in a test run alone.
        Umgebung::Objekt();
        PasIdentifizierer::Cleanup();
        Umgebung::m_nPagePoolSize = pool;
        Umgebung::m_nPasLevel = stufe;
        PasIdentifizierer start;
    }
    static void Cleanup() { PasIdentifizierer::Cleanup(); }
    static Text GibDateiname() { return PasIdentifizierer::GibDateiname(); }
    static PasState GibStatus(uint64_t objektnummer) { return PasIdentifizierer::GibStatus(objektnummer); }
    static void GibStatistik(double& trefferquote, unsigned int& rahmen)
    {
        PasIdentifizierer::GibStatistik(trefferquote, rahmen);
    }

    static PasVerzeichnis& Verzeichnis() { return PasVerzeichnis::Gib(); }

    // A copy of entry `slot` of page-table page `seite`.
    static PasEntry GibEintrag(uint32_t seite, uint16_t slot)
    {
        PasVerzeichnis& v = PasVerzeichnis::Gib();
        Sync::RegionLock sperre(&PasVerzeichnis::Region());
        PageRef ref(static_cast<int32_t>(seite));
        auto* daten = static_cast<PasEntry*>(ref.Access(*v.m_pDatei));
        PasEntry eintrag = daten[slot];
        ref.Release(*v.m_pDatei, daten);
        return eintrag;
    }
    static PasEntry GibEintrag(PasIdentifizierer const& h)
    {
        return GibEintrag(static_cast<uint32_t>(h.GibWert()), static_cast<uint16_t>(h.GibWert() >> 32));
    }

    static int GibDeskriptor() { return PasVerzeichnis::Gib().m_pTempDatei->GibDeskriptor(); }
    static std::size_t GibReferenzpins() { return PasVerzeichnis::Gib().m_mapReferenzpins.size(); }
    static bool IstReferenzgepinnt(Fachobjekt const* objekt)
    {
        return PasVerzeichnis::Gib().m_setReferenzpins.count(objekt) != 0;
    }
};

} // namespace Verdil
