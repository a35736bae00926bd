#pragma once
// The checks that keep the payment of the 13th to 16th pay in line with the company's and the
// employee's settings: the entry of a pay item of an additional pay by hand, and the creation of
// an additional payslip of one of the four pays; both may ask whether to pay a pay in a month
// other than the company's.

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when the additional payslip of the context (its letter 'T', 'Q', 'D', 'S') may be created, 0
// when the company's settings refuse it (the reason shown). With `chiedi` set a 14th to 16th
// payslip in a month other than the company's is created only on the user's yes.
int fnControllaBustaMensilitaAggiuntiva(CalcoloBustaContext* ctx, int chiedi);
// The question about paying pay `mensilita` ("14^" ...) in a month other than the company's
// month `mese`: its answer (0 yes); 1 without asking when `controlla` is set and an earlier
// payslip of the year has not been carried onto the numeric sheet (told).
int fnChiediMeseErogazioneDiverso(const char* mensilita, int mese, const char* busta,
                                  int controlla);
// 1 when an earlier payslip of the employee's year (earlier months; in the payslip's month the
// other kind and the same kind with a lower number) is not carried onto the numeric sheet; 0 when
// all are; -1 when "buste" cannot be opened (told). The search stops at the first payslip found:
// the month's additional-pay checks only ask whether one exists.
int fnBustePrecedentiNonAggiornate(const char* busta);

// The month names of the messages, nine characters; an empty name outside 1 to 12.
const char* nomeMese(int mese);

// The four additional monthly pays (13th to 16th): the item-source text, the number shown, the
// payslip letter, and the company's and the employee's fields that settle them.
struct MensilitaAggiuntiva {
    const char* fonte;
    const char* numero;  // "13^" ...
    char lettera;
    const pds::Campo* paga;
    const pds::Campo* genere;
    const pds::Campo* mese;
    const pds::Campo* dipendente;
};

inline const MensilitaAggiuntiva MENSILITA_AGGIUNTIVE[4] = {
    {"TREDI", "13^", 'T', &pds::ditte::DT_TREDICESIMA, &pds::ditte::DT_TREDICESIMA_IN_BUSTA,
     &pds::ditte::DT_FINE_MATURAZIONE_13, &pds::dip::DIP_TREDICESIMA},
    {"QUATT", "14^", 'Q', &pds::ditte::DT_QUATTORDICESIMA, &pds::ditte::DT_QUATTORDICESIMA_IN_BUSTA,
     &pds::ditte::DT_FINE_MATURAZIONE_14, &pds::dip::DIP_QUATTORDICESIMA},
    {"QUIND", "15^", 'D', &pds::ditte::DT_QUINDICESIMA, &pds::ditte::DT_QUINDICESIMA_IN_BUSTA,
     &pds::ditte::DT_FINE_MATURAZIONE_15, &pds::dip::DIP_QUINDICESIMA},
    {"SEDIC", "16^", 'S', &pds::ditte::DT_SEDICESIMA, &pds::ditte::DT_SEDICESIMA_IN_BUSTA,
     &pds::ditte::DT_FINE_MATURAZIONE_16, &pds::dip::DIP_SEDICESIMA},
};

}  // namespace kal::payslip
