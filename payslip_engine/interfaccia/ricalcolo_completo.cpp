#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/elementi_fissi.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/compagni_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/inps_altri_rapporti.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/righe_residui.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/release_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"
#include "payslip_engine/testata/impostazione_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;
using P = PassoNuovaBusta;

constexpr int FERMO = 1;
// The calculation-log field of the month's pay cleared on an additional payslip.
constexpr int LOG_IMPORTO_EVENTI = 12;
constexpr int TIPO_DECIMALE = 5;
// The calculation-log fields of the building fund's amounts (four from 17), of the sickness base
// and of the payslip's INPS base.
constexpr int LOG_CASSA_EDILE_PRIMO = 17;
constexpr int LOG_IMPONIBILE_MALATTIA = 964;
constexpr int LOG_IMPONIBILE_CONTRIBUTI = 677;

// Copies a field into one of the same width in another record.
void copia(char* verso, const pds::Campo& a, const char* da, const pds::Campo& campo) {
    std::memcpy(pds::posto(verso, a), pds::posto(da, campo),
                static_cast<std::size_t>(std::min(a.lunghezza, campo.lunghezza)));
}

LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

char byteDi(const char* record, const pds::Campo& campo) {
    return *pds::posto(record, campo);
}
bool tra(char c, const char* elenco) {
    return c != '\0' && std::strchr(elenco, c) != nullptr;
}

// The steps of the new payslip's table, run over the payslip and companions of the context.
class Passi : public EsecutorePassiBusta {
  public:
    Passi(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE)
        : EsecutorePassiBusta(ctx, altriDati, datiSBuste, datiBusteCE),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente) {}

  protected:
    char genere() const { return byteDi(busta_, bu::BU_GENERE); }
    char opzione() const { return byteDi(busta_, bu::BU_SOTTOGENERE); }
    bool cassaEdileAnagrafica() const {
        return tra(byteDi(anagrafica_, dip::DIP_TIPO_DIPENDENTE), "SC");
    }
    // The building fund: the old regime with a table on the payslip, else the new one.
    bool cassaEdile() {
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0)
            return completo(P::CalcolaContributiCassaEdile);
        if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) == 0) return true;
        int nuovo = 0;
        if (!chiedi(P::IsNuovoCalcoloContributiCassaEdile, nuovo)) return false;
        return nuovo != 1 || fai(P::ContributiCassaEdileNuovoCalcolo);
    }
    bool minimale() {
        int minimale = 0;
        if (!chiedi(P::MinimaleConvenzionale, minimale, 0)) return false;
        return minimale == 0 || fai(P::MinimaleConvenzionale, 1);
    }
    // The second pass of the pay items, the union dues, the pension funds, the withholdings and
    // the rounding of the totals.
    bool chiusuraCalcolo() {
        if (!completo(P::CalcolaCausaliBusta, 1)) return false;
        sbCalcolaTrattenutaSindacale(ctx_, a_.altriDati);
        sbTotalizzaCausaliFondoPensione(ctx_);
        return completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
    }
    void azzeraImportoEventi() {
        cfinit_log(ctx_, LOG_IMPORTO_EVENTI, "", busta_, campoLog(bu::BU_IMPORTO_EVENTI),
                   bu::BU_IMPORTO_EVENTI.lunghezza, TIPO_DECIMALE);
    }

    char* busta_;
    char* anagrafica_;
};

class Ricalcolo : Passi {
  public:
    Ricalcolo(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE,
              int importiManuali)
        : Passi(ctx, altriDati, datiSBuste, datiBusteCE), manuali_(importiManuali != 0) {}

    int esegui();

  private:
    bool statoEscluso() const { return tra(byteDi(busta_, bu::BU_STATO_RAPPORTO), "247"); }
    bool importiAssistenzaHost() const {
        for (const auto& importo : ctx_->importiRiportati)
            if (!Dec::carica(importo, 7).zero()) return true;
        return false;
    }

