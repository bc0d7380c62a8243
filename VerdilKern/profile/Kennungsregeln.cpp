// The identifier-text rules of the three rule sets: parcels and counting
// station symbols, the road network and its surroundings, building
// authorities.

#include "profile/Kennungsregeln.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "profile/Regelwerte.h"
#include "schema/Regelsatz.h"

#include <optional>

namespace Verdil {

namespace {

namespace W = Regelwerte;

// Shared by all three rule sets, so changing it changes the reported version of each.
constexpr char kVersion[] = "2011-01-13, VIAKAT 1.000-1.015";
// Default text for an object not valid at the date. The street rules also use it when a required
// part or reference is missing.
constexpr char kUngueltig[] = "??????";

// Keeps "no single text" apart from an empty text, so that callers can add their placeholder with
// value_or. An accepted text may still be empty; FesteBreite and Nullpunkt test for that
// themselves.
std::optional<Text> EinText(Fachobjekt const* objekt, char const* name)
{
    Text text;
    if (W::IstEinText(W::Lies(objekt, name), text))
        return text;
    return std::nullopt;
}

// A single text, or a single integer in decimal.
std::optional<Text> TextOderZahl(AnyWert const* wert)
{
    Text text;
    int zahl = 0;
    if (W::IstEinText(wert, text))
        return text;
    if (W::IstEineGanzzahl(wert, zahl))
        return AlsText(zahl);
    return std::nullopt;
}

// Same conversion, addressed by property name, for numbers that may be stored either way, such as
// "Nummer" or "Blocknummer".
std::optional<Text> TextOderZahl(Fachobjekt const* objekt, char const* name)
{
    return TextOderZahl(W::Lies(objekt, name));
}

// The identifier of a referenced object, of whatever type: its single
// "Kennung" (a text, or an integer in decimal) when its type has one; else, in
// the standard's model, its "Fachkennung", so that its own rule runs and the
// texts nest; else what the object answers.
Text Kennung(Fachobjekt const* objekt, Datum const& datum)
{
    // The object's own "Kennung" comes first and is taken even if it is an empty text; the
    // composed identifier is only tried when there is none.
    if (std::optional<Text> kennung = TextOderZahl(W::LiesFalls(objekt, "Kennung")))
        return *kennung;
    Text text;
    // An empty "Fachkennung" does not count and falls through to the object's own answer.
    if (objekt->GibObjektart()->GibVersion()->IstVIAKATFachmodell())
        if (W::IstEinText(W::LiesFalls(objekt, "Fachkennung"), text) && text.size() != 0)
            return text;
    return objekt->KennungErfragen(datum, 0);
}

// The identifier of the object referenced by the single reference, or the
// placeholder.
Text KennungVon(Fachobjekt const* objekt, char const* relation, Datum const& datum, char const* platzhalter)
{
    Fachobjekt* bezogen = W::Einzelbezug(objekt, relation);
    // The caller chooses the placeholder to match the width the real identifier would have, so
    // that composed texts keep their layout.
    if (bezogen == nullptr)
        return Text(platzhalter);
    FixMe fix(bezogen);
    return Kennung(bezogen, datum);
}

// The common frame: the empty text for another model, the placeholder for an
// object not valid at the date; otherwise the composition.
template <class Zusammensetzung>
Text Rahmen(Fachobjekt const* objekt, Datum const& datum, Zusammensetzung zusammensetzung,
            char const* ungueltig = kUngueltig)
{
    // The null test has to come first, as the model is asked through the object. Since the
    // composition runs only after both tests, the rules' lambdas may use `objekt` without checking
    // it again.
    if (objekt == nullptr || !objekt->GibObjektart()->GibVersion()->IstVIAKATFachmodell())
        return Text();
    if (!W::IstGueltig(objekt, datum))
        return Text(ungueltig);
    return zusammensetzung();
}

// The major version is fixed at 1, so Ab(objekt, 9) asks for 1.009 or later.
bool Ab(Fachobjekt const* objekt, int unter)
{
    return W::VersionAb(objekt, 1, unter);
}

// Fixed width: the placeholder for an empty value, else zeros in front and the
// last `breite` characters.
Text FesteBreite(Text const& wert, unsigned int breite)
{
    if (wert.size() == 0)
        return Text(std::string(breite, '_').c_str());
    // Putting the full width of zeros in front guarantees that the subtraction below cannot go
    // under zero. With width 4, "12" becomes "000012" and yields "0012", while "123456" becomes
    // "0000123456" and yields "3456": long values lose their leading characters.
    Text gefuellt = Text(std::string(breite, '0').c_str()) + wert;
    return gefuellt.substr(gefuellt.size() - breite, breite);
}

// A missing value gives the same underscores as an empty one.
Text FesteBreite(std::optional<Text> const& wert, unsigned int breite)
{
    return wert ? FesteBreite(*wert, breite) : Text(std::string(breite, '_').c_str());
}

// ------------------------------------------------------------ text of one property

template <char const* eigenschaft, char const* platzhalter>
Text EineEigenschaft(Fachobjekt const* objekt, Datum const& datum)
{
    // `platzhalter` replaces only a missing property. An object not valid at the date gives the
    // six question marks of Rahmen, whatever placeholder the instance carries.
    return Rahmen(objekt, datum, [&] { return EinText(objekt, eigenschaft).value_or(Text(platzhalter)); });
}

// The names and placeholders are arrays with names because a string literal cannot be used as a
// template argument.
constexpr char kKennung[] = "Kennung";
constexpr char kDrei[] = "???";
constexpr char kZwei[] = "??";
constexpr char kSieben[] = "???????";
constexpr char kBauwerksnummer[] = "Bauwerksnummer";
constexpr char kKennungBundesland[] = "Kennung_Bundesland";
constexpr char kKennungRegierungsbezirk[] = "Kennung_Regierungsbezirk";
constexpr char kKennungKreis[] = "Kennung_Kreis";
constexpr char kKennungGemeinde[] = "Kennung_Gemeinde";
constexpr char kKennungOrtsteil[] = "Kennung_Ortsteil";

using Symbolregel = Text (*)(Fachobjekt const*, Datum const&);
// One instance serves the symbol types in all three tables, apart from "Dokument_Symbol" with its
// version-dependent rule.
constexpr Symbolregel kSymbol = &EineEigenschaft<kKennung, kDrei>;

// Written out instead of using EineEigenschaft because an invalid object, too, must give the
// two-character placeholder here.
Text Staat(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(
        objekt, datum, [&] { return EinText(objekt, "Kennung_Staat").value_or(Text(kZwei)); }, kZwei);
}

// ------------------------------------------------------------ parcels

Text Flurstueck(Fachobjekt const* objekt, Datum const& datum)
{
    // Builds 20 characters at fixed positions: land 2, district key 4, "Flur" 3, numerator 5,
    // denominator 4, and two underscores. District identifier "08115", key "1234", "Flur" "7",
    // numerator "123" and denominator "4" give "081234007001230004__". A missing part must be
    // replaced by as many underscores as it is wide, or everything after it would shift.
    return Rahmen(objekt, datum, [&] {
        if (!Ab(objekt, 11))
            return Text(kDrei);
        Text ergebnis;
        Fachobjekt* gemarkung = W::ErstesObjekt(W::Lies(objekt, "in_Gemarkung"));
        AnyWert const* gemarkungswert = W::Lies(objekt, "in_Gemarkung");
        // The first object is kept only if the relation holds exactly one value; an ambiguous
        // district is treated like a missing one.
        if (gemarkungswert == nullptr || gemarkungswert->GibAnzahl() != 1)
            gemarkung = nullptr;
        if (gemarkung != nullptr) {
            FixMe fix(gemarkung);
            // Stays in place if the administrative district is missing or ambiguous, or if its
            // identifier is too short.
            Text land("__");
            AnyWert const* bezirkswert = W::Lies(gemarkung, "in_Verwaltungsbezirk");
            Fachobjekt* bezirk =
                bezirkswert != nullptr && bezirkswert->GibAnzahl() == 1 ? W::ErstesObjekt(bezirkswert) : nullptr;
            if (bezirk != nullptr) {
                FixMe fixB(bezirk);
                // The administrative district is identified as of today, not as of the date passed
                // to the rule.
                Text const kennung = Kennung(bezirk, W::Heute());
                // At least three characters are required, so that something follows the two taken:
                // "08115" gives "08", but a bare "08" leaves the underscores.
                if (kennung.size() >= 3)
                    land = kennung.substr(0, 2);
            }
            ergebnis = land + FesteBreite(EinText(gemarkung, "Schluessel"), 4);
        } else {
            // Covers land and key together, 2 + 4 positions.
            ergebnis = Text("______");
        }
        AnyWert const* flurwert = W::Lies(objekt, "in_Flur");
        Fachobjekt* flur = flurwert != nullptr && flurwert->GibAnzahl() == 1 ? W::ErstesObjekt(flurwert) : nullptr;
        if (flur != nullptr) {
            FixMe fix(flur);
            ergebnis += FesteBreite(EinText(flur, "Kennung"), 3);
        } else {
            ergebnis += Text("___");
        }
        ergebnis += FesteBreite(EinText(objekt, "Flurstueck_Zaehler"), 5);
        ergebnis += FesteBreite(EinText(objekt, "Flurstueck_Nenner"), 4);
        return ergebnis + Text("__");
    });
}

Text Baudienststelle(Fachobjekt const* objekt, Datum const& datum)
{
    // A valid object has an empty identifier, but the frame still gives the question marks for one
    // that is not valid at the date.
    return Rahmen(objekt, datum, [] { return Text(); });
}

// ------------------------------------------------------------ network

Text Dokument(Fachobjekt const* objekt, Datum const& datum)
{
    // The two version limits overlap. Before 1.009 only the file reference is read, from 1.012
    // only the "URI", and in between the file reference wins with the "URI" as fallback.
    return Rahmen(objekt, datum, [&] {
        if (!Ab(objekt, 12))
            if (std::optional<Text> t = EinText(objekt, "Kennzeichen_Aktenzeichen"))
                return *t;
        if (Ab(objekt, 9))
            if (std::optional<Text> t = EinText(objekt, "URI"))
                return *t;
        return Text(kDrei);
    });
}

Text DokumentSymbol(Fachobjekt const* objekt, Datum const& datum)
{
    // The symbol follows the same order between 1.009 and 1.011, but with its own property names.
    // From 1.012 a single "Kennung" replaces both, and before 1.009 there is only the placeholder.
    return Rahmen(objekt, datum, [&] {
        if (Ab(objekt, 12))
            return EinText(objekt, "Kennung").value_or(Text(kDrei));
        if (Ab(objekt, 9)) {
            if (std::optional<Text> t = EinText(objekt, "Kennung_Aktenzeichen"))
                return *t;
            return EinText(objekt, "Kennung_URI").value_or(Text(kDrei));
        }
        return Text(kDrei);
    });
}

Text Teilbauwerk(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        // The structure is identified as of today, while `datum` decides only whether the part
        // itself is valid. Structure "5312012" and part "01" give "531201201"; either half can be
        // replaced by its placeholder independently.
        return KennungVon(objekt, "gehoert_zu_Bauwerk", W::Heute(), kSieben) +
            EinText(objekt, "Teilbauwerksnummer").value_or(Text(kZwei));
    });
}

