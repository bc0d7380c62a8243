/*
 * Manages the objects a database reader reports to and writes the closing statistics of a dataset.
 * The watcher, the signal and the channel are exchanged through Benutzerkreis with the reader as
 * their user, so copying, assigning and destroying go through Halte instead of touching the
 * pointers. SchreibeStatistik runs over the type names twice, because the head line needs a total
 * before the first type line is written. Its lines leave through Melde, and array texts are handed
 * on to SpatialiteDialekt.
 */
#include "SQLEingabeKonverter.h"

#include "Abbruchsignal.h"
#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausgabe.h"
#include "Ausnahme.h"
#include "Benutzerkreis.h"
#include "Datenbestand.h"
#include "Fortschrittswaechter.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/Lesemeldungen.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/Speicherbericht.h"

#include <string>

namespace Verdil {

namespace M = Lesemeldung;

namespace {

// The columns of a line of the report: name, diagnosis, frequency.
constexpr std::size_t kNamensspalte = 49;
constexpr std::size_t kDiagnosespalte = 19;
// Name, diagnosis and frequency add up to 49 + 19 + 9 = 77 characters, which fits under the rule
// of 90.
constexpr std::size_t kHaeufigkeitsspalte = 9;
// Where the labels of the summary end.
constexpr std::size_t kBeschriftung = 30;
constexpr std::size_t kLinie = 90;

// Fills up with blanks on the right; a text that already reaches the width comes back whole, so a
// long name shifts its line but is not cut.
std::string Links(std::string text, std::size_t breite)
{
    if (text.size() < breite)
        text.append(breite - text.size(), ' ');
    return text;
}

// The blanks go in front, so numbers end in the same column: 7 at width 9 gets eight of them.
std::string Rechts(std::string text, std::size_t breite)
{
    if (text.size() < breite)
        text.insert(0, breite - text.size(), ' ');
    return text;
}

Text Beschriftet(char const* beschriftung, Text const& wert)
{
    // Erzeugte Objekte: has 17 characters and gets 13 blanks, so the values of the summary start
    // below each other.
    return Text(Links(beschriftung, kBeschriftung)) + wert;
}

// A type of the dataset's version that the catalogue knows and configures;
// null otherwise.
Objektart const* Bekannte(Text const& name, Version const* version)
{
    // An Ausnahme from the lookup counts as an unknown type, so a single name cannot break off the
    // whole report.
    try {
        Objektart const* art = Objektart::Suche(name, version);
        return art != nullptr && art->IstKonfiguriert() ? art : nullptr;
    } catch (Ausnahme const&) {
        return nullptr;
    }
}

} // namespace

SQLEingabeKonverter::SQLEingabeKonverter() = default;

SQLEingabeKonverter::SQLEingabeKonverter(SQLEingabeKonverter const& andere) : EingabeKonverter(andere)
{
    // The copy enters itself as a user of the same three objects; it does not take over the entry
    // of the original.
    Halte(andere.m_pFortschrittswaechter, andere.m_pAbbruchsignal, andere.m_pProtokoll);
}

SQLEingabeKonverter& SQLEingabeKonverter::operator=(SQLEingabeKonverter const& andere)
{
    if (this != &andere) {
        EingabeKonverter::operator=(andere);
        Halte(andere.m_pFortschrittswaechter, andere.m_pAbbruchsignal, andere.m_pProtokoll);
    }
    return *this;
}

SQLEingabeKonverter::~SQLEingabeKonverter()
{
    // Passing null signs the reader off from all three, so that none of them keeps a destroyed
    // user.
    Halte(nullptr, nullptr, nullptr);
}

void SQLEingabeKonverter::Halte(Fortschrittswaechter* waechter, Abbruchsignal* signal, Ausgabe* protokoll)
{
    Benutzerkreis::Wechsle(m_pFortschrittswaechter, waechter, this);
    Benutzerkreis::Wechsle(m_pAbbruchsignal, signal, this);
    Benutzerkreis::Wechsle(m_pProtokoll, protokoll, this);
}

// The watcher, the signal and the channel are used at every later load: the
// reader hears when one goes (Austragen).

void SQLEingabeKonverter::SetzeFortschrittswaechter(Fortschrittswaechter* waechter)
{
    Benutzerkreis::Wechsle(m_pFortschrittswaechter, waechter, this);
}

void SQLEingabeKonverter::SetzeAbbruchsignal(Abbruchsignal* signal)
{
    Benutzerkreis::Wechsle(m_pAbbruchsignal, signal, this);
}

void SQLEingabeKonverter::SetzeProtokoll(Ausgabe* protokoll)
{
    Benutzerkreis::Wechsle(m_pProtokoll, protokoll, this);
}

void SQLEingabeKonverter::Austragen(VerdilObjekt* objekt)
{
    // The object going away may be any of the three, so all pointers are offered; the base class
    // then gets the same notice for what it holds.
    Benutzerkreis::Vergiss(objekt, m_pFortschrittswaechter, m_pAbbruchsignal, m_pProtokoll);
    EingabeKonverter::Austragen(objekt);
}

void SQLEingabeKonverter::Melde(Text const& text, eMeldTyp typ)
{
    MeldeSpeicher(text, typ);
}

unsigned int SQLEingabeKonverter::parseArray(std::vector<Text>& elemente, char const* zeichen, int32_t anzahl)
{
    // The verdict on the form is dropped here; a caller that must tell a malformed text from a
    // short one needs the other overload.
    bool wohlgeformt = true;
    return parseArray(elemente, zeichen, anzahl, wohlgeformt);
}

unsigned int SQLEingabeKonverter::parseArray(std::vector<Text>& elemente, char const* zeichen, int32_t anzahl,
                                             bool& wohlgeformt)
{
    // A negative length is read as 0. Without the test the cast would turn -1 into 4294967295.
    return SpatialiteDialekt::ZerlegeArray(elemente, zeichen, anzahl < 0 ? 0u : static_cast<uint32_t>(anzahl),
                                           wohlgeformt);
}

void SQLEingabeKonverter::SchreibeStatistik(Datenbestand* bestand)
{
    if (bestand == nullptr)
        return;
    bool const erweitert = Umgebung::m_bExtendedStats || Umgebung::m_bVerboseMultithreading;
    Version const* version = &bestand->GibVersion();
    bool const bestandUml = version->GibModellierung() == mod_uml;
    Liste<Text> const namen = bestand->GibObjektarten();

    unsigned int arten = 0;
    unsigned int geometrieobjekte = 0;
    // Outside UML each name counts as a type and geometrieobjekte stays 0. In UML unknown names
    // drop out, and a geometry type adds its objects to geometrieobjekte instead of raising arten:
    // two plain types and one geometry type with 4 objects give 2 and 4.
    if (m_Version.GibModellierung() != mod_uml) {
        arten = namen.size();
    } else {
        for (Text const& name : namen) {
            Objektart const* art = Bekannte(name, version);
            if (art == nullptr)
                continue;
            if (art->IstGeometriemodell())
                geometrieobjekte += bestand->GibAnzahlObjekte(name);
            else
                ++arten;
        }
    }

    std::string const linie(kLinie, '-');
    Melde(Text(), mt_info);
    Melde(Text(linie), mt_info);
    Melde(Text(M::kInsgesamt) + AlsText(arten) + Text(M::kVerschiedene), mt_info);
    // The extra 1 puts Diagnose above the word erzeugt, whose piece starts with a blank. The
    // frequency heading then begins after 50 + 17 = 67 characters and, being 10 long, ends at 77
    // like the numbers below it.
    Melde(Text(Links(M::kStatistikKopf, kNamensspalte + 1) + Links(M::kStatistikDiagnose, kDiagnosespalte - 2) +
               M::kStatistikHaeufigkeit),
          mt_info);

    unsigned int bekannte = 0;
    unsigned int geometriearten = 0;
    for (Text const& name : namen) {
        Objektart const* art = Bekannte(name, version);
        if (art == nullptr)
            continue;
        bool const geometrie = bestandUml && art->IstGeometriemodell();
        // Counting comes before the skip below, so geometry types enter the totals even when their
        // lines are left out.
        ++bekannte;
        if (geometrie)
            ++geometriearten;
        if (geometrie && !erweitert)
            continue;
        std::string diagnose;
        // The first match decides, so a geometry type shows G whatever else it is; a type that
        // fits no case gets no letter.
        if (erweitert)
            diagnose = geometrie                 ? "G"
                : art->IstSchluesseltabelle()    ? "S"
                : art->IstKonzeptionell()        ? "D"
                                                 : "";
        Melde(Text(Links(name.AlsString(), kNamensspalte) + Links(M::kErzeugt + diagnose, kDiagnosespalte) +
                   Rechts(AlsText(bestand->GibAnzahlObjekte(name)).AlsString(), kHaeufigkeitsspalte)),
              mt_info);
    }

    // Geometry objects are taken out of the main number and named only in the extended report: 12
    // objects with 4 of geometry give 8, or 8 dazu 4 Geometrieobjekte.
    Text objekte = AlsText(bestand->GibAnzahl() - geometrieobjekte);
    // Each geometry type was also counted in bekannte, so this difference cannot fall below 0.
    Text bekannt = AlsText(bekannte - geometriearten);
    if (erweitert) {
        objekte += Text(M::kDazu) + AlsText(geometrieobjekte) + Text(M::kGeometrieobjekte);
        bekannt += Text(M::kDazu) + AlsText(geometriearten) + Text(M::kGeometrieObjektarten);
    }
    Melde(Beschriftet(M::kDatenmodellversion, version->GibText(true)), mt_info);
    Melde(Beschriftet(M::kErzeugteObjekte, objekte), mt_info);
    Melde(Beschriftet(M::kBekannteObjektarten, bekannt), mt_info);
    Melde(Beschriftet(M::kUnbekannteObjektarten, Text("0")), mt_info);
    Melde(Beschriftet(M::kIgnorierteObjektarten, Text("0")), mt_info);
    Melde(Beschriftet(M::kNichtDefinierteObjektarten, Text("0")), mt_info);
    Melde(Text(M::kEinmaligeMeldung), mt_info);
    Melde(Text(linie), mt_info);
    Melde(Text(), mt_info);
}

} // namespace Verdil
