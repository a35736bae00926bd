/*
 * Two read-only helpers over the context and a row; `ctx` is used without a null test.
 */
#include "payslip_engine/contesto/valori_riga.hpp"

#include <string>

#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip::valori {

bool oreProprie(const CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    return !pds::dec(a, pds::dip::DIP_ORE_MENSILI_PROPRIE).zero() &&
           (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
            pds::lettera(a, pds::dip::DIP_FLAG_PART_TIME) == 'S');
}

std::string descrizioneRiga(const char* r) {
    std::string d(pds::testo(r, rcb::RCB_DESCRIZIONE));
    // A text of blanks alone gives npos and is erased from 0, leaving it empty; "AB  " is cut from
    // position 2.
    const auto fine = d.find_last_not_of(' ');
    d.erase(fine == std::string::npos ? 0 : fine + 1);
    return d;
}

}  // namespace kal::payslip::valori
