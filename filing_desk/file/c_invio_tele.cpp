#include "filing_desk/file/c_invio_tele.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/carica_xml.hpp"
#include "filing_desk/core/log_applicazione.hpp"
#include "filing_desk/core/progresso_elaborazione.hpp"
#include "filing_desk/file/c_val_aut_uniem.hpp"
#include "filing_desk/file/causali_info_aggiuntive.hpp"
#include "filing_desk/file/controllo_schema_invio.hpp"
#include "filing_desk/file/regole_famiglie.hpp"
#include "filing_desk/file/regole_sezioni.hpp"
#include "filing_desk/file/riga_con_importo.hpp"
#include "filing_desk/file/selezione_azienda.hpp"
#include "filing_desk/file/selezione_lavoratori.hpp"
#include "filing_desk/file/valori_uniemens.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/tele_nd.hpp"
#include "platform/descriptors/lav/tele_rpa.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/labor/release_programma.hpp"
#include "platform/labor/svc1.hpp"
#include "platform/xml/rifinitura_file.hpp"

namespace kal::desk {

namespace {

constexpr const char* CLASSE = "cInvioTele";
// The wizard's list of the selected companies.
constexpr int LISTA_DITTE_WIZARD = 2;
// The least time a progress label stands before the element or worker being written replaces it.
constexpr auto INTERVALLO_ETICHETTA = std::chrono::milliseconds(100);
// The one year of the credit companies' recovered bases that INPS's file takes.
constexpr long ANNO_RECUPERO_BASE_CREDITO = 2015;

std::string testoCampo(const toolbox::AISRecord& record, std::string_view nome) {
    const auto* campo = record.Campo(nome);
    return campo != nullptr ? campo->Valore() : std::string();
}

// The value of a field found beforehand; empty when the layout has none.
std::string valoreDi(const toolbox::RecordField* campo) {
    return campo != nullptr ? campo->Valore() : std::string();
}

long interoDi(const toolbox::RecordField* campo) {
    return campo != nullptr ? campo->Intero() : 0;
}

long interoCampo(const toolbox::AISRecord& record, std::string_view nome) {
    const auto* campo = record.Campo(nome);
    return campo != nullptr ? campo->Intero() : 0;
}

bool impostaCampo(toolbox::AISRecord& record, std::string_view nome, std::string_view valore) {
    auto* campo = record.Campo(nome);
    return campo != nullptr && campo->ImpostaValore(valore);
}

bool impostaIntero(toolbox::AISRecord& record, std::string_view nome, long valore) {
    auto* campo = record.Campo(nome);
    return campo != nullptr && campo->ImpostaIntero(valore);
}

std::string trim(std::string testo) {
    const auto fine = testo.find_last_not_of(' ');
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

std::string oraCorrente() {
    const std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return fmt::format("{:02d}:{:02d}:{:02d}", locale.tm_hour, locale.tm_min, locale.tm_sec);
}

void messaggioErrore(const std::string& testo, const std::string& titolo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Errore;
    m.testo = testo;
    m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

void messaggioAvviso(const std::string& testo, const std::string& titolo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Avviso;
    m.testo = testo;
    m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

// The element names with a rule of their own: an element is told apart by its place in the list
// (from 1; 0 for another name), found once per section of the map.
constexpr std::array<std::string_view, 77> nomiRegoleSpeciali = {"DatiMittente",
                                                                 "TipoProcSH",
                                                                 "AnnoMeseDenuncia",
                                                                 "Composizione",
                                                                 "PercPartTimeMese",
                                                                 "PercPartTimeMeseMP",
                                                                 "TFR",
                                                                 "TFRMP",
                                                                 "GestioneANF",
                                                                 "ANFADebito",
                                                                 "ANFACredito",
                                                                 "AnnoMeseRS",
                                                                 "SceltaDest",
                                                                 "ProfiloLav",
                                                                 "SceltaQUIR",
                                                                 "FondoTesoreria",
                                                                 "SceltaTFR",
                                                                 "SceltaPrevCompl",
                                                                 "MisuraPercPrevCompl",
                                                                 "BaseCalcoloTFR",
                                                                 "ImportoPregresso",
                                                                 "AnnoMeseDal",
                                                                 "FormaGiuridica_LPPA",
                                                                 "FormaGiuridica_EA",
                                                                 "IdentMotivoUtilizzoCausale_TK",
                                                                 "TipoIdentMotivoUtilizzo_TK",
                                                                 "IdentMotivoUtilizzoCausale_CF",
                                                                 "TipoIdentMotivoUtilizzo_CF",
                                                                 "Preavviso",
                                                                 "PreavvisoMesePrecedente",
                                                                 "DalPreav",
                                                                 "AlPreav",
                                                                 "DalPreavMP",
                                                                 "AlPreavMP",
                                                                 "DataScelta",
                                                                 "DataAdesione",
                                                                 "DataEsecutivita",
                                                                 "DataAtto",
                                                                 "ConguagliCIG",
                                                                 "CIGAutorizzata",
                                                                 "TipoDichiarazione",
                                                                 "PiuDi50Dipendenti",
                                                                 "ImportoContributo",
                                                                 "RegimePost95",
                                                                 "RegimePost95MP",
                                                                 "InquadramentoLavVariaz",
                                                                 "AumRetrCIGS",
                                                                 "PrevMarinara",
                                                                 "PrevMarinaraMP",
                                                                 "ComponentiFisseRetribPM",
                                                                 "ComponentiFisseRetribPMMP",
                                                                 "ComponentiVariabiliRetribPM",
                                                                 "ComponentiVariabiliRetribPMMP",
                                                                 "ComponentiStraordRetribPM",
                                                                 "ComponentiStraordRetribPMMP",
                                                                 "PresContrattoIndAzPM",
                                                                 "PresContrattoIndAzPMMP",
                                                                 "ForzImpZero",
                                                                 "DalAtipica",
                                                                 "AlAtipica",
                                                                 "Dare",
                                                                 "Avere",
                                                                 "DataInizioExtra",
                                                                 "DataFineExtra",
                                                                 "DestinazioneTFR_Canc",
                                                                 "DataSceltaCanc",
                                                                 "DalRiscattoGas",
                                                                 "AlRiscattoGas",
                                                                 "DalU12",
                                                                 "AlU12",
                                                                 "DalU12MP",
                                                                 "AlU12MP",
                                                                 "DalSind",
                                                                 "AlSind",
                                                                 "InizioCommessa",
                                                                 "EliminaDip",
                                                                 "GestioneTFR"};

constexpr int numeroRegolaSpeciale(std::string_view nome) {
    for (std::size_t i = 0; i < nomiRegoleSpeciali.size(); ++i)
        if (nomiRegoleSpeciali[i] == nome) return static_cast<int>(i) + 1;
    return 0;
}

// The place of a name of the list, known when the code is built (a name not in it does not build).
consteval int regolaSpeciale(std::string_view nome) {
    const int numero = numeroRegolaSpeciale(nome);
    if (numero == 0) throw "nome senza regola";
    return numero;
}

// The layout of the worker record and of its pay-data record by kind.
int layoutMtele(char tipo) {
    switch (tipo) {
        case 'I':
            return 19;
        case 'E':
            return 23;
        case 'M':
            return 26;
        default:
            return 4;
    }
}

int layoutTeleR(char tipo) {
    return tipo == 'I' ? 20 : 5;
}

// The recoveries of a wage-supplement authorisation: the element of each kind of supplement and
// the item code it writes ("AD" to pay, "AC" to recover).
const std::map<std::string, std::string_view> recuperiCig = {
    {"CongCIGOADebito", "AD"}, {"CongCIGSADebito", "AD"}, {"CongCIGDADebito", "AD"},
    {"CongFSolADebito", "AD"}, {"CongCIGOAltre", "AC"},   {"CongCIGSAltre", "AC"},
    {"CongCIGDAltre", "AC"},   {"CongFSolACredito", "AC"}};
// The credit element of each kind and the family of its other recoveries.
const std::map<std::string, std::string> creditiCig = {{"CongCIGOACredito", "CongCIGOAltre"},
                                                       {"CongCIGSACredito", "CongCIGSAltre"},
                                                       {"CongCIGDACredito", "CongCIGDAltre"}};

// The element of the kind of supplement of an authorisation; empty for an unknown kind.
std::string_view elementoTipoCig(std::string_view tipo) {
    if (tipo == "1") return "CIGOrd";
    if (tipo == "2") return "CIGStraord";
    if (tipo == "3") return "CIGinDeroga";
    if (tipo == "4") return "FondoSol";
    return {};
}

// The period of a union-representation row: a year and a month of the year.
bool fnPeriodoRappresentanzaValido(const toolbox::AISRecord& riga) {
    const long mese = interoCampo(riga, "TDASINMESE");
    return interoCampo(riga, "TDASINANNO") > 0 && mese >= 1 && mese <= 12;
}

// The company's name in the labour company register; empty when it cannot be read.
std::string nomeAzienda(long codice) {
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/lav/base/lavditte", 1, 1, 0)) return {};
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    ditta.ImpostaNumeroArchivio(arc.NumeroArchivio());
    ditta.Campo(pds::lavditte::LD_TIPO.nome)->ImpostaValore("A");
    ditta.Campo(pds::lavditte::LD_DITTA.nome)->ImpostaIntero(codice);
    if (ditta.Refresh() != 0) return {};
    return ditta.Campo(pds::lavditte::LD_RAGIONE_SOCIALE.nome)->Valore();
}

// Reads the sender's record of the sender table open in `arc` into `ced`: true when found.
bool leggiMittente(const toolbox::AISArchivio& arc, toolbox::AISRecord& ced, long elemento) {
    ced.ImpostaNumeroArchivio(arc.NumeroArchivio());
    ced.Campo(pds::ced::CED_TIPO.nome)->ImpostaValore("ced ");
    ced.Campo(pds::ced::CED_ANNO.nome)->ImpostaIntero(0);
    ced.Campo(pds::ced::CED_MESE.nome)->ImpostaIntero(0);
    ced.Campo(pds::ced::CED_CODICE_MITTENTE.nome)->ImpostaIntero(elemento);
    return ced.Refresh() == 0;
}

}  // namespace

cInvioTele::cInvioTele() = default;

cInvioTele::~cInvioTele() {
    traccia("Class_Terminate", " - IN");
    sbChiudiArchiviInvio();
    traccia("Class_Terminate", " - OUT");
}

void cInvioTele::traccia(std::string_view procedura, std::string_view testo) const {
    sbTraccia(CLASSE, procedura, testo);
}

void cInvioTele::RecOpzioni(toolbox::AISRecord* opzioni) {
    oRecOpzioni_ = opzioni;
    opzioneQualifica_ = nullptr;
    opzioneGiaInviati_ = nullptr;
    if (opzioni == nullptr) return;
    m_lAnno = interoCampo(*opzioni, "TMPANNO");
    m_lMeseDa = interoCampo(*opzioni, "TMPMESE");
    m_lMeseA = interoCampo(*opzioni, "TMPALMES");
    m_sTipoDenuncia = testoCampo(*opzioni, "TMPTIPCE");
    m_sMatricolaInps = testoCampo(*opzioni, "TMPINPS");
}

std::string cInvioTele::opzione(std::string_view nome) const {
    return oRecOpzioni_ != nullptr ? testoCampo(*oRecOpzioni_, nome) : std::string();
}

std::string cInvioTele::titolo() const {
    return oWizard_ != nullptr ? oWizard_->Titolo() : std::string();
}

const toolbox::RecordField* cInvioTele::fnCampoOpzione(const toolbox::RecordField*& campo,
                                                       std::string_view nome) const {
    if (campo == nullptr && oRecOpzioni_ != nullptr) campo = oRecOpzioni_->Campo(nome);
    return campo;
}

bool cInvioTele::fnIsUniemensCig() const {
    const toolbox::RecordField* qualifica = fnCampoOpzione(opzioneQualifica_, "TMPQUAL");
    return qualifica != nullptr && qualifica->Valore() == "41";
}

const cInvioTele::CampiMtele& cInvioTele::fnCampiMtele() const {
    if (campiMtele_.record != m_oRecMtele.get()) {
        campiMtele_ = {};
        if (const toolbox::AISRecord* r = m_oRecMtele.get(); r != nullptr) {
            campiMtele_.record = r;
            campiMtele_.tipo = r->Campo("MTTR_PER");
            campiMtele_.anno = r->Campo("MTANNO");
            campiMtele_.mese = r->Campo("MTMESE");
            campiMtele_.matricola = r->Campo("MTMATRINPS");
            campiMtele_.codiceFiscale = r->Campo("MTCFDIP");
            campiMtele_.elemento = r->Campo("MTNUMELE");
            campiMtele_.cognome = r->Campo("MTCOGN");
            campiMtele_.nome = r->Campo("MTNOME");
        }
    }
    return campiMtele_;
}

std::string cInvioTele::fnCampoInviatoPerTipo(char tipo) const {
    switch (tipo) {
        case 'I':
            return "DM1_INVIATO";
        case 'E':
            return "END_INVIATO";
        case 'M':
            return "DMAGD_INVIATO";
        default:
            return fnIsUniemensCig() ? "MTUCIGINVIATO" : "MTINVIATO";
    }
}

std::string cInvioTele::fnDescrizioneMeseAnno() const {
    return fmt::format("Mese/Anno: {}/{}", m_lMese, m_lAnno);
}

std::string cInvioTele::fnDescrizioneLavoratore() const {
    if (m_oRecMtele == nullptr) return {};
    const CampiMtele& c = fnCampiMtele();
    const std::string tipo = valoreDi(c.tipo);
    std::string_view prefisso;
    switch (tipo.empty() ? ' ' : tipo[0]) {
        case 'D':
            prefisso = "Dipendente: ";
            break;
        case 'C':
            prefisso = "Collaboratore: ";
            break;
        case 'P':
            prefisso = "Percipiente: ";
            break;
        case 'I':
            prefisso = "Ex INPDAP: ";
            break;
        default:
            break;
    }
    // The names as stored, blanks included.
    const std::string_view cognome = c.cognome != nullptr ? c.cognome->Testo() : "";
    const std::string_view nome = c.nome != nullptr ? c.nome->Testo() : "";
    std::string descrizione;
    descrizione.reserve(prefisso.size() + cognome.size() + 1 + nome.size());
    descrizione.append(prefisso).append(cognome).append(1, ' ').append(nome);
    return descrizione;
}

std::string cInvioTele::fnDescrizioneSezione(const xml::SezioneEsportazione& oSezione) {
    return "Sezione: <" + oSezione.Nome() + ">";
}

void cInvioTele::sbAggiornaEtichettaProgresso(const std::string& testo) {
    if (m_hEtichettaProgresso == 0) return;
    // The label takes at most 150 characters; it is written again only when they change.
    const std::string_view mostrato = std::string_view(testo).substr(0, 150);
    if (mostrato == m_sEtichettaMostrata) return;
    m_sEtichettaMostrata.assign(mostrato);
    m_tEtichettaMostrata = std::chrono::steady_clock::now();
    labor::sbImpostaTestoFinestra(m_hEtichettaProgresso, m_sEtichettaMostrata.c_str());
}

bool cInvioTele::fnEtichettaSezioneDovuta() {
    // A worker's elements follow each other in microseconds: the element being written is shown
    // a few times a second at most, the company every time it changes. Reading the clock costs
    // more than most elements: it is read every 32 elements.
    constexpr int ELEMENTI_PER_LETTURA = 32;
    if (m_hEtichettaProgresso == 0 || ++m_nElementiSenzaOrologio < ELEMENTI_PER_LETTURA)
        return false;
    m_nElementiSenzaOrologio = 0;
    return std::chrono::steady_clock::now() - m_tEtichettaMostrata >= INTERVALLO_ETICHETTA;
}

bool cInvioTele::fnEtichettaLavoratoreDovuta() const {
    // Workers follow each other in a tenth of a millisecond, and writing the label costs more
    // than most of a worker's elements: a worker is shown when the label has stood long enough.
    return m_hEtichettaProgresso != 0 &&
           std::chrono::steady_clock::now() - m_tEtichettaMostrata >= INTERVALLO_ETICHETTA;
}

void cInvioTele::riga(const std::string& testo) {
    if (m_bReport && m_oReport != nullptr) m_oReport->ScriviRiga(testo);
}

void cInvioTele::erroreLog(const std::string& testo) {
    if (m_oReportErrori != nullptr) m_oReportErrori->ScriviRiga("- " + testo);
}

bool cInvioTele::esporta(std::string_view nome, int modo) {
    bool esito = false;
    m_oExp->EsportaSezione(nome, modo, esito);
    return esito;
}

// ---------------------------------------------------------------------------------------------
// The run

std::string fnMotivoInvioNonRiservato(const isam::BloccoCorsaUnica& blocco) {
    switch (blocco.esito()) {
        case isam::BloccoCorsaUnica::Esito::Preso:
            return {};
        case isam::BloccoCorsaUnica::Esito::Occupato:
            return "\xc8 in corso un altro invio telematico su questa installazione: invio non "
                   "eseguito, ripeterlo al termine dell'altro";
        case isam::BloccoCorsaUnica::Esito::Errore:
            break;
    }
    return fmt::format(
        "Impossibile riservare l'invio telematico ({}: {}): invio non eseguito",
        blocco.file().empty() ? std::string("cartella di lavoro non impostata") : blocco.file(),
        std::strerror(blocco.errore()));
}

int cInvioTele::InvioTelematico() {
    traccia("InvioTelematico", " - IN");
    int esito = InvioErrore;
    try {
        m_sFileSalvato.clear();
        m_bSalvataggioFinale = false;
        if (ctlClsChildApp_ == nullptr || oPds_ == nullptr || oRecOpzioni_ == nullptr ||
            oWizard_ == nullptr) {
            traccia("InvioTelematico", " - Errore 0 (oggetti della procedura mancanti)");
            traccia("InvioTelematico", " - OUT");
            return InvioErrore;
        }
        // The lock is held until the run has saved, checked and marked its file.
        const isam::BloccoCorsaUnica blocco(ctlClsChildApp_->CartellaLavoro(),
                                            isam::FILE_BLOCCO_INVIO_TELEMATICO);
        if (const std::string motivo = fnMotivoInvioNonRiservato(blocco); !motivo.empty()) {
            traccia("InvioTelematico", " - " + motivo);
            messaggioErrore(motivo, titolo());
            traccia("InvioTelematico", " - OUT");
            return InvioInCorso;
        }
        oPds_->Sincronizza();
        if (!fnCreaRecordEArchivi()) {
            traccia("InvioTelematico", " - Errore 0 (descrittore non aperto)");
            traccia("InvioTelematico", " - OUT");
            return InvioErrore;
        }
        m_bReport = true;
        {
            // The progress window stands for the time of the file run; its label shows where
            // the walk is.
            ProgressoElaborazione progresso(*ctlClsChildApp_, *oPds_, titolo(),
                                            ctlClsChildApp_->FinestraCorrente());
            m_hEtichettaProgresso = progresso.finestraTesto();
            m_sEtichettaMostrata.clear();
            esito = sbFunzioneInvioTelematico();
            m_hEtichettaProgresso = 0;
        }
        oPds_->Sincronizza();
        // The automatic check by INPS's validator of the file just saved, when asked for.
        if (opzione("TMPQUADM") == "S") {
            traccia("InvioTelematico", " - prima di avviare il validatore");
            if (!m_sFileSalvato.empty()) {
                cValAutUniem validazione;
                traccia("InvioTelematico", " - Esegui validatore sul file " + m_sFileSalvato);
                validazione.Esegui(m_sFileSalvato);
            }
        }
    } catch (const std::exception& e) {
        traccia("InvioTelematico", fmt::format(" - Errore 0 ({})", e.what()));
        if (oPds_ != nullptr) oPds_->Sincronizza();
        esito = InvioErrore;
    }
    traccia("InvioTelematico", " - OUT");
    return esito;
}

int cInvioTele::sbFunzioneInvioTelematico() {
    traccia("sbFunzioneInvioTelematico", " - IN");
    int esito = InvioErrore;
    daSegnare_.clear();
    chiaviDaSegnare_.clear();
    m_sFileNonValido.clear();
    lavoratoriNonEsportati_.clear();
    lavoratoriSenzaPosizione_ = 0;
    lavoratoriInErrore_ = 0;
    lavoratoriEsclusi_ = 0;
    lavoratoriNonDenunciati_ = 0;
    posizioniNonEsportate_ = 0;
    sorgentiIlleggibiliNelGiro_ = false;
    archiviFamiglieSegnalati_.clear();
    m_oExp = std::make_unique<xml::MotoreEsportazioneXml>();
    tabelleSezioni_.clear();
    m_oExp->ImpostaAscoltatore(this);
    m_oLettoriDatiRetributivi = std::make_unique<LettoriDatiRetributivi>(StatoInvioRetributivi{
        *m_oExp, *oPds_, m_lAnno, m_lMese, m_lCodiceAzienda, m_oRecAtele, m_oRecMtele, m_oRecTeleR,
        m_oRecTeleP, m_sTrUniQuaSel, m_bSorgenteIlleggibile, sorgentiIlleggibiliNelGiro_,
        fnIsUniemensCig(), &m_lUniemensCigAnno, &m_lUniemensCigMese});
    m_oReport = std::make_unique<ui::ScrittoreReport>();
    m_oReportErrori = std::make_unique<ui::ScrittoreReport>();
    m_oReportErrori->Apri(NOME_LOG_ERRORI_UNIEMENS);
    percorsoLogErrori_ = m_oReportErrori->percorso();
    m_oReport->Apri("uniemens_rep.log");
    percorsoReport_ = m_oReport->percorso();
    riga("Inizio esportazione - ore " + oraCorrente());

    bool caricata = false;
    const std::string mappa =
        ctlClsChildApp_->RadiceDati() + "/lav/base/" + NOME_MAPPA_UNIEMENS + ".xml";
    m_oExp->CaricaMappa(mappa, caricata);
    std::string percorso;
    if (!fnLeggiEsclusiUtente()) {
        esito = InvioErrore;
    } else if (!caricata) {
        esito = InvioMappaNonCaricata;
        messaggioErrore("Impossibile caricare la mappa " + mappa, titolo());
    } else if (!fnCodiciFiscaliMittenteValidi()) {
        esito = InvioErrore;
    } else if (!m_oExp->ApriDocumento(percorso)) {
        esito = InvioDocumentoNonAperto;
        messaggioErrore("Impossibile aprire il file UniEmens", titolo());
    } else {
        if (m_oExp->StatoDocumento() == xml::MotoreEsportazioneXml::StatoNuovo) {
            esporta("DatiMittente", 5);
            riga(fnRigaSeparatoreReportInvio(' ', '-', ' '));
            riga(fnRigaIntestazioneReportInvio(fnIsUniemensCig()));
            riga(fnRigaSeparatoreReportInvio('|', '-', '|'));
        }
        ContatoriInvio conta;
        const long esportate = fnEsportaAziende(conta);
        if (esportate < 1) m_oExp->AnnullaDocumento();
        riga(fnRigaSeparatoreReportInvio(' ', '-', ' '));
        riga(fnRigaTotaliReportInvio(conta, fnIsUniemensCig()));
        riga(fnRigaSeparatoreReportInvio(' ', '-', ' '));
        riga("Fine esportazione - ore " + oraCorrente());
        riga("");
        riga(fmt::format("Totale aziende elaborate  : {}", ditteSelezionate_));
        if (sorgentiIlleggibiliNelGiro_)
            riga(std::string("ATTENZIONE: file incompleto, vedere ") + NOME_LOG_ERRORI_UNIEMENS);
        const long nonEsportati = lavoratoriSenzaPosizione_ + lavoratoriInErrore_ +
                                  lavoratoriNonDenunciati_ + posizioniNonEsportate_;
        if (!lavoratoriNonEsportati_.empty()) {
            riga("");
            riga(fmt::format(
                "Lavoratori non esportati  : {} (senza posizione INPS {}, in errore {}, non "
                "denunciati dal calcolo {}, esclusi dall'utente {})",
                lavoratoriSenzaPosizione_ + lavoratoriInErrore_ + lavoratoriNonDenunciati_ +
                    lavoratoriEsclusi_,
                lavoratoriSenzaPosizione_, lavoratoriInErrore_, lavoratoriNonDenunciati_,
                lavoratoriEsclusi_));
            if (posizioniNonEsportate_ > 0)
                riga(fmt::format("Posizioni non esportate   : {}", posizioniNonEsportate_));
            for (const auto& l : lavoratoriNonEsportati_)
                riga("  " + l.testo);
        }
        m_bSalvataggioFinale = true;
        if (esportate < 1) {
            esito = InvioNienteDaEsportare;
        } else {
            if (fnIsUniemensCig()) m_oExp->Mappa().Radice()->ImpostaNome("UniemensCig");
            const bool salvato = m_oExp->SalvaDocumento() && !m_sFileSalvato.empty();
            if (salvato && !fnFileSalvatoValido()) {
                esito = InvioFileNonValido;
            } else if (salvato) {
                riga(fmt::format("Totale aziende esportate  : {}", esportate));
                sbScriviFlagInviati();
                esito = nonEsportati > 0 ? InvioLavoratoriNonEsportati : InvioSalvato;
                if (nonEsportati > 0) {
                    // The message names the first of them; the report and the log name all.
                    std::string testo = fmt::format(
                        "Lavoratori non esportati nel file UniEmens: {} senza posizione INPS, {} "
                        "in errore, {} non denunciati dal calcolo del mese, {} posizioni senza "
                        "dati aziendali (i lavoratori delle aziende con lavoratori o posizioni "
                        "mancanti non sono segnati come inviati):",
                        lavoratoriSenzaPosizione_, lavoratoriInErrore_, lavoratoriNonDenunciati_,
                        posizioniNonEsportate_);
                    constexpr std::size_t NOMINATI = 10;
                    std::size_t nominati = 0;
                    for (const auto& l : lavoratoriNonEsportati_)
                        if (!l.esclusoDallUtente && nominati++ < NOMINATI) testo += "\n" + l.testo;
                    if (nominati > NOMINATI)
                        testo += fmt::format("\n... (vedere {})", NOME_LOG_ERRORI_UNIEMENS);
                    messaggioErrore(testo, titolo());
                }
            } else {
                esito = InvioSalvataggioFallito;
                erroreLog("File UniEmens non salvato: nessun lavoratore segnato come inviato");
            }
        }
    }
    if (m_oExp->DocumentoAperto()) m_oExp->ChiudiDocumento();
    if (m_bReport) m_oReport->MostraReport();
    m_oLettoriDatiRetributivi.reset();
    m_oExp.reset();
    m_oReport.reset();
    traccia("sbFunzioneInvioTelematico", " - OUT");
    return esito;
}

// ---------------------------------------------------------------------------------------------
// Engine events

void cInvioTele::BeforeExportSezione(xml::SezioneEsportazione& oSezione, bool& Cancel) {
    if (fnEtichettaSezioneDovuta())
        sbAggiornaEtichettaProgresso(fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda + "|" +
                                     m_sDescrizioneLavoratore + "|" +
                                     fnDescrizioneSezione(oSezione));
    // A public employee's period keeps part of its managements' data in its tele_r2 record: the
    // engine's record 34 holds it while the managements are written.
    if (oSezione.Nome() == "Gestioni" || oSezione.Nome() == "Gestioni_V1_P")
        sbCaricaDatiAggiuntiviPeriodo(oSezione.Nome());
    // Its adjustment of the taxable base and its other administrations lie in its tele_rpa
    // record: the engine's record of that layout holds it while they are written.
    if (oSezione.Nome() == "ConguaglioImponibile" ||
        oSezione.Nome() == "ConguaglioImponibile_V1_P" || oSezione.Nome() == "AltraAmministrazione")
        sbCaricaDatiAggiuntiviPeriodo(oSezione.Nome(), pds::tele_rpa::tracciato.numeroLayout,
                                      "tele_rpa", "RPA_");
    // The families with archives of their own first: their elements carry names that the pay
    // data use too. An element of no family is not theirs.
    const TabelleSezione& perFamiglia = fnTabelleSezione(oSezione);
    if ((perFamiglia.famiglia != nullptr || perFamiglia.famigliaSenzaArchivio) &&
        fnGestisciFamiglia(oSezione, Cancel))
        return;
    // The pay-data elements: their readers and rules.
    const TabelleSezione& tabelle = fnTabelleSezione(oSezione);
    if (m_oLettoriDatiRetributivi != nullptr && tabelle.retributiva &&
        m_oLettoriDatiRetributivi->fnGestisciSezione(oSezione, Cancel))
        return;
    // Element names that no rule knows are written as mapped.
    if (tabelle.regola != nullptr) sbApplicaRegola(*tabelle.regola, oSezione, Cancel);
}

const cInvioTele::TabelleSezione& cInvioTele::fnTabelleSezioneNuove(
    const xml::SezioneEsportazione& oSezione) {
    // The map's sections live as long as the run's engine, and their names do not change
    // while the elements are written. Asked for every element: found by the section's number.
    const auto indice = static_cast<std::size_t>(std::max(oSezione.Indice(), 0));
    if (indice >= tabelleSezioni_.size()) tabelleSezioni_.resize(indice + 1);
    TabelleSezione& t = tabelleSezioni_[indice];
    if (t.sezione != &oSezione) {
        t = TabelleSezione{};
        t.sezione = &oSezione;
        t.famiglia = fnFamigliaSezione(oSezione);
        t.regola = fnRegolaSezione(oSezione.Nome());
        t.retributiva = LettoriDatiRetributivi::fnElementoDellaFamiglia(oSezione.Nome());
        t.regolaSpeciale = numeroRegolaSpeciale(oSezione.Nome());
        t.famigliaSenzaArchivio = fnElementoFamigliaSenzaArchivio(oSezione.Nome());
    }
    return t;
}

void cInvioTele::sbApplicaRegola(const RegolaSezione& regola, xml::SezioneEsportazione& oSezione,
                                 bool& Cancel) {
    toolbox::AISRecord* record = regola.record > 0 ? m_oExp->RecordMappa(regola.record) : nullptr;
    // The rule's fields by their place in its list, looked up by name once per section. A copy:
    // the readers called below may add sections to the table.
    fnTabelleSezione(oSezione);
    TabelleSezione& tabelle =
        tabelleSezioni_[static_cast<std::size_t>(std::max(oSezione.Indice(), 0))];
    if (!tabelle.campiTrovati || tabelle.recordCampi != record) {
        for (std::size_t i = 0; i < regola.campi.size(); ++i)
            tabelle.campi[i] = record != nullptr && !regola.campi[i].empty()
                                   ? record->Campo(regola.campi[i])
                                   : nullptr;
        tabelle.recordCampi = record;
        tabelle.campiTrovati = true;
    }
    const auto campiRegola = tabelle.campi;
    const auto campo = [&campiRegola](std::size_t i) { return campiRegola[i]; };
    const auto vuoto = [&campiRegola](std::size_t i) {
        const auto* c = campiRegola[i];
        return c == nullptr || c->Vuoto();
    };
    const auto tuttiVuoti = [&regola, &vuoto] {
        for (std::size_t i = 0; i < regola.campi.size(); ++i)
            if (!regola.campi[i].empty() && !vuoto(i)) return false;
        return true;
    };
    switch (regola.risposta) {
        case RispostaSezione::EsclusaSeVuota:
            if (m_oExp->SezioneVuota(oSezione)) Cancel = true;
            break;
        case RispostaSezione::ZeroSeVuota:
            if (m_oExp->SezioneVuota(oSezione)) oSezione.ImpostaValore("0");
            break;
        case RispostaSezione::PredefinitaSeVuota:
            if (m_oExp->SezioneVuota(oSezione))
                oSezione.ImpostaValore(vuoto(0) ? std::string(regola.predefinito)
                                                : campo(0)->Valore());
            break;
        case RispostaSezione::EsclusaSenzaContenuto:
            if (!m_oExp->SezioneValorizzata(oSezione, true) &&
                (regola.codice.empty() ||
                 !fnEsistonoRigheVoci(regola.codice, regola.recordRighe, regola.nome)))
                Cancel = true;
            break;
        case RispostaSezione::EsclusaSeCampiVuoti:
            if (tuttiVuoti()) Cancel = true;
            break;
        case RispostaSezione::EsclusaSeCampiPieni:
            if (!tuttiVuoti()) Cancel = true;
            break;
        case RispostaSezione::EsclusaSeVuotaOCampiPieni:
            if (!tuttiVuoti() || m_oExp->SezioneVuota(oSezione)) Cancel = true;
            break;
        case RispostaSezione::EsclusaSeUnCampoVuoto:
            for (std::size_t i = 0; i < regola.campi.size(); ++i)
                if (!regola.campi[i].empty() && vuoto(i)) Cancel = true;
            break;
        case RispostaSezione::Centesimi:
        case RispostaSezione::Millesimi:
            if (vuoto(0))
                Cancel = true;
            else
                oSezione.ImpostaValore(regola.risposta == RispostaSezione::Centesimi
                                           ? fnCentesimiUniemens(campo(0)->Decimale())
                                           : fnMillesimiUniemens(campo(0)->Decimale()));
            break;
        case RispostaSezione::AnnoMese:
        case RispostaSezione::AnnoMeseDaAnno: {
            const long anno = campo(0) ? campo(0)->Intero() : 0;
            const long mese = campo(1) ? campo(1)->Intero() : 0;
            if (auto periodo =
                    fnAnnoMeseUniemens(anno, mese, regola.risposta == RispostaSezione::AnnoMese))
                oSezione.ImpostaValore(*periodo);
            break;
        }
        case RispostaSezione::RigheTeleDA:
            // The reader's own export of one row passes through.
            if (inCorso(std::string(regola.nome))) return;
            fnEsportaRigheTeleDA(&oSezione, regola.codice, regola.tipoFondo, false);
            Cancel = true;
            break;
        case RispostaSezione::PresenteSeRigheTeleDA:
            if (!fnEsportaRigheTeleDA(nullptr, regola.codice, {}, true) &&
                (regola.codiceAlternativo.empty() ||
                 !fnEsportaRigheTeleDA(nullptr, regola.codiceAlternativo, {}, true)))
                Cancel = true;
            break;
        case RispostaSezione::RigheTeleZ2:
            // One flag for both kinds of row: the reader's own export passes through.
            if (inCorso("AltriImportiZ2")) return;
            sbEsportaAltriImportiZ2(oSezione, regola.codice);
            Cancel = true;
            break;
        case RispostaSezione::RigheVociLavoratore:
            // The reader's own export of one row passes through.
            if (m_oLettoriDatiRetributivi == nullptr ||
                m_oLettoriDatiRetributivi->InCorso(oSezione.Nome()))
                return;
            m_oLettoriDatiRetributivi->fnEsportaRigheVociLavoratore(
                &oSezione, regola.codice.empty() ? ' ' : regola.codice.front(), regola.recordRighe,
                {});
            Cancel = true;
            break;
        case RispostaSezione::PresenteSeCampiORighe:
            if (tuttiVuoti() &&
                !fnEsistonoRigheVoci(regola.codice, regola.recordRighe, regola.nome))
                Cancel = true;
            break;
        case RispostaSezione::ZeroSeSoloSecondo:
            if (vuoto(0) && !vuoto(1)) oSezione.ImpostaValore("0");
            break;
        case RispostaSezione::SoloCifreTelefono:
            oSezione.ImpostaValore(fnTelefonoUniemens(oSezione.Valore()));
            break;
        case RispostaSezione::UnoSeSi:
            if (trim(oSezione.Valore()) == "S")
                oSezione.ImpostaValore("1");
            else
                Cancel = true;
            break;
        case RispostaSezione::NumeroSenzaZeri: {
            const std::string testo = trim(oSezione.Valore());
            if (!testo.empty() && std::all_of(testo.begin(), testo.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
                oSezione.ImpostaValore(
                    testo.substr(std::min(testo.find_first_not_of('0'), testo.size() - 1)));
            break;
        }
        case RispostaSezione::TreCifre: {
            std::string cifre = trim(oSezione.Valore());
            if (!cifre.empty() && std::all_of(cifre.begin(), cifre.end(),
                                              [](char c) { return c >= '0' && c <= '9'; })) {
                cifre.erase(0, std::min(cifre.find_first_not_of('0'), cifre.size() - 1));
                if (cifre.size() < 3) cifre.insert(0, 3 - cifre.size(), '0');
                oSezione.ImpostaValore(std::move(cifre));
            }
            break;
        }
        case RispostaSezione::MillesimiDelCampo:
        case RispostaSezione::ZeroPerCodiciSeVuota: {
            // The element's own bound field, as the map names it.
            toolbox::AISRecord* legato =
                oSezione.MappaValore() ? m_oExp->RecordMappa(oSezione.NumeroRecord()) : nullptr;
            const toolbox::RecordField* proprio =
                legato != nullptr ? legato->Campo(oSezione.NomeCampoRisolto()) : nullptr;
            const bool pieno = proprio != nullptr && !proprio->Vuoto();
            if (regola.risposta == RispostaSezione::MillesimiDelCampo) {
                if (pieno)
                    oSezione.ImpostaValore(fnMillesimiUniemens(proprio->Decimale()));
                else if (!regola.predefinito.empty())
                    oSezione.ImpostaValore(std::string(regola.predefinito));
            } else if (!pieno) {
                // The code of the working record, among the rule's codes of two characters.
                const std::string codice = vuoto(0) ? std::string() : trim(campo(0)->Valore());
                bool tra = false;
                for (std::size_t i = 0; codice.size() == 2 && i + 2 <= regola.codice.size(); i += 2)
                    tra = tra || regola.codice.substr(i, 2) == codice;
                if (tra)
                    oSezione.ImpostaValore("0");
                else
                    Cancel = true;
            }
            break;
        }
        case RispostaSezione::Speciale:
            sbRegolaSpeciale(oSezione, Cancel);
            break;
    }
}

void cInvioTele::sbRegolaSpeciale(xml::SezioneEsportazione& oSezione, bool& Cancel) {
    // Compared as a view, an element name of another length is told apart by its length alone.
    const std::string& nomeSezione = oSezione.Nome();
    const std::string_view nome = nomeSezione;
    // The element's place in the list of names with a rule of their own, found once per section.
    const int ramo = fnTabelleSezione(oSezione).regolaSpeciale;
    if (ramo == regolaSpeciale("DatiMittente")) {
        sbCaricaDatiMittente(oRecOpzioni_->Campo("TMPRINAI") != nullptr
                                 ? oRecOpzioni_->Campo("TMPRINAI")->Intero()
                                 : 0);
    } else if (ramo == regolaSpeciale("TipoProcSH")) {
        // The release of the program that writes the file, as the installation records it.
        std::array<char, 16> release{};
        release.fill(' ');
        labor::svc5::fnLetturaMenReleaseW32("EMENS.MEW", release.data(),
                                            static_cast<int>(release.size()));
        oSezione.ImpostaValore(trim(std::string(release.data(), release.size())));
    } else if (ramo == regolaSpeciale("AnnoMeseDenuncia")) {
        long anno = m_lAnno;
        long mese = m_lMese;
        if (const auto* atele = m_oExp->RecordMappa(3); atele != nullptr) {
            const long annoDen = interoCampo(*atele, "ATDENANNO");
            const long meseDen = interoCampo(*atele, "ATDENMESE");
            // The declarations of January to April 2013 carry their own period.
            if (annoDen == 2013 && meseDen >= 1 && meseDen <= 4) {
                anno = annoDen;
                mese = meseDen;
            }
        }
        oSezione.ImpostaValore(fmt::format("{:04d}-{:02d}", anno, mese));
    } else if (ramo == regolaSpeciale("Composizione")) {
        oSezione.ImpostaValore(opzione("TMPQUAL"));
    } else if (ramo == regolaSpeciale("PercPartTimeMese")) {
        const auto* lavoratore = m_oExp->RecordMappa(4);
        const auto* perc = lavoratore != nullptr ? lavoratore->Campo("MTDPERCPTM") : nullptr;
        if (perc != nullptr && !perc->Vuoto()) {
            oSezione.ImpostaValore(fnCentesimiUniemens(perc->Decimale()));
        } else {
            const std::string qualifica =
                lavoratore != nullptr ? testoCampo(*lavoratore, "MTDQUAL2") : std::string();
            if (qualifica == "M" || qualifica == "V")
                oSezione.ImpostaValore("0");
            else
                Cancel = true;
        }
    } else if (ramo == regolaSpeciale("PercPartTimeMeseMP")) {
        const auto* paga = m_oExp->RecordMappa(5);
        const auto* perc = paga != nullptr ? paga->Campo("TRMP_PERCPTM") : nullptr;
        if (perc != nullptr && !perc->Vuoto()) {
            oSezione.ImpostaValore(fnCentesimiUniemens(perc->Decimale()));
            return;
        }
        // Without a percentage: "0" when the worker was vertical or mixed part-time in the month
        // before, as his declaration of that month says.
        const auto* lavoratore = m_oExp->RecordMappa(4);
        long anno = paga != nullptr ? interoCampo(*paga, "TRMP_ANNO") : 0;
        long mese = paga != nullptr ? interoCampo(*paga, "TRMP_MESE") : 0;
        if (anno == 0 || mese == 0) {
            anno = lavoratore != nullptr ? interoCampo(*lavoratore, "MTANNO") : 0;
            mese = lavoratore != nullptr ? interoCampo(*lavoratore, "MTMESE") - 1 : 0;
            if (mese == 0) {
                mese = 12;
                --anno;
            }
        }
        auto precedente = oPds_->RecordVuoto(4);
        const bool zero =
            lavoratore != nullptr && precedente != nullptr &&
            fnLeggiDenunciaDipendenteMese(anno, mese, testoCampo(*lavoratore, "MTMATRINPS"),
                                          testoCampo(*lavoratore, "MTCFDIP"), *precedente) == 1 &&
            (testoCampo(*precedente, "MTDQUAL2") == "M" ||
             testoCampo(*precedente, "MTDQUAL2") == "V");
        if (zero)
            oSezione.ImpostaValore("0");
        else
            Cancel = true;
    } else if (ramo == regolaSpeciale("TFR") || ramo == regolaSpeciale("TFRMP")) {
        long mese = 0;
        if (ramo == regolaSpeciale("TFR")) {
            if (m_oRecMtele != nullptr) mese = interoCampo(*m_oRecMtele, "MTMESE");
        } else if (const auto* paga = m_oExp->RecordMappa(5); paga != nullptr) {
            mese = interoCampo(*paga, "TRMP_MESE");
        }
        oSezione.ImpostaFlagSezione(mese != 2);
    } else if (ramo == regolaSpeciale("GestioneANF")) {
        // From July 2020 the family allowance leaves the file: what remains is the ANF
        // contribution of the month.
        if (fnDalLuglio2020()) {
            const xml::SezioneEsportazione* anft4 = m_oExp->Mappa().Sezione("ANFT4");
            if (anft4 != nullptr && m_oExp->SezioneVuota(*anft4)) Cancel = true;
        }
    } else if (ramo == regolaSpeciale("ANFADebito")) {
        if (fnDalLuglio2020()) {
            Cancel = true;
        } else if (m_oLettoriDatiRetributivi != nullptr &&
                   !m_oLettoriDatiRetributivi->InCorso(nomeSezione)) {
            m_oLettoriDatiRetributivi->fnEsportaRigheVociLavoratore(&oSezione, 'H', 9, {});
            Cancel = true;
        }
    } else if (ramo == regolaSpeciale("ANFACredito")) {
        const auto* paga = m_oExp->RecordMappa(5);
        const auto* assegni = paga != nullptr ? paga->Campo("TRANFCREASSCOR") : nullptr;
        if (fnDalLuglio2020() ||
            ((assegni == nullptr || assegni->Vuoto()) && !fnEsistonoRigheVoci("I", 9, nome)))
            Cancel = true;
    } else if (ramo == regolaSpeciale("AnnoMeseRS")) {
        // The period of the representation row, always written (rows without one are not
        // exported).
        const auto* riga = m_oExp->RecordMappa(12);
        oSezione.ImpostaValore(fmt::format("{:04d}-{:02d}",
                                           riga != nullptr ? interoCampo(*riga, "TDASINANNO") : 0,
                                           riga != nullptr ? interoCampo(*riga, "TDASINMESE") : 0));
    } else if (ramo == regolaSpeciale("SceltaDest")) {
        if (testoRecord(6, "TPTFRTIPSCE") == "IQ" && testoRecord(6, "TPQUIRSCE") != "S")
            Cancel = true;
    } else if (ramo == regolaSpeciale("DestinazioneTFR_Canc")) {
        // The choice the worker cancels, only when he cancels one.
        if (testoRecord(6, "TPTFRELIMINA") != "S") Cancel = true;
    } else if (ramo == regolaSpeciale("ProfiloLav")) {
        if (testoRecord(6, "TPTFRTIPSCE") == "IQ") Cancel = true;
    } else if (ramo == regolaSpeciale("SceltaQUIR")) {
        if (oSezione.Valore() != "S") Cancel = true;
    } else if (ramo == regolaSpeciale("FondoTesoreria")) {
        const std::string scelta = testoRecord(6, "TPTFR_FT");
        if (scelta == "S") oSezione.ImpostaValore("SI");
        if (scelta == "N") oSezione.ImpostaValore("NO");
    } else if (ramo == regolaSpeciale("SceltaTFR")) {
        // A choice of the whole TFR for a supplementary fund leaves nothing to the treasury fund.
        const auto* tp = m_oExp->RecordMappa(6);
        const auto* misura = tp != nullptr ? tp->Campo("TPTFRMISPER") : nullptr;
        if (testoRecord(6, "TPTFRTIPSCE") == "IQ" ||
            (misura != nullptr && misura->Decimale() == core::Dec::daIntero(100)))
            Cancel = true;
    } else if (ramo == regolaSpeciale("SceltaPrevCompl")) {
        const auto* tp = m_oExp->RecordMappa(6);
        const auto pieno = [tp](std::string_view campo) {
            const auto* c = tp != nullptr ? tp->Campo(campo) : nullptr;
            return c != nullptr && !c->Vuoto();
        };
        if (testoRecord(6, "TPTFRTIPSCE") == "IQ" ||
            (!pieno("TPTFRDATADE") && !pieno("TPTFRCODCOV") && !pieno("TPTFRTIPQUO") &&
             !pieno("TPTFRMISPER")))
            Cancel = true;
    } else if (ramo == regolaSpeciale("MisuraPercPrevCompl")) {
        const auto* tp = m_oExp->RecordMappa(6);
        const auto* misura = tp != nullptr ? tp->Campo("TPTFRMISPER") : nullptr;
        if (misura != nullptr && !misura->Vuoto())
            oSezione.ImpostaValore(fnCentesimiUniemens(misura->Decimale()));
        else if (testoRecord(6, "TPTFRTIPQUO") == "QFIS")
            oSezione.ImpostaValore("0");
    } else if (ramo == regolaSpeciale("BaseCalcoloTFR")) {
        // Written always, a zero base too, in the form of the file's other amounts.
        if (oSezione.Valore().empty()) oSezione.ImpostaValore("0");
    } else if (ramo == regolaSpeciale("ImportoPregresso")) {
        // The reader's own export of one earlier amount passes through.
        if (inCorso(nomeSezione)) return;
        if (auto* tp = m_oExp->RecordMappa(6); tp != nullptr)
            sbEsportaImportiPregressi(*tp, oSezione);
        Cancel = true;
    } else if (ramo == regolaSpeciale("AnnoMeseDal")) {
        const auto* tp = m_oExp->RecordMappa(6);
        const auto* decorrenza = tp != nullptr ? tp->Campo("TPTFRDECVERS") : nullptr;
        if (decorrenza != nullptr && !decorrenza->Vuoto()) {
            const core::DataCivile data =
                core::dataDaNumero(static_cast<int32_t>(decorrenza->Intero()));
            oSezione.ImpostaValore(fmt::format("{:04d}-{:02d}", data.anno, data.mese));
        }
    } else if (ramo == regolaSpeciale("FormaGiuridica_LPPA") ||
               ramo == regolaSpeciale("FormaGiuridica_EA")) {
        // The legal form is kept with its dots ("2.7.5.1"), INPS wants the digits alone.
        std::string forma = oSezione.Valore();
        std::erase(forma, '.');
        oSezione.ImpostaValore(std::move(forma));
    } else if (ramo == regolaSpeciale("IdentMotivoUtilizzoCausale_TK")) {
        // The ticket of the wage-supplement funds belongs to the UniEmens-CIG flow only.
        if (!fnIsUniemensCig()) Cancel = true;
    } else if (ramo == regolaSpeciale("TipoIdentMotivoUtilizzo_TK")) {
        if (fnIsUniemensCig())
            oSezione.ImpostaValore("TICKET_CIG_FONDI");
        else
            Cancel = true;
    } else if (ramo == regolaSpeciale("IdentMotivoUtilizzoCausale_CF")) {
        std::string identificativo = oSezione.Valore();
        for (auto p = identificativo.find(".00"); p != std::string::npos;
             p = identificativo.find(".00", p))
            identificativo.erase(p, 3);
        oSezione.ImpostaValore(std::move(identificativo));
    } else if (ramo == regolaSpeciale("TipoIdentMotivoUtilizzo_CF")) {
        const auto* riga = m_oExp->RecordMappa(36);
        const auto tipo =
            riga != nullptr
                ? fnTipoIdentMotivoUtilizzo(testoCampo(*riga, "TRVKINFOCAUS"),
                                            testoCampo(*riga, "TRVKINFOID"),
                                            interoCampo(*riga, "TRVKINFOANNO"),
                                            interoCampo(*riga, "TRVKINFOMESE"), fnIsUniemensCig())
                : std::nullopt;
        if (tipo)
            oSezione.ImpostaValore(*tipo);
        else
            Cancel = true;
    } else if (ramo == regolaSpeciale("Preavviso") ||
               ramo == regolaSpeciale("PreavvisoMesePrecedente")) {
        // The reader's own export of one period passes through.
        if (inCorso("Preavviso")) return;
        if (auto* tp = m_oExp->RecordMappa(6); tp != nullptr) sbEsportaPreavviso(*tp, oSezione);
        Cancel = true;
    } else if (ramo == regolaSpeciale("DalPreav") || ramo == regolaSpeciale("AlPreav") ||
               ramo == regolaSpeciale("DalPreavMP") || ramo == regolaSpeciale("AlPreavMP") ||
               ramo == regolaSpeciale("DataScelta") || ramo == regolaSpeciale("DataAdesione") ||
               ramo == regolaSpeciale("DataEsecutivita") || ramo == regolaSpeciale("DataAtto") ||
               ramo == regolaSpeciale("DalAtipica") || ramo == regolaSpeciale("AlAtipica") ||
               ramo == regolaSpeciale("DataInizioExtra") ||
               ramo == regolaSpeciale("DataFineExtra") ||
               ramo == regolaSpeciale("DataSceltaCanc") ||
               ramo == regolaSpeciale("DalRiscattoGas") ||
               ramo == regolaSpeciale("AlRiscattoGas") || ramo == regolaSpeciale("DalU12") ||
               ramo == regolaSpeciale("AlU12") || ramo == regolaSpeciale("DalU12MP") ||
               ramo == regolaSpeciale("AlU12MP") || ramo == regolaSpeciale("DalSind") ||
               ramo == regolaSpeciale("AlSind") ||
               (ramo == regolaSpeciale("InizioCommessa") && campoData(oSezione))) {
        // A day number of the record, written as the schema's date; a union official's period
        // lies within the year of its row and is written as month and day only.
        const auto* tp = m_oExp->RecordMappa(oSezione.NumeroRecord());
        const auto* campo = tp != nullptr ? tp->Campo(oSezione.NomeCampoRisolto()) : nullptr;
        const core::DataCivile data =
            core::dataDaNumero(campo != nullptr ? static_cast<int32_t>(campo->Intero()) : 0);
        const bool meseGiorno =
            ramo == regolaSpeciale("DalSind") || ramo == regolaSpeciale("AlSind");
        if (data.anno == 0)
            Cancel = true;
        else if (meseGiorno)
            oSezione.ImpostaValore(fmt::format("--{:02d}-{:02d}", data.mese, data.giorno));
        else
            oSezione.ImpostaValore(
                fmt::format("{:04d}-{:02d}-{:02d}", data.anno, data.mese, data.giorno));
    } else if (ramo == regolaSpeciale("ConguagliCIG")) {
        if (!fnEsportaAutorizzazioniCIG(true)) Cancel = true;
    } else if (ramo == regolaSpeciale("CIGAutorizzata")) {
        // The reader's own export of one authorisation passes through.
        if (inCorso(nomeSezione)) return;
        fnEsportaAutorizzazioniCIG(false);
        Cancel = true;
    } else if (const auto recupero = recuperiCig.find(nomeSezione); recupero != recuperiCig.end()) {
        if (inCorso(nomeSezione)) return;
        fnEsportaConguagliCIG(&oSezione, nomeSezione, recupero->second, false);
        Cancel = true;
    } else if (const auto credito = creditiCig.find(nomeSezione); credito != creditiCig.end()) {
        // The credit of an authorisation: its amount, or its other recoveries.
        const auto* autorizzazione = m_oExp->RecordMappa(12);
        const bool importo = autorizzazione != nullptr &&
                             autorizzazione->Campo("TDACIGIMP") != nullptr &&
                             !autorizzazione->Campo("TDACIGIMP")->Vuoto();
        if (!importo && !fnEsportaConguagliCIG(nullptr, credito->second, "AC", true)) Cancel = true;
    } else if (ramo == regolaSpeciale("TipoDichiarazione")) {
        // "P" principal or "V" variation: the run's own option for the agricultural part.
        if (const std::string tipo = opzione("TMPCOMO1"); !tipo.empty())
            oSezione.ImpostaValore(tipo);
    } else if (ramo == regolaSpeciale("PiuDi50Dipendenti")) {
        // Declared for the months before April 2019 only, and only when the company said it.
        const bool daAprile2019 = m_lAnno > 2019 || (m_lAnno == 2019 && m_lMese >= 4);
        if (daAprile2019 || m_oExp->SezioneVuota(oSezione)) Cancel = true;
    } else if (ramo == regolaSpeciale("ImportoContributo")) {
        if (const auto* riga = m_oExp->RecordMappa(12);
            riga != nullptr && testoCampo(*riga, "TDACONASSSOS") == "X")
            oSezione.ImpostaValore("0");
    } else if (ramo == regolaSpeciale("RegimePost95") || ramo == regolaSpeciale("RegimePost95MP")) {
        if (auto regime = fnRegimePost95Uniemens(oSezione.Valore(), m_lAnno))
            oSezione.ImpostaValore(*regime);
        else
            Cancel = true;
    } else if (ramo == regolaSpeciale("InquadramentoLavVariaz")) {
        if (fnIsUniemensCig() || m_oExp->SezioneVuota(oSezione)) Cancel = true;
    } else if (ramo == regolaSpeciale("AumRetrCIGS")) {
        // The pay increase of the extraordinary wage supplement exists from May 2017.
        if (m_lAnno < 2017 || (m_lAnno == 2017 && m_lMese < 5)) Cancel = true;
    } else if (ramo == regolaSpeciale("PrevMarinara") || ramo == regolaSpeciale("PrevMarinaraMP")) {
        // A seafarer's data: without pay, landing day or contract the group says nothing. The
        // contract unticked reads "N", or nothing on a month written before the mark existed.
        const bool contratto = testoRecord(6, "TPPMCONTRINDAZ") == "S";
        if (vuotoRecord(6, "TPMARRETR") && vuotoRecord(6, "TPPMCOMPRETFIS") &&
            vuotoRecord(6, "TPPMCOMPRETVAR") && vuotoRecord(6, "TPPMCOMPRETSTR") &&
            vuotoRecord(6, "TPPMGIOSBARCO") && !contratto)
            Cancel = true;
    } else if (ramo == regolaSpeciale("ComponentiFisseRetribPM") ||
               ramo == regolaSpeciale("ComponentiFisseRetribPMMP") ||
               ramo == regolaSpeciale("ComponentiVariabiliRetribPM") ||
               ramo == regolaSpeciale("ComponentiVariabiliRetribPMMP") ||
               ramo == regolaSpeciale("ComponentiStraordRetribPM") ||
               ramo == regolaSpeciale("ComponentiStraordRetribPMMP")) {
        // The pay components of the declarations from 2015: an empty one is declared zero.
        if (oSezione.Valore().empty()) {
            if (m_lAnno < 2015)
                Cancel = true;
            else
                oSezione.ImpostaValore("0");
        }
    } else if (ramo == regolaSpeciale("PresContrattoIndAzPM") ||
               ramo == regolaSpeciale("PresContrattoIndAzPMMP")) {
        // The contract belongs to the declarations from 2015, which have no average daily pay.
        const bool retribuzioneMedia = !vuotoRecord(6, "TPMARRETR");
        if (trim(oSezione.Valore()) != "S" && retribuzioneMedia)
            Cancel = true;
        else if (trim(oSezione.Valore()).empty())
            oSezione.ImpostaValore("N");
    } else if (ramo == regolaSpeciale("ForzImpZero")) {
        if (trim(oSezione.Valore()) != "S") Cancel = true;
    } else if (ramo == regolaSpeciale("GestioneTFR")) {
        // The block stands beside the pay data, outside every walk of the worker's tele_s rows:
        // the rows' working record holds whatever row another element read last (a notice row
        // of the railway fund lies on the bytes of the recovered bases), none of the block's.
        // The block is present with the month's own TFR data or with a row of its own: a
        // recovered base ('R'), a compensatory measure owed or credited ('F', 'G') or a QUIR
        // paid out of the fund ('Q'), which the month of the TFR carries with a zero base when
        // the month has none. The working record is given back as it was for the elements
        // after it.
        toolbox::AISRecord* righe = m_oExp->RecordMappa(7);
        const std::string prima = righe != nullptr ? righe->Buffer() : std::string();
        if (righe != nullptr) righe->Svuota();
        const bool presente = m_oExp->SezioneValorizzata(oSezione, true) ||
                              fnEsistonoRigheVoci("RFGQ", 7, oSezione.Nome());
        if (righe != nullptr) righe->ImpostaBuffer(prima);
        if (!presente) Cancel = true;
    } else if (ramo == regolaSpeciale("EliminaDip")) {
        // The deletion of a worker's wage-supplement declaration sent before, marked in his
        // UniEmens-CIG section: declared "S" in that flow alone, and only for a worker marked;
        // the mark never deletes his monthly declaration.
        if (!fnIsUniemensCig() || trim(oSezione.Valore()) != "S")
            Cancel = true;
        else
            oSezione.ImpostaValore("S");
    } else if (ramo == regolaSpeciale("Dare") || ramo == regolaSpeciale("Avere")) {
        // The extra-contribution causal's amount, in cents, under its own sign alone: "D" a debit,
        // "A" a credit.
        const char* segno = ramo == regolaSpeciale("Dare") ? "D" : "A";
        const auto* atele = m_oExp->RecordMappa(oSezione.NumeroRecord());
        const auto* importo =
            atele != nullptr ? atele->Campo(oSezione.NomeCampoRisolto()) : nullptr;
        if (importo == nullptr ||
            trim(testoRecord(oSezione.NumeroRecord(), "AT_MOMDAREAVERE")) != segno)
            Cancel = true;
        else
            oSezione.ImpostaValore(fnCentesimiUniemens(importo->Decimale()));
    }
}

bool cInvioTele::campoData(const xml::SezioneEsportazione& oSezione) {
    const auto* r = m_oExp->RecordMappa(oSezione.NumeroRecord());
    const auto* c = r != nullptr ? r->Campo(oSezione.NomeCampoRisolto()) : nullptr;
    // A date of the catalogue is a day number of four bytes.
    return c != nullptr && c->Tipo() == static_cast<int>(toolbox::TipoRecordField::ChiaveLunga);
}

bool cInvioTele::vuotoRecord(int record, std::string_view campo) {
    const auto* r = m_oExp->RecordMappa(record);
    const auto* c = r != nullptr ? r->Campo(campo) : nullptr;
    return c == nullptr || c->Vuoto();
}

std::string cInvioTele::testoRecord(int record, std::string_view campo) {
    const auto* r = m_oExp->RecordMappa(record);
    const auto* c = r != nullptr ? r->Campo(campo) : nullptr;
    return c != nullptr ? c->Valore() : std::string();
}

void cInvioTele::sbEsportaImportiPregressi(toolbox::AISRecord& record,
                                           const xml::SezioneEsportazione& oSezione) {
    const SegnoInCorso segno(inCorso("ImportoPregresso"));
    auto* importo = record.Campo("TPTFRIMPPRE");
    auto* decorrenza = record.Campo("TPTFRDECVERS");
    auto* tipo = record.Campo("TPTFRTIPIMP1");
    if (importo == nullptr || decorrenza == nullptr || tipo == nullptr) return;
    // Occurrence 1 is in those fields as loaded; each later one is moved into them first, and the
    // last one handled stays there.
    for (int n = 1; n <= std::max(oSezione.NumeroOccorrenze(), 1); ++n) {
        if (n > 1) {
            const auto* i = record.Campo(fmt::format("TPTFRIMPPRE{}", n));
            const auto* d = record.Campo(fmt::format("TPTFRDECVERS{}", n));
            const auto* t = record.Campo(fmt::format("TPTFRTIPIMP{}", n));
            if (i == nullptr || d == nullptr || t == nullptr) break;
            importo->ImpostaDecimale(i->Decimale());
            decorrenza->ImpostaIntero(d->Intero());
            tipo->ImpostaValore(t->Valore());
        }
        if (m_oExp->SezioneVuota(oSezione)) continue;
        esporta("ImportoPregresso", 0);
        esporta("AnnoMeseDal", 0);
        esporta("TipoImpPregCMT", 0);
    }
}

bool cInvioTele::fnDalLuglio2020() const {
    return m_lAnno > 2020 || (m_lAnno == 2020 && m_lMese >= 7);
}

bool cInvioTele::fnEsistonoRigheVoci(std::string_view tipi, int record, std::string_view famiglia) {
    if (m_oLettoriDatiRetributivi == nullptr) return false;
    // The kinds in the order given, up to the first that has a row.
    return std::any_of(tipi.begin(), tipi.end(), [&](char tipo) {
        return m_oLettoriDatiRetributivi->fnEsportaRigheVociLavoratore(nullptr, tipo, record,
                                                                       famiglia);
    });
}

void cInvioTele::sbCaricaDatiMittente(long elemento) {
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/lav/base/ced", 1, 1)) {
        messaggioErrore(fmt::format("Errore <{}> in apertura archivio <ced>.", arc.ErroreIsam()),
                        titolo());
        return;
    }
    toolbox::AISRecord ced(pds::ced::tracciato);
    const bool trovato = leggiMittente(arc, ced, elemento);
    if (!trovato) {
        // The file would name no sender: INPS's schema refuses it, and the report says why.
        const std::string testo = fmt::format(
            "Mittente {} non trovato nella tabella dei mittenti (ced): dati del mittente vuoti",
            elemento);
        erroreLog(testo);
        messaggioErrore(testo, titolo());
    }
    if (auto* record8 = m_oExp->RecordMappa(8); record8 != nullptr) {
        record8->Svuota();
        if (trovato) record8->ImpostaBuffer(ced.Buffer());
    }
}

bool cInvioTele::fnCodiciFiscaliMittenteValidi() {
    const long elemento =
        oRecOpzioni_->Campo("TMPRINAI") != nullptr ? oRecOpzioni_->Campo("TMPRINAI")->Intero() : 0;
    toolbox::AISArchivio arc;
    // A sender table that cannot be read, or a sender not there, is reported where the sender's
    // data are loaded.
    if (!arc.OpenTable("/usr/lav/base/ced", 1, 1, 0)) return true;
    toolbox::AISRecord ced(pds::ced::tracciato);
    if (!leggiMittente(arc, ced, elemento)) return true;
    // The sender's, the person's who sends and the software house's: INPS refuses the whole file
    // when one of them is wrong, so none is written. One left blank is the schema's to refuse.
    const struct {
        const pds::Campo& campo;
        const char* elemento;
    } codici[] = {{pds::ced::CDCF_PI, "CFMittente"},
                  {pds::ced::CDCFRESPTRAS, "CFPersonaMittente"},
                  {pds::ced::CDCF_PI_SH, "CFSoftwarehouse"}};
    for (const auto& c : codici) {
        const std::string codice = trim(ced.Campo(c.campo.nome)->Valore());
        if (codice.empty()) continue;
        const std::string errore = base::difettoCodiceFiscale(codice);
        if (errore.empty()) continue;
        const std::string testo = fmt::format(
            "Mittente {}: codice fiscale \"{}\" ({}) errato ({}): file UniEmens non "
            "creato, nessun lavoratore segnato come inviato",
            elemento, codice, c.elemento, errore);
        erroreLog(testo);
        messaggioErrore(testo, titolo());
        return false;
    }
    return true;
}

bool cInvioTele::fnEsportaRigheTeleDA(const xml::SezioneEsportazione* oSezione,
                                      std::string_view codice, std::string_view tipoFondo,
                                      bool verifica) {
    const std::string famiglia = oSezione != nullptr ? oSezione->Nome() : std::string(codice);
    const SegnoInCorso segno(inCorso(famiglia));
    // The company's handle serves the walk unless another family is walking it (a nested
    // export); then, or outside a company walk, the family opens its own.
    toolbox::AISArchivio proprio;
    const bool condiviso = m_oArcTeleDa.NumeroArchivio() >= 0 && !m_bTeleDaInUso;
    toolbox::AISArchivio& arc = condiviso ? m_oArcTeleDa : proprio;
    if (!condiviso) arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_da", m_lCodiceAzienda), 1, 1);
    struct Uso {
        bool& f;
        bool prima;
        ~Uso() { f = prima; }
    } uso{m_bTeleDaInUso, m_bTeleDaInUso};
    if (condiviso) m_bTeleDaInUso = true;
    if (arc.NumeroArchivio() < 0) {
        messaggioErrore(fmt::format("Errore <{}> in apertura archivio.", arc.ErroreIsam()),
                        titolo());
        erroreLog(
            fmt::format("Archivio tele_da dell'azienda {:04d} non leggibile: {} non esportata",
                        m_lCodiceAzienda, famiglia));
        m_bSorgenteIlleggibile = true;
        sorgentiIlleggibiliNelGiro_ = true;
        return false;
    }
    auto riga = oPds_->RecordVuoto(12);
    auto* record12 = m_oExp->RecordMappa(12);
    if (riga == nullptr || record12 == nullptr) return false;
    riga->ImpostaNumeroArchivio(arc.NumeroArchivio());
    impostaCampo(*riga, "TDATR", codice);
    impostaIntero(*riga, "TDAANNO", m_lAnno);
    impostaIntero(*riga, "TDAMESE", m_lMese);
    const std::string matricola = testoCampo(*m_oRecAtele, "ATMATRINPS");
    impostaCampo(*riga, "TDAMATRINPS", matricola);
    bool trovata = false;
    int esportate = 0;
    int senzaPeriodo = 0;
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (testoCampo(*riga, "TDATR") != codice || interoCampo(*riga, "TDAANNO") != m_lAnno ||
            interoCampo(*riga, "TDAMESE") != m_lMese ||
            testoCampo(*riga, "TDAMATRINPS") != trim(matricola))
            break;
        if (!fnRigaConImporto(codice, 12, *riga)) continue;
        // A union-representation row without its year and month cannot be declared (INPS
        // wants a real month from 2015): it is left out and the log names it.
        if (codice == "SN" && !fnPeriodoRappresentanzaValido(*riga)) {
            if (!verifica) ++senzaPeriodo;
            continue;
        }
        if (!tipoFondo.empty() && testoCampo(*riga, "TDAFONINTTIP") != tipoFondo) continue;
        // Joining and revocation rows of the interprofessional fund: at most two each.
        if (!tipoFondo.empty() && esportate == 2) break;
        trovata = true;
        record12->ImpostaBuffer(riga->Buffer());
        if (verifica) break;
        esporta(famiglia, 5);
        ++esportate;
    }
    if (senzaPeriodo > 0) {
        erroreLog(fmt::format(
            "Azienda {:04d}, posizione {}: {} contratti della rappresentanza sindacale senza anno "
            "e mese di riferimento, non esportati",
            m_lCodiceAzienda, trim(matricola), senzaPeriodo));
        sorgentiIlleggibiliNelGiro_ = true;
    }
    return trovata;
}

int cInvioTele::fnLeggiDenunciaDipendenteMese(long anno, long mese, const std::string& matricola,
                                              const std::string& codiceFiscale,
                                              toolbox::AISRecord& record) {
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", m_lCodiceAzienda), 1, 1)) {
        messaggioErrore(fmt::format("Errore <{}> in apertura archivio <mtele>.", arc.ErroreIsam()),
                        titolo());
        return 0;
    }
    record.ImpostaNumeroArchivio(arc.NumeroArchivio());
    record.Svuota();
    impostaCampo(record, "MTTR_PER", "DC");
    impostaIntero(record, "MTANNO", anno);
    impostaIntero(record, "MTMESE", mese);
    impostaCampo(record, "MTMATRINPS", matricola);
    impostaCampo(record, "MTCFDIP", codiceFiscale);
    impostaIntero(record, "MTNUMELE", 1);
    int trovato = 0;
    for (int stato = record.Requery(); stato == 0; stato = record.MoveNext()) {
        if (testoCampo(record, "MTTR_PER") != "DC" || interoCampo(record, "MTANNO") != anno ||
            interoCampo(record, "MTMESE") != mese ||
            testoCampo(record, "MTMATRINPS") != trim(matricola))
            break;
        if (testoCampo(record, "MTCFDIP") == trim(codiceFiscale)) {
            trovato = 1;
            break;
        }
    }
    // The record keeps what it read; the archive is this look-up's own.
    record.ImpostaNumeroArchivio(-1);
    return trovato;
}

void cInvioTele::sbEsportaPreavviso(toolbox::AISRecord& record,
                                    const xml::SezioneEsportazione& oSezione) {
    const SegnoInCorso segno(inCorso("Preavviso"));
    // The fields of the first period and the stem of the others'; the amounts move only for the
    // month's own notice.
    struct Campi {
        const char* primo;
        std::string (*altro)(int);
        bool soloMese;
    };
    static const Campi campi[] = {
        {"TPPREDAL", [](int i) { return fmt::format("TPPREDAL{}", i); }, false},
        {"TPPREAL", [](int i) { return fmt::format("TPPREAL{}", i); }, false},
        {"TPPRENSET", [](int i) { return fmt::format("TPPRENSET{}", i); }, false},
        {"TPPRENGG1", [](int i) { return fmt::format("TPPRENGG{}", i); }, false},
        {"TPPRESETTUTI", [](int i) { return fmt::format("TPPRESETTUTI{}", i); }, false},
        {"TPPREGGUTI1", [](int i) { return fmt::format("TPPREGGUTI{}", i); }, false},
        {"TPPREANNO1", [](int i) { return fmt::format("TPPREANNO{}", i); }, false},
        {"TPPREIMPONIB", [](int i) { return fmt::format("TPPREIMPONIB{}", i); }, true},
        {"TPPREMASS11", [](int i) { return fmt::format("TPPREMASS{}1", i); }, true},
        {"TPPREMASS12", [](int i) { return fmt::format("TPPREMASS{}2", i); }, true},
    };
    const bool delMese = oSezione.Nome() == "Preavviso";
    for (int i = 1; i <= oSezione.NumeroOccorrenze(); ++i) {
        if (i > 1) {
            for (const Campi& c : campi) {
                if (c.soloMese && !delMese) continue;
                auto* primo = record.Campo(c.primo);
                if (primo == nullptr) continue;
                // A value the record does not keep for the later periods: they have none.
                const auto* altro = record.Campo(c.altro(i));
                if (altro == nullptr) {
                    primo->Svuota();
                    continue;
                }
                if (altro->Tipo() == static_cast<int>(toolbox::TipoRecordField::Testo))
                    primo->ImpostaValore(altro->Valore());
                else if (altro->Tipo() == static_cast<int>(toolbox::TipoRecordField::Decimale) ||
                         altro->Tipo() == static_cast<int>(toolbox::TipoRecordField::Importo))
                    primo->ImpostaDecimale(altro->Decimale());
                else
                    primo->ImpostaIntero(altro->Intero());
            }
        }
        if (!m_oExp->SezioneVuota(oSezione)) esporta(oSezione.Nome(), 5);
    }
}

bool cInvioTele::fnEsportaAutorizzazioniCIG(bool verifica) {
    const SegnoInCorso segno(inCorso("CIGAutorizzata"));
    // The company's handle serves the walk unless another family is walking it.
    toolbox::AISArchivio proprio;
    const bool condiviso = m_oArcTeleDa.NumeroArchivio() >= 0 && !m_bTeleDaInUso;
    toolbox::AISArchivio& arc = condiviso ? m_oArcTeleDa : proprio;
    if (!condiviso) arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_da", m_lCodiceAzienda), 1, 1);
    struct Uso {
        bool& f;
        bool prima;
        ~Uso() { f = prima; }
    } uso{m_bTeleDaInUso, m_bTeleDaInUso};
    if (condiviso) m_bTeleDaInUso = true;
    if (arc.NumeroArchivio() < 0) {
        messaggioErrore(fmt::format("Errore <{}> in apertura archivio.", arc.ErroreIsam()),
                        titolo());
        erroreLog(fmt::format(
            "Archivio tele_da dell'azienda {:04d} non leggibile: CIGAutorizzata non esportata",
            m_lCodiceAzienda));
        sorgentiIlleggibiliNelGiro_ = true;
        return false;
    }
    auto riga = oPds_->RecordVuoto(12);
    auto* record12 = m_oExp->RecordMappa(12);
    if (riga == nullptr || record12 == nullptr) return false;
    riga->ImpostaNumeroArchivio(arc.NumeroArchivio());
    const std::string matricola = testoCampo(*m_oRecAtele, "ATMATRINPS");
    impostaCampo(*riga, "TDATR", "CC");
    impostaIntero(*riga, "TDAANNO", m_lAnno);
    impostaIntero(*riga, "TDAMESE", m_lMese);
    impostaCampo(*riga, "TDAMATRINPS", matricola);
    impostaIntero(*riga, "TDAPROREC", 0);
    bool trovata = false;
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (testoCampo(*riga, "TDATR") != "CC" || interoCampo(*riga, "TDAANNO") != m_lAnno ||
            interoCampo(*riga, "TDAMESE") != m_lMese ||
            testoCampo(*riga, "TDAMATRINPS") != trim(matricola))
            break;
        trovata = true;
        record12->ImpostaBuffer(riga->Buffer());
        if (verifica) break;
        esporta("CIGAutorizzata", 0);
        esporta("NumAutorizzazione", 0);
        // An authorisation of an unknown kind keeps its number alone; its amount or recoveries
        // would be lost without a word: the log names it and the report says the file is
        // incomplete.
        const std::string_view tipo = elementoTipoCig(testoCampo(*record12, "TDACIGTIP"));
        const auto* importo = record12->Campo("TDACIGIMP");
        const bool conImporti = (importo != nullptr && !importo->Vuoto()) ||
                                fnEsportaConguagliCIG(nullptr, "CIGAutorizzata", "AD", true) ||
                                fnEsportaConguagliCIG(nullptr, "CIGAutorizzata", "AC", true);
        if (tipo.empty()) {
            if (conImporti) {
                erroreLog(fmt::format(
                    "Azienda {:04d}, posizione {}: autorizzazione CIG {} di tipo '{}' sconosciuto, "
                    "importi non esportati",
                    m_lCodiceAzienda, trim(matricola), trim(testoCampo(*record12, "TDACIGAUT")),
                    trim(testoCampo(*record12, "TDACIGTIP"))));
                sorgentiIlleggibiliNelGiro_ = true;
            }
            continue;
        }
        if (conImporti) esporta(tipo, 5);
    }
    return trovata;
}

bool cInvioTele::fnEsportaConguagliCIG(const xml::SezioneEsportazione* oSezione,
                                       const std::string& famiglia, std::string_view codice,
                                       bool verifica) {
    const SegnoInCorso segno(inCorso(famiglia));
    const auto* autorizzazione = m_oExp->RecordMappa(12);
    auto* record17 = m_oExp->RecordMappa(17);
    if (autorizzazione == nullptr || record17 == nullptr) return false;
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, static_cast<int32_t>(m_lCodiceAzienda), "tele_cig", 1, 1, 0)) {
        erroreLog(
            fmt::format("Archivio tele_cig dell'azienda {:04d} non leggibile: conguagli "
                        "dell'autorizzazione CIG {} non esportati",
                        m_lCodiceAzienda, trim(testoCampo(*autorizzazione, "TDACIGAUT"))));
        sorgentiIlleggibiliNelGiro_ = true;
        sbChiudiArchivioAzienda(arc);
        return false;
    }
    auto riga = oPds_->RecordVuoto(17);
    if (riga == nullptr) {
        sbChiudiArchivioAzienda(arc);
        return false;
    }
    riga->ImpostaNumeroArchivio(arc->NumeroArchivio());
    const long anno = interoCampo(*autorizzazione, "TDAANNO");
    const long mese = interoCampo(*autorizzazione, "TDAMESE");
    const std::string matricola = testoCampo(*autorizzazione, "TDAMATRINPS");
    const long numero = interoCampo(*autorizzazione, "TDAPROREC");
    impostaCampo(*riga, "TCCTR", codice);
    impostaIntero(*riga, "TCCANNO", anno);
    impostaIntero(*riga, "TCCMESE", mese);
    impostaCampo(*riga, "TCCMATRINPS", matricola);
    impostaIntero(*riga, "TCCNUMELE", numero);
    impostaIntero(*riga, "TCCPROREC", 0);
    // The solidarity fund takes no more recoveries than its element allows.
    const bool fondoSolidarieta = testoCampo(*autorizzazione, "TDACIGTIP") == "4";
    const int massimo = oSezione != nullptr ? oSezione->NumeroOccorrenze() : 0;
    bool trovata = false;
    int esportate = 0;
    int escluse = 0;
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (testoCampo(*riga, "TCCTR") != codice || interoCampo(*riga, "TCCANNO") != anno ||
            interoCampo(*riga, "TCCMESE") != mese ||
            testoCampo(*riga, "TCCMATRINPS") != matricola ||
            interoCampo(*riga, "TCCNUMELE") != numero)
            break;
        trovata = true;
        if (verifica) {
            record17->ImpostaBuffer(riga->Buffer());
            break;
        }
        if (fondoSolidarieta && esportate >= massimo) {
            ++escluse;
            continue;
        }
        record17->ImpostaBuffer(riga->Buffer());
        esporta(famiglia, 5);
        ++esportate;
    }
    if (escluse > 0)
        erroreLog(fmt::format(
            "Azienda {:04d}: autorizzazione {}: {} conguagli {} del fondo di "
            "solidarieta' oltre il limite del file, non esportati",
            m_lCodiceAzienda, trim(testoCampo(*autorizzazione, "TDACIGAUT")), escluse, codice));
    sbChiudiArchivioAzienda(arc);
    return trovata;
}

