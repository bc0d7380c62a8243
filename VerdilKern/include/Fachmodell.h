#pragma once
// A data model of the catalogue: the standard's own model or another one that
// the schema database lists in its Modellart table. It carries the texts that
// the XML readers and writers build namespaces and schema locations from, and
// derives from them and a version the versioned namespace and the local and
// public locations of the schema file.
//
// Models live in two process-wide registries (by name and by number) until the
// known versions are finalised; nobody else frees them.

#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Version;
enum eModelleigenschaft : int;

class Fachmodell : public VerdilObjekt {
    friend class Version;                                       // builds the models from the model table
    friend class SchemaDBAdapter;                               // protects the models its versions use
    friend bool operator==(Version const& a, Version const& b); // compares the models
    friend struct FachmodellZugriff;                            // the tests' access (tests/support)

public:
    // The first model registered under the name; when there is none, a new
    // protected model of that name with number -1. Owned by the registry.
    static Fachmodell* Gib(Text const& name);

    Text GibKlassenname() const override;
    Text GibName() const { return m_strName; }
    // A text of the model for a version: 0 the versioned namespace, 1 the
    // namespace prefix, 2 the URI, 3 the metadata element name, 4 the local and
    // 5 the public location of the schema file; "<unbekannt>" for other values.
    Text GibEigenschaft(eModelleigenschaft eigenschaft, Version const* version) const;
    // The name is "viakat" in any case: only the standard's model has code lists.
    bool HatFachbedeutung() const;

protected:
    Fachmodell();
    explicit Fachmodell(Text const& name);
    Fachmodell(Fachmodell const& andere);
    Fachmodell& operator=(Fachmodell const& andere);
    ~Fachmodell() override;

    bool KannVernichten() const override;
    // "Fachmodell  <name>".
    void Beschreibe(Liste<Text>& zeilen) const override;

    // The model registered under the number; when there is none, a new unnamed
    // unprotected model of that number. Owned by the registry.
    static Fachmodell* Gib(int nummer);
    // Names the model once and registers it under the name; a second name throws
    // AbbruchFehler.
    void SetzeName(Text const& name);
    // The version text used in namespaces and file names; compact drops the dots
    // of the newer form as well.
    Text Formatiere(Version const* version, bool kompakt) const;
    // Same name, texts and number.
    bool operator==(Fachmodell const& andere) const;

    // Unprotects and destroys every model and empties both registries.
    static void Finalisiere();
    // Destroys the models registered by number (a failed reading of the model
    // table) and takes them out of the name registry too.
    static void VerwirfNummerierte();

private:
    Text m_strName;
    Text m_strXmlNs;
    Text m_strXmlUri;
    Text m_strMetadaten;
    int m_nNummer;
};

} // namespace Verdil
