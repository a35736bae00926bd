/*
 * Runs the validation job, entered from the host through Show or directly through Esegui with a
 * file. Both ways meet in Esegui, which loads the form state and hands it to the current
 * presenter, blocking until that returns. The presenter is the installed one or, failing that, one
 * of two defaults chosen by whether there is a screen. Show prepares the client application before
 * Esegui, and FinisciElaborazione releases it afterwards.
 */
#include "filing_desk/file/c_val_aut_uniem.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "filing_desk/core/log_applicazione.hpp"
#include "filing_desk/file/frm_val_aut_uniemens.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/shell/registro_progid.hpp"

namespace kal::desk {

namespace {

constexpr std::string_view CLASSE = "cValAutUniem";
constexpr auto INTERVALLO_CONTROLLO = std::chrono::milliseconds(200);

const shell::RegistrazioneProgId registrazione{NOME_JOB_VAL_AUT_UNIEM,
                                               [] { return std::make_unique<cValAutUniem>(); }};

void traccia(std::string_view procedura, std::string_view testo) {
    sbTraccia(CLASSE, procedura, testo);
}

void avviso(const std::string& testo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Avviso;
    m.testo = core::utf8ACp1252(testo);
    m.titolo = "Attenzione!!";
    base::servizioMessaggi().mostra(m);
}

PresentatoreValidazioneNonPresidiata presentatoreNonPresidiato;
PresentatoreFinestraValidazione presentatoreFinestra;
PresentatoreValidazione* presentatoreAttivo = nullptr;

}  // namespace

// Only the pointer is stored, so an installed presenter must stay alive until another one, or
// null, replaces it.
void impostaPresentatoreValidazione(PresentatoreValidazione* presentatore) {
    presentatoreAttivo = presentatore;
}

PresentatoreValidazione& presentatoreValidazione() {
    if (presentatoreAttivo != nullptr) return *presentatoreAttivo;
    // A program without a screen (an unattended run on Qt's offscreen platform) runs the check
    // without the window.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        QGuiApplication::platformName() != "offscreen")
        return presentatoreFinestra;
    return presentatoreNonPresidiato;
}

void PresentatoreValidazioneNonPresidiata::mostra(ValidazioneAutomatica& finestra) {
    sbValidazioneNonPresidiata(finestra);
}

void sbValidazioneNonPresidiata(ValidazioneAutomatica& finestra) {
    if (!finestra.fnPronta()) {
        avviso(finestra.lblNoProgram());
        return;
    }
    if (!finestra.fnElaboraAbilitato()) {
        avviso("File " + finestra.Opzione("M_PATHXMLUNIEMENS") +
               " non trovato! Impossibile continuare l'elaborazione");
        return;
    }
    finestra.CmdElabora_Click();
    // The timer routine is driven by hand here: it is called once straight away, then after each
    // 200 ms pause, until it returns false. The calling thread is blocked meanwhile.
    while (finestra.TimerElabora_Timer())
        std::this_thread::sleep_for(INTERVALLO_CONTROLLO);
    // Empty parts drop out with their separators: outcome "A", detail "B" and page "C" give "A:
    // B", a line break and "C"; without the detail, "A", a line break and "C".
    std::string testo = finestra.lblEsito().testo;
    if (!finestra.lblEsitoDett().testo.empty()) testo += ": " + finestra.lblEsitoDett().testo;
    if (!finestra.PaginaMostrata().empty()) testo += "\n" + finestra.PaginaMostrata();
    avviso(testo);
}

cValAutUniem::~cValAutUniem() {
    // A job of the host releases the logger; the file builder keeps its own.
    if (!m_bDaInvio) {
        fnLogApplicazione().FinestraProprietaria(0);
        sbRilasciaLogApplicazione();
    }
}

void cValAutUniem::Esegui(const std::string& PathFileXml) {
    traccia("Esegui", " - IN");
    try {
        // Set before anything can fail, so that the destructor leaves the logger alone even after
        // a broken run. It stays set for the object's whole life.
        if (!PathFileXml.empty()) m_bDaInvio = true;
        ValidazioneAutomatica finestra(PathFileXml);
        finestra.Form_Load();
        presentatoreValidazione().mostra(finestra);
    } catch (const std::exception& e) {
        traccia("Esegui", fmt::format(" - Errore 0 ({})", e.what()));
    }
    traccia("Esegui", " - OUT");
}

void cValAutUniem::Show(int32_t, const shell::ParametriShow& param) {
    traccia("Show", " - IN");
    m_oApp = std::make_unique<shell::ClsClientApplication>();
    const uint32_t finestraHost =
        static_cast<uint32_t>(shell::fnComeIntero(shell::elemento(param, 0)).value_or(0));
    fnLogApplicazione().FinestraProprietaria(finestraHost);
    m_oApp->RegistraApplicazione(NOME_JOB_VAL_AUT_UNIEM, finestraHost);
    m_oApp->ReimpostaFinestraCorrente();
    m_oApp->ImpostaTesto("");
    m_oApp->ImpostaFinestraCorrente(finestraHost);
    Esegui("");
    // Also reached after a failed check, because Esegui traces standard exceptions and does not
    // pass them on.
    FinisciElaborazione();
    traccia("Show", " - OUT");
}

bool cValAutUniem::FinisciElaborazione() {
    if (m_oApp) {
        m_oApp->ImpostaTesto("");
        m_oApp.reset();
    }
    return false;
}

// Asks through a temporary client application, so the answer does not depend on m_oApp, which
// exists only while Show runs.
bool cValAutUniem::IsActive() const {
    shell::ClsClientApplication app;
    return app.ApplicazioneAttiva(NOME_JOB_VAL_AUT_UNIEM);
}

}  // namespace kal::desk
