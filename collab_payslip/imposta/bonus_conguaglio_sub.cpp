#include "collab_payslip/imposta/bonus_conguaglio_sub.hpp"

#include <algorithm>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "collab_payslip/imposta/bonus_reddito_sub.hpp"
#include "collab_payslip/imposta/bonus_voci_sub.hpp"
#include "collab_payslip/testata/giorni_primo_semestre_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sc = pds::sub_dati_conguaglio;
namespace dz = pds::detraz;

using core::Dec;

constexpr int CODICE_DETRAZ_I = 'I';
constexpr int GIORNI_ANNO = 365;

Dec val(const char* r, const pds::Campo& c) { return pds::dec(r, c); }

constexpr int ANNO_GIORNI_SEMESTRE = 2020;

// The collaborator's numeric sheet of the master's year. 0, or the failing read's answer.
int leggiNumerica(const CalcoloBustaSubContext* ctx, std::vector<char>& numerica) {
    numerica.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
        numerica.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
        pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1);
}

}  // namespace

int fnBonusAnnualeConguaglioSub(CalcoloBustaSubContext* ctx, const char* e, Dec& dovuto,
                                int sezione) {
    const char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    dovuto = Dec{};
    const int annoAnagrafica = pds::intero(a, sd::SD_ANNO);
    const Dec t1 = Dec::daIntero(annoAnagrafica > 2017 ? 24600 : 24000);
    const Dec t2 = Dec::daIntero(annoAnagrafica > 2017 ? 26600 : 26000);
    const Dec reddito = val(e, sc::SC_REDDITO_DETRAZIONI) + val(e, sc::SC_TOTALE_RIDUZIONI);
    sbCancellaSezioneLog(ctx, sezione);
    if (sezione == 6) sbCancellaSezioneLog(ctx, 7);
    const int periodo = pds::intero(b, sb::SB_ANNO) * 100 + pds::intero(b, sb::SB_MESE);
    if (pds::lettera(a, sd::SD_BONUS_ANNUALE) != 'S' || periodo < 201405 || reddito.zero() ||
        reddito > t2)
        return 0;
    if (val(e, sc::SC_IMPOSTA_LORDA) <= val(e, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO) &&
        pds::lettera(a, sd::SD_BONUS_SENZA_CAPIENZA) != 'S')
        return 0;
    int giorni = std::min<int>(pds::intero(e, sc::SC_GIORNI), GIORNI_ANNO);
    // The 2020 bonus runs to June: the days of the first half-year.
    if (annoAnagrafica == ANNO_GIORNI_SEMESTRE && periodo > 202006) {
        std::vector<char> numerica;
        if (const int rc = leggiNumerica(ctx, numerica); rc != 0) return rc;
        giorni = fnGiorniDetrazionePrimoSemestreSub(numerica.data(), a, ctx->ditta, b,
                                                    pds::intero(e, sc::SC_GIORNI), 1, 0);
    }
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (const int rc = labor::svc4::LeggiArchivioLire_Euro(
            annoAnagrafica, 0, CODICE_DETRAZ_I, "/usr/base/detraz", tabella.data(),
            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1);
        rc < 1)
        return rc;
    const Dec annuale = val(tabella.data(), dz::DZ_BONUS_ANNUALE);
    Dec bonus = annuale;
    if (reddito > t1) {
        const Dec coefficiente = Dec::dividi(t2 - reddito, Dec::daIntero(2000));
        bonus = annuale * coefficiente;
    }
    dovuto =
        fnArrotondatoSub(Dec::dividi(bonus * Dec::daIntero(giorni), Dec::daIntero(GIORNI_ANNO)), 0);
    return 0;
}

int sbBonusAnnualeConguaglioSub(CalcoloBustaSubContext* ctx, char* e, int sezione) {
    // The bonus was paid from May 2014 to June 2020: another year's adjustment has no row of it to
    // settle.
    const int anno = pds::intero(ctx->anagrafica, sd::SD_ANNO);
    if (anno < 2014 || anno > ANNO_GIORNI_SEMESTRE) return 0;
    Dec dovuto;
    if (const int rc = fnBonusAnnualeConguaglioSub(ctx, e, dovuto, sezione); rc != 0) return rc;
    sbImpostaLog(ctx, sezione, "@", e, sc::SC_BONUS_CONGUAGLIO, dovuto, "Bonus annuale spettante");
    sbCalcolaBonusIrpefSub(ctx, dovuto, true, sezione);
    return 0;
}