void cInvioTele::sbEsportaAltriImportiZ2(const xml::SezioneEsportazione& oSezione,
                                         std::string_view tipoRiga) {
    const SegnoInCorso segno(inCorso("AltriImportiZ2"));
    std::unique_ptr<toolbox::AISArchivio> arc;
    if (!fnApriArchivioAzienda(arc, static_cast<int32_t>(m_lCodiceAzienda), "tele_z2", 1, 1, 0)) {
        // The amounts are the company's: the file lacks them, so the report says it is incomplete
        // and the list's workers are not marked as sent, so that the next run writes them again.
        erroreLog(
            fmt::format("Archivio tele_z2 dell'azienda {:04d} non leggibile: {} non esportata",
                        m_lCodiceAzienda, oSezione.Nome()));
        m_bAltriImportiZ2Illeggibili = true;
        sorgentiIlleggibiliNelGiro_ = true;
        sbChiudiArchivioAzienda(arc);
        return;
    }
    auto riga = oPds_->RecordVuoto(22);
    auto* record22 = m_oExp->RecordMappa(22);
    if (riga == nullptr || record22 == nullptr) {
        sbChiudiArchivioAzienda(arc);
        return;
    }
    riga->ImpostaNumeroArchivio(arc->NumeroArchivio());
    const long anno = interoCampo(*m_oRecAtele, "ATANNO");
    const long mese = interoCampo(*m_oRecAtele, "ATMESE");
    impostaCampo(*riga, "DMB_Z2TREC", tipoRiga);
    impostaIntero(*riga, "DMB_Z2ANNO", anno);
    impostaIntero(*riga, "DMB_Z2MESE", mese);
    impostaIntero(*riga, "DMB_Z2PROG", 0);
    for (int stato = riga->Requery(); stato == 0; stato = riga->MoveNext()) {
        if (testoCampo(*riga, "DMB_Z2TREC") != tipoRiga ||
            interoCampo(*riga, "DMB_Z2ANNO") != anno || interoCampo(*riga, "DMB_Z2MESE") != mese)
            break;
        record22->Svuota();
        record22->ImpostaBuffer(riga->Buffer());
        esporta(oSezione.Nome(), 1);
    }
    sbChiudiArchivioAzienda(arc);
}

