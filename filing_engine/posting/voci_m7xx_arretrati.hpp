#pragma once
// The arrears of the renewal contribution declared in October 2019 for the months from July 2018
// to August 2019: from the employee's stored renewal entries (dipc) and his fixed-term contract
// details (diptpdet), each over the payslips of its window.

namespace kal::filing {

// The renewal items of the payslips of the window [primaData, ultimaData] (day numbers) that
// fall within July 2018 to August 2019, with the window's count and rate (7-byte decimal).
// `dataPeriodo` (null: not used) ties the window to one hiring: when 0 it takes the first
// qualifying payslip's hiring date, and payslips of another date are then passed over. 1 when an
// item was posted, 0 none, -1 when the payslips cannot be opened (shown).
int fnVociM7XXPeriodo(const char* parametri, const char* mtele, const char* dipendente,
                      const char* supplementare, int primaData, int ultimaData, int conteggio,
                      const char* aliquota, int* dataPeriodo);

// Posts the stored renewal entry `voce` (0 to 4) of the employee's C data (`dipc`, 4,096
// bytes): its count, base, days or hours, and amount = base x count x rate / 100 rounded. 1
// posted, 0 not (no count or no amount, or the posting failed).
int fnPostaVoceM7XXDipc(const char* parametri, const char* mtele, const char* dipc, int voce);

// The arrears of one earlier employment of the worker (`rapporto`, a previous-employment record)
// with renewals: its dates at a rate of 0.5 % for each renewal, and for an employment stored from
// 1 January also July to December 2018. 1 when an item was posted, 0 none.
int fnM7XX_DipendentePrecedente(const char* parametri, const char* mtele, const char* dipendente,
                                const char* supplementare, const char* rapporto);

// The October 2019 arrears of the worker: the renewals of his earlier employments of the year
// before and of the year, the stored renewal entries of the year, then every
// fixed-term contract detail of the year counted from its first renewal on or after 14 July
// 2018. Nothing for the employees and supplementary data the contribution does not apply to.
// 1 when an item was posted, 0 none, -1 when an archive cannot be opened (shown).
int fnVociM7XXArretrati(const char* parametri, const char* mtele, const char* dipendente,
                        const char* supplementare);

}  // namespace kal::filing
