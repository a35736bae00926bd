#include "payslip_engine/interfaccia/riporto_busta_numerica.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dd = pds::dipd;
namespace nu = pds::numerica;
namespace lf = labor::files;
using core::Dec;

void aggiungi(char* record, const pds::Campo& campo, Dec importo) {
    pds::setDec(record, campo, pds::dec(record, campo) + importo);
}

// A tax-adjustment payslip outside the company's adjustment month (December when none is set)
// belongs to no month of the card.
bool conguaglioFuoriMese(const CalcoloBustaContext* ctx, const char* busta) {
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C') return false;
    const int meseConguaglio = pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    return mese != (meseConguaglio == 0 ? 12 : meseConguaglio);
}

// What the payslip's withholding items of the personalisation withheld (a positive amount).
Dec trattenuto(const char* causali, const char* classe) {
    char importo[7];
    lf::fnLAVLeggiImportoCausaleW32(causali, importo, classe, 0);
    return -Dec::carica(importo, 7);
}

// The surcharge instalments the payslip withheld leave the plans' amounts still due in the
// employee's other data (`altri`).
void riportaRateAddizionali(const char* causali, char* altri) {
    const struct {
        const char* classe;
        const pds::Campo& residuo;
    } piani[] = {{"COMUN", dd::DD_COMUNALE_RESIDUO},
                 {"REGION", dd::DD_REGIONALE_RESIDUO},
                 {"COMACC", dd::DD_ACCONTO_RESIDUO}};
    for (const auto& piano : piani) {
        const Dec importo = trattenuto(causali, piano.classe);
        if (importo.zero()) continue;
        const Dec resto = std::max(pds::dec(altri, piano.residuo) - importo, Dec{});
        pds::setDec(altri, piano.residuo, resto);
    }
}

// The additional pays a base payslip accrued (the 13th to the 16th of the pays the company
// pays), part-time or full-time as the payslip was: the month counted when it accrued a
// quantity, the quantity accrued and the absence that did not accrue added to the year's figures
// of the employee's other data (`altri`), and the accrual's pay type kept. A payslip without its
// other data accrued nothing.
void riportaRatei(const CalcoloBustaContext* ctx, const char* busta, char* altri) {
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return;
    std::vector<char> datiBusta(DIMENSIONE_RECORD, 0);
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, datiBusta.data(), lf::MODO_LEGGI, 1) != 0) return;
    const pds::Campo* const pagate[4] = {&pds::ditte::DT_TREDICESIMA,
                                         &pds::ditte::DT_QUATTORDICESIMA,
                                         &pds::ditte::DT_QUINDICESIMA, &pds::ditte::DT_SEDICESIMA};
    const bool partTime = pds::lettera(busta, bu::BU_PART_TIME) == 'P';
    const pds::Campo& mesi = partTime ? dd::DD_MESI_RATEI_PART_TIME : dd::DD_MESI_RATEI_TEMPO_PIENO;
    const pds::Campo& maturato = partTime ? dd::DD_MATURATO_PART_TIME : dd::DD_MATURATO_TEMPO_PIENO;
    const pds::Campo& nonMaturato =
        partTime ? dd::DD_NON_MATURATO_PART_TIME : dd::DD_NON_MATURATO_TEMPO_PIENO;
    const Dec assenza = pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA);
    bool maturati = false;
    for (int k = 0; k < 4; ++k) {
        if (pds::lettera(ctx->recordDitta, *pagate[k]) != 'S') continue;
        const Dec quantita = pds::dec(datiBusta.data(), pds::abuste::AB_IMPORTI_CONTATI, k);
        if (!quantita.zero()) pds::setIntero(altri, mesi, pds::intero(altri, mesi, k) + 1, k);
        pds::setDec(altri, maturato, pds::dec(altri, maturato, k) + quantita, k);
        pds::setDec(altri, nonMaturato, pds::dec(altri, nonMaturato, k) + assenza, k);
        maturati = maturati || !quantita.zero();
    }
    const char tipo = pds::lettera(datiBusta.data(), pds::abuste::AB_TIPO_TREDICESIMA);
    if (maturati && tipo != ' ' && tipo != '\0') pds::setLettera(altri, dd::DD_TIPO_RATEI, tipo);
}

