#include "Datum.h"

#include "support/Halter.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Txt;

namespace {

constexpr uint32_t kDatumFalsch = 0xA0490101;
constexpr uint32_t kAufbau = 0xA0499011;

using DatumPtr = VerdilTest::Halter<Datum>;

} // namespace

// ------------------------------------------------------------ states and text

TEST(Datum, DefaultIsUnknownAndOpenIsOpen)
{
    Datum d;
    EXPECT_TRUE(d.IstUnbekannt());
    EXPECT_EQ(Txt(d.GibText()), "unbekannt");
    DatumZugriff::SetzeOffen(d);
    EXPECT_TRUE(d.IstOffen());
    EXPECT_EQ(Txt(d.GibText()), "offen");
    EXPECT_EQ(Txt(d.GibDatum(false)), "00.00.9999");
    EXPECT_EQ(Txt(d.GibDatum(true)), "offen");
    EXPECT_EQ(Txt(d.GibKlassenname()), "Datum");
}

TEST(Datum, TimeOnlyPrintsItsTime)
{
    Datum d = DatumZugriff::AusWorten(0, 123000000);
    EXPECT_EQ(Txt(d.GibText()), "12:30:00");
    EXPECT_FALSE(d.IstUnbekannt());
}

TEST(Datum, FactoriesTakeSpecialDatesUnchecked)
{
    EXPECT_TRUE(Datum::Gib(0, 0, 0).IstUnbekannt());
    EXPECT_TRUE(Datum::Gib(9999, 0, 0).IstOffen());
    ErwarteAusnahme<DatumUngueltig>([] { Datum::Gib(0, 1, 1); }, kDatumFalsch,
                                    "Ungültige Jahresangabe, erlaubt ist 1 bis 9998.");
}

TEST(Datum, PrintsGermanAndIsoForms)
{
    Datum d = Datum::Gib(2003, 5, 1, 7, 8, 9, 10);
    EXPECT_EQ(Txt(d.GibText()), "01.05.2003");
    EXPECT_EQ(Txt(d.GibUhrzeit()), "07:08:09");
    EXPECT_EQ(Txt(DatumZugriff::Iso(d, true)), "2003-05-01T07:08:09");
    EXPECT_EQ(Txt(DatumZugriff::Roh(d)), "20030501");

    Datum ohneZeit = Datum::Gib(33, 1, 2);
    EXPECT_EQ(Txt(ohneZeit.GibText()), "02.01.0033");
    EXPECT_EQ(Txt(ohneZeit.GibUhrzeit()), "");
    EXPECT_EQ(Txt(DatumZugriff::Iso(ohneZeit, true)), "0033-01-02T00:00:00");
    EXPECT_EQ(Txt(DatumZugriff::Iso(ohneZeit, false)), "0033-01-02");
}

// ------------------------------------------------------------ calendar checks

struct Kalenderfall {
    int jahr, monat, tag;
    char const* meldung; // null: accepted
};

void PrintTo(Kalenderfall const& f, std::ostream* os)
{
    *os << f.jahr << "-" << f.monat << "-" << f.tag;
}

class DatumKalender : public ::testing::TestWithParam<Kalenderfall> {};

