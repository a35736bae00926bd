#include "filing_engine/driver/avanzamento_stampa.hpp"

#include <cstdio>
#include <cstring>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"

namespace kal::filing {

namespace {

constexpr int NOME_PRIMA_PARTE = 19;
constexpr int LUNGHEZZA_PRIMA_PARTE = 40;
constexpr int NOME_SECONDA_PARTE = 59;
constexpr int LUNGHEZZA_SECONDA_PARTE = 25;
// Employee master record: code, surname and name.
constexpr int DIPENDENTE_CODICE = 2;
constexpr int DIPENDENTE_COGNOME = 6;
constexpr int DIPENDENTE_NOME = 31;

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

void sbNomeAziendaStampa(const char* recordAzienda, char* nome) {
    const char* prima = recordAzienda + NOME_PRIMA_PARTE;
    const char* seconda = recordAzienda + NOME_SECONDA_PARTE;
    if (!vuoto(seconda, LUNGHEZZA_SECONDA_PARTE)) {
        base::FieldCat(prima, LUNGHEZZA_PRIMA_PARTE, seconda, LUNGHEZZA_SECONDA_PARTE, nome,
                       LUNGHEZZA_NOME_AZIENDA_STAMPA);
    } else {
        std::memcpy(nome, prima, LUNGHEZZA_NOME_AZIENDA_STAMPA);
    }
    nome[LUNGHEZZA_NOME_AZIENDA_STAMPA] = '\0';
}

void sbAvanzamentoStampa(char* stampa, const char* nomeAzienda, const char* dipendente,
                         int azienda) {
    const uint32_t finestra = static_cast<uint32_t>(core::caricaInt32(stampa + STP_FINESTRA));
    char testo[160];
    if (nomeAzienda != nullptr) {
        std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda, nomeAzienda);
        sbMostraProgresso(finestra, testo);
    }
    if (dipendente == nullptr) {
        sbMostraProgresso(finestra, " |||");
        return;
    }
    std::snprintf(testo, sizeof testo, " |Dipendente [%4d] [%-25.25s]| |",
                  core::caricaInt16(dipendente + DIPENDENTE_CODICE),
                  dipendente + DIPENDENTE_COGNOME);
    sbMostraProgresso(finestra, testo);
    std::snprintf(testo, sizeof testo, " | |                  [%-25.25s]|",
                  dipendente + DIPENDENTE_NOME);
    sbMostraProgresso(finestra, testo);
}

}  // namespace kal::filing
