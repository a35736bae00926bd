#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/assegni/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/giorni_ore_busta.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contesto/sgravio_applicabile.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/inps_altri_rapporti.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/righe_residui.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/date_cessazione.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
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

// The steps of the new payslip, each called by its name over the payslip and companions of the
// context.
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
            return passoCalcolaContributiCassaEdile(ctx_, con()) == 0;
        if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) == 0) return true;
        if (passoIsNuovoCalcoloContributiCassaEdile(ctx_, con()) == 1)
            passoContributiCassaEdileNuovoCalcolo(ctx_, con());
        return true;
    }
    // The conventional minimum, applied when the context holds one.
    void minimale() {
        if (passoMinimaleConvenzionale(ctx_, con(0)) != 0) passoMinimaleConvenzionale(ctx_, con(1));
    }
    // The rounding of the payslip's totals, which always goes on.
    bool arrotondaTotali() {
        passoArrotondaTotaliBusta(ctx_, con());
        return true;
    }
    // The second pass of the pay items, the union dues, the pension funds, the withholdings and
    // the rounding of the totals.
    bool chiusuraCalcolo() {
        if (passoCalcolaCausaliBusta(ctx_, con(1)) != 0) return false;
        sbCalcolaTrattenutaSindacale(ctx_, a_.altriDati);
        sbTotalizzaCausaliFondoPensione(ctx_);
        return passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) == 0 && arrotondaTotali();
    }
    // The header rates the payslip stored, into the context.
    void intestazioneNelContesto() {
        TabellePeriodo& t = ctx_->tabelle;
        std::memcpy(t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0],
                    pds::posto(busta_, bu::BU_ALIQUOTA), 7);
        std::memcpy(t.aliquotaQualifica, pds::posto(busta_, bu::BU_ALIQUOTA_2), 7);
        std::memcpy(t.aliquotaSgravio[0], pds::posto(busta_, bu::BU_ALIQUOTA_SGRAVIO), 7);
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
    passoTipiBusteAggiuntiveMese(ctx_, con());
    bool aggiuntiva = false;
    for (char c : ctx_->mensilita.bustaAggiuntiva)
        aggiuntiva = aggiuntiva || (c != ' ' && c != '\0');
    if (!aggiuntiva) {
        if (passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1)) == MENSILITA_NON_DISPONIBILE)
            return false;
        if (genere() == 'B') passoAggiornaRigheASTFR(ctx_, con());
    }
    if (sbFeriePermessiGodutiInBusta(ctx_, 0, 1) != 0) return false;
    if (passoCalcolaAssegniNucleoFamiliare(ctx_, con()) != 0) return false;
    if (cassaEdileAnagrafica() || statoEscluso()) return true;
    sbRigheAssistenzaFiscaleNumerica(ctx_);
    passoValorizzaCausaliAddizionali(ctx_, con());
    return true;
}

// The sickness integration and the statements of a payslip not yet posted.
bool Ricalcolo::malattiaInfortunio(bool& oreParttime) {
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S' && !aggiornata_) {
        passoIntegrazioneMalattia(ctx_, con());
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, con()) != 0)
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && !aggiornata_) {
        passoProspettiMalattiaInfortunio(ctx_, con());
        oreParttime = true;
    }
    return true;
}

