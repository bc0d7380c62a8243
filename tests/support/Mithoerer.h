#ifndef VERDIL_TESTS_SERVICES_MITHOERER_H
#define VERDIL_TESTS_SERVICES_MITHOERER_H

// A logger that keeps every message of the message channel while a test runs.
#include "Katalog.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Mithoerer : public Verdil::Protokollant {
public:
    struct Eintrag {
        int nummer;
        std::string text;
        Verdil::eMeldTyp typ;
    };

    void Melde(int nummer, Verdil::Text const& text, Verdil::eMeldTyp typ) override
    {
        meldungen.push_back({nummer, text.AlsString(), typ});
    }
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Mithoerer"); }

    std::vector<Eintrag> meldungen;
};

// Registers a Mithoerer on the message channel for the test's duration.
class MitMithoerer : public ::testing::Test {
protected:
    void SetUp() override
    {
        msg::RegistriereKernkatalog();
        hoerer = new Mithoerer;
        vorher = Verdil::Umgebung::Registriere(hoerer, Verdil::pt_meldungen);
    }
    void TearDown() override
    {
        Verdil::Umgebung::Registriere(vorher, Verdil::pt_meldungen);
        hoerer->Vernichte();
    }

    Mithoerer* hoerer = nullptr;
    Verdil::Protokollant* vorher = nullptr;
};

#endif
