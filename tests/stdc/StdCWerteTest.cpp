// Property values through the C functions, one table row per element type: made
// single and as list or set, read singly, by position, all at once and as a block,
// tested for an element, set, added, inserted and removed; and walked with a value
// enumerator.

#include "AnyType.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Version.h"
#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Runs one fixed sequence of checks over the C value functions of several element types, then
// checks the functions that act on a value as a whole. Each typed test fills a Familie with one
// type's function pointers, two samples, a comparison and a release step. Pruefe drives them
// through a single value, a list, an enumerator and a set. The comparison also pins ownership:
// dates and coordinates must come out under a new handle, binary data and dataset objects under
// the very handle that went in. Geometries go in through small wrappers placed between Pruefe and
// the interface.
constexpr uint32_t kUnpassend = 0xA0493003u;
// Expected for a position at or past the end, such as 3 in a list of three. The functions return
// int32_t, where this code is negative, so results are cast to uint32_t before comparing.
constexpr uint32_t kBereich = 0xA0494002u;

// The functions of one element type, In its C form going in, Out coming out.
template <class In, class Out>
struct Familie {
    int code;
    int32_t (*erzeuge)(void**, void**, In);
    // The last argument picks the container: 1 makes a list, 0 a set, each starting with the one
    // element.
    int32_t (*erzeuge1)(void**, void**, In, int32_t);
    int32_t (*gib)(void*, Out*, void**);
    int32_t (*gibBei)(void*, Out*, void**, uint32_t);
    // Takes the exception slot before the output, unlike the other readers, and gets no length:
    // the caller's array must already hold as many elements as the value has.
    int32_t (*gibAlle)(void*, void**, Out*);
    int32_t (*gibListe)(void*, Collection**, void**);
    int32_t (*gibMenge)(void*, Collection**, void**);
    int32_t (*istEnthalten)(void*, uint8_t*, void**, In);
    // Rows are filled by position, and setze, fuegeHinzu and loesche share one signature, as do
    // gibListe and gibMenge. Two of them swapped in a row would still compile and only show up as
    // failing checks.
    int32_t (*setze)(void*, void**, In);
    int32_t (*fuegeHinzu)(void*, void**, In);
    int32_t (*fuegeHinzuBei)(void*, void**, In, uint32_t);
    int32_t (*loesche)(void*, void**, In);
    // Its first argument is an enumerator handle, not a value; otherwise the signature matches
    // gib, so the same reading helper serves both.
    int32_t (*enumerator)(void*, Out*, void**);
    // Two different samples, whether a result equals a sample, and how a result
    // that the caller owns is freed.
    In a, b;
    // The result comes first, the sample second. The order matters where In and Out differ, as for
    // flags.
    std::function<bool(Out, In)> gleich;
    // Takes the result by reference so that a release step can also null the caller's variable.
    std::function<void(Out&)> frei;
};

