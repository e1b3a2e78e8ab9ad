// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The number rules on arbitrary bytes: the conversion gives nothing or a finite value, the
// leading-number parse always a finite value, the formatting of any double a text.
#include "fisica/numeros.h"
#include "toolkit/llenc.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dades, std::size_t mida)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(dades), static_cast<qsizetype>(mida));
    if (const std::optional<double> v = convertNombre(text)) {
        if (!std::isfinite(*v))
            std::abort();
        // What is read back from its own formatting is a number again.
        if (!convertNombre(formata(*v)))
            std::abort();
    }
    const double inicial = nombreInicial(text);
    if (!std::isfinite(inicial))
        std::abort();
    if (mida >= sizeof(double)) {
        double v;
        std::memcpy(&v, dades, sizeof v);
        if (formata(v).isEmpty() || textNombre(v).empty())
            std::abort();
    }
    return 0;
}
