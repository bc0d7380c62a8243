#pragma once
// The samples the facades' table-driven tests hand the rows of the main road:
// channels, text buffers, readers and writers, loggers, the host-derived
// services, foreign data, transactions, transfer and the communication channel
// (null for a class they do not make; the catalogue's samples,
// support/Katalogbeispiele.h, are asked first). Also the rows whose sample
// arguments the kernel refuses, and those the tests do not call with samples
// because they change what the whole process does (they have tests of their
// own). Made through the kernel alone, for support/Fassadenprobe.h.

#include "Abbruchsignal.h"
#include "AnyType.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DBExporteur.h"
#include "DBImporteur.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "DateiProtokollant.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Fortschrittswaechter.h"
#include "Fremddatenbestand.h"
#include "HttpEingabe.h"
#include "IconvTranskodierer.h"
#include "Kommunikationskanal.h"
#include "Objektart.h"
#include "ObjektWandler.h"
#include "Textpuffer.h"
#include "TextpufferEingabe.h"
#include "Transaktion.h"
#include "Transformierer.h"
#include "Verarbeiter.h"
#include "Version.h"
#include "XMLAusgabeGenerator.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Katalogpfade.h"
#include "support/Probenfreigabe.h"

#include <set>
#include <string>
#include <vector>

namespace VerdilTest {

using namespace Verdil;

class Probewaechter : public Fortschrittswaechter {
public:
    void Melde(int, eFortTyp) override {}
};

class Probesignal : public Abbruchsignal {
public:
    bool Empfange() override { return false; }
};

class Proberechner : public Transformierer {
public:
    Text GibKlassenname() const override { return Text("Proberechner"); }
    bool Transformiere(Koordinate&, eKoordRefSys, bool) const override { return true; }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
};

class Probewandler : public ObjektWandler {
public:
    Text GibKlassenname() const override { return Text("Probewandler"); }
    void Wandle(Fachobjekt const*, Datenbestand*) override {}
};

class Probeantworter : public Verarbeiter {
public:
    Text GibKlassenname() const override { return Text("Probeantworter"); }
    Verarbeiter* Kopiere() const override { return new Probeantworter; }
    Text FuehreAus() override { return Text("ok"); }
};

// The objects are destroyed last made first, so that a reader goes before its
// input and a writer before its output.
class Hauptwegbeispiele {
public:
    explicit Hauptwegbeispiele(std::string const& funktion) : m_strFunktion(funktion) {}
    Hauptwegbeispiele(Hauptwegbeispiele const&) = delete;
    Hauptwegbeispiele& operator=(Hauptwegbeispiele const&) = delete;
    // Last made, first freed: a reader before its input, a writer before its
    // output.
    ~Hauptwegbeispiele() { VernichteLetzteZuerst(m_vObjekte); }

    // A live object of the class for the function, or null when the class is
    // none of the main road's.
    void* Beispiel(std::string const& klasse)
    {
        std::string const& funktion = m_strFunktion;
        auto const beginnt = [&](char const* f) { return funktion.rfind(f, 0) == 0; };
        // The objects to move or copy, of another dataset.
        if (klasse == "AnyType" && (funktion == "Datenbestand_Verschiebe_1" || funktion == "Datenbestand_KopiereObjekte")) {
            AnyType* objekte = Behalte(AnyType::Erzeuge(true));
            Datenbestand* quelle = NeuerBestand();
            Datenbestand::FachobjektEnumerator* e = Behalte(quelle->GibEnumerator(nullptr));
            objekte->FuegeHinzu<Fachobjekt*>(e->GibObjekt<Fachobjekt*>());
            return objekte;
        }
        if (klasse == "Enumerator" && beginnt("DatenbestandEnumerator_"))
            return Behalte(Bestand()->GibEnumerator(nullptr));
        if (klasse == "Enumerator" && beginnt("ExportEnumerator_"))
            return Behalte(Behalte(DBExporteur::Erzeuge(Bestand(), true))->GibEnumerator(nullptr));
        if (klasse == "Eingabe")
            return Eingabe(beginnt("CTE"));
        if (klasse == "HttpEingabe")
            return Behalte(HttpEingabe::Erzeuge());
        if (klasse == "EingabeKonverter" || klasse == "XMLEingabeKonverter") {
            if (beginnt("CTE"))
                return Behalte(CTEEingabeKonverter::Erzeuge(Eingabe(true)));
            XMLEingabeKonverter* leser = Behalte(XMLEingabeKonverter::Erzeuge(Eingabe(false)));
            // The sample catalogue ships no XML schemas of its versions.
            leser->ValidiereSchema(false);
            return leser;
        }
        if (klasse == "DateiAusgabe")
            return Behalte(DateiAusgabe::Erzeuge(Text())); // an empty path opens and writes nothing
        if (klasse == "Textpuffer")
            return Behalte(Textpuffer::Erzeuge(Text("abc")));
        if (klasse == "TextpufferAusgabe")
            return Ausgabe();
        if (klasse == "Protokollant")
            return Behalte(DateiProtokollant::Erzeuge(Behalte(DateiAusgabe::Erzeuge(Text()))));
        if (klasse == "Fortschrittswaechter")
            return Behalte(new Probewaechter);
        if (klasse == "Abbruchsignal")
            return Behalte(new Probesignal);
        if (klasse == "AusgabeKonverter" || klasse == "XMLAusgabeKonverter" || klasse == "XMLAusgabeGenerator") {
            if (beginnt("CTE"))
                return Behalte(CTEAusgabeKonverter::Erzeuge(Ausgabe()));
            if (beginnt("XMLAusgabeGenerator") || klasse == "XMLAusgabeGenerator")
                return Behalte(XMLAusgabeGenerator::Erzeuge(Ausgabe()));
            return Behalte(XMLAusgabeKonverter::Erzeuge(Ausgabe()));
        }
        if (klasse == "Transformierer")
            return Behalte(new Proberechner);
        if (klasse == "Transkodierer")
            return Behalte(IconvTranskodierer::Erzeuge());
        if (klasse == "ObjektWandler")
            return Behalte(new Probewandler);
        if (klasse == "Fremddatenbestand")
            return Behalte(Fremddatenbestand::Erzeuge());
        if (klasse == "Transaktion")
            return Behalte(Transaktion::Beginne(Bestand()));
        if (klasse == "DBImporteur")
            return Behalte(DBImporteur::Erzeuge(Bestand()));
        if (klasse == "DBExporteur")
            return Behalte(DBExporteur::Erzeuge(Bestand(), true));
        if (klasse == "Kommunikationskanal")
            return Behalte(Kommunikationskanal::Erzeuge());
        if (klasse == "Verarbeiter")
            return Behalte(new Probeantworter);
        return nullptr;
    }

private:
    template <class T>
    T* Behalte(T* objekt)
    {
        m_vObjekte.push_back(objekt);
        return objekt;
    }

