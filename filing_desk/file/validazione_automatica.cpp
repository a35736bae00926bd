#include "filing_desk/file/validazione_automatica.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "filing_desk/core/debug_attivo.hpp"
#include "filing_desk/core/log_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/home/opzioni_validazione.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/os/cartella_privata.hpp"
#include "platform/os/protezione_segreti.hpp"
#include "platform/os/registro_utente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FORM = "frmValAutUniemens";
constexpr std::string_view TITOLO_AVVISI = "Attenzione!!";
constexpr std::string_view FILE_INTERFACCIA = "uniem_autver_cfg.xml";
constexpr std::string_view FILE_MODELLO = "uniem_autver_cfg_template.xml";
constexpr std::string_view FILE_USCITA = "uscita_validatore.txt";
constexpr std::string_view RADICE = "UniEMensIndivAutoInterface";
// The settings application the suite's shell keeps its users' settings under.
constexpr std::string_view APPLICAZIONE_IMPOSTAZIONI = "Kal";
// How long the version probe may take before its output counts as missing.
constexpr auto ATTESA_VERSIONE = std::chrono::milliseconds(5000);
constexpr auto ATTESA_INTERRUZIONE = std::chrono::milliseconds(2000);
constexpr std::size_t PUNTI_ANIMAZIONE = 10;
constexpr std::size_t CIFRE_DURATA = 8;

void traccia(std::string_view procedura, std::string_view testo) {
    sbTraccia(FORM, procedura, testo);
}

// A message box of the window; texts in UTF-8 here, CP1252 for the message service.
int messaggio(base::GenereMessaggio genere, int stile, std::string_view testo,
              std::string_view titolo) {
    base::Messaggio m;
    m.genere = genere;
    m.stile = stile;
    m.testo = core::utf8ACp1252(testo);
    m.titolo = core::utf8ACp1252(titolo);
    return base::servizioMessaggi().mostra(m);
}

std::string rifila(std::string_view s) {
    const auto inizio = s.find_first_not_of(" \t\r\n");
    if (inizio == std::string_view::npos) return {};
    const auto fine = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(inizio, fine - inizio + 1));
}

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The leading digits of a text as a number; a text without digits gives 0.
long numeroIniziale(std::string_view s) {
    const std::string t = rifila(s);
    long n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        if (n > 99999) break;
    }
    return n;
}

// Text taken from the validator's interface file, made safe inside the page's markup.
std::string testoHtml(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '\'':
                r += "&#39;";
                break;
            case '"':
                r += "&quot;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

std::string sostituisci(std::string s, std::string_view da, std::string_view a) {
    for (std::size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size()))
        s.replace(p, da.size(), a);
    return s;
}

// A node the page reads without testing for it: missing, the page is not built.
pugi::xml_node richiesto(const pugi::xml_node& padre, const char* nome) {
    pugi::xml_node n = padre.child(nome);
    if (!n) throw std::runtime_error(fmt::format("elemento {} mancante", nome));
    return n;
}
std::string attributoRichiesto(const pugi::xml_node& n, const char* nome) {
    pugi::xml_attribute a = n.attribute(nome);
    if (!a) throw std::runtime_error(fmt::format("attributo {} mancante", nome));
    return a.value();
}

bool esiste(const std::string& percorso) {
    std::error_code e;
    return !percorso.empty() && fs::is_regular_file(percorso, e);
}

// "host:port" of the user's proxy from the environment the desktop gives every program; empty
// when none is set or it cannot be read.
std::string proxyUtente() {
    for (const char* nome : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
        const char* v = std::getenv(nome);
        if (v == nullptr || v[0] == '\0') continue;
        std::string s(v);
        if (const auto p = s.find("://"); p != std::string::npos) s.erase(0, p + 3);
        if (const auto p = s.rfind('@'); p != std::string::npos) s.erase(0, p + 1);
        if (const auto p = s.find('/'); p != std::string::npos) s.erase(p);
        const auto due = s.rfind(':');
        if (s.empty() || due == 0 || due == std::string::npos ||
            s.find_first_not_of("0123456789", due + 1) != std::string::npos || due + 1 == s.size())
            return {};
        return s;
    }
    return {};
}

}  // namespace

std::string fnIndirizzoCaricamentoInps() {
    const std::string impostato = env::KalGetEnv32("IndirizzoCaricamentoInps");
    return impostato.empty() ? std::string("serviziweb2.inps.it/PassiWeb/jsp/login.jsp")
                             : impostato;
}

ValidazioneAutomatica::ValidazioneAutomatica(std::string pathFileXml)
    : PathFileXml_(std::move(pathFileXml)) {
    sbCostruisciRecordOpzioni();
}

ValidazioneAutomatica::~ValidazioneAutomatica() {
    // A window closed with the validator still running takes it down with it.
    if (processo_ && processo_->InEsecuzione()) processo_->Interrompi(ATTESA_INTERRUZIONE);
    if (m_oApp) m_oApp->ImpostaTesto("");
}

void ValidazioneAutomatica::sbCostruisciRecordOpzioni() {
    namespace ov = pds::opzioni_validazione;
    m_oRecOpzioni = std::make_unique<toolbox::AISRecord>(ov::tracciato.lunghezza);
    auto& r = *m_oRecOpzioni;
    // Texts are shown whole, the port with 4 digits.
    constexpr int CIFRE_PORTA = 4;
    for (const pds::Campo& c : ov::campi)
        r.AggiungiCampo(c.nome, static_cast<int>(c.tipo), c.offset, c.lunghezza,
                        c.tipo == pds::TipoCampo::Intero ? CIFRE_PORTA : c.lunghezza, 0);
    r.Svuota();
}