// The payslip computed again from its rows to its rounded totals.
bool Ricalcolo::ricalcolo() {
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    bool oreParttime = false;
    if (!manuali_ && (!cessazione() || !malattiaInfortunio(oreParttime))) return false;

    // The residue rows of holidays, leave and other absences (a ledger that cannot be read is told
    // and leaves that kind's rows as they were).
    for (char tipo : {'F', 'P', 'A'})
        sbValorizzaResiduiFeriePermessi(ctx_, tipo);
    passoAzzeraRigheContributoCassaEdile(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0) return false;
    if (oreParttime) {
        // A building pay the engine cannot work out yet stops the recalculation (told).
        if (sbCalcolaOreMensiliPartTime(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                        ctx_->datiNuovoConguaglio) == ORE_PART_TIME_NON_DISPONIBILE)
            return false;
    }
    if (genere() == 'A' && tra(ctx_->datiBusta.letteraOpzione, "TQDS")) azzeraImportoEventi();
    if (!cassaEdile()) return false;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S')
        passoCalcolaLavoroDomicilio(ctx_, con());
    minimale();
    if (passoCalcolaContributiINPS(ctx_, con()) != 0) return false;

    const bool dicembre = pds::intero(busta_, bu::BU_MESE) == 12;
    const bool cessazione = byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool base = genere() == 'B';
    if ((base && (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')) || cessazione) {
        if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' && (dicembre || cessazione))
            passoImponibileAnnualeIVS(ctx_, con(0));
    }
    passoCalcolaQuotaMensileMassima(ctx_, con());
    return passoCalcolaImponibileIRPEF(ctx_, con()) == 0 && chiusuraCalcolo();
}

// A payslip whose status keeps it out of the recalculation: the tax adjustment, and the bases
// worked out again when an additional month is paid inside the month's base payslip.
bool Ricalcolo::senzaRicalcolo() {
    passoConguaglioFiscaleBusta(ctx_, con());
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
        const int pagata = passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1));
        if (pagata == MENSILITA_NON_DISPONIBILE) return false;
        if (pagata == 0) {
            passoAzzeraImponibiliMensilitaAggiuntive(ctx_, con());
            return passoCalcolaCausaliBusta(ctx_, con(0)) == 0 &&
                   passoCalcolaContributiINPS(ctx_, con()) == 0 &&
                   passoCalcolaImponibileIRPEF(ctx_, con()) == 0 &&
                   passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) == 0 && arrotondaTotali();
        }
    }
    if (!tra(byteDi(busta_, bu::BU_STATO_RAPPORTO), "42")) return true;
    return passoCalcolaCausaliBusta(ctx_, con(0)) == 0 &&
           passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) == 0 && arrotondaTotali();
}

int Ricalcolo::esegui() {
    aggiornata_ = passoIsBustaAggiornata(ctx_, con()) != 0;
    if (!manuali_ && aggiornata_) return 0;
    if (manuali_)
        std::memcpy(ctx_->netto.arrotondamentoPrecedente,
                    pds::posto(busta_, bu::BU_ARROTONDAMENTO_RIPRESO), 7);
    if (byteDi(busta_, bu::BU_RIMBORSI_ASSISTENZA) == 'S' ||
        byteDi(busta_, bu::BU_AGGIORNA_SCHEDA_2) == 'S') {
        pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
        pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
    }
    if (cassaEdileAnagrafica()) {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        return 0;
    }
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
    void azzeraCassaEdile();
    bool preparazione();
    bool ordinaria();
    void imponibileContributi();
    bool senzaAggiuntiva() const { return !tra(ctx_->datiBusta.letteraOpzione, "TQSD"); }
};

