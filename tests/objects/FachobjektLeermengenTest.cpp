// Empty sets and lists written into properties through the kernel's classes,
// for every element type. One of the element type, emptied or never filled,
// empties a property of its own aggregation and a single-valued one when it
// replaces the value, and adds nothing when it is added; one of the other
// aggregation, and one still without an element type, is refused. Either
// way the host's value stays as it was and its free takes it, and nothing the
// row made outlives the row (the live objects are counted, and the sanitizer
// build's leak check sees the rest).

#include "support/AnyTypeProbe.h"
#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"

#include "Ausnahmen.h"
#include "GeoPunkt.h"
#include "platform/LebendeObjekte.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

constexpr uint32_t kWertUnpassend = 0xA0493003u;

// How the host's empty value came about.
enum class Leerweg { nachWert, nachPosition, nieGefuellt, ohneElementtyp };

char const* Name(Leerweg weg)
{
    switch (weg) {
    case Leerweg::nachWert:
        return "emptied by value";
    case Leerweg::nachPosition:
        return "emptied by position";
    case Leerweg::nieGefuellt:
        return "never filled";
    case Leerweg::ohneElementtyp:
        return "without element type";
    }
    return "";
}

std::string Typtext(eAggreg aggregation, char const* element)
{
    return std::string(aggregation == agg_menge       ? "Menge von "
                           : aggregation == agg_liste ? "Liste von "
                                                      : "") +
        element;
}

// The value's state as the host sees it.
std::string Zustand(AnyType const& wert)
{
    return Txt(wert.GibText()) + " type " + std::to_string(wert.GibTyp()) + " count " +
        std::to_string(wert.GibAnzahl()) +
        (wert.IstMehrwertig() ? wert.IstGeordnet() ? " list" : " set" : "");
}

template <class T>
class FachobjektLeermenge : public ::testing::Test {
protected:
    using P = Probe<T>;
    static constexpr bool kGeometrie = std::is_same_v<T, Geometrie*>;

    void SetUp() override
    {
        eTyp const typ = AnyType::TypVon<T>();
        art = katalog.ErzeugeArt(
            "Leermengen", {{"Einzeln", typ, agg_ohne}, {"Menge", typ, agg_menge}, {"Liste", typ, agg_liste}});
        // The property of no record reads as the shared empty value, which is
        // made on first use and kept for the process (the inverse clean-up of a
        // relation reads one): made here, before the rows count.
        Fachobjekt* ohneWerte = FachobjektZugriff::Erzeuge(art);
        ohneWerte->Gib(Text("Einzeln"));
        ohneWerte->Vernichte();
    }

