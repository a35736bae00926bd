#include "payslip_engine/imposta/conguaglio_doppio_cessazione.hpp"

#include <cstring>
#include <initializer_list>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/imponibile_annuo_conguaglio.hpp"
#include "payslip_engine/imposta/imposta_conguaglio.hpp"
#include "payslip_engine/imposta/imposta_netta.hpp"
#include "payslip_engine/imposta/netto_conguaglio.hpp"
#include "payslip_engine/imposta/netto_conguaglio_sospesi.hpp"
#include "payslip_engine/imposta/progressivi_anno.hpp"
#include "payslip_engine/imposta/saldo_conguaglio.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/testata/azzera_campi_fiscali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/anagrafica_unificata.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
using core::Dec;

// The records the flow moves figures between.
enum class Rec { Busta, Conguaglio, AltriDati, SBuste };

struct Records {
    char* busta;
    char* conguaglio;
    char* altriDati;
    char* sbuste;
    char* operator()(Rec r) const {
        switch (r) {
            case Rec::Busta:
                return busta;
            case Rec::Conguaglio:
                return conguaglio;
            case Rec::AltriDati:
                return altriDati;
            case Rec::SBuste:
                return sbuste;
        }
        return nullptr;
    }
};

Records records(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    return {ctx->recordBusta, ctx->datiNuovoConguaglio, altriDati, datiSBuste};
}

// A field of one of the records (the k-th occurrence of a repeated one).
struct CampoDi {
    Rec rec;
    const pds::Campo* campo;
    int indice = 0;
};

char* posto(const Records& r, const CampoDi& c) {
    return pds::posto(r(c.rec), *c.campo, c.indice);
}

// What the previous year's adjustment leaves in the new-adjustment record, the SBuste record and
// the payslip, in the order of the save area.
constexpr Rec C = Rec::Conguaglio;
constexpr Rec S = Rec::SBuste;
constexpr Rec P = Rec::Busta;
constexpr Rec A = Rec::AltriDati;
constexpr CampoDi AREA_ANNO_PRECEDENTE[] = {
    {S, &sb::SB_IMPONIBILE_FISCALE_ANNO},
    {S, &sb::SB_RITENUTE_ANNO},
    {C, &ab::AB_NC_IMPOSTA_NETTA},
    {C, &ab::AB_NC_NETTO},
    {C, &ab::AB_NC_IMPONIBILE_CONGUAGLIO},
    {C, &ab::AB_NC_REDDITO_COMPLESSIVO},
    {C, &ab::AB_NC_DEDUZIONE_NOTAX},
    {C, &ab::AB_NC_TETTO_NOTAX},
    {C, &ab::AB_NC_NOTAX_BASE},
    {C, &ab::AB_NC_NOTAX_AGGIUNTIVA},
    {C, &ab::AB_NC_PERCENTUALE_NOTAX},
    {C, &ab::AB_NC_REDDITO_NETTO_ONERI},
    {C, &ab::AB_NC_ONERI_DEDUCIBILI_NOTAX},
    {C, &ab::AB_NC_REDDITO_DETRAZIONI},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_PERCENTUALE},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_TOTALE},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_SOGLIA},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_CONIUGE},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_F},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_M},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_ULTERIORE},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_H},
    {C, &ab::AB_NC_NTF_CONGUAGLIO_ALTRI},
    {C, &ab::AB_NC_BONUS_RIPROPORZIONATO},
    {S, &sb::SB_CONGUAGLIO_719},
    {S, &sb::SB_ULTERIORE_DETRAZIONE_ANNUA},
    {S, &sb::SB_CREDITO_CUNEO_CONGUAGLIO},
    {S, &sb::SB_CREDITO_EROGATO},
    {S, &sb::SB_CREDITO_DA_RECUPERARE},
    {S, &sb::SB_CREDITO_RESIDUO_RECUPERATO},
    {C, &ab::AB_NC_RIDUZIONI_ANNUE},
    {P, &bu::BU_CATEGORIA_LAVORATORE},
    {C, &ab::AB_NC_CONTRIBUTI_ASSISTENZA},
    {P, &bu::BU_FISCALE_1377},
    {P, &bu::BU_IMPONIBILE_ADDIZIONALI},
    {C, &ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI},
    {C, &ab::AB_NC_IMPOSTA_LORDA_ANNUA},
    {C, &ab::AB_NC_TOTALE_DETRAZIONI_ANNUE},
    {C, &ab::AB_NC_RITENUTE_ANNUE},
    {C, &ab::AB_NC_RITENUTE_ALTRI_RAPPORTI},
    {C, &ab::AB_NC_IMPOSTA_NETTA_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA},
    {C, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT},
    {C, &ab::AB_NC_CREDITO_ALTRI_DATI},
    {C, &ab::AB_NC_REDDITO_CONTRIBUTO_SOLIDARIETA},
    {C, &ab::AB_NC_ECCEDENZA_CONTRIBUTO_SOLIDARIETA},
    {C, &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_DOVUTO},
    {C, &ab::AB_NC_CONTRIBUTO_SOLIDARIETA},
    {C, &ab::AB_NC_CONTRIBUTO_SOLIDARIETA_VERSATO},
    {C, &ab::AB_NC_SALDO_CONGUAGLIO},
    {C, &ab::AB_NC_ESENTE_CONGUAGLIO},
    {C, &ab::AB_NC_ONERI_DEDUCIBILI_ANNUI},
    {P, &bu::BU_IMPOSTA_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_CONIUGE_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_FIGLI_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_ALTRI_FAMILIARI_ANNUA},
    {C, &ab::AB_NC_DETRAZIONE_LAVORO_ANNUA},
    {C, &ab::AB_NC_GIORNI_CONGUAGLIO},
    {C, &ab::AB_NC_ONERI_DETRAIBILI_ANNUI},
    {C, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI},
    {C, &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI},
    {C, &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI},
    {S, &sb::SB_DETRAZIONI_ONERI, 0},
    {S, &sb::SB_DETRAZIONI_ONERI, 1},
    {S, &sb::SB_DETRAZIONI_ONERI, 2},
    {S, &sb::SB_DETRAZIONI_ONERI, 3},
    {P, &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA},
    {P, &bu::BU_ADDIZIONALE_REGIONALE},
    {P, &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE},
    {P, &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA},
    {P, &bu::BU_ADDIZIONALE_COMUNALE},
    {P, &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA},
    {P, &bu::BU_ACCONTO_COMUNALE_CESSAZIONE},
    {P, &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE},
    {P, &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA},
    {P, &bu::BU_SALDO_CONGUAGLIO},
    {P, &bu::BU_1560},
    {P, &bu::BU_1132},
};

