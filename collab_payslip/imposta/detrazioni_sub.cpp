#include "collab_payslip/imposta/detrazioni_sub.hpp"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/bonus_reddito_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/imposta/detrazioni_familiari_sub.hpp"
#include "collab_payslip/imposta/gruppi_detrazioni_sub.hpp"
#include "collab_payslip/imposta/reddito_previsto_sub.hpp"
#include "collab_payslip/imposta/ulteriore_famiglie_sub.hpp"
#include "collab_payslip/imposta/no_tax_area_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "collab_payslip/testata/fine_collaborazione_sub.hpp"
#include "collab_payslip/testata/giorni_contratto_sub.hpp"
#include "collab_payslip/testata/giorni_primo_semestre_sub.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/ricalcolo_detrazioni.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace st = pds::sub_tabe;
namespace sc = pds::sub_dati_conguaglio;
namespace sr = pds::sub_ricalcolo_detrazioni;
namespace sbl = pds::sub_buste_lavoro;

constexpr int CODICE_DETRAZ_I = 'I';
constexpr int CODICE_TABE = '1';
// The log section of the work deduction of the month.
constexpr int SEZIONE_LAVORO = 9;
// The log sections of the work deduction of the adjustment, and of a deferred one.
constexpr int SEZIONE_LAVORO_CONGUAGLIO = 14;
constexpr int SEZIONE_LAVORO_CONGUAGLIO_DIFFERITO = 19;
// The log section of the month's further deduction of D.L. 3/2020; those of the adjustment's,
// and of a deferred one.
constexpr int SEZIONE_DL3_MESE = 48;
constexpr int SEZIONE_DL3_CONGUAGLIO = 49;
constexpr int SEZIONE_DL3_CONGUAGLIO_DIFFERITO = 50;

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

// The income for the deductions of the month: the payslip's, or the one entered on the master.
Dec redditoDetrazioni(const CalcoloBustaSubContext* ctx, const char* anagrafica) {
    const Dec busta = pds::dec(ctx->busta, sb::SB_REDDITO_DETRAZIONI);
    if (!busta.zero()) return busta;
    if (pds::lettera(anagrafica, sd::SD_USA_REDDITO_ANAGRAFICA) == 'S')
        return pds::dec(anagrafica, sd::SD_REDDITO_DETRAZIONI);
    return {};
}

// The deduction days of the year: the numeric sheet's, or those the host confirms (the
// contract days proposed), from 1 to 365.
void giorniAnno(CalcoloBustaSubContext* ctx, const char* numerica) {
    char* b = ctx->busta;
    const int dallaScheda = pds::intero(numerica, ns::NS_GIORNI_DETRAZIONE);
    if (dallaScheda != 0) {
        pds::setIntero(b, sb::SB_GIORNI_DETRAZIONE_ANNO, dallaScheda);
        return;
    }
    if (pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO) != 0) return;
    if (const int giorni = fnChiediGiorniNoTaxAreaSub(ctx, b); giorni > 0)
        pds::setIntero(ctx->busta, sb::SB_GIORNI_DETRAZIONE_ANNO, giorni);
}

// The bonuses of the month's deductions into the adjustment data: the annual bonus, the
// integrative treatment and the further deduction of D.L. 3/2020 due for the year, the numeric
// sheet's when its figures stand (and, for the two bonuses, when the tax bears them). The IRPEF
// body pays them through their items.
bool bonusMese(CalcoloBustaSubContext* ctx, const char* tabella, const char* anagrafica,
               const char* numerica, Dec reddito, Dec lavoro, bool daScheda) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    DatiBonusRedditoSub d;
    d.tabella = tabella;
    d.anagrafica = anagrafica;
    d.numerica = numerica;
    d.reddito = reddito;
    d.reddito2 = pds::dec(b, sb::SB_REDDITO_DETRAZIONI_2);
    d.detrazioneLavoro = lavoro;
    d.giorni = pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO);
    if (pds::lettera(anagrafica, sd::SD_BONUS_ANNUALE) == 'S' ||
        pds::lettera(anagrafica, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S')
        sbRapportiPrecedentiBonusSub(ctx, d);
    const bool lavoroAmmesso = pds::lettera(anagrafica, sd::SD_DETRAZIONE_LAVORO) == 'S';
    Dec bonus = lavoroAmmesso || pds::lettera(anagrafica, sd::SD_BONUS_ANNUALE) == 'S'
                    ? fnBonusAnnualeSub(ctx, d)
                    : Dec{};
    Dec trattamento = fnTrattamentoIntegrativoSub(ctx, d);
    const Dec ulterioreScheda = pds::dec(numerica, ns::NS_ULTERIORE_DETRAZIONE);
    const Dec ulteriore =
        daScheda && !ulterioreScheda.zero() ? ulterioreScheda : fnDetrazioneDL3_2020Sub(ctx, d);
    if (daScheda && !d.bonusNonSpettante) {
        if (const Dec s = pds::dec(numerica, ns::NS_BONUS_ANNUALE); !s.zero()) bonus = s;
        if (const Dec s = pds::dec(numerica, ns::NS_TRATTAMENTO_INTEGRATIVO); !s.zero())
            trattamento = s;
    }
    pds::setDec(e, sc::SC_BONUS_ANNUALE, bonus);
    pds::setDec(e, sc::SC_TRATTAMENTO_INTEGRATIVO, trattamento);
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO, ulteriore);
    return true;
}

constexpr const char* GIORNI_CALCOLO_DETRAZIONI = "Giorni per il calcolo delle detrazioni";
constexpr const char* GIORNI_DETRAZIONI = "Giorni detrazioni";

// The month's share of a year's amount, `annua` / `divisore` x `moltiplicatore` rounded to the
// cent, both steps filed under `sezione` with `marcatore`, the operands named by their texts (a
// whole number with no text stands bare) and the share by `testoQuota`.
Dec quotaDelMeseLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, Dec annua,
                    const char* testoAnnua, int divisore, const char* testoDivisore,
                    int moltiplicatore, const char* testoMoltiplicatore, const char* testoQuota);

// The month's further deduction of D.L. 3/2020: the year's amount by the days of the year, times
// the payslip's days; nothing when it is not positive.
void quotaDL3Mese(CalcoloBustaSubContext* ctx, int giorni) {
    char* e = ctx->datiConguaglio;
    sbCancellaSezioneLog(ctx, SEZIONE_DL3_MESE);
    const Dec anno = pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO);
    if (anno.segno() <= 0 || giorni == 0) return;
    pds::setDec(e, sc::SC_DETRAZIONE_DL3_MESE,
                quotaDelMeseLog(ctx, SEZIONE_DL3_MESE, "@", anno,
                                "Detrazione D.L. 03/2020 spettante", giorni,
                                GIORNI_CALCOLO_DETRAZIONI,
                                pds::intero(ctx->busta, sb::SB_GIORNI_DETRAZIONE),
                                GIORNI_DETRAZIONI, ""));
    if (pds::dec(e, sc::SC_DETRAZIONE_DL3_MESE).segno() <= 0) {
        pds::setDec(e, sc::SC_DETRAZIONE_DL3_MESE, Dec{});
        sbCancellaSezioneLog(ctx, SEZIONE_DL3_MESE);
    }
}

