#pragma once
// A scripted prompt: the test says which messages it expects, in order, and how each question is
// answered. Any other message fails the test with its text; at the end every expected message must
// have been shown. It replaces the process-wide message service for its lifetime.

#include <deque>
#include <string>
#include <vector>

#include "platform/base/messaggi.hpp"

namespace kal::testing {

class PromptScriptato : public base::ServizioMessaggi {
public:
    PromptScriptato();
    ~PromptScriptato() override;
    PromptScriptato(const PromptScriptato&) = delete;
    PromptScriptato& operator=(const PromptScriptato&) = delete;

    // The next message must be of this kind and contain `parteTesto` (CP1252); `risposta` is what
    // the prompt answers (0 yes for a question).
    PromptScriptato& atteso(base::GenereMessaggio genere, std::string parteTesto, int risposta = 0);
    // Diagnostics of the base library are recorded instead of failing the test.
    PromptScriptato& tolleraDiagnostiche(bool si = true);

    int mostra(const base::Messaggio& messaggio) override;

    const std::vector<base::Messaggio>& mostrati() const { return mostrati_; }
    bool esaurito() const { return attesi_.empty(); }

private:
    struct Atteso {
        base::GenereMessaggio genere;
        std::string parteTesto;
        int risposta;
    };
    std::deque<Atteso> attesi_;
    std::vector<base::Messaggio> mostrati_;
    bool tolleraDiagnostiche_ = false;
};

const char* nomeGenere(base::GenereMessaggio genere);

}  // namespace kal::testing
