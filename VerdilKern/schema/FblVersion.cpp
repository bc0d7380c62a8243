/*
 * Reads and checks the version of a code list: one digit each for main and sub number, a federal
 * state from main version 2 on, and a status that records how the reading went. Construction from
 * numbers checks only their ranges, while construction from text runs through Lies, which ends in
 * IstGueltig and throws when the result does not hold. IstGueltig first turns the status into a
 * message and then checks state, list file or sub number, so its answer can change with the files
 * on disk.
 */
#include "FblVersion.h"

#include "AlsText.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenDienste.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Umgebung.h"
#include "schema/Fachbedeutungsmeldungen.h"
#include "schema/Fachbedeutungstabellen.h"

#include <charconv>
#include <cstring>
#include <string>

namespace Verdil {

using namespace Fachbedeutungsmeldung;

namespace {

// The one failure that Lies returns instead of throwing; the constructor from text turns it into
// an exception.
constexpr int kStatusOhnePraefix = -2;
constexpr int kStatusGueltig = 0;
// Holds from the matched prefix until the number and the state are settled; each path through Lies
// then replaces it.
constexpr int kStatusBegonnen = 1;
constexpr int kStatusNummerFalsch = 2;
constexpr int kStatusLandFalsch = 3;

// The built-in versions, tested in this order against the start of the text.
constexpr char const* kEingebaut[] = {"1.6", "1.5", "1.4", "1.3"};

// The states a text may name: the sixteen states and the motorway list, whose
// files sit beside theirs.
constexpr eBundesland kLesbareLaender[] = {
    bl_schleswig_holstein,
    bl_hamburg,
    bl_niedersachsen,
    bl_bremen,
    bl_nordrhein_westfalen,
    bl_hessen,
    bl_rheinland_pfalz,
    bl_baden_wuerttemberg,
    bl_bayern,
    bl_saarland,
    bl_berlin,
    bl_brandenburg,
    bl_mecklenburg_vorpommern,
    bl_sachsen,
    bl_sachsen_anhalt,
    bl_thueringen,
    bl_autobahn,
};

// The leading decimal number of a text in the classic locale (leading white
// space skipped, a sign allowed), 0 when there is none.
double LiesZahl(std::string const& s)
{
    // from_chars accepts neither leading white space nor a plus sign, so both are skipped by hand;
    // a minus sign it reads itself.
    std::size_t i = s.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos)
        return 0.0;
    if (s[i] == '+')
        ++i;
    double zahl = 0.0;
    char const* anfang = s.data() + i;
    // Text behind the number is ignored, so "3.5 x" gives 3.5. A number too large for a double
    // also reports an error and gives 0.
    if (std::from_chars(anfang, s.data() + s.size(), zahl).ec != std::errc())
        return 0.0;
    return zahl;
}

[[noreturn]] void WirfUngueltig(Text const& text, Text const& hinweis)
{
    Text meldung = Text(kUngueltigeAngabe) + "\"" + text + "\"";
    if (hinweis.size() > 0)
        meldung += Text(kHinweis) + hinweis;
    throw VersionUngueltig(meldung, at_VersionFalsch, mt_fehler, nullptr);
}

void Warne(Text const& text, char const* grund)
{
    Umgebung::Melde(-1, Text(kDieListe) + "\"" + text + "\"" + grund, mt_warnung, pt_meldungen);
}

} // namespace

FblVersion::FblVersion() : m_cHaupt('1'), m_cUnter('6'), m_nStatus(kStatusGueltig)
{
}

FblVersion::FblVersion(FblVersion const& andere)
    : VerdilObjekt(),
      m_cHaupt(andere.m_cHaupt),
      m_cUnter(andere.m_cUnter),
      m_strBundesland(andere.m_strBundesland),
      m_strEingabe(andere.m_strEingabe),
      m_nStatus(andere.m_nStatus)
{
}

