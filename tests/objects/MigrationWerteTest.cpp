// Values whose element type or unit differs between two versions, one row per
// case of the conversion table: the source value of one property of
// "Wertwandlung", the value its counterpart holds after the step, and every
// message the step reported. Numbers outside the target type are refused,
// never wrapped or cut.

#include "AnyType.h"
#include "Datum.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "objects/Migrationsprobe.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// Each row drives one run of Pruefe: wert is set on a fresh source object under eigenschaft, the
// object is migrated one step, and the counterpart is read back under the same property name. A
// value that is refused shows as "-" in ergebnis, usually with its reason in meldungen.
struct Wandlung {
    char const* eigenschaft;
    // A factory, not a finished value: each call makes a new AnyType that the caller has to
    // release, so a row can be copied out of the initializer list without two owners of one
    // pointer.
    std::function<AnyType*()> wert;
    // The counterpart's value as text, "-" for none.
    std::string ergebnis;
    // Compared sorted, so the order within a row is free, but the number counts: a message given
    // twice fails against a row that lists it once. An empty list demands that the step stays
    // silent.
    std::vector<std::string> meldungen;
};

// T is the element type of the source value, so the explicit argument in a row is part of the
// case: Einzel<float>(3.5f) tests Float to Integer, Einzel<double>(3.99) tests Double to Integer.
// The value is captured by copy and may come from a temporary.
template <class T>
std::function<AnyType*()> Einzel(T wert)
{
    return [wert] { return AnyType::Erzeuge<T>(wert); };
}

// The false makes a set, not a list, as the liste flag of Verbinde does. Rows must not count on
// the insertion order: 1500 and 250 in metres are expected back as 0.250000,1.500000.
std::function<AnyType*()> MengeReell(std::vector<double> werte)
{
    return [werte] {
        AnyType* a = AnyType::Erzeuge(false);
        for (double w : werte)
            a->FuegeHinzu<double>(w);
        return a;
    };
}

// Feeds the case where only the element type of a set differs. {1, 2} for Menge_Int_Dbl is refused
// as a whole, although a single 7 for Int_Dbl converts.
std::function<AnyType*()> MengeGanz(std::vector<int> werte)
{
    return [werte] {
        AnyType* a = AnyType::Erzeuge(false);
        for (int w : werte)
            a->FuegeHinzu<int>(w);
        return a;
    };
}

// The arguments follow the sentence, target type before source type. The default version fits the
// step up to 2.020; rows of the step down must pass "2.019".
std::string Abgelehnt(char const* p, char const* nach, char const* von, char const* v = "2.020")
{
    return std::string("Die Eigenschaft Wertwandlung:") + p + " wird zu einem Attribut des Typs \"" + nach +
        "\" in Version " + v + " und kann nicht vom Typ \"" + von + "\" gewandelt werden.";
}

// The common stem of the messages that name units, again target before source. schluss has to end
// with an opening quote, because ts follows it directly and only the closing quote is added here.
std::string Einheit(char const* p, char const* tt, char const* ut, char const* ts, char const* us,
                    char const* schluss, char const* v = "2.020")
{
    return std::string("Die Eigenschaft Wertwandlung:") + p + " wird zu einem Attribut des Typs \"" + tt +
        "\", Einheit \"" + ut + "\" in Version " + v + schluss + ts + "\", Einheit \"" + us + "\"";
}

// Expected when a value is taken over with no factor although the units differ: texts, a date
// turned into text, geometries and values whose source unit is "Unbelegt".
std::string Getragen(char const* p, char const* tt, char const* ut, char const* ts, char const* us,
                     char const* v = "2.020")
{
    return Einheit(p, tt, ut, ts, us, " und wird vom Typ \"", v) + " gewandelt.";
}

// Extends the text of Getragen, so only the comparison of whole messages tells a scaled value from
// a carried one. faktor is the printed form with six decimals, not the number to calculate with:
// 3599 times 0.000278 would give 1, while the row for 3599 seconds expects 0 hours.
std::string Skaliert(char const* p, char const* tt, char const* ut, char const* ts, char const* us,
                     char const* faktor, char const* v = "2.020")
{
    return Getragen(p, tt, ut, ts, us, v) + " Umrechnungfaktor: " + faktor;
}

// One text for two reasons: no factor exists between the units (Tonnen to Meter), or the scaled
// product leaves the range of the target type.
std::string EinheitAbgelehnt(char const* p, char const* tt, char const* ut, char const* ts, char const* us,
                             char const* v = "2.020")
{
    return Einheit(p, tt, ut, ts, us, " und kann nicht vom Typ \"", v) + " gewandelt werden.";
}

