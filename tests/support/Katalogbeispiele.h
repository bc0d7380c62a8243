#pragma once
// The samples the facades' table-driven tests hand the rows of versions,
// code-list versions, profiles, object types, properties, filters, domain
// objects, geometry and code lists: one live object per class (null for a class
// it does not make), kept until the probe ends, and the rows whose sample
// arguments lie outside what the kernel takes. Made through the kernel alone, for
// support/Fassadenprobe.h, which asks them first.

#include "AnyType.h"
#include "Datenbestand.h"
#include "DateiEingabe.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachbedeutungsliste.h"
#include "Fachmodell.h"
#include "FblVersion.h"
#include "Fremdobjekt.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "GeometrieEnumerator.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Profil.h"
#include "SchemaEnumerator.h"
#include "Version.h"
#include "VersionEnumerator.h"
#include "support/Probenfreigabe.h"

#include <set>
#include <string>
#include <vector>

namespace VerdilTest {

using namespace Verdil;

// A foreign object of no format, for the links of domain objects.
class Probefremdobjekt : public Fremdobjekt {
public:
    Text GibKlassenname() const override { return Text("Probefremdobjekt"); }
    Text GibID() const override { return Text("F1"); }
    Text GibObjektartname() const override { return Text("Probe"); }
    Text GibVersion() const override { return Text("1"); }
    Geometrie* GibGeometrie() const override { return nullptr; }
};

class Katalogbeispiele {
public:
    explicit Katalogbeispiele(std::string const& funktion) : m_strFunktion(funktion) {}
    Katalogbeispiele(Katalogbeispiele const&) = delete;
    Katalogbeispiele& operator=(Katalogbeispiele const&) = delete;
    // Last made, first freed: an enumerator before its profile, a line before
    // the points it was made of.
    ~Katalogbeispiele() { VernichteLetzteZuerst(m_vObjekte); }

    void* Beispiel(std::string const& klasse)
    {
        bool const familie = Familie();
        if (klasse == "Version")
            return Behalte(Version::Erzeuge(2, 19, 0));
        if (klasse == "Fachmodell")
            return Fachmodell::Gib(Text("VIAKAT"));
        if (klasse == "FblVersion")
            return Behalte(FblVersion::Erzeuge(1, 6, Text()));
        if (klasse == "Profil")
            return Probeprofil();
        if (klasse == "Objektart")
            return const_cast<Objektart*>(familie ? Objektartbeispiel() : Punkt());
        if (klasse == "Eigenschaft")
            return const_cast<Eigenschaft*>(Eigenschaftsbeispiel());
        if (klasse == "Objektartfilter")
            return Behalte(Objektartfilter::Erzeuge(nullptr));
        if (klasse == "Fachbedeutungsliste")
            return Behalte(Fachbedeutungsliste::Erzeuge(Behalte(FblVersion::Erzeuge(1, 6, Text()))));
        if (klasse == "DateiEingabe")
            return Behalte(DateiEingabe::Erzeuge(Text("/dev/null")));
        if (klasse == "Datenbestand")
            return Behalte(Datenbestand::Erzeuge(Version219()));
        if (klasse == "Fremdobjekt")
            return Behalte(new Probefremdobjekt);
        if (klasse == "GeoPunkt" || (klasse == "Geometrie" && familie))
            return GeoPunktBei(0.0);
        if (klasse == "GeoPfad" || klasse == "GeoLinie")
            return Behalte(GeoLinie::Erzeuge(*Punkte(2)));
        if (klasse == "GeoKreisbogen")
            return Behalte(GeoKreisbogen::Erzeuge(*Punkte(3), false));
        if (klasse == "GeoSpline")
            return Behalte(GeoSpline::Erzeuge(*Punkte(3)));
        if (klasse == "GeoFlaeche")
            return Flaeche();
        if (klasse == "GeoVolumen")
            return Behalte(GeoVolumen::Erzeuge(*Flaeche(), false));
        if (klasse == "GeoRechteck")
            return Behalte(GeoRechteck::Erzeuge(*GeoPunktBei(0.0), *GeoPunktBei(10.0)));
        if (klasse == "AnyType" && familie && m_strFunktion.rfind("Geo", 0) == 0)
            return GeometrieWert();
        if (klasse == "Enumerator" && familie)
            return Probeenumerator();
        return nullptr;
    }

private:
    // Whether the function is one of the rows these samples serve: the other
    // rows keep the samples of the first floor.
    bool Familie() const
    {
        static char const* const kFamilien[] = {
            "Version_", "Fachmodell_", "VersionEnumerator_", "SchemaEnumerator_", "FblVersion_", "Profil_",
            "Binaerdaten_", "Objektartfilter_", "Objektart_", "ObjektartEnumerator_", "Eigenschaft_",
            "EigenschaftEnumerator_", "Fachobjekt_", "Geometrie_", "GeoPunkt_", "GeoPfad_", "GeoLinie_",
            "GeoKreisbogen_", "GeoSpline_", "GeoFlaeche_", "GeoVolumen_", "GeoRechteck_",
            "GeometrieEnumerator_", "Fachbedeutungsliste_"};
        for (char const* f : kFamilien)
            if (m_strFunktion.rfind(f, 0) == 0)
                return true;
        return false;
    }