    // An element the row writes: the samples, or a point of the row's own for
    // geometry, which the value it goes into takes over.
    static T Element(int i)
    {
        if constexpr (kGeometrie)
            return GeoPunkt::Erzeuge(i + 1.0, i + 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
        else
            return P::Wert(i);
    }

    // The host's empty value, as the way makes it; owned by the caller.
    AnyType* Leer(Leerweg weg, bool liste)
    {
        AnyType* wert = AnyType::Erzeuge(liste);
        if (weg == Leerweg::nieGefuellt) {
            if (liste)
                wert->Setze<Liste<T>>(Liste<T>());
            else
                wert->Setze<Menge<T>>(Menge<T>());
        } else if (weg != Leerweg::ohneElementtyp) {
            T const erstes = Element(0);
            T const zweites = Element(1);
            wert->FuegeHinzu<T>(erstes);
            wert->FuegeHinzu<T>(zweites);
            if (weg == Leerweg::nachPosition) {
                wert->LoescheBei(1);
                wert->LoescheBei(0);
            } else {
                wert->Loesche<T>(zweites);
                wert->Loesche<T>(erstes);
            }
            // A geometry taken out is the host's again.
            if constexpr (kGeometrie)
                frei.insert(frei.end(), {erstes, zweites});
        }
        return wert;
    }

    void GibFrei()
    {
        for (Geometrie* g : frei)
            g->Vernichte();
        frei.clear();
    }

    ObjektProben proben;
    KatalogPruefer katalog;
    Objektart* art = nullptr;
    std::vector<Geometrie*> frei;
};

using LeermengenElementtypen = ::testing::Types<int, double, float, bool, unsigned long long, Verdil::Text,
                                                Datum, Koordinate, Binaerdaten*, Geometrie*, Fachobjekt*>;
TYPED_TEST_SUITE(FachobjektLeermenge, LeermengenElementtypen);

TYPED_TEST(FachobjektLeermenge, EmptiesAPropertyOfItsTypeOrIsRefusedAndTheHostFreesItsValue)
{
    using T = TypeParam;
    char const* const element = Probe<T>::kName;
    struct Ziel {
        char const* name;
        eAggreg aggregation;
    };
    Ziel const ziele[] = {{"Einzeln", agg_ohne}, {"Menge", agg_menge}, {"Liste", agg_liste}};
    for (Leerweg weg :
         {Leerweg::nachWert, Leerweg::nachPosition, Leerweg::nieGefuellt, Leerweg::ohneElementtyp})
        for (bool liste : {false, true}) {
            if (weg == Leerweg::nachPosition && !liste)
                continue;
            eAggreg const va = liste ? agg_liste : agg_menge;
            for (Ziel const& ziel : ziele)
                for (bool hinzu : {false, true}) {
                    SCOPED_TRACE(std::string(Name(weg)) + ", " + (liste ? "list" : "set") + " into " +
                                 ziel.name + (hinzu ? ", added" : ", set"));
                    std::size_t const lebend = Plattform::LebendeObjekte::GibAnzahl();
                    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(this->art);
                    Text const name(ziel.name);
                    {
                        Halter<AnyType> alt(ziel.aggregation == agg_ohne
                                                ? AnyType::Erzeuge()
                                                : AnyType::Erzeuge(ziel.aggregation == agg_liste));
                        alt->FuegeHinzu<T>(this->Element(2));
                        objekt->Setze(name, alt.get());
                    }
                    std::string const vorher = Zustand(*objekt->Gib(name));

                    AnyType* wert = this->Leer(weg, liste);
                    std::string const wertVorher = Zustand(*wert);
                    bool const typisiert = weg != Leerweg::ohneElementtyp;
                    bool const passt = typisiert && (ziel.aggregation == agg_ohne || ziel.aggregation == va);
                    // A list relation takes references added one at a time.
                    bool const listenfehler = std::is_same_v<T, Fachobjekt*> && hinzu && typisiert && liste &&
                        ziel.aggregation == agg_liste;
                    auto schreibe = [&] {
                        if (hinzu)
                            objekt->FuegeHinzu(name, wert);
                        else
                            objekt->Setze(name, wert);
                    };
                    if (listenfehler) {
                        ErwarteAusnahme<TypUngueltig>(schreibe, kWertUnpassend,
                                                      "Datentyp unpassend, vorhanden ist " +
                                                          Typtext(va, element) + " verlangt wird " + element);
                    } else if (passt) {
                        schreibe();
                    } else {
                        ErwarteAusnahme<TypUngueltig>(schreibe, kWertUnpassend,
                                                      "Wert unpassend zur Eigenschaft, vorhanden ist " +
                                                          Typtext(va, typisiert ? element : "leerer Typ") +
                                                          " verlangt wird " +
                                                          Typtext(ziel.aggregation, element));
                    }

                    AnyType const* gesetzt = objekt->Gib(name);
                    if (!passt || hinzu) {
                        EXPECT_EQ(Zustand(*gesetzt), vorher) << "the property keeps its value";
                    } else if (ziel.aggregation == agg_ohne) {
                        EXPECT_EQ(gesetzt->GibTyp(), typ_leer) << Zustand(*gesetzt);
                        EXPECT_FALSE(gesetzt->IstMehrwertig());
                    } else {
                        EXPECT_EQ(Zustand(*gesetzt), wertVorher)
                            << "the property holds the empty value written";
                    }
                    EXPECT_TRUE(gesetzt->IstUnbelegt() == (passt && !hinzu));

                    // The host's value is as it was, and its own to free.
                    EXPECT_EQ(Zustand(*wert), wertVorher);
                    wert->Vernichte();
                    EXPECT_FALSE(VerdilObjekt::IstLebend(wert)) << "the host's free took the value";
                    objekt->Vernichte();
                    this->GibFrei();
                    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend)
                        << "nothing the row made is left";
                }
        }
}

} // namespace