// The header values the payslip was made with go back into the master and supplementary data.
void RicalcoloAperta::ripristinaAnagrafica(bool regolaOrario) {
    char* a = anagrafica_;
    const char* altri = a_.altriDati;
    copia(a, dip::DIP_QUALIFICA, busta_, bu::BU_QUALIFICA);
    copia(a, dip::DIP_CODICE_331, busta_, bu::BU_CODICE_1455);
    copia(a, dip::DIP_POSIZIONE, busta_, bu::BU_STATO_RAPPORTO);
    copia(a, dip::DIP_CODICE_TRIBUTO, busta_, bu::BU_CODICE_TRIBUTO);
    copia(a, dip::DIP_DATA_ASSUNZIONE, busta_, bu::BU_DATA_ASSUNZIONE);
    copia(a, dip::DIP_FLAG_1874, busta_, bu::BU_SENZA_MINIMALE);
    copia(a, dip::DIP_SETTORE, busta_, bu::BU_SETTORE);
    copia(a, dip::DIP_CODICE_FONDO, busta_, bu::BU_CODICE_FONDO);
    copia(a, dip::DIP_SOTTOCODICE_FONDO, busta_, bu::BU_SOTTOCODICE_FONDO);
    if (altri != nullptr) copia(a, dip::DIP_CATEGORIA, altri, ab::AB_CATEGORIA);
    copia(a, dip::DIP_TABELLA_CASSA_EDILE, busta_, bu::BU_CODICE_CASSA_EDILE);
    copia(a, dip::DIP_POSIZIONE_INAIL, busta_, bu::BU_POSIZIONE_INAIL);
    if (altri != nullptr) copia(a, dip::DIP_CODICE_INAIL, altri, ab::AB_CODICE_INAIL);
    copia(a, dip::DIP_POSIZIONE_INPS, busta_, bu::BU_POSIZIONE_INPS);
    copia(a, dip::DIP_REGIONE_FISCALE, busta_, bu::BU_REGIONE);
    copia(a, dip::DIP_TIPO_CALCOLO_REGIONALE, busta_, bu::BU_TIPO_CALCOLO_REGIONALE);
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

int RicalcoloAperta::ricaricaProspetto(int tipoProspetto) {
    ripristinaAnagrafica(false);
    sbAllineaFlagBustaDipendente(busta_, anagrafica_, ctx_->datiSupplementariDipendente, 1);
    passoCaricaTabelleBase(ctx_, con());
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
    passoRegistraEntiBilateraliBusta(ctx_, con());
    sbAllineaFlagBustaDipendente(busta_, anagrafica_, ctx_->datiSupplementariDipendente, 1);
    if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return false;
    if (passoImpostaCassaEdileBusta(ctx_, con()) == 1) return false;
    azzeraCassaEdile();
    if (passoControllaFondoNegri(ctx_, con()) == 1) return false;
    if (byteDi(busta_, bu::BU_DOCUMENTAZIONE_ANF) == 'N' &&
        passoChiediDocumentazioneAssegniFamiliari(ctx_, con()) == DOCUMENTAZIONE_NON_DISPONIBILE)
        return false;
    passoCaricaDatiContrattoBusta(ctx_, con());
    passoMesiMaturazioneDaTabco(ctx_, con());
    passoCaricaTabelleBase(ctx_, con());
    intestazioneNelContesto();
    if (fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1) != 0) {
        sbErroreBusta(99,
                      "Ricalcolo della busta interrotto: i dati collegati della busta memorizzata "
                      "non sono leggibili. La busta non e' stata ricalcolata.");
        return false;
    }
    return passoCalcolaElementiFissiGiorniLavorati(ctx_, con()) == 0;
}

// The payslip of an ordinary relationship (or an additional payslip out of the reduced road).
bool RicalcoloAperta::ordinaria() {
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S') {
        passoIntegrazioneMalattia(ctx_, con());
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
            passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, con()) != 0)
            return false;
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S') passoProspettiMalattiaInfortunio(ctx_, con());
    if (genere() == 'A' && !senzaAggiuntiva()) pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, Dec{});
    if (passoCalcolaAssegniNucleoFamiliare(ctx_, con()) != 0) return false;
    passoAzzeraRigheContributoCassaEdile(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0) return false;
    passoMaturazioneFeriePermessi(ctx_, con());
    if (!cassaEdile()) return false;
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S')
        passoCalcolaLavoroDomicilio(ctx_, con());
    minimale();
    if (passoCalcolaContributiINPS(ctx_, con()) != 0) return false;
    passoAvvisoRiposoCompensativo(ctx_, con());
    const bool dicembre = genere() == 'B' && pds::intero(busta_, bu::BU_MESE) == 12;
    if (byteDi(busta_, bu::BU_NON_ATTIVO) != 'S' &&
        (dicembre || byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S'))
        passoImponibileAnnualeIVS(ctx_, con(0));
    return passoCalcolaImponibileIRPEF(ctx_, con()) == 0 && chiusuraCalcolo();
}

// The contribution base of the month written into the payslip's INPS base, logged.
void RicalcoloAperta::imponibileContributi() {
    if (senzaAggiuntiva())
        movebyte_log(ctx_, LOG_IMPONIBILE_CONTRIBUTI, "", busta_,
                     campoLog(bu::BU_IMPONIBILE_CONTRIBUTI), busta_,
                     campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE),
                     bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
}

int RicalcoloAperta::esegui() {
    if (!preparazione()) return FERMO;
    if (cassaEdileAnagrafica()) {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        return 0;
    }

    const char stato = byteDi(busta_, bu::BU_STATO_RAPPORTO);
    const bool base0 = genere() == 'B' && pds::intero(busta_, bu::BU_NUMERO) == 0;
    const bool esclusa = fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) != 0;
    bool ok = true;
    if (esclusa || !tra(stato, "2457") || (stato == '5' && !base0)) {
        ok = ordinaria();
    } else if (stato == '5') {
        passoEliminaRigheRICODE(ctx_, con());
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, Dec{});
        ok = passoCalcolaImponibileIRPEF(ctx_, con()) == 0 && chiusuraCalcolo();
    } else if (stato == '2') {
        ok = passoImponibileFondoSolidarietaRapporti(ctx_, con()) == 0;
        if (ok) {
            char* nc = ctx_->datiNuovoConguaglio;
            sbImponibileINPSAltriRapporti(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                          a_.altriDati, nc);
            sbContributoINPSAltriRapporti(ctx_, ctx_->recordDitta, anagrafica_, busta_,
                                          a_.altriDati, nc);
            ok =
                sbRicalcoloCompletoBusta(ctx_, a_.altriDati, a_.datiSBuste, a_.datiBusteCE, 0) == 0;
            if (ok) imponibileContributi();
        }
    } else {
        ok = passoImponibileFondoSolidarietaRapporti(ctx_, con()) == 0;
        if (ok) {
            if (stato == '4') passoMaturazioneFeriePermessi(ctx_, con());
            imponibileContributi();
            passoConguaglioFiscaleBusta(ctx_, con());
        }
    }
    return ok ? 0 : FERMO;
}