// Puts on the mark that Zeilen puts before a warning, so a row fixes the severity of a message as
// well as its text.
std::string Warnung(std::string const& text)
{
    return "warnung: " + text;
}

// The fixture is built anew for each test. Tables go through Pruefe; the geometry test and the one
// with many objects set up their own datasets because they check more than one value and its
// messages.
class MigrationWerte : public ::testing::Test {
protected:
    // The counterpart of one object of "Wertwandlung" that holds the value
    // under the property, after the single-object step into the version.
    void Pruefe(Wandlung const& w, Version const* von, Version const* nach)
    {
        // Several rows share a property, so the trace narrows a failure down to the property; the
        // printed value or message has to tell which row it was.
        SCOPED_TRACE(w.eigenschaft);
        // New datasets for each row, so the fixed identifier "W" never meets the object of an
        // earlier row.
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(von));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(nach));
        Fachobjekt* o = Neu(quelle.get(), "Wertwandlung", "W");
        // Kept until the end of the function, because the last check compares the source object's
        // value with it.
        Halter<AnyType> wert(w.wert());
        o->Setze(Text(w.eigenschaft), wert.get());
        // Recording starts after the object is filled, so only what the migration reports is
        // compared with the row.
        Mitschrift m;
        Fachobjekt* neu = o->Migriere(nach, ziel.get());
        // A refused value does not refuse the object: the counterpart must exist even where the
        // row expects "-". ASSERT leaves only this function, so the loop goes on with the next
        // row.
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(Wert(neu, w.eigenschaft), w.ergebnis);
        EXPECT_EQ(Sortiert(Zeilen(m)), Sortiert(w.meldungen));
        // The source keeps its value.
        EXPECT_EQ(o->Gib(Text(w.eigenschaft))->GibText(), wert->GibText());
    }
    Halter<Version> v19 = V(2, 19), v20 = V(2, 20);
};

