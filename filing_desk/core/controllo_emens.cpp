/*
 * Splits a company list into the companies that may go on and those refused, and writes the first
 * group to a new list. The test on each company is left to an engine routine, called with the year
 * and month from the options. Refusals are collected in a log while the loop runs; the list is
 * written before the log is shown, so it is already in place while the user reads.
 */
#include "filing_desk/core/controllo_emens.hpp"

#include <memory>
#include <vector>

#include "filing_desk/core/descrizione_azienda.hpp"
#include "filing_desk/core/lista_ditte.hpp"
#include "filing_desk/core/routine_motore.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/ui/log_validazione.hpp"

namespace kal::desk {

namespace {

constexpr int LIVELLO_RIFIUTO = 2;

// A field the record lacks reads as 0, like an empty number.
long interoCampo(const toolbox::AISRecord& r, std::string_view nome) {
    const toolbox::RecordField* campo = r.Campo(nome);
    return campo != nullptr ? campo->Intero() : 0;
}

std::string testoCampo(const toolbox::AISRecord& r, std::string_view nome) {
    const toolbox::RecordField* campo = r.Campo(nome);
    return campo != nullptr ? campo->Valore() : std::string();
}

}  // namespace

bool fnVerificaAssenzaEmens(int32_t codiceAzienda, const toolbox::AISRecord& opzioni) {
    const auto esiste = routineMotore().fnEsisteEmensW32;
    // Without the engine routine absence cannot be proved, so the company is refused.
    if (esiste == nullptr) return false;
    // Only 0 means that no declaration exists; any other result, an error code included, refuses
    // the company.
    return esiste(static_cast<int32_t>(interoCampo(opzioni, "TMPANNO")),
                  static_cast<int32_t>(interoCampo(opzioni, "TMPMESE")), codiceAzienda) == 0;
}

std::string fnFraseElaborazione(std::string_view sessione) {
    if (sessione == "C") return "al calcolo";
    if (sessione == "V") return "alla visualizzazione";
    if (sessione == "T") return "all'invio telematico";
    return {};
}

bool fnControllaDitteDenunciaEmens(const std::string& cartellaWizard, const std::string& nomeValida,
                                   const std::string& nomeSorgente, int32_t numeroDitte,
                                   int32_t& numeroValide, const toolbox::AISRecord& opzioni,
                                   bool mostraRifiuti) {
    std::unique_ptr<ui::LogValidazione> log;
    if (mostraRifiuti) log = std::make_unique<ui::LogValidazione>();
    numeroValide = 0;
    bool rifiutata = false;
    const std::vector<int32_t> ditte =
        fnLeggiListaDitte(fnPathListaDitte(cartellaWizard, nomeSorgente), numeroDitte);
    std::vector<int32_t> valide;
    // A letter without a phrase keeps the phrase of the previous refusal.
    std::string frase;
    for (int32_t codice : ditte) {
        if (fnVerificaAssenzaEmens(codice, opzioni)) {
            valide.push_back(codice);
            continue;
        }
        // A silent run just leaves the company out. With three companies and one refused,
        // `numeroValide` is 2 in both modes, but the answer is true when silent and false when
        // reporting.
        if (!mostraRifiuti) continue;
        const std::string fraseSessione = fnFraseElaborazione(testoCampo(opzioni, "TMPSESS"));
        if (!fraseSessione.empty()) frase = fraseSessione;
        // The accented letters are single bytes written as hex escapes; the blank after each one
        // ends the escape, which would otherwise take in a following hex digit.
        log->Aggiungi(LIVELLO_RIFIUTO,
                      "Azienda " + fnDescrizioneAzienda(codice) +
                          "\r\nnon \xE8 possibile procedere " + frase +
                          " della denuncia UNIEMENS in quanto nel mese in elaborazione \xE8 gi\xE0 "
                          "presente la denuncia EMENS.",
                      "");
        rifiutata = true;
    }
    // The list is written even when every company was refused, and is then empty.
    const std::string pathValida = fnPathListaDitte(cartellaWizard, nomeValida);
    const bool scritta = fnScriviListaDitte(pathValida, valide);
    // On a failed write the count stays 0.
    if (scritta) numeroValide = static_cast<int32_t>(valide.size());
    // The log is shown and released before the box about a failed write appears.
    if (log != nullptr) {
        log->Mostra();
        log.reset();
    }
    if (!scritta) {
        base::errdisp(
            0, ("Impossibile scrivere l'elenco delle aziende valide: " + pathValida).c_str());
        return false;
    }
    return !rifiutata;
}

}  // namespace kal::desk