// The calculation-log fields the stored payslip's recomputation writes or empties: the bonus of
// the previous year, the previous year's wedge credit, the month's wedge credit, the building
// fund's amounts and sickness base, the gross total, the IRPEF and contribution bases and the
// INPS base of an excluded status.
constexpr int LOG_BONUS_ANNO_PRECEDENTE = 30;
constexpr int LOG_CUNEO_ANNO_PRECEDENTE = 350;
constexpr int LOG_CUNEO_MESE = 345;
constexpr int LOG_GRATIFICA_CE = 17;
constexpr int LOG_ACCANTONAMENTI_CE = 18;
constexpr int LOG_RITENUTE_CE_DIPENDENTE = 19;
constexpr int LOG_RITENUTE_CE_AZIENDA = 20;
constexpr int LOG_MALATTIA_CE = 8;
constexpr int LOG_IMPONIBILE_CE = 2;
constexpr int LOG_IMPONIBILE_ACCANTONAMENTO_CE = 3;
constexpr int LOG_IMPONIBILE_GRATIFICA_CE = 4;
constexpr int LOG_TOTALE_LORDO = 14;
constexpr int LOG_IMPONIBILE_IRPEF = 1;
constexpr int LOG_IMPONIBILE_PREVIDENZIALE = 10;
constexpr int LOG_IMPONIBILE_INPS = 11;
// The item of the wedge credit's instalments, removed with the credit's rows.
constexpr int CAUSALE_RATA_CUNEO = 10528;

// A payslip already stored, recomputed on the values it was made with.
class RicalcoloMemorizzata : Passi {
  public:
    using Passi::Passi;
    int esegui();

  private:
    bool statoEscluso() const { return tra(byteDi(busta_, bu::BU_STATO_RAPPORTO), "247"); }
    bool caricaTestata();
    void anagraficaDallaBusta();
    void azzeraCassaEdile();
    void eliminaRighe();
    void azzeraImportiLavoro();
    void imponibiliDaImportoEventi();
    void calcolo();
    void feriePermessi(bool soloRiporto);
    void statoEsclusoCalcolo(char stato);

    bool aggiornata_ = false;
};

// The header loaded with the context's keep-stored-values flag held, so that the master's current
// values do not reach the payslip; the flag gets its value back whatever the load answered.
bool RicalcoloMemorizzata::caricaTestata() {
    const int32_t conserva = ctx_->flagVariazione;
    ctx_->flagVariazione = 1;
    const int esito = fnCaricaTestataBusta(ctx_, a_.altriDati, pds::intero(busta_, bu::BU_ANNO), 0);
    ctx_->flagVariazione = conserva;
    return esito == 0;
}

