#pragma once
// Display texts of the kernel's enumerations, the small tables of the coordinate
// reference systems that sit beside their texts, and the conversion factors
// between units. Every AlsText returns a new Text of the process-wide kind, from
// Windows-1252 texts; a value without a text gives "<unbekannt>".

namespace Verdil {

class Text;

// Declared only: each enumeration's header (Aufzaehlungen*.h) defines it, and a
// caller includes the one whose values it names; so a change to one enumeration
// does not rebuild every user of these texts.
enum eMeldTyp : int;
enum eProtokollTyp : int;
enum eFortTyp : int;
enum eKodierung : int;
enum eTyp : int;
enum eAggreg : int;
enum eKoordRefSys : int;
enum eBundesland : int;
enum eFbGeoTyp : int;
enum eFbVersion : int;
enum eErweiterung : int;
enum eLocObjState : int;
enum eAktion : int;
enum eSort : int;
enum eBedingungsTyp : int;
enum eMetadaten : int;
enum eRootTag : int;
enum eModelleigenschaft : int;
enum eElementtyp : int;
enum eEnumeratorTyp : int;
enum eEinstellung : int;
enum eAufzaehlungen : int;
enum eGeoFormat : int;
enum eModellierung : int;
enum eTypkennzeichner : int;
enum eTypKategorie : int;
enum eImplizit : int;
enum eEinheitTyp : int;
enum eGeoTyp : int;
enum eLinientyp : int;

// The text of a value without one.
Text const& GibUnbekanntText();

// The names of the numbered settings, as the environment's messages use them.
Text AlsText(eEinstellung e);
// The element type's name, e.g. "Integer", "Fläche".
Text AlsText(eTyp e);
// The display name of a reference or height system, e.g.
// "Gauß-Krüger Streifen 3 (DHDN)" or "DE_DHDN_3GK2_BE200".
Text AlsText(eKoordRefSys e);

Text AlsText(eImplizit e);
Text AlsText(eErweiterung e);
Text AlsText(eLocObjState e);
Text AlsText(eFbGeoTyp e);
Text AlsText(eAktion e);
Text AlsText(eFbVersion e);
Text AlsText(eAggreg e);
Text AlsText(eEnumeratorTyp e);
Text AlsText(eModellierung e);
Text AlsText(eKodierung e);
Text AlsText(eSort e);
Text AlsText(eBedingungsTyp e);
Text AlsText(eTypKategorie e);
Text AlsText(eGeoFormat e);
Text AlsText(eGeoTyp e);
Text AlsText(eLinientyp e);
Text AlsText(eBundesland e);
Text AlsText(eFortTyp e);
Text AlsText(eProtokollTyp e);
Text AlsText(eMeldTyp e);
Text AlsText(eMetadaten e);
Text AlsText(eRootTag e);
Text AlsText(eModelleigenschaft e);
Text AlsText(eAufzaehlungen e);
Text AlsText(eElementtyp e);
Text AlsText(eTypkennzeichner e);
Text AlsText(eEinheitTyp e);
// The value type's text, for aggregation 1 after "Menge von ", for 2 after
// "Liste von ", otherwise alone.
Text AlsText(eTyp typ, eAggreg aggregation);

// The numeric code of the reference system as text ("300" for 31467), with its
// short name written into name ("DE_DHDN_3GK3"); the state-specific systems give
// their code less 0xE000 and their display text. A system without a code gives the
// empty text and an empty name.
Text WandleSRS(eKoordRefSys krs, Text& name);

// The factor by which a value in the unit `von` is multiplied to express it in
// `nach`; -1 when the pair has none (also a unit paired with itself, unless listed).
double Umrechnungsfaktor(eEinheitTyp von, eEinheitTyp nach);

// A horizontal coordinate reference system: 0, the sixteen main systems, 58178,
// 58179 and every code (less 0xE000 inside 0xE001 to 0xF7FF) from 201 to 599.
bool IstKoordRefSys(eKoordRefSys e);
// A height system: 0, 1 and the thirteen height systems.
bool IstHoehensystem(eKoordRefSys e);

} // namespace Verdil
