#pragma once
// The database export walk: a caller that stores a dataset in a database takes
// its objects grouped by object type, the types in the order of a list it
// supplies. The exporter only orders the walk; it neither writes nor changes
// anything.

#include "Enumerator.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <type_traits>

namespace Verdil {

class Datenbestand;
class Datum;
class Fachobjekt;
class Koordinate;
class Objektart;

class DBExporteur : public VerdilObjekt {
public:
    // The walk (kind 4): the listed types in list order, each type's objects in
    // the dataset's own order (an object several listed types admit is met once
    // per type); without a list all objects. A Weiter on a fresh enumerator
    // stands on the first object. The dataset must outlive it.
    class ExportEnumerator : public Enumerator {
        friend class DBExporteur;

    public:
        // "ExportEnumerator".
        Text GibKlassenname() const override;
        bool IstBeendet() const override;
        void Weiter() override;
        void ZumAnfang() override;
        // Fachobjekt* and Fachobjekt const*: the current object, or null when
        // there is none. Every other type throws TypUngueltig 0xA0493000
        // "ExportEnumerator: Datentyp wird nicht unterstützt.".
        template <class T>
        T GibObjekt() const
        {
            if constexpr (std::is_same_v<T, Fachobjekt*> || std::is_same_v<T, Fachobjekt const*>)
                return GibAktuelles();
            else
                WirfTypUngueltig();
        }

    protected:
        ~ExportEnumerator() override;
        bool KannVernichten() const override { return true; }
        eEnumeratorTyp GibEnumeratorTyp() const override { return et_export; }

    private:
        ExportEnumerator(Datenbestand const* bestand, Liste<Objektart const*> const* arten);
        ExportEnumerator(ExportEnumerator const&) = delete;
        ExportEnumerator& operator=(ExportEnumerator const&) = delete;

        Fachobjekt* GibAktuelles() const;
        [[noreturn]] void WirfTypUngueltig() const;
        // Starts the walk when it is fresh.
        void Beginne() const;
        // The dataset's enumerator over the next listed type, or none at the
        // end of the list.
        void NaechsteArt() const;
        // Past the types whose objects are all walked.
        void UeberspringeLeere() const;
        void Gib_frei() const;

        Datenbestand const* m_pBestand;
        Liste<Objektart const*> m_lArten;
        // Owned; made when the walk starts.
        mutable Liste<Objektart const*>::const_iterator* m_pPosition = nullptr;
        // Owned; the enumerator over the type being walked.
        mutable Enumerator* m_pAktuell = nullptr;
        mutable bool m_bFrisch = true;
    };

    // A new exporter over the dataset (not owned); the flag is kept and copied
    // and read by no walk. Owned by the caller (Vernichte).
    static DBExporteur* Erzeuge(Datenbestand* bestand, bool flagge = true);

    // "DBExporteur".
    Text GibKlassenname() const override;
    bool GibFlagge() const { return m_bFlagge; }
    // A new walk over the types of the list (copied; null or empty: all
    // objects). Owned by the caller (Vernichte); it may outlive the exporter.
    Enumerator* GibEnumerator(Liste<Objektart const*> const* arten) const;

protected:
    DBExporteur(Datenbestand* bestand, bool flagge);
    ~DBExporteur() override;
    bool KannVernichten() const override { return true; }

private:
    Datenbestand* m_pBestand;
    bool m_bFlagge;
};

} // namespace Verdil
