#pragma once
// The shared tables of 2024 that the collaborator engine's tests compute with: the deduction
// table's income brackets and work deduction, Lazio's regional surtax and Rome's municipal one.

#include <cstdint>
#include <initializer_list>

#include "platform/descriptors/record.hpp"

namespace kal::collab::prova {

// "/usr/base/detraz", record 'I' of 2024: the IRPEF brackets (28,000 and 50,000 a year at 23 % and
// 35 %, then 43 %; a month's widths 2,333.33 and 1,833.34) and the work deduction of art. 13 c. 1
// TUIR (1,955 up to 15,000; 1,910 + 1,190 x (28,000 - income) / 13,000 up to 28,000; 1,910 x
// (50,000 - income) / 22,000 up to 50,000; 65 more from 25,000.01 to 35,000), the integrative
// treatment of D.L. 3/2020 (1,200 up to 15,000, what the deductions leave over the tax up to
// 28,000), and the family deductions of art. 12 TUIR. The archive must exist.
void aggiungiDetrazioni2024();
// "/usr/base/addreg" with Lazio's 2024 table (region 8, ordinary): 1.73 % up to 15,000.00, 3.33 %
// above; 1.73 % on the whole income up to 28,000.00; 60.00 less from 28,000.00 to 35,000.00.
void creaAddizionaleLazio2024();
// The brackets of a regional surtax table ("/usr/base/addreg" record): each upper limit with its
// rate, the first from zero, each width from the limit before.
struct FasciaRegionale {
    const char *limite, *aliquota;
};
void fasceAddizionaleRegionale(pds::Record& r, std::initializer_list<FasciaRegionale> fasce);
// "/usr/base/taddcom" with Rome's 2024 table (H501): 0.9 %, nothing up to 12,000.00.
void creaAddizionaleRoma2024();
// Bolzano's 2024 table (region 3, ordinary) added to "/usr/base/addreg" (the archive must
// exist): 1.23 % up to 50,000.00, 1.73 % above, 252.00 a year for each dependent child up to
// 70,000.00 of income (the province's general deductions left out).
void aggiungiAddizionaleBolzano2024();

// A pay item in "/usr/sub/base/causa" (the archive must exist): its code, description,
// personalisation and sign, its category ('0' in the gross, '1' outside it, in the net) and its
// fiscal and contribution codes.
void definizioneVoce(int codice, const char* descrizione, const char* personalizzazione,
                     const char* segno, const char* categoria, const char* fiscale,
                     const char* previdenziale);
// A pay item of the net pay outside the taxable bases.
void definizioneVoceNetto(int codice, const char* descrizione, const char* personalizzazione,
                          const char* segno);
// A dependant of `collaboratore` in "/usr/sub/0001/detrfam" (the archive must exist) for `anno`:
// relationship, tax code, birth date (day number, 0 none), share in percent, dependent from
// month `dal` to `al` (1-12; the other months marked 'N'), with the regional tables' condition
// mark `condizione` ('S' for a member the table's special reliefs go to).
void aggiungiFamiliare(int collaboratore, int anno, int progressivo, const char* parentela,
                       const char* cf, int32_t nascita, const char* quota, int dal = 1, int al = 12,
                       char condizione = ' ');

// "/usr/base/detraz", records 'I' and 'O' of `anno` (2015 to 2021; the archive must exist): the
// IRPEF brackets (23 % to 15,000, 27 % to 28,000, 38 % to 55,000, 41 % to 75,000, 43 % above),
// the work deduction (1,880 up to 8,000; 978 + 902 x (28,000 - income) / 20,000 up to 28,000;
// 978 x (55,000 - income) / 27,000 up to 55,000), the 960.00 bonus of D.L. 66/2014, and for 2020
// the half-year's amounts of D.L. 3/2020 (treatment 600.00 up to 28,000.00; further deduction 600
// + 120 between 28,000 and 35,000, 600 falling to nothing at 40,000).
void aggiungiDetrazioni2015_2021(int anno);

inline constexpr int LAZIO = 8;
inline constexpr int BOLZANO = 3;

}  // namespace kal::collab::prova
