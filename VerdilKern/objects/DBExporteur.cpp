/*
 * Walks a dataset's objects type by type for an export. The exporter only hands out enumerators;
 * each keeps its own type list and, one type at a time, opens a filtered enumerator of the
 * dataset, passing over types without objects. The walk starts lazily, at the first IstBeendet or
 * Weiter after creation or ZumAnfang. The dataset is not owned and must outlive the walk.
 */
#include "DBExporteur.h"

#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "objects/Migrationsmeldungen.h"

#include <memory>

namespace Verdil {

namespace {

// The unchecked cast holds because m_pAktuell is only ever set from the dataset's GibEnumerator.
Datenbestand::FachobjektEnumerator* Walk(Enumerator* e)
{
    return static_cast<Datenbestand::FachobjektEnumerator*>(e);
}

} // namespace

// ------------------------------------------------------------------ the exporter

DBExporteur::DBExporteur(Datenbestand* bestand, bool flagge) : m_pBestand(bestand), m_bFlagge(flagge)
{
}

DBExporteur::~DBExporteur() = default;

DBExporteur* DBExporteur::Erzeuge(Datenbestand* bestand, bool flagge)
{
    return new DBExporteur(bestand, flagge);
}

Text DBExporteur::GibKlassenname() const
{
    return Text("DBExporteur");
}

Enumerator* DBExporteur::GibEnumerator(Liste<Objektart const*> const* arten) const
{
    return new ExportEnumerator(m_pBestand, arten);
}

// ------------------------------------------------------------------ the walk

DBExporteur::ExportEnumerator::ExportEnumerator(Datenbestand const* bestand,
                                                Liste<Objektart const*> const* arten)
    : m_pBestand(bestand)
{
    // A null list leaves m_lArten empty, which Beginne takes as the whole dataset, unfiltered.
    if (arten)
        m_lArten = *arten;
}

DBExporteur::ExportEnumerator::~ExportEnumerator()
{
    Gib_frei();
}

Text DBExporteur::ExportEnumerator::GibKlassenname() const
{
    return Text("ExportEnumerator");
}

void DBExporteur::ExportEnumerator::Gib_frei() const
{
    if (m_pAktuell)
        m_pAktuell->Vernichte();
    m_pAktuell = nullptr;
    delete m_pPosition;
    m_pPosition = nullptr;
}

// Needs m_pPosition set. The position names the type to open next, not the one being walked.
void DBExporteur::ExportEnumerator::NaechsteArt() const
{
    if (m_pAktuell)
        m_pAktuell->Vernichte();
    m_pAktuell = nullptr;
    if (*m_pPosition == m_lArten.end())
        return;
    Objektart const* art = **m_pPosition;
    ++*m_pPosition;
    if (!m_pBestand)
        return;
    Liste<Objektart const*> eine;
    eine.push_back(art);
    // The dataset's enumerator keeps a copy of the filter.
    std::unique_ptr<Objektartfilter, Vernichter> filter(Objektartfilter::Erzeuge(&eine));
    m_pAktuell = m_pBestand->GibEnumerator(filter.get());
}

void DBExporteur::ExportEnumerator::UeberspringeLeere() const
{
    // With types A, B, C and only C filled, A and B are opened and dropped in turn and the loop
    // stops on C's first object. After the last type m_pAktuell stays null, which means finished.
    while (m_pAktuell && m_pAktuell->IstBeendet()) {
        m_pAktuell->Vernichte();
        m_pAktuell = nullptr;
        if (*m_pPosition != m_lArten.end())
            NaechsteArt();
    }
}

void DBExporteur::ExportEnumerator::Beginne() const
{
    if (!m_bFrisch)
        return;
    Gib_frei();
    m_pPosition = new Liste<Objektart const*>::const_iterator(m_lArten.begin());
    if (*m_pPosition != m_lArten.end())
        NaechsteArt();
    else if (m_pBestand)
        m_pAktuell = m_pBestand->GibEnumerator(nullptr);
    // Cleared only now, so that a start that throws is repeated from the beginning by the next
    // call.
    m_bFrisch = false;
    UeberspringeLeere();
}

bool DBExporteur::ExportEnumerator::IstBeendet() const
{
    Beginne();
    return !m_pAktuell || m_pAktuell->IstBeendet();
}

void DBExporteur::ExportEnumerator::Weiter()
{
    // On a fresh walk Weiter lands on the first object; once IstBeendet has started it, the same
    // call moves on to the second.
    if (m_bFrisch) {
        Beginne();
        return;
    }
    if (m_pAktuell)
        m_pAktuell->Weiter();
    UeberspringeLeere();
}

void DBExporteur::ExportEnumerator::ZumAnfang()
{
    Gib_frei();
    m_bFrisch = true;
}

// Does not start the walk: before the first IstBeendet or Weiter there is no
// current object.
Fachobjekt* DBExporteur::ExportEnumerator::GibAktuelles() const
{
    return m_pAktuell ? Walk(m_pAktuell)->GibObjekt<Fachobjekt*>() : nullptr;
}

void DBExporteur::ExportEnumerator::WirfTypUngueltig() const
{
    throw TypUngueltig(Text(Migrationsmeldung::kExportEnumeratorTyp), at_TypUnbekannt, mt_fehler,
                       const_cast<ExportEnumerator*>(this));
}

} // namespace Verdil