std::string ValidazioneAutomatica::Opzione(std::string_view campo) const {
    const auto* c = m_oRecOpzioni->Campo(campo);
    if (c == nullptr) return {};
    if (c->Tipo() == static_cast<int>(toolbox::TipoRecordField::Intero))
        return std::to_string(c->Intero());
    return rifila(core::cp1252AUtf8(c->Testo()));
}

void ValidazioneAutomatica::ImpostaOpzione(std::string_view campo, std::string_view valore) {
    auto* c = m_oRecOpzioni->Campo(campo);
    if (c == nullptr) return;
    if (c->Tipo() == static_cast<int>(toolbox::TipoRecordField::Intero))
        c->ImpostaIntero(numeroIniziale(valore));
    else
        c->ImpostaValore(core::utf8ACp1252(valore));
}

bool ValidazioneAutomatica::fnModalitaEsecuzione() const {
    return Opzione("M_MODALITA") != "P";
}

void ValidazioneAutomatica::Form_Load() {
    traccia("Form_Load", " - IN");
    // "DEBUG" anywhere in the host's command line switches the maker's debug on.
    {
        std::ifstream riga("/proc/self/cmdline", std::ios::binary);
        const std::string comando((std::istreambuf_iterator<char>(riga)),
                                  std::istreambuf_iterator<char>());
        if (comando.find("DEBUG") != std::string::npos) {
            unsetenv("KALDEBUG");
            setenv("KALDEBUG", "1", 1);
        }
    }
    m_nFase = 0;
    m_bExeTrovato = false;
    m_bVersioneOk = false;
    m_bCompatta = true;
    // The window is announced under the job that opened it: the file builder's or its own.
    m_oApp = std::make_unique<shell::ClsClientApplication>();
    m_oApp->RegistraApplicazione(
        fnAvviatoConFile() ? "KalFilingDesk.cLavMente" : "KalFilingDesk.cValAutUniem", 0);
    m_oApp->ReimpostaFinestraCorrente();
    m_oApp->ImpostaTesto("");
    sbCaricaValoriRegistro();
    if (fnAvviatoConFile()) ImpostaOpzione("M_PATHXMLUNIEMENS", PathFileXml_);
    sbStatoInstExe();
    sbForzaAperturaOpzioniSeNecessario();
    ImpostaOpzione("M_MODALITA", "V");
    txtPassword = Opzione("M_PASSWORD");
    traccia("Form_Load", " - OUT");
}

void ValidazioneAutomatica::StateLC(bool compatta) {
    m_bCompatta = compatta;
}

bool ValidazioneAutomatica::fnElaboraAbilitato() const {
    const std::string file = Opzione("M_PATHXMLUNIEMENS");
    return !file.empty() && esiste(file) && fnPronta();
}

std::string ValidazioneAutomatica::lblNoProgram() const {
    if (!m_bExeTrovato) return "Programma Uniemens Individuale Automatico non trovato!";
    return "Programma Uniemens Individuale Automatico con versione " + m_sVersioneExe;
}

std::string ValidazioneAutomatica::cmdInstallaExe() const {
    if (!m_bExeTrovato) return "Avviare installazione";
    return "Aggiornare alla versione " + std::string(VERSIONE_VALIDATORE_RICHIESTA);
}

bool ValidazioneAutomatica::Validate(std::string* campoErrato) {
    traccia("Validate", " - IN");
    bool compatta = m_bCompatta;
    ui::LogValidazione log;
    std::string errato;
    const std::string exe = Opzione("M_PATHEXE");
    if (exe.empty()) {
        log.Aggiungi(
            2, core::utf8ACp1252("Programma Uniemens Individuale Automatico: campo obbligatorio"));
        errato = "5";
        compatta = false;
    } else if (!esiste(exe)) {
        log.Aggiungi(2, core::utf8ACp1252("Programma Uniemens Individuale Automatico: il file "
                                          "è inesistente o non valido"));
        errato = "5";
        compatta = false;
    }
    const bool esito = log.Mostra();
    StateLC(compatta);
    campoErrato_ = esito ? std::string() : errato;
    if (!esito && campoErrato != nullptr) *campoErrato = errato;
    traccia("Validate", " - OUT");
    return esito;
}

// ---------------------------------------------------------------------------------------------
// The run

void ValidazioneAutomatica::CmdElabora_Click() {
    m_oNErrForzPrimaEsecuzione.reset();
    sbElabora(false);
}

void ValidazioneAutomatica::CmdForza_Click() {
    sbElabora(false);
}

void ValidazioneAutomatica::sbDerivaNomi() {
    const fs::path file(Opzione("M_PATHXMLUNIEMENS"));
    m_sNomeFile = file.filename().string();
    m_sCartellaFile = file.parent_path().string();
    // The base name loses the extension ".xml" in any letter case, and only that: another
    // name is kept whole, so no two files share a work folder by a cut name.
    m_sNomeBase = m_sNomeFile;
    if (m_sNomeBase.size() > 4 && maiuscolo(m_sNomeBase.substr(m_sNomeBase.size() - 4)) == ".XML")
        m_sNomeBase.erase(m_sNomeBase.size() - 4);
}

std::string ValidazioneAutomatica::fnTemplate() const {
    return env::radiceDati() + "/lav/base/" + std::string(FILE_MODELLO);
}

void ValidazioneAutomatica::sbFallimentoPreparazione(const std::string& fileMancante) {
    const std::string testo =
        "File " + fileMancante + " non trovato! Impossibile continuare l'elaborazione";
    traccia("sbElabora", " - " + testo);
    messaggio(base::GenereMessaggio::Avviso, 48, testo, TITOLO_AVVISI);
    sbGestioneEsitoElaborazione(ESITO_NON_PREPARATO);
}

