/*
 * Sets or corrects pay-item rows from figures on the payslip, the employee master and the year's
 * tables, and works out the sums and tests that go with them. The refund and deduction setters
 * fill a row from its definition first and then lay amount, sign and lock over it. Compacting can
 * move rows, so a row number taken before it has to be looked up again. The unpaid-leave pair
 * leaves the rows alone and moves the payslip's paid quantity instead, down in one method and up
 * in the other, with the same unit conversion in both.
 */
#include "payslip_engine/causali/righe_automatiche.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/prospetti_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/presenze/foglio_presenze.hpp"
#include "payslip_engine/presenze/tabella_eventi.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/elementi_contratto.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

// The subjection character of a row that a base looks at; null for a kind without one.
const pds::Campo* carattereDellaBase(int tipoBase) {
    switch (tipoBase) {
        case 0:
            return &rcb::RCB_CODICE_FISCALE;
        case 1:
            return &rcb::RCB_CODICE_PREVIDENZIALE;
        case 2:
            return &rcb::RCB_CODICE_CASSA_EDILE;
        case 3:
            return &rcb::RCB_CODICE_TFR;
        case 4:
            return &rcb::RCB_CLASSE_ASSENZA;
        case 5:
            return &rcb::RCB_CATEGORIA;
        default:
            return nullptr;
    }
}

// A domestic worker with at least one of the board and lodging switches on.
bool colfConVittoAlloggio(const char* anagrafica) {
    // The domestic-worker mark is tested first: board and lodging switches on the master of
    // another employee do not count.
    if (pds::lettera(anagrafica, dip::DIP_LAVORATORE_DOMESTICO) != 'S') return false;
    for (int i = 0; i < dip::DIP_VITTO_ALLOGGIO.ripetizioni; ++i)
        if (pds::lettera(anagrafica, dip::DIP_VITTO_ALLOGGIO, i) == 'S') return true;
    return false;
}

// The quantity of an unpaid-leave row in the unit of the payslip's paid quantity: days times the
// daily hours for a part-timer with monthly hours of his own (whose paid quantity is in hours),
// hours divided by the daily hours for the others (paid in days); zero for another unit, and for
// hours when the master has no daily hours to divide by.
Dec quantitaAssing(const CalcoloBustaContext* ctx, const char* r) {
    // With 8 daily hours, a row of 16 'H' gives 2 days for an employee paid in days; with 4 daily
    // hours, a row of 2 'G' gives 8 hours for a part-timer paid in hours.
    const Dec quantita = pds::dec(r, rcb::RCB_ORE);
    const Dec oreGiorno = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_GIORNALIERE);
    const bool inOre = fnDipendentePartTime(ctx) != 0;
    switch (pds::lettera(r, rcb::RCB_UNITA)) {
        case 'G':
            return inOre ? quantita * oreGiorno : quantita;
        case 'H':
            if (inOre) return quantita;
            // Without this test a master lacking daily hours would lead to a division by zero; the
            // row then counts as no leave.
            return oreGiorno.zero() ? Dec{} : Dec::dividi(quantita, oreGiorno);
        default:
            return {};
    }
}

}  // namespace

void sbSottraiRigheASSING(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || ctx->gestionePresenze != 0) return;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') return;
    // Stays zero when no ASSING row is found: nothing comes off the paid quantity, but the pay
    // elements are still taken again below.
    Dec valore;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n)
        if (pds::inizia(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE, "ASSING"))
            valore = quantitaAssing(ctx, riga(ctx, n));
    char campo[7];
    valore.salva(campo, 7);
    // Rounding works in place on the packed 7-byte field, hence the detour through `campo`. For
    // example, 20 hours at 6 hours a day are 3.3333 days and come off as 3.333.
    base::KalArrot(campo, 0, 3, 7, 3, base::ARROTONDA_VICINO);
    Dec pagati = pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) - Dec::carica(campo, 7);
    // Leave longer than the paid time ends at zero: 2 days paid less 3 of leave store 0, not -1.
    if (pagati < Dec{}) pagati = Dec{};
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, pagati);
    // Comes after the new paid quantity is stored, so that the payslip already carries it when the
    // contract's elements are taken.
    sbElementiPagaDaContratto(ctx, altriDati);
}

