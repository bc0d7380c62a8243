/*
 * Supplies the texts for a long row of enumerations, with one constant table and one AlsText
 * overload per type. Where the values run on from 0, the table is a plain list whose position is
 * the value, and AusFolge reads it with the start value 0. Where they have gaps or begin below 0,
 * the table holds pairs of value and text for AusTabelle. The compiler picks the overload from the
 * enum type, so an enum converted to int beforehand no longer reaches its table. The last overload
 * builds on the others' scheme and adds a prefix for sets and lists.
 */
#include "Aufzaehlungstexte.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenTypen.h"
#include "Text.h"
#include "services/Aufzaehlungstabelle.h"

namespace Verdil {

using Aufzaehlungstabelle::AusFolge;
using Aufzaehlungstabelle::AusTabelle;
using Aufzaehlungstabelle::Eintrag;

namespace {

// Position is value, here and in the other plain lists: "verdilSchema" is 0 and "verdilBBox" is 6.
// New names belong at the end unless the enumeration is renumbered with them.
char const* const kImplizit[] = {
    "verdilSchema",     "verdilGeometrie", "verdilGeoPunkt", "verdilGeoLinie", "verdilGeoFlaeche",
    "verdilGeoVolumen", "verdilBBox",      "verdilSignatur", "verdilInternId", "verdilObjektNr",
    "verdilGeoAeste",   "verdilKennung",   "verdilFremdRef", "verdilUserAttr", "verdilFileName",
};

// Six names for the values 0 to 5.
char const* const kErweiterung[] = {
    "erweiterung_VIAKAT",        "erweiterung_dynamisches_Querprofil",
    "erweiterung_Bauabrechnung", "erweiterung_Pelmora",
    "erweiterung_GDF",           "erweiterung_Gesamt",
};

// Values 0 ("original") to 4 ("zombie").
char const* const kLocObjState[] = {"original", "veraendert", "gueltig", "markiert", "zombie"};

// Numbered differently from kGeoTyp: "Punkt" is 2 here because "alle" takes 1, while it is 1
// there. The two enumerations must not be exchanged by number.
char const* const kFbGeoTyp[] = {"ohne", "alle", "Punkt", "Linie", "Fläche", "Volumen", "Text"};

char const* const kAktion[] = {"Erzeugen", "Vernichten", "Setzen", "Hinzufuegen", "Loeschen"};

// The position isn't the version number: 2 stands for 1.3, 6 for 2, and 9 for 5.
char const* const kFbVersion[] = {
    "ohne Fachbedeutungen", "alle Fachbedeutungen", "Fachbedeutungen 1.3", "Fachbedeutungen 1.4",
    "Fachbedeutungen 1.5",  "Fachbedeutungen 1.6",  "Fachbedeutungen 2",   "Fachbedeutungen 3",
    "Fachbedeutungen 4",    "Fachbedeutungen 5",
};

// Names the kind of aggregation itself; the prefixes "Menge von" and "Liste von" are formed in the
// two-argument AlsText.
char const* const kAggreg[] = {"ohne", "Menge", "Liste"};

// Value 0 has no name. The null entry keeps its place, so that "TextEnumerator" stays at 1 and
// "EigenschaftEnumerator" at 12.
char const* const kEnumeratorTyp[] = {
    nullptr,
    "TextEnumerator",
    "VersionEnumerator",
    "SchemaEnumerator",
    "ExportEnumerator",
    "FachobjektEnumerator",
    "AnyEnumerator",
    "ObjektartEnumerator",
    "GeometrieEnumerator",
    "AnyEnumerator(Geometrie)",
    "Profil::ObjektartEnumerator",
    "ProfilEnumerator",
    "EigenschaftEnumerator",
};

// Values 0 and 1.
char const* const kModellierung[] = {"EXPRESS", "UML"};

char const* const kKodierung[] = {"ISOLATIN1", "UTF8", "WINDOWS1252"};

// Six orders of sorting for the values 0 to 5; "ohne" at 0 is the unsorted case.
char const* const kSort[] = {"ohne",         "alphanumerisch", "numerisch",
                             "klassenweise", "normiert",       "chronologisch"};

// Pairs instead of a list because the values double from 1 to 8. Numbers in between, such as 3,
// have no row.
Eintrag const kBedingungsTyp[] = {
    {0, "ohne"}, {1, "exklusiv oder"}, {2, "oder"}, {4, "und"}, {8, "nicht"},
};

// The six null entries hold the values 14 to 19, which have no text. Without them
// "Schlüsseltabelle" would slip from 20 to 14, and the names after it, up to
// "LineLocationReference" at 34, would move with it.
char const* const kTypKategorie[] = {
    "Objektart",
    "Ganz",
    "Reell",
    "ReellFixiert",
    "Text",
    "TextLaenge",
    "TextFixiert",
    "Abgeleitet",
    "Logisch",
    "Binaer",
    "Koordinate",
    "Geometrie",
    "GanzLang",
    "ReellEinfach",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Schlüsseltabelle",
    "Aufzählung",
    "konzeptionelle Objektart",
    "Datum",
    "Uhrzeit",
    "GeoPunkt",
    "GeoLinie",
    "GeoFlaeche",
    "GeoVolumen",
    "MultiGeoPunkt",
    "MultiGeoLinie",
    "MultiGeoFlaeche",
    "MultiGeoVolumen",
    "PointLocationReference",
    "LineLocationReference",
};

// The same two texts name the values of the setting "Geometrieformat".
char const* const kGeoFormat[] = {"VIAKAT", "Kompakt"};

// "Rechteck" at 4 sits between "Fläche" and "Volumen", so "Volumen" is 5.
char const* const kGeoTyp[] = {"Ohne", "Punkt", "Linie", "Fläche", "Rechteck", "Volumen"};

// Values 0 ("keine") to 4 ("Spline").
char const* const kLinientyp[] = {"keine", "Gerade", "Kreisbogen", "Klothoide", "Spline"};

// The values 1 to 16 follow the official German state keys, for example 5 for Nordrhein-Westfalen
// and 9 for Bayern, so this order must not be sorted. Around them lie 0 for all states, 17 for
// none and 18 for the Autobahn.
char const* const kBundesland[] = {
    "alle Bundesländer",
    "Schleswig-Holstein",
    "Hamburg",
    "Niedersachsen",
    "Bremen",
    "Nordrhein-Westfalen",
    "Hessen",
    "Rheinland-Pfalz",
    "Baden-Württemberg",
    "Bayern",
    "Saarland",
    "Berlin",
    "Brandenburg",
    "Mecklenburg-Vorpommern",
    "Sachsen",
    "Sachsen-Anhalt",
    "Thüringen",
    "ohne",
    "Autobahn",
};

char const* const kFortTyp[] = {"start", "schritt", "ende"};

char const* const kProtokollTyp[] = {"meldungen", "aufrufe", "statistiken", "statuszeilen"};

// Pairs, since the values start at -1 and leave out 1 and 3; a list counted from 0 could not hold
// the first row.
Eintrag const kMeldTyp[] = {
    {-1, "abbruch"}, {0, "fehler"},  {2, "warnung"},   {4, "info"},
    {5, "debug"},    {6, "logging"}, {7, "statistik"},
};

// The null entry at 3 has no text and keeps "originating_system" at 4.
char const* const kMetadaten[] = {
    "description",        "author",        "organization",       nullptr,
    "originating_system", "authorization", "schema_identifiers", "preprocessor_version",
    "time_stamp",
};

char const* const kRootTag[] = {"viakat", "feature"};

// The first two texts carry no leading "e", the other four do; whoever compares against them needs
// the exact spelling.
char const* const kModelleigenschaft[] = {
    "XmlNamespace",
    "XmlNamespacePrefix",
    "eXmlUri",
    "eXmlMetadataElementName",
    "eXmlLocalSchemaLocation",
    "eXmlPublicSchemaLocation",
};

// Names of enumerations as texts, independent of the C++ type names: the type eFbGeoTyp appears as
// "tFbGeoTyp" and eKodierung as "eEKodierung". Renaming a type therefore changes nothing here. The
// null entries hold 18 and 19, so that "eElementtyp" stays at 20.
char const* const kAufzaehlungen[] = {
    "eAufzaehlungen", "eGeoFormat", "eGeoTyp",       "eLinientyp",      "eKoordRefSys",   "eMeldTyp",
    "eAusnTyp",       "eFortTyp",   "eProtokollTyp", "eBundesland",     "eEinheitTyp",    "eMetadaten",
    "eRootTag",       "eImplizit",  "eErweiterung",  "eLocObjState",    "tFbGeoTyp",      "eAktion",
    nullptr,          nullptr,      "eElementtyp",   "eEnumeratorTyp",  "eEKodierung",    "eTypkennzeichner",
    "eEinstellung",   "eTyp",       "eSort",         "eXmlEigenschaft", "eBedingungsTyp",
};

// Value 0 has no name; the element names take 1 to 9.
char const* const kElementtyp[] = {
    nullptr,
    "objectElement",
    "keyValueElement",
    "collectionElement",
    "metaDataElement",
    "svcExcRepElement",
    "svcExcElement",
    "svcExcCodeElement",
    "wfsFeatureCollection",
    "gmlFeatureMember",
};

// Values 0 ("Basistyp") to 5 ("Typkategorie").
char const* const kTypkennzeichner[] = {
    "Basistyp", "Dezimalstellen", "MaxLaenge", "HatFesteLaenge", "Masseinheit", "Typkategorie",
};

} // namespace

// The pattern for the overloads below: the table, the value of its first entry, and the value
// sought. The 0 must agree with the first enumerator, otherwise the texts are shifted.
Text AlsText(eImplizit e)
{
    return AusFolge(kImplizit, 0, e);
}
Text AlsText(eErweiterung e)
{
    return AusFolge(kErweiterung, 0, e);
}
Text AlsText(eLocObjState e)
{
    return AusFolge(kLocObjState, 0, e);
}
Text AlsText(eFbGeoTyp e)
{
    return AusFolge(kFbGeoTyp, 0, e);
}
Text AlsText(eAktion e)
{
    return AusFolge(kAktion, 0, e);
}
Text AlsText(eFbVersion e)
{
    return AusFolge(kFbVersion, 0, e);
}
Text AlsText(eAggreg e)
{
    return AusFolge(kAggreg, 0, e);
}
Text AlsText(eEnumeratorTyp e)
{
    return AusFolge(kEnumeratorTyp, 0, e);
}
Text AlsText(eModellierung e)
{
    return AusFolge(kModellierung, 0, e);
}
Text AlsText(eKodierung e)
{
    return AusFolge(kKodierung, 0, e);
}
Text AlsText(eSort e)
{
    return AusFolge(kSort, 0, e);
}
// Looked up by value, not by position: 8 finds "nicht" although it is the fifth row.
Text AlsText(eBedingungsTyp e)
{
    return AusTabelle(kBedingungsTyp, e);
}
Text AlsText(eTypKategorie e)
{
    return AusFolge(kTypKategorie, 0, e);
}
Text AlsText(eGeoFormat e)
{
    return AusFolge(kGeoFormat, 0, e);
}
Text AlsText(eGeoTyp e)
{
    return AusFolge(kGeoTyp, 0, e);
}
Text AlsText(eLinientyp e)
{
    return AusFolge(kLinientyp, 0, e);
}
Text AlsText(eBundesland e)
{
    return AusFolge(kBundesland, 0, e);
}
Text AlsText(eFortTyp e)
{
    return AusFolge(kFortTyp, 0, e);
}
Text AlsText(eProtokollTyp e)
{
    return AusFolge(kProtokollTyp, 0, e);
}
// Needs the lookup by value because "abbruch" is -1.
Text AlsText(eMeldTyp e)
{
    return AusTabelle(kMeldTyp, e);
}
Text AlsText(eMetadaten e)
{
    return AusFolge(kMetadaten, 0, e);
}
Text AlsText(eRootTag e)
{
    return AusFolge(kRootTag, 0, e);
}
Text AlsText(eModelleigenschaft e)
{
    return AusFolge(kModelleigenschaft, 0, e);
}
Text AlsText(eAufzaehlungen e)
{
    return AusFolge(kAufzaehlungen, 0, e);
}
Text AlsText(eElementtyp e)
{
    return AusFolge(kElementtyp, 0, e);
}
Text AlsText(eTypkennzeichner e)
{
    return AusFolge(kTypkennzeichner, 0, e);
}

// Describes a type together with its aggregation: a type with the text X becomes "Menge von X" or
// "Liste von X". The type's own text comes from the overload with one argument.
Text AlsText(eTyp typ, eAggreg aggregation)
{
    switch (aggregation) {
    case agg_menge:
        return Text("Menge von ") + AlsText(typ);
    case agg_liste:
        return Text("Liste von ") + AlsText(typ);
    // Covers the type without aggregation and also values outside the enumeration, which are thus
    // shown without a prefix.
    default:
        return AlsText(typ);
    }
}

} // namespace Verdil