// The four family deductions of the year from January to month index `ultimo`, with the kinds
// dependent in month index `indice` (-1, none, at the adjustment), over the loaded `familiari`.
DetrazioniFamiliariSub detrazioniFamiliari(const char* tabella, const char* anagrafica,
                                           const char* familiari, Dec reddito, const char* busta,
                                           int indice, int ultimo) {
    DatiDetrazioniFamiliariSub d;
    d.tabella = tabella;
    d.anagrafica = anagrafica;
    d.familiari = familiari;
    d.reddito = reddito;
    d.annoBusta = pds::intero(busta, sb::SB_ANNO);
    d.meseBusta = pds::intero(busta, sb::SB_MESE);
    DetrazioniFamiliariSub r;
    sbCalcolaDetrazioneConiugeSub(d, indice, 0, ultimo, false, r);
    if (pds::lettera(anagrafica, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S')
        sbCalcolaDetrazioneConiugeSub(d, indice, 0, ultimo, true, r);
    sbCalcolaDetrazioneFigliSub(d, indice, 0, ultimo, r);
    sbCalcolaDetrazioneAltriFamiliariSub(d, indice, 0, ultimo, r);
    return r;
}

// The month index (0-11) up to which the year's family deductions are spread: December, or the
// end of the collaboration when the payslip lies after it or the master asks the spreading to end
// there. -1, the calculation refused, when the end month must be found among the year's payslips,
// which is not done yet.
int ultimoMeseFamiliari(CalcoloBustaSubContext* ctx, const char* anagrafica) {
    const char* b = ctx->busta;
    const int mese = pds::intero(b, sb::SB_MESE);
    const bool annoPrecedente = (mese == 1 || mese == 2) &&
                                mese == pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO);
    if (annoPrecedente && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S') return 11;
    const bool finoAllaFine = pds::lettera(anagrafica, sd::SD_RIPARTIZIONE_FINE) == 'R';
    if (const int32_t fine = pds::data(b, sb::SB_DATA_CESSAZIONE); fine != 0) {
        const int m = core::dataDaNumero(fine).mese;
        if (m < mese) return m - 1;
        return finoAllaFine ? mese - 1 : 11;
    }
    // Without an end date the collaboration ends with the year's payslip that closes it; before
    // that payslip is saved, with the payslip being computed.
    if (finoAllaFine && (ctx->codiceElaborazione == 1 || ctx->codiceElaborazione == 4)) {
        const int m =
            fnLeggiBustaFineCollaborazioneSub(b, pds::intero(b, sb::SB_COLLABORATORE), nullptr);
        if (m < 0) {
            sbRifiutaCalcoloSub(ctx, "Archivio buste non disponibile per il mese di fine "
                                     "collaborazione");
            return -1;
        }
        return (m > 0 ? m : mese) - 1;
    }
    return 11;
}

// One kind of family deduction in the month's figures: the master's flag that it applies (none
// for children and others), the numeric sheet's annual and granted amounts, the annual amount due
// in the adjustment data, the payslip's field of the month and its log section.
struct FamiliareMese {
    TipoFamiliareSub tipo;
    const pds::Campo* aCarico;
    const pds::Campo* scheda;
    const pds::Campo* erogata;
    char (labor::svc5::StrutturaArchDipPrec::*precedenti)[7];
    const pds::Campo* spettante;
    const pds::Campo* mese;
    int sezione;
    const char* descrizione;
};

const FamiliareMese FAMILIARI_MESE[] = {
    {TipoFamiliareSub::Coniuge, &sd::SD_CONIUGE_A_CARICO, &ns::NS_DETRAZIONE_CONIUGE,
     &ns::NS_CONIUGE_EROGATA, &labor::svc5::StrutturaArchDipPrec::DetrazioneConiuge,
     &sc::SC_DETRAZIONE_CONIUGE, &sb::SB_DETRAZIONE_CONIUGE, 10, "Detrazione coniuge"},
    {TipoFamiliareSub::FiglioInLuogo, &sd::SD_FIGLIO_IN_LUOGO_CONIUGE,
     &ns::NS_DETRAZIONE_FIGLIO_IN_LUOGO, &ns::NS_FIGLIO_IN_LUOGO_EROGATA,
     &labor::svc5::StrutturaArchDipPrec::DetrazioneFiglioInLuogo,
     &sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO, &sb::SB_DETRAZIONE_FIGLIO_SOSTITUZIONE, 11,
     "Detrazione figlio sostituzione coniuge"},
    {TipoFamiliareSub::Figli, nullptr, &ns::NS_DETRAZIONE_FIGLI, &ns::NS_FIGLI_EROGATA,
     &labor::svc5::StrutturaArchDipPrec::DetrazioneFigli, &sc::SC_DETRAZIONE_FIGLI,
     &sb::SB_DETRAZIONE_FIGLI, 12, "Detrazione figli"},
    {TipoFamiliareSub::Altri, nullptr, &ns::NS_DETRAZIONE_ALTRI_FAMILIARI,
     &ns::NS_ALTRI_FAMILIARI_EROGATA, &labor::svc5::StrutturaArchDipPrec::DetrazioneAltriFamiliari,
     &sc::SC_DETRAZIONE_ALTRI_FAMILIARI, &sb::SB_DETRAZIONE_ALTRI_FAMILIARI, 13,
     "Detrazione altri familiari"},
};

// What the year's earlier base payslips granted of each kind of family deduction. False, the
// calculation refused, when the payslips cannot be read.
bool concesseBustePrecedenti(CalcoloBustaSubContext* ctx, Dec (&concesse)[4]) {
    if (sbScorriBustePrecedentiSub(ctx->busta, [&](const char* x) {
            if (pds::lettera(x, sb::SB_GENERE) == 'B')
                for (int i = 0; i < 4; ++i)
                    concesse[i] = concesse[i] + pds::dec(x, *FAMILIARI_MESE[i].mese);
            return true;
        }))
        return true;
    sbRifiutaCalcoloSub(ctx, "Errore in apertura archivio: buste");
    return false;
}

// The family deductions of the month: the annual amounts due (the numeric sheet's while the
// income is the one it was worked on, except the children's from March 2022) into the adjustment
// data; then, for each kind dependent in the payslip's month, what the sheet and the earlier
// payslips of the year have not granted yet, spread over the months left from the first month of
// the payslip in which the kind is dependent, times the payslip's months. False when the
// deductions cannot be worked out (refused).
bool familiariMese(CalcoloBustaSubContext* ctx, const char* tabella, char* anagrafica,
                   const char* numerica, Dec reddito, const char* mesi) {
    char* b = ctx->busta;
    char* e = ctx->datiConguaglio;
    const int ultimo = ultimoMeseFamiliari(ctx, anagrafica);
    if (ultimo < 0) return false;
    std::vector<char> familiari(
        static_cast<std::size_t>(pds::familiari_carico::tracciato.lunghezza), ' ');
    // An archive that cannot be read has been shown: the family deductions are skipped.
    if (fnLeggiFamiliariACaricoSub(anagrafica, b, pds::intero(anagrafica, sd::SD_CODICE),
                                   pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI),
                                   familiari.data(), 1) != 0)
        return true;
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int mese = pds::intero(b, sb::SB_MESE);
    const DetrazioniFamiliariSub r = detrazioniFamiliari(tabella, anagrafica, familiari.data(),
                                                         reddito, b, mese - 1, ultimo);
    const Dec calcolate[] = {r.coniuge, r.figlioInLuogo, r.figli, r.altri};
    const bool schedaValida = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S' &&
                              reddito == pds::dec(anagrafica, sd::SD_REDDITO_DETRAZIONI);
    const bool dalMarzo2022 = anno * 100 + mese >= 202203;
    Dec concesse[4];
    if (!concesseBustePrecedenti(ctx, concesse)) return false;
    // What the earlier employments of the year granted of each kind.
    labor::svc5::StrutturaArchDipPrec precedenti{};
    fnSommaRapportiPrecedentiSub(ctx, numerica, precedenti);
    const int mesiBusta = fnContaMesiSub(mesi);
    for (int i = 0; i < 4; ++i) {
        const FamiliareMese& f = FAMILIARI_MESE[i];
        if (f.aCarico != nullptr && pds::lettera(anagrafica, *f.aCarico) != 'S') continue;
        const Dec daScheda = pds::dec(numerica, *f.scheda);
        const bool scheda = schedaValida && !daScheda.zero() &&
                            !(f.tipo == TipoFamiliareSub::Figli && dalMarzo2022);
        const Dec annua = scheda ? daScheda : arrotondato(calcolate[i]);
        pds::setDec(e, *f.spettante, annua);
        if (!r.aCaricoMese[i]) continue;
        sbCancellaSezioneLog(ctx, f.sezione);
        const int primo = fnPrimoMeseACarico(anagrafica, familiari.data(), mesi, f.tipo);
        if (primo == 0) {
            pds::setDec(b, *f.mese, Dec{});
            continue;
        }
        const std::string descrizione = f.descrizione;
        sbImpostaLog(ctx, f.sezione, "&", b, *f.mese, annua, descrizione + " spettante");
        sbSottraiLog(ctx, f.sezione, "&", b, *f.mese, pds::dec(numerica, *f.erogata),
                     "Importo erogato scheda numerica");
        sbSottraiLog(ctx, f.sezione, "&", b, *f.mese, Dec::carica(precedenti.*f.precedenti, 7),
                     "Importo erogato precedenti rapporti");
        sbSottraiLog(ctx, f.sezione, "&", b, *f.mese, concesse[i],
                     "Importo erogato mesi precedenti");
        const int rimanenti =
            ultimo + pds::intero(anagrafica, sd::SD_MESI_DETRAZIONE_AGGIUNTI) - primo + 2;
        const Dec resto = pds::dec(b, *f.mese);
        pds::setDec(b, *f.mese,
                    rimanenti > 0
                        ? quotaDelMeseLog(ctx, f.sezione, "@", resto, f.descrizione, rimanenti,
                                          "Mesi detrazione rimanenti", mesiBusta, "",
                                          f.descrizione)
                        : Dec{});
        if (pds::dec(b, *f.mese).segno() <= 0) {
            pds::setDec(b, *f.mese, Dec{});
            sbCancellaSezioneLog(ctx, f.sezione);
        }
    }
    return true;
}

}  // namespace

