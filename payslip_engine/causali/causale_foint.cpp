#include "payslip_engine/causali/causale_foint.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/base_retributiva.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/data_riferimento_ditta.hpp"
#include "payslip_engine/testata/paga_livello_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"

namespace kal::payslip {

using namespace valori;

namespace {
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
// The hourly pay of the level the supplementary data name for the FOINT supplement: the pay of
// the contract level (or of the apprentice level at its progression step) with the level's fixed
// elements, over the master's monthly hours divisor. The pay is that in force at the date the
// supplementary data give, else at the payslip's reference date. Zero without the contract
// record of the payslip's contract and level.
Dec fnPagaOrariaLivelloFOINT(CalcoloBustaContext* ctx, const char* supplementari,
                             bool apprendista) {
    if (ctx == nullptr) return Dec{};
    std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
    if (leggiContrattoLivelloBusta(ctx->recordBusta, contratto.data()) != 1) return Dec{};
    int32_t data =
        pds::data(supplementari, apprendista ? da::DA_FOINT_DATA_APPRENDISTA : da::DA_FOINT_DATA);
    if (data <= 0) {
        // The reference date is worked out on a copy: the FOINT supplement leaves the payslip's
        // period as it is.
        std::vector<char> busta(ctx->recordBusta, ctx->recordBusta + DIMENSIONE_RECORD);
        sbDataRiferimentoBustaDitta(busta.data(), std::atoi(ctx->codiceDittaTesto), &data);
    }
    char primo[7] = {};
    char secondo[7] = {};
    char elementi[7] = {};
    if (apprendista) {
        // The apprentice's pay is that of the level and step the supplementary data name.
        std::vector<char> anagrafica(ctx->anagraficaDipendente,
                                     ctx->anagraficaDipendente + DIMENSIONE_RECORD);
        pds::setIntero(anagrafica.data(), di::DIP_PROGRESSIVO_LIVELLO,
                       pds::intero(supplementari, da::DA_FOINT_LIVELLO_APPRENDISTA));
        const int passo = pds::intero(supplementari, da::DA_FOINT_PASSO_APPRENDISTA) - 1;
        fnPagaLivelloApprendista(ctx->recordDitta, ctx->recordBusta, ctx->altriDatiBusta,
                                 ctx->datiNuovoConguaglio, ctx->recordRBuste, anagrafica.data(),
                                 contratto.data(), data, 2, passo, 1, primo, secondo);
        sbElementiTabellaApprendista(anagrafica.data(), contratto.data(), data, passo, elementi);
    } else {
        const int livello = pds::intero(supplementari, da::DA_FOINT_LIVELLO);
        fnPagaLivelloContrattuale(livello,
                                  pds::posto(ctx->anagraficaDipendente, di::DIP_LIVELLO_QUALIFICA),
                                  primo, secondo, contratto.data(), data, 2);
        sbElementiTabellaContrattuale(
            livello, pds::posto(ctx->anagraficaDipendente, di::DIP_LIVELLO_QUALIFICA),
            contratto.data(), elementi);
    }
    return dividi(leggi(primo) + leggi(secondo) + leggi(elementi),
                  dec(ctx->anagraficaDipendente, di::DIP_ORE_TEMPO_PIENO));
}

}  // namespace

int fnImportoFOINT(const char* busta, const char* /*anagrafica*/, const char* supplementari,
                   CalcoloBustaContext* ctx, char* importo, const char* personalizzazione) {
    scrivi(importo, Dec{});
    if (personalizzazione == nullptr || std::strncmp(personalizzazione, "FOINT", 5) != 0 ||
        supplementari == nullptr || lettera(supplementari, da::DA_FOINT) != 'S')
        return 0;
    const char tipo = lettera(supplementari, da::DA_FOINT_TIPO);
    if (tipo == 'I') {
        scrivi(importo, dec(supplementari, da::DA_FOINT_IMPORTO));
        return 0;
    }
    if (tipo != 'P') return 0;
    const char calcolo = lettera(supplementari, da::DA_FOINT_CALCOLO);
    if (calcolo == '1') {
        scrivi(importo, dec(busta, bu::BU_PAGA_ORARIA));
        return 0;
    }
    if (calcolo == '2' || calcolo == '3') {
        scrivi(importo, fnPagaOrariaLivelloFOINT(ctx, supplementari, calcolo == '3'));
        return 0;
    }
    return 0;
}

void sbValorizzaFOINT(CalcoloBustaContext* ctx, int n) {
    char* r = riga(ctx, n);
    fnBaseRetributivaCausale(ctx, n);
    fnBaseRetributivaCausaleElementi(ctx, n);
    char a[7];
    const std::string personalizzazioneRiga(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
    fnImportoFOINT(ctx->recordBusta, ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
                   ctx, a, personalizzazioneRiga.c_str());
    const Dec orario = leggi(a);
    if (orario.zero()) {
        setDec(r, rcb::RCB_IMPORTO, Dec{});
    } else {
        const char* supplementari = ctx->datiSupplementariDipendente;
        if (lettera(supplementari, da::DA_FOINT_CON_PERCENTUALE) == 'P')
            setDec(r, rcb::RCB_PERCENTUALE, dec(supplementari, da::DA_FOINT_PERCENTUALE));
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, orario);
        Dec totale = orario * quantita(r);
        if (unita(r) == 'G')
            totale = totale * dec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE);
        if (!percentualeRiga(r).zero()) totale = perc(totale, percentualeRiga(r));
        setDec(r, rcb::RCB_IMPORTO, arrotonda(totale, 0));
    }
    if (importo(r).zero()) {
        fnEliminaRigaCausale(ctx, n);
        return;
    }
    if (ctx->segnalazioni.bustaCodificata == 0)
        pds::setLettera(r, rcb::RCB_BLOCCATA, unitario(r).zero() ? 0 : 1);
}

}  // namespace kal::payslip