    bool assistenzaFiscale();
    bool cessazione();
    bool malattiaInfortunio(bool& oreParttime);
    bool ricalcolo();
    bool senzaRicalcolo();

    bool manuali_;
    bool aggiornata_ = false;
};

// The 730 credits, the fixed elements and the host's 730 amounts as rows.
bool Ricalcolo::assistenzaFiscale() {
    fnCalcolaAssistenzaFiscale730(ctx_, busta_, 1,
                                  fnControllaEsitoRimborsiAssistenzaFiscale(ctx_, 0));
    if (sbCalcolaElementiFissiGiorniLavorati(ctx_) != 0) return false;
    if (!importiAssistenzaHost()) return true;
    fnRigheAssistenzaFiscale(ctx_, a_.altriDati, 0);
    return true;
}

// A termination payslip computed with its formulas: the additional pays of the month when no
// additional payslip pays them, the takings, the family allowance and the 730 and surcharge items.
bool Ricalcolo::cessazione() {
    const MensilitaAggiuntiveContesto& m = ctx_->mensilitaAggiuntive;
    if (byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S' ||
        byteDi(busta_, bu::BU_FLAG_CALCOLO) == 'N' ||
        (m.marcatoriCessazione[0] != 0 && m.marcatoriCessazione[1] == 0))
        return true;
    if (!fai(P::TipiBusteAggiuntiveMese)) return false;
    bool aggiuntiva = false;
    for (char c : ctx_->mensilita.bustaAggiuntiva)
        aggiuntiva = aggiuntiva || (c != ' ' && c != '\0');
    if (!aggiuntiva) {
        int mensilita = 0;
        if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, mensilita, 1) ||
            mensilita == MENSILITA_NON_DISPONIBILE)
            return false;
        if (genere() == 'B' && !fai(P::AggiornaRigheASTFR)) return false;
    }
    if (sbFeriePermessiGodutiInBusta(ctx_, 0, 1) != 0) return false;
    if (!completo(P::CalcolaAssegniNucleoFamiliare)) return false;
    if (cassaEdileAnagrafica() || statoEscluso()) return true;
    sbRigheAssistenzaFiscaleNumerica(ctx_);
    return fai(P::ValorizzaCausaliAddizionali);
}

// The sickness integration and the statements of a payslip not yet posted.
bool Ricalcolo::malattiaInfortunio(bool& oreParttime) {
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S' && !aggiornata_) {
        if (!fai(P::IntegrazioneMalattia)) return false;
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            !completo(P::CalcolaDifferenzaMalattiaCassaEdile))
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && !aggiornata_) {
        if (!fai(P::ProspettiMalattiaInfortunio)) return false;
        oreParttime = true;
    }
    return true;
}

