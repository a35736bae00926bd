#pragma once
// Test double of the message service: installed for its lifetime, it records every message and
// gives `risposta` to questions. The test takes the messages it expects with `atteso`; any message
// left untaken fails the test when the double goes away.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/base/messaggi.hpp"

namespace kal::base::prova {

class ServizioRegistrato : public ServizioMessaggi {
  public:
    ServizioRegistrato() { impostaServizioMessaggi(this); }
    ~ServizioRegistrato() override {
        impostaServizioMessaggi(nullptr);
        for (const Messaggio& m : ricevuti_)
            ADD_FAILURE() << "messaggio inatteso: " << m.testo;
    }
    ServizioRegistrato(const ServizioRegistrato&) = delete;
    ServizioRegistrato& operator=(const ServizioRegistrato&) = delete;

    int mostra(const Messaggio& m) override {
        ricevuti_.push_back(m);
        return risposta;
    }

    // Takes the oldest message: it must be of that kind and contain `parte`.
    Messaggio atteso(GenereMessaggio genere, const std::string& parte = "") {
        if (ricevuti_.empty()) {
            ADD_FAILURE() << "nessun messaggio; atteso: " << parte;
            return {};
        }
        Messaggio m = ricevuti_.front();
        ricevuti_.pop_front();
        EXPECT_EQ(m.genere, genere) << m.testo;
        EXPECT_NE(m.testo.find(parte), std::string::npos) << m.testo << " / atteso: " << parte;
        return m;
    }
    size_t inAttesa() const { return ricevuti_.size(); }

    int risposta = 0;

  private:
    std::deque<Messaggio> ricevuti_;
};

}  // namespace kal::base::prova