int fnLeggiDatiDetrazioniSub(const char* busta, int anno, std::vector<char>& anagrafica,
                             std::vector<char>& numerica, bool& nessuna) {
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    anagrafica.assign(LUNGHEZZA_RECORD, '\0');
    numerica.assign(LUNGHEZZA_RECORD, '\0');
    if (const int rc = labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                                         collaboratore, 1, 1);
        rc != 0)
        return rc;
    nessuna = pds::lettera(anagrafica.data(), sd::SD_SENZA_IMPOSTA) == 'S';
    if (nessuna) return 0;
    return labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, collaboratore, 1,
                                                           1);
}

bool fnSommaRapportiPrecedentiSub(const CalcoloBustaSubContext* ctx, const char* numerica,
                                  labor::svc5::StrutturaArchDipPrec& r) {
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&r);
    return labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
               &r, "sub", pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA), numerica) == 0 &&
           labor::svc5::fnSommaCampiArchivioDipPREC_W32(&r) > 0;
}

Dec fnCorrettivoDetrazioneSub(const char* tabella, const pds::Campo& da, const pds::Campo& a,
                              const pds::Campo& importo, Dec reddito) {
    for (int i = 0; i < da.ripetizioni; ++i)
        if (pds::dec(tabella, da, i) <= reddito && reddito <= pds::dec(tabella, a, i))
            return pds::dec(tabella, importo, i);
    return {};
}

namespace {

// A band's coefficient is truncated to four decimals before it multiplies.
Dec troncatoAQuattroDecimali(Dec coefficiente) {
    return coefficiente.arrotondato(4, core::ModoArrotondamento::Difetto);
}

// The work deduction's arithmetic on plain amounts: each step filed under the deduction's log
// section with its marker and its operands' descriptions, the result described last. With no
// section (-1) the same values are computed and nothing is filed.
class PassiDetrazioneLavoro {
  public:
    PassiDetrazioneLavoro(CalcoloBustaSubContext* ctx, int sezione)
        : ctx_(ctx), log_(ctx->log), sezione_(sezione) {
        if (sezione_ < 0) log_.areaLavoro = 0;
    }
    // Drops the section's earlier lines, so that the computation replaces them.
    void azzeraSezione() {
        if (sezione_ >= 0) sbCancellaSezioneLog(ctx_, sezione_);
    }
    Dec piu(const char* m, Dec a, const char* da, Dec b, const char* db, const char* dr) {
        return binaria(calclog::piu_dec_log, m, a, da, b, db, dr);
    }
    Dec meno(const char* m, Dec a, const char* da, Dec b, const char* db, const char* dr) {
        return binaria(calclog::meno_dec_log, m, a, da, b, db, dr);
    }
    Dec per(const char* m, Dec a, const char* da, Dec b, const char* db, const char* dr) {
        return binaria(calclog::mul_buf_log, m, a, da, b, db, dr);
    }
    // A zero divisor gives zero and files nothing (a band of no width).
    Dec diviso(const char* m, Dec a, const char* da, Dec b, const char* db, const char* dr) {
        if (b.zero()) return {};
        return binaria(calclog::div_buf_log, m, a, da, b, db, dr);
    }
    Dec sposta(const char* m, Dec a, const char* da, const char* dr) {
        char va[7], vr[7] = {};
        a.salva(va, 7);
        calclog::movebyte_log(log_, sezione_, m, vr, testo(dr), va, testo(da), 7);
        return Dec::carica(vr, 7);
    }
    // a / n and a x n with a whole n, named by `testoN` (nothing: the bare number).
    Dec divisoIntero(const char* m, Dec a, const char* da, int n, const char* testoN,
                     const char* dr) {
        return conIntero(calclog::div_intdec_log, m, a, da, n, testoN, dr);
    }
    Dec perIntero(const char* m, Dec a, const char* da, int n, const char* testoN,
                  const char* dr) {
        return conIntero(calclog::mul_intdec_log, m, a, da, n, testoN, dr);
    }

  private:
    using Binaria = int (*)(calclog::LogCalcoliBinding, int, const char*, const char*,
                            calclog::LogCalcoliArg, const char*, calclog::LogCalcoliArg, char*,
                            calclog::LogCalcoliArg);
    using ConIntero = int (*)(calclog::LogCalcoliBinding, int, const char*, int, const char*,
                              const char*, calclog::LogCalcoliArg, char*, calclog::LogCalcoliArg);

    // The descriptions are the literals of the deduction, alive for the whole run.
    static calclog::LogCalcoliArg testo(const char* t) {
        return {0, calclog::handleTesto(t), calclog::ARG_TESTO};
    }
    Dec binaria(Binaria operazione, const char* m, Dec a, const char* da, Dec b, const char* db,
                const char* dr) {
        char va[7], vb[7], vr[7] = {};
        a.salva(va, 7);
        b.salva(vb, 7);
        operazione(log_, sezione_, m, va, testo(da), vb, testo(db), vr, testo(dr));
        return Dec::carica(vr, 7);
    }
    Dec conIntero(ConIntero operazione, const char* m, Dec a, const char* da, int n,
                  const char* testoN, const char* dr) {
        char va[7], vr[7] = {};
        a.salva(va, 7);
        operazione(log_, sezione_, m, n, testoN, va, testo(da), vr, testo(dr));
        return Dec::carica(vr, 7);
    }