template <char const* alt>
Text Dienststelle(Fachobjekt const* objekt, Datum const& datum)
{
    // From 1.015 the offices share the property "Schluessel"; before that each type had its own
    // name, supplied as `alt`.
    return Rahmen(objekt, datum,
                  [&] { return EinText(objekt, Ab(objekt, 15) ? "Schluessel" : alt).value_or(Text(kDrei)); });
}

constexpr char kSchluesselLandMinisterium[] = "Schluessel_Land_Ministerium";
constexpr char kSchluesselRegpraes[] = "Schluessel_Regpraes_Landesamt";
constexpr char kSchluesselAmt[] = "Schluessel_Amt";
constexpr char kSchluesselMeisterei[] = "Schluessel_Meisterei";

Text Kreis(Fachobjekt const* objekt, Datum const& datum);
Text Gemeindebezirk(Fachobjekt const* objekt, Datum const& datum);

// An administration named after its territory: before 1.015 the territory's
// own rule, from 1.015 its key.
template <Text (*gebiet)(Fachobjekt const*, Datum const&), char const* relation>
Text Verwaltung(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        // From 1.015 the territory is not consulted at all, even if the key is missing.
        if (Ab(objekt, 15))
            return EinText(objekt, "Schluessel").value_or(Text("?????"));
        Fachobjekt* g = W::Einzelbezug(objekt, relation);
        if (g == nullptr)
            return Text("?????");
        FixMe fix(g);
        // Calls the territory's rule directly instead of going through Kennung, so a "Kennung"
        // property of the territory plays no part. The rule brings its own frame: a territory not
        // valid at the date gives six question marks, one without its key three.
        return gebiet(g, datum);
    });
}

