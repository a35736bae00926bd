/*
 * Translates two key presses into a named action of the window, with the action name doubling as
 * the flag that a key was recognised. The two arguments are passed by reference, so zeroing them
 * tells the caller the key is used up.
 */
#include "filing_desk/core/tasti_collegamento.hpp"

#include "filing_desk/core/applicazione_attiva.hpp"
#include "filing_desk/core/debug_attivo.hpp"
#include "platform/os/registro_utente.hpp"
#include "platform/shell/i_main_form.hpp"

namespace kal::desk {

namespace {

constexpr int16_t TASTO_F2 = 113;
constexpr int16_t TASTO_F12 = 123;
constexpr int16_t MAIUSCOLE = 1;

}  // namespace

void sbGestioneTastiCollegamento(int16_t& tasto, int16_t& maiuscole, shell::IMainForm& finestra) {
    const char* azione = nullptr;
    if (maiuscole == MAIUSCOLE && tasto == TASTO_F12)
        azione = "Save";
    else if (tasto == TASTO_F2)
        azione = "Delete";
    if (azione == nullptr) return;
    if (!finestra.ByLink() && !fnIsDebugAttivo()) return;
    // The setting is written before Execute, so it is already stored while the action runs.
    os::SalvaImpostazioneUtente(APPLICAZIONE_IMPOSTAZIONI_SHELL,
                                fnApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                "DOSCROLL");
    finestra.Execute(azione, {});
    tasto = 0;
    maiuscole = 0;
}

}  // namespace kal::desk
