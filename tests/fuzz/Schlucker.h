#pragma once
// A logger that takes every message and keeps none: the fuzz targets register
// it so that reports are built and handed over without filling the output.

#include "Protokollant.h"
#include "Text.h"

class Schlucker : public Verdil::Protokollant {
public:
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Schlucker"); }
    void Melde(int, Verdil::Text const&, Verdil::eMeldTyp) override {}
};