Text Kreis(Fachobjekt const* objekt, Datum const& datum)
{
    return EineEigenschaft<kKennungKreis, kDrei>(objekt, datum);
}

Text Gemeindebezirk(Fachobjekt const* objekt, Datum const& datum)
{
    return EineEigenschaft<kKennungGemeinde, kDrei>(objekt, datum);
}

constexpr char kVonKreis[] = "von_Kreis_kreisfreie_Stadt";
constexpr char kVonGemeinde[] = "von_Gemeindebezirk";

Text Strassenbezeichnung(Fachobjekt const* objekt, Datum const& datum)
{
    // Class and number are both required, the suffix letter is optional. Class "B", number 27 and
    // suffix "a" give "B27a".
    return Rahmen(objekt, datum, [&] {
        std::optional<Text> klasse;
        if (Fachobjekt* k = W::Einzelbezug(objekt, "Strassenklasse")) {
            FixMe fix(k);
            // Only a text is accepted as the class, read directly from the referenced object; no
            // composed identifier steps in for it.
            klasse = EinText(k, "Kennung");
        }
        std::optional<Text> const nummer = TextOderZahl(objekt, "Strassennummer");
        if (!klasse || !nummer)
            return Text(kUngueltig);
        Text ergebnis = *klasse + *nummer;
        std::optional<Text> const zusatz = EinText(objekt, "Zusatzbuchstabe");
        // A single blank is stored for "no suffix" and must not end up in the identifier, where it
        // would make "B27 " differ from "B27".
        if (zusatz && *zusatz != Text(" "))
            ergebnis += *zusatz;
        return ergebnis;
    });
}