// The payslip computed again from its rows to its rounded totals.
bool Ricalcolo::ricalcolo() {
    if (!fai(P::CalcolaPagaGiornalieraTFR)) return false;
    bool oreParttime = false;
    if (!manuali_ && (!cessazione() || !malattiaInfortunio(oreParttime))) return false;

    // The residue rows of holidays, leave and other absences (a ledger that cannot be read is told
    // and leaves that kind's rows as they were).
    for (char tipo : {'F', 'P', 'A'})
        sbValorizzaResiduiFeriePermessi(ctx_, tipo);
    if (!fai(P::AzzeraRigheContributoCassaEdile) || !completo(P::CalcolaCausaliBusta, 0))
        return false;
    if (oreParttime) {
        // A building pay the engine cannot work out yet stops the recalculation (told).
        if (sbCalcolaOreMensiliPartTime(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                        ctx_->datiNuovoConguaglio) == ORE_PART_TIME_NON_DISPONIBILE)
            return false;
    }
    if (genere() == 'A' && tra(ctx_->datiBusta.letteraOpzione, "TQDS")) azzeraImportoEventi();
    if (!cassaEdile()) return false;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S' && !fai(P::CalcolaLavoroDomicilio))
        return false;
    if (!minimale() || !completo(P::CalcolaContributiINPS)) return false;

    const bool dicembre = pds::intero(busta_, bu::BU_MESE) == 12;
    const bool cessazione = byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool base = genere() == 'B';
    if ((base && (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')) || cessazione) {
        if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' && (dicembre || cessazione) &&
            !fai(P::ImponibileAnnualeIVS, 0))
            return false;
    }
    return fai(P::CalcolaQuotaMensileMassima) && completo(P::CalcolaImponibileIRPEF) &&
           chiusuraCalcolo();
}

// A payslip whose status keeps it out of the recalculation: the tax adjustment, and the bases
// worked out again when an additional month is paid inside the month's base payslip.
bool Ricalcolo::senzaRicalcolo() {
    if (!fai(P::ConguaglioFiscaleBusta)) return false;
    const int mese = pds::intero(busta_, bu::BU_MESE);
    const char* ditta = ctx_->recordDitta;
    const bool base = genere() == 'B';
    const bool tredicesima = byteDi(anagrafica_, dip::DIP_TREDICESIMA) == 'S' && base &&
                             byteDi(ditta, dt::DT_TREDICESIMA_IN_BUSTA) == 'B' &&
                             mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_13);
    const bool quattordicesima = byteDi(anagrafica_, dip::DIP_QUATTORDICESIMA) == 'S' && base &&
                                 byteDi(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA) == 'B' &&
                                 mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14);
    if (tredicesima || quattordicesima) {
        int pagata = 1;
        if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, pagata, 1) ||
            pagata == MENSILITA_NON_DISPONIBILE)
            return false;
        if (pagata == 0)
            return fai(P::AzzeraImponibiliMensilitaAggiuntive) &&
                   completo(P::CalcolaCausaliBusta, 0) && completo(P::CalcolaContributiINPS) &&
                   completo(P::CalcolaImponibileIRPEF) &&
                   completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
    }
    if (!tra(byteDi(busta_, bu::BU_STATO_RAPPORTO), "42")) return true;
    return completo(P::CalcolaCausaliBusta, 0) && completo(P::CalcolaCausaliRitenuteAddizionali) &&
           fai(P::ArrotondaTotaliBusta);
}

int Ricalcolo::esegui() {
    int aggiornata = 0;
    if (!chiedi(P::IsBustaAggiornata, aggiornata)) return FERMO;
    aggiornata_ = aggiornata != 0;
    if (!manuali_ && aggiornata_) return 0;
    if (manuali_)
        std::memcpy(ctx_->netto.arrotondamentoPrecedente,
                    pds::posto(busta_, bu::BU_ARROTONDAMENTO_RIPRESO), 7);
    if (byteDi(busta_, bu::BU_RIMBORSI_ASSISTENZA) == 'S' ||
        byteDi(busta_, bu::BU_AGGIORNA_SCHEDA_2) == 'S') {
        pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
        pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
    }
    if (cassaEdileAnagrafica()) return fai(P::AzzeraCampiCassaEdileBusta) ? 0 : FERMO;
    if (!assistenzaFiscale()) return FERMO;

    const bool ricalcola = !statoEscluso() || (genere() == 'A' && opzione() != 'N') ||
                           fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) != 0;
    if (!(ricalcola ? ricalcolo() : senzaRicalcolo())) return FERMO;

    // The payslip carries the release that computed it.
    fnReleaseMewCorrente(busta_);
    return 0;
}

// An opened payslip computed again from the header it stored: the master takes back the values
// the payslip was made with, then the payslip is computed by its status.
class RicalcoloAperta : Passi {
  public:
    using Passi::Passi;
    int esegui();
    int ricaricaProspetto(int tipoProspetto);

  private:
    void ripristinaAnagrafica(bool regolaOrario = true);
    void intestazioneNelContesto();
    void azzeraCassaEdile();
    bool preparazione();
    bool ordinaria();
    bool imponibileContributi();
    bool senzaAggiuntiva() const { return !tra(ctx_->datiBusta.letteraOpzione, "TQSD"); }
};