constexpr int dimensioneArea() {
    int n = 0;
    for (const CampoDi& c : AREA_ANNO_PRECEDENTE)
        n += c.campo->lunghezza;
    return n;
}

// The save area of the previous year's adjustment (77 amounts, the day count and the worker's
// category), meaningful between its saving and the last restore of one calculation.
char areaConguaglioAnnoPrecedente[dimensioneArea()];

// Where the termination adjustment's results are kept (first) and where they come from (second)
// in the new-adjustment record and the SBuste record; they go back the other way on restoring.
struct Coppia {
    CampoDi verso;
    CampoDi da;
};
constexpr Coppia RISULTATI_CESSAZIONE[] = {
    {{S, &sb::SB_342}, {S, &sb::SB_IMPONIBILE_FISCALE_ANNO}},
    {{S, &sb::SB_356}, {S, &sb::SB_RITENUTE_ANNO}},
    {{A, &ab::AB_IMPOSTA_NETTA_BUSTA_CESSAZIONE}, {C, &ab::AB_NC_IMPOSTA_NETTA}},
    {{A, &ab::AB_NETTO_BUSTA_CESSAZIONE}, {C, &ab::AB_NC_NETTO}},
    {{A, &ab::AB_IMPONIBILE_CONGUAGLIO_PREC}, {C, &ab::AB_NC_IMPONIBILE_CONGUAGLIO}},
    {{A, &ab::AB_IMPONIBILE_LORDO_DEDUZIONI}, {C, &ab::AB_NC_REDDITO_COMPLESSIVO}},
    {{A, &ab::AB_DEDUZIONE_NOTAX_CESSAZIONE}, {C, &ab::AB_NC_DEDUZIONE_NOTAX}},
    {{A, &ab::AB_TETTO_NOTAX_CESSAZIONE}, {C, &ab::AB_NC_TETTO_NOTAX}},
    {{A, &ab::AB_NOTAX_BASE_CESSAZIONE}, {C, &ab::AB_NC_NOTAX_BASE}},
    {{A, &ab::AB_NOTAX_AGGIUNTIVA_CESSAZIONE}, {C, &ab::AB_NC_NOTAX_AGGIUNTIVA}},
    {{A, &ab::AB_ESENTE_CONGUAGLIO_PREC}, {C, &ab::AB_NC_ESENTE_CONGUAGLIO}},
    {{A, &ab::AB_ONERI_DEDUCIBILI_PREC}, {C, &ab::AB_NC_ONERI_DEDUCIBILI_ANNUI}},
    {{A, &ab::AB_1658}, {C, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA}},
    {{A, &ab::AB_CONGUAGLIO_PORTATO_PREC}, {C, &ab::AB_NC_CREDITO_ALTRI_DATI}},
    {{C, &ab::AB_NC_405}, {C, &ab::AB_NC_RIDUZIONI_ANNUE}},
    {{A, &ab::AB_PERCENTUALE_NOTAX_CESSAZIONE}, {C, &ab::AB_NC_PERCENTUALE_NOTAX}},
    {{A, &ab::AB_500}, {C, &ab::AB_NC_REDDITO_NETTO_ONERI}},
    {{A, &ab::AB_ONERI_DEDUCIBILI_NOTAX_CESSAZIONE}, {C, &ab::AB_NC_ONERI_DEDUCIBILI_NOTAX}},
    {{A, &ab::AB_REDDITO_DETRAZIONI}, {C, &ab::AB_NC_REDDITO_DETRAZIONI}},
    {{A, &ab::AB_CONTRIBUTI_ASSISTENZA_PREC}, {C, &ab::AB_NC_CONTRIBUTI_ASSISTENZA}},
    {{A, &ab::AB_IMPONIBILE_ALTRI_RAPPORTI_PREC}, {C, &ab::AB_NC_IMPONIBILE_ALTRI_RAPPORTI}},
    {{A, &ab::AB_IMPOSTA_LORDA_PREC}, {C, &ab::AB_NC_IMPOSTA_LORDA_ANNUA}},
    {{A, &ab::AB_TOTALE_DETRAZIONI_PREC}, {C, &ab::AB_NC_TOTALE_DETRAZIONI_ANNUE}},
    {{A, &ab::AB_RITENUTE_ANNUE_PREC}, {C, &ab::AB_NC_RITENUTE_ANNUE}},
    {{A, &ab::AB_RITENUTE_ALTRI_RAPPORTI_PREC}, {C, &ab::AB_NC_RITENUTE_ALTRI_RAPPORTI}},
    {{A, &ab::AB_IMPOSTA_NETTA_PREC}, {C, &ab::AB_NC_IMPOSTA_NETTA_ANNUA}},
    {{A, &ab::AB_1665}, {C, &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT}},
    {{A, &ab::AB_SALDO_CONGUAGLIO_PREC}, {C, &ab::AB_NC_SALDO_CONGUAGLIO}},
    {{A, &ab::AB_ONERI_DETRAIBILI_PREC}, {C, &ab::AB_NC_ONERI_DETRAIBILI_ANNUI}},
    {{A, &ab::AB_DETRAZIONE_ONERI_DETRAIBILI_PREC}, {C, &ab::AB_NC_DETRAZIONE_ONERI_DETRAIBILI}},
    {{A, &ab::AB_1637}, {C, &ab::AB_NC_ONERI_DATI_SUPPLEMENTARI}},
    {{A, &ab::AB_1630}, {C, &ab::AB_NC_DETRAZIONE_ONERI_DATI_SUPPLEMENTARI}},
    {{S, &sb::SB_384, 0}, {S, &sb::SB_DETRAZIONI_ONERI, 0}},
    {{S, &sb::SB_384, 1}, {S, &sb::SB_DETRAZIONI_ONERI, 1}},
    {{S, &sb::SB_384, 2}, {S, &sb::SB_DETRAZIONI_ONERI, 2}},
    {{S, &sb::SB_384, 3}, {S, &sb::SB_DETRAZIONI_ONERI, 3}},
    {{A, &ab::AB_GIORNI_CONGUAGLIO_PREC}, {C, &ab::AB_NC_GIORNI_CONGUAGLIO}},
    {{A, &ab::AB_NTF_PERCENTUALE_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_PERCENTUALE}},
    {{A, &ab::AB_NTF_TOTALE_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_TOTALE}},
    {{A, &ab::AB_NTF_SOGLIA_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_SOGLIA}},
    {{A, &ab::AB_NTF_CONIUGE_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_CONIUGE}},
    {{A, &ab::AB_NTF_FIGLI_F_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_F}},
    {{A, &ab::AB_NTF_FIGLI_M_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_M}},
    {{A, &ab::AB_NTF_ULTERIORE_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_ULTERIORE}},
    {{A, &ab::AB_NTF_FIGLI_H_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_FIGLI_H}},
    {{A, &ab::AB_NTF_ALTRI_CESSAZIONE}, {C, &ab::AB_NC_NTF_CONGUAGLIO_ALTRI}},
    {{A, &ab::AB_BONUS_RIPROPORZIONATO_CESSAZIONE}, {C, &ab::AB_NC_BONUS_RIPROPORZIONATO}},
    {{S, &sb::SB_CONGUAGLIO_719_CESSAZIONE}, {S, &sb::SB_CONGUAGLIO_719}},
    {{S, &sb::SB_G2_ULTERIORE_DETRAZIONE}, {S, &sb::SB_ULTERIORE_DETRAZIONE_ANNUA}},
    {{S, &sb::SB_CREDITO_CUNEO_CONGUAGLIO_CESSAZIONE}, {S, &sb::SB_CREDITO_CUNEO_CONGUAGLIO}},
    {{S, &sb::SB_CREDITO_EROGATO_CESSAZIONE}, {S, &sb::SB_CREDITO_EROGATO}},
    {{S, &sb::SB_CREDITO_DA_RECUPERARE_CESSAZIONE}, {S, &sb::SB_CREDITO_DA_RECUPERARE}},
    {{S, &sb::SB_CONGUAGLIO_896_CESSAZIONE}, {S, &sb::SB_CONGUAGLIO_896}},
    {{S, &sb::SB_CONGUAGLIO_882_CESSAZIONE}, {S, &sb::SB_CONGUAGLIO_882}},
    {{S, &sb::SB_CREDITO_RESIDUO_RECUPERATO_CESSAZIONE}, {S, &sb::SB_CREDITO_RESIDUO_RECUPERATO}},
};

