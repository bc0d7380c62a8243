// The SpatiaLite reader as hosts use it: a database made by hand in the storage
// layout, loaded by the reader converter into a dataset, and looked at value by
// value: every element type, sets and lists, key tables and enumerations,
// geometry, relations in both directions and in list order, the older layout,
// an EXPRESS-modelled version, the load's messages and statistics.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/SpatialiteEingabeKonverter.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;
using VerdilTest::Halter;
using VerdilTest::Speicherdatenbank;

namespace {

// The objects of a dataset by their type and the text of one of their values.
class Leserbestand {
public:
    explicit Leserbestand(Datenbestand* bestand) : m_pBestand(bestand) {}
    Datenbestand* operator->() const { return m_pBestand.get(); }
    Datenbestand* Gib() const { return m_pBestand.get(); }
    explicit operator bool() const { return m_pBestand != nullptr; }

    std::vector<Fachobjekt*> Objekte(std::string const& art) const
    {
        std::vector<Fachobjekt*> objekte;
        Datenbestand::FachobjektEnumerator* e = m_pBestand->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname().AlsString() == art)
                objekte.push_back(o);
        }
        e->Vernichte();
        return objekte;
    }
    // The object of the type whose value of the property has the text.
    Fachobjekt* Objekt(std::string const& art, std::string const& eigenschaft, std::string const& text) const
    {
        for (Fachobjekt* o : Objekte(art))
            if (Wert(o, eigenschaft) == text)
                return o;
        return nullptr;
    }
    static std::string Wert(Fachobjekt const* o, std::string const& eigenschaft)
    {
        AnyType const* wert = o->Gib(Text(eigenschaft.c_str()));
        if (wert == nullptr || wert->IstUnbelegt())
            return "<leer>";
        if (wert->GibTyp() == typ_string && !wert->IstMehrwertig())
            return wert->Gib<Text>().AlsString();
        return wert->GibText().AlsString();
    }
    // The partners of a reference property, in the value's order.
    static std::vector<Fachobjekt*> Partner(Fachobjekt const* o, std::string const& eigenschaft)
    {
        std::vector<Fachobjekt*> partner;
        AnyType const* wert = o->Gib(Text(eigenschaft.c_str()));
        if (wert == nullptr || wert->IstUnbelegt())
            return partner;
        AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
        for (; !e->IstBeendet(); ++*e)
            partner.push_back(e->GibWert());
        e->Vernichte();
        return partner;
    }

private:
    Halter<Datenbestand> m_pBestand;
};

class SpatialiteLeser : public SpeicherTestbasis {
protected:
    Leserbestand Lade(std::string const& pfad)
    {
        SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
        Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        leser->Vernichte();
        return Leserbestand(bestand);
    }
    // The value tables of the test types of 2.019 (or 1.015) with one row each.
    static void Wertetabellen(Speicherdatenbank& db)
    {
        db.Tabelle("Wertetest", "Ganz int, Reell double precision, Einfach float, Lang bigint, Wahr int, Tag "
                                "timestamp, Zeit timestamp, Menge text, Liste text, Kard text, Pflicht text, "
                                "Text_laenge text, Tabelle text, Auswahl text");
        db.Tabelle("Wertetest_Ziel", "t text");
        db.Tabelle("Sortierziel", "Wert double precision, Stichtag timestamp");
        db.Tabelle("Testtabelle_Ganz", "Kennung int, Langtext text", true);
        db.Tabelle("Aufzaehlung", "Kennung text, Langtext text", true);
        db.Sql("INSERT INTO \"" + db.Name("Testtabelle_Ganz") +
               "\" VALUES ('Testtabelle_Ganz.12', 1, 12, 'A'), ('Testtabelle_Ganz.7', 1, 7, 'Sieben');");
        db.Sql("INSERT INTO \"" + db.Name("Aufzaehlung") + "\" VALUES ('Aufzaehlung.r', 1, 'r', 'rot');");
    }
};

} // namespace

TEST_F(SpatialiteLeser, EveryElementTypeReadsBackAsTheCatalogueHoldsIt)
{
    Speicherdatenbank db(Datei("werte.db"));
    Wertetabellen(db);
    db.Sql("INSERT INTO Wertetest VALUES ('1', 5, 2.5, 0.25, 9000000000, 1, '2019-05-01 13:45:10', "
           "'0001-01-01T13:45:10', '{3,1,2}', '{1.5,-2,1000000}', '{4,3}', 'M\xc3\xbcnchen ''Nord''', "
           "'O''Brien', 'Testtabelle_Ganz.12', 'Aufzaehlung.r');");
    db.Schliesse();

    Leserbestand bestand = Lade(db.Pfad());
    ASSERT_TRUE(bestand);
    std::vector<Fachobjekt*> objekte = bestand.Objekte("Wertetest");
    ASSERT_EQ(objekte.size(), 1u);
    Fachobjekt* w = objekte[0];
    EXPECT_EQ(w->Gib(Text("Ganz"))->Gib<int>(), 5);
    EXPECT_EQ(w->Gib(Text("Reell"))->Gib<double>(), 2.5);
    EXPECT_EQ(w->Gib(Text("Einfach"))->Gib<float>(), 0.25f);
    EXPECT_EQ(w->Gib(Text("Lang"))->Gib<unsigned long long>(), 9000000000ull);
    EXPECT_TRUE(w->Gib(Text("Wahr"))->Gib<bool>());
    Datum const tag = w->Gib(Text("Tag"))->Gib<Datum>();
    EXPECT_EQ(tag, Datum::Gib(2019, 5, 1));
    EXPECT_EQ(tag.Stunde(), 0);
    Datum const zeit = w->Gib(Text("Zeit"))->Gib<Datum>();
    EXPECT_EQ(zeit.GibText().AlsString(), "13:45:10");
    EXPECT_EQ(Leserbestand::Wert(w, "Pflicht"), "M\xfcnchen 'Nord'");
    EXPECT_FALSE(w->Gib(Text("Menge"))->IstGeordnet());
    EXPECT_EQ(w->Gib(Text("Menge"))->GibAnzahl(), 3u);
    AnyType const* liste = w->Gib(Text("Liste"));
    ASSERT_TRUE(liste->IstGeordnet());
    ASSERT_EQ(liste->GibAnzahl(), 3u);
    std::vector<double> zahlen;
    AnyType::AnyEnumerator<double>* e = liste->GibEnumerator<double>();
    for (; !e->IstBeendet(); ++*e)
        zahlen.push_back(e->GibWert());
    e->Vernichte();
    EXPECT_EQ(zahlen, (std::vector<double>{1.5, -2, 1000000}));
    EXPECT_EQ(Leserbestand::Wert(w, "Text_laenge"), "O'Brien");
    std::vector<Fachobjekt*> tabelle = Leserbestand::Partner(w, "Tabelle");
    ASSERT_EQ(tabelle.size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(tabelle[0], "Kennung"), "12");
    EXPECT_EQ(Leserbestand::Wert(tabelle[0], "Langtext"), "A");
    std::vector<Fachobjekt*> auswahl = Leserbestand::Partner(w, "Auswahl");
    ASSERT_EQ(auswahl.size(), 1u);
    EXPECT_EQ(Leserbestand::Wert(auswahl[0], "Langtext"), "rot");
    // Only the entry named is read from a key table.
    EXPECT_EQ(bestand.Objekte("Testtabelle_Ganz").size(), 1u);
}
