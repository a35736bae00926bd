#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/cig/eventi_cig_denuncia.hpp"
#include "filing_engine/cig/liste_eventi_cig.hpp"
#include "filing_engine/declarants/collaboratori_sub.hpp"
#include "filing_engine/declarants/denuncia_enpals.hpp"
#include "filing_engine/declarants/dettagli_enpals.hpp"
#include "filing_engine/declarants/lavoratori_dma.hpp"
#include "filing_engine/employees/azienda_dma.hpp"
#include "filing_engine/employees/importi_assoggettati_tele_p.hpp"
#include "filing_engine/employees/tele_rv_temporaneo.hpp"
#include "filing_engine/posting/copia_buste.hpp"
#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"
#include "filing_engine/reliefs/requisito_occupazionale_settore.hpp"
#include "filing_engine/tfr_funds/archivio_mtele402.hpp"
#include "filing_engine/tfr_funds/lista_tabelle_solidarieta.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/atele.hpp"
#include "filing_engine/archives/cancellazioni.hpp"
#include "filing_engine/archives/ced.hpp"
#include "filing_engine/archives/indici.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/nome_mese.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/company_items/passo_posizioni.hpp"
#include "filing_engine/company_items/verifica_cessazione_azienda.hpp"
#include "filing_engine/declarants/apri_atele.hpp"
#include "filing_engine/driver/ciclo_persone.hpp"
#include "filing_engine/driver/impostazioni_sezioni.hpp"
#include "filing_engine/driver/sezione_ex_dmag.hpp"
#include "filing_engine/driver/sezione_percipienti.hpp"
#include "filing_engine/employees/scansioni_date_causali.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/exemptions/esoneri_finalizzazione.hpp"
#include "filing_engine/posting/marca_r668.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/run/esito_calcolo.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/run/periodo_calcolo.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int OPERAZIONE_DITTA_SELEZIONATA = 2;
constexpr int STILE_INFORMAZIONE = 12;
constexpr int STILE_DOMANDA = 140;

// The labour-area company record: the two parts of the company name.
namespace ld = pds::lavditte;
constexpr int LUNGHEZZA_NOME_AZIENDA = 66;

constexpr int SEZIONE_DIPENDENTI = 1;

// Record buffers of the readers: large enough for any catalogued record.
using BufferRecord = std::vector<char>;
BufferRecord bufferRecord() {
    return BufferRecord(pds::MAX_LUNGHEZZA_RECORD, 0);
}

std::string_view primoNome(const BufferRecord& lavditte) {
    return pds::testo(lavditte.data(), ld::LD_RAGIONE_SOCIALE);
}

// The company name of the messages: both name parts joined into 66 characters, right-trimmed.
std::string nomeAzienda(const BufferRecord& lavditte) {
    std::string nome(LUNGHEZZA_NOME_AZIENDA, ' ');
    base::FieldCat(pds::posto(lavditte.data(), ld::LD_RAGIONE_SOCIALE),
                   ld::LD_RAGIONE_SOCIALE.lunghezza,
                   pds::posto(lavditte.data(), ld::LD_RAGIONE_SOCIALE_2),
                   ld::LD_RAGIONE_SOCIALE_2.lunghezza, nome.data(), LUNGHEZZA_NOME_AZIENDA);
    nome.erase(nome.find_last_not_of(' ') + 1);
    return nome;
}

void mostra(uint32_t finestra, const std::string& testo) {
    sbMostraProgresso(finestra, testo);
}

// The question before a declaration of the period is replaced; true when the user goes on.
bool confermaSovrascrittura(const char* parametri, int azienda, const std::string& nome) {
    const std::string mese = nomeMese(meseParametri(parametri));
    const int anno = annoParametri(parametri);
    std::string testo =
        filtroPosizioneImpostato(parametri)
            ? fmt::format(
                  "Per l'azienda [{:04d}] [{}], periodo {}/{}, matricola {:10.10}, \xe8 "
                  "gi\xe0 presente una denuncia Uniemens.",
                  azienda, nome, mese, anno, filtroPosizione(parametri))
            : fmt::format(
                  "Per l'azienda [{:04d}] [{}], periodo {}/{}, \xe8 gi\xe0 presente una "
                  "denuncia Uniemens.",
                  azienda, nome, mese, anno);
    testo += "\nSi vuole proseguire?";
    return base::KalMessaggio(0, 0, 0, STILE_DOMANDA, testo.c_str()) == 0;
}

