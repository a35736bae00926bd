#include "payslip_engine/contributi/verifica_sgravio.hpp"

#include <cstdio>
#include <string>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace sg = pds::sgravi;
constexpr const char* ARCHIVIO_SGRAVI = "/usr/pag/base/sgravi";
constexpr int LUNGHEZZA_RECORD = 2048;

std::string senzaSpazi(std::string_view t) {
    const auto inizio = t.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = t.find_last_not_of(' ');
    return std::string(t.substr(inizio, fine - inizio + 1));
}

}  // namespace

void sbVerificaSgravioDipendente(CalcoloBustaContext* ctx) {
    if (ctx->contributiInps.avvisoSgravio != 0) return;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int codice = pds::intero(anagrafica, pds::dip::DIP_CODICE_SGRAVIO);
    if (codice == 0) return;
    char sgravio[LUNGHEZZA_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', ARCHIVIO_SGRAVI, sgravio, 1) != 1)
        return;
    // A rate of the employee's own or of the relief itself needs no table.
    if (!pds::dec(anagrafica, pds::dip::DIP_ALIQUOTA_SGRAVIO).zero() ||
        !pds::dec(sgravio, sg::SG_ALIQUOTA).zero() ||
        pds::dec(sgravio, sg::SG_ALIQUOTA_CALCOLATA).zero())
        return;
    const char* conguaglio = ctx->datiNuovoConguaglio;
    const int settore = pds::intero(conguaglio, pds::abuste::AB_SETTORE);
    const int fascia = pds::intero(conguaglio, pds::abuste::AB_FASCIA);
    char aliquota[7];
    if (labor::files::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
            aliquota, settore, fascia, pds::posto(ctx->recordBusta, pds::buste::BU_DATA), sgravio,
            0, pds::intero(ctx->recordBusta, pds::buste::BU_ANNO),
            pds::lettera(anagrafica, pds::dip::DIP_OPZIONE)) >= 1)
        return;
    const std::string nome = senzaSpazi(pds::testo(sgravio, sg::SG_DESCRIZIONE));
    char testo[400];
    std::snprintf(testo, sizeof testo,
                  "Non \xe8 stato calcolato lo sgravio %s agganciato al dipendente poich\xe9 nella "
                  "tabella Identificativo di settore agganciata alla qualifica non \xe8 stata "
                  "rilevata una decorrenza valida rispetto al periodo di retribuzione della busta "
                  "paga.",
                  nome.c_str());
    fnMessaggioBusta(10, 11, 0, 12, testo);
    ctx->contributiInps.avvisoSgravio = 1;
}

}  // namespace kal::payslip
