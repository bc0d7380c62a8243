// Dates and coordinates through the C functions: made, read, changed, compared,
// shifted, counted, formatted and transformed, and refused outside their ranges.

#include "VerdilStdC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Drives dates and coordinates purely through handles, checking the return code, the out value and
// the exception of the C functions. Klartext and Meldungstext turn returned buffers and exceptions
// into strings and release them on the way, while Datum_ and Koordinate_ own one handle each and
// destroy it at the end of their scope. Refusals are checked from both sides: the code and message
// must match, and the out variable or the object must be unchanged.
constexpr uint32_t kDatumUngueltig = 0xA0490101u;

// Copies up to the first terminating zero, then releases the buffer, in that order because the
// copy reads from it. A null buffer gives an empty string. The pointer comes by reference since
// the release needs its address.
std::string Klartext(CText*& t)
{
    std::string s = t ? t->zeichen : "";
    VerdilCBefreieText(&t);
    return s;
}

// Consumes the exception: the caller's pointer still holds the old address afterwards and must not
// be used until another call fills it. The text is read after the exception is destroyed, so it
// has to be a buffer of its own.
std::string Meldungstext(void* exc)
{
    CText* t = nullptr;
    void* inneres = nullptr;
    Ausnahme_GibMeldungstext(exc, &t, &inneres);
    VerdilObjekt_Vernichte(exc, nullptr);
    return Klartext(t);
}

// Sole owner of a date handle. Copying is deleted because two destructors would destroy the same
// object; moving empties the source, whose destructor then passes null.
struct Datum_ {
    void* h = nullptr;
    Datum_() = default;
    Datum_(Datum_&& andere) noexcept : h(andere.h) { andere.h = nullptr; }
    Datum_(Datum_ const&) = delete;
    ~Datum_() { VerdilObjekt_Vernichte(h, nullptr); }
    std::string Text_() const
    {
        CText* t = nullptr;
        void* exc = nullptr;
        EXPECT_EQ(Datum_GibText(h, &t, &exc), 0);
        return Klartext(t);
    }
};

// Uses EXPECT because an ASSERT needs a void function. If the factory fails, the test goes on with
// a date whose handle is null.
Datum_ D(int j, int m, int t)
{
    Datum_ d;
    void* exc = nullptr;
    EXPECT_EQ(Datum_Erzeuge_0(&d.h, &exc, j, m, t), 0) << j << "-" << m << "-" << t;
    return d;
}

TEST(StdCDatum, MadeFromPartsAndWrittenAsText)
{
    struct Fall {
        int j, m, t;
        char const* text;
    };
    // 0-0-0 and 9999-0-0 are not calendar days but the unknown and the open date. 29 February 1500
    // exists because the Julian calendar, in force until 1582, makes every fourth year a leap
    // year; 1600 passes under the Gregorian rule too, being divisible by 400.
    Fall const faelle[] = {{2021, 3, 5, "05.03.2021"}, {0, 0, 0, "unbekannt"}, {9999, 0, 0, "offen"},
                           {1582, 10, 4, "04.10.1582"}, {1600, 2, 29, "29.02.1600"}, {1500, 2, 29, "29.02.1500"}};
    for (Fall const& f : faelle)
        EXPECT_EQ(D(f.j, f.m, f.t).Text_(), f.text);
}

TEST(StdCDatum, DatesOutsideTheCalendarAreRefusedWithTheKernelsMessage)
{
    struct Fall {
        int j, m, t;
        char const* meldung;
    };
    // 1900 is divisible by 100 but not by 400, so its February ends on the 28th. 10 October 1582
    // falls into the days dropped by the reform, and year 0 is refused once month and day are
    // given.
    Fall const faelle[] = {
        {2020, 13, 1, "Ungültige Monatsangabe, erlaubt ist 1 bis 12."},
        {1900, 2, 29, "Ungültige Tagesangabe, erlaubt ist 1 bis 28."},
        {2021, 4, 31, "Ungültige Tagesangabe, erlaubt ist 1 bis 30."},
        {1582, 10, 10, "Ungültige Datumsangabe nach dem Gregorianischen Kalender."},
        {0, 1, 1, "Ungültige Jahresangabe, erlaubt ist 1 bis 9998."},
    };
    for (Fall const& f : faelle) {
        // A recognisable address that is never dereferenced: it must still be there after the
        // failure, which shows that the out variable was not written.
        void* d = reinterpret_cast<void*>(0x4711);
        void* exc = nullptr;
        EXPECT_EQ(static_cast<uint32_t>(Datum_Erzeuge_0(&d, &exc, f.j, f.m, f.t)), kDatumUngueltig);
        EXPECT_EQ(d, reinterpret_cast<void*>(0x4711));
        EXPECT_EQ(Meldungstext(exc), f.meldung);
    }
    void* d = nullptr;
    void* exc = nullptr;
    EXPECT_EQ(static_cast<uint32_t>(Datum_Erzeuge_1(&d, &exc, 2020, 1, 1, 24, 0, 0, 0)), kDatumUngueltig);
    EXPECT_EQ(Meldungstext(exc), "Ungültige Stundenangabe, erlaubt ist 0 bis 23.");
}

