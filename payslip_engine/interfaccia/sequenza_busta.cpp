#include "payslip_engine/interfaccia/sequenza_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/calendario/giorni_mese.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;

// The outcome of a step of the sequence: go on, or end the sequence with this answer.
struct Esito {
    bool avanti;
    int risposta;
};
constexpr Esito AVANTI{true, 0};

char byteDi(const char* record, const pds::Campo& campo) {
    return *pds::posto(record, campo);
}
void impostaByte(char* record, const pds::Campo& campo, char valore) {
    *pds::posto(record, campo) = valore;
}
// Copies a master field into a payslip field of the same width.
void copia(char* destinazione, const pds::Campo& a, const char* sorgente, const pds::Campo& da) {
    std::memcpy(pds::posto(destinazione, a), pds::posto(sorgente, da),
                static_cast<std::size_t>(std::min(a.lunghezza, da.lunghezza)));
}

class Sequenza : public EsecutorePassiBusta {
  public:
    Sequenza(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE,
             char* importoLavoro)
        : EsecutorePassiBusta(ctx, altriDati, datiSBuste, datiBusteCE),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente) {
        a_.importoLavoro = importoLavoro;
        presenze_ = ctx->gestionePresenze != 0;
        posizione_ = byteDi(anagrafica_, dip::DIP_POSIZIONE);
        genere_ = byteDi(busta_, bu::BU_GENERE);
        principale_ = genere_ == 'B' && fnIsBustaSecondaria(busta_) == 0;
        immissione_ = std::memcmp(ctx->tipoOperazione, "IMM", 3) == 0;
        dip1_ = ctx->bustaDIP1 != 0;
        dip23_ = std::memcmp(ctx->tipoOperazione, "DIP2", 4) == 0 ||
                 std::memcmp(ctx->tipoOperazione, "DIP3", 4) == 0;
    }

    int esegui();

  private:
    bool posizioneTra(const char* posizioni) const {
        return posizione_ != '\0' && std::strchr(posizioni, posizione_) != nullptr;
    }
    int giorniMeseBusta() const;
    void copiaAnagrafica();
    Esito periodoEPresenze();
    void giorniLavorati();
    Esito ramoCompleto();
    bool ramoRidotto();

    char* busta_;
    char* anagrafica_;
    bool presenze_ = false;
    char posizione_ = ' ';
    char genere_ = 'B';
    bool principale_ = false;
    bool immissione_ = false;
    bool dip1_ = false;
    bool dip23_ = false;
};

// The days of the payslip's month less those before a hiring inside the month.
int Sequenza::giorniMeseBusta() const {
    const int mese = pds::intero(busta_, bu::BU_MESE);
    const int anno = pds::intero(busta_, bu::BU_ANNO);
    int giorni = fnGiorniMese(mese, anno);
    const char* assunzione = pds::posto(anagrafica_, dip::DIP_DATA_ASSUNZIONE);
    if (fnDataInAnnoMese(assunzione, anno, mese) != 0) {
        const core::DataCivile data =
            core::dataDaNumero(pds::data(anagrafica_, dip::DIP_DATA_ASSUNZIONE));
        giorni -= data.giorno - 1;
    }
    return giorni;
}

// The master data the payslip carries (step 10), in their order.
void Sequenza::copiaAnagrafica() {
    copia(busta_, bu::BU_QUALIFICA, anagrafica_, dip::DIP_QUALIFICA);
    copia(busta_, bu::BU_CODICE_1455, anagrafica_, dip::DIP_CODICE_331);
    impostaByte(busta_, bu::BU_STATO_RAPPORTO, posizione_);
    copia(busta_, bu::BU_CODICE_TRIBUTO, anagrafica_, dip::DIP_CODICE_TRIBUTO);
    copia(busta_, bu::BU_DATA_ASSUNZIONE, anagrafica_, dip::DIP_DATA_ASSUNZIONE);
    copia(busta_, bu::BU_SENZA_MINIMALE, anagrafica_, dip::DIP_FLAG_1874);
    copia(busta_, bu::BU_SETTORE, anagrafica_, dip::DIP_SETTORE);
    passoRegistraEntiBilateraliBusta(ctx_, con());
    copia(busta_, bu::BU_CODICE_FONDO, anagrafica_, dip::DIP_CODICE_FONDO);
    copia(busta_, bu::BU_SOTTOCODICE_FONDO, anagrafica_, dip::DIP_SOTTOCODICE_FONDO);
    copia(busta_, bu::BU_CONTRATTO, anagrafica_, dip::DIP_CONTRATTO);
    copia(busta_, bu::BU_LIVELLO_QUALIFICA, anagrafica_, dip::DIP_LIVELLO_QUALIFICA);
    copia(busta_, bu::BU_PROGRESSIVO_LIVELLO, anagrafica_, dip::DIP_PROGRESSIVO_LIVELLO);
    copia(busta_, bu::BU_LIVELLO, anagrafica_, dip::DIP_LIVELLO);
    sbSceltaTassazioneProduttivita(a_.altriDati, anagrafica_);
    if (a_.altriDati != nullptr)
        copia(a_.altriDati, ab::AB_CATEGORIA, anagrafica_, dip::DIP_CATEGORIA);
    passoCopiaCampiAnagraficaAltriDati(ctx_, con());
    passoLivelloContrattoBusta(ctx_, con());
}