// Whether, since the company's run began, the storage refused a write in a way that every later
// write shares (a full disk, a read-only or forbidden folder).
bool archiviRifiutanoScritture(long guastiInizio) {
    return isam::guastiArchivi() != guastiInizio &&
           fnGuastoFermaCalcolo(isam::ultimoGuastoArchivi());
}

// The run's outcome for a failure of the storage: the record manager's error number.
int esitoGuasto() {
    const int errore = isam::ultimoGuastoArchivi();
    return errore != 0 ? errore : isam::EDISCO;
}

// One person section of a company: employees (1) in the payroll area, collaborators (2) in the
// collaborators' area.
void calcolaSezionePersone(char* parametri, int sezione, int azienda, uint32_t finestra,
                           int mascheraModuli, long guastiInizio, EsitoCalcolo& esito) {
    if (fnCancellaAteleCalcolati(parametri, sezione, 2) != 0) return;
    const char* area = sezione == SEZIONE_DIPENDENTI ? "pag" : "sub";
    if (fnCambiaCartellaAzienda(azienda, area) != 0) {
        // A company without an employees' payroll still declares its collaborators' payroll.
        if (sezione == SEZIONE_DIPENDENTI) {
            fnCalcoloCollaboratoriArchivioSub(parametri, nullptr, finestra, mascheraModuli);
            sbAggiornaTotaliAteleCollaboratori(parametri, nullptr);
        }
        return;
    }
    BufferRecord ditta = bufferRecord();
    if (fnLeggiAziendaArea(azienda, ditta.data(), area, "ditte", 1) != 0) return;
    mostra(finestra, sezione == SEZIONE_DIPENDENTI ? "Calcolo dipendenti ...| |"
                                                   : "Calcolo collaboratori ...| |");
    if (sezione == SEZIONE_DIPENDENTI) {
        // The month's CIG events that the declaration carries; a payslip entered after the base
        // payslip stops the employees' declaration of the company.
        fnImpostaFlagDenunciaEventiCig(ditta.data(), annoParametri(parametri),
                                       meseParametri(parametri));
        if (fnVerificaBusteDopoBustaBase(ditta.data(), annoParametri(parametri),
                                         meseParametri(parametri), ultimoMeseParametri(parametri),
                                         1) != 0)
            return;
        // The company records of the payroll positions; the lavditte record that the writer
        // reads goes into a buffer of its own, so that the payroll company record stays intact.
        BufferRecord lavditte = bufferRecord();
        if (esito.registra(fnScriviAteleDaPosizioniINPS(parametri, lavditte.data(),
                                                        "/usr/pag/base/inps", 0)) != 0)
            return;
    } else {
        // The collaborators' company record of the month.
        BufferRecord lavditte = bufferRecord();
        if (esito.registra(fnApriAtele(parametri, lavditte.data())) != 0) return;
    }
    if (esito.registra(fnVerificaPersonalizzazioneCed(parametri, 1)) != 0) return;
    StatoCalcolo& stato = statoCalcolo();
    stato.anniFinestraCig =
        sezione == SEZIONE_DIPENDENTI ? fnAnniFinestraCig(parametri, ditta.data()) : 1;
    stato.fineRapportoTutti = false;
    // The employees' hiring exemptions are queued worker by worker and settled for the company.
    if (sezione == SEZIONE_DIPENDENTI) {
        // Whether every worker of a company that ends its activity ends his relationship.
        sbVerificaCessazioneAzienda(parametri, ditta.data());
        fnCreaArchivioTempMtele("mtele700");
        // Payslips carrying an additional ASpI contribution, shared out after the workers.
        fnCreaCopiaBuste("bus_aspi");
        // The authorised CIG events still open, and those of the solidarity funds in December,
        // listed for the report; the events held back by the CIG items.
        sbCreaListaEventiCig();
        fnCreaArchivioTemporaneo("evcigtm2", 2048);  // whole event records
        const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
        if (periodo >= 201703) sbRiempiListaEventiCig(parametri);
        sbCreaListaEventiSolidarieta();
        if (meseParametri(parametri) == 12) sbRiempiListaEventiSolidarieta(parametri);
        sbCreaListaTabelleSolidarieta();
        // The TFR quotas of solidarity contracts, gathered worker by worker.
        fnCreaCopiaMtele402();
        // The items of sections 10124 and 10140, gathered for the whole company.
        fnCreaArchivioTempTeleRV("telrvtmp");
    }
    esito.registra(fnCalcolaDenunceIndividuali(parametri, ditta.data(), sezione, nullptr, finestra,
                                               mascheraModuli));
    if (archiviRifiutanoScritture(guastiInizio)) return;
    if (sezione == SEZIONE_DIPENDENTI) {
        if (annoParametri(parametri) <= 2021)
            fnVerificaRequisitoOccupazionaleSettore(parametri, ditta.data());
        fnSegnalaCigAnticipataNonRiportata(parametri);
        fnCalcoloCollaboratoriArchivioSub(parametri, ditta.data(), finestra, mascheraModuli);
        sbFinalizzaEsoneriAssunzione(parametri, ditta.data());
        sbRiportaVociTeleRVTemp(parametri);
        sbRipartisciImportiAspi("bus_aspi", parametri);
        sbSvuotaArchivioTemp("bus_aspi");
        sbSvuotaArchivioTemp("amsoctmp");
        sbSvuotaArchivioTemp("amsocsoltmp");
        // The company's own declaration over its workers' records.
        esito.registra(
            fnCalcolaDenunciaAziendale(parametri, ditta.data(), mascheraModuli, finestra));
        sbSvuotaArchivioTemp("mtele700");
        sbSvuotaArchivioTemp("mtele402");
        sbSvuotaArchivioTemp("telrvtmp");
        // The workers of the R668 reduction take its contribution type.
        sbMarcaRecordR668(parametri);
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    // The company panel records that the section's declaration of the month was computed: only
    // when every step of the company went well and no archive failed to be read or written.
    if (esito.esito() != 0 || isam::guastiArchivi() != guastiInizio) return;
    esito.registra(labor::files::fnPannelloAzienda_ScriviDataCalcoloW32(
        sezione == SEZIONE_DIPENDENTI ? "A" : "B", azienda, anno, mese, mese));
}

// The run's company selections: the second one only goes to the public-sector workers.
struct SelezioniDitte {
    int numeroDitte = 0;
    int numeroDitte2 = 0;
    const char* pathListaDitte2 = nullptr;
};

// The sender check of the other declarant kinds goes to the run log only when the run has no
// person section (whose own check has then not run).
int flagVerificaCed(const ImpostazioniSezioni& imp) {
    return imp.sezioniPersone.empty() ? 1 : 0;
}

// The public-sector (ex-INPDAP) declaration of a company that has its dmaditte record; a company
// without a labour-area folder or without the record is left silently.
void calcolaSezioneExInpdap(char* parametri, int azienda, const char* unica,
                            const ImpostazioniSezioni& imp, const SelezioniDitte& selezioni,
                            uint32_t finestra, EsitoCalcolo& esito) {
    if (fnCambiaCartellaAzienda(azienda, "lav") != 0) return;
    BufferRecord dmaditte = bufferRecord();
    if (fnLeggiAziendaDma(azienda, dmaditte.data(), pds::MAX_LUNGHEZZA_RECORD, 0) != 0) return;
    mostra(finestra, "Calcolo dipendenti ex INPDAP (DMA) ...| |");
    const int anno = annoParametri(parametri);
    if (esito.registra(fnVerificaBusteDopoBustaBase(dmaditte.data(), anno, meseParametri(parametri),
                                                    ultimoMeseParametri(parametri), 4)) != 0)
        return;
    if (esito.registra(fnVerificaPersonalizzazioneCed(parametri, flagVerificaCed(imp))) != 0)
        return;
    if (esito.registra(fnScriviRecordAteleDma(parametri, unica, dmaditte.data(), 2)) != 0) return;
    sbCalcoloDipendentiDma(parametri, unica, dmaditte.data(), selezioni.numeroDitte,
                           selezioni.numeroDitte2, selezioni.pathListaDitte2, finestra);
    esito.registra(fnScriviRecordAteleDma(parametri, unica, dmaditte.data(), 3));
}

// The entertainment (ex-ENPALS) declaration, up to 2014: the employees' positions of the payroll
// area, then the collaborators'; an area where the company has no folder or no company record is
// left silently.
void calcolaSezioneExEnpals(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                            uint32_t finestra, EsitoCalcolo& esito) {
    if (annoParametri(parametri) > 2014) return;
    constexpr const char* aree[] = {"pag", "sub"};
    for (int area = 1; area <= 2; ++area) {
        const char* nomeArea = aree[area - 1];
        if (fnCambiaCartellaAzienda(azienda, nomeArea) != 0) continue;
        BufferRecord ditta = bufferRecord();
        if (fnLeggiAziendaArea(azienda, ditta.data(), nomeArea, "ditte", 0) != 0) continue;
        mostra(finestra, "Calcolo lavoratori ex ENPALS ...| |");
        const std::string posizioni = fmt::format("/usr/{}/base/posent", nomeArea);
        if (esito.registra(
                fnAggiornaAteleEnpals(parametri, ditta.data(), posizioni.c_str(), area)) != 0)
            continue;
        if (esito.registra(fnVerificaPersonalizzazioneCed(parametri, flagVerificaCed(imp))) != 0)
            continue;
        sbMensilizzazioneEnpalsAzienda(parametri, ditta.data(), area, finestra);
    }
}

// The report's notice of a company whose computation did not complete: the declaration archives
// of the period hold part of a run, and the run marker stays until a computation completes.
void segnalaCalcoloIncompleto(int azienda, const std::string& nome, int anno, int mese,
                              int esitoAzienda, long guasti) {
    std::string testo = fmt::format(
        "Per l'azienda [{:04d}] [{}], periodo {}/{}, il calcolo della denuncia Uniemens "
        "non \xe8 stato completato",
        azienda, nome, nomeMese(mese), anno);
    if (guasti > 0)
        testo += fmt::format(": {} errori di lettura o scrittura degli archivi, l'ultimo <{}> {}",
                             guasti, isam::ultimoGuastoArchivi(),
                             core::utf8ACp1252(isam::testoErrore(isam::ultimoGuastoArchivi())));
    else
        testo += fmt::format(" (errore {})", esitoAzienda);
    testo += ".\nLa denuncia del periodo non \xe8 valida: ripetere il calcolo.";
    fnScriviMessaggioReport(azienda, testo.c_str());
    base::errdisp(0, testo.c_str());
}

// The report's notice of a company not computed because an archive could not be read or
// written before its computation began (the company's records, the keys of its archives).
void segnalaGuastoPrimaDelCalcolo(int azienda, const std::string& nome, EsitoCalcolo& esito) {
    const int errore = esitoGuasto();
    const std::string testo = fmt::format(
        "Per l'azienda [{:04d}]{} la lettura o la scrittura degli archivi \xe8 fallita (errore "
        "<{}> {}): calcolo non eseguito.",
        azienda, nome.empty() ? std::string() : fmt::format(" [{}]", nome), errore,
        core::utf8ACp1252(isam::testoErrore(errore)));
    fnScriviMessaggioReport(azienda, testo.c_str());
    base::errdisp(0, testo.c_str());
    esito.registra(errore);
}

void calcolaAziendaBloccata(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                            const SelezioniDitte& selezioni, uint32_t finestra, int mascheraModuli,
                            BufferRecord& unica, BufferRecord& lavditte, long guastiAzienda,
                            EsitoCalcolo& esito);

void calcolaAzienda(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                    const SelezioniDitte& selezioni, uint32_t finestra, int mascheraModuli,
                    EsitoCalcolo& esito) {
    sbImpostaAziendaParametri(parametri, azienda);
    BufferRecord unica = bufferRecord(), lavditte = bufferRecord();
    // A failure of the storage anywhere in the company's run fails it, also in the steps that
    // pass over an archive they cannot read.
    const long guastiAzienda = isam::guastiArchivi();
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0 ||
        fnLeggiAziendaArea(azienda, lavditte.data(), "lav", "lavditte", 1) != 0) {
        if (isam::guastiArchivi() != guastiAzienda)
            segnalaGuastoPrimaDelCalcolo(azienda, "", esito);
        return;
    }
    StatoCalcolo& stato = statoCalcolo();
    labor::svc4::fnSettaGestioneEuro_LireW32(azienda, annoParametri(parametri),
                                             &stato.gestioneEuro);
    const std::string nome = nomeAzienda(lavditte);
    // One computation of a company at a time, in any process: a second one is refused at once.
    const isam::BloccoAzienda blocco(azienda, true);
    if (blocco.esito() == isam::BloccoAzienda::Esito::Occupato ||
        blocco.esito() == isam::BloccoAzienda::Esito::Errore) {
        const std::string testo =
            blocco.esito() == isam::BloccoAzienda::Esito::Occupato
                ? fmt::format(
                      "Per l'azienda [{:04d}] [{}] \xe8 in corso un altro calcolo o "
                      "un invio telematico della denuncia Uniemens: calcolo non "
                      "eseguito.",
                      azienda, nome)
                : fmt::format(
                      "Per l'azienda [{:04d}] [{}] non \xe8 possibile riservare gli "
                      "archivi della denuncia Uniemens: calcolo non eseguito.",
                      azienda, nome);
        fnScriviMessaggioReport(azienda, testo.c_str());
        base::errdisp(0, testo.c_str());
        esito.registra(isam::EFLOCKED);
        return;
    }
    calcolaAziendaBloccata(parametri, azienda, imp, selezioni, finestra, mascheraModuli, unica,
                           lavditte, guastiAzienda, esito);
}