void cInvioTele::AfterExportSezione(xml::SezioneEsportazione&) {
    if (fnEtichettaSezioneDovuta())
        sbAggiornaEtichettaProgresso(fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda + "|" +
                                     m_sDescrizioneLavoratore + "|");
}

void cInvioTele::OnAfterSave(const std::string& sPathFile) {
    const xml::EsitoRifinitura esito = xml::RifinisciFileSalvato(sPathFile);
    // A saved file that does not parse is told with its line and position; it is not taken as
    // the run's file, so that nobody is marked as sent on a file INPS could not read.
    if (!esito.caricato) fnCaricaFileXML(sPathFile, nullptr);
    if (!esito.caricato || !esito.salvato) {
        erroreLog(
            fmt::format("Errore 0 ({}) in procedura m_oExp_OnAfterSave di Modulo di classe "
                        "cInvioTele",
                        esito.errore));
        return;
    }
    if (m_bSalvataggioFinale) m_sFileSalvato = sPathFile;
}

void cInvioTele::OnError(int CodErr, const std::string& ErrMsg) {
    if (CodErr == xml::ErrFile) messaggioAvviso(ErrMsg, titolo());
    erroreLog(ErrMsg);
}

// ---------------------------------------------------------------------------------------------
// Company walk

bool cInvioTele::fnCreaRecordEArchivi() {
    m_oRecAtele = oPds_->RecordVuoto(3);
    m_oRecAteldmag = oPds_->RecordVuoto(35);
    campiMtele_ = {};
    m_oRecMtele = oPds_->RecordVuoto(4);
    m_oRecTeleR = oPds_->RecordVuoto(5);
    m_oRecTeleP = oPds_->RecordVuoto(6);
    return m_oRecAtele != nullptr && m_oRecAteldmag != nullptr && m_oRecMtele != nullptr &&
           m_oRecTeleR != nullptr && m_oRecTeleP != nullptr;
}

