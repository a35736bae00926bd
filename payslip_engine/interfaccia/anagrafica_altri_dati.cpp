/*
 * Carries data from the employee master into a payslip's other-data record: one routine overwrites
 * two repeated reference fields, the other fills a tax choice only while it is still blank. Both
 * do nothing when that record is null.
 */
#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {
namespace ab = pds::abuste;
namespace dip = pds::dip;
// Both loops use these counts for the master and the payslip alike, so the fields on both sides
// need at least that many repetitions.
constexpr int ENTI = 10;
constexpr int FONDI_DIRIGENTI = 8;
}  // namespace

void sbCopiaCampiAnagraficaAltriDati(CalcoloBustaContext* ctx, char* altriDati) {
    if (altriDati == nullptr) return;
    const char* anagrafica = ctx->anagraficaDipendente;
    for (int i = 0; i < ENTI; ++i)
        pds::setIntero(altriDati, ab::AB_PROGRESSIVI_POSIZIONE,
                       pds::intero(anagrafica, dip::DIP_RIFERIMENTO_ENTE, i), i);
    for (int i = 0; i < FONDI_DIRIGENTI; ++i)
        pds::setIntero(altriDati, ab::AB_RIFERIMENTO_FONDO_DIRIGENTI,
                       pds::intero(anagrafica, dip::DIP_RIFERIMENTO_FONDO_DIRIGENTI, i), i);
}

void sbSceltaTassazioneProduttivita(char* altriDati, const char* anagrafica) {
    if (altriDati == nullptr || anagrafica == nullptr) return;
    const char scelta = pds::lettera(altriDati, ab::AB_TASSAZIONE_ORDINARIA);
    // A space and a zero byte both mean no choice yet. With 'N' on the payslip and 'S' in the
    // master, 'N' stays.
    if (scelta != ' ' && scelta != '\0') return;
    pds::setLettera(altriDati, ab::AB_TASSAZIONE_ORDINARIA,
                    pds::lettera(anagrafica, dip::DIP_TASSAZIONE_ORDINARIA_PRODUTTIVITA));
}

}  // namespace kal::payslip