// The ranges keep each number within one digit character. Whether the combination is usable is
// left to IstGueltig: main version 2 without a state can be built but is not valid.
FblVersion::FblVersion(int haupt, int unter, Text const& bundesland) : FblVersion()
{
    if (haupt < 1 || haupt > 5 || unter < 0 || unter > 9)
        throw VersionUngueltig(Text(kUngueltigeNummern), at_VersionFalsch, mt_fehler, nullptr);
    m_cHaupt = static_cast<char>('0' + haupt);
    m_cUnter = static_cast<char>('0' + unter);
    m_strBundesland = bundesland;
}

FblVersion::FblVersion(Text const& text, bool warnungen) : FblVersion()
{
    m_strEingabe = text;
    if (Lies(text, warnungen) == kStatusOhnePraefix)
        WirfUngueltig(text, Text());
}

FblVersion::~FblVersion() = default;

FblVersion& FblVersion::operator=(FblVersion const& andere)
{
    m_cHaupt = andere.m_cHaupt;
    m_cUnter = andere.m_cUnter;
    m_strBundesland = andere.m_strBundesland;
    m_strEingabe = andere.m_strEingabe;
    m_nStatus = andere.m_nStatus;
    return *this;
}

FblVersion* FblVersion::Erzeuge(int haupt, int unter, Text const& bundesland)
{
    return new FblVersion(haupt, unter, bundesland);
}

FblVersion* FblVersion::Erzeuge(Text const& text)
{
    return new FblVersion(text, false);
}

FblVersion* FblVersion::Kopiere() const
{
    FblVersion* kopie = new FblVersion();
    *kopie = *this;
    return kopie;
}

Text FblVersion::GibKlassenname() const
{
    return Text("FblVersion");
}

bool FblVersion::KannVernichten() const
{
    return true;
}

// The state appears only from main version 2 on: with the state Hessen, 3.1 gives the prefix
// followed by "Hessen 3.1".
Text FblVersion::GibText() const
{
    Text text(kPraefix);
    if (m_cHaupt > '1' && m_strBundesland.size() > 0)
        text += m_strBundesland + " ";
    return text + Text(std::string{m_cHaupt, '.', m_cUnter});
}

Text FblVersion::GibBundesland() const
{
    return m_strBundesland.size() > 0 ? m_strBundesland : Text(kAlle);
}

// Counts on from fbv_13 and fbv_2, so the enumerators behind each must be consecutive: 1.5 gives
// fbv_13 + 2, and main version 4 gives fbv_2 + 2 whatever its sub number.
eFbVersion FblVersion::GibFbVersion() const
{
    if (m_cHaupt == '1')
        return m_cUnter >= '3' && m_cUnter <= '6' ? static_cast<eFbVersion>(fbv_13 + (m_cUnter - '3'))
                                                  : fbv_ohne;
    if (m_cHaupt >= '2' && m_cHaupt <= '5')
        return static_cast<eFbVersion>(fbv_2 + (m_cHaupt - '2'));
    return fbv_ohne;
}

bool FblVersion::IstGueltig() const
{
    Text hinweis;
    return IstGueltig(hinweis);
}

Text FblVersion::GibStatus() const
{
    Text hinweis;
    IstGueltig(hinweis);
    return hinweis;
}

// Input text and status are left out, so two spellings of the same version compare equal.
bool FblVersion::operator==(FblVersion const& andere) const
{
    return m_cHaupt == andere.m_cHaupt && m_cUnter == andere.m_cUnter &&
        m_strBundesland == andere.m_strBundesland;
}

bool FblVersion::IstGleich(FblVersion const* andere) const
{
    return andere != nullptr && *this == *andere;
}