    // A new dataset of the sample catalogue's version 2.019 with one object.
    Datenbestand* NeuerBestand()
    {
        Version* v = Behalte(Version::Erzeuge(2, 19, 0));
        Datenbestand* bestand = Behalte(Datenbestand::Erzeuge(v));
        bestand->FuegeHinzu(Objektart::Gib(Text("Punkt"), &bestand->GibVersion()));
        return bestand;
    }

    // The dataset the other samples are made over.
    Datenbestand* Bestand()
    {
        if (m_pBestand == nullptr)
            m_pBestand = NeuerBestand();
        return m_pBestand;
    }

    // The sample document, as XML/GML or as CTE.
    DateiEingabe* Eingabe(bool cte)
    {
        std::string const pfad = cte ? std::string(Testhilfe::kCTEDaten) + "/netz-2019.cte"
                                     : std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml";
        return Behalte(DateiEingabe::Erzeuge(Text(pfad)));
    }

    // An output over a text buffer of its own.
    Verdil::Ausgabe* Ausgabe()
    {
        Textpuffer* puffer = Behalte(Textpuffer::Erzeuge(Text()));
        return Behalte(puffer->GibAusgabe());
    }

    std::string m_strFunktion;
    std::vector<VerdilObjekt*> m_vObjekte;
    Datenbestand* m_pBestand = nullptr;
};

// Functions whose sample arguments the kernel refuses; they must still report the
// failure through pExc.
inline std::set<std::string> const kErwarteteHauptwegfehler = {
    "Datenbestand_Transformiere",      // system 0 is no target
    "Umgebung_Transformiere",          // the same
    "Umgebung_GibEinstellung_int",     // setting 0 is a text
    "Umgebung_GibEinstellung_bool",    // the same
    "Umgebung_GibEinstellung_double",  // the same
    "Umgebung_SetzeEinstellung_int",   // the same
    "Umgebung_SetzeEinstellung_bool",  // the same
    "Umgebung_SetzeEinstellung_double", // the same
    "DBImporteur_Uebernimm",           // there is no object type "1"
    "DBImporteur_Verknuepfe",          // the same
    "XMLAusgabeGenerator_Schliesse",   // the generator was not opened
};

// Functions not called with sample arguments: they start or end the channel's
// roles, wait for an answer, or change settings of the whole process.
inline std::set<std::string> const kMitProbenNichtGerufen = {
    "Kommunikationskanal_Starte",
    "Kommunikationskanal_Sende",
    "Kommunikationskanal_Empfange",
    "Kommunikationskanal_SetzeParallelitaet",
    "Transaktion_Aktiviere",
    "Umgebung_AktiviereErweiterungen",
    "Umgebung_DeaktiviereErweiterungen",
    "Umgebung_SetzeVergleichsgenauigkeit",
    "Umgebung_SetzeFbVerzeichnis",
    "Umgebung_SetzeXMLSchemaVerzeichnis",
    "Umgebung_SetzeNebenlaeufigkeit",
    "Umgebung_SetzeAufrufprotokollierung",
    "Umgebung_ProtokolliereSpeicherverbrauch",
    "Umgebung_SetzeSchluesseltabellenpruefung",
    "Umgebung_SetzeSchluesseltabelleneinbettung",
    "Umgebung_SetzeXMLSchemavalidierung",
    "Umgebung_SetzeRessourcenVerzeichnis",
    "Umgebung_SetzeSRSPraefix",
    "Umgebung_SetzeVerschmelzungSymbolischeObjekte",
    "Umgebung_SetzeKennungKorrektur",
    "Umgebung_SetzeFachbedeutungspruefung",
    "Umgebung_SetzeFachbedeutungslistenmeldung",
    "Umgebung_SetzeEinstellung_Text",
};

} // namespace VerdilTest
