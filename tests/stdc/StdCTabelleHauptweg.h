#pragma once
// The samples of the table-driven test (StdCTabelleTest.cpp) for the classes of
// the main road: datasets, channels, text buffers, readers and writers, loggers,
// the host-derived services, foreign data, transactions, transfer and the
// communication channel. Also the functions whose sample arguments the kernel
// refuses, and those the test does not call with samples because they change
// what the whole process does (they have tests of their own).

#include "Abbruchsignal.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DBExporteur.h"
#include "DBImporteur.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "DateiProtokollant.h"
#include "Datenbestand.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Fortschrittswaechter.h"
#include "Fremddatenbestand.h"
#include "Fremdobjekt.h"
#include "HttpEingabe.h"
#include "IconvTranskodierer.h"
#include "Kommunikationskanal.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "ObjektWandler.h"
#include "Profil.h"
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

#include <set>
#include <string>
#include <vector>

namespace StdCTabelleHauptweg {

using namespace Verdil;

class Waechter : public Fortschrittswaechter {
public:
    void Melde(int, eFortTyp) override {}
};

class Signal : public Abbruchsignal {
public:
    bool Empfange() override { return false; }
};

class Rechner : public Transformierer {
public:
    Text GibKlassenname() const override { return Text("Rechner"); }
    bool Transformiere(Koordinate&, eKoordRefSys, bool) const override { return true; }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
};

class Wandler : public ObjektWandler {
public:
    Text GibKlassenname() const override { return Text("Wandler"); }
    void Wandle(Fachobjekt const*, Datenbestand*) override {}
};

class Fremdes : public Fremdobjekt {
public:
    Text GibKlassenname() const override { return Text("Fremdes"); }
    Text GibID() const override { return Text("f1"); }
    Text GibObjektartname() const override { return Text("Schacht"); }
    Text GibVersion() const override { return Text("2017"); }
    Geometrie* GibGeometrie() const override { return nullptr; }
};

class Antworter : public Verarbeiter {
public:
    Text GibKlassenname() const override { return Text("Antworter"); }
    Verarbeiter* Kopiere() const override { return new Antworter; }
    Text FuehreAus() override { return Text("ok"); }
};

// The objects are destroyed last made first, so that a reader goes before its
// input and a writer before its output.
class Proben {
public:
    Proben() = default;
    Proben(Proben const&) = delete;
    Proben& operator=(Proben const&) = delete;
    ~Proben() { Leere(); }

    // Destroys the samples; the test's own samples, which calls may have linked to
    // these, go after them.
    void Leere()
    {
        // An object still in use by another (a profile set on a dataset) refuses;
        // it goes in a second round, after its user.
        std::vector<VerdilObjekt*> spaeter;
        for (auto it = m_vObjekte.rbegin(); it != m_vObjekte.rend(); ++it) {
            try {
                if (VerdilObjekt::IstLebend(*it))
                    (*it)->Vernichte();
            } catch (Ausnahme const&) {
                spaeter.push_back(*it);
            }
        }
        for (VerdilObjekt* o : spaeter)
            if (VerdilObjekt::IstLebend(o))
                o->Vernichte();
        m_vObjekte.clear();
        m_pBestand = nullptr;
    }

    // A live object of the class for the function, or null when the class is
    // none of the main road's.
    void* Beispiel(std::string const& klasse, std::string const& funktion)
    {
        auto const beginnt = [&](char const* f) { return funktion.rfind(f, 0) == 0; };
        if (klasse == "Version")
            return Behalte(Version::Erzeuge(2, 19, 0));
        // A dataset of its own for every parameter: a function that takes two may
        // refuse the same one twice.
        if (klasse == "Datenbestand")
            return NeuerBestand();
        // The objects to move or copy, of another dataset.
        if (klasse == "AnyType" && (funktion == "Datenbestand_Verschiebe_1" || funktion == "Datenbestand_KopiereObjekte")) {
            AnyType* objekte = Behalte(AnyType::Erzeuge(true));
            Datenbestand* quelle = NeuerBestand();
            Datenbestand::FachobjektEnumerator* e = Behalte(quelle->GibEnumerator(nullptr));
            objekte->FuegeHinzu<Fachobjekt*>(e->GibObjekt<Fachobjekt*>());
            return objekte;
        }
        if (klasse == "Objektart")
            return const_cast<Objektart*>(Objektart::Gib(Text("Punkt"), &Bestand()->GibVersion()));
        if (klasse == "Objektartfilter")
            return Behalte(Objektartfilter::Erzeuge(nullptr));
        if (klasse == "FblVersion")
            return Behalte(FblVersion::Erzeuge(1, 0, Text("")));
        if (klasse == "Fachbedeutungsliste") {
            FblVersion* v = Behalte(FblVersion::Erzeuge(1, 0, Text("")));
            return Behalte(Fachbedeutungsliste::Erzeuge(v));
        }
        if (klasse == "Profil")
            return Behalte(Profil::GibStandardprofil(&Bestand()->GibVersion()));
        if (klasse == "Enumerator" && beginnt("DatenbestandEnumerator_"))
            return Behalte(Bestand()->GibEnumerator(nullptr));
        if (klasse == "Enumerator" && beginnt("ExportEnumerator_"))
            return Behalte(Behalte(DBExporteur::Erzeuge(Bestand(), true))->GibEnumerator(nullptr));
        if (klasse == "Eingabe" || klasse == "DateiEingabe")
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
            return Behalte(new Waechter);
        if (klasse == "Abbruchsignal")
            return Behalte(new Signal);
        if (klasse == "AusgabeKonverter" || klasse == "XMLAusgabeKonverter" || klasse == "XMLAusgabeGenerator") {
            if (beginnt("CTE"))
                return Behalte(CTEAusgabeKonverter::Erzeuge(Ausgabe()));
            if (beginnt("XMLAusgabeGenerator") || klasse == "XMLAusgabeGenerator")
                return Behalte(XMLAusgabeGenerator::Erzeuge(Ausgabe()));
            return Behalte(XMLAusgabeKonverter::Erzeuge(Ausgabe()));
        }
        if (klasse == "Transformierer")
            return Behalte(new Rechner);
        if (klasse == "Transkodierer")
            return Behalte(IconvTranskodierer::Erzeuge());
        if (klasse == "ObjektWandler")
            return Behalte(new Wandler);
        if (klasse == "Fremdobjekt")
            return Behalte(new Fremdes);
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
            return Behalte(new Antworter);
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

    std::vector<VerdilObjekt*> m_vObjekte;
    Datenbestand* m_pBestand = nullptr;
};

// Functions whose sample arguments the kernel refuses; they must still report the
// failure through pExc.
inline std::set<std::string> const kErwarteteFehler = {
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
inline std::set<std::string> const kNichtGerufen = {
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

} // namespace StdCTabelleHauptweg
