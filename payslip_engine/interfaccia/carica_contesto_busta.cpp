#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/assegni/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/date.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;

// Company, employee master and supplementary data; true when the context can be used.
bool caricaDittaEDipendente(CalcoloBustaContext* ctx, int azienda) {
    if (!fnLeggiDittaContesto(ctx, azienda)) return false;
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    char anagrafica[DIMENSIONE_RECORD] = {};
    const int lettura =
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, 1, 1);
    if (lettura != 0) {
        // The payroll services read the master without telling why they could not: the caller
        // learns here which employee the operation was refused for.
        char testo[160];
        if (lettura == isam::ENOREC) {
            std::snprintf(testo, sizeof testo,
                          " Attenzione !! Dipendente <%d> dell'anno %d non e' piu' presente in "
                          "archivio ",
                          dipendente, anno);
        } else {
            std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : dip", lettura);
        }
        sbErroreBusta(99, testo);
        return false;
    }
    std::memcpy(ctx->anagraficaDipendente, anagrafica, DIMENSIONE_RECORD);
    labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
        ctx->datiSupplementariDipendente, anno, dipendente, 1, 1);
    // An employee returning from leave inside the payslip's period is computed in force.
    fnPeriodoBustaGiaImpostato(ctx, 0);
    return true;
}

// The calendar and the period tables; false when the base tables could not be loaded (a payslip
// is never computed on half-loaded tables).
bool caricaTabelle(CalcoloBustaContext* ctx, char* hostRecord) {
    const int calendario = pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO);
    ctx->codiceCalendario = fnCodiceCalendarioDipendente(ctx, calendario);
    ctx->calendarioConGiorniS = fnCalendarioHaGiorniS(ctx, calendario);
    if (fnCaricaTabelleBase(ctx, ctx->altriDatiBusta) < 0) return false;
    if (fnVerificaAnnoTabellaDetrazioni(ctx) != 0) return false;
    if (sbCaricaTabelleFiscaliPeriodo(ctx, ctx->altriDatiBusta) < 0) return false;
    if (ctx->gestionePresenze == 0) {
        // The day counts of the month by the work calendar, computed only: nothing is written
        // into the payslip.
        sbCalcolaGiorniOreBusta(ctx, ctx->recordBusta, ctx->recordLavoro, 1);
        scriviParola(hostRecord, bh::BH_ASSUNTO_NEL_PERIODO, ctx->assuntoNelPeriodo);
    }
    if (base::TestCampo(ctx->recordBusta, bu::BU_DATA_CESSAZIONE.offset,
                        bu::BU_DATA_CESSAZIONE.lunghezza, base::TIPO_DATA) != 0 &&
        ctx->meseRiferimento >
            base::getmmgg(pds::posto(ctx->recordBusta, bu::BU_DATA_CESSAZIONE), 0)) {
        sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    }
    return true;
}

}  // namespace

int fnCaricaContestoBusta(CalcoloBustaContext* ctx, char* hostRecord) {
    // A new operation (or the next employee of a batch): no host action refused yet.
    ctx->azioneHostNonEseguita = 0;
    sbImpostaValoriHostContesto(ctx, hostRecord);
    const int azienda = leggiParola(hostRecord, bh::BH_AZIENDA);
    bool pronto = caricaDittaEDipendente(ctx, azienda);
    sbImpostaPeriodoRiferimento(ctx, pronto ? 1 : 0);
    if (pronto) {
        sbImpostaParametriContesto(ctx, hostRecord);
        pronto = caricaTabelle(ctx, hostRecord);
    }
    sbImpostaLogCalcoliBinding(ctx);
    ctx->paroleLavoro[0] = 0;
    // An operation on a payslip computed and not saved yet finds what its calculation wrote.
    if (pronto) sbAllineaBustaNonSalvata(ctx);
    return pronto ? 1 : 0;
}

}  // namespace kal::payslip