int sbTrattamentoIntegrativoConguaglioSub(CalcoloBustaSubContext* ctx, char* e, int sezione) {
    const char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    std::vector<char> numerica;
    if (const int rc = leggiNumerica(ctx, numerica); rc != 0) return rc;
    // The tax year: the year before in the January or February adjustment of the previous year.
    int annoImposta = pds::intero(b, sb::SB_ANNO_DETRAZIONI);
    if (fnConguaglioAnnoPrecedente(b, ctx->ditta) == 1 &&
        pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S')
        --annoImposta;
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (const int rc = labor::svc4::LeggiArchivioLire_Euro(
            annoImposta, 0, CODICE_DETRAZ_I, "/usr/base/detraz", tabella.data(),
            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1);
        rc < 1)
        return rc;
    const char* t = tabella.data();
    const Dec reddito = val(e, sc::SC_REDDITO_DETRAZIONI) + val(e, sc::SC_TOTALE_RIDUZIONI);
    sbCancellaSezioneLog(ctx, sezione);
    const int periodo = pds::intero(b, sb::SB_ANNO) * 100 + pds::intero(b, sb::SB_MESE);
    const Dec pieno = val(t, dz::DZ_CREDITO_LIMITE);
    const Dec limite = annoImposta >= 2022 ? val(t, dz::DZ_CREDITO_LIMITE_SUPERIORE) : pieno;
    Dec dovuto;
    if (pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S' && periodo >= 202007 &&
        !reddito.zero() && reddito <= limite) {
        const int giorni = std::min<int>(pds::intero(e, sc::SC_GIORNI), GIORNI_ANNO);
        const Dec lorda = val(e, sc::SC_IMPOSTA_LORDA);
        Dec lavoro = val(e, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO);
        // From 2024 the gross tax need only exceed the work deduction less 75.00 a year, by the
        // days.
        if (annoImposta >= 2024)
            lavoro -= Dec::dividi(Dec::daIntero(75), Dec::daIntero(GIORNI_ANNO)) *
                      Dec::daIntero(giorni);
        if (lorda > lavoro || pds::lettera(a, sd::SD_TRATTAMENTO_SENZA_CAPIENZA) == 'S') {
            // The 2020 treatment runs from July, over the 184 days of the half-year less those
            // of the first half.
            int totale = GIORNI_ANNO, spettanti = giorni;
            if (annoImposta == ANNO_GIORNI_SEMESTRE) {
                const int anno = pds::intero(e, sc::SC_GIORNI);
                totale = GIORNI_SECONDO_SEMESTRE_2020;
                spettanti = std::clamp(anno - fnGiorniDetrazionePrimoSemestreSub(
                                                  numerica.data(), a, ctx->ditta, b, anno, 1, 0),
                                       0, totale);
            }
            if (reddito <= pieno)
                dovuto = val(t, dz::DZ_CREDITO_DL32020);
            else
                dovuto = fnTrattamentoIntegrativoEccedenzaSub(
                    val(t, dz::DZ_CREDITO_DL32020), lorda,
                    val(e, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO) +
                        val(a, sd::SD_ULTERIORE_DETRAZIONE_TRATTAMENTO) +
                        val(e, sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO) +
                        val(e, sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO) +
                        val(e, sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO) +
                        val(e, sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO));
            dovuto = fnArrotondatoSub(
                Dec::dividi(dovuto, Dec::daIntero(totale)) * Dec::daIntero(spettanti), 0);
        }
    }
    sbImpostaLog(ctx, sezione, "@", e, sc::SC_BONUS_CUNEO, dovuto, "Bonus annuale spettante");
    sbCalcolaBonusCuneoFiscaleSub(ctx, e, dovuto, true, sezione);
    return 0;
}

}  // namespace kal::collab