// Fractions are cut towards zero (3.99 gives 3, -3.99 gives -3) and the largest integer 2147483647
// still passes. A text may start with blanks but must be used up: " 12" converts, "12 " does not.
TEST_F(MigrationWerte, EachElementTypePairConvertsOrIsRefused)
{
    // Every ordered comparison with NaN is false, so a range check that only asks for "too large"
    // or "too small" would let it through. Its row demands a refusal like the other values outside
    // the integers.
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // Einzel copies the date and the coordinate into its factory; the Halter only frees the
    // originals.
    Halter<Datum> maerz(Datum::Erzeuge(2015, 3, 5));
    Halter<Koordinate> lage(Koordinate::Erzeuge(3500000.0, 5500000.0, -99999.0f, krs_DHDN_3GK3, krs_undefiniert));
    // Int_Str3 fills up to at least three characters and never shortens: 7 gives "007", 12345
    // stays, and -5 gives "0-5" because the zeros go before the sign. A refused text is a warning
    // for Double, Float, Boolean and Long Integer, but a plain message for Integer.
    Wandlung const faelle[] = {
        {"Int_Dbl", Einzel<int>(7), "7.000000", {}},
        {"Int_Flt", Einzel<int>(-2), "-2", {}},
        {"Int_Str", Einzel<int>(7), "\"7\"", {}},
        {"Int_Str3", Einzel<int>(7), "\"007\"", {}},
        {"Int_Str3", Einzel<int>(12345), "\"12345\"", {}},
        {"Int_Str3", Einzel<int>(-5), "\"0-5\"", {}},
        {"Dbl_Int", Einzel<double>(3.99), "3", {}},
        {"Dbl_Int", Einzel<double>(-3.99), "-3", {}},
        {"Dbl_Int", Einzel<double>(2147483647.0), "2147483647", {}},
        // Beyond the integers: refused, not wrapped.
        {"Dbl_Int", Einzel<double>(2147483648.0), "-", {Abgelehnt("Dbl_Int", "Integer", "Double")}},
        {"Dbl_Int", Einzel<double>(4294967296.0), "-", {Abgelehnt("Dbl_Int", "Integer", "Double")}},
        {"Dbl_Int", Einzel<double>(-2147483649.0), "-", {Abgelehnt("Dbl_Int", "Integer", "Double")}},
        {"Dbl_Int", Einzel<double>(nan), "-", {Abgelehnt("Dbl_Int", "Integer", "Double")}},
        {"Dbl_Flt", Einzel<double>(2.5), "2.5", {}},
        {"Dbl_Flt", Einzel<double>(1e300), "-", {Abgelehnt("Dbl_Flt", "Float", "Double")}},
        {"Dbl_Str", Einzel<double>(2.5), "\"2.5\"", {}},
        {"Dbl_Str", Einzel<double>(0.1), "\"0.1\"", {}},
        {"Flt_Int", Einzel<float>(3.5f), "3", {}},
        {"Flt_Int", Einzel<float>(3e9f), "-", {Abgelehnt("Flt_Int", "Integer", "Float")}},
        {"Flt_Dbl", Einzel<float>(0.5f), "0.500000", {}},
        {"Flt_Str", Einzel<float>(0.25f), "\"0.25\"", {}},
        {"Bool_Str", Einzel<bool>(true), "\"1\"", {}},
        {"Dat_Str",
         Einzel<Datum>(*maerz),
         "\"05.03.2015\"",
         {Getragen("Dat_Str", "String", "Unbelegt", "Datum", "Datum")}},
        {"Str_Int", Einzel<Text>(Text("12")), "12", {}},
        {"Str_Int", Einzel<Text>(Text(" 12")), "12", {}},
        {"Str_Int", Einzel<Text>(Text("12 ")), "-", {Abgelehnt("Str_Int", "Integer", "String")}},
        {"Str_Int", Einzel<Text>(Text("1.5")), "-", {Abgelehnt("Str_Int", "Integer", "String")}},
        // Read to its end, but no integer.
        {"Str_Int", Einzel<Text>(Text("99999999999")), "-", {Abgelehnt("Str_Int", "Integer", "String")}},
        // Nothing to read: the zero of the new type, without a word.
        {"Str_Int", Einzel<Text>(Text("")), "0", {}},
        {"Str_Int", Einzel<Text>(Text(" \t ")), "0", {}},
        {"Str_Dbl", Einzel<Text>(Text("")), "0.000000", {}},
        {"Str_Flt", Einzel<Text>(Text("  ")), "0", {}},
        {"Str_Bool", Einzel<Text>(Text("")), "Nein", {}},
        {"Str_Long", Einzel<Text>(Text(" ")), "0", {}},
        {"Str_Dbl", Einzel<Text>(Text("1.25")), "1.250000", {}},
        {"Str_Dbl", Einzel<Text>(Text("12 ")), "-", {Warnung(Abgelehnt("Str_Dbl", "Double", "String"))}},
        {"Str_Flt", Einzel<Text>(Text("0.5")), "0.5", {}},
        {"Str_Flt", Einzel<Text>(Text("1e99")), "-", {Warnung(Abgelehnt("Str_Flt", "Float", "String"))}},
        {"Str_Bool", Einzel<Text>(Text("1")), "Ja", {}},
        {"Str_Bool", Einzel<Text>(Text("true")), "-", {Warnung(Abgelehnt("Str_Bool", "Boolean", "String"))}},
        {"Str_Bool", Einzel<Text>(Text("2")), "-", {Warnung(Abgelehnt("Str_Bool", "Boolean", "String"))}},
        {"Str_Long", Einzel<Text>(Text("18446744073709551615")), "18446744073709551615", {}},
        {"Str_Long", Einzel<Text>(Text("-1")), "-", {Warnung(Abgelehnt("Str_Long", "Long Integer", "String"))}},
        // The low 32 bits, as the catalogue's older tools read them.
        {"Long_Int", Einzel<unsigned long long>(4294967295ull), "-1", {}},
        {"Long_Int", Einzel<unsigned long long>(7ull), "7", {}},
        {"Long_Int",
         Einzel<unsigned long long>(4294967296ull),
         "-",
         {Abgelehnt("Long_Int", "Integer", "Long Integer")}},
        {"Long_Dbl", Einzel<unsigned long long>(1ull << 40), "1099511627776.000000", {}},
        {"Long_Flt", Einzel<unsigned long long>(3ull), "3", {}},
        {"Long_Str", Einzel<unsigned long long>(18446744073709551615ull), "\"18446744073709551615\"", {}},
        {"Int_Bool", Einzel<int>(1), "-", {Abgelehnt("Int_Bool", "Boolean", "Integer")}},
        {"Koo_Str",
         Einzel<Koordinate>(*lage),
         "-",
         {Abgelehnt("Koo_Str", "String", "Koordinate")}},
        {"Menge_Int_Dbl", MengeGanz({1, 2}), "-", {Abgelehnt("Menge_Int_Dbl", "Menge von Double", "Menge von Integer")}},
    };
    for (Wandlung const& w : faelle)
        Pruefe(w, v19.get(), v20.get());
}