TEST(StdCDatum, PartsAreReadAndSetAndASetterOutsideItsRangeChangesNothing)
{
    Datum_ d;
    void* exc = nullptr;
    ASSERT_EQ(Datum_Erzeuge_1(&d.h, &exc, 2021, 6, 7, 13, 45, 30, 250), 0);
    using Leser = int32_t (*)(void*, int32_t*, void**);
    struct Teil {
        Leser lies;
        int32_t wert;
    };
    Teil const teile[] = {{Datum_Jahr_0, 2021},   {Datum_Monat_0, 6},   {Datum_Tag_0, 7},
                          {Datum_Stunde_0, 13},   {Datum_Minute_0, 45}, {Datum_Sekunde_0, 30},
                          {Datum_Millisekunde_0, 250}};
    for (Teil const& t : teile) {
        // Starts at -1, a value none of the parts can have, so a reader that writes nothing is
        // noticed.
        int32_t w = -1;
        ASSERT_EQ(t.lies(d.h, &w, &exc), 0);
        EXPECT_EQ(w, t.wert);
    }
    // The order keeps each intermediate date valid: 7 June 1999, 7 December 1999, 31 December
    // 1999. Setting the day before the month would ask for 31 June.
    ASSERT_EQ(Datum_Jahr_1(d.h, &exc, 1999), 0);
    ASSERT_EQ(Datum_Monat_1(d.h, &exc, 12), 0);
    ASSERT_EQ(Datum_Tag_1(d.h, &exc, 31), 0);
    ASSERT_EQ(Datum_Stunde_1(d.h, &exc, 0), 0);
    ASSERT_EQ(Datum_Minute_1(d.h, &exc, 1), 0);
    ASSERT_EQ(Datum_Sekunde_1(d.h, &exc, 2), 0);
    ASSERT_EQ(Datum_Millisekunde_1(d.h, &exc, 3), 0);
    EXPECT_EQ(d.Text_(), "31.12.1999");
    // 13 and 60 are each one past the end of their range. The exception is released after each
    // refusal because the next one puts its own into the same variable.
    EXPECT_EQ(static_cast<uint32_t>(Datum_Monat_1(d.h, &exc, 13)), kDatumUngueltig);
    VerdilObjekt_Vernichte(exc, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(Datum_Minute_1(d.h, &exc, 60)), kDatumUngueltig);
    VerdilObjekt_Vernichte(exc, nullptr);
    EXPECT_EQ(d.Text_(), "31.12.1999");
    // The text shows no time of day, so the minute has to be read separately to see that the
    // refused 60 left the 1 in place.
    int32_t minute = 0;
    ASSERT_EQ(Datum_Minute_0(d.h, &minute, &exc), 0);
    EXPECT_EQ(minute, 1);
    // Without time of day the time parts read 0.
    int32_t stunde = -1;
    // The temporary date lives until the whole call expression has ended, so its handle is valid
    // while it is read.
    ASSERT_EQ(Datum_Stunde_0(D(2020, 1, 1).h, &stunde, &exc), 0);
    EXPECT_EQ(stunde, 0);
}

