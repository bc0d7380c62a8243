// Empty sets and lists written into properties through the C functions, for
// every element type: a value made as a set or list of one element and
// emptied again empties a property of its own aggregation and a single-valued
// one when it replaces the value, and adds nothing when it is added; one of
// the other aggregation, and a set or list made empty (still without an
// element type), is refused. Either way the host's value stays as it was and
// its free takes it, and nothing the row made outlives the row (the live
// objects are counted, and the sanitizer build's leak check sees the rest).

#include "StdCProbe.h"

#include "AufzaehlungenBasis.h"
#include "Fachobjekt.h"
#include "platform/LebendeObjekte.h"
#include "support/Fassadenprobe.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace StdCProbe;
using Verdil::eTyp;

namespace {

constexpr uint32_t kLeermengeUnpassend = 0xA0493003u;

// One element type: its text in messages, its code, and its elements 0 to 2
// through the C functions.
struct Elementart {
    char const* name;
    eTyp typ;
    // A new value of element i: single for a negative bOrd, else a list (1)
    // or set (0) of it.
    std::function<int32_t(void** wert, void** exc, int i, int32_t bOrd)> erzeuge;
    // Takes element i out of the value.
    std::function<int32_t(void* wert, void** exc, int i)> loesche;
};

enum class Leerweg { nachWert, nachPosition, ohneElementtyp };

char const* Wegname(Leerweg weg)
{
    return weg == Leerweg::nachWert    ? "emptied by value"
        : weg == Leerweg::nachPosition ? "emptied by position"
                                       : "without element type";
}

std::string Typtext(bool mehrwertig, bool liste, char const* element)
{
    return std::string(!mehrwertig ? "" : liste ? "Liste von " : "Menge von ") + element;
}

class StdCLeermengen : public ::testing::Test {
protected:
    void SetUp() override
    {
        arten = Arten();
        art = katalog.ErzeugeArt("Leermengen");
        for (Elementart const& e : arten)
            for (char const* form : {"Einzeln", "Menge", "Liste"})
                katalog.FuegeHinzu(art,
                                   {Verdil::Text(Eigenschaft(form, e)), e.typ,
                                    *form == 'E'       ? Verdil::agg_ohne
                                        : *form == 'M' ? Verdil::agg_menge
                                                       : Verdil::agg_liste});
        ziel = katalog.ErzeugeArt("Leermengenziel");
        for (int i = 0; i < 3; ++i) {
            partner[i] = Verdil::FachobjektZugriff::Erzeuge(ziel);
            ASSERT_TRUE(Gelingt(Datum_Erzeuge_0(&tage[i], exc, 2000 + i, 1, 1), exc));
            ASSERT_TRUE(
                Gelingt(Koordinate_Erzeuge_2(&lagen[i], exc, 1.0 + i, 2.0, Verdil::krs_DHDN_3GK3), exc));
            ASSERT_TRUE(Gelingt(Binaerdaten_Erzeuge(&daten[i], exc), exc));
        }
        // The property of no record reads as the shared empty value, made on
        // first use and kept for the process (the inverse clean-up of a
        // relation reads one): made here, before the rows count.
        Griff ohneWerte(VerdilTest::HandleVon(Verdil::FachobjektZugriff::Erzeuge(art)));
        TextArg name(Eigenschaft("Einzeln", arten[0]));
        void* leer = nullptr;
        ASSERT_TRUE(Gelingt(Fachobjekt_Gib(ohneWerte, &leer, exc, name), exc));
    }
    void TearDown() override
    {
        for (Verdil::Fachobjekt*& p : partner) {
            if (p != nullptr)
                p->Vernichte();
            p = nullptr;
        }
    }

    static std::string Eigenschaft(char const* form, Elementart const& e)
    {
        return std::string(form) + "_" + std::to_string(e.typ);
    }