// Steps 5 and 6: the attendance sheet and the paid period.
Esito Sequenza::periodoEPresenze() {
    if (presenze_ && posizione_ == '5' && principale_) {
        presenze_ = false;
        impostaByte(busta_, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
        impostaByte(busta_, bu::BU_CONGUAGLIO_FISCALE, ' ');
        passoControllaFineRapportoDaPresenze(ctx_, con());
    }
    if (genere_ == 'A') presenze_ = false;
    if (!presenze_) {
        passoDataFinePeriodoEBustaPrecedente(ctx_, con());
        return AVANTI;
    }
    if (posizione_ == '7') {
        passoDataFinePeriodoEBustaPrecedente(ctx_, con());
        pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, 0);
        return AVANTI;
    }
    if (posizioneTra("42")) impostaByte(busta_, bu::BU_STATO_RAPPORTO, posizione_);
    if (ctx_->datiBusta.segnoPeriodoRetribuito == ' ' &&
        passoPeriodoAspettativaBusta(ctx_, con()) == 1)
        return {false, 1};
    impostaByte(busta_, bu::BU_LETTERA_EVENTO, ctx_->datiBusta.segnoPeriodoRetribuito);
    std::memcpy(pds::posto(busta_, bu::BU_DATA_EVENTO), ctx_->datiBusta.inizioPeriodoRetribuito, 4);
    std::memcpy(pds::posto(busta_, bu::BU_DATA_EVENTO_2), ctx_->datiBusta.finePeriodoRetribuito, 4);
    passoPeriodoBustaGiaImpostato(ctx_, con(0));
    const int presenze = passoGestionePresenzeBusta(ctx_, con());
    if (presenze == 0) return {false, 1};
    if (presenze == -99) return {false, -99};
    if (!posizioneTra("24")) passoValorizzaCausaliPresenze(ctx_, con());
    return AVANTI;
}

// Step 16: the working days without the attendance sheet.
void Sequenza::giorniLavorati() {
    if (presenze_) return;
    const bool calendario = !immissione_ && (pds::data(busta_, bu::BU_DATA_CESSAZIONE) != 0 ||
                                             byteDi(busta_, bu::BU_MALATTIA) == 'S' ||
                                             byteDi(busta_, bu::BU_INFORTUNIO) == 'S');
    if (calendario) {
        passoCalcolaGiorniLavoratiCalendario(ctx_, con());
        return;
    }
    if (immissione_) {
        passoControllaEventiPeriodiciAperti(ctx_, con(0));
        passoControllaEventiPeriodiciAperti(ctx_, con(1));
    }
    if (posizioneTra("427")) {
        pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, 0);
        return;
    }
    passoCalcolaGiorniLavoratiBusta(ctx_, con());
}