TEST_P(DatumKalender, ChecksTheCalendar)
{
    Kalenderfall const& f = GetParam();
    if (f.meldung == nullptr) {
        Datum d = Datum::Gib(f.jahr, f.monat, f.tag);
        EXPECT_EQ(d.Jahr(), f.jahr);
        EXPECT_EQ(d.Monat(), f.monat);
        EXPECT_EQ(d.Tag(), f.tag);
        return;
    }
    ErwarteAusnahme<DatumUngueltig>([&] { Datum::Gib(f.jahr, f.monat, f.tag); }, kDatumFalsch, f.meldung);
    ErwarteAusnahme<DatumUngueltig>([&] { DatumPtr(Datum::Erzeuge(f.jahr, f.monat, f.tag)); }, kDatumFalsch,
                                    f.meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumKalender,
    ::testing::Values(Kalenderfall{2000, 2, 29, nullptr}, // Gregorian leap year (divisible by 400)
                      Kalenderfall{2004, 2, 29, nullptr},
                      Kalenderfall{1500, 2, 29, nullptr}, // Julian rule before the reform
                      Kalenderfall{1900, 2, 29, "Ungültige Tagesangabe, erlaubt ist 1 bis 28."},
                      Kalenderfall{2003, 2, 29, "Ungültige Tagesangabe, erlaubt ist 1 bis 28."},
                      Kalenderfall{2003, 4, 31, "Ungültige Tagesangabe, erlaubt ist 1 bis 30."},
                      Kalenderfall{2003, 1, 0, "Ungültige Tagesangabe, erlaubt ist 1 bis 31."},
                      Kalenderfall{2003, 13, 1, "Ungültige Monatsangabe, erlaubt ist 1 bis 12."},
                      Kalenderfall{2003, 0, 1, "Ungültige Monatsangabe, erlaubt ist 1 bis 12."},
                      Kalenderfall{9999, 1, 1, "Ungültige Jahresangabe, erlaubt ist 1 bis 9998."},
                      Kalenderfall{1582, 10, 4, nullptr}, Kalenderfall{1582, 10, 15, nullptr},
                      Kalenderfall{1582, 10, 5, "Ungültige Datumsangabe nach dem Gregorianischen Kalender."},
                      Kalenderfall{1582, 10, 14,
                                   "Ungültige Datumsangabe nach dem Gregorianischen Kalender."}));

TEST(Datum, TimeIsCheckedBeforeTheDate)
{
    EXPECT_EQ(Datum::Gib(2003, 5, 1, 23, 59, 59, 999).Millisekunde(), 999);
    // The millisecond comes first, so the bad date is not reported.
    ErwarteAusnahme<DatumUngueltig>([] { Datum::Gib(2003, 13, 1, 0, 0, 0, 1000); }, kDatumFalsch,
                                    "Ungültige Millisekundenangabe, erlaubt ist 0 bis 999.");
    ErwarteAusnahme<DatumUngueltig>([] { Datum::Gib(2003, 5, 1, 24, 0, 0, 0); }, kDatumFalsch,
                                    "Ungültige Stundenangabe, erlaubt ist 0 bis 23.");
    ErwarteAusnahme<DatumUngueltig>([] { Datum::Gib(2003, 5, 1, 0, 60, 0, 0); }, kDatumFalsch,
                                    "Ungültige Minutenangabe, erlaubt ist 0 bis 59.");
}

// ------------------------------------------------------------ German form

struct Deutschfall {
    char const* text;
    int datum;
    int zeit;
};

// Test names: the text with blanks shown as "_".
void Zeige(char const* text, std::ostream* os)
{
    std::string s = *text != '\0' ? text : "<leer>";
    for (char& c : s)
        if (c == ' ')
            c = '_';
    *os << s;
}

void PrintTo(Deutschfall const& f, std::ostream* os)
{
    Zeige(f.text, os);
}

class DatumDeutsch : public ::testing::TestWithParam<Deutschfall> {};

TEST_P(DatumDeutsch, ParsesTheGermanForm)
{
    Deutschfall const& f = GetParam();
    Datum d = DatumZugriff::AusDeutsch(f.text);
    EXPECT_EQ(DatumZugriff::Datumswort(d), f.datum) << f.text;
    EXPECT_EQ(DatumZugriff::Zeitwort(d), f.zeit) << f.text;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumDeutsch,
    ::testing::Values(Deutschfall{"unbekannt", 0, -1}, Deutschfall{"offen", 99990000, -1},
                      Deutschfall{"1.5.2003", 20030501, 0}, Deutschfall{"01/05/2003", 20030501, 0},
                      Deutschfall{"01-05-2003", 20030501, 0}, Deutschfall{"01 05 2003", 20030501, 0},
                      Deutschfall{"29.02.2000", 20000229, 0},
                      Deutschfall{"01.05.2003T12:30", 20030501, 123000000},
                      Deutschfall{"01.05.2003:12:30:45.1234", 20030501, 123045123},
                      Deutschfall{"12:30:45.5", 0, 123045500}, Deutschfall{"31.12.9999", 99991231, 0}));

struct Fehlerfall {
    char const* text;
    bool konversion; // DateConversionError rather than DatumUngueltig
    char const* anfang;
};

void PrintTo(Fehlerfall const& f, std::ostream* os)
{
    Zeige(f.text, os);
}

class DatumDeutschFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(DatumDeutschFehler, RefusesTextsOutsideTheCalendar)
{
    Fehlerfall const& f = GetParam();
    std::string const text = f.text;
    std::string meldung = f.anfang + text;
    if (std::string(f.anfang) == "Ungültiger Aufbau des Datums ")
        meldung += ".";
    auto aufruf = [&] { DatumZugriff::AusDeutsch(f.text); };
    if (f.konversion)
        ErwarteAusnahme<DateConversionError>(aufruf, kAufbau, meldung);
    else
        ErwarteAusnahme<DatumUngueltig>(aufruf, kAufbau, meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumDeutschFehler,
    ::testing::Values(Fehlerfall{"29.02.2003", false, "Die Tages-Angabe ist fehlerhaft: "},
                      Fehlerfall{"29.02.1900", false, "Die Tages-Angabe ist fehlerhaft: "},
                      Fehlerfall{"00.01.2003", false, "Die Tages-Angabe ist fehlerhaft: "},
                      Fehlerfall{"01.13.2003", false, "Die Monats-Angabe ist fehlerhaft: "},
                      Fehlerfall{"01.05.03", false, "Die Jahres-Angabe ist fehlerhaft: "},
                      Fehlerfall{"01.05.2003T24:00", false, "Die Stunden-Angabe ist fehlerhaft: "},
                      Fehlerfall{"01.05.2003 12:30", false, "Ungültiger Aufbau des Datums "},
                      Fehlerfall{"Unbekannt", false, "Ungültiger Aufbau des Datums "},
                      Fehlerfall{"123456789.1.2003", false, "Ungültiger Aufbau des Datums "},
                      Fehlerfall{"01.05.2003T12", true, "Ungültiger Aufbau des Datums "},
                      Fehlerfall{"01.05", true, "Ungültiger Aufbau des Datums "},
                      Fehlerfall{"", true, "Ungültiger Aufbau des Datums "}));

// ------------------------------------------------------------ ISO 8601

TEST(Datum, ParsesIsoWithZoneIgnored)
{
    Datum d = DatumZugriff::AusIso("2003-05-01T12:30:45,25+01:00", false);
    EXPECT_EQ(DatumZugriff::Datumswort(d), 20030501);
    EXPECT_EQ(DatumZugriff::Zeitwort(d), 123045250);
    EXPECT_EQ(DatumZugriff::Zeitwort(DatumZugriff::AusIso("2003-05-01T12:30:00Z", false)), 123000000);
    EXPECT_EQ(DatumZugriff::Datumswort(DatumZugriff::AusIso("2003", false)), 20030000);
    EXPECT_EQ(DatumZugriff::Zeitwort(DatumZugriff::AusIso("2003-05-01 12:30:00", true)), 123000000);
}

TEST(Datum, IsoDateWithoutTimeDiffersFromCheckedDate)
{
    DatumPtr iso(Datum::Erzeuge(Text("2003-05-01")));
    Datum gib = Datum::Gib(2003, 5, 1);
    EXPECT_FALSE(*iso == gib);
    EXPECT_EQ(Txt(iso->GibText()), Txt(gib.GibText()));
    EXPECT_EQ(DatumZugriff::Zeitwort(*iso), 0);
    EXPECT_EQ(DatumZugriff::Zeitwort(gib), -1);
}

class DatumIsoFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(DatumIsoFehler, RefusesBadIsoTexts)
{
    Fehlerfall const& f = GetParam();
    ErwarteAusnahme<DateConversionError>([&] { Datum::Gib(Text(f.text)); }, kAufbau,
                                         f.anfang + std::string(f.text));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumIsoFehler,
    ::testing::Values(
        Fehlerfall{"2003-02-29", true, "Die Tages-Angabe ist fehlerhaft: "},
        Fehlerfall{"2000-02-30", true, "Die Tages-Angabe ist fehlerhaft: "},
        Fehlerfall{"2003-13-01", true, "Die Monats-Angabe ist fehlerhaft: "},
        Fehlerfall{"0000-01-01", true, "Die Jahres-Angabe ist fehlerhaft: "},
        Fehlerfall{"unbekannt", true, "Der DateTime-String enthält unzulässige Zeichen: "},
        Fehlerfall{"offen", true, "Der DateTime-String enthält unzulässige Zeichen: "},
        Fehlerfall{"2003-05-01 12:30:00", true, "Der DateTime-String enthält unzulässige Zeichen: "},
        Fehlerfall{"2003-05-01T12:30:00Zx", true, "Es folgen mehr als 8 Zeichen nach dem 'Z': "},
        Fehlerfall{"2003-05-01T25:00", true, "Die Stunden-Angabe ist fehlerhaft: "},
        Fehlerfall{"123456789", true, "Zuviele Dezimalstellen in Komponente eines Datums: "}));

TEST(Datum, ParsedAndPrintedFormsRoundTrip)
{
    for (char const* text : {"01.01.0001", "29.02.2000", "04.10.1582", "31.12.9998"}) {
        Datum d = DatumZugriff::AusDeutsch(text);
        EXPECT_EQ(Txt(d.GibText()), text);
        Datum iso = Datum::Gib(DatumZugriff::Iso(d, true));
        EXPECT_EQ(Txt(iso.GibText()), text);
    }
}

// ------------------------------------------------------------ days

TEST(Datum, StepsOverMonthsYearsAndTheReform)
{
    auto plus = [](Datum const& d, int n) {
        DatumPtr p(d.Plus(n));
        return Txt(p->GibText());
    };
    EXPECT_EQ(plus(Datum::Gib(2000, 3, 1), -1), "29.02.2000");
    EXPECT_EQ(plus(Datum::Gib(1900, 2, 28), 1), "01.03.1900");
    EXPECT_EQ(plus(Datum::Gib(2003, 12, 31), 1), "01.01.2004");
    EXPECT_EQ(plus(Datum::Gib(1582, 10, 4), 1), "15.10.1582");
    EXPECT_EQ(plus(Datum::Gib(1582, 10, 15), -1), "04.10.1582");
    EXPECT_EQ(Txt(DatumZugriff::Morgen(Datum::Gib(1582, 10, 4)).GibText()), "15.10.1582");

    Datum offen;
    DatumZugriff::SetzeOffen(offen);
    EXPECT_EQ(plus(offen, 5), "offen");
    EXPECT_EQ(plus(Datum(), -5), "unbekannt");

    // The time word survives every step.
    DatumPtr mitZeit(Datum::Gib(2003, 5, 1, 12, 0, 0, 0).Plus(40));
    EXPECT_EQ(Txt(mitZeit->GibText()), "10.06.2003");
    EXPECT_EQ(mitZeit->Stunde(), 12);
}

// Steps stay within the years that Erzeuge accepts: 1.1.0001 minus one day gave
// 31.12.0000, minus 367 days the word -8769, which Minus could not count back.
struct Randfall {
    int datum; // start date word (31.12.9999 and 01.01.0000 come from the German parser)
    int tage;
};

void PrintTo(Randfall const& f, std::ostream* os)
{
    *os << f.datum << " + " << f.tage;
}

class DatumRand : public ::testing::TestWithParam<Randfall> {};

TEST_P(DatumRand, PlusRefusesStepsOutOfTheCalendar)
{
    Datum const d = DatumZugriff::AusWorten(GetParam().datum, 123000000);
    ErwarteAusnahme<DatumUngueltig>([&] { DatumPtr(d.Plus(GetParam().tage)); }, kDatumFalsch,
                                    "Ungültige Jahresangabe, erlaubt ist 1 bis 9998.");
    EXPECT_EQ(DatumZugriff::Datumswort(d), GetParam().datum);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DatumRand,
                         ::testing::Values(Randfall{10101, -1}, Randfall{10101, -367},
                                           Randfall{10102, -2000000000}, Randfall{99981231, 1},
                                           Randfall{99981230, 2000000000}, Randfall{10101, 2147483647},
                                           Randfall{99991231, -1}, Randfall{99991231, 1}, Randfall{101, 1},
                                           Randfall{101, -1}));

// Within the calendar, Minus counts back the steps Plus took, and Plus with the
// negated count returns to the start.
struct Schrittfall {
    int jahr, monat, tag, tage;
    char const* ziel;
};

void PrintTo(Schrittfall const& f, std::ostream* os)
{
    *os << f.jahr << "-" << f.monat << "-" << f.tag << " + " << f.tage;
}

class DatumSchritte : public ::testing::TestWithParam<Schrittfall> {};

TEST_P(DatumSchritte, MinusReturnsTheStepOfPlus)
{
    Schrittfall const& f = GetParam();
    Datum const d = Datum::Gib(f.jahr, f.monat, f.tag);
    DatumPtr p(d.Plus(f.tage));
    EXPECT_EQ(Txt(p->GibText()), f.ziel);
    EXPECT_EQ(p->Minus(&d), f.tage);
    EXPECT_EQ(d.Minus(p.get()), -f.tage);
    DatumPtr zurueck(p->Plus(-f.tage));
    EXPECT_TRUE(*zurueck == d);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatumSchritte,
    ::testing::Values(Schrittfall{1, 1, 2, -1, "01.01.0001"}, Schrittfall{1, 1, 1, 365, "01.01.0002"},
                      Schrittfall{9998, 12, 30, 1, "31.12.9998"},
                      Schrittfall{9998, 12, 31, -366, "30.12.9997"},
                      Schrittfall{1582, 10, 1, 20, "31.10.1582"},
                      Schrittfall{1582, 10, 15, -11, "24.09.1582"}, Schrittfall{1500, 2, 28, 1, "29.02.1500"},
                      Schrittfall{1700, 2, 28, 1, "01.03.1700"}, Schrittfall{2000, 2, 28, 366, "28.02.2001"},
                      Schrittfall{1, 1, 1, 3651695, "31.12.9998"}));

TEST(Datum, MinusCountsDays)
{
    Datum maerz = Datum::Gib(2000, 3, 1);
    Datum februar = Datum::Gib(2000, 2, 28);
    EXPECT_EQ(maerz.Minus(&februar), 2);
    EXPECT_EQ(februar.Minus(&maerz), -2);
    Datum vor = Datum::Gib(1582, 10, 4);
    Datum nach = Datum::Gib(1582, 10, 15);
    EXPECT_EQ(nach.Minus(&vor), 1);
    Datum a = Datum::Gib(1, 1, 1);
    Datum b = Datum::Gib(9998, 12, 31);
    DatumPtr schritt(a.Plus(b.Minus(&a)));
    EXPECT_EQ(Txt(schritt->GibText()), "31.12.9998");
}

TEST(Datum, MinusWithASpecialDateEndsWithZero)
{
    Datum gesetzt = Datum::Gib(2003, 5, 1);
    Datum unbekannt;
    Datum offen;
    DatumZugriff::SetzeOffen(offen);
    EXPECT_EQ(unbekannt.Minus(&gesetzt), 0);
    EXPECT_EQ(gesetzt.Minus(&unbekannt), 0);
    EXPECT_EQ(offen.Minus(&gesetzt), 0);
    EXPECT_EQ(gesetzt.Minus(&offen), 0);
    EXPECT_EQ(gesetzt.Minus(nullptr), 0);
}

// ------------------------------------------------------------ order and parts

TEST(Datum, OrdersByDateThenTime)
{
    Datum ohne = Datum::Gib(2003, 5, 1);
    Datum mit = Datum::Gib(2003, 5, 1, 12, 0, 0, 0);
    EXPECT_FALSE(ohne < mit);
    EXPECT_FALSE(mit < ohne);
    EXPECT_FALSE(ohne == mit);
    EXPECT_TRUE(DatumZugriff::KleinerGleich(ohne, mit));
    EXPECT_TRUE(Datum() < ohne);
    Datum offen;
    DatumZugriff::SetzeOffen(offen);
    EXPECT_TRUE(Datum::Gib(9998, 12, 31) < offen);
    EXPECT_TRUE(Datum::Gib(2003, 5, 1, 11, 0, 0, 0) < mit);
    EXPECT_TRUE(mit.IstGroesser(&ohne) == DatumZugriff::Groesser(mit, ohne));
    EXPECT_FALSE(mit.IstGleich(nullptr));
    EXPECT_FALSE(mit.IstKleiner(nullptr));
}

TEST(Datum, SettersChangeOnePartEach)
{
    Datum d = Datum::Gib(2003, 1, 31);
    d.Monat(2); // the day is not checked again
    EXPECT_EQ(DatumZugriff::Datumswort(d), 20030231);
    d.Stunde(5);
    EXPECT_EQ(DatumZugriff::Zeitwort(d), 50000000);
    EXPECT_EQ(Txt(d.GibUhrzeit()), "05:00:00");
    ErwarteAusnahme<DatumUngueltig>([&] { d.Monat(13); }, kDatumFalsch,
                                    "Ungültige Monatsangabe, erlaubt ist 1 bis 12.");
    EXPECT_EQ(d.Monat(), 2);
    ErwarteAusnahme<DatumUngueltig>([&] { d.Sekunde(60); }, kDatumFalsch,
                                    "Ungültige Sekundenangabe, erlaubt ist 0 bis 59.");
    EXPECT_EQ(DatumZugriff::AnzahlTage(2003, 13), -1);
}

TEST(Datum, ByValueCopiesStayInPlaceOnVernichte)
{
    Datum d = Datum::Gib(2003, 5, 1);
    d.Vernichte(); // not destroyable: nothing happens
    EXPECT_EQ(Txt(d.GibText()), "01.05.2003");
    DatumPtr heap(Datum::Erzeuge(2003, 5, 1));
    DatumPtr kopie(heap->Kopiere());
    EXPECT_TRUE(*kopie == *heap);
    EXPECT_NE(kopie->GibIdentifizierer(), heap->GibIdentifizierer());
}

// A step or copy of a plain value is a new object of the caller's: Vernichte
// must free it, although the value it came from may not be destroyed.
TEST(Datum, StepsAndCopiesOfAPlainValueGoWithVernichte)
{
    Datum const d = Datum::Gib(2003, 5, 1);
    for (Datum* neu : {d.Plus(1), d.Kopiere()}) {
        VerdilObjekt const* adresse = neu;
        ASSERT_TRUE(VerdilObjekt::IstLebend(adresse));
        neu->Vernichte();
        EXPECT_FALSE(VerdilObjekt::IstLebend(adresse));
    }
}

TEST(Datum, TimestampHasTheIsoShape)
{
    std::string const s = Txt(Datum::Zeitstempel());
    ASSERT_EQ(s.size(), 19u);
    EXPECT_EQ(s[4], '-');
    EXPECT_EQ(s[10], 'T');
    DatumPtr heute(Datum::Heute());
    EXPECT_FALSE(heute->HatUhrzeit());
    DatumPtr jetzt(Datum::Jetzt());
    EXPECT_EQ(jetzt->Millisekunde(), 0);
}