bool cInvioTele::fnApriArchiviInvio() {
    // The handles of the previous company are closed first; the positions' registers of the
    // base folder are the same for every company and stay open for the whole walk.
    sbChiudiArchiviAzienda();
    const std::string cartella = fmt::format("/usr/lav/{:04d}/", m_lCodiceAzienda);
    if (m_oArcAtele.NumeroArchivio() < 0) m_oArcAtele.OpenTable("/usr/lav/base/atele", 3, 2);
    if (m_oArcAteldmag.NumeroArchivio() < 0)
        m_oArcAteldmag.OpenTable("/usr/lav/base/ateldmag", 3, 2);
    // The declaration archives are read without record locks: the walk reads the snapshot of
    // its read scope, and a record another program holds is read as last written instead of
    // ending the walk there. The sent flags lock each record around their own rewrite.
    m_oArcMtele.OpenTable(cartella + "mtele", 3, 1);
    m_oArcTeleP.OpenTable(cartella + "tele_p", 3, 1);
    m_oArcTeleR.OpenTable(cartella + "tele_r", 3, 1);
    // Its failure is told by each family that needs it.
    m_oArcTeleDa.OpenTable(cartella + "tele_da", 1, 1);
    for (const auto* arc :
         {&m_oArcAtele, &m_oArcAteldmag, &m_oArcMtele, &m_oArcTeleP, &m_oArcTeleR}) {
        if (arc->AperturaFallita()) {
            messaggioErrore(fmt::format("Errore <{}> in apertura archivio.", arc->ErroreIsam()),
                            titolo());
            sbChiudiArchiviInvio();
            return false;
        }
    }
    m_oRecAtele->ImpostaNumeroArchivio(m_oArcAtele.NumeroArchivio());
    m_oRecAteldmag->ImpostaNumeroArchivio(m_oArcAteldmag.NumeroArchivio());
    m_oRecMtele->ImpostaNumeroArchivio(m_oArcMtele.NumeroArchivio());
    m_oRecTeleR->ImpostaNumeroArchivio(m_oArcTeleR.NumeroArchivio());
    m_oRecTeleP->ImpostaNumeroArchivio(m_oArcTeleP.NumeroArchivio());
    return true;
}

