#pragma once
// The automatic check of a UniEmens file by INPS's validator: the state and the members of the
// validation window "Uniemens Individuale Automatico" without its widgets, so that the window,
// the file run's unattended check and the tests drive one and the same run.
//
// A run prepares a private work folder with a copy of the file and the validator's interface
// file "uniem_autver_cfg.xml", starts the configured validator with that file as its only
// argument (an argument vector, never a shell line), is watched by the caller's 200 ms timer
// (`TimerElabora_Timer`), can be interrupted, and ends with an outcome: headline, detail line,
// the HTML page built from the findings, the buttons of the result files and, after errors that
// may be forced, "Forza elaborazione".
//
// INPS's program runs on another system: the administrator configures the path of a command of
// his own (a wrapper that reaches it) in "Programma Uniemens Individuale Automatico", or as the
// suite setting "PercorsoValidatoreUniemens".

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/os/processo_esterno.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

struct ColoreEsito {
    int rosso = 0, verde = 0, blu = 0;
    bool operator==(const ColoreEsito&) const = default;
};
inline constexpr ColoreEsito COLORE_ROSSO{255, 0, 0};
inline constexpr ColoreEsito COLORE_ARANCIO{255, 128, 0};
inline constexpr ColoreEsito COLORE_VERDE{0, 153, 76};
inline constexpr ColoreEsito COLORE_NERO{0, 0, 0};

// The version of INPS's program the interface file is written for.
inline constexpr std::string_view VERSIONE_VALIDATORE_RICHIESTA = "3.9.7";
// The settings section of the window.
inline constexpr std::string_view SEZIONE_VALIDATORE = "ValidatoreAutomaticoUniemens";

// Outcome codes of a run that are not the validator's own.
inline constexpr int ESITO_DA_LEGGERE = -1;
inline constexpr int ESITO_NON_PREPARATO = 97;
inline constexpr int ESITO_INTERROTTO = 98;
inline constexpr int ESITO_INASPETTATO = 99;

struct EtichettaEsito {
    std::string testo;  // UTF-8
    ColoreEsito colore;
};

class ValidazioneAutomatica {
  public:
    // `pathFileXml`: the file handed over by the file builder; empty when the host opened the
    // window.
    explicit ValidazioneAutomatica(std::string pathFileXml = {});
    ~ValidazioneAutomatica();
    ValidazioneAutomatica(const ValidazioneAutomatica&) = delete;
    ValidazioneAutomatica& operator=(const ValidazioneAutomatica&) = delete;

    // The window's loading without its widgets: phase 0, the options record, the stored
    // settings, the file, the validator's state and the form.
    void Form_Load();

    // ---- Window state
    toolbox::AISRecord& RecordOpzioni() { return *m_oRecOpzioni; }
    std::string Opzione(std::string_view campo) const;
    void ImpostaOpzione(std::string_view campo, std::string_view valore);
    bool fnAvviatoConFile() const { return !PathFileXml_.empty(); }
    bool fnCompatta() const { return m_bCompatta; }
    int Fase() const { return m_nFase; }
    void StateLC(bool compatta);
    bool fnPronta() const { return m_bExeTrovato && m_bVersioneOk; }
    const std::string& VersioneExe() const { return m_sVersioneExe; }
    // "Elabora" enabled: a file is named that exists and the validator is ready.
    bool fnElaboraAbilitato() const;
    // The texts of the installer frame shown while the validator is not ready.
    std::string lblNoProgram() const;
    std::string cmdInstallaExe() const;
    // The password box: filled from the settings at loading, copied into the record at a run.
    std::string txtPassword;
    // The run kind: true for the first choice (validate and generate the integrated flow).
    bool fnModalitaEsecuzione() const;
    // The check before a run: the log's answer; `campoErrato` names the input to focus ("5").
    bool Validate(std::string* campoErrato = nullptr);
    // The input the last failed check asked the focus for ("5"); empty after a good check.
    const std::string& CampoErrato() const { return campoErrato_; }

    // ---- The run
    void CmdElabora_Click();
    void CmdForza_Click();
    void sbElabora(bool soloEsito);
    // One tick of the watch; true while the validator runs.
    bool TimerElabora_Timer();
    bool TimerAttivo() const { return timerAttivo_; }
    void cmdInterrompi_Click();
    bool fnInterrompiProcesso();
    bool KillProcess();
    void sbStatoInstExe();
    bool fnVerificaVersioneExe();
    void cmdInstallaExe_Click();
    void CmdRitorna_Click();
    // The validator's console output so far (its output file in the work folder).
    std::string UscitaValidatore() const;
    const std::string& lblElaborazione() const { return lblElaborazione_; }
    const std::string& CartellaLavoro() const { return m_sCartellaLavoro; }
    const std::string& NomeBase() const { return m_sNomeBase; }
    // The result file of a button ("_CC_Distinta.html", ...) in the work folder.
    std::string fnFileRisultato(std::string_view suffisso) const;

