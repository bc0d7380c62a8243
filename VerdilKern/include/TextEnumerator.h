#pragma once
// Enumerator over the description lines of one kernel object (kind 1): the lines
// its Beschreibe gives, or the single line "leer" for no object. The lines are
// read when the enumerator is made, so it keeps no pointer to the object and
// stays valid when the object goes.

#include "Enumerator.h"
#include "Liste.h"
#include "Text.h"

namespace Verdil {

class TextEnumerator : public Enumerator {
public:
    // A new enumerator over the object's description (null allowed); owned by the
    // caller (Vernichte). Whatever Beschreibe throws propagates, and nothing is
    // made then. VerdilObjekt::GibEnumerator hands it out.
    static Enumerator* Erzeuge(VerdilObjekt const* objekt);

    // Member by member; the copy has its own lines, positioned at the same line.
    TextEnumerator(TextEnumerator const& andere);
    TextEnumerator& operator=(TextEnumerator const& andere);

    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    // At the end nothing happens.
    void Weiter() override;
    void ZumAnfang() override;

    // The current line, "" at the end; every T but Text throws TypUngueltig
    // 0xA0493000 "TextEnumerator: Datentyp wird nicht unterstützt.".
    template <class T>
    T GibObjekt() const;

protected:
    bool KannVernichten() const override { return true; }
    eEnumeratorTyp GibEnumeratorTyp() const override { return et_text; }

private:
    TextEnumerator();
    ~TextEnumerator() override;
    // Fills the lines from the object once.
    void Initialisiere() const;
    // The index of the current line.
    unsigned int GibIndex() const;

    mutable bool m_bInitialisieren;
    mutable VerdilObjekt const* m_pObjekt;
    mutable Liste<Text> m_listTexte;
    mutable Liste<Text>::const_iterator m_itPosition;
};

template <>
Text TextEnumerator::GibObjekt<Text>() const;

} // namespace Verdil