// The computation of a company whose lock the run holds.
void calcolaAziendaBloccata(char* parametri, int azienda, const ImpostazioniSezioni& imp,
                            const SelezioniDitte& selezioni, uint32_t finestra, int mascheraModuli,
                            BufferRecord& unica, BufferRecord& lavditte, long guastiAzienda,
                            EsitoCalcolo& esitoRun) {
    StatoCalcolo& stato = statoCalcolo();
    const std::string nome = nomeAzienda(lavditte);
    if (fnVerificaIndiciArchiviTele(azienda) < 0) {
        const std::string testo = fmt::format(
            "Per l'azienda [{:04d}] [{}], sono stati riscontrati alcuni archivi con indici "
            "errati.\nEffettuare la ricostruzione archivi dai lavori di servizio.",
            azienda, nome);
        base::KalMessaggio(0, 0, 0, STILE_INFORMAZIONE, testo.c_str());
        esitoRun.registra(isam::EINDICE);
        return;
    }
    if (fnEsisteDenunciaPeriodo(parametri) != 0 &&
        !confermaSovrascrittura(parametri, azienda, nome))
        return;
    if (isam::guastiArchivi() != guastiAzienda) {
        segnalaGuastoPrimaDelCalcolo(azienda, nome, esitoRun);
        return;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    // The run marker goes on disk before the first archive of the period changes; it stays when
    // the run does not complete, so that the file run refuses the company until one completes.
    isam::GuastoMarca guastoMarca;
    if (!isam::scriviMarcaCalcoloIncompleto(azienda, anno, mese, &guastoMarca)) {
        const std::string testo = fmt::format(
            "Per l'azienda [{:04d}] [{}] non \xe8 possibile scrivere nella cartella degli "
            "archivi Uniemens (errore <{}> {}: {}): calcolo non eseguito.",
            azienda, nome, guastoMarca.errore,
            core::utf8ACp1252(isam::testoErrore(guastoMarca.errore)),
            core::utf8ACp1252(guastoMarca.testo));
        fnScriviMessaggioReport(azienda, testo.c_str());
        base::errdisp(0, testo.c_str());
        esitoRun.registra(guastoMarca.errore);
        return;
    }
    // The company's archives keep the run's writes in one transaction each, committed together
    // before the marker goes: a run cut short leaves the marker.
    isam::AmbitoCalcoloAzienda ambito(azienda);
    EsitoCalcolo esito;
    const long guastiInizio = isam::guastiArchivi();
    stato.avvisoAliquotaCigStraordinaria = true;
    stato.avvisoAliquotaCigDeroga = true;
    mostra(finestra, fmt::format("Preparazione archivi ...|Azienda [{:04d}]  [{:35.35}]||", azienda,
                                 primoNome(lavditte)));
    for (int sezione : imp.sezioniCancellate) {
        // The employees' payslip items of the month lose the dates that mean "no date".
        if (sezione == 1)
            sbRipulisciCausaliBusteMese(azienda, annoParametri(parametri),
                                        meseParametri(parametri));
        fnArchiviUniemens_Cancellazione(parametri, sezione, finestra, 1, 1, nullptr);
    }
    for (int sezione : imp.sezioniPersone) {
        if (archiviRifiutanoScritture(guastiInizio)) break;
        calcolaSezionePersone(parametri, sezione, azienda, finestra, mascheraModuli, guastiInizio,
                              esito);
    }
    if (!archiviRifiutanoScritture(guastiInizio))
        sbCalcolaSezionePercipienti(parametri, azienda, imp, finestra, esito);
    if (imp.exInpdap && !archiviRifiutanoScritture(guastiInizio))
        calcolaSezioneExInpdap(parametri, azienda, unica.data(), imp, selezioni, finestra, esito);
    if (imp.exEnpals && !archiviRifiutanoScritture(guastiInizio))
        calcolaSezioneExEnpals(parametri, azienda, imp, finestra, esito);
    if (imp.exDmag && !archiviRifiutanoScritture(guastiInizio))
        calcolaSezioneExDmag(parametri, azienda, flagVerificaCed(imp), finestra, esito);
    // The position step's result is not recorded.
    if (!archiviRifiutanoScritture(guastiInizio)) {
        fnCalcolaPosizioniAzienda(parametri, unica.data(), lavditte.data(),
                                  sezioneParametri(parametri), finestra);
        // The labour-registry employees it declared count in their positions' totals.
        const char lettera = sezioneParametri(parametri);
        if (lettera == 'D' || lettera == 'T')
            esito.registra(fnAggiornaPosizioniDopoRegistro(parametri));
    }
    ambito.chiudi();
    // A read or a write that failed anywhere in the company's run fails the run, even where the
    // step that met it went on (the commit included).
    const long guasti = isam::guastiArchivi() - guastiInizio;
    if (guasti != 0) esito.registra(esitoGuasto());
    esitoRun.registra(esito.esito());
    if (esito.esito() != 0) {
        segnalaCalcoloIncompleto(azienda, nome, anno, mese, esito.esito(), guasti);
        return;
    }
    if (!isam::cancellaMarcaCalcoloIncompleto(azienda, &guastoMarca)) {
        const std::string testo = fmt::format(
            "Per l'azienda [{:04d}] [{}] non \xe8 possibile cancellare il segnale di calcolo in "
            "corso (errore <{}> {}: {}): l'invio telematico resta bloccato.",
            azienda, nome, guastoMarca.errore,
            core::utf8ACp1252(isam::testoErrore(guastoMarca.errore)),
            core::utf8ACp1252(guastoMarca.testo));
        fnScriviMessaggioReport(azienda, testo.c_str());
        base::errdisp(0, testo.c_str());
        esitoRun.registra(guastoMarca.errore);
    }
}

}  // namespace

