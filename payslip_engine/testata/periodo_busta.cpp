#include "payslip_engine/testata/periodo_busta.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;

}  // namespace

int fnDataFinePeriodoEBustaPrecedente(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::data(busta, bu::BU_PERIODO_FINE) <= 0) {
        int32_t fine = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
        const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        if (cessazione > 0 && cessazione < fine) fine = cessazione;
        pds::setData(busta, bu::BU_PERIODO_FINE, fine);
    }
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 1;
    }
    int32_t inizio = core::numeroGiorno(anno, mese, 1);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (numero > 0) {
        std::vector<char> r(std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()),
                                                  DIMENSIONE_RECORD),
                            '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE})
            pds::copia(r.data(), busta, *c);
        pds::setIntero(r.data(), bu::BU_NUMERO, numero - 1);
        if (buste.leggiEsatto(std::span<char>(
                r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()))) == 0 &&
            pds::data(r.data(), bu::BU_PERIODO_FINE) > 0)
            inizio = pds::data(r.data(), bu::BU_PERIODO_FINE) + 1;
    }
    pds::setData(busta, bu::BU_PERIODO_INIZIO,
                 std::max(inizio, pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE)));
    return 0;
}

int sbImpostaPeriodoBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_NUMERO) > 0) return fnDataFinePeriodoEBustaPrecedente(ctx);
    const int anno =
        ctx->annoRiferimento > 0 ? ctx->annoRiferimento : pds::intero(busta, bu::BU_ANNO);
    const int mese =
        ctx->meseRiferimento > 0 ? ctx->meseRiferimento : pds::intero(busta, bu::BU_MESE);
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) <= 0)
        pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, mese, 1));
    const int32_t assunzione = pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE);
    if (pds::data(busta, bu::BU_PERIODO_INIZIO) < assunzione)
        pds::setData(busta, bu::BU_PERIODO_INIZIO, assunzione);
    if (pds::data(busta, bu::BU_PERIODO_FINE) <= 0)
        pds::setData(busta, bu::BU_PERIODO_FINE,
                     core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese)));
    // A leaver's period ends on his last day.
    const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione >= pds::data(busta, bu::BU_PERIODO_INIZIO) &&
        cessazione < pds::data(busta, bu::BU_PERIODO_FINE))
        pds::setData(busta, bu::BU_PERIODO_FINE, cessazione);
    return 0;
}

int fnEsoneroCopreBusta(const char* supplementari, const char* busta) {
    if (pds::lettera(supplementari, da::DA_ESONERO_PRESENTE) != 'S') return 0;
    int32_t dal = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
    int32_t al = pds::data(supplementari, da::DA_FINE_ESONERO);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (dal <= 0 || al <= 0 || inizio <= 0 || fine <= 0) return 0;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A') {
        const core::DataCivile d = core::dataDaNumero(dal), a = core::dataDaNumero(al);
        dal = core::numeroGiorno(d.anno, d.mese, 1);
        al = core::numeroGiorno(a.anno, a.mese, core::giorniNelMese(a.anno, a.mese));
    }
    return inizio >= dal && fine <= al ? 1 : 0;
}

}  // namespace kal::payslip
