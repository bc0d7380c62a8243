#pragma once
// Test builders for the catalogue and the domain objects.
//
// KatalogPruefer makes present, instantiable object types with the properties
// a test names, and frees them (with their property definitions) when it goes
// out of scope or on GibFrei. Domain objects of its types must be gone first.
// It reaches the types and definitions through their access structs, whose
// functions it offers as its own.
//
// FachobjektZugriff (support/FachobjektZugriff.h) makes free domain objects (no
// dataset) and reaches their private members. An object it makes is freed with
// Vernichte.
//
//   KatalogPruefer katalog;
//   Objektart* strasse = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}});
//   Objektart* abschnitt = katalog.ErzeugeArt("Abschnitt");
//   katalog.FuegeHinzu(strasse, {"hat_Abschnitt", typ_fachobjekt, agg_menge, imp_schema,
//                                "gehoert_zu", abschnitt});
//   katalog.FuegeHinzu(abschnitt, {"gehoert_zu", typ_fachobjekt, agg_ohne, imp_schema,
//                                  "hat_Abschnitt", strasse});
//   Fachobjekt* s = FachobjektZugriff::Erzeuge(strasse);
//   ...
//   s->Vernichte();

#include "AnyType.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "schema/Regelsatz.h"
#include "support/EigenschaftZugriff.h"
#include "support/FachobjektZugriff.h"
#include "support/ObjektartZugriff.h"

#include <initializer_list>
#include <vector>

namespace Verdil {

struct KatalogPruefer : ObjektartZugriff, EigenschaftZugriff {
    using EigenschaftZugriff::Beschreibe;
    using EigenschaftZugriff::Loesche;
    using ObjektartZugriff::Beschreibe;
    using ObjektartZugriff::Loesche;

    KatalogPruefer() = default;
    KatalogPruefer(KatalogPruefer const&) = delete;
    KatalogPruefer& operator=(KatalogPruefer const&) = delete;
    ~KatalogPruefer() { GibFrei(); }

    // A present, instantiable type (category 0, OID > 0) with the given
    // properties in index order and an optional supertype. Owned by this builder.
    Objektart* ErzeugeArt(Text const& name, std::initializer_list<EigenschaftsVorgabe> eigenschaften = {},
                          Objektart const* basis = nullptr)
    {
        Objektart* art = ObjektartZugriff::Erzeuge(name, static_cast<int>(m_vecArten.size()) + 1);
        m_vecArten.push_back(art);
        for (EigenschaftsVorgabe const& vorgabe : eigenschaften)
            FuegeHinzu(art, vorgabe);
        if (basis)
            SetzeBasis(art, basis);
        return art;
    }

    // Frees every type made here, newest first, with its property definitions.
    void GibFrei()
    {
        for (auto it = m_vecArten.rbegin(); it != m_vecArten.rend(); ++it)
            ObjektartZugriff::Loesche(*it);
        m_vecArten.clear();
    }

    std::vector<Objektart*> m_vecArten;
};

} // namespace Verdil
