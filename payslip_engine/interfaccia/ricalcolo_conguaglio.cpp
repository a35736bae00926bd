#include "payslip_engine/interfaccia/ricalcolo_conguaglio.hpp"

#include <cstring>

#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/compagni_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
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
using P = PassoNuovaBusta;

constexpr int FERMO = 1;

class RicalcoloConguaglio : public EsecutorePassiBusta {
  public:
    RicalcoloConguaglio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                        char* datiBusteCE)
        : EsecutorePassiBusta(ctx, altriDati, datiSBuste, datiBusteCE),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente) {}
    int esegui();

  private:
    char byteDi(const char* record, const pds::Campo& campo) const {
        return *pds::posto(record, campo);
    }
    bool preparazione();
    bool malattiaInfortunio();
    bool cassaEdile();
    bool contributiEImposta();

    char* busta_;
    char* anagrafica_;
    bool aggiornata_ = false;
};

// Header, tables, the payslip's stored companions and rows, its fixed elements and days.
bool RicalcoloConguaglio::preparazione() {
    if (fnCaricaTestataBusta(ctx_, a_.altriDati, pds::intero(busta_, bu::BU_ANNO), 0) != 0)
        return false;
    if (!fai(P::CaricaTabelleBase)) return false;
    if (fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1) != 0) {
        sbErroreBusta(99,
                      "Ricalcolo della busta interrotto: i dati collegati della busta che riceve "
                      "il conguaglio non sono leggibili. La busta non e' stata ricalcolata.");
        return false;
    }
    return completo(P::CalcolaElementiFissiGiorniLavorati) && fai(P::CalcolaPagaGiornalieraTFR);
}

// The sickness integration with the building fund's difference and the injury statements, which
// write the statements of a payslip not yet posted.
bool RicalcoloConguaglio::malattiaInfortunio() {
    if (aggiornata_) return true;
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S') {
        if (!fai(P::IntegrazioneMalattia)) return false;
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            !completo(P::CalcolaDifferenzaMalattiaCassaEdile))
            return false;
    }
    return byteDi(busta_, bu::BU_INFORTUNIO) != 'S' || fai(P::ProspettiMalattiaInfortunio);
}

// The building fund's contributions: the old regime with a table on the payslip, else the new
// one when it applies (with its SANICE and payment items).
bool RicalcoloConguaglio::cassaEdile() {
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0)
        return completo(P::CalcolaContributiCassaEdile);
    if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) == 0) return true;
    int nuovo = 0;
    if (!chiedi(P::IsNuovoCalcoloContributiCassaEdile, nuovo)) return false;
    return nuovo != 1 || fai(P::ContributiCassaEdileNuovoCalcolo);
}

// From the conventional minimum to the rounded totals.
bool RicalcoloConguaglio::contributiEImposta() {
    int minimale = 0;
    if (!chiedi(P::MinimaleConvenzionale, minimale, 0)) return false;
    if (minimale != 0 && !fai(P::MinimaleConvenzionale, 1)) return false;
    if (!completo(P::CalcolaContributiINPS) || !fai(P::AvvisoRiposoCompensativo)) return false;
    const bool dicembre =
        byteDi(busta_, bu::BU_GENERE) == 'B' && pds::intero(busta_, bu::BU_MESE) == 12;
    if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' &&
        (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') &&
        !fai(P::ImponibileAnnualeIVS, 0))
        return false;
    return fai(P::CalcolaQuotaMensileMassima) && completo(P::CalcolaImponibileIRPEF) &&
           completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
}

int RicalcoloConguaglio::esegui() {
    aggiornata_ = fnIsBustaAggiornata(busta_) != 0;
    if (!preparazione() || !malattiaInfortunio()) return FERMO;
    if (!fai(P::AzzeraRigheContributoCassaEdile) || !completo(P::CalcolaCausaliBusta, 0))
        return FERMO;
    // The ledger of a posted payslip stays as the monthly update left it.
    const bool maturazione =
        byteDi(busta_, bu::BU_GENERE) == 'B' || byteDi(busta_, bu::BU_SOTTOGENERE) == 'N';
    if (!aggiornata_ &&
        !fai(maturazione ? P::MaturazioneFeriePermessi : P::RiportaFeriePermessiInBusta))
        return FERMO;
    if (!cassaEdile()) return FERMO;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S' && !fai(P::CalcolaLavoroDomicilio))
        return FERMO;
    if (!contributiEImposta()) return FERMO;
    // The withholdings ran the tax adjustment; then the year's ceiling and the suspended items.
    if (!fai(P::ControlloMassimaleL335) || !fai(P::TotaliCausaliSospese)) return FERMO;
    const char cassa = byteDi(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if ((cassa == 'S' || cassa == 'C') && !fai(P::AzzeraCampiCassaEdileBusta)) return FERMO;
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