// The payslip's own figures of the termination adjustment kept in the other data; on restoring,
// the tax and surcharge fields come back from them (the regional and municipal residues into the
// suspended fields), the category, the figure at 1377 and the additional-surcharge base do not.
constexpr Coppia FIGURE_BUSTA_CESSAZIONE[] = {
    {{A, &ab::AB_ADDIZIONALE_REGIONALE_PREC}, {P, &bu::BU_ADDIZIONALE_REGIONALE}},
    {{A, &ab::AB_ADDIZIONALE_REGIONALE_TRATTENUTA_PREC},
     {P, &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA}},
    {{A, &ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC},
     {P, &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE}},
    {{A, &ab::AB_ADDIZIONALE_COMUNALE_PREC}, {P, &bu::BU_ADDIZIONALE_COMUNALE}},
    {{A, &ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC},
     {P, &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA}},
    {{A, &ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC},
     {P, &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE}},
    {{A, &ab::AB_ACCONTO_COMUNALE_CESSAZIONE_PREC}, {P, &bu::BU_ACCONTO_COMUNALE_CESSAZIONE}},
    {{A, &ab::AB_SALDO_BUSTA_PREC}, {P, &bu::BU_SALDO_CONGUAGLIO}},
    {{A, &ab::AB_IMPOSTA_ANNUA_PREC}, {P, &bu::BU_IMPOSTA_ANNUA}},
};