// What the payslip accrued of the additional pays and withheld and refunded of the employee's
// plans, the surcharge instalments and the 730 figures, carried onto the other data and the
// supplementary data of the year; a record is written back only when a figure of it changed. A
// payslip without its item record withheld nothing. 0 done, 1 when the employee's data could not
// be written.
int riportaPianiDipendente(const CalcoloBustaContext* ctx, const char* busta, int anno,
                           int dipendente) {
    // A record not there yet is read as cleared but for its key, and added when written.
    std::vector<char> altri(DIMENSIONE_RECORD, 0), supplementari(DIMENSIONE_RECORD, 0);
    lf::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, dipendente, lf::MODO_LEGGI, 1);
    lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, dipendente,
                                                   lf::MODO_LEGGI, 1);
    const std::vector<char> altriPrima = altri, supplementariPrima = supplementari;
    riportaRatei(ctx, busta, altri.data());
    char causali[DIMENSIONE_RECORD];
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali, lf::MODO_LEGGI, 0) == 0) {
        riportaRateAddizionali(causali, altri.data());
        fnRiportaAssistenzaFiscaleSuDati(causali, altri.data(), supplementari.data());
    }
    if (altri != altriPrima && lf::fnLAVAccessoAltriDatiDipendentiW32(
                                   altri.data(), anno, dipendente, lf::MODO_SCRIVI, 1) != 0)
        return 1;
    if (supplementari != supplementariPrima &&
        lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, dipendente,
                                                       lf::MODO_SCRIVI, 1) != 0)
        return 1;
    return 0;
}

// The payslip marked carried, rewritten where it stands in "buste".
int segnaRiportata(char* busta) {
    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (!buste) return 1;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::memcpy(r.data(), busta, std::min<std::size_t>(r.size(), DIMENSIONE_RECORD));
    if (buste.leggiEsatto(r) != 0) return 1;
    pds::setLettera(r.data(), bu::BU_AGGIORNA_SCHEDA, 'S');
    if (buste.riscrivi(r) != 0) return 1;
    pds::setLettera(busta, bu::BU_AGGIORNA_SCHEDA, 'S');
    return 0;
}

}  // namespace

int fnRiportaBustaSuNumerica(CalcoloBustaContext* ctx, char* busta) {
    if (ctx == nullptr || busta == nullptr) return 1;
    if (ctx->modoCalcolo == 2 || conguaglioFuoriMese(ctx, busta)) return 0;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::vector<char> anagrafica(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, lf::MODO_LEGGI,
                                                1) != 0)
        return 1;
    // A card not yet written starts from nothing: the read leaves it cleared but for its key.
    std::vector<char> scheda(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, lf::MODO_LEGGI, 1);
    char* s = scheda.data();
    aggiungi(s, nu::NU_IMPONIBILE_FISCALE, pds::dec(busta, bu::BU_IMPONIBILE_IRPEF));
    aggiungi(s, nu::NU_RITENUTE_IRPEF, pds::dec(busta, bu::BU_IMPOSTA_DOVUTA));
    aggiungi(s, nu::NU_IMPONIBILE_INPS, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
    // The TFR base and the month's TFR net of the fund: the year-end payslip takes the year's TFR
    // less the year's fund share and less what the posted months already accrued.
    aggiungi(s, nu::NU_IMPONIBILE_TFR, pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE));
    aggiungi(s, nu::NU_TFR_MATURATO, pds::dec(busta, bu::BU_DIVISORE_QUOTE));
    // The supplementary pension fund's base, which the later payslips hold against its yearly
    // ceiling.
    aggiungi(s, nu::NU_IMPONIBILE_FONDO_1, pds::dec(busta, bu::BU_IMPONIBILE_FONDO_MESE));
    // The deduction days of the year, which the later payslips and the adjustment proportion the
    // work deduction by.
    pds::setIntero(
        s, nu::NU_SECONDO_CONTEGGIO,
        pds::intero(s, nu::NU_SECONDO_CONTEGGIO) + pds::intero(busta, bu::BU_GIORNI_DETRAZIONE));
    const bool base =
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    if (base) pds::setIntero(s, nu::NU_MESI, pds::intero(s, nu::NU_MESI) + 1);
    if (mese >= 1 && mese <= 12) pds::setLettera(s, nu::NU_MESE_AGGIORNATO, 'S', mese - 1);
    if (lf::fnLAVAccessoNumericaDipendentiW32(s, anno, dipendente, lf::MODO_SCRIVI, 1) != 0)
        return 1;
    if (riportaPianiDipendente(ctx, busta, anno, dipendente) != 0) return 1;
    return segnaRiportata(busta);
}

}  // namespace kal::payslip