Text Strasse(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] { return KennungVon(objekt, "hat_Strassenbezeichnung", datum, kUngueltig); });
}

Text StrasseNetzknoten(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        return KennungVon(objekt, "hat_Strassenbezeichnung", datum, kDrei) + Text(" - ") +
            KennungVon(objekt, "hat_Netzknoten", datum, kDrei);
    });
}

Text Block(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        // The block number may be a text or an integer and is not padded.
        return KennungVon(objekt, "auf_Strasse", datum, kDrei) + Text(" - ") +
            TextOderZahl(objekt, "Blocknummer").value_or(Text(kDrei));
    });
}

// Left-filled with "0" to at least the width.
Text Mindestbreite(Text const& wert, unsigned int breite)
{
    Text ergebnis = wert;
    // In contrast to FesteBreite nothing is cut off: with width 4, "12" becomes "0012" and "12345"
    // stays whole. An empty value becomes all zeros.
    while (ergebnis.size() < breite)
        ergebnis = Text("0") + ergebnis;
    return ergebnis;
}

Text Netzknoten(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        std::optional<Text> const bezirk = TextOderZahl(objekt, "Numerierungsbezirk");
        // Without the district the number alone says nothing, so the whole identifier becomes the
        // placeholder. A missing number replaces only the last three characters.
        if (!bezirk)
            return Text(kSieben);
        std::optional<Text> const nummer = TextOderZahl(objekt, "Nummer");
        // District 812 and number 5 give "0812005". The result has seven characters as long as the
        // parts fit into 4 and 3, which is the width the seven-character placeholders of other
        // rules assume.
        return Mindestbreite(*bezirk, 4) + (nummer ? Mindestbreite(*nummer, 3) : Text(kDrei));
    });
}

Text BABKnotennummer(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        int nummer = 0;
        Text ergebnis = KennungVon(objekt, "auf_Strasse", datum, kDrei) + Text(" - ") +
            (W::IstEineGanzzahl(W::Lies(objekt, "Knotennummer"), nummer) ? AlsText(nummer) : Text(kDrei));
        std::optional<Text> const buchstabe = EinText(objekt, "Buchstabe");
        // Without the letter property the text built so far is dropped and the placeholder
        // returned. A letter that is present but empty keeps it.
        if (!buchstabe)
            return Text(kDrei);
        // Street "A8", number 12, letter "a" and node "5312012" give "A8 - 12a (5312012)".
        return ergebnis + *buchstabe + Text(" (") + KennungVon(objekt, "von_Netzknoten", datum, kSieben) +
            Text(")");
    });
}

Text Nullpunkt(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        Text ergebnis = KennungVon(objekt, "in_Netzknoten", datum, kSieben);
        std::optional<Text> const zusatz = EinText(objekt, "Zusatz");
        // Exactly one character is added in every case: a blank if the suffix is missing, "?" if
        // it is empty, otherwise its first character. A node of seven characters thus gives eight,
        // and Ast relies on that position when it shortens its text.
        if (!zusatz)
            return ergebnis + Text(" ");
        return ergebnis + (zusatz->size() == 0 ? Text("?") : zusatz->substr(0, 1));
    });
}

