#pragma once
// The solidarity-fund record that applies to a payslip: the fund that the payslip's other data
// name for itself, or else the fund of the company for the payslip's INPS position. The record is
// the 2,048-byte record of "/usr/pag/base/fonsol".

namespace kal::filing {

constexpr int LUNGHEZZA_RECORD_FONDO_SOLIDARIETA = 2048;

// Reads into `fondo` (LUNGHEZZA_RECORD_FONDO_SOLIDARIETA bytes) the fund record of a payslip: for
// a base or additional payslip (kind 'B' or 'A' at 7) whose other data hold a fund code (2-byte
// integer at 215), the fonsol record of that code; otherwise the fund of company `azienda` whose
// code is `campoFondo` (the company's fund code, 1189 of its payroll record) for INPS position
// `posizioneInps`. `busta` may be null (then the company's fund). 1 when a record was read, else
// 0; `fondo` is left as it was when nothing was read.
int fnLeggiFondoSolidarieta(int azienda, int campoFondo, int posizioneInps, char* fondo,
                            const char* busta);

// The same with the payslip's other data already at hand (`altriDati` may be null: none).
int fnLeggiFondoSolidarietaDaDati(int azienda, int campoFondo, int posizioneInps, char* fondo,
                                  const char* busta, const char* altriDati);

}  // namespace kal::filing