// Step 29: additional pays, valuation, family allowance, accruals, contributions and tax.
Esito Sequenza::ramoCompleto() {
    constexpr Esito FERMO{false, 1};
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    passoTipiBusteAggiuntiveMese(ctx_, con());
    if (byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') ctx_->cessazioneConPresenze = 1;
    // The additional pays answer MENSILITA_NON_DISPONIBILE when the payslip needs a routine that
    // is not there yet: the payslip is not computed.
    if (passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1)) == MENSILITA_NON_DISPONIBILE)
        return FERMO;
    if (!posizioneTra("427")) passoValorizzaCausaliAddizionali(ctx_, con());
    if (genere_ == 'B') passoAggiornaRigheASTFR(ctx_, con());
    if (dip1_) {
        int aggiornata = 0;
        const bool malattia = byteDi(busta_, bu::BU_MALATTIA) == 'S';
        const bool infortunio = byteDi(busta_, bu::BU_INFORTUNIO) == 'S';
        if (malattia || infortunio) aggiornata = passoIsBustaAggiornata(ctx_, con());
        if (malattia && aggiornata == 0) {
            passoIntegrazioneMalattia(ctx_, con());
            if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
                passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, con()) != 0)
                return FERMO;
        }
        if (infortunio && aggiornata == 0) passoProspettiMalattiaInfortunio(ctx_, con());
    }
    passoAzzeraRigheContributoCassaEdile(ctx_, con());
    passoAzzeraRigheAssegniFamiliari(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0) return FERMO;
    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    if (genere_ == 'A' && std::strchr("TQDS", opzione) != nullptr && opzione != '\0')
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});
    const int tipoConguaglio = ctx_->tipoConguaglio;
    if (genere_ == 'B') {
        if (passoCalcolaAssegniNucleoFamiliare(ctx_, con()) != 0) return FERMO;
    } else if (opzione == 'N' &&
               (tipoConguaglio == 2 || tipoConguaglio == 4 || tipoConguaglio == 1)) {
        passoAssegniPeriodiPrecedentiDaBusAnfp(ctx_, con());
        passoCalcolaArretratiAssegniFamiliari(ctx_, con());
    }
    if (genere_ == 'B' || opzione == 'N')
        passoMaturazioneFeriePermessi(ctx_, con());
    else
        passoRiportaFeriePermessiInBusta(ctx_, con());
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0) {
        if (passoCalcolaContributiCassaEdile(ctx_, con()) != 0) return FERMO;
    } else if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) != 0 &&
               passoIsNuovoCalcoloContributiCassaEdile(ctx_, con()) == 1) {
        passoContributiCassaEdileNuovoCalcolo(ctx_, con());
    }
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S')
        passoCalcolaLavoroDomicilio(ctx_, con());
    if (passoMinimaleConvenzionale(ctx_, con(0)) != 0) passoMinimaleConvenzionale(ctx_, con(1));
    if (passoCalcolaContributiINPS(ctx_, con()) != 0) return FERMO;
    passoAvvisoRiposoCompensativo(ctx_, con());
    if (tipoConguaglio == 0 && ((genere_ == 'B' && pds::intero(busta_, bu::BU_MESE) == 12) ||
                                byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S'))
        passoImponibileAnnualeIVS(ctx_, con(0));
    passoCalcolaQuotaMensileMassima(ctx_, con());
    if (passoCalcolaImponibileIRPEF(ctx_, con()) != 0 ||
        passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0)
        return FERMO;
    passoArrotondaTotaliBusta(ctx_, con());
    return AVANTI;
}

// Step 30: positions 2, 4, 7 and the termination of position 5.
bool Sequenza::ramoRidotto() {
    if (posizione_ == '5' && principale_) {
        passoGiorniNonMaturatiMese(ctx_, con());
        passoEliminaRigheRICODE(ctx_, con());
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});
        if (passoCalcolaImponibileIRPEF(ctx_, con()) != 0 ||
            passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0)
            return false;
        passoArrotondaTotaliBusta(ctx_, con());
        return true;
    }
    if (passoImponibileFondoSolidarietaRapporti(ctx_, con()) != 0) return false;
    if (posizione_ == '2') {
        // A further payslip of a month whose earlier payslips carry a gross pay leaves the
        // assistance fund to them.
        if (pds::intero(busta_, bu::BU_NUMERO) > 0 &&
            passoEsisteBustaConImponibile(ctx_, con()) != 0) {
            sbAzzeraCampiNuovoConguaglioSospesi(ctx_);
            if (byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')
                pds::setIntero(ctx_->datiNuovoConguaglio, ab::AB_CHIAVE_TCOASS,
                               pds::intero(anagrafica_, dip::DIP_FONDO_ASSISTENZA));
        }
        if (passoCalcoloPosizione2AltreAziende(ctx_, con()) != 0) return false;
    }
    passoGiorniNonMaturatiMese(ctx_, con());
    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    if (posizione_ == '4') {
        if (genere_ == 'B' || opzione == 'N')
            passoMaturazioneFeriePermessi(ctx_, con());
        else
            passoRiportaFeriePermessiInBusta(ctx_, con());
    }
    passoConguaglioFiscaleBusta(ctx_, con());

    // An additional month paid inside the month's payslip: the bases are worked out again.
    const int mese = pds::intero(busta_, bu::BU_MESE);
    const char* ditta = ctx_->recordDitta;
    const bool tredicesima = byteDi(anagrafica_, dip::DIP_TREDICESIMA) == 'S' && genere_ == 'B' &&
                             byteDi(ditta, dt::DT_TREDICESIMA_IN_BUSTA) == 'B' &&
                             mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_13);
    const bool quattordicesima = byteDi(anagrafica_, dip::DIP_QUATTORDICESIMA) == 'S' &&
                                 genere_ == 'B' &&
                                 byteDi(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA) == 'B' &&
                                 mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14);
    if (!tredicesima && !quattordicesima) return true;
    const int pagata = passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1));
    if (pagata == MENSILITA_NON_DISPONIBILE) return false;
    if (pagata != 0) return true;
    passoAzzeraImponibiliMensilitaAggiuntive(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0 ||
        passoCalcolaContributiINPS(ctx_, con()) != 0 ||
        passoCalcolaImponibileIRPEF(ctx_, con()) != 0 ||
        passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0)
        return false;
    passoArrotondaTotaliBusta(ctx_, con());
    return true;
}