void cInvioTele::sbChiudiArchiviInvio() {
    m_oArcAtele.Chiudi();
    m_oArcAteldmag.Chiudi();
    sbChiudiArchiviAzienda();
}

void cInvioTele::sbChiudiArchiviAzienda() {
    m_oArcMtele.Chiudi();
    m_oArcTeleP.Chiudi();
    m_oArcTeleR.Chiudi();
    m_oArcTeleDa.Chiudi();
    m_oArcTeleCgEventi.Chiudi();
    m_lAziendaTeleCgEventi = -1;
}

long cInvioTele::fnEsportaAziende(ContatoriInvio& conta) {
    long esportate = 0;
    // The companies of the wizard's selection file, in its order.
    const std::string selezione =
        ctlClsChildApp_->CartellaWizard() + "/" + oWizard_->FileAziende(LISTA_DITTE_WIZARD);
    std::vector<int> ditte;
    for (int i = 0;; ++i) {
        const int codice = labor::svc1::fnGestDittaW32(2, i, selezione.c_str());
        if (codice <= 0) break;
        ditte.push_back(codice);
    }
    ditteSelezionate_ = static_cast<long>(ditte.size());
    for (long mese = m_lMeseDa; mese <= m_lMeseA; ++mese) {
        m_lMese = mese;
        riga(fnRigaMeseReportInvio(m_lAnno, m_lMese));
        for (const int codice : ditte) {
            m_lCodiceAzienda = codice;
            m_bAziendaAperta = false;
            bool denunciaAziendale = false;
            if (codice <= 0) continue;
            const std::string nome = nomeAzienda(codice);
            if (trim(nome).empty())
                erroreLog(
                    fmt::format("Azienda {:04d}: ragione sociale non trovata nell'anagrafica "
                                "delle ditte (lavditte)",
                                codice));
            m_sDescrizioneAzienda = "Azienda: " + nome;
            sbAggiornaEtichettaProgresso(fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda +
                                         "||");
            // The company's declaration archives are read only when no computation of the
            // company is running and none was left incomplete: the lock, held shared for the
            // whole company, keeps a computation from starting while they are read.
            const isam::BloccoAzienda blocco(codice, false);
            std::string rifiuto;
            if (blocco.esito() == isam::BloccoAzienda::Esito::Occupato)
                rifiuto = "\xe8 in corso il calcolo della denuncia";
            else if (blocco.esito() == isam::BloccoAzienda::Esito::Errore)
                rifiuto = "non \xe8 possibile riservarne gli archivi";
            else if (isam::calcoloIncompleto(codice))
                rifiuto = fmt::format(
                    "il calcolo della denuncia del periodo {} non \xe8 stato "
                    "completato: ripetere il calcolo",
                    isam::marcaCalcoloIncompleto(codice));
            if (!rifiuto.empty()) {
                const std::string testo = fmt::format("Azienda {:04d}: {}, azienda non esportata",
                                                      m_lCodiceAzienda, rifiuto);
                sorgentiIlleggibiliNelGiro_ = true;
                erroreLog(testo);
                messaggioErrore(testo, titolo());
                riga(fnRigaAziendaReportInvio(nome, ContatoriInvio{}, fnIsUniemensCig()));
                m_sDescrizioneAzienda.clear();
                continue;
            }
            // The company's archives are read in one snapshot each, and those the walk closes
            // and opens again around its look-ups stay open until the company is written.
            const isam::AmbitoLetture letture;
            if (!fnApriArchiviInvio()) {
                m_sDescrizioneAzienda.clear();
                continue;
            }
            ContatoriInvio contaAzienda;
            const size_t segnatiPrima = daSegnare_.size();
            codiciSelezionati_.reset();
            aziendaIncompleta_ = false;
            esclusiContatiAzienda_.clear();
            posizioniAgricole_.clear();
            // Every position of the company's month, whatever the options pick: a worker whose
            // record names none of them is one the walk cannot reach.
            std::set<std::string> posizioni;
            m_oRecAtele->Svuota();
            impostaCampo(*m_oRecAtele, "ATTR", "A");
            impostaIntero(*m_oRecAtele, "ATANNO", m_lAnno);
            impostaIntero(*m_oRecAtele, "ATMESE", m_lMese);
            impostaIntero(*m_oRecAtele, "ATCODAZI", m_lCodiceAzienda);
            impostaCampo(*m_oRecAtele, "ATMATRINPS", m_sMatricolaInps);
            for (int stato = m_oRecAtele->Requery(); stato == 0; stato = m_oRecAtele->MoveNext()) {
                if (testoCampo(*m_oRecAtele, "ATTR") != "A" ||
                    interoCampo(*m_oRecAtele, "ATANNO") != m_lAnno ||
                    interoCampo(*m_oRecAtele, "ATMESE") != m_lMese ||
                    interoCampo(*m_oRecAtele, "ATCODAZI") != m_lCodiceAzienda)
                    break;
                posizioni.insert(trim(testoCampo(*m_oRecAtele, "ATMATRINPS")));
                if (interoCampo(*m_oRecAtele, "ATCODMIT") !=
                    (oRecOpzioni_->Campo("TMPRINAI") != nullptr
                         ? oRecOpzioni_->Campo("TMPRINAI")->Intero()
                         : 0))
                    continue;
                if (!trim(m_sMatricolaInps).empty() &&
                    trim(testoCampo(*m_oRecAtele, "ATMATRINPS")) != trim(m_sMatricolaInps))
                    continue;
                sbEsportaPosizione(contaAzienda, denunciaAziendale);
                // The workers' walk reads through the same handle: find this record again.
                m_oRecAtele->Refresh();
            }
            if (opzione("TMPCEVID") != "A") sbEsportaParteAgricola(contaAzienda);
            // Both are walked, so that every worker left out is named.
            const bool senzaPosizione = fnLavoratoriSenzaPosizione(posizioni);
            const bool nonDenunciati = fnLavoratoriNonDenunciatiDalCalcolo();
            if (senzaPosizione || nonDenunciati || aziendaIncompleta_) {
                // The company declares less than it pays: none of its workers of the month is
                // marked as sent, so that the next run, with the data mended, sends them all.
                daSegnare_.resize(segnatiPrima);
                sbRiallineaChiaviDaSegnare();
            }
            if (!contaAzienda.vuoti() || denunciaAziendale) {
                conta += contaAzienda;
                bool ok = false;
                m_oExp->AccodaParziale(
                    ctlClsChildApp_->CartellaLavoro() + "/" + NOME_FILE_PARZIALE_UNIEMENS, ok);
                if (!ok) {
                    // The company's part did not reach the output: none of its workers is sent.
                    daSegnare_.resize(segnatiPrima);
                    sbRiallineaChiaviDaSegnare();
                    sorgentiIlleggibiliNelGiro_ = true;
                    erroreLog(fmt::format("Azienda {:04d}: parte non accodata al file",
                                          m_lCodiceAzienda));
                }
                ++esportate;
            }
            riga(fnRigaAziendaReportInvio(nome, contaAzienda, fnIsUniemensCig()));
            m_sDescrizioneAzienda.clear();
        }
    }
    sbChiudiArchiviInvio();
    return esportate;
}