// The header values the payslip was made with go back into the master and supplementary data.
void RicalcoloAperta::ripristinaAnagrafica(bool regolaOrario) {
    char* a = anagrafica_;
    const char* altri = a_.altriDati;
    copia(a, dip::DIP_QUALIFICA, busta_, bu::BU_QUALIFICA);
    copia(a, dip::DIP_CODICE_331, busta_, bu::BU_CODICE_1455);
    copia(a, dip::DIP_POSIZIONE, busta_, bu::BU_STATO_RAPPORTO);
    copia(a, dip::DIP_DATA_ASSUNZIONE, busta_, bu::BU_DATA_ASSUNZIONE);
    copia(a, dip::DIP_FLAG_1874, busta_, bu::BU_SENZA_MINIMALE);
    copia(a, dip::DIP_SETTORE, busta_, bu::BU_SETTORE);
    copia(a, dip::DIP_CODICE_FONDO, busta_, bu::BU_CODICE_FONDO);
    copia(a, dip::DIP_SOTTOCODICE_FONDO, busta_, bu::BU_SOTTOCODICE_FONDO);
    if (altri != nullptr) copia(a, dip::DIP_CATEGORIA, altri, ab::AB_CATEGORIA);
    copia(a, dip::DIP_TABELLA_CASSA_EDILE, busta_, bu::BU_CODICE_CASSA_EDILE);
    copia(a, dip::DIP_POSIZIONE_INAIL, busta_, bu::BU_POSIZIONE_INAIL);
    if (altri != nullptr) copia(a, dip::DIP_CODICE_2006, altri, ab::AB_CODICE_961);
    copia(a, dip::DIP_POSIZIONE_INPS, busta_, bu::BU_POSIZIONE_INPS);
    copia(a, dip::DIP_CODICE_1240, busta_, bu::BU_CODICE_168);
    copia(a, dip::DIP_CODICE_260, busta_, bu::BU_CODICE_1481);
    copia(ctx_->datiSupplementariDipendente, pds::dipa::DA_CODICE_1357, ctx_->datiNuovoConguaglio,
          ab::AB_NC_CODICE_1747);
    if (ctx_->recordRBuste != nullptr)
        copia(a, dip::DIP_CON_ORE_ULTERIORI, ctx_->recordRBuste, pds::rbuste::RB_TABELLA_FONDO);
    // A part-timer paid by the hour ('3') or by the vertical week ('5').
    if (regolaOrario && byteDi(busta_, bu::BU_PART_TIME) == 'P') {
        const char codice = byteDi(busta_, bu::BU_CODICE_PART_TIME_CONTRIBUTI);
        if (codice == '3') pds::setLettera(a, dip::DIP_TIPO_ORARIO, 'O');
        if (codice == '5') pds::setLettera(a, dip::DIP_TIPO_ORARIO, 'V');
    }
}

// A payslip without a building-fund code carries none of its amounts; the reduced bases and the
// fiscal totals are worked out again in any case.
void RicalcoloAperta::azzeraCassaEdile() {
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) == 0) {
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_ACCANTONAMENTI_CE, &bu::BU_GRATIFICA_FERIE_CE,
              &bu::BU_ANTICIPAZIONE_CE, &bu::BU_RITENUTE_CE_DIPENDENTE, &bu::BU_RITENUTE_CE_AZIENDA,
              &bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
              &bu::BU_IMPONIBILE_MALATTIA, &bu::BU_ACCANTONAMENTO_MALATTIA_CE})
            pds::setDec(busta_, *c, Dec{});
        const LogCalcoliBinding log = fnLogCalcoliContesto(ctx_);
        for (int sezione :
             {LOG_CASSA_EDILE_PRIMO, LOG_CASSA_EDILE_PRIMO + 1, LOG_CASSA_EDILE_PRIMO + 2,
              LOG_CASSA_EDILE_PRIMO + 3, LOG_IMPONIBILE_MALATTIA})
            calclog::cancella_campo_log(log, sezione);
    }
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_RIDOTTO, &bu::BU_TOTALE_TIPO_1, &bu::BU_TOTALE_TIPO_2,
          &bu::BU_LIMITE_QUOTA, &bu::BU_ECCEDENZA_QUOTA, &bu::BU_TOTALE_FISCALE_3})
        pds::setDec(busta_, *c, Dec{});
}