    // ---- Settings and interface file
    void sbCaricaValoriRegistro();
    void sbSalvaValoriRegistro();
    static void GetProxySettings(std::string& server, std::string& porta);
    static std::string CurrentUser();
    static std::string DomainName();
    void sbForzaAperturaOpzioniSeNecessario();
    void sbImpostaParametriXmlConfig(const std::string& percorso);
    std::unique_ptr<pugi::xml_document> fnCaricaXML(const std::string& percorso);
    static bool CancellaDir(const std::string& percorso);

    // ---- Outcome
    void sbGestioneEsitoElaborazione(int codice);
    int fnEsitoElaborazione();
    void sbCaricaRisultatiDaXml(const std::string& percorso);
    std::string HTMLErroriEsito(std::string_view tipo, const pugi::xml_node& esito);
    static std::string HTMLPagina(std::string_view corpo);
    static std::string HTMLTabella(std::string_view righe);
    static std::string HTMLRiga(std::string_view celle, int tipo);
    static std::string HTMLCella(std::string_view contenuto, bool intestazione);
    static std::string HTMLTesto(std::string_view contenuto);
    static std::string HTMLLink(std::string_view indirizzo, std::string_view etichetta,
                                std::string_view prefisso);
    void sbVisualizzaHtmlEsito(const std::string& pagina);
    void sbImpostaEtichetteEsito(std::string esito, ColoreEsito colore, std::string dettaglio,
                                 ColoreEsito coloreDettaglio);

    const EtichettaEsito& lblEsito() const { return lblEsito_; }
    const EtichettaEsito& lblEsitoDett() const { return lblEsitoDett_; }
    bool CmdEsitoVisibile() const { return cmdEsito_; }
    bool CmdXmlVisibile() const { return cmdXml_; }
    bool CmdPosContrVisibile() const { return cmdPosContr_; }
    bool CmdForzaVisibile() const { return cmdForza_; }
    // The page shown ("esito.html" in the work folder); empty for a blank page.
    const std::string& PaginaMostrata() const { return paginaMostrata_; }
    const std::string& FileUniEM() const { return m_sFileUniEM; }
    bool fnForzaturaPresente() const {
        return static_cast<bool>(m_oNErrForzPrimaEsecuzione.document_element());
    }

  private:
    void sbCostruisciRecordOpzioni();
    void sbDerivaNomi();
    void sbSegnalaErrore(std::string_view procedura, std::string_view descrizione);
    void sbFallimentoPreparazione(const std::string& fileMancante);
    std::string fnTemplate() const;

    std::string PathFileXml_;
    std::string campoErrato_;
    int m_nFase = 0;
    bool m_bCompatta = false;
    bool m_bExeTrovato = false;
    bool m_bVersioneOk = false;
    std::string m_sVersioneExe;
    std::string m_sCartellaFile, m_sNomeFile, m_sNomeBase, m_sCartellaLavoro;
    std::unique_ptr<toolbox::AISRecord> m_oRecOpzioni;
    std::unique_ptr<shell::ClsClientApplication> m_oApp;
    std::unique_ptr<os::ProcessoEsterno> processo_;
    bool timerAttivo_ = false;
    std::string lblElaborazione_ = "Elaborazione in corso";

    // Forcing data, kept from one outcome to the next forced run.
    pugi::xml_document m_oNErrForzPrimaEsecuzione;
    std::string m_sVersCtrlPrimaEsecuzione;
    std::string m_sNomeFileForzatura;

    EtichettaEsito lblEsito_, lblEsitoDett_;
    bool cmdEsito_ = false, cmdXml_ = false, cmdPosContr_ = false, cmdForza_ = false;
    std::string paginaMostrata_;
    std::string m_sFileUniEM;
};

// The address of INPS's upload page (host and path, without the scheme): the suite setting
// "IndirizzoCaricamentoInps", by default INPS's web-services host and "/PassiWeb/jsp/login.jsp".
std::string fnIndirizzoCaricamentoInps();

}  // namespace kal::desk