void cInvioTele::sbEsportaPosizione(ContatoriInvio& contaAzienda, bool& denunciaAziendale) {
    long contaPosizione = 0;
    long contaLista = 0;
    long contaSpettacolo = 0;
    m_lLavoratoriGiaInviati = 0;
    const std::string matricolaAtele = testoCampo(*m_oRecAtele, "ATMATRINPS");
    if (!fnImpostaCodiceFiscaleAzienda(m_lCodiceAzienda, *m_oRecAtele)) {
        // A company the file cannot name by its tax code is not written.
        erroreLog(
            fmt::format("Azienda {:04d}: codice fiscale non disponibile, posizione {} non "
                        "esportata",
                        m_lCodiceAzienda, trim(testoCampo(*m_oRecAtele, "ATMATRINPS"))));
        sorgentiIlleggibiliNelGiro_ = true;
        return;
    }
    if (fnCodiceFiscaleAziendaRifiutato(
            trim(matricolaAtele).empty() ? std::string("dei collaboratori") : trim(matricolaAtele)))
        return;
    auto* record3 = m_oExp->RecordMappa(3);
    if (record3 != nullptr) {
        record3->Svuota();
        record3->ImpostaBuffer(m_oRecAtele->Buffer());
    }
    const std::string matricola = testoCampo(*m_oRecAtele, "ATMATRINPS");
    const bool conPosizione = !trim(matricola).empty();
    const auto vuole = [this](char tipo) {
        return m_sTipoDenuncia == std::string(1, tipo) || m_sTipoDenuncia == "T";
    };
    if (ditteSelezionate_ == 1) {
        // One company: the workers picked in the wizard, each by his tax code.
        m_bListaPosPAAperta = false;
        for (const std::string& cf : fnCodiciFiscaliSelezionati()) {
            if (conPosizione) {
                if (vuole('D'))
                    fnEsportaLavoratori(contaAzienda.dipendenti, contaPosizione, contaLista, 'D',
                                        matricola, cf);
                if (vuole('E'))
                    fnEsportaLavoratori(contaAzienda.spettacolo, contaSpettacolo, contaLista, 'E',
                                        matricola, cf);
            } else {
                if (vuole('C'))
                    fnEsportaLavoratori(contaAzienda.collaboratori, contaPosizione, contaLista, 'C',
                                        "", cf);
                if (vuole('P'))
                    fnEsportaLavoratori(contaAzienda.percipienti, contaPosizione, contaLista, 'P',
                                        "", cf);
                if (vuole('I'))
                    fnEsportaLavoratori(contaAzienda.exInpdap, contaPosizione, contaLista, 'I', "",
                                        cf);
            }
        }
        sbChiudiListaPosPA();
        sbChiudiPosSportSpet();
    } else if (conPosizione) {
        if (vuole('D'))
            fnEsportaLavoratori(contaAzienda.dipendenti, contaPosizione, contaLista, 'D', matricola,
                                "");
        if (vuole('E')) {
            m_bPosSportSpetAperta = false;
            fnEsportaLavoratori(contaAzienda.spettacolo, contaSpettacolo, contaLista, 'E',
                                matricola, "");
            sbChiudiPosSportSpet();
        }
    } else {
        if (vuole('C'))
            fnEsportaLavoratori(contaAzienda.collaboratori, contaPosizione, contaLista, 'C', "",
                                "");
        if (vuole('P'))
            fnEsportaLavoratori(contaAzienda.percipienti, contaPosizione, contaLista, 'P', "", "");
        if (vuole('I')) {
            m_bListaPosPAAperta = false;
            fnEsportaLavoratori(contaAzienda.exInpdap, contaPosizione, contaLista, 'I', "", "");
            sbChiudiListaPosPA();
        }
    }
    // The company declaration of the position.
    const std::string tipoReg = opzione("TMPPROAZ");
    if (conPosizione && vuole('D') && opzione("TMPCEVID") != "S" &&
        (tipoReg == "TT" || testoCampo(*m_oRecAtele, "ATTIPREG") == tipoReg)) {
        const bool daInviare = fnEsistonoDipendentiDaInviare(matricola);
        const long numeroLavoratori = interoCampo(*m_oRecAtele, "ATDANUMLAV");
        if (numeroLavoratori > 0 && contaPosizione == 0 && daInviare) {
            auto* record4 = m_oExp->RecordMappa(4);
            if (record4 != nullptr) impostaCampo(*record4, "MTMATRINPS", matricola);
            if (!m_bAziendaAperta) {
                esporta("Azienda", 1);
                const long annoDen = interoCampo(*m_oRecAtele, "ATDENANNO");
                const long meseDen = interoCampo(*m_oRecAtele, "ATDENMESE");
                m_bAziendaAperta = !(annoDen == 2013 && meseDen >= 1 && meseDen <= 4);
            }
            esporta("PosContributiva", 1);
            esporta("Composizione", 0);
        }
        if (contaPosizione > 0 ||
            (numeroLavoratori > 0 && daInviare && m_lLavoratoriGiaInviati != numeroLavoratori)) {
            denunciaAziendale = true;
            esporta("DenunciaAziendale", 5);
        }
    }
}

void cInvioTele::sbChiudiListaPosPA() {
    if (!m_bListaPosPAAperta) return;
    m_bAltriImportiZ2Illeggibili = false;
    esporta("AltriImportiDovuti_Z2", 1);
    esporta("AltriImportiAConguaglio", 1);
    if (m_bAltriImportiZ2Illeggibili) {
        std::erase_if(daSegnare_, [this](const DenunciaDaSegnare& d) {
            return d.azienda == m_lCodiceAzienda && !d.tipo.empty() && d.tipo[0] == 'I';
        });
        sbRiallineaChiaviDaSegnare();
    }
    m_bListaPosPAAperta = false;
}

void cInvioTele::sbChiudiPosSportSpet() {
    if (!m_bPosSportSpetAperta) return;
    esporta("CausaleExtracontributiva", 5);
    m_bPosSportSpetAperta = false;
}

std::vector<std::string> cInvioTele::fnCodiciFiscaliSelezionati() {
    if (codiciSelezionati_) return *codiciSelezionati_;
    std::vector<std::string>& codici = codiciSelezionati_.emplace();
    const std::string selezione =
        ctlClsChildApp_->CartellaWizard() + "/" + oWizard_->FileDipendenti(LISTA_DITTE_WIZARD);
    for (const int codice : fnCodiciDipendentiSelezionati(selezione)) {
        // A worker missing from the registry is skipped after its warning.
        if (auto cf = fnCodiceFiscaleDipendente(m_lCodiceAzienda, codice, "Attenzione!!"))
            codici.push_back(*cf);
    }
    return codici;
}