// The steps build on one another: the list made for the wrong-kind check is the one later
// extended, shortened and enumerated. Samples a and b must differ, or the order and removal checks
// prove nothing. A failed ASSERT leaves only this function, so the calling test goes on with its
// next element type, while the handles made so far stay unreleased.
template <class In, class Out>
void Pruefe(Familie<In, Out> const& f)
{
    SCOPED_TRACE(f.code);
    void* exc = nullptr;
    // For calls that must succeed. It records a failure without stopping and frees the exception,
    // and its result lets the caller wrap it in ASSERT_TRUE. Calls that are meant to fail bypass
    // it, compare the code themselves and free exc afterwards.
    auto ok = [&](int32_t rc) {
        EXPECT_EQ(rc, 0);
        if (rc != 0)
            VerdilObjekt_Vernichte(exc, nullptr);
        return rc == 0;
    };
    Out aus{};
    // Reads into the shared aus and returns a copy of it. For handles both name the same object,
    // so freeing aus releases the result, and that has to happen before the next read overwrites
    // aus. Extra arguments go after exc, which is where gibBei expects its position.
    auto lies = [&](auto funktion, void* wert, auto... weitere) {
        if (!ok(funktion(wert, &aus, &exc, weitere...)))
            return Out{};
        return aus;
    };

    // Single.
    void* einzeln = nullptr;
    ASSERT_TRUE(ok(f.erzeuge(&einzeln, &exc, f.a)));
    int32_t typ = 0;
    uint32_t anzahl = 0;
    ASSERT_TRUE(ok(AnyType_GibTyp(einzeln, &typ, &exc)));
    EXPECT_EQ(typ, f.code);
    ASSERT_TRUE(ok(AnyType_GibAnzahl(einzeln, &anzahl, &exc)));
    EXPECT_EQ(anzahl, 1u);
    EXPECT_TRUE(f.gleich(lies(f.gib, einzeln), f.a));
    f.frei(aus);
    ASSERT_TRUE(ok(f.setze(einzeln, &exc, f.b)));
    EXPECT_TRUE(f.gleich(lies(f.gib, einzeln), f.b));
    f.frei(aus);
    // A list is never read as a single value.
    void* liste = nullptr;
    ASSERT_TRUE(ok(f.erzeuge1(&liste, &exc, f.a, 1)));
    // Starts as the empty value and must still be empty after the refused call: a failing read
    // leaves its output alone.
    Out unveraendert{};
    EXPECT_EQ(static_cast<uint32_t>(f.gib(liste, &unveraendert, &exc)), kUnpassend);
    EXPECT_EQ(unveraendert, Out{});
    VerdilObjekt_Vernichte(exc, nullptr);

    // A list: [a] + b, b inserted at the front: [b, a, b].
    ASSERT_TRUE(ok(f.fuegeHinzu(liste, &exc, f.b)));
    // Position 0 puts the element before the present first one: [a, b] becomes [b, a, b]. With b
    // at both ends, the later removal can show which of two equal elements goes.
    ASSERT_TRUE(ok(f.fuegeHinzuBei(liste, &exc, f.b, 0)));
    ASSERT_TRUE(ok(AnyType_GibAnzahl(liste, &anzahl, &exc)));
    EXPECT_EQ(anzahl, 3u);
    EXPECT_TRUE(f.gleich(lies(f.gibBei, liste, 0u), f.b));
    f.frei(aus);
    EXPECT_TRUE(f.gleich(lies(f.gibBei, liste, 1u), f.a));
    f.frei(aus);
    Out zuweit{};
    EXPECT_EQ(static_cast<uint32_t>(f.gibBei(liste, &zuweit, &exc, 3u)), kBereich);
    EXPECT_EQ(zuweit, Out{});
    VerdilObjekt_Vernichte(exc, nullptr);
    // Starts as neither 0 nor 1, so the check for 1 passes only if the call really wrote its
    // answer.
    uint8_t drin = 0xA5;
    ASSERT_TRUE(ok(f.istEnthalten(liste, &drin, &exc, f.a)));
    EXPECT_EQ(drin, 1);
    // Removing b takes the first: [a, b].
    ASSERT_TRUE(ok(f.loesche(liste, &exc, f.b)));
    // Two slots are enough because the removal has just brought the list from three elements to
    // two.
    Out alle[2] = {};
    ASSERT_TRUE(ok(f.gibAlle(liste, &exc, alle)));
    EXPECT_TRUE(f.gleich(alle[0], f.a));
    EXPECT_TRUE(f.gleich(alle[1], f.b));
    f.frei(alle[0]);
    f.frei(alle[1]);
    Collection* block = nullptr;
    ASSERT_TRUE(ok(f.gibListe(liste, &block, &exc)));
    EXPECT_EQ(block->nAnzahl, 2);
    EXPECT_EQ(block->nTyp, f.code);
    EXPECT_EQ(block->nArt, 2);
    VernichteCollection(block);

    // The enumerator walks the list in its order.
    void* e = nullptr;
    ASSERT_TRUE(ok(AnyType_GibEnumerator(liste, &e, &exc)));
    std::vector<bool> gesehen;
    uint8_t ende = 0;
    // A failed end check also ends the loop, since ok then returns false.
    while (ok(AnyEnumerator_IstBeendet(e, &ende, &exc)) && !ende) {
        Out w = lies(f.enumerator, e);
        // The first element is compared with a, each later one with b. A surplus element would
        // make the vector longer than two and fail the comparison below, even if it equalled b.
        gesehen.push_back(f.gleich(w, gesehen.empty() ? f.a : f.b));
        f.frei(aus);
        // The ASSERT leaves the function if the step forward fails; otherwise the loop could stand
        // on one element forever.
        ASSERT_TRUE(ok(AnyEnumerator_Weiter(e, &exc)));
    }
    EXPECT_EQ(gesehen, (std::vector<bool>{true, true}));
    VerdilObjekt_Vernichte(e, nullptr);

    // A set holds an equal element once.
    void* menge = nullptr;
    ASSERT_TRUE(ok(f.erzeuge1(&menge, &exc, f.a, 0)));
    // Adding the element a second time must succeed and still leave one, so a duplicate is no
    // error for a set.
    ASSERT_TRUE(ok(f.fuegeHinzu(menge, &exc, f.a)));
    ASSERT_TRUE(ok(f.gibMenge(menge, &block, &exc)));
    EXPECT_EQ(block->nAnzahl, 1);
    EXPECT_EQ(block->nArt, 1);
    VernichteCollection(block);

    VerdilObjekt_Vernichte(einzeln, nullptr);
    VerdilObjekt_Vernichte(liste, nullptr);
    VerdilObjekt_Vernichte(menge, nullptr);
}

