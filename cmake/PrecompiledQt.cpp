// SPDX-FileCopyrightText: 2026 The Adjective developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit that compiles PrecompiledQt.h for every other target to reuse.