TEST(StdCDatum, DatesAreComparedShiftedAndCounted)
{
    Datum_ a = D(2020, 2, 28);
    Datum_ b = D(2020, 3, 1);
    void* exc = nullptr;
    // The answer is one byte wide. The second byte is a guard that a wider write would overwrite.
    uint8_t antwort[2] = {0xA5, 0xA5};
    ASSERT_EQ(Datum_IstKleiner(a.h, antwort, &exc, b.h), 0);
    EXPECT_EQ(antwort[0], 1);
    EXPECT_EQ(antwort[1], 0xA5);
    ASSERT_EQ(Datum_IstGroesser(a.h, antwort, &exc, b.h), 0);
    EXPECT_EQ(antwort[0], 0);
    int32_t tage = 0;
    // Receiver minus argument: from 28 February over the 29th to 1 March makes 2, and the swapped
    // call gives -2.
    ASSERT_EQ(Datum_Minus(b.h, &tage, &exc, a.h), 0);
    EXPECT_EQ(tage, 2) << "2020 is a leap year";
    ASSERT_EQ(Datum_Minus(a.h, &tage, &exc, b.h), 0);
    EXPECT_EQ(tage, -2);
    Datum_ spaeter;
    ASSERT_EQ(Datum_Plus(a.h, &spaeter.h, &exc, 2), 0);
    ASSERT_EQ(Datum_IstGleich(spaeter.h, antwort, &exc, b.h), 0);
    EXPECT_EQ(antwort[0], 1);
    // The calendar reform: 4 October 1582 is followed by the 15th.
    Datum_ reform = D(1582, 10, 4);
    Datum_ danach;
    ASSERT_EQ(Datum_Plus(reform.h, &danach.h, &exc, 1), 0);
    EXPECT_EQ(danach.Text_(), "15.10.1582");
    // The copy is independent of its original.
    Datum_ kopie;
    ASSERT_EQ(Datum_Kopiere(a.h, &kopie.h, &exc), 0);
    ASSERT_EQ(Datum_Tag_1(kopie.h, &exc, 1), 0);
    EXPECT_EQ(a.Text_(), "28.02.2020");
    Datum_ heute;
    ASSERT_EQ(Datum_Heute(&heute.h, &exc), 0);
    int32_t jahr = 0;
    ASSERT_EQ(Datum_Jahr_0(heute.h, &jahr, &exc), 0);
    // Only a lower bound, since the result depends on the clock of the machine that runs the test.
    EXPECT_GE(jahr, 2024);
}

// Used only as a local variable: a copy would share the handle, and both destructors would destroy
// it.
struct Koordinate_ {
    void* h = nullptr;
    ~Koordinate_() { VerdilObjekt_Vernichte(h, nullptr); }
    // The formatter is a parameter because GibText and GibWKT share one signature; without an
    // argument the plain text is read.
    std::string Text_(int32_t (*lies)(void*, CText**, void**) = Koordinate_GibText) const
    {
        CText* t = nullptr;
        void* exc = nullptr;
        EXPECT_EQ(lies(h, &t, &exc), 0);
        return Klartext(t);
    }
};

TEST(StdCKoordinate, TheShortFactoriesFillInTheirDefaults)
{
    // The lambdas below capture this variable by reference, so it has to be declared before them
    // and outlive the table.
    void* exc = nullptr;
    struct Fall {
        std::function<int32_t(void**)> erzeuge;
        uint32_t dimension;
        float z;
        int32_t krs, hs;
    };
    // A height of -99999 stands for none, which is why those rows expect two dimensions. The float
    // comparison further down may be exact, because all the heights used here have an exact float
    // representation.
    Fall const faelle[] = {
        {[&](void** v) { return Koordinate_Erzeuge_0(v, &exc, 1.0, 2.0); }, 2, -99999.0f, 0, 0},
        {[&](void** v) { return Koordinate_Erzeuge_1(v, &exc, 1.0, 2.0, 12.5f); }, 3, 12.5f, 0, 0},
        {[&](void** v) { return Koordinate_Erzeuge_2(v, &exc, 1.0, 2.0, 25832); }, 2, -99999.0f, 25832, 0},
        {[&](void** v) { return Koordinate_Erzeuge_4(v, &exc, 1.0, 2.0, 25832, 160); }, 2, -99999.0f, 25832, 160},
        {[&](void** v) { return Koordinate_Erzeuge_3(v, &exc, 1.0, 2.0, 7.0f, 31467); }, 3, 7.0f, 31467, 0},
        {[&](void** v) { return Koordinate_Erzeuge_5(v, &exc, 1.0, 2.0, 7.0f, 4326, 100); }, 3, 7.0f, 4326, 100},
    };
    for (Fall const& f : faelle) {
        Koordinate_ k;
        ASSERT_EQ(f.erzeuge(&k.h), 0);
        uint32_t dimension = 0;
        float z = 0;
        // Both start at -1, so an expected 0 proves that the call wrote it.
        int32_t krs = -1, hs = -1;
        ASSERT_EQ(Koordinate_GibDimension(k.h, &dimension, &exc), 0);
        ASSERT_EQ(Koordinate_Z_0(k.h, &z, &exc), 0);
        ASSERT_EQ(Koordinate_GibKoordRefSys(k.h, &krs, &exc), 0);
        ASSERT_EQ(Koordinate_GibHoehensystem(k.h, &hs, &exc), 0);
        EXPECT_EQ(dimension, f.dimension);
        EXPECT_EQ(z, f.z);
        EXPECT_EQ(krs, f.krs);
        EXPECT_EQ(hs, f.hs);
    }
}

