/*
 * Derives a month's paid quantities from dates alone, without reading a calendar or an attendance
 * sheet. One capped count of days feeds the family-allowance days, the paid quantity and the
 * contribution quantity, and hourly pay then converts the last two into hours.
 */
#include "payslip_engine/calendario/settimana_sei_giorni.hpp"

#include <algorithm>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/giorni_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
using core::Dec;

// The day of a date that falls in the month, else 0.
int giornoDelMese(int32_t data, int anno, int mese) {
    // An empty date is answered here and is never converted to a calendar day.
    if (data <= 0) return 0;
    const core::DataCivile c = core::dataDaNumero(data);
    return c.anno == anno && c.mese == mese ? c.giorno : 0;
}

}  // namespace

int sbCalcolaGiorniSettimanaSeiGiorni(CalcoloBustaContext* ctx, char* busta) {
    const char* a = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int assunzione = giornoDelMese(pds::data(a, di::DIP_DATA_ASSUNZIONE), anno, mese);
    const int cessazione = giornoDelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, mese);
    const int primo = assunzione > 0 ? assunzione : 1;
    const int ultimo = cessazione > 0 ? cessazione : core::giorniNelMese(anno, mese);
    int giorni = 0;
    // The week starts on the first day counted, not on a Monday. Hired on the 11th of a 31-day
    // month, the employee has 21 days, of which the 17th, 24th and 31st are rest, leaving 18.
    for (int d = primo; d <= ultimo; ++d)
        if ((d - primo + 1) % 7 != 0) ++giorni;
    // A full month of 31 days counts 27, which the cap brings to 26.
    giorni = std::min(giorni, GIORNI_MESE_CONVENZIONALI);
    pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorni);
    Dec retribuiti = Dec::daIntero(giorni);
    Dec minimale = pds::intero(a, di::DIP_TABELLA_MINIMI) != 0 ? retribuiti : Dec{};
    if (pds::lettera(a, di::DIP_TIPO_PAGA) == '3') {
        const Dec orario = pds::dec(a, di::DIP_ORE_GIORNALIERE);
        const Dec mensili = pds::dec(a, di::DIP_ORE_MENSILI_PROPRIE);
        // Hours never exceed the employee's own monthly hours: 26 days of 8 hours are 208, cut to
        // 173 when that is the monthly figure.
        retribuiti = std::min(retribuiti * orario, mensili);
        minimale = std::min(minimale * orario, mensili);
    }
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, retribuiti);
    pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, minimale);
    // Clearing the allowance days last leaves the paid quantities intact, since they come from the
    // local count and not from this field.
    if (fnAssegniFamiliariAttivi(ctx) != 1)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, 0);
    return 0;
}

}  // namespace kal::payslip
