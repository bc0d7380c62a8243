#pragma once
// The catalogue's tests' door: the access structs of the object type, the
// property definition, the version and the data model, whose functions it
// offers as its own, and the kernel-internal steps the tests drive (reading a
// type as the configuration will, discarding the whole catalogue).

#include "AufzaehlungenDienste.h"
#include "Objektart.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"
#include "support/EigenschaftZugriff.h"
#include "support/FachmodellZugriff.h"
#include "support/ObjektartZugriff.h"
#include "support/VersionZugriff.h"

#include <sqlite3.h>

#include <cstddef>

namespace Verdil {

struct SchemaPruefer : ObjektartZugriff, EigenschaftZugriff, VersionZugriff, FachmodellZugriff {
    using EigenschaftZugriff::Beschreibe;
    using EigenschaftZugriff::Daten;
    using EigenschaftZugriff::Loesche;
    using ObjektartZugriff::Beschreibe;
    using ObjektartZugriff::Daten;
    using ObjektartZugriff::Loesche;

    // The type of the version as the configuration will take it: the catalogue
    // read when needed, the type marked present when it has a row.
    static Objektart const* Lies(char const* name, Version const* version)
    {
        Objektart const* art = Objektart::Gib(Text(name), version);
        SchemaDBAdapter::GibInstanz()->LiesObjektart(Text(name), *const_cast<Objektart*>(art), version);
        return art;
    }
    static void LadeBedingungen(Objektart const* art)
    {
        SchemaDBAdapter::GibInstanz()->LadeBedingungen(const_cast<Objektart*>(art));
    }
    // The connection is open read-only.
    static bool NurLesend()
    {
        return SchemaDBAdapter::s_pVerbindung != nullptr &&
            sqlite3_db_readonly(SchemaDBAdapter::s_pVerbindung, "main") == 1;
    }
    static unsigned int Lesemarke(Version const* v)
    {
        return SchemaDBAdapter::s_pLesemarken != nullptr &&
                v->GibIndex() < SchemaDBAdapter::s_pLesemarken->size()
            ? (*SchemaDBAdapter::s_pLesemarken)[v->GibIndex()]
            : 0;
    }
    static std::size_t Vorbereitet()
    {
        return SchemaDBAdapter::s_pVorbereitet ? SchemaDBAdapter::s_pVorbereitet->size() : 0;
    }

    // Discards the whole catalogue (types, reflection, database, versions), as the
    // environment's clean-up does; the next use reads the database anew.
    static void VerwirfKatalog()
    {
        ObjektartZugriff::Finalisiere();
        Schema::Bereinige();
        SchemaDBAdapter::Bereinige();
    }
};

} // namespace Verdil
