#pragma once
// A CTE tokenizer over a text held in memory, with its findings collected.

#include "Eingabe.h"
#include "Textpuffer.h"
#include "io/CTETokenizer.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VerdilTest {

// Keeps every finding of the tokenizer.
struct CTEMeldungen : Verdil::CTEMeldeziel {
    void Fehler(Verdil::Text const& meldung, Verdil::eMeldTyp) override
    {
        texte.push_back(meldung.AlsString());
    }
    std::vector<std::string> texte;
};

class CTEProbe : public ::testing::Test {
protected:
    // The tokenizer reads `text` from its start.
    void Nimm(std::string const& text)
    {
        m_Puffer.reset(Verdil::Textpuffer::Erzeuge(Verdil::Text(text)));
        m_Eingabe.reset(m_Puffer->GibEingabe());
        tok.SetzeEingabe(m_Eingabe.get());
    }

    CTEMeldungen meldungen;
    Verdil::CTETokenizer tok{&meldungen};

private:
    // Declared before the input: the input goes first.
    Halter<Verdil::Textpuffer> m_Puffer;
    Halter<Verdil::Eingabe> m_Eingabe;
};

} // namespace VerdilTest