void sbRipristinaQuantitaRigaASSING(CalcoloBustaContext* ctx, char* altriDati, const char* testo,
                                    int n) {
    // Has to be called while row n still holds its personalisation, unit and quantity; once the
    // row is cleared there is nothing left to match or to give back.
    if (ctx == nullptr || testo == nullptr || ctx->gestionePresenze != 0 || n < 0 || n >= RIGHE)
        return;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return;
    const char* r = riga(ctx, n);
    // At most six characters of `testo` are looked at, so a six-byte text without a terminator can
    // be passed.
    if (!pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, std::string_view(testo, strnlen(testo, 6))))
        return;
    pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE,
                pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) + quantitaAssing(ctx, r));
    sbElementiPagaDaContratto(ctx, altriDati);
}

void sbInserisciCausaleRICODE(CalcoloBustaContext* ctx, char* busta) {
    const Dec netto = pds::dec(busta, bu::BU_NETTO_EURO);
    const Dec credito = pds::dec(busta, bu::BU_CREDITO_DA_RESTITUIRE);
    // The net goes first: when both net and credit are positive, this call refunds the net only
    // and the credit keeps its value.
    const bool daNetto = netto > Dec{};
    if (!daNetto && credito <= Dec{}) return;
    // The refund must reach the payslip: without a free row the amounts stay where they are.
    const int n = fnPrimaRigaLibera(ctx);
    if (n < 0) {
        sbErroreBusta(99,
                      "Attenzione !! Nessuna riga libera per la causale RICODE: l'importo resta "
                      "da rimborsare nelle buste successive");
        return;
    }
    const char segno = daNetto ? '-' : '+';
    char definizione[DIMENSIONE_RECORD] = {};
    // The definition is looked up by sign as well, because RICODE is asked for with '-' for a net
    // and '+' for a credit.
    if (fnLeggiCausalePersonalizzazioneTipo("RICODE", segno, definizione) != 1) return;
    const int codice = pds::intero(definizione, ca::CA_CODICE);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;

    char importo[7];
    // The amount is saved before the payslip fields are set to zero just below; read afterwards,
    // the refund would be zero.
    std::memcpy(importo,
                pds::posto(busta, daNetto ? bu::BU_NETTO_EURO : bu::BU_CREDITO_DA_RESTITUIRE),
                sizeof importo);
    // The net is held in two currency fields, and both are cleared together so that neither keeps
    // an amount already moved to the row.
    if (daNetto) {
        pds::setDec(busta, bu::BU_NETTO_LIRE, Dec{});
        pds::setDec(busta, bu::BU_NETTO_EURO, Dec{});
    } else {
        pds::setDec(busta, bu::BU_CREDITO_DA_RESTITUIRE, Dec{});
    }

    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    const Dec valore = Dec::carica(importo, 7);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    // The unit value stays positive and the amount takes the sign of the row: a net of 150.00 on a
    // '-' item gives unit 150.00 and amount -150.00, a credit of 80.00 on a '+' item gives 80.00
    // in both.
    pds::setDec(r, rcb::RCB_IMPORTO, pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -valore : valore);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    // Last step, since compacting can move the row: `r` and `n` must not be used after it.
    sbCompattaRigheCausali(ctx);
}

// Trusts the caller for a valid n, which is not checked here. The table is not compacted
// afterwards, so the caller's row numbers still hold. A deduction of 250 on a '-' item is stored
// and returned as -250.
Dec fnImpostaRigaDeduzioneNoTax(CalcoloBustaContext* ctx, int n, const char* definizione,
                                const Dec& deduzione) {
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = ctx->righeCausali[n];
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, deduzione);
    const Dec firmata = pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -deduzione : deduzione;
    pds::setDec(r, rcb::RCB_IMPORTO, firmata);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    return firmata;
}

int fnAssuntoEntroMeseConFlag(const pds::Campo& flag, int anno, int mese, int dipendente) {
    std::vector<char> anagrafica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, 1,
                                                          1) != 0)
        return 0;
    if (pds::lettera(anagrafica.data(), flag) != 'S') return 0;
    const core::DataCivile data =
        core::dataDaNumero(pds::data(anagrafica.data(), dip::DIP_DATA_SOSPENSIONE));
    // The day plays no part. Asked for May 2018, a date in April 2018 gives 0, while one in May
    // 2018 or in January 2019 gives 1.
    return data.anno > anno || (data.anno == anno && data.mese >= mese) ? 1 : 0;
}

int fnIsAgevolazioneAttiva2018_2021(const char* busta, const char* datiSupplementari) {
    if (pds::lettera(datiSupplementari, pds::dipa::DA_AGEVOLAZIONE_2018_2021) != 'S') return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // October 2021 still gives 1, November 2021 gives 0, as does a payslip of 2017 or earlier.
    return (anno >= 2018 && anno <= 2020) || (anno == 2021 && pds::intero(busta, bu::BU_MESE) <= 10)
               ? 1
               : 0;
}