// Plain ==, which for void* means the same handle and not equal content. The floating-point
// samples, such as 2.5 and -1.25, are exact in binary, so they need no tolerance.
template <class T>
auto Gleich()
{
    return [](T aus, T ein) { return aus == ein; };
}
template <class T>
auto OhneFreigabe()
{
    return [](T&) {};
}

TEST(StdCWerte, NumbersAndFlags)
{
    Pruefe<int32_t, int32_t>({11, AnyType_Erzeuge_int, AnyType_Erzeuge_int_1, AnyType_Gib_int, AnyType_GibBei_int,
                              AnyType_GibAlle_int, AnyType_Gib_IntListe, AnyType_Gib_IntMenge,
                              AnyType_IstEnthalten_int, AnyType_Setze_int, AnyType_FuegeHinzu_int,
                              AnyType_FuegeHinzuBei_int, AnyType_Loesche_int, AnyEnumerator_GibObjekt_int, -7, 9,
                              Gleich<int32_t>(), OhneFreigabe<int32_t>()});
    // The sample 1ull << 40 has nothing but zeros in its low 32 bits, so a function that cut the
    // value to 32 bits would return 0 and fail.
    Pruefe<uint64_t, uint64_t>({21, AnyType_Erzeuge_UINT64, AnyType_Erzeuge_UINT64_1, AnyType_Gib_UINT64,
                                AnyType_GibBei_UINT64, AnyType_GibAlle_UINT64, AnyType_Gib_LongIntListe,
                                AnyType_Gib_LongIntMenge, AnyType_IstEnthalten_UINT64, AnyType_Setze_UINT64,
                                AnyType_FuegeHinzu_UINT64, AnyType_FuegeHinzuBei_UINT64, AnyType_Loesche_UINT64,
                                AnyEnumerator_GibObjekt_UINT64, 1ull << 40, 3, Gleich<uint64_t>(),
                                OhneFreigabe<uint64_t>()});
    Pruefe<double, double>({12, AnyType_Erzeuge_double, AnyType_Erzeuge_double_1, AnyType_Gib_double,
                            AnyType_GibBei_double, AnyType_GibAlle_double, AnyType_Gib_DoubleListe,
                            AnyType_Gib_DoubleMenge, AnyType_IstEnthalten_double, AnyType_Setze_double,
                            AnyType_FuegeHinzu_double, AnyType_FuegeHinzuBei_double, AnyType_Loesche_double,
                            AnyEnumerator_GibObjekt_double, 2.5, -1.25, Gleich<double>(), OhneFreigabe<double>()});
    Pruefe<float, float>({13, AnyType_Erzeuge_float, AnyType_Erzeuge_float_1, AnyType_Gib_float,
                          AnyType_GibBei_float, AnyType_GibAlle_float, AnyType_Gib_FloatListe,
                          AnyType_Gib_FloatMenge, AnyType_IstEnthalten_float, AnyType_Setze_float,
                          AnyType_FuegeHinzu_float, AnyType_FuegeHinzuBei_float, AnyType_Loesche_float,
                          AnyEnumerator_GibObjekt_float, 0.5f, 8.0f, Gleich<float>(), OhneFreigabe<float>()});
    // Flags go in as int32_t and come out as uint8_t, and only the low byte counts: 0x101 & 0xFF
    // is 1, so true, while 0x100 & 0xFF is 0, so false. Testing the whole int would wrongly make
    // the second sample true.
    Pruefe<int32_t, uint8_t>({14, AnyType_Erzeuge_bool, AnyType_Erzeuge_bool_1, AnyType_Gib_bool,
                              AnyType_GibBei_bool, AnyType_GibAlle_bool, AnyType_Gib_BoolListe,
                              AnyType_Gib_BoolMenge, AnyType_IstEnthalten_bool, AnyType_Setze_bool,
                              AnyType_FuegeHinzu_bool, AnyType_FuegeHinzuBei_bool, AnyType_Loesche_bool,
                              AnyEnumerator_GibObjekt_bool, 0x101, 0x100,
                              [](uint8_t aus, int32_t ein) { return aus == ((ein & 0xFF) != 0 ? 1 : 0); },
                              OhneFreigabe<uint8_t>()});
}