    CalcoloBustaSubContext* ctx_;
    calclog::LogCalcoliBinding log_;
    int sezione_;
};

constexpr const char* DETRAZIONE_LAVORO = "Detrazione lavoro dipendente";
constexpr const char* LIMITE_AGGIUNTIVA = "Limite applicazione detrazione aggiuntiva";
constexpr const char* LIMITE_AGGIUNTIVA_RIPROPORZIONATA =
    "Limite applicazione detrazione aggiuntiva riproporzionata";
// The second limit as the log names it in the width of the second band.
constexpr const char* LIMITE_AGGIUNTIVA_AMPIEZZA =
    "Limite applicazione detrazione aggiutiva riproporzionata";
constexpr const char* LIMITE_BASE_RIPROPORZIONATA =
    "Limite applicazione detrazione base riproporzionata";
constexpr const char* REDDITO = "Reddito complessivo";

// The coefficient of a band, (limit - income) / width, truncated; the steps one level below
// `livello` ("&" or "&&") and their parts one further.
Dec coefficienteBanda(PassiDetrazioneLavoro& p, const char* livello, const char* parti, Dec limite,
                      const char* testoLimite, Dec reddito, Dec inferiore,
                      const char* testoLimiteAmpiezza, const char* testoInferiore) {
    const Dec distanza = p.meno(parti, limite, testoLimite, reddito, REDDITO, "Differenza");
    const Dec rapporto = p.sposta(livello, distanza, "Differenza", "Correttivo");
    const Dec ampiezza =
        p.meno(parti, limite, testoLimiteAmpiezza, inferiore, testoInferiore, "Ampiezza");
    return troncatoAQuattroDecimali(
        p.diviso(livello, rapporto, "Correttivo", ampiezza, "Ampiezza", "Correttivo"));
}

Dec quotaDelMeseLog(CalcoloBustaSubContext* ctx, int sezione, const char* marcatore, Dec annua,
                    const char* testoAnnua, int divisore, const char* testoDivisore,
                    int moltiplicatore, const char* testoMoltiplicatore, const char* testoQuota) {
    PassiDetrazioneLavoro p(ctx, sezione);
    const Dec giorno =
        p.divisoIntero(marcatore, annua, testoAnnua, divisore, testoDivisore, testoQuota);
    return arrotondato(p.perIntero(marcatore, giorno, testoQuota, moltiplicatore,
                                   testoMoltiplicatore, testoQuota));
}

}  // namespace

int fnDetrazioniDaGiorniBusta(const char* numerica) {
    return pds::intero(numerica, ns::NS_GIORNI_DETRAZIONE) == 0 ? 1 : 0;
}

Dec fnCoefficienteDetrazioneSub(Dec numeratore, Dec denominatore) {
    if (denominatore.zero()) return {};
    return troncatoAQuattroDecimali(Dec::dividi(numeratore, denominatore));
}

Dec fnDetrazioneLavoroSub(CalcoloBustaSubContext* ctx, const char* t, Dec r, int giorni,
                          bool minimaAmmessa, int sezione) {
    PassiDetrazioneLavoro p(ctx, sezione);
    p.azzeraSezione();
    const int annoTabella = pds::intero(t, dz::DZ_ANNO);
    const Dec primo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 0);
    const Dec secondo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 1);
    const Dec terzo = pds::dec(t, dz::DZ_LAVORO_LIMITE, 2);
    const Dec base = pds::dec(t, dz::DZ_LAVORO_BASE);
    const Dec aggiuntiva = pds::dec(t, dz::DZ_LAVORO_AGGIUNTIVA);
    Dec d, c;
    if (r <= primo) {
        d = annoTabella >= 2022 ? p.piu("", d, DETRAZIONE_LAVORO, pds::dec(t, dz::DZ_LAVORO_MINIMA),
                                        "Detrazione minima", DETRAZIONE_LAVORO)
                                : p.piu("", base, "Detrazione base", aggiuntiva,
                                        "Detrazione aggiuntiva", DETRAZIONE_LAVORO);
    } else if (r <= secondo) {
        d = p.sposta("", base, "Detrazione base", DETRAZIONE_LAVORO);
        Dec lavoro = p.sposta("&", aggiuntiva, "Detrazione aggiuntiva base",
                              "Detrazione aggiuntiva base");
        const Dec k =
            coefficienteBanda(p, "&&", "&&&", secondo, LIMITE_AGGIUNTIVA_RIPROPORZIONATA, r, primo,
                              LIMITE_AGGIUNTIVA_AMPIEZZA, LIMITE_AGGIUNTIVA);
        lavoro = p.per("&", lavoro, "Detrazione aggiuntiva base", k, "Correttivo",
                       "Detrazione aggiuntiva");
        d = p.piu("@", d, "Detrazione base", lavoro, "Detrazione aggiuntiva", DETRAZIONE_LAVORO);
    } else if (r <= terzo) {
        c = fnCorrettivoDetrazioneSub(t, dz::DZ_LAVORO_FASCIA_DA, dz::DZ_LAVORO_FASCIA_A,
                                      dz::DZ_LAVORO_CORRETTIVO, r);
        d = p.sposta("", base, "Detrazione base", DETRAZIONE_LAVORO);
        const Dec k = coefficienteBanda(p, "&", "&&", terzo, LIMITE_BASE_RIPROPORZIONATA, r,
                                        secondo, LIMITE_BASE_RIPROPORZIONATA,
                                        LIMITE_AGGIUNTIVA_RIPROPORZIONATA);
        d = p.per("@", d, "Detrazione base", k, "Correttivo", DETRAZIONE_LAVORO);
    }
    if (annoTabella >= 2022 && d.segno() > 0 && pds::dec(t, dz::DZ_ULTERIORE_DA) <= r &&
        r <= pds::dec(t, dz::DZ_ULTERIORE_A))
        d = p.piu("@", d, DETRAZIONE_LAVORO, pds::dec(t, dz::DZ_ULTERIORE_DETRAZIONE),
                  "Ulteriore detrazione", DETRAZIONE_LAVORO);
    // The year's amount over 365 days first, then by the deduction days.
    d = p.divisoIntero("", d, DETRAZIONE_LAVORO, 365, "", DETRAZIONE_LAVORO);
    d = p.perIntero("", d, DETRAZIONE_LAVORO, giorni, "Giorni detrazione", DETRAZIONE_LAVORO);
    d = arrotondato(p.piu("", d, DETRAZIONE_LAVORO, c, "Correttivo", DETRAZIONE_LAVORO));
    // The minimum work deduction of the collaborators: 1,380 a year; it then stands alone in the
    // section.
    if (r <= primo && minimaAmmessa) {
        Dec minima = Dec::daIntero(1380);
        if (d < minima) {
            p.azzeraSezione();
            std::vector<char> tabe(st::tracciato.lunghezza, '\0');
            if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABE, "/usr/sub/base/tabe",
                                                    tabe.data(), 0) > 0 &&
                pds::lettera(tabe.data(), st::ST_MINIMA_A_GIORNI) == 'S')
                minima = Dec::dividi(minima, Dec::daIntero(365)) * Dec::daIntero(giorni);
            d = p.sposta("", minima, "Detrazione minima", DETRAZIONE_LAVORO);
        }
    }
    return d;
}

