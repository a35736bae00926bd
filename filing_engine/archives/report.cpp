#include "filing_engine/archives/report.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "filing_engine/archives/letture_azienda.hpp"
#include "platform/base/testi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"

namespace kal::filing {

namespace {

// The company record of the labour area and the company name built from its two parts.
namespace ld = pds::lavditte;
constexpr int LUNGHEZZA_NOME_AZIENDA = 66;
// The longest line a message is built in; a longer word is split.
constexpr std::size_t MASSIMO_RIGA = 127;

struct StatoReport {
    CallbackRigaReport callback = nullptr;
    int contatore = 0;
    int ultimaAzienda = 0;
};

StatoReport& stato() {
    static StatoReport s;
    return s;
}

void invia(const std::string& riga) {
    stato().callback(riga.c_str(), static_cast<int>(riga.size()));
}

// The company name of the heading: the two name parts joined into 66 characters; blank when the
// company record cannot be read (the reader has shown why).
std::string nomeAzienda(int azienda) {
    std::array<char, ld::tracciato.lunghezza> record{};
    std::string nome(LUNGHEZZA_NOME_AZIENDA, ' ');
    if (fnLeggiAziendaArea(azienda, record.data(), "lav", "lavditte", 1) == 0) {
        base::FieldCat(pds::posto(record.data(), ld::LD_RAGIONE_SOCIALE),
                       ld::LD_RAGIONE_SOCIALE.lunghezza,
                       pds::posto(record.data(), ld::LD_RAGIONE_SOCIALE_2),
                       ld::LD_RAGIONE_SOCIALE_2.lunghezza, nome.data(), LUNGHEZZA_NOME_AZIENDA);
    }
    return nome;
}

}  // namespace

void sbAvviaReport(CallbackRigaReport callback, int contatore) {
    stato() = StatoReport{callback, contatore, 0};
}

int fnChiudiReport() {
    stato().callback = nullptr;
    return stato().contatore;
}

int fnContatoreReport() {
    return stato().contatore;
}

int fnScriviRigaReport(int azienda, const char* testo, int nuovoMessaggio) {
    StatoReport& s = stato();
    if (s.callback == nullptr) return 0;
    if (testo == nullptr) testo = "";
    const bool nuovo = nuovoMessaggio == 1;
    if (nuovo && s.contatore > 0) invia(std::string());
    if (azienda != s.ultimaAzienda) {
        s.ultimaAzienda = azienda;
        invia(fmt::format("\n\nAZIENDA : {:04d}  {:66.66}", azienda, nomeAzienda(azienda)));
    }
    if (s.contatore == 0) {
        // A fresh report: the first line carries number 1 even as a continuation, and the number
        // is then used, so that the next new message carries 2 and no two messages share one.
        invia(fmt::format("{:4d}    :  {}", 1, testo));
        s.contatore = 2;
        return 0;
    }
    if (s.contatore > 0) {
        invia(nuovo ? fmt::format("{:4d}    :  {}", s.contatore, testo)
                    : fmt::format("        :  {}", testo));
    }
    if (nuovo) ++s.contatore;
    return 0;
}

void sbGiustificaRiga(std::string& riga, int larghezza, bool daDestra) {
    if (static_cast<int>(riga.size()) <= larghezza / 3 * 2) return;
    if (riga.find(' ') == std::string::npos) return;  // no gap to widen
    if (daDestra) std::reverse(riga.begin(), riga.end());
    std::size_t scansione = 0;
    while (static_cast<int>(riga.size()) < larghezza) {
        const std::size_t spazio = riga.find(' ', scansione);
        if (spazio == std::string::npos) {
            scansione = 0;
            continue;
        }
        riga.insert(spazio + 1, 1, ' ');
        scansione = spazio + 2;
    }
    if (daDestra) std::reverse(riga.begin(), riga.end());
}

int fnScriviMessaggioReport(int azienda, const char* testo) {
    if (stato().callback == nullptr || testo == nullptr) return 0;
    const std::string_view intero(testo);
    std::string riga;
    int nuovoMessaggio = 1;
    bool daDestra = false;
    auto inviaRiga = [&](const std::string& r) {
        fnScriviRigaReport(azienda, r.c_str(), nuovoMessaggio);
        nuovoMessaggio = 0;
    };
    auto aggiungiParola = [&](std::string_view parola) {
        if (!riga.empty() &&
            static_cast<int>(riga.size() + parola.size() + 1) > LARGHEZZA_RIGA_REPORT) {
            sbGiustificaRiga(riga, LARGHEZZA_RIGA_REPORT, daDestra);
            inviaRiga(riga);
            daDestra = !daDestra;
            riga.clear();
        }
        if (!riga.empty()) riga += ' ';
        riga += parola;
    };
    std::size_t i = 0;
    while (i < intero.size()) {
        const std::size_t inizio = intero.find_first_not_of(" \n", i);
        if (inizio == std::string_view::npos) break;
        std::size_t fine = intero.find_first_of(" \n", inizio);
        if (fine == std::string_view::npos) fine = intero.size();
        // A word longer than a line goes in pieces of a line each.
        for (std::size_t pezzo = inizio; pezzo < fine; pezzo += MASSIMO_RIGA)
            aggiungiParola(intero.substr(pezzo, std::min(MASSIMO_RIGA, fine - pezzo)));
        if (fine < intero.size() && intero[fine] == '\n') {
            inviaRiga(riga);
            riga.clear();
        }
        i = fine + (fine < intero.size() ? 1 : 0);
    }
    if (!riga.empty()) inviaRiga(riga);
    return 0;
}

}  // namespace kal::filing