CText* NeuerText(char const* s)
{
    CText* t = VerdilCErzeugeText(static_cast<uint32_t>(std::strlen(s)));
    std::strcpy(t->zeichen, s);
    // Counts bytes without the terminating zero, not characters.
    t->nLaenge = static_cast<uint32_t>(std::strlen(s));
    return t;
}

TEST(StdCWerte, Texts)
{
    CText* a = NeuerText("Ampel");
    CText* b = NeuerText("Brücke");
    // Each text read belongs to the caller, hence the release step. The comparison goes by content
    // and treats a null result as unequal.
    Pruefe<CText*, CText*>({17, AnyType_Erzeuge_Text, AnyType_Erzeuge_Text_1, AnyType_Gib_Text, AnyType_GibBei_Text,
                            AnyType_GibAlle_Text, AnyType_Gib_TextListe, AnyType_Gib_TextMenge,
                            AnyType_IstEnthalten_Text, AnyType_Setze_Text, AnyType_FuegeHinzu_Text,
                            AnyType_FuegeHinzuBei_Text, AnyType_Loesche_Text, AnyEnumerator_GibObjekt_Text, a, b,
                            [](CText* aus, CText* ein) { return aus && std::strcmp(aus->zeichen, ein->zeichen) == 0; },
                            [](CText*& t) { VerdilCBefreieText(&t); }});
    // The table row holds only these pointers, so the samples may go no earlier than after Pruefe.
    VerdilCBefreieText(&a);
    VerdilCBefreieText(&b);
}

// The handle the interface hands out for the object.
void* H(VerdilObjekt const* o)
{
    return VerdilTest::HandleVon(o);
}