int Sequenza::esegui() {
    constexpr int FERMO = 1;
    if (passoImpostaPeriodoBusta(ctx_, con()) != 0) return FERMO;
    if (immissione_ || dip1_) {
        if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return FERMO;
        if (passoImpostaCassaEdileBusta(ctx_, con()) == 1) return FERMO;
        if (passoControllaFondoNegri(ctx_, con()) == 1) return FERMO;
    }
    if (passoAvvisoCompensazioneAssistenzaFiscale(ctx_, con()) != 0) return FERMO;
    passoCaricaTabelleBase(ctx_, con());
    if (const Esito e = periodoEPresenze(); !e.avanti) return e.risposta;

    passoAddizionaleComunaleBusta(ctx_, con());
    // The documentation check's answer is not used, unless a routine it needs is missing.
    if (passoChiediDocumentazioneAssegniFamiliari(ctx_, con()) == DOCUMENTAZIONE_NON_DISPONIBILE)
        return FERMO;
    passoCaricaDatiContrattoBusta(ctx_, con());

    if (!presenze_) {
        if (posizioneTra("24")) {
            if (passoPeriodoAspettativaBusta(ctx_, con()) == 1) return FERMO;
            passoPeriodoBustaGiaImpostato(ctx_, con(0));
        }
        if (genere_ == 'B') pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, giorniMeseBusta());
    }
    copiaAnagrafica();
    passoFigureContributiveBusta(ctx_, con());
    const char* nuovoConguaglio = ctx_->datiNuovoConguaglio;
    if (pds::inizia(nuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE, "82") &&
        pds::dec(busta_, bu::BU_PERCENTUALE_QUALIFICA) == core::Dec::daIntero(50))
        passoContribuzioneQualifica82(ctx_, con());
    passoQuotaMetaDifferenzaDal2013(ctx_, con());
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA, core::Dec{});
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE, core::Dec{});
    // A negative answer: the fund's rates could not be set (the step said why).
    const int esonero = passoFondoSolidarietaBusta(ctx_, con());
    if (esonero < 0) return FERMO;
    // A negative answer is a payslip of the exemption's period that cannot be computed yet.
    if (passoEsonero2022RequisitoOccupazionale(ctx_, con(esonero)) < 0) return FERMO;
    giorniLavorati();

    impostaByte(busta_, bu::BU_FLAG_CALCOLO, 'S');
    impostaByte(busta_, bu::BU_AGGIORNA_SCHEDA, 'N');
    impostaByte(busta_, bu::BU_225, 'N');
    // Where the site management chooses the payslip's site by cost centre, the master's centre
    // is not the payslip's.
    const bool cantieri = CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(
                              std::atoi(ctx_->codiceDittaTesto), valoriModulo().annoBusta) != 0;
    if (pds::intero(ctx_->recordDitta, dt::DT_CENTRI_DI_COSTO) != 0 && ctx_->modoCalcolo == 0 &&
        pds::intero(busta_, bu::BU_CENTRO_COSTO) == 0 &&
        pds::intero(busta_, bu::BU_SOTTOCENTRO_COSTO) == 0 && !cantieri) {
        copia(busta_, bu::BU_CENTRO_COSTO, anagrafica_, dip::DIP_CENTRO_COSTO);
        copia(busta_, bu::BU_SOTTOCENTRO_COSTO, anagrafica_, dip::DIP_SEDE_LAVORO);
    }
    copia(busta_, bu::BU_NUMERO_FAMILIARI, anagrafica_, dip::DIP_NUMERO_FAMILIARI);
    passoAzzeraBustaMeseAssunzione(ctx_, con());

    // The reduction stops the calculation when a routine it needs is missing (answer 1).
    if ((fnMeseParzialeMaturazione(ctx_, 'F') == 1 || fnMeseParzialeMaturazione(ctx_, 'P') == 1) &&
        passoMaturazioneFeriePermessiDuranteCig(ctx_, con(1)) != 0)
        return FERMO;
    passoMaturazioneFeriePermessiFeper(ctx_, con());
    // The preparation's other answers leave the calculation going; a row builder that stopped
    // has shown why, and the payslip is not calculated on half its rows.
    if (passoPreparaCausaliBusta(ctx_, con()) == PREPARAZIONE_FERMATA) return FERMO;
    if (dip23_ || dip1_) passoMesiMaturazioneDaTabco(ctx_, con());
    if (presenze_) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const char* riga = ctx_->righeCausali[n];
            if (leggiParola(riga, rcb::RCB_CODICE) == 0) break;
            const char* p = pds::posto(riga, rcb::RCB_PERSONALIZZAZIONE);
            if (std::memcmp(p, "MCAREN", 6) == 0 || std::memcmp(p, "CARRIM", 6) == 0) {
                passoValorizzaCausaliPresenze(ctx_, con());
                break;
            }
        }
    }
    passoSottraiRigheASSING(ctx_, con());
    const int scatto = passoContrattoConPeriodoNelMese(ctx_, con());
    copia(busta_, bu::BU_NUMERO_SCATTI, anagrafica_, dip::DIP_SCATTI);
    copia(busta_, bu::BU_DATA_SCATTO, anagrafica_, dip::DIP_DATA_SCATTO);
    const int dataScatto = pds::data(anagrafica_, dip::DIP_DATA_SCATTO);
    const bool scattoNelMese =
        dataScatto != 0 && fnDataInAnnoMese(pds::posto(anagrafica_, dip::DIP_DATA_SCATTO),
                                            ctx_->annoRiferimento, ctx_->meseRiferimento) != 0;
    if ((scattoNelMese || scatto == 1) && byteDi(anagrafica_, dip::DIP_OPZIONE_SCATTI) != '0')
        passoAggiornaScattoAnzianita(ctx_, con(dataScatto != 0 ? core::dataDaNumero(dataScatto).anno
                                                               : ctx_->annoRiferimento));
    if (passoCalcolaElementiFissiGiorniLavorati(ctx_, con()) != 0) return FERMO;
    passoValorizzaCausaliRetribuzioneParziale(ctx_, con());

    const char cassaEdile = byteDi(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if (cassaEdile == 'S' || cassaEdile == 'C') {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        return 0;
    }

    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    bool ridotto = (posizioneTra("427") || (posizione_ == '5' && principale_)) &&
                   (genere_ == 'B' || (genere_ == 'A' && opzione == 'N'));
    if (ridotto) ridotto = fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) == 0;
    if (ridotto) {
        if (!ramoRidotto()) return FERMO;
    } else if (const Esito e = ramoCompleto(); !e.avanti) {
        return e.risposta;
    }

    passoValorizzaCausaleSgrmar(ctx_, con());
    passoTotaliCausaliSospese(ctx_, con());
    ctx_->cessazioneConPresenze =
        byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && ctx_->gestionePresenze != 0 ? 1 : 0;
    if (passoAggiornaAssenzeERicalcola(ctx_, con()) != 0) return FERMO;
    passoControlloMassimaleL335(ctx_, con());
    if (presenze_) {
        // The split month's builder answers non-zero only when it stopped (it told why).
        if (genere_ == 'B' && posizione_ == '5' && !principale_ &&
            passoGeneraCausaliDaFoglioPresenze(ctx_, con(0)) != 0)
            return FERMO;
        passoControllaEventiPeriodiciAperti(ctx_, con(0));
        passoControllaEventiPeriodiciAperti(ctx_, con(1));
        if (passoCaricaEventiPeriodiciMese(ctx_, con()) == EVENTI_NON_DISPONIBILE) return FERMO;
        if (principale_ && passoGeneraCausaliDaFoglioPresenze(ctx_, con(0)) != 0) return FERMO;
        if (fnFermaSeAzioneHostNonEseguita(ctx_, false) != 0) return FERMO;
    }
    if (posizione_ == '5' && principale_ && byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')
        passoInserisciCausaleRICODE(ctx_, con());
    return 0;
}

}  // namespace