void ValidazioneAutomatica::sbElabora(bool soloEsito) {
    traccia("sbElabora", " - IN");
    if (!soloEsito && !Validate()) {
        traccia("sbElabora", " - OUT");
        return;
    }
    try {
        ImpostaOpzione("M_PASSWORD", txtPassword);
        sbDerivaNomi();
        processo_.reset();
        timerAttivo_ = false;
        m_nFase = 1;
        StateLC(false);
        lblElaborazione_ = "Elaborazione in corso";
        if (!soloEsito) sbSalvaValoriRegistro();
        // The work folder lies in the user's private temporary folder: it receives the proxy
        // password with the interface file.
        const std::string privata = os::fnCartellaTemporaneaPrivata();
        if (privata.empty())
            throw std::runtime_error("cartella temporanea privata non disponibile");
        m_sCartellaLavoro = privata + "/autver_" + m_sNomeBase + "/";
        if (soloEsito) {
            sbGestioneEsitoElaborazione(ESITO_DA_LEGGERE);
            traccia("sbElabora", " - OUT");
            return;
        }
        CancellaDir(m_sCartellaLavoro);
        std::error_code e;
        if (!fs::create_directory(m_sCartellaLavoro, e) || e)
            throw std::runtime_error("cartella di lavoro non creata: " + m_sCartellaLavoro);
        fs::permissions(m_sCartellaLavoro, fs::perms::owner_all, fs::perm_options::replace, e);
        const std::string modello = fnTemplate();
        const std::string interfaccia = m_sCartellaLavoro + std::string(FILE_INTERFACCIA);
        const std::string copia = m_sCartellaLavoro + m_sNomeFile;
        if (!esiste(modello)) return sbFallimentoPreparazione(modello);
        fs::copy_file(modello, interfaccia, fs::copy_options::overwrite_existing, e);
        if (!esiste(interfaccia)) return sbFallimentoPreparazione(interfaccia);
        fs::permissions(interfaccia, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace, e);
        sbImpostaParametriXmlConfig(interfaccia);
        fs::copy_file(Opzione("M_PATHXMLUNIEMENS"), copia, fs::copy_options::overwrite_existing, e);
        if (!esiste(copia)) return sbFallimentoPreparazione(copia);
        processo_ = std::make_unique<os::ProcessoEsterno>();
        if (processo_->Avvia({Opzione("M_PATHEXE"), interfaccia},
                             m_sCartellaLavoro + std::string(FILE_USCITA))) {
            traccia("sbElabora", fmt::format(" - avviato il processo {}", processo_->Pid()));
            timerAttivo_ = true;
        } else {
            traccia("sbElabora", " - il validatore non si avvia: " + Opzione("M_PATHEXE"));
            processo_.reset();
            sbGestioneEsitoElaborazione(ESITO_NON_PREPARATO);
        }
    } catch (const std::exception& ex) {
        // A preparation that fails before the validator starts is an outcome of its own.
        traccia("sbElabora", fmt::format(" - Errore 0 ({})", ex.what()));
        processo_.reset();
        timerAttivo_ = false;
        sbGestioneEsitoElaborazione(ESITO_NON_PREPARATO);
    }
    traccia("sbElabora", " - OUT");
}

bool ValidazioneAutomatica::TimerElabora_Timer() {
    if (!timerAttivo_) return false;
    if (processo_ && processo_->InEsecuzione()) {
        if (lblElaborazione_.size() >= PUNTI_ANIMAZIONE &&
            lblElaborazione_.substr(lblElaborazione_.size() - PUNTI_ANIMAZIONE) ==
                std::string(PUNTI_ANIMAZIONE, '.'))
            lblElaborazione_ = "Elaborazione in corso";
        else
            lblElaborazione_ += '.';
        return true;
    }
    timerAttivo_ = false;
    sbGestioneEsitoElaborazione(ESITO_DA_LEGGERE);
    return false;
}

void ValidazioneAutomatica::cmdInterrompi_Click() {
    if (fnInterrompiProcesso()) {
        timerAttivo_ = false;
        sbGestioneEsitoElaborazione(ESITO_INTERROTTO);
    }
}

bool ValidazioneAutomatica::fnInterrompiProcesso() {
    if (!processo_ || !processo_->InEsecuzione()) return true;
    const int risposta = messaggio(
        base::GenereMessaggio::Domanda, 4 + 48 + 256,
        "E' in corso il processo di validazione automatica Uniemens. Si vuole interrompere?",
        TITOLO_AVVISI);
    if (risposta != 0) return false;
    KillProcess();
    return true;
}

bool ValidazioneAutomatica::KillProcess() {
    if (!processo_) return true;
    const bool finito = processo_->Interrompi(ATTESA_INTERRUZIONE);
    if (!finito) {
        // The run is left behind with its process: the user is told which one survived.
        const std::string testo = fmt::format(
            "Il processo {} del validatore non termina: chiuderlo dal sistema", processo_->Pid());
        traccia("KillProcess", " - " + testo);
        messaggio(base::GenereMessaggio::Avviso, 48, testo, TITOLO_AVVISI);
    }
    return finito;
}

void ValidazioneAutomatica::sbStatoInstExe() {
    traccia("sbStatoInstExe", " - IN");
    if (Opzione("M_PATHEXE").empty()) {
        const std::string predefinito = env::KalGetEnv32("PercorsoValidatoreUniemens");
        if (esiste(predefinito)) {
            ImpostaOpzione("M_PATHEXE", predefinito);
            m_bExeTrovato = true;
        } else {
            ImpostaOpzione("M_PATHEXE", "");
            m_bExeTrovato = false;
        }
    } else {
        m_bExeTrovato = esiste(Opzione("M_PATHEXE"));
    }
    m_bVersioneOk = m_bExeTrovato && fnVerificaVersioneExe();
    traccia("sbStatoInstExe", " - OUT");
}