namespace {

// The deductions of the month: the work deduction, the bonuses and the further deduction of D.L.
// 3/2020, the family deductions.
void detrazioniMese(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' &&
        pds::lettera(b, sb::SB_GENERE) == 'B' && pds::intero(b, sb::SB_NUMERO) == 0)
        return;
    char mesi[12];
    if (ctx->mesiDetrazioneFissati == 1) {
        std::memcpy(mesi, ctx->mesiDetrazioneCopia, 12);
    } else {
        sbMesiDetrazioneBustaSub(mesi, b);
        std::memcpy(ctx->mesiDetrazione, mesi, 12);
        std::memcpy(ctx->mesiDetrazioneCopia, mesi, 12);
    }
    const int anno = pds::intero(b, sb::SB_ANNO);
    if (anno < 2007) return;
    // The month's deductions and the year's amounts due are cleared before they are computed
    // again.
    char* e = ctx->datiConguaglio;
    sbAzzeraCampiGruppoBustaSub(b, e, GruppoDetrazioniSub::Mese);
    pds::setDec(b, sb::SB_DETRAZIONE_LAVORO_SPETTANTE, Dec{});
    for (const pds::Campo* c : {&sc::SC_BONUS_ANNUALE, &sc::SC_TRATTAMENTO_INTEGRATIVO,
                                &sc::SC_ULTERIORE_DETRAZIONE_ANNO})
        pds::setDec(e, *c, Dec{});
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), anno, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    const char* a = anagrafica.data();
    if (pds::lettera(a, sd::SD_SENZA_IMPOSTA) == 'S') return;
    std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), anno, pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    const bool lavoro = pds::lettera(a, sd::SD_DETRAZIONE_LAVORO) == 'S';
    if (lavoro || pds::lettera(a, sd::SD_BONUS_ANNUALE) == 'S' ||
        pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S')
        giorniAnno(ctx, numerica.data());
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(b, sb::SB_ANNO_DETRAZIONI) != 0
                                                ? pds::intero(b, sb::SB_ANNO_DETRAZIONI)
                                                : anno,
                                            0, CODICE_DETRAZ_I, "/usr/base/detraz", tabella.data(),
                                            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) < 1)
        return;
    const Dec reddito = redditoDetrazioni(ctx, a);
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI, reddito);
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI_2, reddito);
    const char* n = numerica.data();
    const int giorniScheda = pds::intero(n, ns::NS_GIORNI_DETRAZIONE);
    // The numeric sheet's annual figures stand while the income is the one it was worked on.
    const bool daScheda = giorniScheda != 0 && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S' &&
                          reddito == pds::dec(a, sd::SD_REDDITO_DETRAZIONI);
    const int giorniAnnui = pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO);
    Dec annua;
    if (lavoro) {
        // The work deduction's steps are logged when the days of the year are the payslip's;
        // with the numeric sheet's days its section holds only the month's share.
        const int sezione = fnDetrazioniDaGiorniBusta(n) == 1 ? SEZIONE_LAVORO : -1;
        if (sezione < 0) sbCancellaSezioneLog(ctx, SEZIONE_LAVORO);
        annua = daScheda ? pds::dec(n, ns::NS_DETRAZIONE_LAVORO)
                         : fnDetrazioneLavoroSub(ctx, tabella.data(), reddito, giorniAnnui,
                                                 pds::lettera(n, ns::NS_DETRAZIONE_MINIMA) == 'S',
                                                 sezione);
        pds::setDec(b, sb::SB_DETRAZIONE_LAVORO_SPETTANTE, annua);
    }
    if (!bonusMese(ctx, tabella.data(), a, n, reddito, annua, daScheda)) return;
    const int giorni = giorniScheda != 0 ? giorniScheda : giorniAnnui;
    quotaDL3Mese(ctx, anno == 2020 ? GIORNI_SECONDO_SEMESTRE_2020 : giorni);
    if (pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S' &&
        !familiariMese(ctx, tabella.data(), anagrafica.data(), n, reddito, mesi))
        return;
    if (!lavoro) return;
    // The month's share: the deduction of the year's days, by the payslip's days.
    if (giorni == 0 || fnContaMesiSub(mesi) == 0) return;
    pds::setDec(b, sb::SB_DETRAZIONE_LAVORO,
                quotaDelMeseLog(ctx, SEZIONE_LAVORO, "&", annua,
                                fnDetrazioniDaGiorniBusta(n) == 1
                                    ? "Detrazione lavoro dipendente ricalcolata"
                                    : "Detrazione lavoro dipendente da numerica",
                                giorni, GIORNI_CALCOLO_DETRAZIONI,
                                pds::intero(b, sb::SB_GIORNI_DETRAZIONE), GIORNI_DETRAZIONI,
                                DETRAZIONE_LAVORO));
}

}  // namespace

void sbCalcolaDetrazioniMeseSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    char* b = ctx->busta;
    detrazioniMese(ctx);
    if (principaleTipo5(b) || pds::intero(b, sb::SB_ANNO) < 2007 || ctx->motivoRifiuto[0] != '\0')
        return;
    // The large families' further deduction of the month, carried in the adjustment data.
    char* e = ctx->datiConguaglio;
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, Dec{}, 0);
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, Dec{}, 1);
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5') return;
    std::vector<char> anagrafica(ctx->anagrafica, ctx->anagrafica + LUNGHEZZA_RECORD);
    Dec ulteriore;
    if (fnUlterioreDetrazioneFamiglieSub(ctx, anagrafica.data(), b,
                                         pds::dec(b, sb::SB_REDDITO_DETRAZIONI), ulteriore, 1) != 0)
        pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, ulteriore, 0);
}

namespace {

// The income of the adjustment's deductions: the taxable income before the deductions, the other
// income of the master, less the deductible charges and the solidarity contribution; not below
// zero. Into the adjustment data, each step in the adjustment income's log section.
Dec redditoConguaglio(CalcoloBustaSubContext* ctx, const char* anagrafica) {
    char* e = ctx->datiConguaglio;
    const int sezione = fnSezioneConguaglioSub(ctx, SEZIONE_REDDITO_CONGUAGLIO);
    sbCancellaSezioneLog(ctx, sezione);
    pds::setDec(e, sc::SC_REDDITO_DETRAZIONI, Dec{});
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            1) < 1)
        return {};
    sbImpostaLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_IMPONIBILE_DOPO_ONERI),
                 "Imponibile fiscale al lordo delle deduzioni");
    sbSommaLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
               pds::dec(anagrafica, sd::SD_ALTRI_REDDITI), "Di cui altri redditi");
    sbSottraiLog(ctx, sezione, "&", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_ONERI_DEDUCIBILI), "Oneri deducibili");
    sbSottraiLog(ctx, sezione, "@", e, sc::SC_REDDITO_DETRAZIONI,
                 pds::dec(e, sc::SC_CONTRIBUTO_SOLIDARIETA), "Contr.sol.L.148/2011");
    if (pds::dec(e, sc::SC_REDDITO_DETRAZIONI).segno() < 0)
        sbAzzeraLog(ctx, sezione, "", e, sc::SC_REDDITO_DETRAZIONI);
    return pds::dec(e, sc::SC_REDDITO_DETRAZIONI);
}