    template <class T>
    T* Behalte(T* objekt)
    {
        m_vObjekte.push_back(objekt);
        return objekt;
    }

    Version const* Version219()
    {
        if (m_pVersion == nullptr)
            m_pVersion = Behalte(Version::Erzeuge(2, 19, 0));
        return m_pVersion;
    }
    Objektart const* Art(char const* name) { return Objektart::Gib(Text(name), Version219()); }
    Objektart const* Punkt() { return Art("Punkt"); }
    bool Nennt(char const* wort) const { return m_strFunktion.find(wort) != std::string::npos; }

    // The key-table rows get a key table whose keys the sample key (1, "1") names.
    Objektart const* Objektartbeispiel()
    {
        if (!Nennt("Eintra") && !Nennt("Kennung") && !Nennt("Tabellenlaenge"))
            return Punkt();
        return Art(Nennt("_Text") ? "Baulast_Strassenklasse" : "Testtabelle_Ganz");
    }
    // A property of the element type the row asks about.
    Eigenschaft const* Eigenschaftsbeispiel()
    {
        static char const* const kTypen[][2] = {{"_int", "Ganz"},  {"_UINT64", "Lang"},
                                                 {"_double", "Reell"}, {"_float", "Einfach"},
                                                 {"_Text", "Text_muster"}, {"Muster", "Text_muster"},
                                                 {"Laenge", "Text_muster"}};
        if (Familie()) {
            if (Nennt("Tabellenwert"))
                return Eigenschaft::Gib(Text("Bezeichnung_BSK"), Art("Baulast_Strassenklasse"));
            for (auto const& [wort, name] : kTypen)
                if (Nennt(wort))
                    return Eigenschaft::Gib(Text(name), Art("Wertetest"));
        }
        return Eigenschaft::Gib(Text("hat_Lage"), Punkt());
    }

    // The probe's profile: the enumerator rows need a property enumerator of the
    // profile they ask.
    Profil* Probeprofil()
    {
        if (m_pProfil == nullptr)
            m_pProfil = Behalte(Profil::GibStandardprofil(Version219()));
        return m_pProfil;
    }

