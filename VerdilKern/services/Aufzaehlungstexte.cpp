#include "Aufzaehlungstexte.h"

#include "AufzaehlungenTypen.h"
#include "Text.h"
#include "services/Aufzaehlungstabelle.h"

namespace Verdil {

using Aufzaehlungstabelle::AusFolge;

namespace {

char const* const kEinstellungen[] = {
    "XMLSchema",
    "XMLSchemavalidierung",
    "Schluesseltabelleneinbettung",
    "pCTEZeilenlaenge",
    "Symbolverschmelzung",
    "Kennungskorrektur",
    "Referenzpraefix",
    "SRSPraefix",
    "Fachbedeutungen",
    "FbFehlerbehandlung",
    "FbListenpruefung",
    "Schluesseltabellenpruefung",
    "Ressourcen",
    "Geometrieformat",
    "Nebenlaeufigkeit",
    "Erweiterungen",
    "StackTrace",
    "Aufrufprotokoll",
    "AufrufprotokollEbene",
    "Speicherverbrauch",
    "SpeicherverbrauchEbene",
    "Vergleichsgenauigkeit",
    "Koordinatengenauigkeit",
    "ReleaseDatum",
    "ReleaseVersion",
    "SchemaDBVersion",
    "SchemaDBName",
    "Profile",
    "Textformat",
    "ExpressGeometrieformat",
    "Entwickler",
    "Protokoll",
    "GDAL_DATA",
    "Geometriemeldungen",
    "Geometriefreigabe",
    "HerstellungsDatum",
    "ReferenzGeometrie",
    "BenutzerKonfiguration",
    "Dokumentation",
    "FremddatenVerpacken",
    "XMLSchemafehlerErlauben",
    "PlattformKodierung",
    "Exportmodell",
    "TimeoutFaktor",
    "IconvTranskodierer",
    "DoppelpunkteVermeiden",
    "SrsInitialisieren",
    "OrdnerGitterdateien",
    "Gitterdatei",
    "AnzahlThreads",
    "MaxThreads",
    "BibliotheksVersion",
    "KurzVersion",
    "MaxKanal",
    "StandardKanal",
    "KanalTimeout",
    "Backend",
    "Frontend",
    "XMLSchemaNetzzugriff",
    "ProfilNamensraum",
    "KanalAlleAdressen",
    "MaxEntpackfaktor",
    "MaxAntwort",
};
static_assert(sizeof(kEinstellungen) / sizeof(kEinstellungen[0]) == 63);

char const* const kTypen[] = {
    "leerer Typ",  "Integer",      "Double",
    "Float",       "Boolean",      "Datum",
    "Koordinate",  "String",       "Zeiger auf Fachobjekt",
    "Geometrie",   "Binaerdaten",  "Long Integer",
    "Punkt",       "Pfad",         "Linie",
    "Spline",      "Kreisbogen",   "Fläche",
    "Volumen",     "MultiPunkt",   "MultiLinie",
    "MultiFläche", "MultiVolumen",
};

} // namespace

Text const& GibUnbekanntText()
{
    // The first text of the process reads the configuration, which needs these
    // texts itself: let that happen before the static is made.
    Text::init();
    static Text const unbekannt("<unbekannt>");
    return unbekannt;
}

Text AlsText(eEinstellung e)
{
    return AusFolge(kEinstellungen, 0, e);
}

Text AlsText(eTyp e)
{
    return AusFolge(kTypen, typ_leer, e);
}

} // namespace Verdil
