#include "payslip_engine/eventi/ore_giorno_carenza.hpp"

#include <array>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace dip = pds::dip;
using core::Dec;

// A yearly calendar record.
constexpr int DIMENSIONE_CALENDARIO = 768;
constexpr int GIORNI_SETTIMANA_CORTA = 5;
constexpr int GIORNI_SETTIMANA_LUNGA = 6;

}  // namespace

void sbOreGiornoCarenzaPartTime(CalcoloBustaContext* ctx, Dec& oreGiorno) {
    oreGiorno = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
    if (fnDipendentePartTime(ctx) != 1) return;
    std::array<char, DIMENSIONE_CALENDARIO> calendario{};
    int sabatoLavorativo = 0;
    if (fnLeggiCalendarioAnno(ctx, calendario.data()) == 0)
        sbCercaSabatoLavorativo(ctx, calendario.data(), &sabatoLavorativo);
    const int giorni = sabatoLavorativo != 0 ? GIORNI_SETTIMANA_CORTA : GIORNI_SETTIMANA_LUNGA;
    oreGiorno =
        Dec::dividi(oreGiorno * Dec::daIntero(giorni), Dec::daIntero(GIORNI_SETTIMANA_LUNGA));
}

}  // namespace kal::payslip