// The family deductions of the year-end adjustment: the annual amounts of the months up to the
// end of the spreading (members counted only at the adjustment included), rounded, into the
// adjustment's target record. False when they cannot be worked out (refused).
bool familiariConguaglio(CalcoloBustaSubContext* ctx, const char* tabella, char* anagrafica,
                         Dec reddito, char* destinazione) {
    const int ultimo = ultimoMeseFamiliari(ctx, anagrafica);
    if (ultimo < 0) return false;
    std::vector<char> familiari(
        static_cast<std::size_t>(pds::familiari_carico::tracciato.lunghezza), ' ');
    if (fnLeggiFamiliariACaricoSub(anagrafica, ctx->busta, pds::intero(anagrafica, sd::SD_CODICE),
                                   pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI),
                                   familiari.data(), 3) != 0)
        return true;
    const DetrazioniFamiliariSub r =
        detrazioniFamiliari(tabella, anagrafica, familiari.data(), reddito, ctx->busta, -1, ultimo);
    pds::setDec(destinazione, sc::SC_DETRAZIONE_CONIUGE_CONGUAGLIO, arrotondato(r.coniuge));
    pds::setDec(destinazione, sc::SC_DETRAZIONE_FIGLIO_IN_LUOGO_CONGUAGLIO,
                arrotondato(r.figlioInLuogo));
    pds::setDec(destinazione, sc::SC_DETRAZIONE_FIGLI_CONGUAGLIO, arrotondato(r.figli));
    pds::setDec(destinazione, sc::SC_DETRAZIONE_ALTRI_CONGUAGLIO, arrotondato(r.altri));
    return true;
}

// The further deduction of D.L. 3/2020 of the year-end adjustment, on the adjustment's income
// and its reductions, into the adjustment's target record, in its log section (another on a
// deferred adjustment).
void ulterioreConguaglio(CalcoloBustaSubContext* ctx, const char* tabella, const char* anagrafica,
                         const char* numerica, char* destinazione) {
    const char* b = ctx->busta;
    const char* e = ctx->datiConguaglio;
    const int sezione = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S'
                            ? SEZIONE_DL3_CONGUAGLIO_DIFFERITO
                            : SEZIONE_DL3_CONGUAGLIO;
    sbCancellaSezioneLog(ctx, sezione);
    DatiBonusRedditoSub d;
    d.tabella = tabella;
    d.anagrafica = anagrafica;
    d.numerica = numerica;
    d.reddito2 = pds::dec(e, sc::SC_REDDITO_DETRAZIONI) + pds::dec(e, sc::SC_TOTALE_RIDUZIONI);
    d.reddito = d.reddito2;
    d.giorni = pds::intero(e, sc::SC_GIORNI);
    const int primoSemestre = pds::intero(anagrafica, sd::SD_ANNO) == 2020
                                  ? fnGiorniDetrazionePrimoSemestreSub(
                                        numerica, anagrafica, ctx->ditta, b, d.giorni, 1, 0)
                                  : 0;
    const Dec ulteriore = fnDetrazioneDL3_2020ConguaglioSub(ctx, d, primoSemestre);
    if (ulteriore.zero()) return;
    sbImpostaLog(ctx, sezione, "@", destinazione, sc::SC_ULTERIORE_DL3_CONGUAGLIO, ulteriore,
                 "Detrazione D.L. 03/2020 spettante");
}

}  // namespace

int sbCalcolaDetrazioniConguaglioSub(CalcoloBustaSubContext* ctx, char* destinazione) {
    char* b = ctx->busta;
    sbAzzeraCampiGruppoBustaSub(b, destinazione, GruppoDetrazioniSub::Conguaglio);
    // The previous year's adjustment made in January or February (not a deferred one) takes that
    // year's master, numeric sheet and deduction table.
    const bool annoPrecedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                                pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S';
    const int anno = pds::intero(b, sb::SB_ANNO) - (annoPrecedente ? 1 : 0);
    std::vector<char> anagrafica, numerica;
    bool nessuna = false;
    if (const int rc = fnLeggiDatiDetrazioniSub(b, anno, anagrafica, numerica, nessuna); rc != 0)
        return rc;
    if (nessuna) return 0;
    const char* a = anagrafica.data();
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && pds::intero(b, sb::SB_NUMERO) > 0)
        return 1;
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, CODICE_DETRAZ_I, "/usr/base/detraz",
                                            tabella.data(),
                                            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) < 1)
        return 0;
    const Dec reddito = redditoConguaglio(ctx, a);
    if (pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S' &&
        !familiariConguaglio(ctx, tabella.data(), anagrafica.data(), reddito, destinazione))
        return 0;
    if (fnDetrazioneDL3_2020Attiva(a))
        ulterioreConguaglio(ctx, tabella.data(), a, numerica.data(), destinazione);
    if (pds::lettera(a, sd::SD_DETRAZIONE_LAVORO) != 'S') return 0;
    // The payslip's choice of the minimum deduction, or the numeric sheet's when it makes none.
    const char scelta = pds::lettera(b, sb::SB_DETRAZIONE_MINIMA);
    const bool minima =
        scelta == 'S' || ((scelta == ' ' || scelta == '\0') &&
                          pds::lettera(numerica.data(), ns::NS_DETRAZIONE_MINIMA) == 'S');
    const int sezione = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S'
                            ? SEZIONE_LAVORO_CONGUAGLIO_DIFFERITO
                            : SEZIONE_LAVORO_CONGUAGLIO;
    pds::setDec(destinazione, sc::SC_DETRAZIONE_LAVORO_CONGUAGLIO,
                arrotondato(fnDetrazioneLavoroSub(ctx, tabella.data(), reddito,
                                                  pds::intero(ctx->datiConguaglio, sc::SC_GIORNI),
                                                  minima, sezione)));
    return 0;
}