// The range is checked on the product, not on the source value. For Long Integer, 10^16 times 1000
// is 10^19 and still below 18446744073709551615, while 2 * 10^16 gives 2 * 10^19 and is refused.
// For Float, 1e33 times 10^6 is 1e39, beyond the largest float.
TEST_F(MigrationWerte, UnitsScaleByTheTableOrAreRefused)
{
    // Integers are scaled first and then cut: 1505 centimetres are 150.5 decimetres and give 150,
    // 3599 seconds are just under one hour and give 0. For a set, each element is scaled but the
    // factor is reported once.
    Wandlung const faelle[] = {
        {"Meter_Kilometer",
         Einzel<double>(1500.0),
         "1.500000",
         {Skaliert("Meter_Kilometer", "Double", "Kilometer", "Double", "Meter", "0.001000")}},
        {"Sekunde_Stunde",
         Einzel<int>(7200),
         "2",
         {Skaliert("Sekunde_Stunde", "Integer", "Stunde", "Integer", "Sekunde", "0.000278")}},
        {"Sekunde_Stunde",
         Einzel<int>(3599),
         "0",
         {Skaliert("Sekunde_Stunde", "Integer", "Stunde", "Integer", "Sekunde", "0.000278")}},
        // A factor of exactly 1 is still reported.
        {"INTEGER_Anzahl",
         Einzel<int>(5),
         "5",
         {Skaliert("INTEGER_Anzahl", "Integer", "Anzahl", "Integer", "INTEGER", "1.000000")}},
        {"EURO_DM",
         Einzel<double>(10.0),
         "19.558300",
         {Skaliert("EURO_DM", "Double", "DM", "Double", "EURO", "1.955830")}},
        {"Tonnen_Meter",
         Einzel<double>(1.0),
         "-",
         {EinheitAbgelehnt("Tonnen_Meter", "Double", "Meter", "Double", "Tonnen")}},
        {"Zentimeter_Dezimeter",
         Einzel<int>(1505),
         "150",
         {Skaliert("Zentimeter_Dezimeter", "Integer", "Dezimeter", "Integer", "Zentimeter", "0.100000")}},
        {"Millimeter_Mikrometer",
         Einzel<unsigned long long>(5ull),
         "5000",
         {Skaliert("Millimeter_Mikrometer", "Long Integer", "Mikrometer", "Long Integer", "Millimeter",
                   "1000.000000")}},
        // Past 2^63 the product still reaches its integer.
        {"Millimeter_Mikrometer",
         Einzel<unsigned long long>(10000000000000000ull),
         "10000000000000000000",
         {Skaliert("Millimeter_Mikrometer", "Long Integer", "Mikrometer", "Long Integer", "Millimeter",
                   "1000.000000")}},
        {"Millimeter_Mikrometer",
         Einzel<unsigned long long>(20000000000000000ull),
         "-",
         {EinheitAbgelehnt("Millimeter_Mikrometer", "Long Integer", "Mikrometer", "Long Integer", "Millimeter")}},
        {"Kubikmeter_Kubikzentimeter",
         Einzel<float>(2.5f),
         "2.5e+06",
         {Skaliert("Kubikmeter_Kubikzentimeter", "Float", "Kubikzentimeter", "Float", "Kubikmeter",
                   "1000000.000000")}},
        {"Kubikmeter_Kubikzentimeter",
         Einzel<float>(1e33f),
         "-",
         {EinheitAbgelehnt("Kubikmeter_Kubikzentimeter", "Float", "Kubikzentimeter", "Float", "Kubikmeter")}},
        // A flag has no factor, whatever its units.
        {"Prozent_Promille",
         Einzel<bool>(true),
         "-",
         {EinheitAbgelehnt("Prozent_Promille", "Boolean", "Promille", "Boolean", "Prozent")}},
        // A text is carried whatever its units, and so is a value that had none.
        {"Hektar_Quadratmeter",
         Einzel<Text>(Text("drei")),
         "\"drei\"",
         {Getragen("Hektar_Quadratmeter", "String", "Quadratmeter", "String", "Hektar")}},
        {"Dbl_Meter", Einzel<double>(2.5), "2.500000", {Getragen("Dbl_Meter", "Double", "Meter", "Double", "Unbelegt")}},
        {"Menge_Meter_Kilometer",
         MengeReell({1500.0, 250.0}),
         "DoubleMenge[0.250000,1.500000]",
         {Skaliert("Menge_Meter_Kilometer", "Menge von Double", "Kilometer", "Menge von Double", "Meter",
                   "0.001000")}},
        // A single value handed to a set property: the object takes it as its set.
        {"Int_Menge", Einzel<int>(4), "IntMenge[4]", {}},
    };
    for (Wandlung const& w : faelle)
        Pruefe(w, v19.get(), v20.get());
}