// Works on a lower-case copy, so case does not matter, while m_strEingabe keeps the original for
// messages. It returns only when the prefix is missing or the result passes IstGueltig; otherwise
// it throws.
int FblVersion::Lies(Text const& text, bool warnungen)
{
    m_nStatus = kStatusOhnePraefix;
    std::string rest = text.lower().AlsString();
    std::size_t const praefix = std::strlen(kPraefixKlein);
    if (rest.compare(0, praefix, kPraefixKlein) != 0)
        return m_nStatus;
    m_nStatus = kStatusBegonnen;
    m_strEingabe = text;
    rest.erase(0, praefix);

    bool eingebaut = false;
    for (char const* version : kEingebaut) {
        // Only the start is compared, so further text behind 1.6 does no harm.
        if (rest.compare(0, std::strlen(version), version) == 0) {
            m_cHaupt = version[0];
            m_cUnter = version[2];
            m_nStatus = kStatusGueltig;
            eingebaut = true;
            break;
        }
    }
    if (!eingebaut) {
        eBundesland land = bl_ohne;
        for (eBundesland kandidat : kLesbareLaender) {
            // The added blank makes the match end with the word. Without it one name could match
            // the start of a longer one, as Sachsen does in Sachsen-Anhalt.
            std::string const name = AlsText(kandidat).lower().AlsString() + " ";
            if (rest.compare(0, name.size(), name) == 0) {
                rest.erase(0, name.size());
                land = kandidat;
                break;
            }
        }
        if (land == bl_ohne) {
            if (warnungen)
                Warne(text, kBundeslandUnbestimmt);
            m_nStatus = kStatusLandFalsch;
            // Drops the unknown name up to the last blank, so that the number can still be read:
            // "atlantis 3.5" leaves "3.5".
            std::size_t const blank = rest.rfind(' ');
            if (blank != std::string::npos)
                rest.erase(0, blank + 1);
        }
        // Compared before the cut to an integer, so that no value outside the
        // range (an infinity, a NaN) is ever converted.
        double const zehntel = LiesZahl(rest) * 10.0;
        // Main versions 2 to 5 with one decimal: 3.5 gives 35 and so the digits 3 and 5, and 3.57
        // is cut to the same. 1.9 gives 19 and 6.0 gives 60, both outside.
        if (zehntel >= 20.0 && zehntel < 60.0) {
            int const v = static_cast<int>(zehntel);
            m_cHaupt = static_cast<char>('0' + v / 10);
            m_cUnter = static_cast<char>('0' + v % 10);
            m_strBundesland = AlsText(land);
            // Without a state the status kStatusLandFalsch set above must survive, so that the
            // check below rejects the text.
            if (land != bl_ohne)
                m_nStatus = kStatusGueltig;
        } else {
            if (warnungen)
                Warne(text, kNummerUnbestimmt);
            m_nStatus = kStatusNummerFalsch;
        }
    }

    Text hinweis;
    if (!IstGueltig(hinweis))
        WirfUngueltig(text, hinweis);
    return m_nStatus;
}

bool FblVersion::IstGueltig(Text& hinweis) const
{
    switch (m_nStatus) {
    case kStatusOhnePraefix:
        hinweis = Text(kTransient);
        break;
    case kStatusGueltig:
        hinweis = Text();
        break;
    case kStatusBegonnen:
        hinweis = Text(kKeineAngabe);
        return false;
    case kStatusNummerFalsch:
        hinweis = Text(kNummerFalsch) + m_strEingabe;
        return false;
    case kStatusLandFalsch:
        hinweis = Text(kBundeslandFalsch) + m_strEingabe;
        return false;
    default:
        hinweis = Text(kUnbekanntesProblem) + m_strEingabe;
        return false;
    }

    // Without a state only main version 1 can be valid.
    if (m_strBundesland.size() == 0) {
        if (m_cHaupt == '1')
            return true;
        hinweis = Text(kKeinBundesland);
        return false;
    }
    if (m_cHaupt > '1') {
        int const land = Fachbedeutungstabellen::GibLandfolge(m_strBundesland);
        if (land == bl_alle || land == bl_ohne) {
            hinweis = Text(kKeinBundesland);
            return false;
        }
        // The file name carries both digits without a dot, so 3.1 looks for a name with 31.
        Text const datei = Text(kDateiVor) + m_strBundesland + kDateiTrenner +
            Text(std::string{m_cHaupt, m_cUnter}) + kDateiEndung;
        if (!file_exists(Fachbedeutungstabellen::GibPfadImVerzeichnis(datei))) {
            hinweis = Text(kDateiressource) + datei + kExistiertNicht;
            return false;
        }
        return true;
    }
    // Only main version 1 with a state gets this far.
    if (m_cUnter >= '3' && m_cUnter <= '6')
        return true;
    hinweis = Text(kUnterversion) + AlsText(m_cUnter - '0') + kIstUngueltig;
    return false;
}

} // namespace Verdil