Dec leggi(const char* record, const pds::Campo& campo) {
    return pds::dec(record, campo);
}
void scrivi(char* record, const pds::Campo& campo, Dec valore) {
    pds::setDec(record, campo, valore);
}
void azzera(char* record, std::initializer_list<const pds::Campo*> campi) {
    for (const pds::Campo* c : campi)
        pds::setDec(record, *c, Dec{});
}

bool differito(const CalcoloBustaContext* ctx) {
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

// The employee's master and supplementary data of the year into the context, in the deferred
// month; false (told) when they cannot be read.
bool anagraficaAnno(CalcoloBustaContext* ctx, int anno) {
    if (!differito(ctx)) return true;
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    if (labor::files::fnLAVAccessoUnificatoAnagraficaDipendenteW32(ctx->anagraficaDipendente,
                                                                   ctx->datiSupplementariDipendente,
                                                                   anno, dipendente, 1, 1) == 0)
        return true;
    fnDatiAnnoConguaglioIlleggibili(dipendente, anno);
    return false;
}

// The progressive figures of the year loaded afresh, after the employee's data of that year.
bool caricaAnno(CalcoloBustaContext* ctx, int anno) {
    sbAzzeraProgressiviAnno(ctx);
    if (!anagraficaAnno(ctx, anno)) return false;
    fnCaricaProgressiviAnno(ctx, anno);
    return true;
}

// The payslip as the run of one of the two adjustments sees it: the previous year's (not a
// termination payslip, the year-end adjustment active) or the termination's.
void impostaRun(CalcoloBustaContext* ctx, bool cessazione) {
    pds::setLettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE, cessazione ? 'S' : ' ');
    ctx->netto.conguaglioCessazioneAttivo = cessazione ? 1 : 0;
    ctx->netto.conguaglioFineAnnoAttivo = cessazione ? 0 : 1;
}

void categoriaDaAnagrafica(CalcoloBustaContext* ctx) {
    pds::setLettera(ctx->recordBusta, bu::BU_CATEGORIA_LAVORATORE,
                    pds::lettera(ctx->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE));
}

// The deductions, bonus and tax of the year and the balance over the payslip, on the totals in
// place. 0; 1 stops (told).
int fnImpostaConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    char* conguaglio = ctx->datiNuovoConguaglio;
    const int esito =
        fnCalcolaDetrazioniBonusImpostaConguaglio(ctx, conguaglio, altriDati, datiSBuste, 2);
    if (esito == 1) {
        const char* anagrafica = ctx->anagraficaDipendente;
        return fnDatiAnnoConguaglioIlleggibili(pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE),
                                               pds::intero(anagrafica, dip::DIP_ANNO));
    }
    if (esito != 0) return 1;
    return sbCalcolaImpostaConguaglio(ctx, conguaglio, altriDati, datiSBuste) != 0 ? 1 : 0;
}

// The two results put together on the payslip, the summary written and the previous year's
// progressive figures loaded again.
int sbCombinaConguagli(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    sbSalvaConguaglioCessazione(ctx, altriDati, datiSBuste);
    sbRipristinaConguaglioAnnoPrecedente(ctx, datiSBuste);
    sbSommaConguaglioCessazioneInBusta(ctx, altriDati);
    if (sbNettoConguaglioDoppio(ctx, altriDati) != 0) return 1;
    sbRipristinaConguaglioAnnoPrecedente(ctx, datiSBuste);
    sbRiepilogoConguaglioDoppio(ctx, altriDati, 1);
    sbRiepilogoConguaglioDoppio(ctx, altriDati, 2);
    sbAzzeraProgressiviAnno(ctx);
    fnCaricaProgressiviAnno(ctx, pds::intero(ctx->recordBusta, bu::BU_ANNO) - 1);
    return 0;
}

// The two balances the payslip settles: the one it settles (B), the previous year's and the
// termination's, the termination run's own income tax and net pay (T), and the master's choice
// to take refunds ('N' at the no-refund option).
struct SaldiDoppi {
    Dec saldo;
    Dec precedente;
    Dec cessazione;
    Dec totale;
    bool senzaRimborso;
};

