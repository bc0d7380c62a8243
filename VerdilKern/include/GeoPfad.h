#pragma once
// GeoPfad: the abstract base of path geometries; adds the closed flag.

#include "Geometrie.h"

namespace Verdil {

class GeoPfad : public Geometrie {
public:
    // Appends a copy of the path; neu begins a new part for it.
    void FuegeHinzu(GeoPfad const& pfad, bool neu);
    // Binds the path itself (shared); neu begins a new part for it.
    void SetzeEin(GeoPfad const& pfad, bool neu);

    // ---- virtual operations appended to those of Geometrie ----
    virtual bool IstGeschlossen() const;
    // Both mark the path as closed; the coordinates are not changed.
    virtual void Schliesse();
    virtual void Wandele();

protected:
    GeoPfad();
    GeoPfad(GeoPfad const& quelle);
    GeoPfad(GeoPfad const& quelle, Kopiertabelle* tabelle);
    GeoPfad& operator=(GeoPfad const& quelle);

    bool m_bGeschlossen;
};

} // namespace Verdil