bool ValidazioneAutomatica::fnVerificaVersioneExe() {
    traccia("fnVerificaVersioneExe", " - IN");
    m_sVersioneExe.clear();
    shell::ClsClientApplication app;
    std::string cartella = app.CartellaLavoro();
    if (cartella.empty()) cartella = os::fnCartellaTemporaneaPrivata();
    const std::string uscita = cartella + "/uniautver";
    std::error_code e;
    fs::create_directories(cartella, e);
    fs::remove(uscita, e);
    os::ProcessoEsterno sonda;
    if (!sonda.Avvia({Opzione("M_PATHEXE")}, uscita)) return false;
    // An answer that does not come in time counts as a wrong version.
    if (!sonda.AttendiFine(ATTESA_VERSIONE)) {
        sonda.Interrompi(ATTESA_INTERRUZIONE);
        traccia("fnVerificaVersioneExe", " - il programma non risponde in tempo");
        return false;
    }
    std::ifstream in(uscita);
    std::string riga;
    while (std::getline(in, riga)) {
        if (riga.find("Versione software") == std::string::npos) continue;
        riga = sostituisci(riga, "Versione software:", "");
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        m_sVersioneExe = rifila(riga);
        traccia("fnVerificaVersioneExe", " - versione " + m_sVersioneExe);
        return m_sVersioneExe == VERSIONE_VALIDATORE_RICHIESTA;
    }
    return false;
}

void ValidazioneAutomatica::cmdInstallaExe_Click() {
    traccia("cmdInstallaExe_Click", " - IN");
    const std::string installatore = env::KalGetEnv32("InstallatoreValidatoreUniemens");
    if (esiste(installatore)) {
        os::ProcessoEsterno p;
        if (p.Avvia({installatore})) {
            while (!p.AttendiFine(std::chrono::milliseconds(200))) {
            }
        }
    } else {
        traccia("cmdInstallaExe_Click", " - nessun installatore configurato");
    }
    sbStatoInstExe();
    sbForzaAperturaOpzioniSeNecessario();
    traccia("cmdInstallaExe_Click", " - OUT");
}

void ValidazioneAutomatica::CmdRitorna_Click() {
    if (fnAvviatoConFile()) return;  // the window closes
    m_nFase = 0;
    StateLC(true);
}

std::string ValidazioneAutomatica::UscitaValidatore() const {
    if (m_sCartellaLavoro.empty()) return {};
    std::ifstream in(m_sCartellaLavoro + std::string(FILE_USCITA), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ValidazioneAutomatica::fnFileRisultato(std::string_view suffisso) const {
    return m_sCartellaLavoro + m_sNomeBase + std::string(suffisso);
}

// ---------------------------------------------------------------------------------------------
// Settings and interface file

void ValidazioneAutomatica::sbSegnalaErrore(std::string_view procedura,
                                            std::string_view descrizione) {
    traccia(procedura, fmt::format(" - ERR 0 {}", descrizione));
    messaggio(base::GenereMessaggio::Avviso, 0,
              fmt::format("Errore 0 ({}) in procedura {} di Form {}", descrizione, procedura, FORM),
              "");
}

void ValidazioneAutomatica::sbCaricaValoriRegistro() {
    traccia("sbCaricaValoriRegistro", " - IN");
    std::string server, porta;
    GetProxySettings(server, porta);
    const std::string utente = CurrentUser();
    const std::string dominio = DomainName();
    const auto leggi = [](std::string_view chiave, std::string_view predefinito) {
        return os::LeggiImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI, SEZIONE_VALIDATORE, chiave,
                                           predefinito);
    };
    ImpostaOpzione("M_SERVPRXY", leggi("ServerProxy", server));
    ImpostaOpzione("M_PORTA", leggi("Porta", porta.empty() ? "0" : porta));
    ImpostaOpzione("M_UTENTE", leggi("Utente", utente));
    ImpostaOpzione("M_DOMINIO", leggi("Dominio", dominio));
    const std::string protetta = leggi("Password", "");
    if (!protetta.empty()) {
        // A value sealed by another account does not open: the field stays as it is.
        if (const auto password = os::fnSvelaSegreto(protetta))
            ImpostaOpzione("M_PASSWORD", *password);
    }
    ImpostaOpzione("M_PATHEXE", leggi("PathExe", ""));
    traccia("sbCaricaValoriRegistro", " - OUT");
}

void ValidazioneAutomatica::sbSalvaValoriRegistro() {
    traccia("sbSalvaValoriRegistro", " - IN");
    const auto salva = [](std::string_view chiave, const std::string& valore) {
        if (!os::SalvaImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI, SEZIONE_VALIDATORE, chiave,
                                         valore))
            throw std::runtime_error(fmt::format("impostazione {} non salvata", chiave));
    };
    try {
        salva("ServerProxy", Opzione("M_SERVPRXY"));
        salva("Porta", Opzione("M_PORTA"));
        salva("Utente", Opzione("M_UTENTE"));
        const std::string password = Opzione("M_PASSWORD");
        std::string protetta;
        if (!password.empty()) {
            protetta = os::fnProteggiSegreto(password);
            // Never in clear: a password that cannot be sealed is not stored.
            if (protetta.empty()) throw std::runtime_error("password non protetta");
        }
        salva("Password", protetta);
        salva("Dominio", Opzione("M_DOMINIO"));
        salva("PathExe", Opzione("M_PATHEXE"));
    } catch (const std::exception& e) {
        sbSegnalaErrore("sbSalvaValoriRegistro", e.what());
    }
    traccia("sbSalvaValoriRegistro", " - OUT");
}