namespace {

// One kind of family deduction in the deductions window: the month's amount and the numeric
// sheet's in the exchange record, the year's amount worked out again in the payslip, and the
// description of that amount.
struct FamiliareRicalcolo {
    const pds::Campo* mese;
    const pds::Campo* scheda;
    const pds::Campo* ricalcolata;
    const char* descrizione;
};

// In the order of the month's kinds: spouse, child in the spouse's place, children, others.
const FamiliareRicalcolo FAMILIARI_RICALCOLO[] = {
    {&sr::RD_CONIUGE, &sr::RD_SCHEDA_CONIUGE, &sbl::SBL_CONIUGE_RICALCOLATA,
     "Detrazione coniuge ricalcolata"},
    {&sr::RD_FIGLIO_IN_LUOGO, &sr::RD_SCHEDA_FIGLIO_IN_LUOGO, &sbl::SBL_FIGLIO_IN_LUOGO_RICALCOLATA,
     "Detrazione figlio sostituzione coniuge ricalcolata"},
    {&sr::RD_FIGLI, &sr::RD_SCHEDA_FIGLI, &sbl::SBL_FIGLI_RICALCOLATA,
     "Detrazione figli ricalcolata"},
    {&sr::RD_ALTRI, &sr::RD_SCHEDA_ALTRI, &sbl::SBL_ALTRI_RICALCOLATA,
     "Detrazione altri familiari ricalcolata"},
};

// The calendar days of a payslip's period beyond its deduction days.
int giorniOltreDetrazione(const char* busta) {
    const int32_t da = pds::data(busta, sb::SB_DATA_INIZIO), a = pds::data(busta, sb::SB_DATA_FINE);
    if (da == 0 || a < da) return 0;
    const int oltre = a - da + 1 - pds::intero(busta, sb::SB_GIORNI_DETRAZIONE);
    return oltre > 0 ? oltre : 0;
}

// The days of the year of the window: the host's, or, when they are asked afresh and missing,
// those of the collaboration contracts less the days of the year's payslips beyond their
// deduction days, or the numeric sheet's (the payslip's without them), raised with `aggiuntivi`
// to the sheet's extra days and the deduction days of the payslips not yet on it.
int giorniRicalcolo(CalcoloBustaSubContext* ctx, char* scambio, const char* anagrafica,
                    const char* numerica, int proiezione, int aggiuntivi) {
    const char* b = ctx->busta;
    if (proiezione != 0 && pds::intero(scambio, sr::RD_GIORNI_ANNO) == 0) {
        const int daScheda = pds::intero(numerica, ns::NS_GIORNI_DETRAZIONE) != 0
                                 ? pds::intero(numerica, ns::NS_GIORNI_DETRAZIONE)
                                 : pds::intero(b, sb::SB_GIORNI_DETRAZIONE_ANNO);
        int giorni = daScheda;
        if (pds::lettera(numerica, ns::NS_GIORNI_DA_CONTRATTI) == 'S') {
            giorni = fnGiorniContrattoAnnoSub(ctx, b) - giorniOltreDetrazione(b);
            sbScorriBustePrecedentiSub(b, [&](const char* x) {
                if (pds::lettera(x, sb::SB_GENERE) == 'B') giorni -= giorniOltreDetrazione(x);
                return true;
            });
            giorni = std::clamp(giorni, 0, 365);
        } else if (aggiuntivi != 0) {
            int ulteriori =
                pds::intero(numerica, ns::NS_GIORNI) + pds::intero(b, sb::SB_GIORNI_DETRAZIONE);
            sbScorriBustePrecedentiSub(b, [&](const char* x) {
                if (pds::lettera(x, sb::SB_GENERE) == 'B' &&
                    pds::lettera(x, sb::SB_AGGIORNATA) != 'S')
                    ulteriori += pds::intero(x, sb::SB_GIORNI_DETRAZIONE);
                return true;
            });
            giorni = std::max(giorni, ulteriori);
        }
        pds::setIntero(scambio, sr::RD_GIORNI_ANNO, giorni);
        pds::setIntero(scambio, sr::RD_GIORNI_SCHEDA, daScheda);
    }
    pds::setLettera(scambio, sr::RD_OPZIONE_ANAGRAFICA,
                    pds::lettera(anagrafica, sd::SD_OPZIONE_REDDITO));
    return pds::intero(scambio, sr::RD_GIORNI_ANNO);
}

// The income of the window and its part that is not collaboration income: the payslip's, or,
// asked afresh, by the income option: none, the master's, or the year's projected. False when
// the projection is refused.
bool redditoRicalcolo(CalcoloBustaSubContext* ctx, const char* scambio, const char* anagrafica,
                      const char* numerica, int proiezione, Dec& reddito, Dec& reddito3) {
    reddito = reddito3 = Dec{};
    if (proiezione == 0) {
        reddito = pds::dec(ctx->busta, sb::SB_REDDITO_DETRAZIONI);
        reddito3 = pds::dec(ctx->busta, sbl::SBL_REDDITO_DETRAZIONI_3);
        return true;
    }
    switch (pds::lettera(scambio, sr::RD_OPZIONE_REDDITO)) {
        case 'N':
            return true;
        case 'F':
            reddito = pds::dec(anagrafica, sd::SD_REDDITO_DETRAZIONI);
            return true;
        default:
            return sbRedditoComplessivoPrevistoSub(ctx, anagrafica, numerica, reddito, reddito3);
    }
}

char sceltaOppure(char scelta, char altrimenti) {
    return scelta == ' ' || scelta == '\0' ? altrimenti : scelta;
}

// The month's share of a year's amount in the window: by the days of the year, times the
// payslip's deduction days; nothing over no days.
Dec quotaGiorni(Dec annua, int giorni, int giorniBusta) {
    if (giorni == 0) return {};
    return arrotondato(Dec::dividi(annua, Dec::daIntero(giorni)) * Dec::daIntero(giorniBusta));
}

}  // namespace

