#include "filing_desk/file/selezione_lavoratori.hpp"

#include <fmt/format.h>

#include <fstream>
#include <utility>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

constexpr int CODICE_MASSIMO = 32767;
constexpr int RECORD_NON_TROVATO = 130;

std::string senzaSpazi(const std::string& riga) {
    const auto inizio = riga.find_first_not_of(" \t\r");
    if (inizio == std::string::npos) return {};
    const auto fine = riga.find_last_not_of(" \t\r");
    return riga.substr(inizio, fine - inizio + 1);
}

int codice(const std::string& voce) {
    if (voce.empty() || voce.size() > 5) return 0;
    int valore = 0;
    for (char c : voce) {
        if (c < '0' || c > '9') return 0;
        valore = valore * 10 + (c - '0');
    }
    return valore <= CODICE_MASSIMO ? valore : 0;
}

// The entries of the selection file: the lines that hold something, blanks and line ends left
// out; none when the file cannot be read.
std::vector<std::string> voci(const std::string& percorso) {
    std::vector<std::string> esito;
    std::ifstream file(env::percorsoReale(percorso));
    for (std::string riga; std::getline(file, riga);)
        if (std::string testo = senzaSpazi(riga); !testo.empty()) esito.push_back(std::move(testo));
    return esito;
}

void avviso(const std::string& testo, const std::string& titolo) {
    base::Messaggio m;
    m.genere = base::GenereMessaggio::Avviso;
    m.testo = testo;
    m.titolo = titolo;
    base::servizioMessaggi().mostra(m);
}

}  // namespace

int fnCodiceDipendenteSelezionato(const std::string& percorso, int indice) {
    if (indice < 0) return 0;
    const std::vector<std::string> elenco = voci(percorso);
    const auto voce = static_cast<std::size_t>(indice);
    return voce < elenco.size() ? codice(elenco[voce]) : 0;
}

std::vector<int> fnCodiciDipendentiSelezionati(const std::string& percorso) {
    std::vector<int> esito;
    for (const std::string& voce : voci(percorso)) {
        const int c = codice(voce);
        if (c <= 0) break;
        esito.push_back(c);
    }
    return esito;
}

std::optional<std::string> fnCodiceFiscaleDipendente(long azienda, int codice,
                                                     const std::string& titolo) {
    namespace l = pds::lavdip;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/dip", azienda);
    toolbox::AISArchivio arc;
    toolbox::AISRecord scheda(l::tracciato);
    int errore = 0;
    if (arc.OpenTable(percorso, 1, 1)) {
        scheda.ImpostaNumeroArchivio(arc.NumeroArchivio());
        scheda.Campo(l::LV_TIPO.nome)->ImpostaValore("A");
        scheda.Campo(l::LV_NUMERO.nome)->ImpostaIntero(codice);
        scheda.Campo(l::LV_ANNO.nome)->ImpostaIntero(0);
        if (scheda.Refresh() == 0) return scheda.Campo(l::LV_CODICE_LAVORATORE.nome)->Valore();
        errore = scheda.ErroreIsam();
    } else {
        errore = arc.ErroreIsam();
    }
    if (errore == RECORD_NON_TROVATO)
        avviso(fmt::format("Scheda anagrafica dipendente {} non presente in archivio.", codice),
               titolo);
    else
        avviso(fmt::format("Errore {} in lettura archivio : {}", errore, percorso), titolo);
    return std::nullopt;
}

}  // namespace kal::desk
