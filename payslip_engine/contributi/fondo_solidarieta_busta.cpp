#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/aliquote_fondo_solidarieta.hpp"
#include "payslip_engine/contributi/soglia_dimensionale.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace fs = pds::fonsol;
namespace tq = pds::tabqu;
using namespace valori;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

}  // namespace

int fnAliquotaFondoSolidarietaBusta(const char* busta, const char* /*altriDati*/,
                                    char* datiNuovoConguaglio, const char* anagrafica,
                                    const char* supplementari, const char* ditta, int codice,
                                    char* aliquotaTotale, char* aliquotaDipendente,
                                    char* importoTotale, char* importoDipendente,
                                    const char* fondo) {
    // 1. An employee left out of the fund.
    if (lettera(supplementari, pds::dipa::DA_SENZA_FONDO) == 'S') return 0;
    // 2. The qualification in force for the contract at the payslip's date.
    std::vector<char> q(2048, '\0');
    pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(q.data(), tq::TQ_NC_SETTORE,
                   pds::intero(datiNuovoConguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(q.data(), tq::TQ_NC_FASCIA, pds::intero(datiNuovoConguaglio, ab::AB_NC_FASCIA));
    const int letto = fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                          ARCHIVIO_TABQU, q.data(), 0);
    if (letto != 1) return letto;
    // 3-5. Managers, excluded categories, payslips not subject to the fund.
    const std::string_view classe = pds::testo(q.data(), tq::TQ_70);
    if (lettera(fondo, fs::FS_ESCLUDI_DIRIGENTI) == 'S' && (classe == "D1" || classe == "D2"))
        return 0;
    if (lettera(fondo, fs::FS_SOLO_INDETERMINATO) == 'S' &&
        fnIsDipendenteQualificaEsclusa(anagrafica, busta, datiNuovoConguaglio) == 1)
        return 0;
    if (lettera(busta, bu::BU_FONDO_SOLIDARIETA) != 'S') return 0;
    // 6. The rates of the fund's dated sets, by the firm-size band of the payslip's INPS position
    // over the six months before the payslip's; the fund whose rates were taken is kept 215 bytes
    // after the employee's rate.
    if (codice != 0) {
        const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
        char forza[7] = {};
        fnElaboraPosizioniINPSAzienda(azienda, pds::intero(busta, bu::BU_POSIZIONE_INPS),
                                      pds::intero(busta, bu::BU_ANNO),
                                      pds::intero(busta, bu::BU_MESE), nullptr, forza);
        const int effettivo = fnAliquoteFondoSolidarietaDaRecord(
            azienda, busta, fondo, lettera(fondo, fs::FS_FORZA_AZIENDALE), forza, aliquotaTotale,
            aliquotaDipendente, 0);
        if (aliquotaDipendente != nullptr &&
            aliquotaDipendente == pds::posto(datiNuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE))
            pds::setIntero(datiNuovoConguaglio, ab::AB_NC_CODICE_FONDO_EFFETTIVO, effettivo);
    }
    // 7-8. The amounts on the payslip's base.
    const Dec base = dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (importoTotale != nullptr && aliquotaTotale != nullptr)
        scrivi(importoTotale, arrotonda(perc(base, leggi(aliquotaTotale)), 0));
    if (importoDipendente != nullptr) {
        if (aliquotaDipendente == nullptr) return 0;
        scrivi(importoDipendente, arrotonda(perc(base, leggi(aliquotaDipendente)), 0));
    }
    return 0;
}

void sbContributoFondoSolidarietaBusta(CalcoloBustaContext* ctx) {
    char* nc = ctx->datiNuovoConguaglio;
    setDec(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA, Dec{});
    setDec(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE, Dec{});
    std::vector<char> fondo(2048, '\0');
    const char* busta = ctx->recordBusta;
    if (fnLeggiTabellaFondoSolidarieta(
            std::atoi(ctx->codiceDittaTesto),
            pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA),
            pds::intero(busta, bu::BU_POSIZIONE_INPS), fondo.data()) <= 0)
        return;
    fnAliquotaFondoSolidarietaBusta(
        busta, ctx->altriDatiBusta, nc, ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
        ctx->recordDitta, 0, pds::posto(nc, ab::AB_NC_ALIQUOTA),
        pds::posto(nc, ab::AB_NC_ALIQUOTA_LAVORATORE),
        pds::posto(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA),
        pds::posto(nc, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE), fondo.data());
}

}  // namespace kal::payslip