// As wide as a complete identifier of Nullpunkt: seven characters for the node and one for the
// suffix.
constexpr char kAchtFragen[] = "????????";

Text Abschnitt(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        // Start and end are joined without a separator: "5312012A" and "5312034B" give
        // "5312012A5312034B". The order carries the direction.
        return KennungVon(objekt, "beginnt_bei_NP", datum, kAchtFragen) +
            KennungVon(objekt, "endet_bei_NP", datum, kAchtFragen);
    });
}

Text Ast(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        Text const s = KennungVon(objekt, "beginnt_bei_NP", datum, kAchtFragen);
        Text const e = KennungVon(objekt, "endet_bei_NP", datum, kAchtFragen);
        Text const fragen(kAchtFragen);
        uint32_t const n = s.size();
        // Both identifiers are complete and equally long. If they differ at most in the last
        // character, they belong to the same node and only that character of the end is added:
        // "5312012A" and "5312012C" give "5312012AC". Different nodes are written out in full.
        if (n == e.size() && n > 7 && s.find("?") == Text::npos && e.find("?") == Text::npos) {
            if (s.substr(0, n - 1) == e.substr(0, n - 1))
                return s + e.substr(n - 1, 1);
            return s + e;
        }
        // Catches what the first test excludes, namely different lengths or a question mark within
        // the text. It compares the first seven characters and adds the eighth: "5312012?" and
        // "5312012C" give "5312012?C". Two bare placeholders would match as well, hence the
        // comparison with `fragen`, which leaves them unshortened.
        if (s.size() >= 8 && s != fragen && e.size() >= 8 && e != fragen && s.substr(0, 7) == e.substr(0, 7))
            return s + e.substr(7, 1);
        return s + e;
    });
}

// A station in fixed notation with three decimals, or "???".
Text Stationstext(Fachobjekt const* objekt, char const* name)
{
    double station = 0.0;
    // A null object gives the placeholder like a missing station.
    if (objekt != nullptr && W::IstEineZahl(W::Lies(objekt, name), station))
        return AlsText(station, 1u, 3u, true);
    return Text(kDrei);
}

Text Strassenpunkt(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        return KennungVon(objekt, "auf_Abschnitt_oder_Ast", datum, kDrei) + Text(" (") +
            Stationstext(objekt, "Station") + Text(Ab(objekt, 9) ? "km)" : "m)");
    });
}

Text Betriebskilometer(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        // The unit is kilometres in every version, unlike in Strassenpunkt.
        return KennungVon(objekt, "in_Block", datum, kDrei) + Text(" (") + Stationstext(objekt, "Kilometrierung") +
            Text("km)");
    });
}

Text Teilabschnitt(Fachobjekt const* objekt, Datum const& datum)
{
    return Rahmen(objekt, datum, [&] {
        bool const km = Ab(objekt, 9);
        // Reads the station from the referenced point, not from the partial section. A missing
        // point or station blanks only its own end and leaves the other one readable.
        auto station = [&](char const* relation) {
            Fachobjekt* punkt = W::Einzelbezug(objekt, relation);
            if (punkt == nullptr)
                return Text(kDrei);
            FixMe fix(punkt);
            return Stationstext(punkt, "Station");
        };
        return KennungVon(objekt, "auf_Abschnitt_oder_Ast", datum, kDrei) + Text(" (") + station("beginnt_bei_SP") +
            Text(km ? "km - " : "m - ") + station("endet_bei_SP") + Text(km ? "km)" : "m)");
    });
}

// Ties the name of an object type to its rule; the name is the key under which ErzeugeKennung
// later finds the rule.
struct Kennungseintrag {
    char const* objektart;
    Kennungsregel regel;
};

// Registration order of each set.
Kennungseintrag const kFlurstueck[] = {
    {"Flurstueck", &Flurstueck},
    {"Flurstueck_Symbol", kSymbol},
    {"Zaehlstelle_Symbol", kSymbol},
    {"manuelle_Zaehlstelle_Symbol", kSymbol},
    {"autom_Dauerzaehlst_Symbol", kSymbol},
};

