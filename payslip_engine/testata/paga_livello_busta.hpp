#pragma once
// The contractual pay of the employee's level at the payslip's reference date, as the payslip
// engine asks the agreements library for it: the level named by its progressive code (or by the
// master's level text when the code is 0) in the contract of the contract record's key, and the
// level of a progressive code.

#include <cstdint>

namespace kal::payslip {

// The pay of an ordinary level into `primo` (minimum pay) and `secondo` (cost-of-living
// allowance), 7-byte decimals, both cleared first. `livello` is the master's 4-character level
// text, read when `progressivo` is 0; `contratto` the contract record (kind '1', contract code,
// letter); with `modo` 2 the pay is that in force at `data`, otherwise today's. Result: 1 pay
// found, 0 none in force (the amounts stay zero), below 0 a failure of the agreement tables.
int fnPagaLivelloContrattuale(int progressivo, const char* livello, char* primo, char* secondo,
                              const char* contratto, int32_t data, int modo);

// The same for an apprentice, whose level is the master's (progressive code at 2046, or the level
// text at 171 when that is 0) among the contract's apprentice levels. The company record, the
// payslip and its companions are the caller's context of the call; the pay goes into `primo` and
// `secondo`. With `esteso` 0 the level's own pay is given; otherwise that of the progression step
// `valore` (0 the first interval of the apprenticeship), at the interval's percentage.
int fnPagaLivelloApprendista(const char* ditta, const char* busta, const char* altriDati,
                             const char* conguaglio, const char* rbuste, const char* anagrafica,
                             const char* contratto, int32_t data, int modo, int valore, int esteso,
                             char* primo, char* secondo);

// The level of progressive code `progressivo` among the contract's levels of kind `genere` ('N'
// ordinary, 'A' apprentices) into `uscita` (a 2,048-byte level record: the 4-character level at
// 7). Non-zero when found.
int fnLeggiLivelloDaProgressivo(int progressivo, const char* contratto, char genere, char* uscita);

// The fixed monthly elements of a contract level (the amounts of its header items in the contract
// table) into `elementi` (7-byte decimal, cleared first): the level of progressive `progressivo`,
// or of the 4-character `livello` when that is 0. 1 done, 0 no such level, below 0 a failure of
// the agreement tables.
int sbElementiTabellaContrattuale(int progressivo, const char* livello, const char* contratto,
                                  char* elementi);

// The same for the apprentice's level of the master (progressive at 2046, else the level text)
// at progression step `passo` (0 the first interval; a negative step takes the interval in force
// at `data`): the header items for every interval and those of the step's interval, an item
// marked 'P' at the interval's percentage.
int sbElementiTabellaApprendista(const char* anagrafica, const char* contratto, int32_t data,
                                 int passo, char* elementi);

}  // namespace kal::payslip