void ValidazioneAutomatica::GetProxySettings(std::string& server, std::string& porta) {
    const std::string impostazione = proxyUtente();
    if (impostazione.empty()) return;
    std::vector<std::string> pezzi;
    std::stringstream s(impostazione);
    for (std::string p; std::getline(s, p, ':');)
        pezzi.push_back(p);
    if (!pezzi.empty()) server = pezzi[0];
    if (pezzi.size() > 1) porta = pezzi[1];
}

std::string ValidazioneAutomatica::CurrentUser() {
    const passwd* pw = getpwuid(getuid());
    if (pw == nullptr || pw->pw_name == nullptr) return {};
    return pw->pw_name;
}

// The accounts of this system belong to no domain.
std::string ValidazioneAutomatica::DomainName() {
    return {};
}

void ValidazioneAutomatica::sbForzaAperturaOpzioniSeNecessario() {
    traccia("sbForzaAperturaOpzioniSeNecessario", " - IN");
    if (fnPronta()) {
        const std::string percorso = os::LeggiImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI,
                                                                 SEZIONE_VALIDATORE, "PathExe", "");
        traccia("sbForzaAperturaOpzioniSeNecessario",
                percorso.empty() ? " - chiave PathExe non trovata" : " - chiave PathExe trovata");
        StateLC(!percorso.empty());
    } else {
        StateLC(false);
    }
    traccia("sbForzaAperturaOpzioniSeNecessario", " - OUT");
}