// The header rates the payslip stored, into the context.
void RicalcoloAperta::intestazioneNelContesto() {
    TabellePeriodo& t = ctx_->tabelle;
    std::memcpy(t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0],
                pds::posto(busta_, bu::BU_ALIQUOTA), 7);
    std::memcpy(t.aliquotaQualifica, pds::posto(busta_, bu::BU_ALIQUOTA_2), 7);
    std::memcpy(t.aliquotaSgravio[0], pds::posto(busta_, bu::BU_ALIQUOTA_SGRAVIO), 7);
}

int RicalcoloAperta::ricaricaProspetto(int tipoProspetto) {
    ripristinaAnagrafica(false);
    sbAllineaFlagBustaDipendente(busta_, anagrafica_, ctx_->datiSupplementariDipendente, 1);
    if (!fai(P::CaricaTabelleBase)) return FERMO;
    intestazioneNelContesto();
    if (ctx_->gestionePresenze == 0) {
        std::vector<char> prospetto(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        int trovati = 0;
        if (byteDi(busta_, bu::BU_MALATTIA) == 'S' && tipoProspetto == 0)
            trovati = fnProspettoMalattiaInfortunioMese(ctx_, prospetto.data(), 0);
        else if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && tipoProspetto == 1)
            trovati = fnProspettoMalattiaInfortunioMese(ctx_, prospetto.data(), 1);
        if (trovati != 0) {
            sbCalcolaGiorniOreBustaProspetto(ctx_, busta_, prospetto.data(), trovati);
        } else if (byteDi(anagrafica_, dip::DIP_STAGIONALE) == 'S' &&
                   byteDi(anagrafica_, dip::DIP_LAVORATORE_STAGIONALE) == 'S') {
            fnGiorniCalendarioBusta(ctx_);
        }
    }
    fnBustaVuotaMeseSfalsato(ctx_, a_.altriDati);
    fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1);
    return 0;
}

// The master data, the fund, the contract, the tables, the companions and the worked days.
bool RicalcoloAperta::preparazione() {
    ripristinaAnagrafica();
    if (!fai(P::RegistraEntiBilateraliBusta)) return false;
    sbAllineaFlagBustaDipendente(busta_, anagrafica_, ctx_->datiSupplementariDipendente, 1);
    if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return false;
    int r = 0;
    if (!chiedi(P::ImpostaCassaEdileBusta, r) || r == 1) return false;
    azzeraCassaEdile();
    if (!chiedi(P::ControllaFondoNegri, r) || r == 1) return false;
    if (byteDi(busta_, bu::BU_DOCUMENTAZIONE_ANF) == 'N' &&
        (!chiedi(P::ChiediDocumentazioneAssegniFamiliari, r) ||
         r == DOCUMENTAZIONE_NON_DISPONIBILE))
        return false;
    if (!fai(P::CaricaDatiContrattoBusta) || !fai(P::MesiMaturazioneDaTabco) ||
        !fai(P::CaricaTabelleBase))
        return false;
    intestazioneNelContesto();
    if (fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1) != 0) {
        sbErroreBusta(99,
                      "Ricalcolo della busta interrotto: i dati collegati della busta memorizzata "
                      "non sono leggibili. La busta non e' stata ricalcolata.");
        return false;
    }
    return completo(P::CalcolaElementiFissiGiorniLavorati);
}