// The geometry functions as a host calls them with samples it keeps: a geometry
// handed to a value becomes the value's, and one element is one geometry. So
// each function gets the value's own element of the sample's text where there
// is one (which a list takes as a copy of its own), else a new value a copy.
std::string Geometrietext(void* g)
{
    // The handle is a VerdilObjekt pointer passed as void*, so it must be cast back to that type
    // before the step down to Geometrie. Casting straight from void* would skip any pointer
    // adjustment between the two classes.
    return static_cast<Geometrie*>(static_cast<VerdilObjekt*>(g))->GibText().AlsString();
}
void* Kopie(void* g)
{
    return static_cast<Geometrie*>(static_cast<VerdilObjekt*>(g))->Kopiere();
}
// Finds an element by its text and returns the first match. For b in [b, a, b] that is the element
// at position 0. With kopieren false, a miss returns g itself, so a query or removal creates
// nothing that would need freeing.
void* Eigenes(void* wert, void* g, bool kopieren = true)
{
    AnyType const* v = static_cast<AnyType*>(static_cast<VerdilObjekt*>(wert));
    std::vector<Geometrie*> elemente(v->GibAnzahl());
    // The typed read is made only for a value that holds geometries and has elements; otherwise
    // the search finds nothing and the fallback applies.
    if (v->GibTyp() == typ_geometrie && !elemente.empty())
        v->GibAlle<Geometrie*>(elemente.data());
    for (Geometrie* e : elemente)
        if (e != nullptr && Geometrietext(e) == Geometrietext(g))
            return e;
    return kopieren ? Kopie(g) : g;
}
int32_t ErzeugeGeometrie(void** wert, void** exc, void* g)
{
    return AnyType_Erzeuge_Geometrie(wert, exc, Kopie(g));
}
int32_t ErzeugeGeometrie1(void** wert, void** exc, void* g, int32_t liste)
{
    return AnyType_Erzeuge_Geometrie_1(wert, exc, Kopie(g), liste);
}
int32_t SetzeGeometrie(void* wert, void** exc, void* g)
{
    return AnyType_Setze_Geometrie(wert, exc, Eigenes(wert, g));
}
int32_t FuegeGeometrieHinzu(void* wert, void** exc, void* g)
{
    return AnyType_FuegeHinzu_Geometrie(wert, exc, Eigenes(wert, g));
}
int32_t FuegeGeometrieHinzuBei(void* wert, void** exc, void* g, uint32_t position)
{
    return AnyType_FuegeHinzuBei_Geometrie(wert, exc, Eigenes(wert, g), position);
}
int32_t EnthaeltGeometrie(void* wert, uint8_t* antwort, void** exc, void* g)
{
    return AnyType_IstEnthalten_Geometrie(wert, antwort, exc, Eigenes(wert, g, false));
}
// The element taken out is the host's again, to free.
int32_t LoescheGeometrie(void* wert, void** exc, void* g)
{
    // Looked up before the removal, because afterwards the value no longer holds the element and
    // the search could not find it.
    void* const element = Eigenes(wert, g, false);
    int32_t const rc = AnyType_Loesche_Geometrie(wert, exc, element);
    // If nothing matched, element is g, the sample its Halter still owns, and freeing it here
    // would destroy it twice.
    if (rc == 0 && element != g)
        VerdilObjekt_Vernichte(element, nullptr);
    return rc;
}