void sbSommaRigheTestataAssoggettate(CalcoloBustaContext* ctx, int includiBusta, int tipoBase,
                                     char confronto, char carattere, char* totale) {
    Dec somma;
    if (includiBusta != 0) {
        const char* busta = ctx->recordBusta;
        somma += pds::dec(busta, bu::BU_PAGA_BASE);
        somma += pds::dec(busta, bu::BU_CONTINGENZA);
        somma += pds::dec(busta, bu::BU_SUPERMINIMO);
        // The relief touches the severance-pay base alone; for the other kinds the increments are
        // added whatever the supplementary data say.
        if (!(tipoBase == 3 &&
              fnIsAgevolazioneAttiva2018_2021(busta, ctx->datiSupplementariDipendente) == 1))
            somma += pds::dec(busta, bu::BU_SCATTI);
    }
    // Null for a kind outside 0 to 5: each row is then passed over and the total holds just the
    // header items, if they were asked for.
    const pds::Campo* campo = carattereDellaBase(tipoBase);
    // Stops at the first free row, so the table must be compact: a used row after a gap would be
    // missed.
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::lettera(r, rcb::RCB_TIPO) != 'T' || campo == nullptr) continue;
        const bool uguale = pds::lettera(r, *campo) == carattere;
        // With '!' and 'N', a 'T' row marked 'S' adds its amount and one marked 'N' does not.
        // Amounts are signed, so deductions lower the total; a comparison other than '=' or '!'
        // adds no row.
        if ((confronto == '=' && uguale) || (confronto == '!' && !uguale))
            somma += pds::dec(r, rcb::RCB_IMPORTO);
    }
    somma.salva(totale, 7);
}

void sbValoreGiornalieroVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica,
                                      char* importo) {
    Dec valore;
    std::vector<char> tabella(DIMENSIONE_RECORD, 0);
    // The reader answers 0 when the year's table is found; otherwise the sum stays zero and is
    // still written, so `importo` is set on each path.
    if (fnLeggiTcolf(pds::intero(ctx->recordBusta, bu::BU_ANNO), tabella.data()) == 0) {
        // Switches and table values run in parallel by position: with the first and third switches
        // on, the first and third values are added.
        for (int i = 0; i < dip::DIP_VITTO_ALLOGGIO.ripetizioni; ++i)
            if (pds::lettera(anagrafica, dip::DIP_VITTO_ALLOGGIO, i) == 'S')
                valore += pds::dec(tabella.data(), pds::tcolf::TCF_VALORE_VITTO_ALLOGGIO, i);
    }
    valore.salva(importo, 7);
}

void sbInserisciRigheVittoAlloggio(CalcoloBustaContext* ctx, const char* anagrafica) {
    if (!colfConVittoAlloggio(anagrafica) || pds::lettera(ctx->recordBusta, bu::BU_GENERE) != 'B')
        return;
    char valore[7];
    sbValoreGiornalieroVittoAlloggio(ctx, anagrafica, valore);
    // A daily value of zero makes this call return before it touches a row. The INDSOS call passes
    // no amount, which skips that test, so its row is set even then.
    fnImpostaRigaPersonalizzazione(ctx, "VITALL", 'C', valore);
    fnImpostaRigaPersonalizzazione(ctx, "INDSOS", 'C', nullptr);
}

// The caller's row numbers may no longer hold on return, because both the setting and the removal
// compact the table.
void sbAggiornaRigaINDSOS(CalcoloBustaContext* ctx, int n, const char* anagrafica) {
    if (n < 0 || n >= RIGHE || !colfConVittoAlloggio(anagrafica) ||
        pds::lettera(ctx->recordBusta, bu::BU_GENERE) != 'B')
        return;
    if (fnTrovaRigaPersonalizzazione(ctx, "INDVIT") < 0) {
        char valore[7];
        sbValoreGiornalieroVittoAlloggio(ctx, anagrafica, valore);
        fnImpostaRigaPersonalizzazione(ctx, "INDSOS", 'C', valore);
        // The setting compacts the table: the row is looked for again.
        n = fnTrovaRigaPersonalizzazione(ctx, "INDSOS");
        if (n < 0) return;
    } else {
        // Zero days lead straight to the removal below: with an INDVIT row present, the INDSOS row
        // does not survive this call.
        pds::setDec(riga(ctx, n), rcb::RCB_ORE, Dec{});
    }
    if (pds::dec(riga(ctx, n), rcb::RCB_ORE) == Dec{}) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
    }
}

}  // namespace kal::payslip
