#pragma once
// The options of a worker's hiring exemption that decide which contributions the exemption may
// absorb, and the contribution type that leaves a worker out of it. The supplementary data of the
// year (dipa) give the hiring date (485), the exemption type (1359) and the option flags (1378 and
// 1379).

namespace kal::filing {

// 1 when the worker was hired in 2015 or 2016, or has an exemption type from 1 to 31 and 'S' at
// 1378 (option 1: the adjustment rates of the payslip stay in the worker's rate); else 0.
int fnIsEsoneroAssunzioneOpzione1(const char* datiSupplementari);

// The same with the flag at 1379 (option 2: the additional rate of the qualification is no part
// of the exemption's room).
int fnIsEsoneroAssunzioneOpzione2(const char* datiSupplementari);

// 1 when the two-character contribution type is "55", else 0.
int fnIsTipoContribuzione55(const char* tipoContribuzione);

}  // namespace kal::filing
