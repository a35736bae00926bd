#pragma once
// Shared pieces of the XML tests: a listener that records the engine's events and answers them
// from a table of actions, and small file helpers.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/xml/ascoltatore_esportazione.hpp"

namespace kal::xml::test {

struct AscoltatoreRegistrato : AscoltatoreEsportazione {
    using Azione = std::function<void(SezioneEsportazione&, bool&)>;
    std::map<std::string, Azione> azioni;  // by element name, run before the element is written
    std::vector<std::string> eventi;       // "+Name" before, "-Name" after
    std::vector<std::pair<int, std::string>> errori;
    std::vector<std::string> salvati;
    std::function<void(const std::string&)> dopoSalvataggio;

    void BeforeExportSezione(SezioneEsportazione& s, bool& annulla) override {
        eventi.push_back("+" + s.Nome());
        if (auto it = azioni.find(s.Nome()); it != azioni.end()) it->second(s, annulla);
    }
    void AfterExportSezione(SezioneEsportazione& s) override { eventi.push_back("-" + s.Nome()); }
    void OnAfterSave(const std::string& percorso) override {
        salvati.push_back(percorso);
        if (dopoSalvataggio) dopoSalvataggio(percorso);
    }
    void OnError(int codice, const std::string& testo) override {
        errori.emplace_back(codice, testo);
    }
};

std::string leggiFile(const std::string& percorso);
void scriviFile(const std::string& percorso, const std::string& testo);

}  // namespace kal::xml::test