// The master copy of the context takes the values stored on the payslip.
void RicalcoloMemorizzata::anagraficaDallaBusta() {
    char* a = anagrafica_;
    copia(a, dip::DIP_QUALIFICA, busta_, bu::BU_QUALIFICA);
    copia(a, dip::DIP_CODICE_331, busta_, bu::BU_CODICE_1455);
    copia(a, dip::DIP_POSIZIONE, busta_, bu::BU_STATO_RAPPORTO);
    copia(a, dip::DIP_TABELLA_CASSA_EDILE, busta_, bu::BU_CODICE_CASSA_EDILE);
    pds::setLettera(a, dip::DIP_FLAG_PART_TIME,
                    byteDi(busta_, bu::BU_PART_TIME) == 'P' ? 'S' : 'N');
    copia(a, dip::DIP_ORE_MENSILI_PROPRIE, busta_, bu::BU_ORE);
    copia(a, dip::DIP_PERCENTUALE_PART_TIME, busta_, bu::BU_PERCENTUALE_PART_TIME);
    copia(a, dip::DIP_CODICE_ASSICURATIVO, busta_, bu::BU_CODICE_ASSICURATIVO);
    copia(a, dip::DIP_ORE_GIORNALIERE, busta_, bu::BU_ORE_GIORNALIERE);
    if (a_.altriDati != nullptr)
        copia(a, dip::DIP_TIPO_TREDICESIMA, a_.altriDati, ab::AB_TIPO_TREDICESIMA);
}

// A payslip without a building-fund table carries none of the fund's amounts (their log sections
// emptied, the sickness base's clearing logged); the reduced base and the fiscal totals are worked
// out again in any case.
void RicalcoloMemorizzata::azzeraCassaEdile() {
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) == 0) {
        const LogCalcoliBinding log = fnLogCalcoliContesto(ctx_);
        struct Azzerato {
            const pds::Campo* campo;
            int sezione;
        };
        for (const Azzerato& z :
             {Azzerato{&bu::BU_IMPONIBILE_CASSA_EDILE, LOG_ACCANTONAMENTI_CE},
              Azzerato{&bu::BU_ACCANTONAMENTI_CE, LOG_ACCANTONAMENTI_CE},
              Azzerato{&bu::BU_GRATIFICA_FERIE_CE, LOG_GRATIFICA_CE},
              Azzerato{&bu::BU_ANTICIPAZIONE_CE, LOG_RITENUTE_CE_DIPENDENTE},
              Azzerato{&bu::BU_RITENUTE_CE_DIPENDENTE, LOG_RITENUTE_CE_DIPENDENTE},
              Azzerato{&bu::BU_RITENUTE_CE_AZIENDA, LOG_RITENUTE_CE_AZIENDA}}) {
            pds::setDec(busta_, *z.campo, Dec{});
            calclog::cancella_campo_log(log, z.sezione);
        }
        if (a_.altriDati != nullptr)
            for (const pds::Campo* c : {&ab::AB_CE_DIPENDENTE, &ab::AB_CE_DIPENDENTE_2,
                                        &ab::AB_CE_AZIENDA, &ab::AB_ENTI_CASSA_EDILE})
                pds::setDec(a_.altriDati, *c, Dec{});
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_GRATIFICA_CE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
              &bu::BU_ACCANTONAMENTO_MALATTIA_CE})
            pds::setDec(busta_, *c, Dec{});
        cfinit_log(ctx_, LOG_MALATTIA_CE, "", busta_, campoLog(bu::BU_IMPONIBILE_MALATTIA),
                   bu::BU_IMPONIBILE_MALATTIA.lunghezza, TIPO_DECIMALE);
    }
    for (const pds::Campo* c : {&bu::BU_IMPONIBILE_RIDOTTO, &bu::BU_CONTRIBUTI_QUOTE,
                                &bu::BU_TOTALE_TIPO_1, &bu::BU_TOTALE_TIPO_2, &bu::BU_LIMITE_QUOTA,
                                &bu::BU_ECCEDENZA_QUOTA, &bu::BU_TOTALE_FISCALE_3})
        pds::setDec(busta_, *c, Dec{});
}

