#pragma once
// White-box access of the catalogue's tests: what the schema database reader
// stored in an object type or a property definition, as plain copies, and the
// kernel-internal steps the tests drive (reading a type as the configuration
// will, discarding the whole catalogue).

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Verdil {

class ObjektWandler;
class Profil;

struct SchemaPruefer {
    // The converter the type hands its objects to, or null.
    static ObjektWandler* GibObjektWandler(Objektart const* art) { return art->GibObjektWandler(); }

    // What the reader stores in an object type.
    struct Artdaten {
        int oid;
        std::string name, katalogname, schema, bedingung, uom;
        int genauigkeit;
        eTypKategorie kategorie;
        eTyp datentyp;
        Objektart const* netzbezug;
        std::vector<Objektart const*> basis, unterarten;
        std::vector<std::string> liste1, liste2, liste3, schluessel;
        int schluesselart;
        bool schluesseltabelle, aufzaehlung, symbol, abstrakt, fachkennung, historisierend, konzeptionell,
            instanzierbar, vorhanden, vereinigung, erweiterbar, geometriemodell, fachbedeutung;
        uint32_t klassenbits;
        // The raw property table, empty slots included.
        std::vector<Eigenschaft const*> eigenschaften;
    };

    // What the reader stores in a property definition.
    struct Eigenschaftsdaten {
        int oid;
        std::string name, inverse, muster, bedingungsname;
        Objektart const* objektart;
        Objektart const* herkunft;
        Objektart const* datentyp;
        eTyp typ;
        eAggreg aggregation;
        unsigned int laenge, minLaenge, minKard, maxKard;
        int langtextIndex;
        eEinheitTyp einheit;
        eImplizit implizit;
        bool festeLaenge, nurLesbar, optional, invers, eindeutig, fachbedeutung, konfiguriert;
        uint32_t grenzflaggen;
        // 0 none, 1 Tag, 2 Monat, 3 Jahr, 4 Datum, 5 Uhrzeit.
        int wertformat;
        std::vector<std::string> schluessel;
        int schluesselart;
        eBedingungsTyp bedingungsTyp;
        std::vector<Eigenschaft const*> verbundene;
        Eigenschaft const* sortierung;
    };

    static std::vector<std::string> Texte(Liste<Text> const& liste)
    {
        std::vector<std::string> texte;
        for (Text const& t : liste)
            texte.push_back(t.AlsString());
        return texte;
    }

    static Artdaten Daten(Objektart const* a)
    {
        Artdaten d{};
        d.oid = a->m_nOID;
        d.name = a->m_strName.AlsString();
        d.katalogname = a->m_strKatalogname.AlsString();
        d.schema = a->m_strSchema.AlsString();
        d.bedingung = a->m_strBedingung.AlsString();
        d.uom = a->m_strUom.AlsString();
        d.genauigkeit = a->m_nGenauigkeit;
        d.kategorie = a->m_eKategorie;
        d.datentyp = a->m_eDatentyp;
        d.netzbezug = a->m_pNetzbezug;
        for (Objektart const* b : a->m_aBasisarten)
            if (b != nullptr)
                d.basis.push_back(b);
        for (Objektart const* u : a->m_lUnterarten)
            d.unterarten.push_back(u);
        d.liste1 = Texte(a->m_lNamensliste1);
        d.liste2 = Texte(a->m_lNamensliste2);
        d.liste3 = Texte(a->m_lNamensliste3);
        d.schluessel = Texte(a->m_lSchluesselwerte);
        d.schluesselart = a->m_nSchluesselart;
        d.schluesseltabelle = a->m_bSchluesseltabelle;
        d.aufzaehlung = a->m_bAufzaehlung;
        d.symbol = a->m_bSymbol;
        d.abstrakt = a->m_bAbstrakt;
        d.fachkennung = a->m_bFachkennung;
        d.historisierend = a->m_bHistorisierend;
        d.konzeptionell = a->m_bKonzeptionell;
        d.instanzierbar = a->m_bInstanzierbar;
        d.vorhanden = a->m_bVorhanden;
        d.vereinigung = a->m_bVereinigungstyp;
        d.erweiterbar = a->m_bErweiterbar;
        d.geometriemodell = a->m_bGeometriemodell;
        d.fachbedeutung = a->m_bFachbedeutung;
        d.klassenbits = a->m_nKlassenbits;
        {
            auto const& tabelle = a->m_vecEigenschaften.Lies();
            d.eigenschaften.assign(tabelle.begin(), tabelle.end());
        }
        return d;
    }

    static Eigenschaftsdaten Daten(Eigenschaft const* e)
    {
        Eigenschaftsdaten d{};
        d.oid = e->m_nOID;
        d.name = e->m_strName.AlsString();
        d.inverse = e->m_strInverse.AlsString();
        d.muster = e->m_strMuster.AlsString();
        d.bedingungsname = e->m_strBedingungsName.AlsString();
        d.objektart = e->m_pObjektart;
        d.herkunft = e->m_pHerkunft;
        d.datentyp = e->m_pDatentyp;
        d.typ = e->m_eTyp;
        d.aggregation = e->m_eAggregation;
        d.laenge = e->m_nLaenge;
        d.minLaenge = e->m_nMinLaenge;
        d.minKard = e->m_nMinKard;
        d.maxKard = e->m_nMaxKard;
        d.langtextIndex = e->m_nLangtextIndex;
        d.einheit = e->m_eEinheit;
        d.implizit = e->m_eImplizit;
        d.festeLaenge = e->m_bFesteLaenge;
        d.nurLesbar = e->m_bNurLesbar;
        d.optional = e->m_bOptional;
        d.invers = e->m_bInvers;
        d.eindeutig = e->m_bEindeutig;
        d.fachbedeutung = e->m_bFachbedeutung;
        d.konfiguriert = e->m_bKonfiguriert;
        d.grenzflaggen = e->m_nGrenzflaggen;
        d.wertformat = e->m_eWertformat;
        d.schluessel = Texte(e->m_lSchluesselwerte);
        d.schluesselart = e->m_nSchluesselart;
        d.bedingungsTyp = e->m_eBedingungsTyp;
        if (e->m_pVerbundene != nullptr)
            for (Eigenschaft const* v : *e->m_pVerbundene)
                d.verbundene.push_back(v);
        d.sortierung = e->m_pSortierbedingung;
        return d;
    }

    // The bounds as the element type holds them.
    static int32_t MinimumGanz(Eigenschaft const* e) { return e->m_Minimum.nGanz; }
    static int32_t MaximumGanz(Eigenschaft const* e) { return e->m_Maximum.nGanz; }
    static double MinimumReell(Eigenschaft const* e) { return e->m_Minimum.dReell; }
    static double MaximumReell(Eigenschaft const* e) { return e->m_Maximum.dReell; }
    static float MinimumEinfach(Eigenschaft const* e) { return e->m_Minimum.fEinfach; }
    static float MaximumEinfach(Eigenschaft const* e) { return e->m_Maximum.fEinfach; }
    static uint64_t MinimumLang(Eigenschaft const* e) { return e->m_Minimum.nLang; }
    static uint64_t MaximumLang(Eigenschaft const* e) { return e->m_Maximum.nLang; }

    // The type's own property of that name in its raw table, or null.
    static Eigenschaft const* Eigene(Objektart const* a, char const* name)
    {
        for (Eigenschaft const* e : a->m_vecEigenschaften.Lies())
            if (e != nullptr && e->m_strName == Text(name))
                return e;
        return nullptr;
    }

    // The type of the version as the configuration will take it: the catalogue
    // read when needed, the type marked present when it has a row.
    static Objektart const* Lies(char const* name, Version const* version)
    {
        Objektart const* art = Objektart::Gib(Text(name), version);
        SchemaDBAdapter::GibInstanz()->LiesObjektart(Text(name), *const_cast<Objektart*>(art), version);
        return art;
    }
    static void LadeBedingungen(Objektart const* art)
    {
        SchemaDBAdapter::GibInstanz()->LadeBedingungen(const_cast<Objektart*>(art));
    }
    // A new definition and its end (the constructor and destructor are private).
    static Eigenschaft* NeueEigenschaft() { return new Eigenschaft(); }
    static void Loesche(Eigenschaft* e) { delete e; }
    // The object-type enumerator of a profile (the profiles' private factory).
    static Enumerator* ProfilEnumerator(Profil const* profil) { return Objektart::GibEnumerator(profil); }
    // The value-format rules by their code (1 day, 2 month, 3 year, 4 date, 5 time).
    static void SetzeWertformat(Eigenschaft* e, int art)
    {
        e->m_eWertformat = static_cast<Eigenschaft::eWertformat>(art);
    }

    // A version of the standard's model that neither builds nor consults the
    // table, owned by the caller.
    static Version* OhneTabelle(int haupt, int unter, int entwicklung)
    {
        return new Version(haupt, unter, entwicklung);
    }
    // The version of a table entry (the enumerator's constructor), owned by the caller.
    static Version* Eintrag(unsigned int index, Fachmodell const* modell)
    {
        return new Version(index, modell);
    }
    // A model by number (the protected factory) and a model's own texts.
    static Fachmodell* Modell(int nummer) { return Fachmodell::Gib(nummer); }
    static Text Formatiere(Fachmodell const* m, Version const* v, bool kompakt)
    {
        return m->Formatiere(v, kompakt);
    }
    static void SetzeName(Fachmodell* m, Text const& name) { m->SetzeName(name); }
    static int Nummer(Fachmodell const* m) { return m->m_nNummer; }

    // The connection is open read-only.
    static bool NurLesend()
    {
        return SchemaDBAdapter::s_pVerbindung != nullptr &&
            sqlite3_db_readonly(SchemaDBAdapter::s_pVerbindung, "main") == 1;
    }
    static unsigned int Lesemarke(Version const* v)
    {
        return SchemaDBAdapter::s_pLesemarken != nullptr &&
                v->GibIndex() < SchemaDBAdapter::s_pLesemarken->size()
            ? (*SchemaDBAdapter::s_pLesemarken)[v->GibIndex()]
            : 0;
    }
    static std::size_t Vorbereitet()
    {
        return SchemaDBAdapter::s_pVorbereitet ? SchemaDBAdapter::s_pVorbereitet->size() : 0;
    }

    // Discards the whole catalogue (types, reflection, database, versions), as the
    // environment's clean-up does; the next use reads the database anew.
    static void VerwirfKatalog()
    {
        Objektart::Finalisiere();
        Schema::Bereinige();
        SchemaDBAdapter::Bereinige();
    }
};

} // namespace Verdil
