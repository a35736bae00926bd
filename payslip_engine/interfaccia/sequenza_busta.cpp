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
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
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
using P = PassoNuovaBusta;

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
    bool copiaAnagrafica();
    Esito periodoEPresenze();
    bool giorniLavorati();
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
bool Sequenza::copiaAnagrafica() {
    copia(busta_, bu::BU_QUALIFICA, anagrafica_, dip::DIP_QUALIFICA);
    copia(busta_, bu::BU_CODICE_1455, anagrafica_, dip::DIP_CODICE_331);
    impostaByte(busta_, bu::BU_STATO_RAPPORTO, posizione_);
    copia(busta_, bu::BU_DATA_ASSUNZIONE, anagrafica_, dip::DIP_DATA_ASSUNZIONE);
    copia(busta_, bu::BU_SENZA_MINIMALE, anagrafica_, dip::DIP_FLAG_1874);
    copia(busta_, bu::BU_SETTORE, anagrafica_, dip::DIP_SETTORE);
    if (!fai(P::RegistraEntiBilateraliBusta)) return false;
    copia(busta_, bu::BU_CODICE_FONDO, anagrafica_, dip::DIP_CODICE_FONDO);
    copia(busta_, bu::BU_SOTTOCODICE_FONDO, anagrafica_, dip::DIP_SOTTOCODICE_FONDO);
    copia(busta_, bu::BU_CONTRATTO, anagrafica_, dip::DIP_CONTRATTO);
    copia(busta_, bu::BU_LIVELLO_QUALIFICA, anagrafica_, dip::DIP_LIVELLO_QUALIFICA);
    copia(busta_, bu::BU_PROGRESSIVO_LIVELLO, anagrafica_, dip::DIP_PROGRESSIVO_LIVELLO);
    copia(busta_, bu::BU_LIVELLO, anagrafica_, dip::DIP_LIVELLO);
    if (a_.altriDati != nullptr)
        copia(a_.altriDati, ab::AB_CATEGORIA, anagrafica_, dip::DIP_CATEGORIA);
    if (!fai(P::CopiaCampiAnagraficaAltriDati)) return false;
    return fai(P::LivelloContrattoBusta);
}

// Steps 5 and 6: the attendance sheet and the paid period.
Esito Sequenza::periodoEPresenze() {
    if (presenze_ && posizione_ == '5' && principale_) {
        presenze_ = false;
        impostaByte(busta_, bu::BU_CONGUAGLIO_CESSAZIONE, ' ');
        impostaByte(busta_, bu::BU_CONGUAGLIO_FISCALE, ' ');
        if (!fai(P::ControllaFineRapportoDaPresenze)) return {false, 1};
    }
    if (genere_ == 'A') presenze_ = false;
    int r = 0;
    if (!presenze_) {
        if (!fai(P::DataFinePeriodoEBustaPrecedente)) return {false, 1};
        return AVANTI;
    }
    if (posizione_ == '7') {
        if (!fai(P::DataFinePeriodoEBustaPrecedente)) return {false, 1};
        pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, 0);
        return AVANTI;
    }
    if (posizioneTra("42")) impostaByte(busta_, bu::BU_STATO_RAPPORTO, posizione_);
    if (ctx_->datiBusta.segnoPeriodoRetribuito == ' ') {
        if (!chiedi(P::ChiediPeriodoRetribuito, r)) return {false, 1};
        if (r == 1) return {false, 1};
    }
    impostaByte(busta_, bu::BU_LETTERA_EVENTO, ctx_->datiBusta.segnoPeriodoRetribuito);
    std::memcpy(pds::posto(busta_, bu::BU_DATA_EVENTO), ctx_->datiBusta.inizioPeriodoRetribuito, 4);
    std::memcpy(pds::posto(busta_, bu::BU_DATA_EVENTO_2), ctx_->datiBusta.finePeriodoRetribuito, 4);
    if (!fai(P::PeriodoBustaGiaImpostato, 0)) return {false, 1};
    if (!chiedi(P::GestionePresenzeBusta, r)) return {false, 1};
    if (r == 0) return {false, 1};
    if (r == -99) return {false, -99};
    if (!posizioneTra("24") && !fai(P::ValorizzaCausaliPresenze)) return {false, 1};
    return AVANTI;
}

