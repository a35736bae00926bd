#include "payslip_engine/mensilita_tfr/scatti_anzianita.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/scatti_livello.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr int POSIZIONI_PERCENTUALI = 43;
constexpr int PERCENTUALI_PROPRIE = 13;

// The contract record of the employee's contract and level (amounts in the working currency):
// the reader's answer.
int leggiContratto(const CalcoloBustaContext* ctx, char* record) {
    std::memset(record, ' ', DIMENSIONE_RECORD);
    pds::setLettera(record, tc::TC_TIPO, '1');
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(record, tc::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    return fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, record, 1);
}

// The request of the agreement readers for the employee's level of the contract.
ac::StrutturaArchTabco richiestaLivello(const CalcoloBustaContext* ctx, const char* contratto,
                                        char tipo) {
    const char* a = ctx->anagraficaDipendente;
    ac::StrutturaArchTabco r{};
    ac::sbImpostaStruttura_ArchTabcoW32(&r, CARTELLA_TABELLE, tipo,
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), 'N');
    r.Progressivo = pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO);
    std::memcpy(r.TestoLivello, pds::posto(a, dip::DIP_LIVELLO_QUALIFICA), sizeof r.TestoLivello);
    return r;
}

struct StatoRinnovo {
    int anno;
    int mese;
    int ultimoGruppo;
    int trovato;
};

int visitaRinnovo(char* record, void* dati) {
    auto* s = static_cast<StatoRinnovo*>(dati);
    const int gruppo = pds::intero(record, pds::tabco_dettaglio::TD_PROGRESSIVO);
    if (s->ultimoGruppo != -1 && gruppo != s->ultimoGruppo) return ac::VISITA_TABCO_FERMA;
    const int32_t data = pds::data(record, pds::tabco_voci::TV_PER_DATA);
    if (data > 0) {
        const core::DataCivile d = core::dataDaNumero(data);
        if (d.anno == s->anno && d.mese == s->mese) {
            s->trovato = 1;
            return ac::VISITA_TABCO_FERMA;
        }
    }
    s->ultimoGruppo = gruppo;
    return ac::VISITA_TABCO_PROSEGUI;
}

// The contractual amount of the increments reached; with increments of kind "1" it becomes the
// fourth pay element (added to the master's amount when the contract says 'S').
int sbScattiLivelloContrattuale(CalcoloBustaContext* ctx, const char* contratto, int scatti,
                                Dec& importo) {
    ac::StrutturaScattiLivello s{};
    s.Richiesta = richiestaLivello(ctx, contratto, '2');
    s.NumeroScatti = scatti;
    ac::sbCalcolaScattiLivelloContrattualeW32(&s);
    importo = Dec::carica(s.Importo, 7);
    char* a = ctx->anagraficaDipendente;
    if (pds::lettera(a, dip::DIP_OPZIONE_SCATTI) == '1') {
        const Dec quarto = pds::lettera(contratto, tc::TC_SCATTI_IMPORTI) == 'S'
                               ? pds::dec(a, dip::DIP_IMPORTO_SCATTI) + importo
                               : importo;
        pds::setDec(ctx->recordBusta, bu::BU_SCATTI, quarto);
        pds::setDec(a, dip::DIP_IMPORTO_SCATTI, quarto);
        quarto.salva(ctx->scattiAnzianita.importoCorrente, 7);
    }
    return 1;
}

// The percentage increments into the fourth pay element: 1 when a percentage applied.
int fnScattiPercentuali(CalcoloBustaContext* ctx, const char* contratto, int scatti) {
    char* busta = ctx->recordBusta;
    char* a = ctx->anagraficaDipendente;
    const char tipo = pds::lettera(contratto, tc::TC_SCATTI_PERCENTUALI);
    const bool perScatto = tipo == 'R' || tipo == 'P';
    Dec quarto = perScatto ? Dec{} : pds::dec(a, dip::DIP_IMPORTO_SCATTI);
    int applicata = 0;
    for (int p = 0; p < POSIZIONI_PERCENTUALI; ++p) {
        Dec percentuale = p < PERCENTUALI_PROPRIE
                              ? pds::dec(contratto, tc::TC_PERCENTUALI_SCATTI, p)
                              : pds::dec(contratto, tc::TC_PERCENTUALE_SCATTI_ALTRE);
        if (percentuale.zero()) continue;
        applicata = 1;
        if (perScatto) percentuale = percentuale * Dec::daIntero(scatti);
        Dec base;
        if (p == 0) {
            base = pds::dec(busta, bu::BU_PAGA_BASE);
        } else if (p == 1) {
            base = pds::dec(busta, bu::BU_CONTINGENZA);
        } else if (p == 2) {
            base = pds::dec(a, dip::DIP_SUPERMINIMO_PERSONALE);
        } else {
            const char* riga = ctx->righeCausali[p - 3];
            const Dec unitario = pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO);
            if (pds::lettera(riga, rcb::RCB_TIPO) != 'T' || unitario.zero()) continue;
            base = pds::lettera(riga, rcb::RCB_UNITA) == 'M'
                       ? unitario
                       : unitario * pds::dec(riga, rcb::RCB_ORE);
        }
        if (base.zero()) continue;
        quarto += Dec::dividi(base * percentuale, Dec::daIntero(100));
    }
    pds::setDec(busta, bu::BU_SCATTI, quarto);
    if (pds::lettera(a, dip::DIP_OPZIONE_SCATTI) == '2') {
        pds::setDec(a, dip::DIP_IMPORTO_SCATTI, quarto);
        quarto.salva(ctx->scattiAnzianita.importoCorrente, 7);
    }
    return applicata;
}

