#include "testing/prompt_scriptato.hpp"

#include <gtest/gtest.h>

#include "platform/core/cp1252.hpp"

namespace kal::testing {

const char* nomeGenere(base::GenereMessaggio genere) {
    switch (genere) {
        case base::GenereMessaggio::Errore: return "error";
        case base::GenereMessaggio::Avviso: return "notice";
        case base::GenereMessaggio::Domanda: return "question";
        case base::GenereMessaggio::Stato: return "status";
        case base::GenereMessaggio::Diagnostica: return "diagnostic";
    }
    return "?";
}

PromptScriptato::PromptScriptato() { base::impostaServizioMessaggi(this); }

PromptScriptato::~PromptScriptato() {
    base::impostaServizioMessaggi(nullptr);
    for (const Atteso& a : attesi_) {
        ADD_FAILURE() << "expected " << nomeGenere(a.genere) << " never shown: \""
                      << core::cp1252AUtf8(a.parteTesto) << "\"";
    }
}

PromptScriptato& PromptScriptato::atteso(base::GenereMessaggio genere, std::string parteTesto,
                                         int risposta) {
    attesi_.push_back({genere, std::move(parteTesto), risposta});
    return *this;
}

PromptScriptato& PromptScriptato::tolleraDiagnostiche(bool si) {
    tolleraDiagnostiche_ = si;
    return *this;
}

int PromptScriptato::mostra(const base::Messaggio& m) {
    mostrati_.push_back(m);
    if (!attesi_.empty()) {
        const Atteso& a = attesi_.front();
        if (a.genere == m.genere && m.testo.find(a.parteTesto) != std::string::npos) {
            int risposta = a.risposta;
            attesi_.pop_front();
            return risposta;
        }
    }
    if (m.genere == base::GenereMessaggio::Diagnostica && tolleraDiagnostiche_) return 0;
    ADD_FAILURE() << "unexpected " << nomeGenere(m.genere) << ": \"" << core::cp1252AUtf8(m.testo)
                  << "\"";
    return 1;
}

}  // namespace kal::testing