// Step 16: the working days without the attendance sheet.
bool Sequenza::giorniLavorati() {
    if (presenze_) return true;
    const bool calendario = !immissione_ && (pds::data(busta_, bu::BU_DATA_CESSAZIONE) != 0 ||
                                             byteDi(busta_, bu::BU_MALATTIA) == 'S' ||
                                             byteDi(busta_, bu::BU_INFORTUNIO) == 'S');
    if (calendario) return fai(P::CalcolaGiorniLavoratiCalendario);
    if (immissione_ &&
        (!fai(P::ControllaEventiPeriodiciAperti, 0) || !fai(P::ControllaEventiPeriodiciAperti, 1)))
        return false;
    if (posizioneTra("427")) {
        pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, 0);
        return true;
    }
    return fai(P::CalcolaGiorniLavoratiBusta);
}

// Step 29: additional pays, valuation, family allowance, accruals, contributions and tax.
Esito Sequenza::ramoCompleto() {
    constexpr Esito FERMO{false, 1};
    if (!fai(P::CalcolaPagaGiornalieraTFR) || !fai(P::TipiBusteAggiuntiveMese)) return FERMO;
    if (byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') ctx_->cessazioneConPresenze = 1;
    // The additional pays answer MENSILITA_NON_DISPONIBILE when the payslip needs a routine that
    // is not there yet: the payslip is not computed.
    int mensilita = 0;
    if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, mensilita, 1) ||
        mensilita == MENSILITA_NON_DISPONIBILE)
        return FERMO;
    if (!posizioneTra("427") && !fai(P::ValorizzaCausaliAddizionali)) return FERMO;
    if (genere_ == 'B' && !fai(P::AggiornaRigheASTFR)) return FERMO;
    if (dip1_) {
        int aggiornata = 0;
        const bool malattia = byteDi(busta_, bu::BU_MALATTIA) == 'S';
        const bool infortunio = byteDi(busta_, bu::BU_INFORTUNIO) == 'S';
        if ((malattia || infortunio) && !chiedi(P::IsBustaAggiornata, aggiornata)) return FERMO;
        if (malattia && aggiornata == 0) {
            if (!fai(P::IntegrazioneMalattia)) return FERMO;
            if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0 &&
                !completo(P::CalcolaDifferenzaMalattiaCassaEdile))
                return FERMO;
        }
        if (infortunio && aggiornata == 0 && !fai(P::ProspettiMalattiaInfortunio)) return FERMO;
    }
    if (!fai(P::AzzeraRigheContributoCassaEdile) || !fai(P::AzzeraRigheAssegniFamiliari) ||
        !completo(P::CalcolaCausaliBusta, 0))
        return FERMO;
    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    if (genere_ == 'A' && std::strchr("TQDS", opzione) != nullptr && opzione != '\0')
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});
    const int tipoConguaglio = ctx_->tipoConguaglio;
    if (genere_ == 'B') {
        if (!completo(P::CalcolaAssegniNucleoFamiliare)) return FERMO;
    } else if (opzione == 'N' &&
               (tipoConguaglio == 2 || tipoConguaglio == 4 || tipoConguaglio == 1)) {
        // A negative answer: the earlier periods need what is not there yet (told).
        int precedenti = 0;
        int arretrati = 0;
        if (!chiedi(P::AssegniPeriodiPrecedentiDaBusAnfp, precedenti) || precedenti < 0 ||
            !chiedi(P::CalcolaArretratiAssegniFamiliari, arretrati) || arretrati < 0)
            return FERMO;
    }
    if (genere_ == 'B' || opzione == 'N') {
        if (!fai(P::MaturazioneFeriePermessi)) return FERMO;
    } else if (!fai(P::RiportaFeriePermessiInBusta)) {
        return FERMO;
    }
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0) {
        if (!completo(P::CalcolaContributiCassaEdile)) return FERMO;
    } else if (pds::intero(anagrafica_, dip::DIP_CASSA_EDILE) != 0) {
        int nuovo = 0;
        if (!chiedi(P::IsNuovoCalcoloContributiCassaEdile, nuovo)) return FERMO;
        if (nuovo == 1 && !fai(P::ContributiCassaEdileNuovoCalcolo)) return FERMO;
    }
    if (byteDi(anagrafica_, dip::DIP_LAVORO_DOMICILIO) == 'S' && !fai(P::CalcolaLavoroDomicilio))
        return FERMO;
    int minimale = 0;
    if (!chiedi(P::MinimaleConvenzionale, minimale, 0)) return FERMO;
    if (minimale != 0 && !fai(P::MinimaleConvenzionale, 1)) return FERMO;
    if (!completo(P::CalcolaContributiINPS) || !fai(P::AvvisoRiposoCompensativo)) return FERMO;
    if (tipoConguaglio == 0 &&
        ((genere_ == 'B' && pds::intero(busta_, bu::BU_MESE) == 12) ||
         byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') &&
        !fai(P::ImponibileAnnualeIVS, 0))
        return FERMO;
    if (!fai(P::CalcolaQuotaMensileMassima) || !completo(P::CalcolaImponibileIRPEF) ||
        !completo(P::CalcolaCausaliRitenuteAddizionali) || !fai(P::ArrotondaTotaliBusta))
        return FERMO;
    return AVANTI;
}