// The date `mesi` months after `data`, on the same day (the last of a shorter month).
int32_t dopoMesi(int32_t data, int mesi) {
    const core::DataCivile d = core::dataDaNumero(data);
    int anno = d.anno + (d.mese + mesi) / 12;
    int mese = (d.mese + mesi) % 12;
    if (mese == 0) {
        mese = 12;
        --anno;
    }
    const int giorno = std::min(d.giorno, core::giorniNelMese(anno, mese));
    return core::numeroGiorno(anno, mese, giorno);
}

void impostaScatti(CalcoloBustaContext* ctx, int scatti) {
    pds::setIntero(ctx->recordBusta, bu::BU_NUMERO_SCATTI, scatti);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_SCATTI, scatti);
}

}  // namespace

int fnRinnovoContrattoNelMese(const CalcoloBustaContext* ctx, const char* contratto, int anno,
                              int mese) {
    ac::StrutturaArchTabco r = richiestaLivello(ctx, contratto, '1');
    StatoRinnovo stato{anno, mese, -1, 0};
    ac::fnLetturaArchivioTabcoPER_W32(&r, visitaRinnovo, &stato);
    return stato.trovato;
}

int fnAggiornaScattoAnzianita(CalcoloBustaContext* ctx) {
    char* a = ctx->anagraficaDipendente;
    const bool dovuto = fnDataInAnnoMese(pds::posto(a, dip::DIP_DATA_SCATTO), ctx->annoRiferimento,
                                         ctx->meseRiferimento) != 0;
    char contratto[DIMENSIONE_RECORD];
    if (leggiContratto(ctx, contratto) != 1) return 0;
    bool rinnovo = false;
    if (pds::lettera(contratto, tc::TC_SCATTI_PERCENTUALI) == 'P')
        rinnovo = fnRinnovoContrattoNelMese(ctx, contratto, ctx->annoRiferimento,
                                            ctx->meseRiferimento) == 1;
    else
        ctx->scattiAnzianita.ricalcoloForzato = 0;

    int scatti = pds::intero(a, dip::DIP_SCATTI);
    const int massimo = pds::intero(contratto, tc::TC_MASSIMO_SCATTI);
    if (scatti < massimo && dovuto) {
        impostaScatti(ctx, ++scatti);
    } else if (!rinnovo && ctx->scattiAnzianita.ricalcoloForzato == 0) {
        if (scatti > massimo)
            fnMessaggioBusta(0, 0, 0, 12,
                             "Il dipendente ha raggiunto il numero massimo di scatti.");
        return 0;
    } else if (dovuto) {
        impostaScatti(ctx, ++scatti);
    }

    const char tipo = pds::lettera(a, dip::DIP_OPZIONE_SCATTI);
    const char importi = pds::lettera(contratto, tc::TC_SCATTI_IMPORTI);
    const char percentuali = pds::lettera(contratto, tc::TC_SCATTI_PERCENTUALI);
    int calcolato = 0;
    Dec importo;
    if (tipo == '1') {
        if (importi == 'N' || scatti > massimo || !dovuto) return 0;
        calcolato = sbScattiLivelloContrattuale(ctx, contratto, scatti, importo);
    } else if (tipo == '2') {
        if (percentuali == 'N') return 0;
        calcolato = fnScattiPercentuali(ctx, contratto, scatti);
    } else {
        if (importi != 'N')
            calcolato |= sbScattiLivelloContrattuale(ctx, contratto, scatti, importo);
        if (percentuali != 'N') calcolato |= fnScattiPercentuali(ctx, contratto, scatti);
        const Dec quarto = pds::dec(ctx->recordBusta, bu::BU_SCATTI) + importo;
        pds::setDec(ctx->recordBusta, bu::BU_SCATTI, quarto);
        pds::setDec(a, dip::DIP_IMPORTO_SCATTI, quarto);
        quarto.salva(ctx->scattiAnzianita.importoCorrente, 7);
    }

    const int32_t data = pds::data(a, dip::DIP_DATA_SCATTO);
    if (calcolato == 1 && data > 0 && scatti != massimo && dovuto) {
        const int32_t prossima = dopoMesi(data, pds::intero(contratto, tc::TC_MESI_SCATTO));
        pds::setData(a, dip::DIP_DATA_SCATTO, prossima);
        pds::setData(ctx->recordBusta, bu::BU_DATA_SCATTO, prossima);
    }

    if (fnAggiornaAnagraficaDipendente(ctx, a, 1) != 0) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "ERRORE <%d> in aggiornamento Scatto Anzianita'",
                      isam::get_iserrno());
        sbErroreBusta(99, testo);
    } else {
        fnMessaggioBusta(0, 0, 0, 12,
                         "Lo scatto di anzianit\xe0 \xe8 stato aggiornato sulla scheda anagrafica "
                         "del dipendente.");
    }
    return 0;
}

}  // namespace kal::payslip