// The payslip of an ordinary relationship (or an additional payslip out of the reduced road).
bool RicalcoloAperta::ordinaria() {
    if (!fai(P::CalcolaPagaGiornalieraTFR)) return false;
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S') {
        if (!fai(P::IntegrazioneMalattia)) return false;
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            !completo(P::CalcolaDifferenzaMalattiaCassaEdile))
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && !fai(P::ProspettiMalattiaInfortunio))
        return false;
    if (genere() == 'A' && !senzaAggiuntiva()) pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, Dec{});
    if (!completo(P::CalcolaAssegniNucleoFamiliare) || !fai(P::AzzeraRigheContributoCassaEdile) ||
        !completo(P::CalcolaCausaliBusta, 0) || !fai(P::MaturazioneFeriePermessi) || !cassaEdile())
        return false;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S' && !fai(P::CalcolaLavoroDomicilio))
        return false;
    if (!minimale() || !completo(P::CalcolaContributiINPS) || !fai(P::AvvisoRiposoCompensativo))
        return false;
    const bool dicembre = genere() == 'B' && pds::intero(busta_, bu::BU_MESE) == 12;
    if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' &&
        (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') &&
        !fai(P::ImponibileAnnualeIVS, 0))
        return false;
    return completo(P::CalcolaImponibileIRPEF) && chiusuraCalcolo();
}

// The contribution base of the month written into the payslip's INPS base, logged.
bool RicalcoloAperta::imponibileContributi() {
    if (senzaAggiuntiva())
        movebyte_log(ctx_, LOG_IMPONIBILE_CONTRIBUTI, "", busta_,
                     campoLog(bu::BU_IMPONIBILE_CONTRIBUTI), busta_,
                     campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE),
                     bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
    return true;
}

int RicalcoloAperta::esegui() {
    if (!preparazione()) return FERMO;
    if (cassaEdileAnagrafica()) return fai(P::AzzeraCampiCassaEdileBusta) ? 0 : FERMO;

    const char stato = byteDi(busta_, bu::BU_STATO_RAPPORTO);
    const bool base0 = genere() == 'B' && pds::intero(busta_, bu::BU_NUMERO) == 0;
    const bool esclusa = fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) != 0;
    bool ok = true;
    if (esclusa || !tra(stato, "2457") || (stato == '5' && !base0)) {
        ok = ordinaria();
    } else if (stato == '5') {
        ok = fai(P::EliminaRigheRICODE);
        if (ok) pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, Dec{});
        ok = ok && completo(P::CalcolaImponibileIRPEF) && chiusuraCalcolo();
    } else if (stato == '2') {
        ok = completo(P::ImponibileFondoSolidarietaRapporti);
        if (ok) {
            char* nc = ctx_->datiNuovoConguaglio;
            sbImponibileINPSAltriRapporti(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                          a_.altriDati, nc);
            sbContributoINPSAltriRapporti(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                          a_.altriDati, nc);
            ok = sbRicalcoloCompletoBusta(ctx_, a_.altriDati, a_.datiSBuste, a_.datiBusteCE, 0) ==
                     0 &&
                 imponibileContributi();
        }
    } else {
        ok = completo(P::ImponibileFondoSolidarietaRapporti) &&
             (stato != '4' || fai(P::MaturazioneFeriePermessi)) && imponibileContributi() &&
             fai(P::ConguaglioFiscaleBusta);
    }
    return ok ? 0 : FERMO;
}

}  // namespace

int sbRicalcoloCompletoBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, int importiManuali) {
    Ricalcolo ricalcolo(ctx, altriDati, datiSBuste, datiBusteCE, importiManuali);
    return ricalcolo.esegui();
}

int fnRicalcoloCompletoBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                   char* datiBusteCE) {
    RicalcoloAperta ricalcolo(ctx, altriDati, datiSBuste, datiBusteCE);
    return ricalcolo.esegui();
}

int fnRicaricaBustaProspetto(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto) {
    RicalcoloAperta ricarica(ctx, altriDati, ctx->datiSBuste, ctx->datiBusteCE);
    return ricarica.ricaricaProspetto(tipoProspetto);
}

}  // namespace kal::payslip
