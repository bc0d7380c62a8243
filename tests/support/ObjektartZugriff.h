#pragma once
// The tests' and benchmarks' access to what an object type keeps to the kernel
// (its one test friend): types built by hand, their raw property table, and
// what the schema database reader stored in a type, as plain copies.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Eigenschaft.h"
#include "Liste.h"
#include "Objektart.h"
#include "Text.h"
#include "Version.h"
#include "schema/Regelsatz.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Verdil {

class Enumerator;
class ObjektWandler;
class Profil;

struct ObjektartZugriff {
    // A present, instantiable type (category 0) of that name and OID, without
    // properties; freed with Loesche.
    static Objektart* Erzeuge(Text const& name, int oid)
    {
        Objektart* art = new Objektart();
        art->m_strName = name;
        art->m_strKatalogname = name;
        art->m_nOID = oid;
        art->m_eKategorie = tkat_objektart;
        art->m_eDatentyp = typ_fachobjekt;
        art->m_bVorhanden = true;
        art->m_bInstanzierbar = true;
        // Built by hand: counts as configured, so no query reads the catalogue.
        art->m_bGestartet = true;
        art->m_bFertig = true;
        art->m_vecEigenschaften.Veroeffentliche();
        return art;
    }
    // Frees a type made by Erzeuge with its property definitions.
    static void Loesche(Objektart* art)
    {
        art->GibEigenschaftenFrei();
        delete art;
    }
    // The raw property table to fill: slots and empty slots alike.
    static auto& Tabelle(Objektart* art) { return art->m_vecEigenschaften; }

    // An empty slot at the end of the type's table.
    static void FuegeLueckeHinzu(Objektart* art) { art->m_vecEigenschaften.push_back(nullptr); }
    // Enters the supertype into the first free of the eight slots.
    static void SetzeBasis(Objektart* art, Objektart const* basis)
    {
        for (Objektart const*& slot : art->m_aBasisarten)
            if (!slot) {
                slot = basis;
                return;
            }
    }

    // The rule record the type's derived values come from; the caller keeps it
    // and takes it back (null) before the type goes.
    static void SetzeRegelsatz(Objektart* art, Regelsatz* regeln) { art->m_pRegelsatz = regeln; }
    // The record of a type, configured first.
    static Regelsatz const* GibRegelsatz(Objektart const* art) { return art->GibRegelsatz(); }
    static void SetzeInstanzierbar(Objektart* art, bool an) { art->m_bInstanzierbar = an; }
    static void SetzeVorhanden(Objektart* art, bool an) { art->m_bVorhanden = an; }
    // The abstract flag together with the name-derived class bit it needs.
    static void SetzeAbstrakt(Objektart* art, bool an)
    {
        art->m_bAbstrakt = an;
        art->m_nKlassenbits = an ? (art->m_nKlassenbits | Objektart::kAbstraktKlasse)
                                 : (art->m_nKlassenbits & ~Objektart::kAbstraktKlasse);
    }
    // The schema version a hand-built type claims to belong to.
    static void SetzeVersion(Objektart* art, Version const& version) { art->m_Version = version; }
    static void SetzeGeometriemodell(Objektart* art, bool an) { art->m_bGeometriemodell = an; }

    // The raw property table, slots and empty slots alike.
    static std::vector<Eigenschaft*> const& GibTabelle(Objektart const* art)
    {
        return art->m_vecEigenschaften.Lies();
    }
    // The private lookup of the type (own, then inherited).
    static Eigenschaft const* Finde(Objektart const* art, Text const& name, unsigned int& index)
    {
        return art->FindeEigenschaft(name, index);
    }
    // The description lines of a type.
    static Liste<Text> Beschreibe(Objektart const* art)
    {
        Liste<Text> zeilen;
        art->Beschreibe(zeilen);
        return zeilen;
    }

    // The converter the type hands its objects to, or null.
    static ObjektWandler* GibObjektWandler(Objektart const* art) { return art->GibObjektWandler(); }
    // The object-type enumerator of a profile (the profiles' private factory).
    static Enumerator* ProfilEnumerator(Profil const* profil) { return Objektart::GibEnumerator(profil); }
    // Discards every type, as the environment's clean-up does.
    static bool Finalisiere() { return Objektart::Finalisiere(); }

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

    // The type's own property of that name in its raw table, or null.
    static Eigenschaft const* Eigene(Objektart const* a, char const* name)
    {
        for (Eigenschaft const* e : a->m_vecEigenschaften.Lies())
            if (e != nullptr && e->GibName() == Text(name))
                return e;
        return nullptr;
    }
};

} // namespace Verdil
