// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Velotrax developers
// The translation unit that carries the precompiled Qt headers the other targets reuse.