void ValidazioneAutomatica::sbImpostaParametriXmlConfig(const std::string& percorso) {
    traccia("sbImpostaParametriXmlConfig", " - IN");
    auto doc = fnCaricaXML(percorso);
    if (!doc) {
        traccia("sbImpostaParametriXmlConfig", " - OUT");
        return;
    }
    try {
        const pugi::xml_node radice = doc->child(RADICE.data());
        pugi::xml_node proxy = radice.child("Ambiente").child("ProxyRete");
        if (proxy) {
            if (!Opzione("M_SERVPRXY").empty()) {
                pugi::xml_attribute modalita = proxy.attribute("Modalita");
                if (!modalita) throw std::runtime_error("attributo ProxyRete/@Modalita mancante");
                modalita.set_value("Personalizzato");
                const std::pair<const char*, const char*> figli[] = {{"Utente", "M_UTENTE"},
                                                                     {"Password", "M_PASSWORD"},
                                                                     {"Dominio", "M_DOMINIO"},
                                                                     {"NomeServer", "M_SERVPRXY"},
                                                                     {"NumeroPorta", "M_PORTA"}};
                for (const auto& [nome, campo] : figli)
                    richiesto(proxy, nome).text().set(Opzione(campo).c_str());
            } else {
                proxy.parent().remove_child(proxy);
            }
        }
        pugi::xml_node file = radice.child("FileDaElaborare");
        if (file) {
            pugi::xml_attribute modalita = file.attribute("Modalita");
            if (!modalita) throw std::runtime_error("attributo FileDaElaborare/@Modalita mancante");
            modalita.set_value(fnModalitaEsecuzione() ? "Esecuzione" : "Prova");
        }
        if (m_oNErrForzPrimaEsecuzione.document_element()) {
            if (!file) throw std::runtime_error("elemento FileDaElaborare mancante");
            pugi::xml_node forzature = file.parent().append_child("ForzaturaElaborazioni");
            pugi::xml_node forzatura = forzature.append_child("Forzatura");
            forzatura.append_attribute("NomeFile").set_value(m_sNomeFileForzatura.c_str());
            forzatura.append_child("VersCtrlPrimaEsecuzione")
                .text()
                .set(m_sVersCtrlPrimaEsecuzione.c_str());
            forzatura.append_copy(m_oNErrForzPrimaEsecuzione.document_element());
        }
        if (!doc->save_file(percorso.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
            throw std::runtime_error("file di interfaccia non salvato");
    } catch (const std::exception& e) {
        sbSegnalaErrore("sbImpostaParametriXmlConfig", e.what());
    }
    traccia("sbImpostaParametriXmlConfig", " - OUT");
}

std::unique_ptr<pugi::xml_document> ValidazioneAutomatica::fnCaricaXML(
    const std::string& percorso) {
    auto doc = std::make_unique<pugi::xml_document>();
    // The file comes from another program: no entities, no document type.
    const pugi::xml_parse_result r =
        doc->load_file(percorso.c_str(), pugi::parse_default & ~pugi::parse_doctype);
    if (r) return doc;
    std::ifstream in(percorso, std::ios::binary);
    std::string contenuto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long linea = 1, colonna = 1;
    for (std::ptrdiff_t i = 0; i < r.offset && i < static_cast<std::ptrdiff_t>(contenuto.size());
         ++i) {
        if (contenuto[static_cast<std::size_t>(i)] == '\n') {
            ++linea;
            colonna = 1;
        } else {
            ++colonna;
        }
    }
    const std::string testo = fmt::format("Errore caricamento file XML: linea {}, pos. {} - {}",
                                          linea, colonna, r.description());
    traccia("fnCaricaXML", " - " + testo);
    messaggio(base::GenereMessaggio::Avviso, 48, testo, TITOLO_AVVISI);
    return nullptr;
}

bool ValidazioneAutomatica::CancellaDir(const std::string& percorso) {
    std::error_code e;
    if (percorso.empty() || !fs::is_directory(percorso, e)) return false;
    fs::remove_all(percorso, e);
    if (e) traccia("CancellaDir", " - Error: " + e.message());
    return !e;
}

// ---------------------------------------------------------------------------------------------
// Outcome

void ValidazioneAutomatica::sbImpostaEtichetteEsito(std::string esito, ColoreEsito colore,
                                                    std::string dettaglio,
                                                    ColoreEsito coloreDettaglio) {
    lblEsito_ = {std::move(esito), colore};
    lblEsitoDett_ = {std::move(dettaglio), coloreDettaglio};
}

int ValidazioneAutomatica::fnEsitoElaborazione() {
    // The validator's own exit status: a natural end (0, 1, 2) reads the findings, 3 and 4 are
    // the validator's refusals of the interface file, anything else is unexpected.
    // Without a run of this window (the debug command shows the last outcome again) the work
    // folder tells what the last run left.
    if (!processo_)
        return esiste(m_sCartellaLavoro + std::string(FILE_INTERFACCIA)) ? 0 : ESITO_INASPETTATO;
    processo_->InEsecuzione();
    const auto codice = processo_->CodiceUscita();
    if (!codice) return ESITO_INASPETTATO;
    if (*codice <= 2) return 0;
    if (*codice == 3 || *codice == 4) return *codice;
    return ESITO_INASPETTATO;
}

void ValidazioneAutomatica::sbGestioneEsitoElaborazione(int codice) {
    traccia("sbGestioneEsitoElaborazione", " - IN");
    m_nFase = 2;
    StateLC(false);
    cmdEsito_ = cmdXml_ = cmdPosContr_ = false;
    paginaMostrata_.clear();
    const std::string interfaccia = m_sCartellaLavoro.empty()
                                        ? std::string()
                                        : m_sCartellaLavoro + std::string(FILE_INTERFACCIA);
    // The proxy password leaves the work copy as soon as the validator is done with it.
    if (codice == ESITO_DA_LEGGERE || codice == ESITO_INTERROTTO) {
        pugi::xml_document doc;
        if (esiste(interfaccia) && doc.load_file(interfaccia.c_str())) {
            pugi::xml_node pw =
                doc.child(RADICE.data()).child("Ambiente").child("ProxyRete").child("Password");
            if (pw && pw.text().get()[0] != '\0') {
                pw.text().set("");
                doc.save_file(interfaccia.c_str(), "  ", pugi::format_default, pugi::encoding_utf8);
            }
        }
    }
    if (codice == ESITO_DA_LEGGERE)
        codice = fnEsitoElaborazione();
    else
        traccia("sbGestioneEsitoElaborazione", fmt::format(" - esito forzato {}", codice));
    if (codice != 0) {
        traccia("sbGestioneEsitoElaborazione", fmt::format(" - esito {}", codice));
        switch (codice) {
            case 3:
                sbImpostaEtichetteEsito("Elaborazione non completata", COLORE_ROSSO,
                                        "Il file di interfaccia XML fornito come parametro in "
                                        "ingresso al programma non "
                                        "rispetta lo schema previsto e non può essere utilizzato",
                                        COLORE_NERO);
                break;
            case 4:
                sbImpostaEtichetteEsito("Elaborazione non completata", COLORE_ROSSO,
                                        "Il file di interfaccia XML fornito non è stato trovato "
                                        "oppure non si riferisce a un file esistente o accessibile",
                                        COLORE_NERO);
                break;
            case ESITO_NON_PREPARATO:
                sbImpostaEtichetteEsito("Elaborazione non eseguita", COLORE_ROSSO,
                                        "Errore inaspettato", COLORE_NERO);
                break;
            case ESITO_INTERROTTO:
                sbImpostaEtichetteEsito("Elaborazione non completata", COLORE_ARANCIO,
                                        "Elaborazione interrotta dall'utente", COLORE_NERO);
                break;
            default:
                // No code leaves a previous run's headline standing.
                sbImpostaEtichetteEsito("Elaborazione non completata", COLORE_ROSSO,
                                        "Errore inaspettato", COLORE_NERO);
        }
        traccia("sbGestioneEsitoElaborazione", " - OUT");
        return;
    }
    sbImpostaEtichetteEsito("Elaborazione completata", COLORE_NERO, "", COLORE_NERO);
    cmdEsito_ = esiste(fnFileRisultato("_CC_Distinta.html"));
    sbCaricaRisultatiDaXml(interfaccia);
    cmdXml_ = esiste(fnFileRisultato("_CC.xml.txt"));
    cmdPosContr_ = esiste(fnFileRisultato("_CCExport_PosContributiva.html"));
    if (!m_sFileUniEM.empty() && esiste(m_sFileUniEM)) {
        std::error_code e;
        fs::copy_file(m_sFileUniEM, fs::path(m_sCartellaFile) / fs::path(m_sFileUniEM).filename(),
                      fs::copy_options::overwrite_existing, e);
        if (e) traccia("sbGestioneEsitoElaborazione", " - copia non riuscita: " + e.message());
    }
    traccia("sbGestioneEsitoElaborazione", " - OUT");
}

void ValidazioneAutomatica::sbCaricaRisultatiDaXml(const std::string& percorso) {
    traccia("sbCaricaRisultatiDaXml", " - IN");
    if (!esiste(percorso)) return;
    auto doc = fnCaricaXML(percorso);
    if (!doc) return;
    try {
        const pugi::xml_node radice = doc->child(RADICE.data());
        std::string pagina;
        if (const pugi::xml_node riepilogo = radice.child("Riepilogo")) {
            std::string intestazione;
            for (const char* t : {"Flussi elaborati", "Flussi esclusi", "Flussi corretti",
                                  "Flussi non validi", "Errori bloccanti", "Errori forzabili",
                                  "Errori applicativi", "Errori forzati", "Durata"})
                intestazione += HTMLCella(t, true);
            std::string valori;
            for (const char* n :
                 {"FlussiElaborati", "FlussiEsclusi", "FlussiElaboratiCorrettamente",
                  "FlussiNonValidi", "FlussiConErroriBloccanti", "FlussiConErroriForzabili",
                  "FlussiConErroriApplicativi", "FlussiForzati"})
                valori += HTMLCella(testoHtml(richiesto(riepilogo, n).text().get()), false);
            valori += HTMLCella(
                testoHtml(std::string(richiesto(riepilogo, "DurataComplessiva").text().get())
                              .substr(0, CIFRE_DURATA)),
                false);
            pagina += HTMLTabella(HTMLRiga(intestazione, 1) + HTMLRiga(valori, 0));
        }
        std::string righeMessaggi;
        bool messaggi = false;
        for (const pugi::xml_node m : radice.child("AreaMessaggi").children("Messaggio")) {
            const std::string gravita = m.attribute("Gravita").value();
            if (gravita != "Errore" && gravita != "Attenzione") continue;
            messaggi = true;
            righeMessaggi += HTMLRiga(
                HTMLCella(testoHtml(sostituisci(richiesto(m, "Testo").text().get(), "|", " - ")),
                          false),
                0);
        }
        if (messaggi)
            sbImpostaEtichetteEsito("Elaborazione terminata per presenza di errori", COLORE_ROSSO,
                                    "L'elaborazione non può continuare", COLORE_NERO);
        pagina += HTMLTabella(righeMessaggi);
        pagina += HTMLTesto(" ");
        cmdForza_ = false;
        m_oNErrForzPrimaEsecuzione.reset();
        m_sVersCtrlPrimaEsecuzione.clear();
        m_sNomeFileForzatura.clear();
        bool forzatura = false;
        for (const pugi::xml_node esito :
             radice.child("EsitiElaborazione").children("EsitoElaborazione")) {
            std::string parte = HTMLErroriEsito("ErroriValidazione", esito);
            if (parte.empty()) parte = HTMLErroriEsito("ErroriVerificaAnagraficaExINPDAP", esito);
            if (!parte.empty()) {
                pagina += parte;
                sbImpostaEtichetteEsito("Elaborazione terminata per presenza di errori",
                                        COLORE_ROSSO, "", COLORE_NERO);
                continue;
            }
            parte = HTMLErroriEsito("EsitoControlliEstesi", esito);
            if (parte.empty()) continue;
            pagina += parte;
            sbImpostaEtichetteEsito("Elaborazione terminata per presenza di errori", COLORE_ROSSO,
                                    "", COLORE_NERO);
            const std::string rc = maiuscolo(attributoRichiesto(esito, "RC"));
            if (rc == "ERRORIFORZABILI") {
                sbImpostaEtichetteEsito("Elaborazione terminata per presenza di errori forzabili",
                                        COLORE_ARANCIO, "", COLORE_NERO);
                m_sVersCtrlPrimaEsecuzione = richiesto(esito, "VersCtrl").text().get();
                m_sNomeFileForzatura = attributoRichiesto(esito, "NomeFile");
                m_oNErrForzPrimaEsecuzione.reset();
                m_oNErrForzPrimaEsecuzione.append_copy(esito.child("EsitoControlliEstesi"));
                forzatura = true;
            } else if (rc == "OKCONFORZATURA") {
                sbImpostaEtichetteEsito("Elaborazione terminata per presenza di errori forzabili",
                                        COLORE_ARANCIO, "", COLORE_NERO);
            }
        }
        if (forzatura) cmdForza_ = true;
        m_sFileUniEM.clear();
        for (const pugi::xml_node esito :
             radice.child("EsitiElaborazione").children("EsitoElaborazione")) {
            if (const pugi::xml_node f = esito.child("FileUniEM")) {
                m_sFileUniEM = f.text().get();
                break;
            }
        }
        if (!m_sFileUniEM.empty()) {
            sbImpostaEtichetteEsito("Elaborazione terminata con successo", COLORE_VERDE,
                                    "Il file .UniEM è stato prodotto correttamente", COLORE_NERO);
            pagina += HTMLTesto("Il file prodotto <b>'" +
                                testoHtml(fs::path(m_sFileUniEM).filename().string()) +
                                "'</b> è stato copiato in  " +
                                HTMLLink(m_sCartellaFile, testoHtml(m_sCartellaFile), "file://"));
            pagina += HTMLTesto(
                "Adesso è possibile effettuare il caricamento accedendo "
                "all'apposita " +
                HTMLLink(fnIndirizzoCaricamentoInps(), "<b>pagina del sito dell'INPS</b>",
                         "https://"));
        }
        sbVisualizzaHtmlEsito(HTMLPagina(pagina));
    } catch (const std::exception& e) {
        traccia("sbCaricaRisultatiDaXml", fmt::format(" - ERR 0 {}", e.what()));
        messaggio(base::GenereMessaggio::Avviso, 0,
                  fmt::format("Errore 0 ({}) in procedura sbCaricaRisultatiDaXml di Form {}",
                              e.what(), FORM),
                  "");
    }
    traccia("sbCaricaRisultatiDaXml", " - OUT");
}

std::string ValidazioneAutomatica::HTMLErroriEsito(std::string_view tipo,
                                                   const pugi::xml_node& esito) {
    const bool anagrafica = tipo == "ErroriVerificaAnagraficaExINPDAP";
    const pugi::xml_node elenco = esito.child(std::string(tipo).c_str());
    const char* nomeRiga = anagrafica ? "RigaErrore" : "Errore";
    if (!elenco.child(nomeRiga)) return {};
    std::string testa = "<p align='center' ><b><u><font color='red'>ATTENZIONE!</font></u></b></p>";
    const std::string altri =
        "<p><b>Prima di proseguire con l'elaborazione del file controllare i "
        "seguenti errori e/o segnalazioni</b></p>";
    if (tipo == "ErroriValidazione") {
        testa +=
            "<p><b>Il file non è conforme alle specifiche del flusso UniEMens</b></p>"
            "<p><b><font color='red'>Di seguito sono riportate le coordinate di eventuali "
            "errori di conformità</font></b></p>";
    } else if (anagrafica) {
        testa += altri;
    } else {
        const std::string rc = maiuscolo(esito.attribute("RC").value());
        if (rc == "ERRORIFORZABILI")
            testa +=
                "<p><b>Prima di proseguire con l'elaborazione del file controllare i "
                "seguenti errori e/o segnalazioni forzabili</b></p>";
        else if (rc == "OKCONFORZATURA")
            testa +=
                "<p><b>L'elaborazione del file è avvenuta con i seguenti errori e/o "
                "segnalazioni forzati</b></p>";
        else
            testa += altri;
    }
    std::string righe;
    for (const pugi::xml_node riga : elenco.children(nomeRiga)) {
        std::string messaggio, dettaglio;
        if (tipo == "ErroriValidazione") {
            const std::string t = riga.text().get();
            if (!t.empty()) messaggio = HTMLRiga(HTMLCella(testoHtml(t), false), 0);
            for (const char* a :
                 {"AnnoMeseDenuncia", "CFAzienda", "Matricola", "CFLavoratore", "riga", "pos"}) {
                const std::string v = attributoRichiesto(riga, a);
                if (!v.empty()) dettaglio += " - " + std::string(a) + ":" + testoHtml(v);
            }
        } else if (anagrafica) {
            const std::string motivo = riga.child("MotivoErrore").text().get();
            if (!motivo.empty()) messaggio = HTMLRiga(HTMLCella(testoHtml(motivo), false), 0);
            for (const char* c : {"IdRiga", "Anno", "Mese", "CFAzienda_DICH", "PRGAZIENDA_DICH",
                                  "CFAzienda_APP", "PRGAZIENDA_APP"}) {
                const std::string v = riga.child(c).text().get();
                if (!v.empty()) dettaglio += " - " + std::string(c) + ":" + testoHtml(v);
            }
        } else {
            const std::string msg = richiesto(riga, "Msg").text().get();
            if (!msg.empty()) messaggio = HTMLRiga(HTMLCella(testoHtml(msg), false), 0);
            std::string chiavi;
            for (const pugi::xml_node k : riga.children("Chiave")) {
                const std::string nome = attributoRichiesto(k, "Nome");
                if (!nome.empty())
                    chiavi += " *" + testoHtml(nome) + "=" + testoHtml(k.text().get());
            }
            if (!chiavi.empty()) messaggio += HTMLRiga(HTMLCella(chiavi, false), 0);
            std::string argomenti;
            for (const pugi::xml_node a : riga.children("Argomento")) {
                const std::string dato = attributoRichiesto(a, "DatoErrato");
                if (!dato.empty())
                    argomenti += " *" + testoHtml(dato) + "=" + testoHtml(a.text().get());
            }
            if (!argomenti.empty()) dettaglio = "DATI ERRATI: " + argomenti;
        }
        righe += messaggio;
        if (!dettaglio.empty()) righe += HTMLRiga(HTMLCella(dettaglio, false), 1);
        if (!messaggio.empty() || !dettaglio.empty()) righe += HTMLRiga(HTMLCella(" ", false), 2);
    }
    std::string r = HTMLTabella(HTMLRiga(HTMLCella(testa, false), 0)) + HTMLTesto(" ");
    if (!righe.empty()) r += HTMLTabella(righe);
    return r;
}

std::string ValidazioneAutomatica::HTMLPagina(std::string_view corpo) {
    return "<HTML><STYLE>table {font-family: Verdana, Arial, Helvetica, Sans-serif; font-size: "
           "8pt }p {font-family: Verdana, Arial, Helvetica, Sans-serif; font-size: 9pt "
           "}</STYLE><BODY>" +
           std::string(corpo) + "</BODY></HTML>";
}

std::string ValidazioneAutomatica::HTMLTabella(std::string_view righe) {
    return "<table width='100%' border='1pt' align='center' cellpadding='4' cellspacing='0' "
           "bordercolor='#680030' bgcolor='#F6F7FF' style='table-layout: fixed; width: 100%' >" +
           std::string(righe) + "</TABLE>";
}

std::string ValidazioneAutomatica::HTMLRiga(std::string_view celle, int tipo) {
    const char* attributi = tipo == 1   ? "bgColor = '#D2D2D2'"
                            : tipo == 2 ? "bgColor = '#680030' height=5px"
                                        : "";
    return "<TR " + std::string(attributi) + ">" + std::string(celle) + "</TR>";
}

std::string ValidazioneAutomatica::HTMLCella(std::string_view contenuto, bool intestazione) {
    return intestazione ? "<TH>" + std::string(contenuto) + "</TH>"
                        : "<TD>" + std::string(contenuto) + "</TD>";
}

std::string ValidazioneAutomatica::HTMLTesto(std::string_view contenuto) {
    return "<P>" + std::string(contenuto) + "</P>";
}

std::string ValidazioneAutomatica::HTMLLink(std::string_view indirizzo, std::string_view etichetta,
                                            std::string_view prefisso) {
    // The address is never markup: a folder name cannot close the attribute.
    return "<A target='_blank' href='" + std::string(prefisso) + testoHtml(indirizzo) + "'>" +
           std::string(etichetta) + "</A>";
}

void ValidazioneAutomatica::sbVisualizzaHtmlEsito(const std::string& pagina) {
    paginaMostrata_.clear();
    const std::string file = m_sCartellaLavoro + "esito.html";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << core::utf8ACp1252(pagina);
    }
    if (esiste(file)) paginaMostrata_ = file;
}

}  // namespace kal::desk
