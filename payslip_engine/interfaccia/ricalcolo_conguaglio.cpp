#include "payslip_engine/interfaccia/ricalcolo_conguaglio.hpp"

#include <cstring>

#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
constexpr int FERMO = 1;

class RicalcoloConguaglio {
  public:
    RicalcoloConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                        char* datiBusteCE)
        : ctx_(ctx), busta_(ctx->recordBusta), anagrafica_(ctx->anagraficaDipendente) {
        a_.altriDati = altriDati;
        a_.datiSBuste = datiSBuste;
        a_.datiBusteCE = datiBusteCE;
    }
    int esegui();

  private:
    char byteDi(const char* record, const pds::Campo& campo) const {
        return *pds::posto(record, campo);
    }
    bool preparazione();
    bool malattiaInfortunio();
    bool cassaEdile();
    bool contributiEImposta();

    CalcoloBustaContext* ctx_;
    // The companions the steps are handed, and the number each step reads (a mode).
    ArgomentiPasso a_;
    char* busta_;
    char* anagrafica_;
    bool aggiornata_ = false;
};

// Header, tables, the payslip's stored companions and rows, its fixed elements and days.
bool RicalcoloConguaglio::preparazione() {
    if (fnCaricaTestataBusta(ctx_, a_.altriDati, pds::intero(busta_, bu::BU_ANNO), 0) != 0)
        return false;
    passoCaricaTabelleBase(ctx_, a_);
    if (fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1) != 0) {
        sbErroreBusta(99,
                      "Ricalcolo della busta interrotto: i dati collegati della busta che riceve "
                      "il conguaglio non sono leggibili. La busta non e' stata ricalcolata.");
        return false;
    }
    if (passoCalcolaElementiFissiGiorniLavorati(ctx_, a_) != 0) return false;
    passoCalcolaPagaGiornalieraTFR(ctx_, a_);
    return true;
}

// The sickness integration with the building fund's difference and the injury statements, which
// write the statements of a payslip not yet posted.
bool RicalcoloConguaglio::malattiaInfortunio() {
    if (aggiornata_) return true;
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S') {
        passoIntegrazioneMalattia(ctx_, a_);
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, a_) != 0)
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S') passoProspettiMalattiaInfortunio(ctx_, a_);
    return true;
}

// The building fund's contributions: the old regime with a table on the payslip, else the new
// one when it applies (with its SANICE and payment items).
bool RicalcoloConguaglio::cassaEdile() {
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0)
        return passoCalcolaContributiCassaEdile(ctx_, a_) == 0;
    if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) == 0) return true;
    if (passoIsNuovoCalcoloContributiCassaEdile(ctx_, a_) == 1)
        passoContributiCassaEdileNuovoCalcolo(ctx_, a_);
    return true;
}

// From the conventional minimum to the rounded totals.
bool RicalcoloConguaglio::contributiEImposta() {
    // Asked with 0, the minimum answers whether it applies; with 1 it is applied.
    a_.numero = 0;
    if (passoMinimaleConvenzionale(ctx_, a_) != 0) {
        a_.numero = 1;
        passoMinimaleConvenzionale(ctx_, a_);
    }
    a_.numero = 0;
    if (passoCalcolaContributiINPS(ctx_, a_) != 0) return false;
    passoAvvisoRiposoCompensativo(ctx_, a_);
    const bool dicembre =
        byteDi(busta_, bu::BU_GENERE) == 'B' && pds::intero(busta_, bu::BU_MESE) == 12;
    if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' &&
        (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')) {
        a_.numero = 0;
        passoImponibileAnnualeIVS(ctx_, a_);
    }
    passoCalcolaQuotaMensileMassima(ctx_, a_);
    if (passoCalcolaImponibileIRPEF(ctx_, a_) != 0 ||
        passoCalcolaCausaliRitenuteAddizionali(ctx_, a_) != 0)
        return false;
    passoArrotondaTotaliBusta(ctx_, a_);
    return true;
}

int RicalcoloConguaglio::esegui() {
    aggiornata_ = fnIsBustaAggiornata(busta_) != 0;
    if (!preparazione() || !malattiaInfortunio()) return FERMO;
    passoAzzeraRigheContributoCassaEdile(ctx_, a_);
    a_.numero = 0;
    if (passoCalcolaCausaliBusta(ctx_, a_) != 0) return FERMO;
    // The ledger of a posted payslip stays as the monthly update left it.
    const bool maturazione =
        byteDi(busta_, bu::BU_GENERE) == 'B' || byteDi(busta_, bu::BU_SOTTOGENERE) == 'N';
    if (!aggiornata_) {
        if (maturazione)
            passoMaturazioneFeriePermessi(ctx_, a_);
        else
            passoRiportaFeriePermessiInBusta(ctx_, a_);
    }
    if (!cassaEdile()) return FERMO;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S')
        passoCalcolaLavoroDomicilio(ctx_, a_);
    if (!contributiEImposta()) return FERMO;
    // The withholdings ran the tax adjustment; then the year's ceiling and the suspended items.
    passoControlloMassimaleL335(ctx_, a_);
    passoTotaliCausaliSospese(ctx_, a_);
    const char cassa = byteDi(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if (cassa == 'S' || cassa == 'C') passoAzzeraCampiCassaEdileBusta(ctx_, a_);
    return 0;
}

}  // namespace

int sbRicalcolaBustaConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                               char* datiBusteCE) {
    // The steps and the companion load work on the context's companions: the caller's buffers
    // stand in them while the payslip is computed.
    char* sbuste = ctx->datiSBuste;
    char* bustece = ctx->datiBusteCE;
    if (datiSBuste != nullptr) ctx->datiSBuste = datiSBuste;
    if (datiBusteCE != nullptr) ctx->datiBusteCE = datiBusteCE;
    RicalcoloConguaglio ricalcolo(ctx, altriDati, ctx->datiSBuste, ctx->datiBusteCE);
    const int esito = ricalcolo.esegui();
    ctx->datiSBuste = sbuste;
    ctx->datiBusteCE = bustece;
    return esito;
}

void sbPreparaArchiviCigConguaglio(const CalcoloBustaContext* ctx, const char* busta) {
    char temporaneo[260] = {};
    char aziendale[260] = {};
    if (fnNuovaCig_SetPathArc(0, temporaneo) <= 0 ||
        fnNuovaCig_SetPathArc(pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA), aziendale) <=
            0 ||
        fnCreaArchivioCigsol(temporaneo) != 1)
        return;
    fnCopiaRecordCigsolBusta(aziendale, temporaneo, busta);
}

}  // namespace kal::payslip
