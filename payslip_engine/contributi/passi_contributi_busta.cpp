#include "payslip_engine/contributi/passi_contributi_busta.hpp"

#include <cstdlib>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace ab = pds::abuste;
namespace bu = pds::buste;

int passoFondoSolidarietaBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    std::vector<char> fondo(2048, '\0');
    const int trovato = fnLeggiTabellaFondoSolidarieta(
        std::atoi(ctx->codiceDittaTesto),
        pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA),
        pds::intero(ctx->recordBusta, bu::BU_POSIZIONE_INPS), fondo.data());
    if (trovato <= 0) return 1;
    char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    fnAliquotaFondoSolidarietaBusta(
        busta, ctx->altriDatiBusta, nc, ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
        ctx->recordDitta, 1, pds::posto(nc, ab::AB_NC_ALIQUOTA),
        pds::posto(nc, ab::AB_NC_ALIQUOTA_LAVORATORE), nullptr, nullptr, fondo.data());
    // The fund's rates join the payslip's contribution rates and the context's figures.
    const core::Dec totale = pds::dec(nc, ab::AB_NC_ALIQUOTA);
    const core::Dec dipendente = pds::dec(nc, ab::AB_NC_ALIQUOTA_LAVORATORE);
    pds::setDec(busta, bu::BU_ALIQUOTA_2, pds::dec(busta, bu::BU_ALIQUOTA_2) + totale);
    pds::setDec(busta, bu::BU_ALIQUOTA, pds::dec(busta, bu::BU_ALIQUOTA) + dipendente);
    TabellePeriodo& t = ctx->tabelle;
    if (core::Dec::carica(t.aliquotaQualifica, 7).zero())
        pds::dec(busta, bu::BU_ALIQUOTA_2).salva(t.aliquotaQualifica, 7);
    if (core::Dec::carica(t.aliquotaSgravio[0], 7).zero())
        pds::dec(busta, bu::BU_ALIQUOTA_SGRAVIO).salva(t.aliquotaSgravio[0], 7);
    char* categoria = t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0];
    (core::Dec::carica(categoria, 7) + dipendente).salva(categoria, 7);
    // The exemption of 2022 is kept from the FIS classes: the fund named in the other data when
    // it names one, else the company's.
    const int codiceAltriDati = pds::intero(ctx->altriDatiBusta, ab::AB_CODICE_FONDO);
    if (codiceAltriDati != 0) {
        std::vector<char> nominato(2048, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(codiceAltriDati, 0, 70, "/usr/pag/base/fonsol",
                                                nominato.data(), 0) != 1)
            return 1;
        return pds::testo(nominato.data(), pds::fonsol::FS_TIPO_FONDO) == "11" ? 1 : 0;
    }
    return pds::testo(fondo.data(), pds::fonsol::FS_TIPO_FONDO) == "11" ? 1 : 0;
}

}  // namespace kal::payslip