int fnAllineaDatiAnagraficiBusta(CalcoloBustaContext* ctx, char* altriDati) {
    const char* anagrafica = ctx->anagraficaDipendente;
    if (*pds::posto(anagrafica, dip::DIP_ASSICURATO_INAIL) != 'S' ||
        *pds::posto(anagrafica, dip::DIP_ALLINEA_INAIL_2) != 'S')
        return 0;
    pds::setIntero(ctx->recordBusta, bu::BU_POSIZIONE_INAIL,
                   pds::intero(anagrafica, dip::DIP_POSIZIONE_INAIL));
    if (altriDati != nullptr)
        pds::setIntero(altriDati, ab::AB_CODICE_INAIL,
                       pds::intero(anagrafica, dip::DIP_CODICE_INAIL));
    ArgomentiPasso a;
    a.altriDati = altriDati;
    passoAllineaFlagBustaDipendente(ctx, a);
    if (std::memcmp(ctx->codiceProgramma, "pagcalbu", 8) != 0) fnChiamaHost(ctx, 4);
    return 0;
}

void sbAzzeraCampiNuovoConguaglioSospesi(CalcoloBustaContext* ctx) {
    char* nc = ctx->datiNuovoConguaglio;
    pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, 0);
    for (const pds::Campo* c :
         {&ab::AB_NC_STORNO_ASSBEN, &ab::AB_NC_STORNO_ASSPRE, &ab::AB_IMPONIBILE_ASSISTENZA,
          &ab::AB_ULTERIORE_ASSISTENZA, &ab::AB_CONTRIBUTO_ASSISTENZA,
          &ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA, &ab::AB_NC_FONDO_ALIQUOTA_PROPRIA,
          &ab::AB_NC_FONDO_QUOTA_PROPRIA})
        pds::setDec(nc, *c, core::Dec{});
    if (ctx->datiSBuste == nullptr) return;
    namespace sb = pds::sbuste;
    for (const pds::Campo* c :
         {&sb::SB_FONDO_VERSAMENTO_DIPENDENTE, &sb::SB_FONDO_VERSAMENTO_ALIQUOTA_PROPRIA,
          &sb::SB_FONDO_VERSAMENTO_QUOTA_PROPRIA, &sb::SB_FONDO_SECONDA_QUOTA_AZIENDA})
        pds::setDec(ctx->datiSBuste, *c, core::Dec{});
}

int fnEsisteBustaConCampo(const char* busta, const pds::Campo& campo) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 0;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r(static_cast<std::size_t>(bu::tracciato.lunghezza), 0);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente)
            break;
        if (!pds::dec(r.data(), campo).zero()) return 1;
    }
    return 0;
}

int fnCalcoloImmissioneBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE, char* importoLavoro) {
    Sequenza sequenza(ctx, altriDati, datiSBuste, datiBusteCE, importoLavoro);
    const int esito = sequenza.esegui();
    // A payslip computed without what an action the host could not carry out would have brought
    // is not handed on as computed.
    if (esito == 0 && fnFermaSeAzioneHostNonEseguita(ctx, false) != 0) return 1;
    return esito;
}

}  // namespace kal::payslip