// The rows the recomputation writes again: the previous year's bonus and wedge credit (their log
// sections emptied), the credit's instalments, the residual deduction, and the month's wedge
// credit log when no row carries it.
void RicalcoloMemorizzata::eliminaRighe() {
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx_);
    sbEliminaRighePersonalizzazione(ctx_, "BIRPAP");
    calclog::cancella_campo_log(log, LOG_BONUS_ANNO_PRECEDENTE);
    sbEliminaRighePersonalizzazione(ctx_, "CUNIAP");
    calclog::cancella_campo_log(log, LOG_CUNEO_ANNO_PRECEDENTE);
    sbEliminaRighePersonalizzazione(ctx_, "CUNRAT");
    bool rata = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx_, n) != CAUSALE_RATA_CUNEO) continue;
        fnEliminaRigaCausale(ctx_, n);
        rata = true;
    }
    if (rata) sbCompattaRigheCausali(ctx_);
    if (fnTrovaRigaPersonalizzazione(ctx_, "CUNIRP") < 0)
        calclog::cancella_campo_log(log, LOG_CUNEO_MESE);
    sbEliminaRighePersonalizzazione(ctx_, "DETRES");
}

// The work amounts of the pay items' valuation start again from zero; its switches stay.
void RicalcoloMemorizzata::azzeraImportiLavoro() {
    ValutazioneCausali& v = ctx_->valutazione;
    const ValutazioneCausali interruttori = v;
    v = ValutazioneCausali{};
    v.giorniAssoggettamento9 = interruttori.giorniAssoggettamento9;
    v.controlloConguaglioFineAnno = interruttori.controlloConguaglioFineAnno;
    v.flagFnetto = interruttori.flagFnetto;
    std::memcpy(v.flagFiscale2, interruttori.flagFiscale2, sizeof v.flagFiscale2);
    v.carattereTerzi = interruttori.carattereTerzi;
}

// The bases start again from the month's pay (logged where the calculation log follows them):
// the relief base only where the relief applies, the building fund's bases only with a table.
void RicalcoloMemorizzata::imponibiliDaImportoEventi() {
    const LogCalcoliArg eventi = campoLog(bu::BU_IMPORTO_EVENTI);
    const int lunghezza = bu::BU_IMPORTO_EVENTI.lunghezza;
    auto daEventi = [&](int sezione, const pds::Campo& campo) {
        movebyte_log(ctx_, sezione, "", busta_, campoLog(campo), busta_, eventi, lunghezza);
    };
    daEventi(LOG_TOTALE_LORDO, bu::BU_TOTALE_LORDO);
    daEventi(LOG_IMPONIBILE_PREVIDENZIALE, bu::BU_IMPONIBILE_PREVIDENZIALE);
    copia(busta_, bu::BU_IMPONIBILE_1202, busta_, bu::BU_IMPORTO_EVENTI);
    copia(busta_, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, busta_, bu::BU_IMPORTO_EVENTI);
    daEventi(LOG_IMPONIBILE_IRPEF, bu::BU_IMPONIBILE_IRPEF);
    std::memcpy(ctx_->datiBusta.importoLavoro, pds::posto(busta_, bu::BU_IMPORTO_EVENTI), 7);
    if (fnSgravioApplicabile(ctx_->recordDitta, anagrafica_, busta_, nullptr) != 0)
        copia(busta_, bu::BU_BASE_SGRAVIO, busta_, bu::BU_IMPORTO_EVENTI);
    else
        pds::setDec(busta_, bu::BU_BASE_SGRAVIO, Dec{});
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0) {
        daEventi(LOG_IMPONIBILE_CE, bu::BU_IMPONIBILE_CASSA_EDILE);
        daEventi(LOG_IMPONIBILE_ACCANTONAMENTO_CE, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE);
        daEventi(LOG_IMPONIBILE_GRATIFICA_CE, bu::BU_IMPONIBILE_GRATIFICA_CE);
    } else {
        for (const pds::Campo* c :
             {&bu::BU_IMPONIBILE_CASSA_EDILE, &bu::BU_IMPONIBILE_ACCANTONAMENTO_CE,
              &bu::BU_IMPONIBILE_GRATIFICA_CE})
            pds::setDec(busta_, *c, Dec{});
    }
}