bool cInvioTele::fnEsistonoDipendentiDaInviare(const std::string& matricola) {
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", m_lCodiceAzienda), 1, 1)) {
        messaggioErrore(fmt::format("Errore <{}> in apertura archivio <mtele>.", arc.ErroreIsam()),
                        titolo());
        return false;
    }
    auto record = oPds_->RecordVuoto(4);
    if (record == nullptr) return false;
    record->ImpostaNumeroArchivio(arc.NumeroArchivio());
    impostaCampo(*record, "MTTR_PER", "DC");
    impostaIntero(*record, "MTANNO", m_lAnno);
    impostaIntero(*record, "MTMESE", m_lMese);
    impostaCampo(*record, "MTMATRINPS", matricola);
    const std::string tipoReg = opzione("TMPPROAZ");
    const std::string campoInviato = fnCampoInviatoPerTipo('D');
    for (int stato = record->Requery(); stato == 0; stato = record->MoveNext()) {
        if (testoCampo(*record, "MTTR_PER") != "DC" || interoCampo(*record, "MTANNO") != m_lAnno ||
            interoCampo(*record, "MTMESE") != m_lMese ||
            testoCampo(*record, "MTMATRINPS") != trim(matricola))
            break;
        if (tipoReg != "TT" && testoCampo(*record, "MTDTIPREG") != tipoReg) continue;
        if (opzione("TMPINTES") == "N" && testoCampo(*record, campoInviato) == "S") continue;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Worker walks

long cInvioTele::fnEsportaLavoratori(long& contaAzienda, long& contaPosizione, long& contaLista,
                                     char tipo, const std::string& matricola,
                                     const std::string& codiceFiscale) {
    const std::string cevid = opzione("TMPCEVID");
    if (cevid == "A" && tipo != 'D' && tipo != 'C') return 0;
    if (cevid == "A" && tipo == 'C' && opzione("TMPCOPRE") == "N") return 0;
    const std::string tipoPer = std::string(1, tipo) + "C";
    campiMtele_ = {};
    m_oRecMtele = oPds_->RecordVuoto(layoutMtele(tipo));
    m_oRecTeleR = oPds_->RecordVuoto(layoutTeleR(tipo));
    if (m_oRecMtele == nullptr || m_oRecTeleR == nullptr) return 0;
    m_oRecMtele->ImpostaNumeroArchivio(m_oArcMtele.NumeroArchivio());
    m_oRecTeleR->ImpostaNumeroArchivio(m_oArcTeleR.NumeroArchivio());
    m_oRecMtele->Svuota();
    m_sDescrizioneLavoratore = fnDescrizioneLavoratore();
    impostaCampo(*m_oRecMtele, "MTTR_PER", tipoPer);
    impostaIntero(*m_oRecMtele, "MTANNO", m_lAnno);
    impostaIntero(*m_oRecMtele, "MTMESE", m_lMese);
    impostaCampo(*m_oRecMtele, "MTMATRINPS", matricola);
    impostaCampo(*m_oRecMtele, "MTCFDIP", codiceFiscale);
    std::string etichetta = fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda +
                            "|Lavoratore: " + codiceFiscale + "|";
    if (!trim(matricola).empty()) etichetta += "Matricola: " + matricola;
    sbAggiornaEtichettaProgresso(etichetta);

    const std::string tipoReg = opzione("TMPPROAZ");
    const std::string campoInviato = fnCampoInviatoPerTipo(tipo);
    // The container of the kind is opened before the first worker: the counter tested is the
    // position's for employees and entertainment workers, the company's for public-sector
    // workers and the list's for collaborators and other payees.
    const bool primoContatore = (tipo == 'D' || tipo == 'E') ? contaPosizione == 0
                                : (tipo == 'I')              ? contaAzienda == 0
                                                             : contaLista == 0;
    bool contenitoreAperto = !primoContatore;
    long esportati = 0;
    const std::string matricolaCercata = trim(matricola);
    const std::string codiceFiscaleCercato = trim(codiceFiscale);
    // The flag field of the kind, in the record that the walk keeps for all its workers.
    const toolbox::RecordField* campoGiaInviato = m_oRecMtele->Campo(campoInviato);
    for (int stato = m_oRecMtele->Requery(); stato == 0; stato = m_oRecMtele->MoveNext()) {
        const CampiMtele& campi = fnCampiMtele();
        if (valoreDi(campi.tipo) != tipoPer || interoDi(campi.anno) != m_lAnno ||
            interoDi(campi.mese) != m_lMese || valoreDi(campi.matricola) != matricolaCercata)
            break;
        if (!codiceFiscaleCercato.empty()) {
            // The key orders a position's declarations by the worker's tax code and the walk
            // starts at the chosen worker's: a greater code is past all of his rows.
            const std::string codiceFiscaleLetto = valoreDi(campi.codiceFiscale);
            if (codiceFiscaleLetto > codiceFiscaleCercato) break;
            if (codiceFiscaleLetto != codiceFiscaleCercato) continue;
        }
        if (tipo == 'D' && tipoReg != "TT" && testoCampo(*m_oRecMtele, "MTDTIPREG") != tipoReg)
            continue;
        if (fnIsUniemensCig()) {
            // Only a worker with UniEmens-CIG elements behind his pay data, whose sent flag is
            // the one of the month they were filed under.
            m_lUniemensCigAnno = 0;
            m_lUniemensCigMese = 0;
            if (!fnEsistonoDatiUniemensCig(m_lUniemensCigAnno, m_lUniemensCigMese)) continue;
        } else if (!matricolaCercata.empty() && testoCampo(*m_oRecMtele, "MTDIPAGRCGDFIG") == "S") {
            continue;
        }
        const bool giaInviato =
            fnIsUniemensCig()
                ? fnStatoInvioUniemensCig(m_lUniemensCigAnno, m_lUniemensCigMese) == "S"
                : valoreDi(campoGiaInviato) == "S";
        if (valoreDi(fnCampoOpzione(opzioneGiaInviati_, "TMPINTES")) == "N" && giaInviato) {
            ++m_lLavoratoriGiaInviati;
            continue;
        }
        if (fnEsclusoDallUtente(valoreDi(campi.codiceFiscale))) continue;
        if (fnLavoratoreRifiutato(tipo)) continue;
        if (tipo == 'D' && cevid != "A") {
            // A negative taxable amount would declare contribution weeks and a credit with no
            // pay behind them: the worker is left out, the rest of the company is written.
            if (const std::string negativo = fnImponibileNegativo(); !negativo.empty()) {
                ++lavoratoriInErrore_;
                sbLavoratoreNonEsportato(fnNomeLavoratoreAzienda(*m_oRecMtele) +
                                             ": imponibile negativo (" + negativo +
                                             "), lavoratore non esportato",
                                         false);
                continue;
            }
        }
        // The worker's label, kept for the progress text of each of his elements.
        m_sDescrizioneLavoratore = fnDescrizioneLavoratore();
        if (fnEtichettaLavoratoreDovuta())
            sbAggiornaEtichettaProgresso(fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda +
                                         "|" + m_sDescrizioneLavoratore + "|");
        m_bSorgenteIlleggibile = false;
        if (auto* record = m_oExp->RecordMappa(layoutMtele(tipo)); record != nullptr)
            record->ImpostaBuffer(m_oRecMtele->Buffer());
        if (!m_bAziendaAperta) {
            esporta("Azienda", 1);
            m_bAziendaAperta = true;
        }
        if (!contenitoreAperto) {
            contenitoreAperto = true;
            switch (tipo) {
                case 'D':
                    esporta("PosContributiva", 1);
                    esporta("Composizione", 0);
                    break;
                case 'I':
                    esporta("ListaPosPA", 1);
                    esporta("EnteVersanteMEF", 1);
                    m_bListaPosPAAperta = true;
                    break;
                case 'E':
                    esporta("PosSportSpet", 1);
                    m_bPosSportSpetAperta = true;
                    break;
                default:
                    esporta("ListaCollaboratori", 1);
                    break;
            }
        }
        // With TMPCEVID "A" an employee is walked (the position's conditions count him) but
        // neither written nor counted in the totals.
        if (!(tipo == 'D' && cevid == "A")) ++contaAzienda;
        ++contaPosizione;
        ++contaLista;
        bool esportato = true;
        switch (tipo) {
            case 'D':
                // With TMPCEVID "A" only the company declarations are written: the employee is
                // counted for the position but not written, so not marked as sent either.
                if (cevid != "A")
                    esportato = esporta("DenunciaIndividuale", 5);
                else
                    esportato = false;
                break;
            case 'I':
                // The worker's elements before his periods take their values from the first
                // period of the month.
                if (m_oLettoriDatiRetributivi != nullptr)
                    m_oLettoriDatiRetributivi->sbEsportaSezionePerRecordTeleR(nullptr, true);
                sbEsportaDenunciaPosPA();
                break;
            case 'E':
                esportato = esporta("DenIndivPosSportSpet", 5);
                break;
            default:
                esportato = esporta("Collaboratore", 5);
                break;
        }
        if (esportato && !m_bSorgenteIlleggibile) {
            if (fnIsUniemensCig())
                sbSegnaUniemensCigInviata(m_lUniemensCigAnno, m_lUniemensCigMese);
            else
                sbSegnaDenunciaInviata();
        }
        // The handler's readers may have moved the handle: find the worker again.
        m_oRecMtele->Refresh();
        ++esportati;
    }
    return esportati;
}

void cInvioTele::sbEsportaDenunciaPosPA() {
    // The PosPA of the worker's entity and seat is found again in the document being built; the
    // values travel as variables of the expression, never pasted into it.
    const std::string entita = testoCampo(*m_oRecMtele, "DM1_FRPARIVAA");
    const std::string sede = testoCampo(*m_oRecMtele, "DM1_FRPARIVAS");
    const std::map<std::string, std::string> variabili = {
        {"cf", testoCampo(*m_oRecAtele, "ATCODFIS")},
        {"periodo", fmt::format("{:04d}-{:02d}", m_lAnno, m_lMese)},
        {"ente", entita},
        {"sede", sede}};
    const std::string radice = m_oExp->Mappa().Radice() != nullptr
                                   ? m_oExp->Mappa().Radice()->Nome()
                                   : std::string("DenunceMensili");
    const auto nodi = m_oExp->SelezionaNodi(
        radice +
            "/Azienda[CFAzienda=$cf and AnnoMeseDenuncia=$periodo]/ListaPosPA/"
            "PosPA[EnteAppartenenza/CFAzienda = $ente and SedeServizio/CFAzienda = $sede]",
        variabili);
    pugi::xml_node padre;
    if (nodi.empty()) {
        esporta("PosPA", 1);
        esporta("EnteAppartenenza", 1);
        esporta("SedeServizio", 1);
    } else {
        padre = nodi.first().node();
    }
    bool esito = false;
    m_oExp->EsportaSezioneInNodo("D0_DenunciaIndividuale", padre, 5, esito);
    if (esito && !m_bSorgenteIlleggibile) sbSegnaDenunciaInviata();
}

// ---------------------------------------------------------------------------------------------
// Agricultural part

bool cInvioTele::fnLeggiAteleDaAteldmag() {
    m_oRecAtele->Svuota();
    for (const char* nome : {"ATTR", "ATMATRINPS"})
        impostaCampo(*m_oRecAtele, nome, testoCampo(*m_oRecAteldmag, nome));
    for (const char* nome : {"ATANNO", "ATMESE", "ATCODAZI"})
        impostaIntero(*m_oRecAtele, nome, interoCampo(*m_oRecAteldmag, nome));
    // The atele record of the position: the category that completes its key is the first one.
    if (m_oRecAtele->Requery() != 0) return false;
    return testoCampo(*m_oRecAtele, "ATTR") == testoCampo(*m_oRecAteldmag, "ATTR") &&
           interoCampo(*m_oRecAtele, "ATANNO") == interoCampo(*m_oRecAteldmag, "ATANNO") &&
           interoCampo(*m_oRecAtele, "ATMESE") == interoCampo(*m_oRecAteldmag, "ATMESE") &&
           interoCampo(*m_oRecAtele, "ATCODAZI") == interoCampo(*m_oRecAteldmag, "ATCODAZI") &&
           testoCampo(*m_oRecAtele, "ATMATRINPS") == testoCampo(*m_oRecAteldmag, "ATMATRINPS");
}

void cInvioTele::sbEsportaParteAgricola(ContatoriInvio& contaAzienda) {
    // One company walks the mtele index of year, month, position and worker; several companies
    // the index that also holds the agricultural position and the kind of workforce.
    const bool indiceAgricolo = ditteSelezionate_ != 1;
    isam::isamkey(m_oArcMtele.NumeroArchivio(), indiceAgricolo ? 4 : 1);
    contaAzienda.agricoli = 0;
    const bool vuoleAgricoli = m_sTipoDenuncia == "M" || m_sTipoDenuncia == "T";
    const long rinai =
        oRecOpzioni_->Campo("TMPRINAI") != nullptr ? oRecOpzioni_->Campo("TMPRINAI")->Intero() : 0;
    m_oRecAteldmag->Svuota();
    impostaCampo(*m_oRecAteldmag, "ATTR", "A");
    impostaIntero(*m_oRecAteldmag, "ATANNO", m_lAnno);
    impostaIntero(*m_oRecAteldmag, "ATMESE", m_lMese);
    impostaIntero(*m_oRecAteldmag, "ATCODAZI", m_lCodiceAzienda);
    impostaCampo(*m_oRecAteldmag, "ATMATRINPS", m_sMatricolaInps);
    for (int stato = m_oRecAteldmag->Requery(); stato == 0; stato = m_oRecAteldmag->MoveNext()) {
        if (testoCampo(*m_oRecAteldmag, "ATTR") != "A" ||
            interoCampo(*m_oRecAteldmag, "ATANNO") != m_lAnno ||
            interoCampo(*m_oRecAteldmag, "ATMESE") != m_lMese ||
            interoCampo(*m_oRecAteldmag, "ATCODAZI") != m_lCodiceAzienda)
            continue;
        posizioniAgricole_.emplace(trim(testoCampo(*m_oRecAteldmag, "ATMATRINPS")),
                                   trim(testoCampo(*m_oRecAteldmag, "DMAGA_SOMCIDA")),
                                   trim(testoCampo(*m_oRecAteldmag, "DMAGA_TIPMAN")));
        // A position without its company record would be written with another record's sender
        // and company data: it is left out.
        if (!fnLeggiAteleDaAteldmag()) {
            // Its workers are not in the file: the company's month is not marked as sent.
            ++posizioniNonEsportate_;
            aziendaIncompleta_ = true;
            sbLavoratoreNonEsportato(
                fmt::format("Azienda {:04d}: posizione agricola {} senza dati aziendali del "
                            "mese (atele), non esportata",
                            m_lCodiceAzienda, trim(testoCampo(*m_oRecAteldmag, "DMAGA_SOMCIDA"))),
                false);
            continue;
        }
        const std::string matricola = testoCampo(*m_oRecAteldmag, "ATMATRINPS");
        if (interoCampo(*m_oRecAtele, "ATCODMIT") != rinai) continue;
        if (!trim(m_sMatricolaInps).empty() && trim(matricola) != trim(m_sMatricolaInps)) continue;
        long contaPosizione = 0;
        m_lLavoratoriGiaInviati = 0;
        if (!fnImpostaCodiceFiscaleAzienda(m_lCodiceAzienda, *m_oRecAtele)) {
            erroreLog(
                fmt::format("Azienda {:04d}: codice fiscale non disponibile, posizione "
                            "agricola non esportata",
                            m_lCodiceAzienda));
            sorgentiIlleggibiliNelGiro_ = true;
            continue;
        }
        if (fnCodiceFiscaleAziendaRifiutato("agricola " +
                                            trim(testoCampo(*m_oRecAteldmag, "DMAGA_SOMCIDA"))))
            continue;
        auto* record3 = m_oExp->RecordMappa(3);
        if (record3 != nullptr) {
            record3->Svuota();
            record3->ImpostaBuffer(m_oRecAtele->Buffer());
        }
        const std::string somCida = testoCampo(*m_oRecAteldmag, "DMAGA_SOMCIDA");
        const std::string tipMan = testoCampo(*m_oRecAteldmag, "DMAGA_TIPMAN");
        if (ditteSelezionate_ == 1) {
            if (vuoleAgricoli)
                for (const std::string& cf : fnCodiciFiscaliSelezionati())
                    fnEsportaLavoratoriAgricoli(contaAzienda.agricoli, contaPosizione, matricola,
                                                somCida, tipMan, cf, indiceAgricolo);
        } else if (!trim(matricola).empty() && vuoleAgricoli) {
            m_bPosAgriAperta = false;
            fnEsportaLavoratoriAgricoli(contaAzienda.agricoli, contaPosizione, matricola, somCida,
                                        tipMan, "", indiceAgricolo);
        }
        if (m_bPosAgriAperta) {
            if (record3 != nullptr) impostaIntero(*record3, "ATDANUMLAV", contaPosizione);
            esporta("DenunciaAgriAziendale", 5);
            m_bPosAgriAperta = false;
        }
        // The walk of the workers read through the same handle: find this record again.
        m_oRecAteldmag->Refresh();
    }
    isam::isamkey(m_oArcMtele.NumeroArchivio(), 0);
}

long cInvioTele::fnEsportaLavoratoriAgricoli(long& contaAzienda, long& contaPosizione,
                                             const std::string& matricola,
                                             const std::string& somCida, const std::string& tipMan,
                                             const std::string& codiceFiscale,
                                             bool indiceAgricolo) {
    campiMtele_ = {};
    m_oRecMtele = oPds_->RecordVuoto(26);
    m_oRecTeleR = oPds_->RecordVuoto(5);
    if (m_oRecMtele == nullptr || m_oRecTeleR == nullptr) return 0;
    m_oRecMtele->ImpostaNumeroArchivio(m_oArcMtele.NumeroArchivio());
    m_oRecTeleR->ImpostaNumeroArchivio(m_oArcTeleR.NumeroArchivio());
    m_oRecMtele->Svuota();
    m_sDescrizioneLavoratore = fnDescrizioneLavoratore();
    impostaCampo(*m_oRecMtele, "MTTR_PER", "MC");
    impostaIntero(*m_oRecMtele, "MTANNO", m_lAnno);
    impostaIntero(*m_oRecMtele, "MTMESE", m_lMese);
    impostaCampo(*m_oRecMtele, "MTMATRINPS", matricola);
    impostaCampo(*m_oRecMtele, "MTCFDIP", codiceFiscale);
    if (indiceAgricolo) {
        impostaCampo(*m_oRecMtele, "DMAGD_SOMCIDA", somCida);
        impostaCampo(*m_oRecMtele, "DMAGD_TIPMAN", tipMan);
    }
    std::string etichetta = fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda +
                            "|Lavoratore: " + codiceFiscale + "|";
    if (!trim(matricola).empty()) etichetta += "Matricola: " + matricola;
    sbAggiornaEtichettaProgresso(etichetta);
    // The container is opened before the first worker of this call or, with one company, while
    // the position's agricultural count is 0.
    bool contenitoreAperto = contaPosizione != 0;
    long esportati = 0;
    for (int stato = m_oRecMtele->Requery(); stato == 0; stato = m_oRecMtele->MoveNext()) {
        if (testoCampo(*m_oRecMtele, "MTTR_PER") != "MC" ||
            interoCampo(*m_oRecMtele, "MTANNO") != m_lAnno ||
            interoCampo(*m_oRecMtele, "MTMESE") != m_lMese ||
            testoCampo(*m_oRecMtele, "MTMATRINPS") != trim(matricola))
            break;
        const bool altraPosizione = testoCampo(*m_oRecMtele, "DMAGD_SOMCIDA") != trim(somCida) ||
                                    testoCampo(*m_oRecMtele, "DMAGD_TIPMAN") != trim(tipMan);
        if (indiceAgricolo && altraPosizione) break;
        if (altraPosizione) continue;
        if (!trim(codiceFiscale).empty() &&
            testoCampo(*m_oRecMtele, "MTCFDIP") != trim(codiceFiscale))
            continue;
        if (opzione("TMPINTES") == "N" && testoCampo(*m_oRecMtele, "DMAGD_INVIATO") == "S") {
            ++m_lLavoratoriGiaInviati;
            continue;
        }
        if (fnEsclusoDallUtente(testoCampo(*m_oRecMtele, "MTCFDIP"))) continue;
        if (fnLavoratoreRifiutato('M')) continue;
        // The worker's label, kept for the progress text of each of his elements.
        m_sDescrizioneLavoratore = fnDescrizioneLavoratore();
        if (fnEtichettaLavoratoreDovuta())
            sbAggiornaEtichettaProgresso(fnDescrizioneMeseAnno() + "|" + m_sDescrizioneAzienda +
                                         "|" + m_sDescrizioneLavoratore + "|");
        m_bSorgenteIlleggibile = false;
        if (auto* record = m_oExp->RecordMappa(26); record != nullptr)
            record->ImpostaBuffer(m_oRecMtele->Buffer());
        if (!m_bAziendaAperta) {
            esporta("Azienda", 1);
            m_bAziendaAperta = true;
        }
        if (!contenitoreAperto) {
            contenitoreAperto = true;
            esporta("PosAgri", 1);
            m_bPosAgriAperta = true;
        }
        ++contaAzienda;
        ++contaPosizione;
        if (esporta("DenunciaAgriIndividuale", 5) && !m_bSorgenteIlleggibile)
            sbSegnaDenunciaInviata();
        m_oRecMtele->Refresh();
        ++esportati;
    }
    return esportati;
}

// ---------------------------------------------------------------------------------------------
// Sent flags

// ---------------------------------------------------------------------------------------------
// Workers the file does not declare

void cInvioTele::sbLavoratoreNonEsportato(std::string testo, bool esclusoDallUtente) {
    erroreLog(testo);
    lavoratoriNonEsportati_.push_back({std::move(testo), esclusoDallUtente});
}

std::string cInvioTele::fnNomeLavoratoreAzienda(const toolbox::AISRecord& mtele) const {
    const std::string matricola = trim(testoCampo(mtele, "MTMATRINPS"));
    return fmt::format(
        "Azienda {:04d}, lavoratore {}{}", m_lCodiceAzienda,
        trim(trim(testoCampo(mtele, "MTCFDIP")) + " " + trim(testoCampo(mtele, "MTCOGN")) + " " +
             trim(testoCampo(mtele, "MTNOME"))),
        matricola.empty() ? std::string() : ", posizione " + matricola);
}

bool cInvioTele::fnLeggiEsclusiUtente() {
    esclusiUtente_.clear();
    const std::string elenco = opzione("TMPCFESCL");
    std::string codice;
    const auto chiudi = [&]() {
        if (codice.empty()) return true;
        if (!base::codiceFiscaleValido(codice) && !base::partitaIvaValida(codice)) {
            const std::string testo = fmt::format(
                "Opzione TMPCFESCL (lavoratori esclusi): codice fiscale {} non valido", codice);
            erroreLog(testo);
            messaggioErrore(testo, titolo());
            return false;
        }
        esclusiUtente_.insert(codice);
        codice.clear();
        return true;
    };
    for (const char c : elenco) {
        if (c == ' ' || c == ',' || c == ';' || c == '\t') {
            if (!chiudi()) return false;
        } else {
            codice += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
    }
    return chiudi();
}

bool cInvioTele::fnEsclusoDallUtente(const std::string& codiceFiscale) {
    if (esclusiUtente_.empty() || esclusiUtente_.count(trim(codiceFiscale)) == 0) return false;
    ++lavoratoriEsclusi_;
    esclusiContatiAzienda_.insert(trim(codiceFiscale));
    sbLavoratoreNonEsportato(fnNomeLavoratoreAzienda(*m_oRecMtele) + ": escluso dall'utente", true);
    return true;
}

bool cInvioTele::fnCodiceFiscaleAziendaRifiutato(const std::string& posizione) {
    const std::string codice = trim(testoCampo(*m_oRecAtele, "ATCODFIS"));
    const std::string errore = base::difettoCodiceFiscale(codice);
    if (errore.empty()) return false;
    // INPS refuses the company's declaration and its workers': none of them is written, and the
    // company's month is not marked as sent.
    ++posizioniNonEsportate_;
    aziendaIncompleta_ = true;
    sbLavoratoreNonEsportato(fmt::format("Azienda {:04d}: codice fiscale \"{}\" errato ({}), "
                                         "posizione {} non esportata",
                                         m_lCodiceAzienda, codice, errore, posizione),
                             false);
    return true;
}

int cInvioTele::fnAnnoRecuperoBaseNonAmmesso() {
    namespace ts = pds::tele_s;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/tele_s", m_lCodiceAzienda), 1, 1)) return 0;
    auto r = oPds_->RecordVuoto(ts::tracciato.numeroLayout);
    if (r == nullptr) return 0;
    r->ImpostaNumeroArchivio(arc.NumeroArchivio());
    const std::string tipo = "R" + testoCampo(*m_oRecMtele, "MTTR_PER").substr(1, 1);
    const std::string matricola = testoCampo(*m_oRecMtele, "MTMATRINPS");
    const std::string cf = testoCampo(*m_oRecMtele, "MTCFDIP");
    const long elemento = interoCampo(*m_oRecMtele, "MTNUMELE");
    impostaCampo(*r, ts::TSTR_PER.nome, tipo);
    impostaIntero(*r, ts::TSANNO.nome, m_lAnno);
    impostaIntero(*r, ts::TSMESE.nome, m_lMese);
    impostaCampo(*r, ts::TSMATRINPS.nome, matricola);
    impostaCampo(*r, ts::TSCFDIP.nome, cf);
    impostaIntero(*r, ts::TSNUMELE.nome, elemento);
    for (int stato = r->Requery(); stato == 0; stato = r->MoveNext()) {
        if (testoCampo(*r, ts::TSTR_PER.nome) != tipo ||
            interoCampo(*r, ts::TSANNO.nome) != m_lAnno ||
            interoCampo(*r, ts::TSMESE.nome) != m_lMese ||
            testoCampo(*r, ts::TSMATRINPS.nome) != matricola ||
            testoCampo(*r, ts::TSCFDIP.nome) != cf ||
            interoCampo(*r, ts::TSNUMELE.nome) != elemento)
            break;
        const long anno = interoCampo(*r, ts::TSCSANNO.nome);
        if (anno != ANNO_RECUPERO_BASE_CREDITO) return static_cast<int>(anno);
    }
    return 0;
}

bool cInvioTele::fnLavoratoreRifiutato(char tipo) {
    std::string difetto;
    const std::string codiceFiscale = trim(testoCampo(*m_oRecMtele, "MTCFDIP"));
    if (const std::string errore = base::difettoCodiceFiscale(codiceFiscale); !errore.empty()) {
        difetto = fmt::format("codice fiscale \"{}\" errato ({})", codiceFiscale, errore);
    } else if (tipo == 'D' && !fnIsUniemensCig() && opzione("TMPCEVID") != "A" &&
               m_lAnno * 100 + m_lMese >= 202112 &&
               trim(testoCampo(*m_oRecMtele, "MTDCODCONTR4")).empty()) {
        // From December 2021 INPS takes an individual declaration only with the national-
        // contracts code of the worker's contract.
        difetto = "nessun codice contratto CNEL (CodiceContratto)";
    } else if (tipo == 'D' && !fnIsUniemensCig() && opzione("TMPCEVID") != "A") {
        // A recovered base keyed for a year INPS does not take would have its whole file refused:
        // the worker waits until the row is mended.
        if (const int anno = fnAnnoRecuperoBaseNonAmmesso(); anno != 0)
            difetto = fmt::format(
                "Recupero TFR aziende credito: anno {} non ammesso (solo {}), riga da correggere",
                anno, ANNO_RECUPERO_BASE_CREDITO);
    }
    if (difetto.empty()) return false;
    // The company declares less than it pays: none of its workers of the month is marked as
    // sent, so that the next run, with the data mended, sends them all.
    ++lavoratoriInErrore_;
    aziendaIncompleta_ = true;
    sbLavoratoreNonEsportato(
        fnNomeLavoratoreAzienda(*m_oRecMtele) + ": " + difetto + ", lavoratore non esportato",
        false);
    return true;
}

bool cInvioTele::fnLavoratoriSenzaPosizione(const std::set<std::string>& posizioni) {
    // The UniEmens-CIG flow declares only the workers with its elements, found by the walk.
    if (fnIsUniemensCig()) return false;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", m_lCodiceAzienda), 1, 1)) return false;
    const std::string cevid = opzione("TMPCEVID");
    const std::string tipoReg = opzione("TMPPROAZ");
    const std::string filtro = trim(m_sMatricolaInps);
    const bool soloNonInviati = opzione("TMPINTES") == "N";
    std::set<std::string> selezionati;
    if (ditteSelezionate_ == 1)
        for (const std::string& cf : fnCodiciFiscaliSelezionati())
            selezionati.insert(trim(cf));
    bool lasciatiFuori = false;
    for (const char tipo : {'D', 'E', 'C', 'P', 'I', 'M'}) {
        const bool voluto = m_sTipoDenuncia == "T" || m_sTipoDenuncia == std::string(1, tipo);
        // The kinds the walk leaves out by the options: a company-declaration-only file writes
        // no employee, no agricultural worker and, unless asked, no collaborator.
        if (!voluto || (cevid == "A" && tipo != 'C') ||
            (cevid == "A" && tipo == 'C' && opzione("TMPCOPRE") == "N"))
            continue;
        auto r = oPds_->RecordVuoto(layoutMtele(tipo));
        if (r == nullptr) continue;
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        const std::string tipoPer = std::string(1, tipo) + "C";
        const std::string campoInviato = fnCampoInviatoPerTipo(tipo);
        impostaCampo(*r, "MTTR_PER", tipoPer);
        impostaIntero(*r, "MTANNO", m_lAnno);
        impostaIntero(*r, "MTMESE", m_lMese);
        for (int stato = r->Requery(); stato == 0; stato = r->MoveNext()) {
            if (testoCampo(*r, "MTTR_PER") != tipoPer || interoCampo(*r, "MTANNO") != m_lAnno ||
                interoCampo(*r, "MTMESE") != m_lMese)
                break;
            const std::string matricola = trim(testoCampo(*r, "MTMATRINPS"));
            const std::string cf = trim(testoCampo(*r, "MTCFDIP"));
            // Employees and entertainment workers sit under their position, agricultural workers
            // under their agricultural position (its CIDA and kind of workforce), the others
            // under the company's entry without one.
            const bool conPosizione = tipo == 'D' || tipo == 'E' || tipo == 'M';
            const std::string cida = trim(testoCampo(*r, "DMAGD_SOMCIDA"));
            const std::string manodopera = trim(testoCampo(*r, "DMAGD_TIPMAN"));
            const bool raggiunto =
                tipo == 'M' ? !matricola.empty() && posizioniAgricole_.count(std::make_tuple(
                                                        matricola, cida, manodopera)) != 0
                            : posizioni.count(matricola) != 0 && conPosizione == !matricola.empty();
            if (raggiunto) continue;
            // Left out by the user's choices: another position, workers not picked, another
            // regularisation type, already sent, agricultural workers (their own part).
            if (!filtro.empty() && matricola != filtro) continue;
            if (ditteSelezionate_ == 1 && selezionati.count(cf) == 0) continue;
            if (tipo == 'D' && tipoReg != "TT" && testoCampo(*r, "MTDTIPREG") != tipoReg) continue;
            if (soloNonInviati && testoCampo(*r, campoInviato) == "S") continue;
            if (tipo == 'D' && testoCampo(*r, "MTDIPAGRCGDFIG") == "S") continue;
            if (esclusiUtente_.count(cf) != 0) {
                ++lavoratoriEsclusi_;
                esclusiContatiAzienda_.insert(cf);
                sbLavoratoreNonEsportato(fnNomeLavoratoreAzienda(*r) + ": escluso dall'utente",
                                         true);
                continue;
            }
            const std::string manca =
                tipo == 'M' && !matricola.empty()
                    ? fmt::format(
                          "nessuna posizione agricola INPS {} con CIDA {} dell'azienda "
                          "per {:02d}/{:04d}",
                          matricola, cida, m_lMese, m_lAnno)
                : !conPosizione && !matricola.empty()
                    ? "ha una matricola INPS ma il suo tipo si dichiara senza posizione"
                : conPosizione && matricola.empty()
                    ? "nessuna matricola INPS nella denuncia"
                    : fmt::format("nessuna posizione INPS {} dell'azienda per {:02d}/{:04d}",
                                  matricola.empty() ? std::string("senza matricola") : matricola,
                                  m_lMese, m_lAnno);
            ++lavoratoriSenzaPosizione_;
            sbLavoratoreNonEsportato(
                fnNomeLavoratoreAzienda(*r) + ": " + manca + ", lavoratore non esportato", false);
            lasciatiFuori = true;
        }
    }
    return lasciatiFuori;
}

bool cInvioTele::fnLavoratoriNonDenunciatiDalCalcolo() {
    if (fnIsUniemensCig()) return false;
    namespace nd = pds::tele_nd;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/tele_nd", m_lCodiceAzienda);
    toolbox::AISArchivio arc;
    if (!arc.OpenTable(percorso, 1, 1, 0)) {
        // A company folder made before the archive existed: no computation kept anyone there.
        if (arc.ErroreIsam() == isam::ENOENT_ARCHIVIO) return false;
        // Whom the computation left out is not known: the company's month stays unsent.
        sorgentiIlleggibiliNelGiro_ = true;
        erroreLog(
            fmt::format("Azienda {:04d}: errore <{}> in apertura archivio {}: lavoratori "
                        "non denunciati dal calcolo non verificati",
                        m_lCodiceAzienda, arc.ErroreIsam(), percorso));
        return true;
    }
    const std::string cevid = opzione("TMPCEVID");
    const std::string filtro = trim(m_sMatricolaInps);
    std::set<std::string> selezionati;
    if (ditteSelezionate_ == 1)
        for (const std::string& cf : fnCodiciFiscaliSelezionati())
            selezionati.insert(trim(cf));
    toolbox::AISRecord r(nd::tracciato);
    r.ImpostaNumeroArchivio(arc.NumeroArchivio());
    bool lasciatiFuori = false;
    // Each worker is counted once, whatever the number of his payslips left out.
    std::set<std::string> contati;
    for (const char tipo : {'D', 'C'}) {
        // The kinds the file writes, as the walk picks them.
        const bool voluto = m_sTipoDenuncia == "T" || m_sTipoDenuncia == std::string(1, tipo);
        if (!voluto || (cevid == "A" && tipo != 'C') ||
            (cevid == "A" && tipo == 'C' && opzione("TMPCOPRE") == "N"))
            continue;
        const std::string tipoPer = std::string(1, tipo) + "C";
        r.Svuota();
        impostaCampo(r, "ND_TIPO", tipoPer);
        impostaIntero(r, "ND_ANNO", m_lAnno);
        impostaIntero(r, "ND_MESE", m_lMese);
        for (int stato = r.Requery(); stato == 0; stato = r.MoveNext()) {
            if (testoCampo(r, "ND_TIPO") != tipoPer || interoCampo(r, "ND_ANNO") != m_lAnno ||
                interoCampo(r, "ND_MESE") != m_lMese)
                break;
            const std::string cf = trim(testoCampo(r, "ND_LAVORATORE"));
            // A computation of one position kept its position; one of every position, none.
            const std::string matricola = trim(testoCampo(r, "ND_POSIZIONE"));
            if (!filtro.empty() && !matricola.empty() && matricola != filtro) continue;
            if (ditteSelezionate_ == 1 && selezionati.count(cf) == 0) continue;
            const std::string nome = fmt::format("Azienda {:04d}, lavoratore {}", m_lCodiceAzienda,
                                                 trim(cf + " " + trim(testoCampo(r, "ND_COGNOME")) +
                                                      " " + trim(testoCampo(r, "ND_NOME"))));
            if (esclusiUtente_.count(cf) != 0) {
                if (esclusiContatiAzienda_.insert(cf).second) {
                    ++lavoratoriEsclusi_;
                    sbLavoratoreNonEsportato(nome + ": escluso dall'utente", true);
                }
                continue;
            }
            if (contati.insert(cf).second) ++lavoratoriNonDenunciati_;
            // A worker left out for the whole month (a negative taxable pay, say) is kept
            // without a payslip of his own: no kind, number 0.
            const long numeroBusta = interoCampo(r, "ND_NUMERO_BUSTA");
            const std::string genereBusta = trim(testoCampo(r, "ND_GENERE_BUSTA"));
            const std::string busta =
                numeroBusta == 0 && genereBusta.empty()
                    ? std::string("buste del mese non denunciate")
                    : fmt::format("busta {}{} non denunciata", genereBusta, numeroBusta);
            sbLavoratoreNonEsportato(
                fmt::format("{}: {} dal calcolo del mese ({}), lavoratore non esportato", nome,
                            busta, trim(testoCampo(r, "ND_MANCANTE"))),
                false);
            lasciatiFuori = true;
        }
    }
    return lasciatiFuori;
}

bool cInvioTele::fnScorriRetribuzioniLavoratore(
    const std::function<bool(const toolbox::AISRecord&)>& visita) {
    if (m_oRecMtele == nullptr || m_oArcTeleR.NumeroArchivio() < 0) return false;
    auto tr = oPds_->RecordVuoto(5);
    if (tr == nullptr) return false;
    tr->ImpostaNumeroArchivio(m_oArcTeleR.NumeroArchivio());
    const std::string tipo = testoCampo(*m_oRecMtele, "MTTR_PER");
    const std::string tipoPer = "R" + (tipo.size() > 1 ? tipo.substr(1, 1) : std::string());
    const std::string matricola = testoCampo(*m_oRecMtele, "MTMATRINPS");
    const std::string cf = testoCampo(*m_oRecMtele, "MTCFDIP");
    const long elemento = interoCampo(*m_oRecMtele, "MTNUMELE");
    impostaCampo(*tr, "TRTR_PER", tipoPer);
    impostaIntero(*tr, "TRANNO", m_lAnno);
    impostaIntero(*tr, "TRMESE", m_lMese);
    impostaCampo(*tr, "TRMATRINPS", matricola);
    impostaCampo(*tr, "TRCFDIP", cf);
    impostaIntero(*tr, "TRNUMELE", elemento);
    impostaIntero(*tr, "TRDATRET", 0);
    impostaIntero(*tr, "TRPROREC", 0);
    for (int stato = tr->Requery(); stato == 0; stato = tr->MoveNext()) {
        if (testoCampo(*tr, "TRTR_PER") != tipoPer || interoCampo(*tr, "TRANNO") != m_lAnno ||
            interoCampo(*tr, "TRMESE") != m_lMese || testoCampo(*tr, "TRMATRINPS") != matricola ||
            testoCampo(*tr, "TRCFDIP") != cf || interoCampo(*tr, "TRNUMELE") != elemento)
            break;
        if (visita(*tr)) return true;
    }
    return false;
}

std::string cInvioTele::fnImponibileNegativo() {
    std::string negativo;
    fnScorriRetribuzioniLavoratore([&negativo](const toolbox::AISRecord& tr) {
        const auto* imponibile = tr.Campo("TRRIMPONIB_C");
        if (imponibile == nullptr || imponibile->Decimale().segno() >= 0) return false;
        negativo = imponibile->Decimale().testo(2);
        return true;
    });
    return negativo;
}

bool cInvioTele::fnFileSalvatoValido() {
    const std::string schema = fnPercorsoSchemaUniemens(ctlClsChildApp_->RadiceDati());
    const EsitoControlloSchema controllo =
        fnControllaSchemaUniemens(m_sFileSalvato, schema, fnIsUniemensCig());
    if (controllo.schemaCaricato && controllo.valido) return true;
    // The file stays, under a name that no one takes for the month's file.
    const std::string nonValido = fnNomeFileNonValido(m_sFileSalvato);
    std::error_code e;
    std::filesystem::rename(m_sFileSalvato, nonValido, e);
    m_sFileNonValido = e ? m_sFileSalvato : nonValido;
    m_sFileSalvato.clear();
    const std::string testo =
        controllo.schemaCaricato
            ? fmt::format(
                  "File UniEmens non valido per lo schema INPS ({} errori), conservato "
                  "come {}: nessun lavoratore segnato come inviato",
                  controllo.errori.size(), m_sFileNonValido)
            : fmt::format(
                  "Schema INPS {} non leggibile: file UniEmens non controllato, "
                  "conservato come {}: nessun lavoratore segnato come inviato",
                  schema, m_sFileNonValido);
    riga("");
    riga(testo);
    erroreLog(testo);
    std::string messaggio = testo;
    constexpr std::size_t NEL_MESSAGGIO = 10;
    for (std::size_t i = 0; i < controllo.errori.size(); ++i) {
        const std::string errore = fnRigaErroreSchema(controllo.errori[i]);
        riga("  " + errore);
        erroreLog(errore);
        if (i < NEL_MESSAGGIO) messaggio += "\n" + errore;
    }
    if (controllo.errori.size() > NEL_MESSAGGIO)
        messaggio += fmt::format("\n... (vedere {})", NOME_LOG_ERRORI_UNIEMENS);
    messaggioErrore(messaggio, titolo());
    return false;
}

void cInvioTele::sbSegnaDenunciaInviata() {
    const CampiMtele& campi = fnCampiMtele();
    const std::string tipo = valoreDi(campi.tipo);
    DenunciaDaSegnare d{m_lCodiceAzienda,
                        tipo,
                        interoDi(campi.anno),
                        interoDi(campi.mese),
                        valoreDi(campi.matricola),
                        valoreDi(campi.codiceFiscale),
                        interoDi(campi.elemento),
                        fnCampoInviatoPerTipo(tipo.empty() ? ' ' : tipo[0])};
    sbAccodaDaSegnare(std::move(d));
}

void cInvioTele::sbAccodaDaSegnare(DenunciaDaSegnare d) {
    // A worker is queued once, whatever element wrote him: he joins the queue, and leaves it
    // again when his key was there already.
    d.impronta = improntaDaSegnare(d);
    daSegnare_.push_back(std::move(d));
    if (!chiaviDaSegnare_.insert({daSegnare_.size() - 1, daSegnare_.back().impronta}).second)
        daSegnare_.pop_back();
}

std::size_t cInvioTele::improntaDaSegnare(const DenunciaDaSegnare& d) {
    std::size_t h = std::hash<long>{}(d.azienda);
    const auto unisci = [&h](std::size_t v) {
        h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    unisci(std::hash<std::string_view>{}(d.tipo));
    unisci(std::hash<long>{}(d.anno));
    unisci(std::hash<long>{}(d.mese));
    unisci(std::hash<std::string_view>{}(d.matricola));
    unisci(std::hash<std::string_view>{}(d.codiceFiscale));
    unisci(std::hash<long>{}(d.elemento));
    return h;
}

bool cInvioTele::StessaDaSegnare::operator()(const VoceDaSegnare& a,
                                             const VoceDaSegnare& b) const {
    if (a.impronta != b.impronta) return false;
    const DenunciaDaSegnare& x = (*coda)[a.indice];
    const DenunciaDaSegnare& y = (*coda)[b.indice];
    return x.azienda == y.azienda && x.anno == y.anno && x.mese == y.mese &&
           x.elemento == y.elemento && x.tipo == y.tipo && x.matricola == y.matricola &&
           x.codiceFiscale == y.codiceFiscale;
}

void cInvioTele::sbRiallineaChiaviDaSegnare() {
    chiaviDaSegnare_.clear();
    for (std::size_t i = 0; i < daSegnare_.size(); ++i)
        chiaviDaSegnare_.insert({i, daSegnare_[i].impronta});
}

void cInvioTele::sbScriviFlagInviati() {
    const auto errore = [this](int numero, long azienda) {
        erroreLog(fmt::format("Errore <{}> in apertura scrittura archivio {}/lav/{:04d}/mtele",
                              numero, ctlClsChildApp_->RadiceDati(), azienda));
    };
    // One record per layout for all the workers, with its key fields found once by name.
    struct RecordMtele {
        std::unique_ptr<toolbox::AISRecord> record;
        toolbox::RecordField* tipo = nullptr;
        toolbox::RecordField* anno = nullptr;
        toolbox::RecordField* mese = nullptr;
        toolbox::RecordField* matricola = nullptr;
        toolbox::RecordField* codiceFiscale = nullptr;
        toolbox::RecordField* elemento = nullptr;
        std::map<std::string, toolbox::RecordField*, std::less<>> flag;
    };
    std::map<int, RecordMtele> perLayout;
    for (size_t primo = 0; primo < daSegnare_.size();) {
        // The workers of one company, queued one after the other.
        const long azienda = daSegnare_[primo].azienda;
        size_t fine = primo;
        while (fine < daSegnare_.size() && daSegnare_[fine].azienda == azienda)
            ++fine;
        // The company's flags go into one transaction of its mtele, committed once at the end:
        // a stop before the commit leaves none of them written, and the other programs see
        // either all or none. Each flag keeps its record lock from its read to its rewrite.
        const bool ambito =
            isam::iniziaAmbitoCalcolo({fmt::format("/usr/lav/{:04d}", azienda)}) == 0;
        size_t scritti = 0;
        {
            toolbox::AISArchivio arc;
            if (!arc.OpenTable(fmt::format("/usr/lav/{:04d}/mtele", azienda), 3, 2)) {
                errore(arc.ErroreIsam(), azienda);
                if (ambito) isam::chiudiAmbitoCalcolo();
                primo = fine;
                continue;
            }
            for (size_t i = primo; i < fine; ++i) {
                const DenunciaDaSegnare& d = daSegnare_[i];
                const int layout = layoutMtele(d.tipo.empty() ? ' ' : d.tipo[0]);
                RecordMtele& m = perLayout[layout];
                if (m.record == nullptr) {
                    m.record = oPds_->RecordVuoto(layout);
                    if (m.record == nullptr) continue;
                    m.tipo = m.record->Campo("MTTR_PER");
                    m.anno = m.record->Campo("MTANNO");
                    m.mese = m.record->Campo("MTMESE");
                    m.matricola = m.record->Campo("MTMATRINPS");
                    m.codiceFiscale = m.record->Campo("MTCFDIP");
                    m.elemento = m.record->Campo("MTNUMELE");
                }
                toolbox::AISRecord* record = m.record.get();
                const auto imposta = [](toolbox::RecordField* campo, std::string_view valore) {
                    if (campo != nullptr) campo->ImpostaValore(valore);
                };
                const auto impostaNumero = [](toolbox::RecordField* campo, long valore) {
                    if (campo != nullptr) campo->ImpostaIntero(valore);
                };
                auto flag = m.flag.find(d.campo);
                if (flag == m.flag.end())
                    flag = m.flag.emplace(d.campo, record->Campo(d.campo)).first;
                record->Svuota();
                record->ImpostaNumeroArchivio(arc.NumeroArchivio());
                imposta(m.tipo, d.tipo);
                impostaNumero(m.anno, d.anno);
                impostaNumero(m.mese, d.mese);
                imposta(m.matricola, d.matricola);
                imposta(m.codiceFiscale, d.codiceFiscale);
                impostaNumero(m.elemento, d.elemento);
                if (record->Refresh() != 0) {
                    if (!d.assenteSenzaErrore) errore(record->ErroreIsam(), azienda);
                } else if (flag->second == nullptr || !flag->second->ImpostaValore("S") ||
                           record->Save(3) != 0) {
                    errore(record->ErroreIsam(), azienda);
                } else {
                    ++scritti;
                }
            }
        }
        // A commit that fails loses the company's flags: each worker written is reported, as
        // his own failed write would be, and none of them counts as sent.
        if (ambito && isam::chiudiAmbitoCalcolo() != 0) {
            const int numero = isam::get_iserrno();
            for (size_t i = 0; i < scritti; ++i)
                errore(numero, azienda);
        }
        primo = fine;
    }
    daSegnare_.clear();
    chiaviDaSegnare_.clear();
}

}  // namespace kal::desk