// Step 30: positions 2, 4, 7 and the termination of position 5.
bool Sequenza::ramoRidotto() {
    if (posizione_ == '5' && principale_) {
        if (!fai(P::GiorniNonMaturatiMese) || !fai(P::EliminaRigheRICODE)) return false;
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});
        return completo(P::CalcolaImponibileIRPEF) &&
               completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
    }
    if (!completo(P::ImponibileFondoSolidarietaRapporti)) return false;
    if (posizione_ == '2') {
        // A further payslip of a month whose earlier payslips carry a gross pay leaves the
        // assistance fund to them.
        if (pds::intero(busta_, bu::BU_NUMERO) > 0) {
            int conImponibile = 0;
            if (!chiedi(P::EsisteBustaConImponibile, conImponibile)) return false;
            if (conImponibile != 0) {
                sbAzzeraCampiNuovoConguaglioSospesi(ctx_);
                if (byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C')
                    pds::setIntero(ctx_->datiNuovoConguaglio, ab::AB_CHIAVE_TCOASS,
                                   pds::intero(anagrafica_, dip::DIP_FONDO_ASSISTENZA));
            }
        }
        if (!completo(P::CalcoloPosizione2AltreAziende)) return false;
    }
    if (!fai(P::GiorniNonMaturatiMese)) return false;
    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    if (posizione_ == '4') {
        if (!fai(genere_ == 'B' || opzione == 'N' ? P::MaturazioneFeriePermessi
                                                  : P::RiportaFeriePermessiInBusta))
            return false;
    }
    if (!fai(P::ConguaglioFiscaleBusta)) return false;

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
    int pagata = 1;
    if (!chiedi(P::CalcolaMensilitaAggiuntiveBusta, pagata, 1) ||
        pagata == MENSILITA_NON_DISPONIBILE)
        return false;
    if (pagata != 0) return true;
    return fai(P::AzzeraImponibiliMensilitaAggiuntive) && completo(P::CalcolaCausaliBusta, 0) &&
           completo(P::CalcolaContributiINPS) && completo(P::CalcolaImponibileIRPEF) &&
           completo(P::CalcolaCausaliRitenuteAddizionali) && fai(P::ArrotondaTotaliBusta);
}

