// Geometry located by station: the correction of a station against the line's
// length, and the points and partial lines at stations on a section or branch
// or on a road element.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Genauigkeit.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"

#include <cmath>
#include <optional>

namespace Verdil {

namespace {

namespace M = Regelmeldung;
namespace W = Regelwerte;
using W::Eigen;

} // namespace

// Turns a booked station into metres along the line's drawn length. With a line of 1010 m, a
// booked "Laenge" of 1.0 km and a station of 0.5, the scale gives 1.01 / 1.0 * 0.5 = 0.505, and
// the result is 505. Near the end the result snaps to the length. Other values outside the line
// come back unclipped, so a caller cannot assume a result between 0 and the length.
double KorrigiereStation(double station, Fachobjekt const* abschnitt, Fachobjekt const* element,
                         GeoLinie const* linie, bool melden)
{
    // Without a carrier or a line there is nothing to scale against, so the station goes back in
    // its own unit, not converted to metres.
    if ((abschnitt == nullptr && element == nullptr) || linie == nullptr)
        return station;
    Fachobjekt const* traeger = abschnitt != nullptr ? abschnitt : element;
    // Road elements count in kilometres in any version, sections only from 1.009. Testing
    // `element` first means the version is asked only of a section that the guard above has shown
    // to be non-null.
    bool const km = element != nullptr || W::VersionAb(abschnitt, 1, 9);
    double const s0 = station;
    double laenge = 0.0;
    // -1 stays in place when no usable booked length was found, and it is the value the messages
    // then show.
    double buch = -1.0;
    double s = s0;
    // For zero or negative stations `laenge` stays 0. Station 0 therefore meets the snap test
    // below and returns 0, and a negative one is compared with the start of the line instead of
    // its end.
    if (s0 > 0.0) {
        laenge = linie->GibLaenge();
        // The drawn length is brought to the unit of the booked one, so that their quotient is a
        // pure scale factor.
        double const lu = km ? laenge / 1000.0 : laenge;
        AnyWert const* gebucht = W::LiesFalls(traeger, "Laenge");
        double b = 0.0;
        int ganz = 0;
        bool zahl = W::IstEineZahl(gebucht, b);
        // A length booked as an integer is accepted too; without this step such a carrier would go
        // unscaled.
        if (!zahl && W::IstEineGanzzahl(gebucht, ganz)) {
            b = ganz;
            zahl = true;
        }
        // A booked length of 0 (or one that is not finite) says nothing about
        // the scale: the station stays unscaled rather than infinite.
        if (zahl && b != 0.0 && std::isfinite(b)) {
            buch = b;
            s = lu / buch * s0;
        }
    }
    // The conversion to metres follows the scaling, because the booked length and the station
    // share the carrier's unit up to here.
    if (km)
        s *= 1000.0;
    double const vorSnap = s;
    // Reports on the carrier, in this order: the station as given, the metres before any snapping,
    // the drawn length, the difference of the two, and the booked length.
    auto melde = [&](char const* schluessel) {
        unsigned const stellen = km ? 3 : 0;
        traeger->Fehlermeldung(schluessel, M::kGeometrie, AlsText(s0, 0u, stellen, true).c_str(),
                               AlsText(vorSnap, 0u, stellen, true).c_str(), AlsText(laenge, 0u, stellen, true).c_str(),
                               AlsText(vorSnap - laenge).c_str(), AlsText(buch, 0u, stellen, true).c_str());
    };
    // Differences under a millimetre on either side of the end are absorbed without a message.
    // This must precede the next test, which would report the ones just above the length as
    // corrections.
    if (std::fabs(s - laenge) < 0.001)
        return laenge;
    // A slightly larger overshoot is also cut back to the length, but reported if `melden` is set.
    if (s > laenge && s - laenge < Umgebung::m_dTolerance) {
        if (melden)
            melde(M::kGeoStationKorrigiert);
        return laenge;
    }
    // What is left is only reported, never changed: negative stations, and overshoots that reach
    // the length accuracy of the line's reference system. A smaller overshoot passes silently.
    if (melden) {
        if (s0 < 0.0)
            melde(M::kGeoStationFalsch);
        else if (s - laenge >= Umgebung::GibLaengengenauigkeit(linie->GibKoordRefSys()))
            melde(M::kGeoStationFalsch);
    }
    return s;
}

namespace Geometrieregeln {

namespace {

// The piece a station refers to, and how the rule reports about it.
struct Stationsart {
    char const* kategorie;
    char const* relation;
    // Reported when the relation yields no usable carrier, which includes a carrier that is only a
    // symbol.
    char const* keinTraeger;
    // Extra text for the message that the carrier has no line.
    char const* ohneLinie;
    bool element; // the piece is a road element (kilometres)
};

// These four descriptions let two functions, one for points and one for partial lines, serve all
// four geometry rules. The relation and the `element` flag must agree, since the flag decides the
// unit and the name of the carrier's line.
constexpr Stationsart kStrassenpunkt{M::kPunkt, "auf_Abschnitt_oder_Ast", M::kGeoKeinAbschnittAst,
                                     M::kAusAbschnittenOderAestenPunkt, false};
constexpr Stationsart kStrassenelementpunkt{M::kPunkt, "auf_Strassenelement", M::kGeoKeinStrassenelement,
                                            M::kAusStrassenelementenLinie, true};
constexpr Stationsart kTeilabschnitt{M::kLinie, "auf_Abschnitt_oder_Ast", M::kGeoKeinAbschnittAst,
                                     M::kAusAbschnittenOderAesten, false};
constexpr Stationsart kTeilelement{M::kLinie, "auf_Strassenelement", M::kGeoKeinStrassenelement,
                                   M::kAusStrassenelementen, true};

// The carrier's line: "Liniengeometrie" of a UML-modelled road element, else
// "GeoLinie".
GeoLinie const* Traegerlinie(Fachobjekt const* traeger, bool element)
{
    char const* name = element && !W::IstExpress(traeger) ? "Liniengeometrie" : "GeoLinie";
    // A geometry of another kind than a line becomes null here, and both callers report that as a
    // missing geometry.
    return dynamic_cast<GeoLinie const*>(W::GibGeometrie(traeger, name));
}

// Passes the carrier in just one of the two slots, since a non-null element alone makes
// KorrigiereStation count in kilometres. Messages are always switched on.
double Korrigiere(double station, Fachobjekt const* traeger, bool element, GeoLinie const* linie)
{
    return element ? KorrigiereStation(station, nullptr, traeger, linie, true)
                   : KorrigiereStation(station, traeger, nullptr, linie, true);
}

// Checks carrier, line and station in that order and stops at the first one missing, so a single
// message names the cause. On success release() hands the new point to the caller.
Geometrie* PunktAnStation(Fachobjekt const* objekt, Datum const& datum, Stationsart const& art)
{
    AnyWert const* wert = W::Lies(objekt, art.relation);
    if (!W::SindBezuege(wert)) {
        objekt->Fehlermeldung(art.keinTraeger, art.kategorie);
        return nullptr;
    }
    Fachobjekt* traeger = nullptr;
    // The relation may name several carriers; the first one valid at the date wins and later valid
    // ones are ignored.
    for (Fachobjekt* t : W::Objekte(wert))
        if (W::IstGueltig(t, datum)) {
            traeger = t;
            break;
        }
    if (traeger == nullptr || traeger->GibObjektart()->IstSymbol()) {
        objekt->Fehlermeldung(art.keinTraeger, art.kategorie);
        return nullptr;
    }
    FixMe fix(traeger);
    GeoLinie const* linie = Traegerlinie(traeger, art.element);
    if (linie == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, art.kategorie, art.ohneLinie);
        return nullptr;
    }
    double station = 0.0;
    if (!W::IstEineZahl(W::Lies(objekt, "Station"), station)) {
        objekt->Fehlermeldung(M::kGeoKeineStation, art.kategorie);
        return nullptr;
    }
    Eigen<GeoPunkt> ergebnis(GeoPunkt::Erzeuge());
    // Holds the "unknown" text until the correction has succeeded. If the correction itself
    // throws, the message shows that text; if the line fails to deliver the point, it shows the
    // corrected station.
    Text stationstext(M::kStationUnbekannt);
    try {
        double const s = Korrigiere(station, traeger, art.element, linie);
        stationstext = Text(" (") + AlsText(s, 0u, 0xFFFFFFFFu, true) + Text("m)");
        ergebnis->HaengeAn(linie->GibPunktPerBogenlaenge(s), false, false);
    } catch (Ausnahme const& fehler) {
        // Road elements get a fixed text, while sections and branches pass on the exception's own
        // text and the station.
        if (art.element)
            objekt->Fehlermeldung(M::kGeoStationFehler, M::kGeometrie, M::kFehlerhafteStationsangabe, "");
        else
            objekt->Fehlermeldung(M::kGeoStationFehler, M::kGeometrie, fehler.GibMeldungstext().c_str(),
                                  stationstext.c_str());
        return nullptr;
    }
    return ergebnis.release();
}

// The station of an end of a partial line: from 2.020 the object's own,
// before that the "Station" of the referenced point.
std::optional<double> Endstation(Fachobjekt const* objekt, char const* eigen, char const* punkt,
                                 char const* keinPunkt, char const* fehlt, char const* kategorie)
{
    double station = 0.0;
    if (W::VersionAb(objekt, 2, 20)) {
        if (W::IstEineZahl(W::Lies(objekt, eigen), station))
            return station;
        // A missing own station is reported with the same message as a missing point in older
        // versions.
        objekt->Fehlermeldung(keinPunkt, kategorie);
        return std::nullopt;
    }
    AnyWert const* wert = W::Lies(objekt, punkt);
    // More than one referenced point, like none at all, counts as no point.
    Fachobjekt* p = W::IstEinBezug(wert) ? W::ErstesObjekt(wert) : nullptr;
    if (p == nullptr) {
        objekt->Fehlermeldung(keinPunkt, kategorie);
        return std::nullopt;
    }
    FixMe fix(p);
    if (W::IstEineZahl(W::Lies(p, "Station"), station))
        return station;
    // The point exists but has no station. The message still goes to the partial object, with
    // `fehlt` telling which end is concerned.
    objekt->Fehlermeldung(M::kGeoStationFehler, M::kGeometrie, fehlt, "");
    return std::nullopt;
}

// " Benutzt in A, B": the type names of the objects that use the partial line.
Text Benutzung(Fachobjekt const* objekt)
{
    Text text;
    try {
        AnyWert const* wert = W::Lies(objekt, "zu_Streckenobjekt");
        for (Fachobjekt* o : W::Objekte(wert)) {
            Text const name = o->GibObjektartname();
            // A name already in the text is skipped, so three users of one type are listed once.
            if (text.find(name) != Text::npos)
                continue;
            text += Text(text.size() == 0 ? M::kBenutztIn : ", ") + name;
        }
    } catch (Ausnahme const&) {
        // What was built so far is the usage text.
    }
    return text;
}

// Unlike PunktAnStation this accepts only a single carrier reference, and a carrier not valid at
// the date gets a message of its own.
Geometrie* LinieZwischenStationen(Fachobjekt const* objekt, Datum const& datum, Stationsart const& art,
                                  char const* anfangPunkt, char const* endPunkt)
{
    AnyWert const* wert = W::Lies(objekt, art.relation);
    Fachobjekt* traeger = W::IstEinBezug(wert) ? W::ErstesObjekt(wert) : nullptr;
    if (traeger == nullptr || traeger->GibObjektart()->IstSymbol()) {
        objekt->Fehlermeldung(art.keinTraeger, art.kategorie);
        return nullptr;
    }
    FixMe fix(traeger);
    if (!W::IstGueltig(traeger, datum)) {
        objekt->Fehlermeldung(M::kGeoNichtVorhanden, art.kategorie);
        return nullptr;
    }
    std::optional<double> const von =
        Endstation(objekt, "Station_von", anfangPunkt, M::kGeoKeinStartpunkt, M::kStation1Fehlt, art.kategorie);
    // The end station is read only once the start is known, so at most one of the two is reported
    // missing.
    if (!von)
        return nullptr;
    std::optional<double> const bis =
        Endstation(objekt, "Station_bis", endPunkt, M::kGeoKeinEndpunkt, M::kStation2Fehlt, art.kategorie);
    if (!bis)
        return nullptr;
    GeoLinie const* linie = Traegerlinie(traeger, art.element);
    if (linie == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, art.kategorie, art.ohneLinie);
        return nullptr;
    }
    // Declared outside the try block because it is returned after a caught failure as well: null
    // if the creation threw, otherwise the line as far as it was built.
    Eigen<GeoLinie> ergebnis;
    try {
        ergebnis.reset(GeoLinie::Erzeuge());
        double const a = Korrigiere(*von, traeger, art.element, linie);
        double const e = Korrigiere(*bis, traeger, art.element, linie);
        ergebnis->HaengeAn(linie->GibTeilgeometrieZwischen(a, e), false, false);
    } catch (Ausnahme const& fehler) {
        // The usage text is gathered only on failure, to show which objects depend on this partial
        // line.
        objekt->Fehlermeldung(M::kGeoStationFehler, M::kGeometrie, fehler.GibMeldungstext().c_str(),
                              Benutzung(objekt).c_str());
    }
    return ergebnis.release();
}

} // namespace

// `datum` is dereferenced unchecked here and in the three functions below, so it must not be null.
Geometrie* ErzeugePunktStrassenpunkt(Fachobjekt const* objekt, Datum const* datum)
{
    return PunktAnStation(objekt, *datum, kStrassenpunkt);
}

Geometrie* ErzeugePunktStrassenelementpunkt(Fachobjekt const* objekt, Datum const* datum)
{
    return PunktAnStation(objekt, *datum, kStrassenelementpunkt);
}

Geometrie* ErzeugeLinieTeilabschnitt(Fachobjekt const* objekt, Datum const* datum)
{
    // The two point relations matter only before version 2.020; later objects carry both stations
    // themselves.
    return LinieZwischenStationen(objekt, *datum, kTeilabschnitt, "beginnt_bei_SP", "endet_bei_SP");
}

Geometrie* ErzeugeLinieTeilelement(Fachobjekt const* objekt, Datum const* datum)
{
    return LinieZwischenStationen(objekt, *datum, kTeilelement, "beginnt_bei_Strassenelempkt",
                                  "endet_bei_Strassenelempkt");
}

} // namespace Geometrieregeln

} // namespace Verdil
