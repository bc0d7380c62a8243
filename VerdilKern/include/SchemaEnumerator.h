#pragma once
// Version::SchemaEnumerator: walks the names of the schemata (packages) of one
// version as the schema database lists them. The names are read once, when the
// enumerator is made; later changes of the catalogue do not reach it.
//
// After construction or ZumAnfang it stands on the first name, and the first
// Weiter leaves it there: "Weiter, then GibObjekt while not IstBeendet" visits
// each name once.

#include "AufzaehlungenWerte.h"
#include "Enumerator.h"
#include "Version.h"

#include <cstddef>
#include <vector>

namespace Verdil {

class Version::SchemaEnumerator : public Enumerator {
    friend class Version;

public:
    // Reads the schema names of the version; the errors of Version::GibOID and of
    // the schema database reach the caller.
    explicit SchemaEnumerator(Version const* version);
    SchemaEnumerator(SchemaEnumerator const& andere);
    SchemaEnumerator& operator=(SchemaEnumerator const& andere);
    ~SchemaEnumerator() override;

    // "SchemaEnumerator".
    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;

    // Text: the current name, empty at the end. Every other element type throws
    // TypUngueltig.
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    std::vector<Text> m_vecNamen;
    Version const* m_pVersion;
    // Index of the current name; the number of names at the end.
    std::size_t m_nPosition;
    bool m_bFrisch;
};

} // namespace Verdil