TEST(StdCWerte, DatesAndCoordinatesComeOutAsNewCopies)
{
    Halter<Datum> da(Datum::Erzeuge(2019, 1, 31));
    Halter<Datum> db(Datum::Erzeuge(2020, 2, 29));
    // Nulls the variable after freeing, so that aus and the array slots in Pruefe keep no handle
    // to a destroyed object.
    auto neu = [](void*& h) {
        VerdilObjekt_Vernichte(h, nullptr);
        h = nullptr;
    };
    Pruefe<void*, void*>({15, AnyType_Erzeuge_Datum, AnyType_Erzeuge_Datum_1, AnyType_Gib_Datum, AnyType_GibBei_Datum,
                          AnyType_GibAlle_Datum, AnyType_Gib_DatumListe, AnyType_Gib_DatumMenge,
                          AnyType_IstEnthalten_Datum, AnyType_Setze_Datum, AnyType_FuegeHinzu_Datum,
                          AnyType_FuegeHinzuBei_Datum, AnyType_Loesche_Datum, AnyEnumerator_GibObjekt_Datum,
                          H(da.get()), H(db.get()),
                          [](void* aus, void* ein) {
                              auto* d = dynamic_cast<Datum*>(static_cast<VerdilObjekt*>(aus));
                              // A result counts only if it is a different object from the sample,
                              // is really a Datum and has the same date. The dynamic_cast turns a
                              // wrong class into a failed check.
                              return aus != ein && d && d->IstGleich(dynamic_cast<Datum*>(static_cast<VerdilObjekt*>(ein)));
                          },
                          neu});
    Halter<Koordinate> ka(Koordinate::Erzeuge(1.5, 2.5, 3.5f, static_cast<eKoordRefSys>(25832), eKoordRefSys{}));
    // Unlike the first sample, this one has no height and no reference system, so both forms pass
    // through the functions.
    Halter<Koordinate> kb(Koordinate::Erzeuge(4.0, 5.0, Koordinate::kOhneHoehe, eKoordRefSys{}, eKoordRefSys{}));
    Pruefe<void*, void*>({16, AnyType_Erzeuge_Koordinate, AnyType_Erzeuge_Koordinate_1, AnyType_Gib_Koordinate,
                          AnyType_GibBei_Koordinate, AnyType_GibAlle_Koordinate, AnyType_Gib_KoordinatenListe,
                          AnyType_Gib_KoordinatenMenge, AnyType_IstEnthalten_Koordinate, AnyType_Setze_Koordinate,
                          AnyType_FuegeHinzu_Koordinate, AnyType_FuegeHinzuBei_Koordinate, AnyType_Loesche_Koordinate,
                          AnyEnumerator_GibObjekt_Koordinate, H(ka.get()), H(kb.get()),
                          [](void* aus, void* ein) {
                              auto* k = dynamic_cast<Koordinate*>(static_cast<VerdilObjekt*>(aus));
                              return aus != ein && k &&
                                     k->IstGleich(dynamic_cast<Koordinate*>(static_cast<VerdilObjekt*>(ein)));
                          },
                          neu});
}

TEST(StdCWerte, ObjectsAreLent)
{
    Halter<GeoPunkt> ga(GeoPunkt::Erzeuge());
    Halter<GeoPunkt> gb(GeoPunkt::Erzeuge());
    // The two texts must differ, because Eigenes and the comparison tell geometries apart by text
    // alone.
    ga->SetzeWKT(Text("POINT (1 2)"));
    gb->SetzeWKT(Text("POINT (3 4)"));
    Pruefe<void*, void*>(
        {19, ErzeugeGeometrie, ErzeugeGeometrie1, AnyType_Gib_Geometrie, AnyType_GibBei_Geometrie,
         AnyType_GibAlle_Geometrie, AnyType_Gib_GeometrieListe, AnyType_Gib_GeometrieMenge, EnthaeltGeometrie,
         SetzeGeometrie, FuegeGeometrieHinzu, FuegeGeometrieHinzuBei, LoescheGeometrie,
         AnyEnumerator_GibObjekt_Geometrie, H(ga.get()), H(gb.get()),
         [](void* aus, void* ein) { return aus != ein && Geometrietext(aus) == Geometrietext(ein); },
         OhneFreigabe<void*>()});
    Halter<Binaerdaten> ba(Binaerdaten::Erzeuge());
    Halter<Binaerdaten> bb(Binaerdaten::Erzeuge());
    // Both samples are created alike with no content set, so only their handles distinguish them;
    // the value must give back the very object it was given.
    Pruefe<void*, void*>({20, AnyType_Erzeuge_Binaerdaten, AnyType_Erzeuge_Binaerdaten_1, AnyType_Gib_Binaerdaten,
                          AnyType_GibBei_Binaerdaten, AnyType_GibAlle_Binaerdaten, AnyType_Gib_BinaerListe,
                          AnyType_Gib_BinaerMenge, AnyType_IstEnthalten_Binaerdaten, AnyType_Setze_Binaerdaten,
                          AnyType_FuegeHinzu_Binaerdaten, AnyType_FuegeHinzuBei_Binaerdaten, AnyType_Loesche_Binaerdaten,
                          AnyEnumerator_GibObjekt_Binaerdaten, H(ba.get()), H(bb.get()), Gleich<void*>(),
                          OhneFreigabe<void*>()});
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    // Locals are destroyed in reverse order, so the holder of the dataset goes before that of the
    // version it was made with.
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    Objektart const* punkt = Objektart::Gib(Text("Punkt"), v.get());
    // The objects come from the dataset and get no Halter of their own; the test only borrows
    // them.
    Fachobjekt* fa = bestand->FuegeHinzu(punkt);
    Fachobjekt* fb = bestand->FuegeHinzu(punkt);
    Pruefe<void*, void*>({18, AnyType_Erzeuge_Fachobjekt, AnyType_Erzeuge_Fachobjekt_1, AnyType_Gib_Fachobjekt,
                          AnyType_GibBei_Fachobjekt, AnyType_GibAlle_Fachobjekt, AnyType_Gib_FachobjektListe,
                          AnyType_Gib_FachobjektMenge, AnyType_IstEnthalten_Fachobjekt, AnyType_Setze_Fachobjekt,
                          AnyType_FuegeHinzu_Fachobjekt, AnyType_FuegeHinzuBei_Fachobjekt, AnyType_Loesche_Fachobjekt,
                          AnyEnumerator_GibObjekt_Fachobjekt, H(fa), H(fb), Gleich<void*>(), OhneFreigabe<void*>()});
}