    // A new point of the row's own: the value it goes into takes it over, and
    // the host frees it once it is taken out again.
    void* Punkt(int i)
    {
        void* punkt = nullptr;
        EXPECT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&punkt, exc, lagen[i]), exc));
        punkte[i] = punkt;
        return punkt;
    }

    std::vector<Elementart> Arten()
    {
        auto text = [](int i) { return std::string(1, static_cast<char>('a' + i)); };
        return {
            {"Integer", Verdil::typ_integer,
             [](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_int(w, x, i) : AnyType_Erzeuge_int_1(w, x, i, o);
             },
             [](void* w, void** x, int i) { return AnyType_Loesche_int(w, x, i); }},
            {"Long Integer", Verdil::typ_longinteger,
             [](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_UINT64(w, x, 1ull << (40 + i))
                              : AnyType_Erzeuge_UINT64_1(w, x, 1ull << (40 + i), o);
             },
             [](void* w, void** x, int i) { return AnyType_Loesche_UINT64(w, x, 1ull << (40 + i)); }},
            {"Double", Verdil::typ_double,
             [](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_double(w, x, i + 0.5)
                              : AnyType_Erzeuge_double_1(w, x, i + 0.5, o);
             },
             [](void* w, void** x, int i) { return AnyType_Loesche_double(w, x, i + 0.5); }},
            {"Float", Verdil::typ_float,
             [](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_float(w, x, i + 0.5f)
                              : AnyType_Erzeuge_float_1(w, x, i + 0.5f, o);
             },
             [](void* w, void** x, int i) { return AnyType_Loesche_float(w, x, i + 0.5f); }},
            {"Boolean", Verdil::typ_boolean,
             [](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_bool(w, x, i % 2) : AnyType_Erzeuge_bool_1(w, x, i % 2, o);
             },
             [](void* w, void** x, int i) { return AnyType_Loesche_bool(w, x, i % 2); }},
            {"String", Verdil::typ_string,
             [text](void** w, void** x, int i, int32_t o) {
                 TextArg t(text(i));
                 return o < 0 ? AnyType_Erzeuge_Text(w, x, t) : AnyType_Erzeuge_Text_1(w, x, t, o);
             },
             [text](void* w, void** x, int i) {
                 TextArg t(text(i));
                 return AnyType_Loesche_Text(w, x, t);
             }},
            {"Datum", Verdil::typ_datum,
             [this](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_Datum(w, x, tage[i])
                              : AnyType_Erzeuge_Datum_1(w, x, tage[i], o);
             },
             [this](void* w, void** x, int i) { return AnyType_Loesche_Datum(w, x, tage[i]); }},
            {"Koordinate", Verdil::typ_koordinate,
             [this](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_Koordinate(w, x, lagen[i])
                              : AnyType_Erzeuge_Koordinate_1(w, x, lagen[i], o);
             },
             [this](void* w, void** x, int i) { return AnyType_Loesche_Koordinate(w, x, lagen[i]); }},
            {"Zeiger auf Fachobjekt", Verdil::typ_fachobjekt,
             [this](void** w, void** x, int i, int32_t o) {
                 void* p = VerdilTest::HandleVon(partner[i]);
                 return o < 0 ? AnyType_Erzeuge_Fachobjekt(w, x, p)
                              : AnyType_Erzeuge_Fachobjekt_1(w, x, p, o);
             },
             [this](void* w, void** x, int i) {
                 return AnyType_Loesche_Fachobjekt(w, x, VerdilTest::HandleVon(partner[i]));
             }},
            {"Geometrie", Verdil::typ_geometrie,
             [this](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_Geometrie(w, x, Punkt(i))
                              : AnyType_Erzeuge_Geometrie_1(w, x, Punkt(i), o);
             },
             [this](void* w, void** x, int i) { return AnyType_Loesche_Geometrie(w, x, punkte[i]); }},
            {"Binaerdaten", Verdil::typ_binaerdaten,
             [this](void** w, void** x, int i, int32_t o) {
                 return o < 0 ? AnyType_Erzeuge_Binaerdaten(w, x, daten[i])
                              : AnyType_Erzeuge_Binaerdaten_1(w, x, daten[i], o);
             },
             [this](void* w, void** x, int i) { return AnyType_Loesche_Binaerdaten(w, x, daten[i]); }},
        };
    }

    // The value's state as the host reads it.
    std::string Zustand(void* wert)
    {
        CText* t = nullptr;
        int32_t typ = 0;
        uint32_t anzahl = 0;
        uint8_t mehrwertig = 0, geordnet = 0;
        EXPECT_TRUE(Gelingt(AnyType_GibText(wert, &t, exc), exc));
        EXPECT_TRUE(Gelingt(AnyType_GibTyp(wert, &typ, exc), exc));
        EXPECT_TRUE(Gelingt(AnyType_GibAnzahl(wert, &anzahl, exc), exc));
        EXPECT_TRUE(Gelingt(AnyType_IstMehrwertig(wert, &mehrwertig, exc), exc));
        EXPECT_TRUE(Gelingt(AnyType_IstGeordnet(wert, &geordnet, exc), exc));
        return Zeichen(t) + " type " + std::to_string(typ) + " count " + std::to_string(anzahl) +
            (mehrwertig ? geordnet ? " list" : " set" : "");
    }
    void* Gib(void* objekt, CText* name)
    {
        void* wert = nullptr;
        EXPECT_TRUE(Gelingt(Fachobjekt_Gib(objekt, &wert, exc, name), exc));
        return wert;
    }

    Exc exc;
    Verdil::KatalogPruefer katalog; // first made, last freed: the objects go before their types
    Verdil::Objektart* art = nullptr;
    Verdil::Objektart* ziel = nullptr;
    std::vector<Elementart> arten;
    Verdil::Fachobjekt* partner[3] = {};
    Griff tage[3], lagen[3], daten[3];
    void* punkte[3] = {};
};