    GeoPunkt* GeoPunktBei(double versatz)
    {
        return Behalte(GeoPunkt::Erzeuge(*Behalte(Koordinate::Erzeuge(3500000.0 + versatz, 5800000.0 + versatz,
                                                                      12.5f, static_cast<eKoordRefSys>(31467),
                                                                      eKoordRefSys{}))));
    }
    // A list value of n points on a curve.
    AnyType* Punkte(unsigned int n)
    {
        AnyType* wert = Behalte(AnyType::Erzeuge(true));
        static double const kLage[][2] = {{0.0, 0.0}, {10.0, 10.0}, {20.0, 0.0}};
        for (unsigned int i = 0; i < n; ++i)
            wert->FuegeHinzu<Geometrie*>(Behalte(GeoPunkt::Erzeuge(
                *Behalte(Koordinate::Erzeuge(kLage[i][0], kLage[i][1], 0.0f, eKoordRefSys{}, eKoordRefSys{})))));
        return wert;
    }
    GeoFlaeche* Flaeche()
    {
        GeoLinie* ring = Behalte(GeoLinie::Erzeuge(*Punkte(3)));
        ring->Schliesse();
        return Behalte(GeoFlaeche::Erzeuge(*ring, false));
    }
    // What the geometry rows take as a value: three points (an arc's), or areas
    // for a volume.
    AnyType* GeometrieWert()
    {
        if (m_strFunktion.rfind("GeoVolumen_", 0) == 0) {
            AnyType* wert = Behalte(AnyType::Erzeuge(true));
            wert->FuegeHinzu<Geometrie*>(Flaeche());
            return wert;
        }
        return Punkte(3);
    }

    // The enumerator kind that the row reads.
    Enumerator* Probeenumerator()
    {
        std::string const& f = m_strFunktion;
        if (f.rfind("Profil_", 0) == 0)
            return Behalte(Probeprofil()->GibEigenschaften(Punkt()));
        if (f.rfind("SchemaEnumerator_", 0) == 0)
            return Behalte(Version219()->GibSchemaEnumerator());
        if (f.rfind("EigenschaftEnumerator_", 0) == 0)
            return Behalte(Punkt()->GibEigenschaften());
        if (f.rfind("GeometrieEnumerator_", 0) == 0)
            return Behalte(static_cast<Enumerator*>(Behalte(GeoLinie::Erzeuge(*Punkte(2)))->GibEnumerator()));
        if (f.rfind("VersionEnumerator_", 0) == 0)
            return Behalte(static_cast<Enumerator*>(Version::GibEnumerator(nullptr)));
        return Behalte(Objektart::GibEnumerator(Version219()));
    }

    std::string const& m_strFunktion;
    std::vector<VerdilObjekt*> m_vObjekte;
    Version* m_pVersion = nullptr;
    Profil* m_pProfil = nullptr;
};

// The rows whose sample arguments lie outside what the kernel takes (a sample
// text "1" is no property name, no WKT and no code-list version; the sample type
// Punkt is no key table; a standard profile's property enumerator stands on a
// property of another type than a bound asks). They must still report their
// failure through pExc.
inline std::set<std::string> const kErwarteteKatalogfehler = {
    "Eigenschaft_GibTabellenwert_0",      // the column's keys are texts
    "Fachobjekt_FuegeHinzu",              // "1" names no property
    "Fachobjekt_Gib",                     //
    "Fachobjekt_IstEnthalten",            //
    "Fachobjekt_Setze",                   //
    "Fachobjekt_Transformiere",           // system 0 is no target
    "Geometrie_Transformiere",            //
    "FblVersion_Erzeuge_2",               // "1" is no code-list version
    "Geometrie_Interpoliere",             // a point is no line
    "Profil_IstZugelassen_Fachobjekt_1",  // a Punkt is no key-table entry
    // The profile's property enumerator of a standard profile walks a type,
    // not the members of a data-type property, which these ask about.
    "Profil_GibKardinalitaet_2", "Profil_GibLaengeMin_1", "Profil_GibLaenge_1", "Profil_GibMuster_1",
    "Profil_GibObergrenze_UINT64_1", "Profil_GibObergrenze_double_1", "Profil_GibObergrenze_float_1",
    "Profil_GibObergrenze_int_1", "Profil_GibUntergrenze_UINT64_1", "Profil_GibUntergrenze_double_1",
    "Profil_GibUntergrenze_float_1", "Profil_GibUntergrenze_int_1", "Profil_IstZugelassen_Fachobjekt_2",
    "Profil_IstZugelassen_Objektart_2", "Profil_IstZugelassen_Text_1", "Profil_IstZugelassen_UINT64_1",
    "Profil_IstZugelassen_double_1", "Profil_IstZugelassen_float_1", "Profil_IstZugelassen_int_1",
};

} // namespace VerdilTest
