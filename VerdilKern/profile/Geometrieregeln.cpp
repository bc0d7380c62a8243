// The geometry rule set as a whole: its registration table, the related-objects
// rules, geometry release and the small rules that need no family of their own.

#include "profile/GeometrieregelnIntern.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "GeoFlaeche.h"
#include "GeoPunkt.h"
#include "GeoVolumen.h"
#include "BoundingBox.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"
#include "profile/Regelzugang.h"
#include "schema/Regelsatz.h"

namespace Verdil {

namespace Geometrieregeln {

// Claims the object for the running traversal: true means the caller should go on with it, false
// that it was handled before. The rules below call this first, so a relation that leads back to an
// object already handled ends there instead of going round again.
bool Besuche(Fachobjekt const* objekt, Menge<PasIdentifizierer>* besucht)
{
    // Without a set nothing is remembered, and the same object is accepted on every call.
    if (besucht == nullptr)
        return true;
    // The set holds handles, not addresses, because the store may swap an object out and its
    // address may later be another object's. The first insertion of an object gives true, a second
    // one leaves the set as it is and gives false.
    return besucht->insert(PasIdentifizierer(objekt)).second;
}

// Follows one relation of the object as it stands at the date and passes box, date and visited set
// on to each related object. It does not mark the object itself as visited; the calling rule has
// to do that once beforehand, which lets several relations of one object be followed in turn.
void FolgeMenge(Fachobjekt* objekt, char const* relation, BoundingBox& box, Datum const& datum,
                Menge<PasIdentifizierer>* besucht)
{
    // Both results start out as "nothing found", so the test after the query reads defined values
    // whatever the query leaves untouched.
    AnyType const* wert = nullptr;
    bool gesetzt = false;
    Fachobjekt::E_Eigenschaft(objekt, Text(relation), wert, gesetzt, datum, datum);
    // Only an unordered, multi-valued reference passes. A relation that is unset, holds something
    // other than objects, has a single value or is an ordered list adds nothing, and no error is
    // raised. The null test has to stand before the calls on the value.
    if (!gesetzt || wert == nullptr || wert->GibTyp() != typ_fachobjekt || !(wert->IstMehrwertig() && !wert->IstGeordnet()))
        return;
    for (Fachobjekt* bezogen : Regelwerte::Objekte(wert))
        Regelzugang::BoundingBoxErfragen(bezogen, box, datum, besucht);
}

namespace {

// The family of related-objects rules that follow set relations in turn.
template <char const*... relationen>
void Folge(Fachobjekt* objekt, BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    // The object is claimed once for the whole list of relations, not once per relation; a claim
    // inside the fold would be refused from the second relation on. The null test comes first so
    // that no null handle gets into the set. The fold then follows the relations from left to
    // right.
    if (objekt == nullptr || !Besuche(objekt, besucht))
        return;
    (FolgeMenge(objekt, relationen, box, datum, besucht), ...);
}

// The names handed to Folge must be named arrays: a string literal is not allowed as a template
// argument, whereas the address of an array with static storage is.
constexpr char kHatPunkte[] = "hat_Punkte";
constexpr char kGehoertZuTrasse[] = "gehoert_zu_Trasse";
constexpr char kGehoertZuAchse[] = "gehoert_zu_Achse";
constexpr char kGehoertZuLaengsschnittlinie[] = "gehoert_zu_Laengsschnittlinie";
constexpr char kHatFlaeche[] = "hat_Flaeche";
constexpr char kStelltLinienobjektDar[] = "stellt_Linienobjekt_dar";
constexpr char kStelltFlaechenobjektDar[] = "stellt_Flaechenobjekt_dar";
constexpr char kErsteFlaecheIn[] = "erste_Flaeche_in";
constexpr char kZweiteFlaecheIn[] = "zweite_Flaeche_in";
constexpr char kStelltPunktobjektDar[] = "stellt_Punktobjekt_dar";
constexpr char kBeginnVonLinienelement[] = "Beginn_von_Linienelement";
constexpr char kEndeVonLinienelement[] = "Ende_von_Linienelement";
constexpr char kZwischenpunktVonKreisbogen[] = "Zwischenpunkt_von_Kreisbogen";
constexpr char kStuetzpunktInSpline[] = "Stuetzpunkt_in_Spline";

// A coordinate value of this size in an axis means "no value".
constexpr double kKeinWert = -99999999.0;

// Widens the box by the easting and northing; its systems stay.
void Erweitere(BoundingBox& box, double x, double y)
{
    // The comparison is exact, which works because the marker is a whole number that a double
    // holds without rounding. A value that has been converted or shifted on the way would no
    // longer be recognised and would count as a real coordinate.
    bool const mitX = x != kKeinWert;
    bool const mitY = y != kKeinWert;
    if (!mitX && !mitY)
        return;
    if (!mitX || !mitY) {
        // One axis alone can only widen a box that already has an extent.
        if (!box.IstGueltig())
            return;
        // The missing axis borrows the lower edge of the box, a value already inside it, so only
        // the other axis can grow. With a box of x 10 to 20 and y 5 to 8, a call with no x and y =
        // 12 adds the point (10, 12): x stays 10 to 20, y becomes 5 to 12.
        if (!mitX)
            x = box.GibMinX();
        else
            y = box.GibMinY();
    }
    // The point is added as a box without extent that carries the reference systems of the target
    // box. The values are taken as they are; nothing is converted here, so they must already be in
    // that system.
    box += BoundingBox(x, y, x, y, box.GibKoordRefSys(), box.GibHoehensystem());
}

} // namespace

// Stands in the table for types whose related objects add nothing to the box. With it the
// reference column of each row holds a callable function, unlike the geometry columns, where null
// is usual. It leaves the visited set alone too.
void LeereBezugsregel(Fachobjekt*, BoundingBox&, Datum const&, Menge<PasIdentifizierer>*)
{
}

void BezugDreieck(Fachobjekt* objekt, BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    // The triangle's points are a list: the one relation of the family that is
    // not a set.
    if (objekt == nullptr || !Besuche(objekt, besucht))
        return;
    AnyType const* wert = nullptr;
    bool gesetzt = false;
    Fachobjekt::E_Eigenschaft(objekt, Text(kHatPunkte), wert, gesetzt, datum, datum);
    // The reverse of the test in FolgeMenge: here the value must be ordered, and an unordered set
    // of points is passed over.
    if (!gesetzt || wert == nullptr || wert->GibTyp() != typ_fachobjekt || !wert->IstGeordnet())
        return;
    for (Fachobjekt* punkt : Regelwerte::Objekte(wert))
        Regelzugang::BoundingBoxErfragen(punkt, box, datum, besucht);
}

// This rule and the six after it differ only in the relation names they give to Folge. Null
// objects and repeated visits are dealt with there, so none of them checks its arguments.
void BezugAchse(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kGehoertZuTrasse>(o, b, d, v);
}

void BezugAchselement(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kGehoertZuAchse>(o, b, d, v);
}

void BezugLaengsschnitt(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kGehoertZuTrasse>(o, b, d, v);
}

void BezugLSKoor(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kGehoertZuLaengsschnittlinie>(o, b, d, v);
}

void BezugVolumen(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kHatFlaeche>(o, b, d, v);
}

void BezugLinie(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kStelltLinienobjektDar>(o, b, d, v);
}

// All three relations are followed under a single visit, and each is judged on its own. If the
// first is unset and the third holds two objects, the first step simply returns and the third
// still asks both objects.
void BezugFlaeche(Fachobjekt* o, BoundingBox& b, Datum const& d, Menge<PasIdentifizierer>* v)
{
    Folge<kStelltFlaechenobjektDar, kErsteFlaecheIn, kZweiteFlaecheIn>(o, b, d, v);
}

// Takes the object's own coordinate and follows no relation, so a traversal ends here. The date is
// part of the common signature but has no influence. If no coordinate can be read, the box stays
// as it was.
void BezugDirectPosition(Fachobjekt* objekt, BoundingBox& box, Datum const&, Menge<PasIdentifizierer>* besucht)
{
    if (objekt == nullptr || !Besuche(objekt, besucht))
        return;
    Koordinate koordinate;
    if (Regelzugang::LiesKoordinate(objekt, koordinate))
        Erweitere(box, koordinate.X(), koordinate.Y());
}

// Uses the point's own position where there is one, held either as objects or directly as
// coordinates, and turns to the related objects only where there is none.
void BezugPunkt(Fachobjekt* objekt, BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    if (objekt == nullptr || !Besuche(objekt, besucht))
        return;
    // The position is read without the date; the date matters only for the relations followed at
    // the end.
    AnyType const* lage = objekt->Gib(Text("hat_Lage"));
    if (lage->GibTyp() == typ_fachobjekt && lage->GibAnzahl() > 0) {
        // The coordinates are read straight from the position objects, without going through their
        // own rule, so these objects are not entered in the visited set.
        for (Fachobjekt* position : Regelwerte::Objekte(lage)) {
            Koordinate koordinate;
            if (Regelzugang::LiesKoordinate(position, koordinate))
                Erweitere(box, koordinate.X(), koordinate.Y());
        }
        // Having position objects decides the matter, even if none of them yielded a coordinate:
        // the relations below are then not asked. An empty position, by contrast, fails the count
        // test and does reach them.
        return;
    }
    if (lage->GibTyp() == typ_koordinate && lage->GibAnzahl() > 0) {
        AnyType::AnyEnumerator<Koordinate>* e = lage->GibEnumerator<Koordinate>();
        // The enumerator is handed to this guard, and nothing else in the block disposes of it.
        // The guard therefore has to be set up before the loop and last until the return.
        ObjektFreigabe freigabe(e);
        for (; !e->IstBeendet(); ++*e) {
            Koordinate const k = e->GibWert();
            Erweitere(box, k.X(), k.Y());
        }
        return;
    }
    // FolgeMenge is called directly here. Folge would try to claim the object again, be refused
    // because the start of this rule has already entered it in the set, and follow nothing.
    for (char const* relation : {kStelltPunktobjektDar, kBeginnVonLinienelement, kEndeVonLinienelement,
                                 kZwischenpunktVonKreisbogen, kStuetzpunktInSpline})
        FolgeMenge(objekt, relation, box, datum, besucht);
}

// Builds one geometry from the lines an ordered relation refers to. The relation is read without
// the date, which only goes into the arranging step. The result is null both when the relation is
// not a list of references and when the arranging sets nothing.
Geometrie* OrdneLinien(Fachobjekt const* objekt, char const* relation, Datum const& datum)
{
    AnyType const* elemente = Regelwerte::Lies(objekt, relation);
    // Has to come before the enumerator is fetched, since that is requested for object references
    // and the sequence is meaningful only for an ordered list.
    if (!Regelwerte::SindGeordneteBezuege(elemente))
        return nullptr;
    Geometrie* ergebnis = nullptr;
    AnyType::AnyEnumerator<Fachobjekt*>* e = elemente->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(e);
    Regelzugang::LinienGeometrienAnordnen(datum, e, ergebnis);
    return ergebnis;
}

// Fills a column for a type that has a rule of that kind but no geometry to give, such as the line
// of "Deckenbuch". A null column, in contrast, means that no rule is registered.
Geometrie* KeineGeometrie(Fachobjekt const*, Datum const*)
{
    return nullptr;
}

// This and the three functions after it adapt the creating functions to the signature of the
// table: the table's rules get the date as a pointer, the creating functions want a reference. The
// date is dereferenced unchecked, so it must not be null.
Geometrie* DargestellterPunkt(Fachobjekt const* objekt, Datum const* datum)
{
    return ErzeugeDargestelltenPunkt(objekt, *datum, nullptr);
}

Geometrie* DargestellteLinie(Fachobjekt const* objekt, Datum const* datum)
{
    return ErzeugeDargestellteLinie(objekt, *datum, nullptr);
}

Geometrie* DargestellteFlaeche(Fachobjekt const* objekt, Datum const* datum)
{
    return ErzeugeDargestellteFlaeche(objekt, *datum, nullptr);
}

Geometrie* DargestelltesVolumen(Fachobjekt const* objekt, Datum const* datum)
{
    return ErzeugeDargestelltesVolumen(objekt, *datum, nullptr);
}

// Chooses by the object's version: where VersionAb denies 1, 12, the object is treated like a
// "Strassenpunkt" and gets its point by that rule; otherwise the point comes from the rule that
// "Durchlass" and "Teilbauwerk" use as well.
Geometrie* ErzeugePunktNullpunktsort(Fachobjekt const* objekt, Datum const* datum)
{
    if (!Regelwerte::VersionAb(objekt, 1, 12))
        return ErzeugePunktStrassenpunkt(objekt, datum);
    return UebernimmPunktBeiStrassenpunkt(objekt, datum);
}

namespace {

// One row of the rule set. The rows are filled by position and the four geometry columns share one
// type, so a rule put in the wrong column still compiles. A null column means no rule of that
// kind; a type may have several, as "Durchlass" has a point and a line rule.
struct Eintrag {
    char const* objektart;
    Bezug bezug;
    Regel punkt;
    Regel linie;
    Regel flaeche;
    Regel volumen;
};

// Shared by the rows of several "Zaehlstelle" types. It yields no line, because the function it
// calls returns null on every path; what remains is that function's validity message.
Geometrie* Zaehlstelle(Fachobjekt const* objekt, Datum const* datum)
{
    return ErzeugeLinieZaehlstelle(objekt, datum);
}

// The registration order is the table's order.
Eintrag const kTabelle[] = {
    {"Dreieck", &BezugDreieck, nullptr, &LinieDreieck, nullptr, nullptr},
    {"Gebaeude", &LeereBezugsregel, nullptr, nullptr, &DargestellteFlaeche, nullptr},
    {"Trasse", &LeereBezugsregel, nullptr, &LinieTrasse, nullptr, nullptr},
    {"Achse", &BezugAchse, nullptr, &LinieAchse, nullptr, nullptr},
    {"Achselement", &BezugAchselement, nullptr, &LinieAchselement, nullptr, nullptr},
    {"Kreuzungs_o_Einmuendungsplang", &LeereBezugsregel, &PunktKreuzungsplan, nullptr, nullptr, nullptr},
    {"Laengsschnitt", &BezugLaengsschnitt, nullptr, &LinieLaengsschnitt, nullptr, nullptr},
    {"Laengsschnittlinie", &LeereBezugsregel, nullptr, &LinieLaengsschnittlinie, nullptr, nullptr},
    {"LS_Koor", &BezugLSKoor, &PunktLSKoor, nullptr, nullptr, nullptr},
    {"Deckenbuch", &LeereBezugsregel, nullptr, &KeineGeometrie, nullptr, nullptr},
    {"direct_position", &BezugDirectPosition, &PunktDirectPosition, nullptr, nullptr, nullptr},
    {"Punktobjekt_Modell", &LeereBezugsregel, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"Linienobjekt_Modell", &LeereBezugsregel, nullptr, &DargestellteLinie, nullptr, nullptr},
    {"Flaechenobjekt_Modell", &LeereBezugsregel, nullptr, nullptr, &DargestellteFlaeche, nullptr},
    {"Volumenobjekt_Modell", &LeereBezugsregel, nullptr, nullptr, nullptr, &DargestelltesVolumen},
    {"Volumen", &BezugVolumen, nullptr, nullptr, nullptr, &VolumenVolumen},
    {"Punkt", &BezugPunkt, &PunktPunkt, nullptr, nullptr, nullptr},
    {"Linie", &BezugLinie, nullptr, &LinieLinie, nullptr, nullptr},
    {"Flaechenelement", &LeereBezugsregel, nullptr, nullptr, &FlaecheFlaechenelement, nullptr},
    {"komplexe_Flaeche", &LeereBezugsregel, nullptr, nullptr, &FlaecheKomplex, nullptr},
    {"Flaeche", &BezugFlaeche, nullptr, nullptr, &KeineGeometrie, nullptr},
    {"Linienelement_Spline", &LeereBezugsregel, nullptr, &LinieSpline, nullptr, nullptr},
    {"gerades_Linienelement", &LeereBezugsregel, nullptr, &LinieGeradesElement, nullptr, nullptr},
    {"Kreisbogen", &LeereBezugsregel, nullptr, &LinieKreisbogen, nullptr, nullptr},
    {"Zaehlstelle", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    // The network-located types.
    {"manuelle_Zaehlstelle", &LeereBezugsregel, nullptr, &UebernimmLinieErfassungGesamtverkehr, nullptr, nullptr},
    {"manuelle_Zaehlstelle_SVZ", &LeereBezugsregel, &UebernimmPunktOertlicheZuordnung,
     &UebernimmLinieRaeumlGueltigkeitsbereich, nullptr, nullptr},
    {"automatische_Dauerzaehlstelle", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    {"abgeleitete_Dauerzaehlstelle", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    {"oertliche_Zuordnung", &LeereBezugsregel, &UebernimmPunktLiegtAufStrassenpunkt, nullptr, nullptr, nullptr},
    {"Schicht", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Querschnittstreifen", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Streifenbegrenzung", &LeereBezugsregel, nullptr, &DargestellteLinie, nullptr, nullptr},
    {"Fahrbahnlaengsneigung", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Fahrbahnquerneigung", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Durchlass", &LeereBezugsregel, &UebernimmPunktBeiStrassenpunkt, &ErzeugeLinieStreckenobjekt, nullptr,
     nullptr},
    {"Bauwerk", &LeereBezugsregel, &KeineGeometrie, nullptr, nullptr, nullptr},
    {"Teilbauwerk", &BezugsregelTeilbauwerk, &UebernimmPunktBeiStrassenpunkt, nullptr, nullptr, nullptr},
    {"Sachverhalt", &LeereBezugsregel, &UebernimmPunktBeiStrassenpunkt, &ErzeugeLinieStreckenobjekt, nullptr,
     nullptr},
    {"Bauwerk_Netzzuordnung", &LeereBezugsregel, &UebernimmPunktBeiStrassenpunkt, &ErzeugeLinieStreckenobjekt,
     nullptr, nullptr},
    {"Verwaltungsbezirk", &LeereBezugsregel, nullptr, nullptr, &DargestellteFlaeche, nullptr},
    {"Strasse", &LeereBezugsregel, nullptr, &ErzeugeLinieStrasse, nullptr, nullptr},
    {"Netzknoten", &LeereBezugsregel, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"Abschnitt_oder_Ast", &BezugsregelAbschnittOderAst, nullptr, &DargestellteLinie, nullptr, nullptr},
    {"Nullpunkt", &LeereBezugsregel, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"Nullpunktsort", &LeereBezugsregel, &ErzeugePunktNullpunktsort, nullptr, nullptr, nullptr},
    {"Strassenpunkt", &LeereBezugsregel, &ErzeugePunktStrassenpunkt, nullptr, nullptr, nullptr},
    {"GDF_Verbindungspunkt", &LeereBezugsregel, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"Punktobjekt_hist", &LeereBezugsregel, &UebernimmPunktBeiStrassenpunkt, nullptr, nullptr, nullptr},
    {"Punktobjekt", &LeereBezugsregel, &UebernimmPunktBeiStrassenpunkt, nullptr, nullptr, nullptr},
    {"Teilabschnitt_NB", &LeereBezugsregel, nullptr, &ErzeugeLinieTeilabschnitt, nullptr, nullptr},
    {"Netzbereich", &BezugsregelNetzbereich, nullptr, &ErzeugeLinieNetzbereich, nullptr, nullptr},
    {"Strecke", &LeereBezugsregel, nullptr, &ErzeugeLinieStrecke, nullptr, nullptr},
    {"Netzbereichskomponente", &BezugsregelNetzbereichskomponente, nullptr, nullptr, nullptr, nullptr},
    {"Bereichsobjekt_hist", &LeereBezugsregel, nullptr, &UebernimmLinieNetzbereich, nullptr, nullptr},
    {"Bereichsobjekt", &LeereBezugsregel, nullptr, &UebernimmLinieNetzbereich, nullptr, nullptr},
    {"Teilabschnitt", &LeereBezugsregel, nullptr, &ErzeugeLinieTeilabschnitt, nullptr, nullptr},
    {"Teilelement", &LeereBezugsregel, nullptr, &ErzeugeLinieTeilelement, nullptr, nullptr},
    {"Strassenelement", &LeereBezugsregel, nullptr, &DargestellteLinie, nullptr, nullptr},
    {"Streckenobjekt_hist", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Streckenobjekt", &LeereBezugsregel, nullptr, &ErzeugeLinieStreckenobjekt, nullptr, nullptr},
    {"Teilnetz", &LeereBezugsregel, nullptr, &ErzeugeLinieTeilnetz, nullptr, nullptr},
    {"Route", &LeereBezugsregel, nullptr, &ErzeugeLinieRoute, nullptr, nullptr},
    {"Verbindungspunkt", &BezugsregelVerbindungspunkt, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"manuelle_Zaehlstelle_AVZ", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    {"Verkehrslage", &LeereBezugsregel, nullptr, &KeineGeometrie, nullptr, nullptr},
    {"Verkehrsstau", &LeereBezugsregel, nullptr, &KeineGeometrie, nullptr, nullptr},
    {"Telematik_Zaehlstelle", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    {"sonstige_Zaehlstelle", &LeereBezugsregel, nullptr, &Zaehlstelle, nullptr, nullptr},
    {"Wassereinleitungspunkt", &LeereBezugsregel, &DargestellterPunkt, nullptr, nullptr, nullptr},
    {"Strassenelementpunkt", &LeereBezugsregel, &ErzeugePunktStrassenelementpunkt, nullptr, nullptr, nullptr},
};

// Ties the number of rows to a fixed figure, so a row added or lost stops the build until the
// figure is changed as well. It only counts: a misspelt or doubled type name passes.
static_assert(sizeof(kTabelle) / sizeof(kTabelle[0]) == 71, "the rule set covers 71 object types");

} // namespace

} // namespace Geometrieregeln

// Enters the whole table in the schema. The table consists of constant addresses and literals and
// is therefore ready before any dynamic initialiser runs, so this may be called from one. The
// result is true on every normal return and says nothing about single entries.
bool RegistriereGeometrieregeln()
{
    for (Geometrieregeln::Eintrag const& e : Geometrieregeln::kTabelle) {
        Schema::SetzeBezugsregel(e.objektart, e.bezug);
        // Null columns are passed on as they are. For "Netzbereichskomponente" all four are null,
        // so its reference rule is the only rule it brings.
        Schema::SetzeGeometrieregeln(e.objektart, e.punkt, e.linie, e.flaeche, e.volumen);
    }
    return true;
}

// A literal that lasts for the whole run; the caller must not free it. The number returned by the
// next function is a separate literal, and neither follows a change to the other.
char const* GibVersionGeometrieregeln()
{
    return "2011-01-13, VIAKAT 1.000-1.015";
}

char const* GibVersionsnummerGeometrieregeln()
{
    return "1.1.0";
}

// True only if all four conditions hold; a null object gives false before anything is read from
// it. m_bReferenzGeometrie overrides m_bGeometrieDelete: with both set the answer is false.
bool IstGeometriefreigabe(Fachobjekt const* objekt)
{
    return objekt != nullptr && Regelwerte::IstExpress(objekt) && !Umgebung::m_bReferenzGeometrie &&
        Umgebung::m_bGeometrieDelete;
}

// Never produces a line. Its one effect is to report an object that is not valid at the date.
Geometrie* ErzeugeLinieZaehlstelle(Fachobjekt const* objekt, Datum const* datum)
{
    // A null object is passed over without a message. The date is dereferenced only after that
    // test, so it must be given whenever there is an object.
    if (objekt != nullptr && !Regelwerte::IstGueltig(objekt, *datum))
        objekt->Fehlermeldung(Regelmeldung::kGeoUngueltig, Regelmeldung::kLinie);
    return nullptr;
}

} // namespace Verdil
