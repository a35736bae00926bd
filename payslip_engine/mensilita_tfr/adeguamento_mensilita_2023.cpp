#include "payslip_engine/mensilita_tfr/adeguamento_mensilita_2023.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/esoneri_busta.hpp"
#include "payslip_engine/regole_comuni/imponibili_dicembre_2023.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace br = pds::busres30;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace lf = labor::files;
namespace pm = pds::prospetto_malattia;
namespace sb = pds::sbuste;
namespace tc = pds::tabco;
using core::Dec;
using valori::leggi;
using valori::scrivi;

constexpr int DIMENSIONE = 2048;
constexpr int RESTITUZIONE_30 = 10618;
constexpr int RESTITUZIONE_80 = 10619;

// The key of the employee's base payslip number 0 of October 2023.
void chiaveOttobre2023(const char* busta, char* chiave) {
    pds::setLettera(chiave, bu::BU_TIPO, 'B');
    pds::setIntero(chiave, bu::BU_ANNO, 2023);
    pds::setIntero(chiave, bu::BU_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(chiave, bu::BU_MESE, 10);
    pds::setLettera(chiave, bu::BU_GENERE, 'B');
    pds::setIntero(chiave, bu::BU_NUMERO, 0);
}

int codiceDitta(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// The accrual base of the mode, halved when the master asks for it (the 14th by 1877, the 13th by
// 1879).
Dec baseDimezzata(Dec base, const char* anagrafica, int modo) {
    const pds::Campo& meta = modo == 1 ? di::DIP_TREDICESIMA : di::DIP_QUATTORDICESIMA;
    if (pds::lettera(anagrafica, meta) == 'S') return Dec::dividi(base, Dec::daIntero(2));
    return base;
}

struct Adeguamento {
    CalcoloBustaContext* ctx;
    const char* anagrafica;
    int modo;
    Dec totale;
};

// One busres30 record of the October payslip: the leave payslip it names (for a statement of kind
// 'N', the payslip the statement belongs to carries the other data), whose accrual of the mode
// must be set.
int quotaRecord(const char* record, void* dati) {
    auto* a = static_cast<Adeguamento*>(dati);
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 2;
    std::vector<char> sorgente(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    std::memcpy(sorgente.data(), pds::posto(record, br::BR_CHIAVE_SORGENTE),
                br::BR_CHIAVE_SORGENTE.lunghezza);
    if (buste.leggiEsatto(sorgente) != 0) return 1;
    const bool statoN = pds::lettera(sorgente.data(), bu::BU_GENERE) == 'N';
    std::vector<char> busta(sorgente);
    if (statoN) {
        std::fill(busta.begin(), busta.end(), '\0');
        std::memcpy(busta.data(), pds::posto(sorgente.data(), pm::PM_BUSTA_COLLEGATA),
                    pm::PM_BUSTA_COLLEGATA.lunghezza);
        if (buste.leggiEsatto(busta) != 0) return 1;
    }
    std::vector<char> altri(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), altri.data(), lf::MODO_LEGGI, 0) != 0)
        return 1;
    if (pds::dec(altri.data(), ab::AB_DETRAZIONE_RATEI, a->modo == 0 ? 0 : 1).zero()) return 1;
    char q30[7], q80[7], p30[7], p80[7];
    scrivi(p30, Dec::daIntero(30));
    scrivi(p80, Dec::daIntero(80));
    if (statoN) {
        sbQuotaMensilitaBustaN(sorgente.data(), a->anagrafica, p30, a->modo, q30);
        sbQuotaMensilitaBustaN(sorgente.data(), a->anagrafica, p80, a->modo, q80);
    } else {
        std::vector<char> s(2 * DIMENSIONE, '\0');
        if (lf::fnLAVAccessoDatiArchivioSBusteW32(busta.data(), s.data(), lf::MODO_LEGGI_ESTESO,
                                                  0) != 0)
            return 1;
        const char* giorni = pds::posto(record, br::BR_GIORNI);
        sbQuotaMensilitaBusta(s.data(), a->anagrafica, giorni, p30, a->modo, q30);
        sbQuotaMensilitaBusta(s.data(), a->anagrafica, giorni, p80, a->modo, q80);
    }
    a->totale += leggi(q80) - leggi(q30);
    return 1;
}

}  // namespace

int fnCodiceCausaleAdeguamentoMensilita(int modo) {
    return modo == 0 ? 10622 : 10623;
}

int fnPeriodoAdeguamentoMensilita(const char* ditta, int mese, int anno, int modo) {
    if (modo == 0) return anno == 2023 && (mese == 11 || mese == 12) ? 1 : 0;
    const int ultimo = pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14);
    if (ultimo < 1 || ultimo > 12) return 0;
    return fnMeseNelPeriodo(mese, anno, core::numeroGiorno(2023, 11, 1),
                            core::numeroGiorno(2024, ultimo, core::giorniNelMese(2024, ultimo)));
}

int fnEsisteRigaMensilita(const CalcoloBustaContext* ctx, int modo) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (modo == 1 ? valori::unaDelle(r, {"QUATT", "QUATTG", "QUATTH", "QUATTP", "QUATTM"})
                      : valori::unaDelle(r, {"TREDI", "TREDIG", "TREDIH", "TREDIP", "TREDIM"}))
            return 1;
    }
    return 0;
}