RisultatoConMessaggi fnCalcoloMensilizzazione(char* parametri, int numeroDitte,
                                              const char* pathListaDitte, int numeroDitte2,
                                              const char* pathListaDitte2,
                                              uint32_t finestraProgresso,
                                              int32_t* contatoreMessaggi,
                                              CallbackRigaReport callbackRiga, int mascheraModuli) {
    mostra(finestraProgresso, " ");
    labor::commonsvc1::KalLog_Init();
    sbAvviaReport(callbackRiga, contatoreMessaggi != nullptr ? *contatoreMessaggi : 0);
    // The run's values start afresh; the currency flag stays as the last company left it.
    StatoCalcolo& stato = statoCalcolo();
    stato = StatoCalcolo{.gestioneEuro = stato.gestioneEuro};
    VoceE07Postata = false;
    EsitoCalcolo esito;
    // A period out of range computes nothing: no archive of a month or year that cannot exist is
    // written.
    if (parametri != nullptr) {
        const std::string errore =
            fnErrorePeriodoCalcolo(annoParametri(parametri), meseParametri(parametri), 0);
        if (!errore.empty()) {
            base::errdisp(0, errore.c_str());
            esito.registra(isam::EFUORIINTERVALLO);
            parametri = nullptr;
        }
    }
    if (parametri != nullptr) {
        const ImpostazioniSezioni imp =
            fnImpostazioniSezioni(sezioneParametri(parametri), mascheraModuli);
        const SelezioniDitte selezioni{numeroDitte, numeroDitte2, pathListaDitte2};
        // The payees' tax archives stay open for the whole run and close when it ends.
        const ArchiviPercipientiRun archiviPercipienti(imp.percipienti);
        for (int i = 0; i < numeroDitte; ++i) {
            const int azienda =
                labor::svc1::fnGestDittaW32(OPERAZIONE_DITTA_SELEZIONATA, i, pathListaDitte);
            calcolaAzienda(parametri, azienda, imp, selezioni, finestraProgresso, mascheraModuli,
                           esito);
        }
    }
    labor::commonsvc1::KalLog_Show(0);
    const int contatore = fnChiudiReport();
    if (contatoreMessaggi != nullptr) *contatoreMessaggi = contatore;
    return componiRisultato(esito.esito(), contatore);
}

}  // namespace kal::filing