int Sequenza::esegui() {
    constexpr int FERMO = 1;
    int r = 0;
    if (!chiedi(P::ImpostaPeriodoBusta, r) || r != 0) return FERMO;
    if (immissione_ || dip1_) {
        if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return FERMO;
        if (!chiedi(P::ImpostaCassaEdileBusta, r) || r == 1) return FERMO;
        if (!chiedi(P::ControllaFondoNegri, r) || r == 1) return FERMO;
    }
    if (!chiedi(P::AvvisoCompensazioneAssistenzaFiscale, r) || r != 0) return FERMO;
    if (!fai(P::CaricaTabelleBase)) return FERMO;
    if (const Esito e = periodoEPresenze(); !e.avanti) return e.risposta;

    if (!fai(P::AddizionaleComunaleBusta)) return FERMO;
    // The documentation check's answer is not used, unless a routine it needs is missing.
    if (!chiedi(P::ChiediDocumentazioneAssegniFamiliari, r) ||
        r == DOCUMENTAZIONE_NON_DISPONIBILE || !fai(P::CaricaDatiContrattoBusta))
        return FERMO;

    if (!presenze_) {
        if (posizioneTra("24")) {
            if (!chiedi(P::ChiediPeriodoRetribuito, r) || r == 1) return FERMO;
            if (!fai(P::PeriodoBustaGiaImpostato, 0)) return FERMO;
        }
        if (genere_ == 'B') pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, giorniMeseBusta());
    }
    if (!copiaAnagrafica()) return FERMO;
    if (!fai(P::FigureContributiveBusta)) return FERMO;
    const char* nuovoConguaglio = ctx_->datiNuovoConguaglio;
    if (pds::inizia(nuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE, "82") &&
        pds::dec(busta_, bu::BU_PERCENTUALE_QUALIFICA) == core::Dec::daIntero(50) &&
        !fai(P::ContribuzioneQualifica82))
        return FERMO;
    if (!fai(P::QuotaMetaDifferenzaDal2013)) return FERMO;
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA, core::Dec{});
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE, core::Dec{});
    int esonero = 1;
    // A negative answer: the fund's rates could not be set (the step said why).
    if (!chiedi(P::FondoSolidarietaBusta, esonero) || esonero < 0) return FERMO;
    // A negative answer is a payslip of the exemption's period that cannot be computed yet.
    if (!chiedi(P::Esonero2022RequisitoOccupazionale, r, esonero) || r < 0) return FERMO;
    if (!giorniLavorati()) return FERMO;

    impostaByte(busta_, bu::BU_FLAG_CALCOLO, 'S');
    impostaByte(busta_, bu::BU_AGGIORNA_SCHEDA, 'N');
    impostaByte(busta_, bu::BU_225, 'N');
    const bool cantieri = GestioneCantieri_fnIsGestioneAttivataW32(valoriModulo().annoBusta) != 0;
    if (pds::intero(ctx_->recordDitta, dt::DT_CENTRI_DI_COSTO) != 0 && ctx_->modoCalcolo == 0 &&
        pds::intero(busta_, bu::BU_CENTRO_COSTO) == 0 &&
        pds::intero(busta_, bu::BU_SOTTOCENTRO_COSTO) == 0 && !cantieri) {
        copia(busta_, bu::BU_CENTRO_COSTO, anagrafica_, dip::DIP_CENTRO_COSTO);
        copia(busta_, bu::BU_SOTTOCENTRO_COSTO, anagrafica_, dip::DIP_SEDE_LAVORO);
    }
    copia(busta_, bu::BU_NUMERO_FAMILIARI, anagrafica_, dip::DIP_NUMERO_FAMILIARI);
    if (!fai(P::AzzeraBustaMeseAssunzione)) return FERMO;

    // The reduction stops the calculation when a routine it needs is missing (answer 1).
    int riduzioneCig = 0;
    if ((fnMeseParzialeMaturazione(ctx_, 'F') == 1 || fnMeseParzialeMaturazione(ctx_, 'P') == 1) &&
        (!chiedi(P::MaturazioneFeriePermessiDuranteCig, riduzioneCig, 1) || riduzioneCig != 0))
        return FERMO;
    if (!fai(P::MaturazioneFeriePermessiFeper)) return FERMO;
    // The preparation's other answers leave the calculation going; a row builder that stopped
    // has shown why, and the payslip is not calculated on half its rows.
    int preparazione = 0;
    if (!chiedi(P::PreparaCausaliBusta, preparazione) || preparazione == PREPARAZIONE_FERMATA)
        return FERMO;
    if ((dip23_ || dip1_) && !fai(P::MesiMaturazioneDaTabco)) return FERMO;
    if (presenze_) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const char* riga = ctx_->righeCausali[n];
            if (leggiParola(riga, rcb::RCB_CODICE) == 0) break;
            const char* p = pds::posto(riga, rcb::RCB_PERSONALIZZAZIONE);
            if (std::memcmp(p, "MCAREN", 6) == 0 || std::memcmp(p, "CARRIM", 6) == 0) {
                if (!fai(P::ValorizzaCausaliPresenze)) return FERMO;
                break;
            }
        }
    }
    if (!fai(P::SottraiRigheASSING)) return FERMO;
    int scatto = 0;
    if (!chiedi(P::OpzioneScattoDaContratto, scatto)) return FERMO;
    copia(busta_, bu::BU_NUMERO_SCATTI, anagrafica_, dip::DIP_SCATTI);
    copia(busta_, bu::BU_DATA_SCATTO, anagrafica_, dip::DIP_DATA_SCATTO);
    const int dataScatto = pds::data(anagrafica_, dip::DIP_DATA_SCATTO);
    const bool scattoNelMese =
        dataScatto != 0 && fnDataInAnnoMese(pds::posto(anagrafica_, dip::DIP_DATA_SCATTO),
                                            ctx_->annoRiferimento, ctx_->meseRiferimento) != 0;
    if ((scattoNelMese || scatto == 1) && byteDi(anagrafica_, dip::DIP_OPZIONE_SCATTI) != '0' &&
        !fai(P::AggiornaScattoAnzianita,
             dataScatto != 0 ? core::dataDaNumero(dataScatto).anno : ctx_->annoRiferimento))
        return FERMO;
    if (!completo(P::CalcolaElementiFissiGiorniLavorati) ||
        !fai(P::ValorizzaCausaliRetribuzioneParziale))
        return FERMO;

    const char cassaEdile = byteDi(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if (cassaEdile == 'S' || cassaEdile == 'C')
        return fai(P::AzzeraCampiCassaEdileBusta) ? 0 : FERMO;

    const char opzione = byteDi(busta_, bu::BU_SOTTOGENERE);
    bool ridotto = (posizioneTra("427") || (posizione_ == '5' && principale_)) &&
                   (genere_ == 'B' || (genere_ == 'A' && opzione == 'N'));
    if (ridotto) ridotto = fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) == 0;
    if (ridotto) {
        if (!ramoRidotto()) return FERMO;
    } else if (const Esito e = ramoCompleto(); !e.avanti) {
        return e.risposta;
    }

    if (!fai(P::ValorizzaCausaleSgrmar) || !fai(P::TotaliCausaliSospese)) return FERMO;
    ctx_->cessazioneConPresenze =
        byteDi(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && ctx_->gestionePresenze != 0 ? 1 : 0;
    if (!completo(P::AggiornaAssenzeERicalcola) || !fai(P::ControlloMassimaleL335)) return FERMO;
    if (presenze_) {
        // The split month's builder answers non-zero only when it stopped (it told why).
        if (genere_ == 'B' && posizione_ == '5' && !principale_ &&
            !completo(P::GeneraCausaliDaFoglioPresenze, 0))
            return FERMO;
        int periodici = 0;
        if (!fai(P::ControllaEventiPeriodiciAperti, 0) ||
            !fai(P::ControllaEventiPeriodiciAperti, 1) ||
            !chiedi(P::CaricaEventiPeriodiciMese, periodici) || periodici == EVENTI_NON_DISPONIBILE)
            return FERMO;
        if (principale_ && !completo(P::GeneraCausaliDaFoglioPresenze, 0)) return FERMO;
    }
    if (posizione_ == '5' && principale_ && byteDi(busta_, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
        !fai(P::InserisciCausaleRICODE))
        return FERMO;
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
        pds::setIntero(altriDati, ab::AB_CODICE_961, pds::intero(anagrafica, dip::DIP_CODICE_2006));
    ArgomentiPasso a;
    a.altriDati = altriDati;
    int r = 0;
    if (!fnEseguiPassoNuovaBusta(PassoNuovaBusta::AllineaFlagBustaDipendente, ctx, a, r)) return 1;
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
    return sequenza.esegui();
}

}  // namespace kal::payslip
