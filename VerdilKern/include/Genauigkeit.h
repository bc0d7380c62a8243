#ifndef VERDIL_GENAUIGKEIT_H
#define VERDIL_GENAUIGKEIT_H

// Process-wide precision bounds for comparing floating-point values and
// coordinates, and rounding to decimal places. The bounds are atomic, since a
// host may set them while worker threads compare; a bound and its decimal
// places are set one after the other, so a comparison running meanwhile may
// see the one new and the other old.
#include <atomic>

namespace Verdil {

extern std::atomic<double> g_dGenauigkeitsschranke;     // 1e-8
extern std::atomic<int> g_nNachkommastellen;            // 9, decimal places of the bound
extern std::atomic<double> g_dGenauigkeitKoordinaten;   // 0.01
extern std::atomic<int> g_nNachkommastellenKoordinaten; // 3

double ErfrageGenauigkeitsschranke();
// Accepts 1e-15 <= p <= 1e-5; otherwise the bound stays. Reports either way
// (keys "PrecisionUsed"/"PrecisionInvalid") and returns the previous bound.
double SetzeGenauigkeitsschranke(double const& p);
double ErfrageGenauigkeitKoordinaten();
// Accepts 1e-15 <= p <= 1; otherwise as SetzeGenauigkeitsschranke.
double SetzeGenauigkeitKoordinaten(double const& p);

// x rounded half away from zero to n decimal places; x unchanged for x == 0 and
// for n outside 0..15 (double) or 0..8 (float).
double _round(double x, int n);
float _round(float x, int n);

// Equality after rounding both values to n decimal places; exact equality for n
// outside 0..15 (double) or 0..8 (float). Kernel-internal.
bool _compare(double a, double b, int n);
bool _compare(float a, float b, int n);

} // namespace Verdil

#endif