// The payslip's tax and net pay by the sign of the balance it settles: none due leaves the
// month's tax only where the company's payslips keep it; a debit is withheld (each adjustment's
// own debit unless the master takes refunds); a credit is refunded with the net pay, or only the
// debits are taken off it.
void sbImpostaNettoPerSaldo(CalcoloBustaContext* ctx, const SaldiDoppi& d) {
    char* busta = ctx->recordBusta;
    const char opzioneDitta = pds::lettera(ctx->recordDitta, dt::DT_CONGUAGLIO_AGGIUNTIVE);
    if (d.saldo.zero()) {
        if (opzioneDitta == 'N' ||
            (opzioneDitta == 'S' && pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) == '3'))
            scrivi(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
        scrivi(busta, bu::BU_NETTO_LIRE, d.totale - leggi(busta, bu::BU_IMPOSTA_DOVUTA));
    } else if (d.saldo.segno() < 0) {
        if (d.senzaRimborso) {
            scrivi(busta, bu::BU_IMPOSTA_DOVUTA, -d.saldo);
        } else {
            Dec debito;
            if (d.precedente.segno() < 0) debito += d.precedente;
            if (d.cessazione.segno() < 0) debito += d.cessazione;
            scrivi(busta, bu::BU_IMPOSTA_DOVUTA, -debito);
        }
        scrivi(busta, bu::BU_NETTO_LIRE, d.totale - leggi(busta, bu::BU_IMPOSTA_DOVUTA));
        scrivi(busta, bu::BU_CONGUAGLIO_PORTATO, Dec{});
    } else if (d.senzaRimborso) {
        scrivi(busta, bu::BU_NETTO_LIRE, d.totale + d.saldo);
        scrivi(busta, bu::BU_CREDITO_RIMBORSATO, d.saldo);
        azzera(busta, {&bu::BU_CONGUAGLIO_PORTATO, &bu::BU_1132, &bu::BU_IMPOSTA_DOVUTA});
    } else {
        scrivi(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
        Dec netto = d.totale;
        if (d.precedente.segno() < 0) netto -= d.precedente;
        if (d.cessazione.segno() < 0) netto -= d.cessazione;
        scrivi(busta, bu::BU_NETTO_LIRE, netto);
    }
}

// A further taxable amount the payslip carries joins its taxable income (logged), and its tax
// the payslip's.
void sbImponibileUlterioreBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    if (!leggi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6).zero()) {
        char* base = pds::posto(busta, bu::BU_IMPONIBILE_IRPEF);
        LogCalcoliArg vuota{};
        fnLogArgTesto(&vuota, "");
        const LogCalcoliArg ulteriore{bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6.offset, 0,
                                      calclog::ARG_NUMERO};
        piu_dec_log(ctx, 1, "", base, vuota,
                    pds::posto(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6), ulteriore, base,
                    vuota);
        valori::aggiungi(ctx->imposta.imponibileIRPEFCalcolo,
                         leggi(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6));
        scrivi(busta, bu::BU_IMPOSTA_DOVUTA,
               leggi(busta, bu::BU_IMPOSTA_DOVUTA) + leggi(busta, bu::BU_IMPOSTA_ULTERIORE));
    }
}

}  // namespace

void sbAzzeraAreaConguaglio() {
    std::memset(areaConguaglioAnnoPrecedente, 0, sizeof areaConguaglioAnnoPrecedente);
}

void sbSalvaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* datiSBuste) {
    const Records r = records(ctx, nullptr, datiSBuste);
    char* verso = areaConguaglioAnnoPrecedente;
    for (const CampoDi& c : AREA_ANNO_PRECEDENTE) {
        std::memcpy(verso, posto(r, c), static_cast<std::size_t>(c.campo->lunghezza));
        verso += c.campo->lunghezza;
    }
}

void sbRipristinaConguaglioAnnoPrecedente(CalcoloBustaContext* ctx, char* datiSBuste) {
    const Records r = records(ctx, nullptr, datiSBuste);
    const char* da = areaConguaglioAnnoPrecedente;
    for (const CampoDi& c : AREA_ANNO_PRECEDENTE) {
        std::memcpy(posto(r, c), da, static_cast<std::size_t>(c.campo->lunghezza));
        da += c.campo->lunghezza;
    }
    char* busta = ctx->recordBusta;
    scrivi(busta, bu::BU_FISCALE_2055, -leggi(busta, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE));
    scrivi(busta, bu::BU_FISCALE_2080, -leggi(busta, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE));
}

void sbAzzeraDatiConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    const Records r = records(ctx, altriDati, datiSBuste);
    for (const Coppia& c : RISULTATI_CESSAZIONE) {
        // The further deduction's second copy stays as it is.
        if (c.verso.campo == &sb::SB_G2_ULTERIORE_DETRAZIONE) continue;
        std::memset(posto(r, c.verso), 0, static_cast<std::size_t>(c.verso.campo->lunghezza));
    }
    for (const Coppia& c : FIGURE_BUSTA_CESSAZIONE)
        scrivi(altriDati, *c.verso.campo, Dec{});
    azzera(altriDati,
           {&ab::AB_FISCALE_1377_CESSAZIONE, &ab::AB_IMPONIBILE_ADDIZIONALI_PREC,
            &ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC, &ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC,
            &ab::AB_1165, &ab::AB_1172, &ab::AB_ADDIZIONALE_REGIONALE_STORNO_CESSAZIONE,
            &ab::AB_ADDIZIONALE_COMUNALE_STORNO_CESSAZIONE});
    pds::setLettera(altriDati, ab::AB_CATEGORIA_LAVORATORE_CESSAZIONE, ' ');
    sbAzzeraCampiGruppoBusta(altriDati, datiSBuste, 2);
}

void sbSalvaConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    const Records r = records(ctx, altriDati, datiSBuste);
    for (const Coppia& c : RISULTATI_CESSAZIONE)
        std::memcpy(posto(r, c.verso), posto(r, c.da),
                    static_cast<std::size_t>(c.verso.campo->lunghezza));
    for (const Coppia& c : FIGURE_BUSTA_CESSAZIONE)
        std::memcpy(posto(r, c.verso), posto(r, c.da), 7);
    char* busta = ctx->recordBusta;
    pds::setLettera(altriDati, ab::AB_CATEGORIA_LAVORATORE_CESSAZIONE,
                    pds::lettera(busta, bu::BU_CATEGORIA_LAVORATORE));
    scrivi(altriDati, ab::AB_FISCALE_1377_CESSAZIONE, leggi(busta, bu::BU_FISCALE_1377));
    scrivi(altriDati, ab::AB_IMPONIBILE_ADDIZIONALI_PREC,
           leggi(busta, bu::BU_IMPONIBILE_ADDIZIONALI));
    scrivi(altriDati, ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC,
           leggi(busta, bu::BU_ADDIZIONALE_REGIONALE) -
               leggi(busta, bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA));
    scrivi(altriDati, ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC,
           leggi(busta, bu::BU_ADDIZIONALE_COMUNALE) -
               leggi(busta, bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA));
    sbCopiaCampiGruppoBusta(ctx->datiNuovoConguaglio, altriDati, datiSBuste, busta, 2);

    // The termination's credit: a refund the master links to the termination is paid in full
    // unless he takes no refund; a debit or nothing leaves none.
    const char* anagrafica = ctx->anagraficaDipendente;
    const Dec saldo = leggi(altriDati, ab::AB_SALDO_BUSTA_PREC);
    if (saldo > Dec{}) {
        if (pds::lettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO) == 'S')
            scrivi(
                busta, bu::BU_1560,
                pds::lettera(anagrafica, dip::DIP_CREDITO_NON_RIMBORSATO) == 'N' ? saldo : Dec{});
    } else {
        scrivi(busta, bu::BU_1560, Dec{});
    }
    scrivi(busta, bu::BU_1132, Dec{});
    scrivi(altriDati, ab::AB_1165, leggi(busta, bu::BU_1560));
    scrivi(altriDati, ab::AB_1172, leggi(busta, bu::BU_1132));
    scrivi(altriDati, ab::AB_ADDIZIONALE_REGIONALE_STORNO_CESSAZIONE,
           -leggi(altriDati, ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC));
    scrivi(altriDati, ab::AB_ADDIZIONALE_COMUNALE_STORNO_CESSAZIONE,
           -leggi(altriDati, ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC));
}

void sbRipristinaConguaglioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    const Records r = records(ctx, altriDati, datiSBuste);
    for (const Coppia& c : RISULTATI_CESSAZIONE)
        std::memcpy(posto(r, c.da), posto(r, c.verso),
                    static_cast<std::size_t>(c.verso.campo->lunghezza));
    for (const Coppia& c : FIGURE_BUSTA_CESSAZIONE)
        std::memcpy(posto(r, c.da), posto(r, c.verso), 7);
    char* busta = ctx->recordBusta;
    scrivi(busta, bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
           leggi(altriDati, ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC));
    scrivi(busta, bu::BU_ADDIZIONALE_COMUNALE_SOSPESA,
           leggi(altriDati, ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC));
    scrivi(busta, bu::BU_1560, leggi(altriDati, ab::AB_1165));
    scrivi(busta, bu::BU_1132, leggi(altriDati, ab::AB_1172));
    sbCopiaCampiGruppoBusta(ctx->datiNuovoConguaglio, altriDati, datiSBuste, busta, 3);
}

void sbSommaConguaglioCessazioneInBusta(CalcoloBustaContext* ctx, const char* altriDati) {
    char* busta = ctx->recordBusta;
    const std::pair<const pds::Campo*, const pds::Campo*> somme[] = {
        {&bu::BU_SALDO_CONGUAGLIO, &ab::AB_SALDO_BUSTA_PREC},
        {&bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, &ab::AB_ADDIZIONALE_REGIONALE_TRATTENUTA_PREC},
        {&bu::BU_ADDIZIONALE_REGIONALE, &ab::AB_ADDIZIONALE_REGIONALE_PREC},
        {&bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
         &ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC},
        {&bu::BU_ADDIZIONALE_REGIONALE_SOSPESA, &ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC},
        {&bu::BU_ADDIZIONALE_COMUNALE, &ab::AB_ADDIZIONALE_COMUNALE_PREC},
        {&bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA, &ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC},
        {&bu::BU_ACCONTO_COMUNALE_CESSAZIONE, &ab::AB_ACCONTO_COMUNALE_CESSAZIONE_PREC},
        {&bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
         &ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC},
        {&bu::BU_ADDIZIONALE_COMUNALE_SOSPESA, &ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC},
    };
    for (const auto& [campo, cessazione] : somme)
        scrivi(busta, *campo, leggi(busta, *campo) + leggi(altriDati, *cessazione));
    azzera(busta, {&bu::BU_1560, &bu::BU_1132});
}

int sbNettoConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const Dec totale = leggi(altriDati, ab::AB_IMPOSTA_NETTA_BUSTA_CESSAZIONE) +
                       leggi(altriDati, ab::AB_NETTO_BUSTA_CESSAZIONE);
    const Dec saldoCessazione = leggi(altriDati, ab::AB_SALDO_BUSTA_PREC);
    const Dec saldoPrecedente = leggi(busta, bu::BU_SALDO_CONGUAGLIO) - saldoCessazione;
    const bool rimborsoCollegato =
        pds::lettera(anagrafica, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO) == 'S';
    const bool senzaRimborso = pds::lettera(anagrafica, dip::DIP_CREDITO_NON_RIMBORSATO) == 'N';

    // 1-2. The payslip's own tax, then the balance that this payslip settles.
    sbArrotondaTotaliBusta(ctx);
    sbCalcolaImpostaNetta(ctx, altriDati);
    azzera(busta, {&bu::BU_1132, &bu::BU_1560});
    const Dec saldo = !rimborsoCollegato && saldoCessazione > Dec{}
                          ? leggi(busta, bu::BU_SALDO_CONGUAGLIO) - saldoCessazione
                          : leggi(busta, bu::BU_SALDO_CONGUAGLIO);
    scrivi(busta, bu::BU_SALDO_CONGUAGLIO,
           valori::arrotonda(leggi(busta, bu::BU_SALDO_CONGUAGLIO), 0));

    // 3-5. Tax and net pay by the sign of the balance.
    sbImpostaNettoPerSaldo(ctx, {saldo, saldoPrecedente, saldoCessazione, totale, senzaRimborso});

    // 6. The pension-fund quotas of the payslip leave the net pay.
    scrivi(busta, bu::BU_NETTO_LIRE,
           leggi(busta, bu::BU_NETTO_LIRE) - leggi(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) -
               leggi(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR));

    // 7-8. The credit the payslip pays and the year's tax recorded in it.
    if (saldo > Dec{}) {
        if (leggi(busta, bu::BU_CONGUAGLIO_PORTATO).zero()) {
            scrivi(busta, bu::BU_1560, saldo - leggi(busta, bu::BU_1132));
        } else {
            scrivi(busta, bu::BU_1560, saldo - leggi(busta, bu::BU_CONGUAGLIO_PORTATO));
            scrivi(busta, bu::BU_1132, saldo - leggi(busta, bu::BU_1560));
        }
    } else {
        scrivi(busta, bu::BU_1560, Dec{});
    }
    if (ctx->netto.conguaglioCessazioneAttivo != 0) scrivi(busta, bu::BU_1132, Dec{});
    sbRiportaImpostaAnnuaInBusta(busta, ctx->datiNuovoConguaglio, anagrafica);
    sbArrotondaTotaliBusta(ctx);

    // 9. A further taxable amount the payslip carries, and its tax.
    sbImponibileUlterioreBusta(ctx);

    // 10. The net pay against the items the adjustment left.
    Dec{}.salva(ctx->importoConguaglio, 7);
    sbNettoConguaglioSospesi(ctx);
    return 0;
}

void sbRiepilogoConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati, int tipo) {
    const char* busta = ctx->recordBusta;
    struct Riga {
        const pds::Campo* totale;
        const pds::Campo* precedente;
        const pds::Campo* dallaBusta;
        const pds::Campo* cessazione;
        bool opposto;
    };
    if (tipo == 1) {
        const Riga righe[] = {
            {&ab::AB_RIEPILOGO_REGIONALE_TRATTENUTA_TOTALE,
             &ab::AB_RIEPILOGO_REGIONALE_TRATTENUTA_PRECEDENTE,
             &bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA,
             &ab::AB_ADDIZIONALE_REGIONALE_TRATTENUTA_PREC, false},
            {&ab::AB_RIEPILOGO_REGIONALE_TOTALE, &ab::AB_RIEPILOGO_REGIONALE_PRECEDENTE,
             &bu::BU_ADDIZIONALE_REGIONALE, &ab::AB_ADDIZIONALE_REGIONALE_PREC, false},
            {&ab::AB_RIEPILOGO_REGIONALE_DA_TRATTENERE_TOTALE,
             &ab::AB_RIEPILOGO_REGIONALE_DA_TRATTENERE_PRECEDENTE,
             &bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE,
             &ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC, true},
            {&ab::AB_RIEPILOGO_REGIONALE_SOSPESA_TOTALE,
             &ab::AB_RIEPILOGO_REGIONALE_SOSPESA_PRECEDENTE, &bu::BU_ADDIZIONALE_REGIONALE_SOSPESA,
             &ab::AB_ADDIZIONALE_REGIONALE_RESIDUA_PREC, false},
            {&ab::AB_RIEPILOGO_REGIONALE_STORNO_TOTALE,
             &ab::AB_RIEPILOGO_REGIONALE_STORNO_PRECEDENTE, &bu::BU_FISCALE_2055,
             &ab::AB_ADDIZIONALE_REGIONALE_STORNO_CESSAZIONE, false},
            {&ab::AB_RIEPILOGO_COMUNALE_TOTALE, &ab::AB_RIEPILOGO_COMUNALE_PRECEDENTE,
             &bu::BU_ADDIZIONALE_COMUNALE, &ab::AB_ADDIZIONALE_COMUNALE_PREC, false},
            {&ab::AB_RIEPILOGO_COMUNALE_TRATTENUTA_TOTALE,
             &ab::AB_RIEPILOGO_COMUNALE_TRATTENUTA_PRECEDENTE,
             &bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA, &ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC,
             false},
            {&ab::AB_RIEPILOGO_COMUNALE_DA_TRATTENERE_TOTALE,
             &ab::AB_RIEPILOGO_COMUNALE_DA_TRATTENERE_PRECEDENTE,
             &bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE,
             &ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC, true},
            {&ab::AB_RIEPILOGO_COMUNALE_SOSPESA_TOTALE,
             &ab::AB_RIEPILOGO_COMUNALE_SOSPESA_PRECEDENTE, &bu::BU_ADDIZIONALE_COMUNALE_SOSPESA,
             &ab::AB_ADDIZIONALE_COMUNALE_RESIDUA_PREC, false},
            {&ab::AB_RIEPILOGO_COMUNALE_STORNO_TOTALE, &ab::AB_RIEPILOGO_COMUNALE_STORNO_PRECEDENTE,
             &bu::BU_FISCALE_2080, &ab::AB_ADDIZIONALE_COMUNALE_STORNO_CESSAZIONE, false},
        };
        for (const Riga& r : righe) {
            scrivi(altriDati, *r.precedente, leggi(busta, *r.dallaBusta));
            const Dec somma = leggi(altriDati, *r.precedente) + leggi(altriDati, *r.cessazione);
            scrivi(altriDati, *r.totale, r.opposto ? -somma : somma);
        }
        return;
    }
    if (tipo != 2) return;
    const Riga righe[] = {
        {&ab::AB_RIEPILOGO_1560_TOTALE, &ab::AB_RIEPILOGO_1560_PRECEDENTE, &bu::BU_1560,
         &ab::AB_1165, false},
        {&ab::AB_RIEPILOGO_1132_TOTALE, &ab::AB_RIEPILOGO_1132_PRECEDENTE, &bu::BU_1132,
         &ab::AB_1172, false},
        {&ab::AB_RIEPILOGO_1377_TOTALE, &ab::AB_RIEPILOGO_1377_PRECEDENTE, &bu::BU_FISCALE_1377,
         &ab::AB_FISCALE_1377_CESSAZIONE, false},
    };
    for (const Riga& r : righe) {
        scrivi(altriDati, *r.precedente, leggi(busta, *r.dallaBusta));
        scrivi(altriDati, *r.totale,
               leggi(altriDati, *r.precedente) + leggi(altriDati, *r.cessazione));
    }
    // The balance: a termination credit the master does not link to the termination is not
    // part of this payslip's balance.
    const Dec saldoCessazione = leggi(altriDati, ab::AB_SALDO_BUSTA_PREC);
    scrivi(altriDati, ab::AB_RIEPILOGO_SALDO_PRECEDENTE, leggi(busta, bu::BU_SALDO_CONGUAGLIO));
    const Dec precedente = leggi(altriDati, ab::AB_RIEPILOGO_SALDO_PRECEDENTE);
    const bool scollegato =
        saldoCessazione > Dec{} &&
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_CREDITO_CESSAZIONE_COLLEGATO) != 'S';
    scrivi(altriDati, ab::AB_RIEPILOGO_SALDO_TOTALE,
           scollegato ? precedente : precedente + saldoCessazione);
}