TEST_F(StdCLeermengen, AnEmptiedSetOrListEmptiesAPropertyOfItsTypeOrIsRefusedAndTheHostFreesIt)
{
    for (Elementart const& e : arten)
        for (Leerweg weg : {Leerweg::nachWert, Leerweg::nachPosition, Leerweg::ohneElementtyp})
            for (bool liste : {false, true}) {
                if (weg == Leerweg::nachPosition && !liste)
                    continue;
                for (char const* form : {"Einzeln", "Menge", "Liste"})
                    for (bool hinzu : {false, true}) {
                        SCOPED_TRACE(std::string(e.name) + ", " + Wegname(weg) + ", " +
                                     (liste ? "list" : "set") + " into " + form +
                                     (hinzu ? ", added" : ", set"));
                        bool const mehrwertig = *form != 'E';
                        bool const zielListe = *form == 'L';
                        std::size_t const lebend = Verdil::Plattform::LebendeObjekte::GibAnzahl();
                        void* objekt = VerdilTest::HandleVon(Verdil::FachobjektZugriff::Erzeuge(art));
                        TextArg name(Eigenschaft(form, e));
                        {
                            Griff alt;
                            ASSERT_TRUE(Gelingt(e.erzeuge(&alt, exc, 2, mehrwertig ? zielListe : -1), exc));
                            ASSERT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, name, alt), exc));
                        }
                        std::string const vorher = Zustand(Gib(objekt, name));

                        void* wert = nullptr;
                        if (weg == Leerweg::ohneElementtyp) {
                            ASSERT_TRUE(Gelingt(AnyType_Erzeuge_1(&wert, exc, liste), exc));
                        } else {
                            ASSERT_TRUE(Gelingt(e.erzeuge(&wert, exc, 0, liste), exc));
                            ASSERT_TRUE(Gelingt(weg == Leerweg::nachPosition
                                                    ? AnyType_LoescheBei(wert, exc, 0)
                                                    : e.loesche(wert, exc, 0),
                                                exc));
                            // A geometry taken out is the host's again.
                            if (e.typ == Verdil::typ_geometrie) {
                                ASSERT_TRUE(Gelingt(VerdilObjekt_Vernichte(punkte[0], exc), exc));
                            }
                        }
                        std::string const wertVorher = Zustand(wert);
                        bool const typisiert = weg != Leerweg::ohneElementtyp;
                        bool const passt = typisiert && (!mehrwertig || zielListe == liste);
                        // A list relation takes references added one at a time.
                        bool const listenfehler =
                            e.typ == Verdil::typ_fachobjekt && passt && hinzu && zielListe;
                        int32_t const rc = hinzu ? Fachobjekt_FuegeHinzu(objekt, exc, name, wert)
                                                 : Fachobjekt_Setze(objekt, exc, name, wert);
                        if (listenfehler) {
                            Fehler const f = Scheitert(rc, exc);
                            EXPECT_EQ(f.code, kLeermengeUnpassend);
                            EXPECT_EQ(f.meldung,
                                      "Datentyp unpassend, vorhanden ist " + Typtext(true, true, e.name) +
                                          " verlangt wird " + e.name);
                        } else if (passt) {
                            EXPECT_TRUE(Gelingt(rc, exc));
                        } else {
                            Fehler const f = Scheitert(rc, exc);
                            EXPECT_EQ(f.code, kLeermengeUnpassend);
                            EXPECT_EQ(f.meldung,
                                      "Wert unpassend zur Eigenschaft, vorhanden ist " +
                                          Typtext(true, liste, typisiert ? e.name : "leerer Typ") +
                                          " verlangt wird " + Typtext(mehrwertig, zielListe, e.name));
                        }

                        std::string const nachher = Zustand(Gib(objekt, name));
                        if (!passt || hinzu)
                            EXPECT_EQ(nachher, vorher) << "the property keeps its value";
                        else if (!mehrwertig)
                            EXPECT_EQ(nachher, " type 10 count 0") << "the property is empty";
                        else
                            EXPECT_EQ(nachher, wertVorher) << "the property holds the empty value written";

                        // The host's value is as it was, and its own to free.
                        EXPECT_EQ(Zustand(wert), wertVorher);
                        ASSERT_TRUE(Gelingt(VerdilObjekt_Vernichte(wert, exc), exc));
                        EXPECT_FALSE(Verdil::VerdilObjekt::IstLebend(wert))
                            << "the host's free took the value";
                        ASSERT_TRUE(Gelingt(VerdilObjekt_Vernichte(objekt, exc), exc));
                        EXPECT_EQ(Verdil::Plattform::LebendeObjekte::GibAnzahl(), lebend)
                            << "nothing the row made is left";
                    }
            }
}

} // namespace
