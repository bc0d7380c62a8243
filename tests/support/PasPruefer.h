#pragma once
// White-box access to the page store for its tests, and a small catalogue with
// one property of every value type.

#include "support/KatalogPruefer.h"

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "Sync.h"
#include "Umgebung.h"

#include "paging/PasVerzeichnis.h"
#include "platform/TempDatei.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Verdil {

struct PasIdentifiziererPruefer {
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

// A type with one property per value type, a plain type for the objects that
// push others out of the pool, and the reference target type.
struct PasKatalog {
    PasKatalog()
    {
        ziel = katalog.ErzeugeArt("Ziel");
        art = katalog.ErzeugeArt("Probe",
                                 {
                                     {"Zahl", typ_integer},
                                     {"Kommazahl", typ_double},
                                     {"Kurz", typ_float},
                                     {"Schalter", typ_boolean, agg_liste},
                                     {"Datum", typ_datum},
                                     {"Ort", typ_koordinate},
                                     {"Name", typ_string},
                                     {"Nachbar", typ_fachobjekt, agg_ohne, imp_schema, Text(), nullptr},
                                     {"Teile", typ_fachobjekt, agg_menge, imp_schema, Text(), nullptr},
                                     {"Folge", typ_fachobjekt, agg_liste, imp_schema, Text(), nullptr},
                                     {"Form", typ_geometrie},
                                     {"Daten", typ_binaerdaten},
                                     {"Gross", typ_longinteger, agg_menge},
                                     {"Abgeleitet", typ_integer, agg_ohne, imp_internid},
                                     {"Leer", typ_string},
                                 });
        leer = katalog.ErzeugeArt("Fueller");
    }

    // The fillers still in memory are the test's to free; the swapped-out ones
    // left memory with their swap-out.
    ~PasKatalog()
    {
        for (PasIdentifizierer const& h : fueller)
            if (Fachobjekt* f = PasIdentifiziererPruefer::Resident(h))
                f->Vernichte();
    }

    // Frees the fillers still in memory and forgets the others: for a test
    // that shuts the store down, which leaves resident objects alone.
    void GibFuellerFrei()
    {
        for (PasIdentifizierer const& h : fueller)
            if (Fachobjekt* f = PasIdentifiziererPruefer::Resident(h))
                f->Vernichte();
        fueller.clear();
    }

    // Makes objects until `seiten` page-table pages were added after the
    // current one; their handles stay (the objects themselves get swapped out).
    void Verdraenge(unsigned int seiten)
    {
        for (unsigned int i = 0; i < seiten * 339; ++i) {
            Fachobjekt* f = FachobjektPruefer::Erzeuge(leer);
            erzeugt.push_back(f);
            fueller.push_back(PasIdentifizierer(f));
        }
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Objektart* ziel = nullptr;
    Objektart* leer = nullptr;
    std::vector<PasIdentifizierer> fueller;
    // The fillers' addresses as made: most dangle once swapped out.
    std::vector<Fachobjekt*> erzeugt;
};

} // namespace Verdil
