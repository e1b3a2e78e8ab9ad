// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The computation of one object from a movement type, six typed texts, a time and a previous
// state: every result is finite, or the computation takes the failure path.
#include "fisica/lector.h"
#include "sim/fletxes.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The program's own reader over the fuzzed texts; the messages and run state of the window
// play no part in what is computed.
class Entorn : public LectorParametres
{
public:
    QStringList textos;
    void excesMCUA() override { }
    void modeLliure() override { }

protected:
    QString text(int k) const override { return textos.value(k); }
    void posaText(int k, const QString &t) override
    {
        if (k < textos.size())
            textos[k] = t;
    }
    void avisMCU() override { }
};

double llegeix(const std::uint8_t *&p, const std::uint8_t *fi)
{
    double v = 0;
    if (fi - p >= static_cast<std::ptrdiff_t>(sizeof v)) {
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
    }
    // The program only ever holds finite times, positions and pointer places.
    return std::isfinite(v) ? v : 0;
}

bool finit(const EstatObjecte &e)
{
    const double *camps = &e.x;
    for (int n = 0; n < 18; ++n)
        if (!std::isfinite(camps[n]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dades, std::size_t mida)
{
    if (mida < 1)
        return 0;
    const std::uint8_t *p = dades, *fi = dades + mida;
    const int tipus = *p++ % 7; // 6 is no type at all
    const double t = llegeix(p, fi);
    EstatObjecte anterior;
    anterior.x = llegeix(p, fi);
    anterior.y = llegeix(p, fi);
    anterior.vx = llegeix(p, fi);
    anterior.vy = llegeix(p, fi);
    const double xr = static_cast<float>(std::fmod(llegeix(p, fi), 1e30));
    const double yr = static_cast<float>(std::fmod(llegeix(p, fi), 1e30));
    Entorn entorn;
    entorn.textos
        = QString::fromUtf8(reinterpret_cast<const char *>(p), fi - p).split(QChar(u'\n'));
    EstatObjecte actual = anterior;
    const double pi = 4 * std::atan(1.0);
    try {
        if (const auto tipusMov = tipusDeFila(tipus))
            aplicaLlei(*tipusMov, t, actual, anterior, xr, yr, entorn);
        calculaFletxes(actual, pi);
    } catch (const ErrorCalcul &) {
        // The failure path keeps what was assigned: still finite.
        if (!finit(actual))
            std::abort();
        return 0;
    }
    if (!finit(actual))
        std::abort();
    return 0;
}