TEST(StdCWerte, WholeValueFunctions)
{
    void* exc = nullptr;
    void* leer = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_0(&leer, &exc), 0);
    uint8_t antwort = 0;
    int32_t typ = 0;
    ASSERT_EQ(AnyType_IstUnbelegt(leer, &antwort, &exc), 0);
    EXPECT_EQ(antwort, 1);
    ASSERT_EQ(AnyType_GibTyp(leer, &typ, &exc), 0);
    EXPECT_EQ(typ, 10);
    // A value without element type has no enumerator.
    void* e = reinterpret_cast<void*>(0x99);
    EXPECT_EQ(static_cast<uint32_t>(AnyType_GibEnumerator(leer, &e, &exc)), 0xA0493000u);
    EXPECT_EQ(e, reinterpret_cast<void*>(0x99));
    VerdilObjekt_Vernichte(exc, nullptr);

    void* zahlen = nullptr;
    ASSERT_EQ(AnyType_Erzeuge_int_1(&zahlen, &exc, 1, 1), 0);
    ASSERT_EQ(AnyType_FuegeHinzu_int(zahlen, &exc, 2), 0);
    void* kopie = nullptr;
    ASSERT_EQ(AnyType_Kopiere(zahlen, &kopie, &exc), 0);
    ASSERT_EQ(AnyType_IstGleich(zahlen, &antwort, &exc, kopie), 0);
    EXPECT_EQ(antwort, 1);
    // Comparing with null is a valid call that answers no, not an error. The answer still holds 1
    // from the call before, so the 0 must have been written here.
    ASSERT_EQ(AnyType_IstGleich(zahlen, &antwort, &exc, nullptr), 0);
    EXPECT_EQ(antwort, 0);
    CText* text = nullptr;
    ASSERT_EQ(AnyType_GibText(zahlen, &text, &exc), 0);
    EXPECT_STREQ(text->zeichen, "IntListe[1,2]");
    ASSERT_EQ(AnyType_LoescheBei(kopie, &exc, 0), 0);
    ASSERT_EQ(AnyType_GibText(kopie, &text, &exc), 0);
    EXPECT_STREQ(text->zeichen, "IntListe[2]");
    // One element is left, so position 5 lies outside and the call must fail.
    EXPECT_EQ(static_cast<uint32_t>(AnyType_LoescheBei(kopie, &exc, 5)), kBereich);
    VerdilObjekt_Vernichte(exc, nullptr);
    // Without an element argument the whole value is cleared: its type goes back to 10, the same
    // code the empty value reported above.
    ASSERT_EQ(AnyType_Loesche(kopie, &exc), 0);
    ASSERT_EQ(AnyType_GibTyp(kopie, &typ, &exc), 0);
    EXPECT_EQ(typ, 10);
    VerdilCBefreieText(&text);
    for (void* w : {leer, zahlen, kopie})
        VerdilObjekt_Vernichte(w, nullptr);
}

} // namespace
