#pragma once
// The reading of a worker's tele_r record of type 'D'.

namespace kal::filing {

// Reads into the 2,048-byte `record` the worker's tele_r record "D" + the source's kind letter
// (`chiaveOrigine`[1]) of the worker key of `chiaveOrigine` (month, year, INPS position, worker
// code and mtele progressive), progressive 1. The record manager's read result: 0 read, 130 no
// such record; when "/usr/lav/%04d/tele_r" of the run's company cannot be opened, its open error
// (never 0), and nothing is read.
int fnLeggiTeleRTipoD(const char* parametri, const char* chiaveOrigine, char* record);

}  // namespace kal::filing