// A new type needs a row here and a higher number in the assertion below the table.
Kennungseintrag const kNetz[] = {
    {"Dokument", &Dokument},
    {"Dokument_Symbol", &DokumentSymbol},
    {"Bauwerk", &EineEigenschaft<kBauwerksnummer, kSieben>},
    {"Teilbauwerk", &Teilbauwerk},
    {"Bauwerk_Symbol", kSymbol},
    {"Teilbauwerk_Symbol", kSymbol},
    {"Bundesland", &EineEigenschaft<kKennungBundesland, kDrei>},
    {"Regierungsbezirk", &EineEigenschaft<kKennungRegierungsbezirk, kDrei>},
    {"Kreis_kreisfreie_Stadt", &Kreis},
    {"Gemeindebezirk", &Gemeindebezirk},
    {"Ortsteil", &EineEigenschaft<kKennungOrtsteil, kDrei>},
    {"Staat", &Staat},
    {"Land_Ministerium", &Dienststelle<kSchluesselLandMinisterium>},
    {"Regierungspraesidium_Landesamt", &Dienststelle<kSchluesselRegpraes>},
    {"Amt", &Dienststelle<kSchluesselAmt>},
    {"Meisterei", &Dienststelle<kSchluesselMeisterei>},
    {"Kreisverwaltung", &Verwaltung<&Kreis, kVonKreis>},
    {"Gemeindeverwaltung", &Verwaltung<&Gemeindebezirk, kVonGemeinde>},
    {"Verwaltungsbezirk_Symbol", kSymbol},
    {"Strassenbaudienststelle_Symbol", kSymbol},
    {"Strassenbezeichnung", &Strassenbezeichnung},
    {"Strasse", &Strasse},
    {"Strasse_Netzknoten", &StrasseNetzknoten},
    {"Netzknoten", &Netzknoten},
    {"BAB_Knotennummer", &BABKnotennummer},
    {"Abschnitt", &Abschnitt},
    {"Ast", &Ast},
    {"Nullpunkt", &Nullpunkt},
    {"Strassenpunkt", &Strassenpunkt},
    {"Betriebskilometer", &Betriebskilometer},
    {"Teilabschnitt", &Teilabschnitt},
    {"Block", &Block},
    {"Strasse_Symbol", kSymbol},
    {"Netzknoten_Symbol", kSymbol},
    {"Abschnitt_oder_Ast_Symbol", kSymbol},
    {"Nullpunkt_Symbol", kSymbol},
    {"Strassenelement_Symbol", kSymbol},
    {"Verbindungspunkt_Symbol", kSymbol},
};

// Stops the build if a row is added or lost without the number being adjusted.
static_assert(sizeof(kNetz) / sizeof(kNetz[0]) == 38, "the network set covers 38 object types");

Kennungseintrag const kDienststelle[] = {
    {"Baudienststelle", &Baudienststelle},
    {"Baudienststelle_Symbol", kSymbol},
};

// The table's size is deduced from the array, so tables of different length share this function.
// The result is always true and says nothing about the single registrations.
template <std::size_t N>
bool Registriere(Kennungseintrag const (&tabelle)[N])
{
    for (Kennungseintrag const& e : tabelle)
        Schema::SetzeKennungsregel(e.objektart, e.regel);
    return true;
}

} // namespace

// Until one of these three functions has run, its rules are unknown to the schema, and
// ErzeugeKennung gives an empty text for a type that has no other entry.
bool RegistriereKennungsregelnFlurstueck()
{
    return Registriere(kFlurstueck);
}

bool RegistriereKennungsregelnNetz()
{
    return Registriere(kNetz);
}

bool RegistriereKennungsregelnDienststelle()
{
    return Registriere(kDienststelle);
}

char const* GibVersionKennungsregelnFlurstueck()
{
    return kVersion;
}

char const* GibVersionKennungsregelnNetz()
{
    return kVersion;
}

char const* GibVersionKennungsregelnDienststelle()
{
    return kVersion;
}

// The rule is chosen by the name passed in, not by the type of `objekt`, so the two have to match.
// A null object is allowed for the rules registered here, because each of them ends in Rahmen,
// which answers with the empty text.
Text ErzeugeKennung(char const* objektart, Fachobjekt const* objekt, Datum const& datum)
{
    Regelsatz const* eintrag = Schema::GibRegistriert(Text(objektart));
    // An entry may exist for a type without an identifier rule, so the function pointer is tested
    // as well.
    if (eintrag == nullptr || eintrag->kennung == nullptr)
        return Text();
    return eintrag->kennung(objekt, datum);
}

} // namespace Verdil
