#include "filing_desk/core/gestore_opzioni_wizard.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

std::string maiuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A value on one line of the file: a line break would end it early.
bool registrabile(const std::string& valore) {
    return valore.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

void GestoreOpzioniWizard::CampoNonSalvato(const std::string& campo, bool escluso) {
    if (escluso)
        esclusi_.insert(maiuscolo(campo));
    else
        esclusi_.erase(maiuscolo(campo));
}

std::string GestoreOpzioniWizard::percorso() const {
    return cartella_ + "/" + proprietario_ + ".opzioni";
}

std::string GestoreOpzioniWizard::chiave(const toolbox::AISRecord& record,
                                         const std::string& nome) const {
    const toolbox::RecordField* sessione = record.Campo(campoSessione_);
    return (sessione != nullptr ? sessione->Valore() : std::string()) + "|" + nome;
}

std::vector<GestoreOpzioniWizard::Insieme> GestoreOpzioniWizard::leggi() const {
    std::vector<Insieme> insiemi;
    std::ifstream file(percorso(), std::ios::binary);
    std::string riga;
    while (std::getline(file, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.size() >= 2 && riga.front() == '[' && riga.back() == ']') {
            insiemi.push_back({riga.substr(1, riga.size() - 2), {}});
            continue;
        }
        const std::size_t uguale = riga.find('=');
        if (insiemi.empty() || uguale == std::string::npos) continue;
        insiemi.back().valori.emplace_back(riga.substr(0, uguale), riga.substr(uguale + 1));
    }
    return insiemi;
}

bool GestoreOpzioniWizard::scrivi(const std::vector<Insieme>& insiemi) const {
    std::error_code errore;
    std::filesystem::create_directories(cartella_, errore);
    const std::string finale = percorso();
    const std::string temporaneo = finale + ".tmp";
    {
        std::ofstream file(temporaneo, std::ios::binary | std::ios::trunc);
        for (const Insieme& i : insiemi) {
            file << '[' << i.chiave << "]\r\n";
            for (const auto& [campo, valore] : i.valori)
                file << campo << '=' << valore << "\r\n";
        }
        file.flush();
        if (!file) {
            std::filesystem::remove(temporaneo, errore);
            return false;
        }
    }
    std::filesystem::rename(temporaneo, finale, errore);
    if (errore) std::filesystem::remove(temporaneo, errore);
    return !errore;
}

bool GestoreOpzioniWizard::Salva(toolbox::AISRecord& record, const std::string& nome) {
    if (proprietario_.empty() || nome.empty() || !registrabile(nome) ||
        nome.find_first_of("[]") != std::string::npos)
        return false;
    bool annulla = false;
    if (BeforeSalva) BeforeSalva(record, annulla);
    if (annulla) return false;
    Insieme nuovo{chiave(record, nome), {}};
    for (int i = 0; i < record.NumeroCampi(); ++i) {
        const toolbox::RecordField* f = record.Campo(i);
        if (f == nullptr || esclusi_.count(maiuscolo(f->Nome())) > 0) continue;
        const std::string valore = f->Valore();
        if (registrabile(valore)) nuovo.valori.emplace_back(f->Nome(), valore);
    }
    std::vector<Insieme> insiemi = leggi();
    const auto stesso = std::find_if(insiemi.begin(), insiemi.end(),
                                     [&](const Insieme& i) { return i.chiave == nuovo.chiave; });
    if (stesso != insiemi.end())
        *stesso = std::move(nuovo);
    else
        insiemi.push_back(std::move(nuovo));
    return scrivi(insiemi);
}

bool GestoreOpzioniWizard::Carica(toolbox::AISRecord& record, const std::string& nome) {
    if (proprietario_.empty()) return false;
    const std::vector<Insieme> insiemi = leggi();
    const std::string cercata = chiave(record, nome);
    const auto trovato = std::find_if(insiemi.begin(), insiemi.end(),
                                      [&](const Insieme& i) { return i.chiave == cercata; });
    if (trovato == insiemi.end()) return false;
    {
        // Cleared on every way out, so that the page is never left believing a set is applied.
        struct Applicazione {
            bool& stato;
            explicit Applicazione(bool& s) : stato(s) { stato = true; }
            ~Applicazione() { stato = false; }
        } applicazione(inApplicazione_);
        // The run field names the run the set belongs to: a set never moves the page to another
        // run, whatever its file says.
        const std::string sessione = maiuscolo(campoSessione_);
        for (const auto& [campo, valore] : trovato->valori) {
            if (esclusi_.count(maiuscolo(campo)) > 0 || maiuscolo(campo) == sessione) continue;
            if (toolbox::RecordField* f = record.Campo(campo)) f->ImpostaValore(valore);
        }
    }
    if (AfterCarica) AfterCarica(record);
    return true;
}

std::vector<std::string> GestoreOpzioniWizard::Insiemi(const toolbox::AISRecord& record) const {
    const std::string prefisso = chiave(record, "");
    std::vector<std::string> nomi;
    for (const Insieme& i : leggi())
        if (i.chiave.rfind(prefisso, 0) == 0) nomi.push_back(i.chiave.substr(prefisso.size()));
    return nomi;
}

}  // namespace kal::desk