int sbConguaglioDoppioCessazione(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    char* busta = ctx->recordBusta;
    char* conguaglio = ctx->datiNuovoConguaglio;
    const int anno = pds::intero(busta, bu::BU_ANNO);

    // 1. Nothing of an earlier calculation survives.
    pds::setLettera(busta, bu::BU_CREDITO_SENZA_RATE, 'S');
    sbAzzeraAreaConguaglio();
    sbAzzeraCampiFiscaliBusta(ctx);
    sbAzzeraDatiConguaglioCessazione(ctx, altriDati, datiSBuste);

    // 2. The deferred year-end adjustment of the previous year, on that year's records.
    impostaRun(ctx, false);
    sbAzzeraProgressiviAnno(ctx);
    fnCaricaProgressiviAnno(ctx, anno);
    if (!caricaAnno(ctx, anno - 1)) return 1;
    categoriaDaAnagrafica(ctx);
    if (sbCalcolaImponibileAnnuoConguaglio(ctx, conguaglio, altriDati, datiSBuste, 2, 0) != 0 ||
        sbCalcolaImpostaConguaglio(ctx, conguaglio, altriDati, datiSBuste) != 0)
        return 1;
    sbImpostaSospensione(ctx, 0, 1);
    sbSalvaConguaglioAnnoPrecedente(ctx, datiSBuste);

    // 3. The termination adjustment of the payslip's year, without the No Tax Area items.
    if (!caricaAnno(ctx, anno)) return 1;
    sbAzzeraCampiFiscaliBusta(ctx);
    impostaRun(ctx, true);
    sbEliminaRighePersonalizzazione(ctx, "NOTAX");
    sbEliminaRighePersonalizzazione(ctx, "FNOTAX");
    categoriaDaAnagrafica(ctx);
    if (sbCalcolaImponibileAnnuoConguaglio(ctx, conguaglio, altriDati, datiSBuste, 2, 1) != 0 ||
        sbCalcolaImpostaConguaglio(ctx, conguaglio, altriDati, datiSBuste) != 0)
        return 1;

    // 4-5. Both on the payslip, then their tax once more on the totals in place.
    if (sbCombinaConguagli(ctx, altriDati, datiSBuste) != 0) return 1;
    return sbRicalcoloConguaglioDoppio(ctx, altriDati, datiSBuste);
}

int sbRicalcoloConguaglioDoppio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste) {
    char* busta = ctx->recordBusta;
    char* conguaglio = ctx->datiNuovoConguaglio;
    const int anno = pds::intero(busta, bu::BU_ANNO);

    // The previous year's tax.
    if (!caricaAnno(ctx, anno - 1)) return 1;
    impostaRun(ctx, false);
    if (fnImpostaConguaglio(ctx, altriDati, datiSBuste) != 0) return 1;
    azzera(conguaglio, {&ab::AB_NC_IMPOSTA_NETTA, &ab::AB_NC_NETTO});
    sbImpostaSospensione(ctx, 0, 1);
    sbSalvaConguaglioAnnoPrecedente(ctx, datiSBuste);

    // The termination's tax on its own totals (twice from the tax data of 2003).
    if (!caricaAnno(ctx, anno)) return 1;
    impostaRun(ctx, true);
    sbRipristinaConguaglioCessazione(ctx, altriDati, datiSBuste);
    if (fnImpostaConguaglio(ctx, altriDati, datiSBuste) != 0) return 1;
    if (pds::intero(busta, bu::BU_ANNO_FISCALE) >= 2003 &&
        fnImpostaConguaglio(ctx, altriDati, datiSBuste) != 0)
        return 1;
    return sbCombinaConguagli(ctx, altriDati, datiSBuste);
}

}  // namespace kal::payslip