// Holidays and leave: a base payslip, or an additional one paid with the month, accrues them;
// another payslip carries them in.
void RicalcoloMemorizzata::feriePermessi(bool soloRiporto) {
    if (!soloRiporto && (genere() == 'B' || opzione() == 'N'))
        passoMaturazioneFeriePermessi(ctx_, con());
    else
        passoRiportaFeriePermessiInBusta(ctx_, con());
}

// The payslip computed from its rows to its rounded totals.
void RicalcoloMemorizzata::calcolo() {
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    if (byteDi(busta_, bu::BU_MALATTIA) == 'S' && !aggiornata_) {
        passoIntegrazioneMalattia(ctx_, con());
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0)
            passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, con());
    }
    if (byteDi(busta_, bu::BU_INFORTUNIO) == 'S' && !aggiornata_)
        passoProspettiMalattiaInfortunio(ctx_, con());
    if (genere() == 'A' && tra(ctx_->datiBusta.letteraOpzione, "TQ")) azzeraImportoEventi();
    passoAzzeraRigheContributoCassaEdile(ctx_, con());
    passoCalcolaCausaliBusta(ctx_, con(0));
    feriePermessi(false);
    cassaEdile();
    minimale();
    passoCalcolaContributiINPS(ctx_, con());
    passoCalcolaQuotaMensileMassima(ctx_, con());
    passoCalcolaImponibileIRPEF(ctx_, con());
    passoCalcolaCausaliRitenuteAddizionali(ctx_, con());
    arrotondaTotali();
}

// An excluded status keeps its figures: holidays and leave, the month's contribution base as
// its INPS base (logged), for status "2" the withholdings and the rounding, then the tax
// adjustment.
void RicalcoloMemorizzata::statoEsclusoCalcolo(char stato) {
    feriePermessi(stato != '4');
    movebyte_log(ctx_, LOG_IMPONIBILE_INPS, "", busta_, campoLog(bu::BU_IMPONIBILE_CONTRIBUTI),
                 busta_, campoLog(bu::BU_IMPONIBILE_PREVIDENZIALE),
                 bu::BU_IMPONIBILE_PREVIDENZIALE.lunghezza);
    if (stato == '2') {
        passoCalcolaCausaliRitenuteAddizionali(ctx_, con());
        arrotondaTotali();
    }
    passoConguaglioFiscaleBusta(ctx_, con());
}

int RicalcoloMemorizzata::esegui() {
    if (!caricaTestata()) return FERMO;
    aggiornata_ = fnIsBustaAggiornata(busta_) != 0;
    anagraficaDallaBusta();
    azzeraCassaEdile();
    passoCaricaTabelleBase(ctx_, con());
    intestazioneNelContesto();
    fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1);
    eliminaRighe();
    azzeraImportiLavoro();
    if (!statoEscluso()) imponibiliDaImportoEventi();
    if (cassaEdileAnagrafica()) {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        return 0;
    }
    if (statoEscluso())
        statoEsclusoCalcolo(byteDi(busta_, bu::BU_STATO_RAPPORTO));
    else
        calcolo();
    sbTotaliCausaliSospese(ctx_);
    fnScriviRecordCausaliBusta(ctx_, 1);
    return 0;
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

int sbRicalcoloBustaMemorizzata(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE) {
    RicalcoloMemorizzata ricalcolo(ctx, altriDati, datiSBuste, datiBusteCE);
    return ricalcolo.esegui();
}

int fnRicaricaBustaProspetto(CalcoloBustaContext* ctx, char* altriDati, int tipoProspetto) {
    RicalcoloAperta ricarica(ctx, altriDati, ctx->datiSBuste, ctx->datiBusteCE);
    return ricarica.ricaricaProspetto(tipoProspetto);
}

}  // namespace kal::payslip