int sbCalcolaDetrazioniRicalcoloSub(CalcoloBustaSubContext* ctx, char* scambio, int proiezione,
                                    int aggiuntivi, const char* mesi) {
    char* b = ctx->busta;
    for (const pds::Campo* c :
         {&sr::RD_LAVORO, &sr::RD_CONIUGE, &sr::RD_FIGLIO_IN_LUOGO, &sr::RD_FIGLI, &sr::RD_ALTRI,
          &sr::RD_SCHEDA_LAVORO, &sr::RD_SCHEDA_CONIUGE, &sr::RD_SCHEDA_FIGLIO_IN_LUOGO,
          &sr::RD_SCHEDA_FIGLI, &sr::RD_SCHEDA_ALTRI, &sr::RD_BONUS, &sr::RD_SCHEDA_BONUS,
          &sr::RD_TRATTAMENTO, &sr::RD_SCHEDA_TRATTAMENTO, &sr::RD_ULTERIORE,
          &sr::RD_SCHEDA_ULTERIORE})
        pds::setDec(scambio, *c, Dec{});
    for (int sezione : {SEZIONE_LAVORO, 10, 11, 12, 13, SEZIONE_DL3_MESE})
        sbCancellaSezioneLog(ctx, sezione);
    const int anno = pds::intero(b, sb::SB_ANNO);
    std::vector<char> anagrafica, numerica;
    bool nessuna = false;
    if (const int rc = fnLeggiDatiDetrazioniSub(b, anno, anagrafica, numerica, nessuna); rc != 0)
        return rc;
    if (nessuna) return 0;
    char* a = anagrafica.data();
    const char* n = numerica.data();
    if (pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5' && pds::intero(b, sb::SB_NUMERO) > 0)
        return 1;
    const bool lavoro = pds::lettera(a, sd::SD_DETRAZIONE_LAVORO) == 'S';
    if ((lavoro || pds::lettera(a, sd::SD_BONUS_ANNUALE) == 'S' ||
         pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S') &&
        proiezione != 0) {
        pds::setLettera(scambio, sr::RD_DETRAZIONE_MINIMA,
                        sceltaOppure(pds::lettera(b, sb::SB_DETRAZIONE_MINIMA),
                                     pds::lettera(n, ns::NS_DETRAZIONE_MINIMA)));
        pds::setLettera(scambio, sr::RD_OPZIONE_REDDITO,
                        sceltaOppure(pds::lettera(b, sb::SB_OPZIONE_REDDITO),
                                     pds::lettera(a, sd::SD_OPZIONE_REDDITO)));
    }
    const int ultimo = ultimoMeseFamiliari(ctx, a);
    if (ultimo < 0) return 0;
    const int giorni = giorniRicalcolo(ctx, scambio, a, n, proiezione, aggiuntivi);
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    const int annoTabella =
        pds::intero(b, sb::SB_ANNO_DETRAZIONI) != 0 ? pds::intero(b, sb::SB_ANNO_DETRAZIONI) : anno;
    if (labor::svc4::LeggiArchivioLire_Euro(annoTabella, 0, CODICE_DETRAZ_I, "/usr/base/detraz",
                                            tabella.data(),
                                            pds::lettera(b, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) < 1)
        return 0;
    Dec reddito, reddito3;
    if (!redditoRicalcolo(ctx, scambio, a, n, proiezione, reddito, reddito3)) return 0;
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI, reddito);
    pds::setDec(b, sb::SB_REDDITO_DETRAZIONI_2, reddito + reddito3);
    pds::setDec(b, sbl::SBL_REDDITO_DETRAZIONI_3, reddito3);
    Dec annua;
    if (lavoro) {
        const bool minima = sceltaOppure(pds::lettera(b, sb::SB_DETRAZIONE_MINIMA),
                                         pds::lettera(n, ns::NS_DETRAZIONE_MINIMA)) == 'S';
        annua = fnDetrazioneLavoroSub(ctx, tabella.data(), reddito, giorni, minima, SEZIONE_LAVORO);
        pds::setDec(scambio, sr::RD_SCHEDA_LAVORO, pds::dec(n, ns::NS_DETRAZIONE_LAVORO));
    }
    // The bonuses due for the year; the payslip's own figures of them stay as they are.
    char* e = ctx->datiConguaglio;
    const Dec salvati[] = {pds::dec(e, sc::SC_BONUS_ANNUALE),
                           pds::dec(e, sc::SC_TRATTAMENTO_INTEGRATIVO),
                           pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO)};
    DatiBonusRedditoSub d;
    d.tabella = tabella.data();
    d.anagrafica = a;
    d.numerica = n;
    d.reddito = reddito;
    d.reddito2 = reddito + reddito3;
    d.detrazioneLavoro = annua;
    d.giorni = giorni;
    if (pds::lettera(a, sd::SD_BONUS_ANNUALE) == 'S' ||
        pds::lettera(a, sd::SD_TRATTAMENTO_INTEGRATIVO) == 'S')
        sbRapportiPrecedentiBonusSub(ctx, d);
    const Dec bonus =
        lavoro || pds::lettera(a, sd::SD_BONUS_ANNUALE) == 'S' ? fnBonusAnnualeSub(ctx, d) : Dec{};
    const Dec trattamento = fnTrattamentoIntegrativoSub(ctx, d);
    const Dec ulteriore = fnDetrazioneDL3_2020Sub(ctx, d);
    pds::setDec(e, sc::SC_BONUS_ANNUALE, salvati[0]);
    pds::setDec(e, sc::SC_TRATTAMENTO_INTEGRATIVO, salvati[1]);
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE_ANNO, salvati[2]);
    struct Annuo {
        const pds::Campo *scambio, *ricalcolato, *scheda, *daScheda;
        Dec importo;
    } annui[] = {
        {&sr::RD_LAVORO, &sbl::SBL_LAVORO_RICALCOLATA, nullptr, nullptr, annua},
        {&sr::RD_BONUS, &sbl::SBL_BONUS_RICALCOLATO, &sr::RD_SCHEDA_BONUS, &ns::NS_BONUS_ANNUALE,
         bonus},
        {&sr::RD_TRATTAMENTO, &sbl::SBL_TRATTAMENTO_RICALCOLATO, &sr::RD_SCHEDA_TRATTAMENTO,
         &ns::NS_TRATTAMENTO_INTEGRATIVO, trattamento},
        {&sr::RD_ULTERIORE, &sbl::SBL_ULTERIORE_RICALCOLATA, &sr::RD_SCHEDA_ULTERIORE,
         &ns::NS_ULTERIORE_DETRAZIONE, ulteriore},
    };
    for (const Annuo& x : annui) {
        if (x.scheda == nullptr && !lavoro) continue;
        pds::setDec(scambio, *x.scambio, x.importo);
        pds::setDec(b, *x.ricalcolato, x.importo);
        if (x.scheda != nullptr) pds::setDec(scambio, *x.scheda, pds::dec(n, *x.daScheda));
    }
    const int giorniBusta = pds::intero(b, sb::SB_GIORNI_DETRAZIONE);
    if (lavoro) {
        sbImpostaLog(ctx, SEZIONE_LAVORO, "&", b, sbl::SBL_LAVORO_RICALCOLATA, annua,
                     "Detrazione lavoro dipendente ricalcolata");
        if (giorni != 0)
            pds::setDec(scambio, sr::RD_LAVORO,
                        quotaDelMeseLog(ctx, SEZIONE_LAVORO, "&", annua,
                                        "Detrazione lavoro dipendente ricalcolata", giorni,
                                        GIORNI_CALCOLO_DETRAZIONI, giorniBusta, GIORNI_DETRAZIONI,
                                        DETRAZIONE_LAVORO));
    }
    if (fnDetrazioneDL3_2020Attiva(a))
        pds::setDec(scambio, sr::RD_ULTERIORE,
                    quotaGiorni(ulteriore, anno == 2020 ? GIORNI_SECONDO_SEMESTRE_2020 : giorni,
                                giorniBusta));
    if (pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'S') {
        std::vector<char> familiari(
            static_cast<std::size_t>(pds::familiari_carico::tracciato.lunghezza), ' ');
        if (fnLeggiFamiliariACaricoSub(a, b, pds::intero(a, sd::SD_CODICE),
                                       pds::intero(a, sd::SD_ANNO_FAMILIARI), familiari.data(),
                                       1) == 0) {
            const DetrazioniFamiliariSub r =
                detrazioniFamiliari(tabella.data(), a, familiari.data(), reddito, b,
                                    pds::intero(b, sb::SB_MESE) - 1, ultimo);
            const Dec calcolate[] = {r.coniuge, r.figlioInLuogo, r.figli, r.altri};
            Dec concesse[4];
            if (!concesseBustePrecedenti(ctx, concesse)) return 0;
            labor::svc5::StrutturaArchDipPrec precedenti{};
            fnSommaRapportiPrecedentiSub(ctx, n, precedenti);
            const int mesiBusta = fnContaMesiSub(mesi);
            for (int i = 0; i < 4; ++i) {
                const FamiliareMese& m = FAMILIARI_MESE[i];
                const FamiliareRicalcolo& k = FAMILIARI_RICALCOLO[i];
                if (m.aCarico != nullptr && pds::lettera(a, *m.aCarico) != 'S') continue;
                const Dec annuaKind = arrotondato(calcolate[i]);
                pds::setDec(b, *k.ricalcolata, annuaKind);
                pds::setDec(scambio, *k.scheda, pds::dec(n, *m.scheda));
                if (!r.aCaricoMese[i]) continue;
                sbImpostaLog(ctx, m.sezione, "&", b, *k.ricalcolata, annuaKind, k.descrizione);
                const int primo = fnPrimoMeseACarico(a, familiari.data(), mesi, m.tipo);
                const int rimanenti =
                    ultimo + pds::intero(a, sd::SD_MESI_DETRAZIONE_AGGIUNTI) - primo + 2;
                const Dec resto = annuaKind - pds::dec(n, *m.erogata) -
                                  Dec::carica(precedenti.*m.precedenti, 7) - concesse[i];
                pds::setDec(scambio, *k.mese,
                            primo == 0 || rimanenti <= 0
                                ? Dec{}
                                : arrotondato(Dec::dividi(resto, Dec::daIntero(rimanenti)) *
                                              Dec::daIntero(mesiBusta)));
            }
        }
    }
    // The year's amounts worked out again that are not positive are none.
    const std::pair<const pds::Campo*, int> finali[] = {
        {&sbl::SBL_LAVORO_RICALCOLATA, SEZIONE_LAVORO},
        {&sbl::SBL_CONIUGE_RICALCOLATA, 10},
        {&sbl::SBL_FIGLIO_IN_LUOGO_RICALCOLATA, 11},
        {&sbl::SBL_FIGLI_RICALCOLATA, 12},
        {&sbl::SBL_ALTRI_RICALCOLATA, 13},
        {&sbl::SBL_ULTERIORE_RICALCOLATA, SEZIONE_DL3_MESE}};
    for (const auto& [campo, sezione] : finali)
        if (pds::dec(b, *campo).segno() <= 0) {
            pds::setDec(b, *campo, Dec{});
            sbCancellaSezioneLog(ctx, sezione);
        }
    return 0;
}

}  // namespace kal::collab