int fnBustaOttobre2023ConRestituzione(const CalcoloBustaContext* ctx, const char* /*ditta*/,
                                      const char* busta) {
    std::vector<char> ottobre(DIMENSIONE, '\0');
    chiaveOttobre2023(busta, ottobre.data());
    if (fnLeggiBustaPagaAzienda(codiceDitta(ctx), ottobre.data()) != 1) return 0;
    std::vector<char> causali(DIMENSIONE, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(ottobre.data(), causali.data(), 1, 0) != 0) return 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == RESTITUZIONE_30 || codice == RESTITUZIONE_80) return 1;
    }
    return 0;
}

int fnAdeguamentoMensilitaDovuto(CalcoloBustaContext* ctx, const char* ditta,
                                 const char* anagrafica, const char* busta, int modo) {
    fnRimuoviRigheCodiceCausale(ctx, fnCodiceCausaleAdeguamentoMensilita(modo));
    if (fnPeriodoAdeguamentoMensilita(ditta, pds::intero(busta, bu::BU_MESE),
                                      pds::intero(busta, bu::BU_ANNO), modo) != 1 ||
        fnEsisteRigaMensilita(ctx, modo) != 1 ||
        fnBustaOttobre2023ConRestituzione(ctx, ditta, busta) != 1)
        return 0;
    std::vector<char> tabella(DIMENSIONE, ' ');
    pds::setLettera(tabella.data(), tc::TC_TIPO, '3');
    std::memcpy(pds::posto(tabella.data(), tc::TC_CONTRATTO),
                pds::posto(anagrafica, di::DIP_CONTRATTO_TABCO), tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(tabella.data(), tc::TC_LIVELLO, 'I');
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '3', "/usr/pag/base/tabco", tabella.data(), 1) !=
        1)
        return 0;
    return pds::lettera(tabella.data(), tc::TC_MENSILITA_IN_DETRAZIONE) == 'S' ? 1 : 0;
}

void sbQuotaMensilitaBusta(const char* sbuste, const char* anagrafica, const char* giorni,
                           const char* percentuale, int modo, char* quota) {
    scrivi(quota, Dec{});
    const Dec base = pds::dec(sbuste, sb::SB_CONGEDO_MENSILITA);
    if (base.zero()) return;
    const Dec giorno = valori::arrotonda(
        valori::perc(baseDimezzata(base, anagrafica, modo), leggi(percentuale)), 0);
    scrivi(quota, giorno * leggi(giorni));
}

void sbQuotaMensilitaBustaN(const char* prospetto, const char* anagrafica, const char* percentuale,
                            int modo, char* quota) {
    scrivi(quota, Dec{});
    const Dec grezza = pds::dec(prospetto, pm::PM_RATEO_MENSILITA);
    if (grezza.zero()) return;
    const Dec base = baseDimezzata(grezza, anagrafica, modo);
    Dec aliquota = leggi(percentuale);
    if (pds::lettera(prospetto, pm::PM_DUE_QUINTI) == 'S')
        aliquota = Dec::dividi(aliquota * Dec::daIntero(2), Dec::daIntero(5));
    Dec totale;
    for (int i = 0; i < pm::PM_PERCENTUALE_INPS_PERIODO.ripetizioni; ++i) {
        if (pds::dec(prospetto, pm::PM_PERCENTUALE_INPS_PERIODO, i).zero()) {
            if (pds::lettera(prospetto, pm::PM_GENERE) == 'N' &&
                pds::lettera(anagrafica, di::DIP_LAVORATORE_DOMESTICO) == 'S')
                totale += valori::perc(base, Dec::daIntero(80)) *
                          pds::dec(prospetto, pm::PM_IMPORTO_PROSPETTO);
            break;
        }
        char parte[7], prodotto[7];
        scrivi(parte, valori::perc(base, aliquota));
        fnMoltiplicaDecimalePerIntero(pds::intero(prospetto, pm::PM_GIORNI_INDENNIZZABILI, i),
                                      parte, prodotto);
        totale += leggi(prodotto);
    }
    scrivi(quota, totale);
}

void sbCalcolaAdeguamentoMensilita(CalcoloBustaContext* ctx, const char* /*ditta*/,
                                   const char* anagrafica, const char* busta, int modo) {
    std::vector<char> ottobre(DIMENSIONE, '\0');
    chiaveOttobre2023(busta, ottobre.data());
    if (fnLeggiBustaPagaAzienda(codiceDitta(ctx), ottobre.data()) != 1) return;
    char percorso[260] = {};
    if (fnPathArchivioBusRes30(codiceDitta(ctx), percorso) <= 0) return;
    Adeguamento a{ctx, anagrafica, modo, Dec{}};
    if (fnScorriRecordLavoroBusta(percorso, ottobre.data(), &quotaRecord, &a) < 0) return;
    if (a.totale.zero()) return;
    char importo[7];
    scrivi(importo, a.totale);
    fnImpostaRigaCausaleDaCodice(ctx, busta, fnCodiceCausaleAdeguamentoMensilita(modo), 'C',
                                 nullptr, importo, importo, 1);
}

}  // namespace kal::payslip