// The property names describe the step up, so here the source type or unit is the second half of
// the name: Dbl_Int holds an integer and becomes a double, Meter_Kilometer holds 1.5 kilometres
// and becomes 1500 metres.
TEST_F(MigrationWerte, TheStepDownConvertsTheOtherWay)
{
    // Not every conversion has a way back: a date becomes text on the way up, but the text
    // "05.03.2015" is refused on the way down. 300000000 decimetres would be 3000000000
    // centimetres, above 2147483647.
    Wandlung const faelle[] = {
        {"Dbl_Int", Einzel<int>(3), "3.000000", {}},
        {"Int_Str3", Einzel<Text>(Text("007")), "7", {}},
        {"Str_Long", Einzel<unsigned long long>(42ull), "\"42\"", {}},
        {"Meter_Kilometer",
         Einzel<double>(1.5),
         "1500.000000",
         {Skaliert("Meter_Kilometer", "Double", "Meter", "Double", "Kilometer", "1000.000000", "2.019")}},
        // A product beyond the integers is refused.
        {"Zentimeter_Dezimeter",
         Einzel<int>(300000000),
         "-",
         {EinheitAbgelehnt("Zentimeter_Dezimeter", "Integer", "Zentimeter", "Integer", "Dezimeter", "2.019")}},
        {"Dat_Str", Einzel<Text>(Text("05.03.2015")), "-", {Abgelehnt("Dat_Str", "Datum", "String", "2.019")}},
    };
    // The versions are swapped against the other tables, which is why the expected messages name
    // "2.019".
    for (Wandlung const& w : faelle)
        Pruefe(w, v20.get(), v19.get());
}

TEST_F(MigrationWerte, GeometryIsCopiedNotShared)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    Fachobjekt* o = Neu(quelle.get(), "Wertwandlung", "G");
    Halter<AnyType> punkt(AnyType::Erzeuge<Geometrie*>(
        GeoPunkt::Erzeuge(3500000.0, 5500000.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert)));
    o->Setze(Text("Punkt_Multipunkt"), punkt.get());
    Mitschrift m;
    Fachobjekt* neu = o->Migriere(v20.get(), ziel.get());
    ASSERT_NE(neu, nullptr);
    // Both pointers lead into values held by the two objects. The original goes with the source
    // dataset, so everything that reads it has to come before the reset below.
    Geometrie const* kopie = neu->Gib(Text("Punkt_Multipunkt"))->Gib<Geometrie*>();
    Geometrie const* original = o->Gib(Text("Punkt_Multipunkt"))->Gib<Geometrie*>();
    EXPECT_NE(kopie, original);
    // The property's unit changes from GM_Point to GM_MultiPoint, but the geometry itself is
    // carried as it is: its WKT stays the same.
    EXPECT_EQ(kopie->GibWKT(), original->GibWKT());
    EXPECT_EQ(Zeilen(m), (std::vector<std::string>{
                             Getragen("Punkt_Multipunkt", "Geometrie", "GM_MultiPoint", "Geometrie", "GM_Point")}));
    // Releasing the source first is the point of the check: a geometry that still belonged to the
    // source object would no longer be alive afterwards.
    quelle.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(kopie));
}

TEST_F(MigrationWerte, OneRefusalForManyObjectsIsLoggedOnce)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    // The values run from 0 to 499, yet the expected message is the same for all, since it names
    // the property and the types but neither the object nor its value. Even 0 and 1 are not taken
    // as flags.
    for (int i = 0; i < 500; ++i)
        Setze<int>(Neu(quelle.get(), "Wertwandlung", ("W" + std::to_string(i)).c_str()), "Int_Bool", i);
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
    // All objects arrive; only the one property is left out.
    EXPECT_EQ(ziel->GibAnzahl(), 500u);
    EXPECT_EQ(Anzahl(m, Abgelehnt("Int_Bool", "Boolean", "Integer")), 1);
}

} // namespace
