#pragma once
// White-box access to the page store for its tests, and a small catalogue with
// one property of every value type.

#include "support/KatalogPruefer.h"
#include "support/PasIdentifiziererZugriff.h"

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
            if (Fachobjekt* f = PasIdentifiziererZugriff::Resident(h))
                f->Vernichte();
    }

    // Frees the fillers still in memory and forgets the others: for a test
    // that shuts the store down, which leaves resident objects alone.
    void GibFuellerFrei()
    {
        for (PasIdentifizierer const& h : fueller)
            if (Fachobjekt* f = PasIdentifiziererZugriff::Resident(h))
                f->Vernichte();
        fueller.clear();
    }

    // Makes objects until `seiten` page-table pages were added after the
    // current one; their handles stay (the objects themselves get swapped out).
    void Verdraenge(unsigned int seiten)
    {
        for (unsigned int i = 0; i < seiten * 339; ++i) {
            Fachobjekt* f = FachobjektZugriff::Erzeuge(leer);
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
