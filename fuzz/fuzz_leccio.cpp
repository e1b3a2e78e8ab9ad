// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The lesson reader on arbitrary bytes: it never crashes, and whatever it accepts is written
// and read back as the same lesson; a challenge it accepts is checked on its laws without a
// crash or a hang.
#include "fisica/respostes.h"
#include "leccio/leccio.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dades, std::size_t mida)
{
    const QByteArray entrada(reinterpret_cast<const char *>(dades), static_cast<qsizetype>(mida));
    const auto llegida = llegeixLeccio(entrada);
    if (const Leccio *l = std::get_if<Leccio>(&llegida)) {
        const auto altra = llegeixLeccio(escriuLeccio(*l));
        const Leccio *m = std::get_if<Leccio>(&altra);
        if (!m || !(*m == *l))
            std::abort();
        (void)problemaRepte(*l);
        if (l->repte && l->repte->tipus == Repte::Tipus::Diana)
            (void)llanca(*l);
        if (l->repte && l->repte->tipus == Repte::Tipus::Grafica)
            (void)ajustaGrafica(*l);
    }
    return 0;
}
