/*
 * Turns coordinate reference system values into texts, sorts them into position and height
 * systems, and derives the pair of code and name used for an SRS. AlsText tries a fixed table
 * first and then computes the names of the state-specific DHDN systems from their number. Code and
 * HatLandescode reduce a value to its code and test it; IstKoordRefSys and WandleSRS both rest on
 * them. WandleSRS prefers its own short names and falls back to AlsText. The tables are constant,
 * so the functions share no changing state and need no order of calls.
 */
#include "Aufzaehlungstexte.h"

#include "AlsText.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Text.h"
#include "services/Aufzaehlungstabelle.h"

#include <string>

namespace Verdil {

namespace {

using Aufzaehlungstabelle::Eintrag;

// Rows here win over the computed names, because AlsText searches this table first. That matters
// for 58178 and 58179: less 0xE000 (57344) they give 834 and 835, whose zone 8 the computation
// rejects, so their texts come from these rows alone. The values from 65520 up lie beyond
// kLandessystemeEnde (63487) and likewise depend on their rows.
Eintrag const kKoordRefSys[] = {
    {0, "Undefiniert"},
    {1, "Verschieden"},
    {100, "Höhe im System des DHHN 12"},
    {101, "Höhe im \"Horizont 71\" (BW)"},
    {140, "Normalorthometrische Höhe im System des DHHN 85"},
    {150, "Normalhöhe im System des SNN 76"},
    {156, "Normalhöhe im System des SNN 56"},
    {160, "Normalhöhe im System des DHHN 92"},
    {170, "Normalhöhe im System des DHHN 2016"},
    {800, "Höhe im Nordseeküstennivellement I"},
    {801, "Höhe im Nordseeküstennivellement II"},
    {820, "Normalorthometrische Höhe im Nivellementnetz 1960 (Westblock)"},
    {830, "Höhe im Ostseeküstennivellement"},
    {900, "Höhe im \"alten System\" der preußischen Landesaufnahme"},
    {901, "Höhe im \"vorläufigen System\" in Bayern"},
    {2397, "Pulkowo 42/83 3GK3"},
    {2398, "Pulkowo 42/83 3GK4"},
    {2399, "Pulkowo 42/83 3GK5"},
    {4258, "Breite/Länge (ETRS89)"},
    {4326, "Breite/Länge (WGS84)"},
    {4937, "Breite/Länge/Höhe (ETRS89)"},
    {4979, "Breite/Länge/Höhe (WGS84)"},
    {25832, "UTM 32 Nord (ETRS89)"},
    {25833, "UTM 33 Nord (ETRS89)"},
    {28462, "Pulkowo 42/83 6GK2"},
    {28463, "Pulkowo 42/83 6GK3"},
    {28992, "Rijksdriehoek Stelsel (Amersfoort)"},
    {31466, "Gauß-Krüger Streifen 2 (DHDN)"},
    {31467, "Gauß-Krüger Streifen 3 (DHDN)"},
    {31468, "Gauß-Krüger Streifen 4 (DHDN)"},
    {31469, "Gauß-Krüger Streifen 5 (DHDN)"},
    {58178, "DE_RD-83_3GK4"},
    {58179, "DE_RD-83_3GK5"},
    {65520, "Amersfoort"},
    {65521, "UTM33"},
    {65522, "UTM32"},
    {65523, "X-Y-Z"},
    {65524, "6GK3"},
    {65525, "6GK2"},
    {65526, "3GK5"},
    {65527, "3GK4"},
    {65528, "3GK3"},
    {65529, "3GK2"},
    {65530, "RD"},
    {65531, "ETRS89"},
    {65532, "WGS84"},
    {65533, "42-83"},
    {65534, "40-83"},
    {65535, "DHDN"},
};

// The position is part of the number: index 1 is "BE200", index 26 is "RDN", index 35 is "TH210".
// An entry inserted in the middle would rename the systems after it. The fixed size of 35 matches
// the index test in AlsText; a missing entry would become a null pointer, which must not reach the
// string concatenation there.
char const* const kDhdnLandessuffixe[35] = {
    "BE200", "BW100", "BY110", "BY120", "HB100", "HE100", "HE110", "HE120", "HH100",
    "NI000", "NI100", "NI200", "NI210", "NW101", "NW119", "NW131", "NW133", "NW158",
    "NW163", "NW166", "NW173", "NW174", "NW175", "NW176", "NW177", "RDN",   "RP101",
    "RP180", "SH200", "SH210", "SL159", "SL197", "ST200", "TH200", "TH210",
};

// One row of the short-name table: the system, the name handed out for it, and its code as text.
struct Kurzname {
    int krs;
    char const* name;
    char const* code;
};

// Two pairs share a row's content: 4258 and 4937 both give "110", 4326 and 4979 both give "100". A
// code therefore can't be turned back into one single system. The four DHDN systems use zone times
// 100, as 31467 gives "300", while the state-specific ones add an index of 1 to 35 to that.
Kurzname const kKurznamen[] = {
    {31466, "DE_DHDN_3GK2", "200"},  {31467, "DE_DHDN_3GK3", "300"},    {31468, "DE_DHDN_3GK4", "400"},
    {31469, "DE_DHDN_3GK5", "500"},  {25832, "ETRS89_UTM32", "132"},    {25833, "ETRS89_UTM33", "133"},
    {28462, "DE_42-83_6GK2", "762"}, {28463, "DE_42-83_6GK3", "763"},   {2398, "DE_42-83_3GK4", "734"},
    {2399, "DE_42-83_3GK5", "735"},  {4258, "ETRS89_Lat-Lon-h", "110"}, {4937, "ETRS89_Lat-Lon-h", "110"},
    {4326, "WGS84_X-Y-Z", "100"},    {4979, "WGS84_X-Y-Z", "100"},
};

// The state-specific systems lie at 0xE000 plus their code.
constexpr int kLandessysteme = krs_DHDN_Land;
// Inclusive end: 0xF7FF is 63487, so codes up to 6143 are split off from the base.
constexpr int kLandessystemeEnde = 0xF7FF;
// Zone 2 with index 1, the lowest code a state-specific system can have.
constexpr int kErsterCode = 201;
// The bounds keep the height systems of the table out, whose numbers run from 100 to 170 and from
// 800 to 901.
constexpr int kLetzterCode = 599;

// The code of a system: less 0xE000 for the state-specific range.
int Code(eKoordRefSys krs)
{
    // The enum becomes a plain int so that values without an enumerator can be reckoned with too.
    int const wert = krs;
    // The base itself is excluded, since it carries no code. For example 57670 gives 326, while
    // 57344 and 31467 come back unchanged.
    return wert > kLandessysteme && wert <= kLandessystemeEnde ? wert - kLandessysteme : wert;
}

// A plain range test, coarser than the one in AlsText: 326 passes and so does 250, although
// AlsText accepts just the indices 1 to 35 within a zone.
bool HatLandescode(int code)
{
    return code >= kErsterCode && code <= kLetzterCode;
}

} // namespace

// Gives the display text of a system, or the text for unknown values; it doesn't fail on a number
// outside the enumeration.
Text AlsText(eKoordRefSys e)
{
    // A null result means that the table has no row for the value, and the computation below takes
    // over.
    if (char const* text = Aufzaehlungstabelle::SucheText(kKoordRefSys, e))
        return Text(text);
    // The state-specific DHDN systems: 0xE000 + 100 * zone + index (1 to 35).
    // Any other value is unknown before it is reckoned with, so that no value
    // of the 32 bits can overflow.
    int const wert = e;
    // From here on the difference lies between 1 and 6143, so neither the subtraction nor the
    // split below can leave the range of int.
    if (wert <= kLandessysteme || wert > kLandessystemeEnde)
        return GibUnbekanntText();
    // Example: 57670 - 57344 = 326, which splits into zone 3 and index 26 and yields
    // "DE_DHDN_3GK3_RDN".
    int const n = wert - kLandessysteme;
    int const zone = n / 100;
    int const index = n % 100;
    // Both tests guard what follows. A zone of one digit is needed for '0' + zone, and an index of
    // 0 or above 35 would reach outside the suffix table.
    if (zone >= 2 && zone <= 5 && index >= 1 && index <= 35)
        return Text(std::string("DE_DHDN_3GK") + static_cast<char>('0' + zone) + '_' +
                    kDhdnLandessuffixe[index - 1]);
    // Reached for numbers inside the range that fit no system, such as 57344 + 250 with index 50.
    return GibUnbekanntText();
}

// Tells whether a value counts as a position system: first by the listed enumerators, then by the
// range of state codes. The undefined value is accepted here and in IstHoehensystem as well, so
// the two answers don't exclude each other.
bool IstKoordRefSys(eKoordRefSys e)
{
    // A system whose code lies outside 201 to 599 needs a case of its own here, otherwise the
    // range test below turns it down.
    switch (e) {
    case krs_undefiniert:
    case krs_42_83_3GK3:
    case krs_42_83_3GK4:
    case krs_42_83_3GK5:
    case krs_ETRS89_LatLon:
    case krs_WGS84_LatLon:
    case krs_ETRS89_LatLonH:
    case krs_WGS84_LatLonH:
    case krs_ETRS89_UTM32:
    case krs_ETRS89_UTM33:
    case krs_42_83_6GK2:
    case krs_42_83_6GK3:
    case krs_RD_Amersfoort:
    case krs_DHDN_3GK2:
    case krs_DHDN_3GK3:
    case krs_DHDN_3GK4:
    case krs_DHDN_3GK5:
    case krs_RD83_3GK4:
    case krs_RD83_3GK5:
        return true;
    default:
        break;
    }
    // Code leaves numbers outside the state-specific range as they are, so a bare 326 is accepted
    // just like 57344 + 326.
    return HatLandescode(Code(e));
}

// Tells whether a value counts as a height system. There is no range test behind the list, so a
// new height system needs a case here besides its row in the text table.
bool IstHoehensystem(eKoordRefSys e)
{
    switch (e) {
    case krs_undefiniert:
    case krs_verschieden:
    case krs_DHHN12_NOH:
    case krs_DHHN12_BW130:
    case krs_DHHN85_NOH:
    case krs_SNN76_NH:
    case krs_SNN56_NH:
    case krs_DHHN92_NH:
    case krs_DHHN2016_NH:
    case krs_DHHN12_NOH_NKNI:
    case krs_DHHN12_NOH_NKNII:
    case krs_NIV60_NOH:
    case krs_OKN_I_NOH:
    case krs_ALT_NN:
    case krs_VORL_NOH_BY901:
        return true;
    default:
        return false;
    }
}

// Returns the code of a system as text and writes its name to the second parameter. Both are empty
// when the system has neither a short name nor a state code.
Text WandleSRS(eKoordRefSys krs, Text& name)
{
    // Cleared first, so that a name left over from an earlier call can't survive the exit without
    // a result.
    name = Text();
    // The short names come first because they differ from the display texts: 25832 gives
    // "ETRS89_UTM32" here, but "UTM 32 Nord (ETRS89)" in AlsText.
    for (Kurzname const& k : kKurznamen) {
        if (k.krs == krs) {
            name = Text(k.name);
            return Text(k.code);
        }
    }
    int const code = Code(krs);
    // Height systems and the undefined value end here with an empty code and an empty name.
    if (!HatLandescode(code))
        return Text();
    // The two calls pick different overloads: the enum gives the system's name, the int on the
    // next line the number. For 57670 that is "DE_DHDN_3GK3_RDN" with the code 326.
    name = AlsText(krs);
    return AlsText(code);
}

} // namespace Verdil
