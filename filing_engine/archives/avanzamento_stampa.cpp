#include "filing_engine/archives/avanzamento_stampa.hpp"

#include <cstdio>
#include <cstring>

#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_PRIMA_PARTE = pds::ditte::DT_RAGIONE_SOCIALE.lunghezza;
constexpr int LUNGHEZZA_SECONDA_PARTE = pds::ditte::DT_RAGIONE_SOCIALE_2.lunghezza;

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

void sbNomeAziendaStampa(const char* recordAzienda, char* nome) {
    const char* prima = pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE);
    const char* seconda = pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE_2);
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
    const uint32_t finestra =
        static_cast<uint32_t>(pds::intero(stampa, pds::stampa_parametri::SP_FINESTRA));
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
                  pds::intero(dipendente, pds::dip::DIP_NUMERO),
                  pds::posto(dipendente, pds::dip::DIP_COGNOME));
    sbMostraProgresso(finestra, testo);
    std::snprintf(testo, sizeof testo, " | |                  [%-25.25s]|",
                  pds::posto(dipendente, pds::dip::DIP_NOME));
    sbMostraProgresso(finestra, testo);
}

}  // namespace kal::filing