TEST(StdCKoordinate, ValuesAreReadSetComparedAndFormatted)
{
    void* exc = nullptr;
    Koordinate_ k;
    ASSERT_EQ(Koordinate_Erzeuge_0(&k.h, &exc, 3500000.5, 5800000.0), 0);
    EXPECT_EQ(k.Text_(), "(3500000.5,5800000.0)");
    Koordinate_ kopie;
    ASSERT_EQ(Koordinate_Kopiere(k.h, &kopie.h, &exc), 0);
    uint8_t gleich = 0;
    ASSERT_EQ(Koordinate_IstGleich(k.h, &gleich, &exc, kopie.h), 0);
    EXPECT_EQ(gleich, 1);
    // Only the copy is changed. Its height of 3.0 turns a two-dimensional point into a
    // three-dimensional one, seen in the third number of its text.
    ASSERT_EQ(Koordinate_X_1(kopie.h, &exc, 1.25), 0);
    ASSERT_EQ(Koordinate_Y_1(kopie.h, &exc, 2.0), 0);
    ASSERT_EQ(Koordinate_Z_1(kopie.h, &exc, 3.0f), 0);
    ASSERT_EQ(Koordinate_IstGleich(k.h, &gleich, &exc, kopie.h), 0);
    EXPECT_EQ(gleich, 0) << "the original stays";
    double x = 0, y = 0;
    ASSERT_EQ(Koordinate_X_0(kopie.h, &x, &exc), 0);
    ASSERT_EQ(Koordinate_Y_0(kopie.h, &y, &exc), 0);
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(kopie.Text_(), "(1.25,2.0,3.0)");
    EXPECT_NE(kopie.Text_(Koordinate_GibWKT).find("POINT"), std::string::npos);
    // A height of -99999 makes it two-dimensional again.
    ASSERT_EQ(Koordinate_Z_1(kopie.h, &exc, -99999.0f), 0);
    uint32_t dimension = 0;
    ASSERT_EQ(Koordinate_GibDimension(kopie.h, &dimension, &exc), 0);
    EXPECT_EQ(dimension, 2u);
}

TEST(StdCKoordinate, ATransformationIntoAnUnknownSystemChangesNothing)
{
    void* exc = nullptr;
    Koordinate_ k;
    ASSERT_EQ(Koordinate_Erzeuge_2(&k.h, &exc, 9.0, 50.0, 4326), 0);
    EXPECT_EQ(static_cast<uint32_t>(Koordinate_Transformiere(k.h, &exc, 12345)), 0xA0490102u);
    // rfind with position 0 looks at the start only, so this is a prefix test: 0 on a match, npos
    // otherwise. The rest of the message is left open.
    EXPECT_EQ(Meldungstext(exc).rfind("In das Koordinatensytem ", 0), 0u);
    double x = 0;
    ASSERT_EQ(Koordinate_X_0(k.h, &x, &exc), 0);
    EXPECT_EQ(x, 9.0);
    // Into the system it is in already: unchanged, and no failure.
    ASSERT_EQ(Koordinate_Transformiere(k.h, &exc, 4326), 0);
}

} // namespace
