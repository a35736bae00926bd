#include "platform/calctrace/righe_log_busta.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/calctrace/record_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustelog.hpp"
#include "platform/isam/isam.hpp"
#include "platform/isam/percorri_intervallo.hpp"

namespace kal::calclog {

namespace {

namespace bl = pds::bustelog;
static_assert(bl::tracciato.lunghezza == LUNGHEZZA_RECORD_LOG);

// The search key of a payslip's log lines: the payslip key, the section, the line (0 unless
// told).
void chiaveRicerca(char* record, const char* chiaveBusta, int sezione, int riga = 0) {
    std::memset(record, 0, LUNGHEZZA_RECORD_LOG);
    std::memcpy(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                bl::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(record, bl::BL_SEZIONE, sezione);
    pds::setIntero(record, bl::BL_RIGA, riga);
}

bool stessaBusta(const char* record, const char* chiaveBusta) {
    return std::memcmp(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                       bl::BL_CHIAVE_BUSTA.lunghezza) == 0;
}

// The four fields fill the record, so that a line composed over any buffer is the same record.
static_assert(bl::BL_CHIAVE_BUSTA.offset == 0 &&
              bl::BL_SEZIONE.offset == bl::BL_CHIAVE_BUSTA.offset + bl::BL_CHIAVE_BUSTA.lunghezza &&
              bl::BL_RIGA.offset == bl::BL_SEZIONE.offset + bl::BL_SEZIONE.lunghezza &&
              bl::BL_TESTO.offset == bl::BL_RIGA.offset + bl::BL_RIGA.lunghezza &&
              bl::BL_TESTO.offset + bl::BL_TESTO.lunghezza == LUNGHEZZA_RECORD_LOG);

// The stored line holds `testo`, blank-filled: the record the line would be composed into, as
// the key of the stored line is the line's.
bool stessoTesto(const char* record, std::string_view testo) {
    static const std::string bianchi(bl::BL_TESTO.lunghezza, ' ');
    const char* t = pds::posto(record, bl::BL_TESTO);
    return std::memcmp(t, testo.data(), testo.size()) == 0 &&
           std::memcmp(t + testo.size(), bianchi.data(), bl::BL_TESTO.lunghezza - testo.size()) ==
               0;
}

thread_local std::uint64_t aggiunte = 0;

}  // namespace

// None is an empty text over a buffer of its own, as the copies take none that is null.
std::string_view testoRiga(const char* testo) {
    if (testo == nullptr) return std::string_view("", 0);
    return {testo, strnlen(testo, bl::BL_TESTO.lunghezza)};
}

std::uint64_t righeLogAggiunte() {
    return aggiunte;
}

int fnCancellaRigheLog(const char* chiaveBusta, int archivio, int sezione,
                       SegnalaErroreLog segnala) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, sezione);
    // The section's lines go in one statement (the payslip key and the section are the first two
    // parts of the log's key); the answer is that of the read past them, as after the walk. When
    // the archive refuses (a line held by another handle), they go one by one: the lines that
    // cannot be deleted are reported and the others deleted.
    if (isam::cancellaIntervallo(archivio, record, 2) == 0) {
        chiaveRicerca(record, chiaveBusta, sezione);
        return isam::isamrg(archivio, record, 0);
    }
    chiaveRicerca(record, chiaveBusta, sezione);
    int rc = isam::isamrg(archivio, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta) &&
           pds::intero(record, bl::BL_SEZIONE) == sezione) {
        if (isam::isamdr(archivio, record) != 0 && segnala != nullptr)
            segnala("Errore <{}> in cancellazione archivio log");
        rc = isam::isamrn(archivio, record, 0);
    }
    return rc;
}

int cancellaRigheBusta(const char* chiaveBusta, int archivio) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, 0);
    // The payslip key is the first part of the log's key.
    return isam::cancellaIntervallo(archivio, record, 1);
}

void componiRigaLog(char* record, const char* chiaveBusta, int sezione, int riga,
                    const char* testo) {
    std::memcpy(pds::posto(record, bl::BL_CHIAVE_BUSTA), chiaveBusta,
                bl::BL_CHIAVE_BUSTA.lunghezza);
    pds::setIntero(record, bl::BL_SEZIONE, sezione);
    pds::setIntero(record, bl::BL_RIGA, riga);
    pds::setTesto(record, bl::BL_TESTO, testoRiga(testo));
}

void sbScriviRigaLogArchivio(const char* chiaveBusta, int sezione, int riga, const char* testo,
                             int archivio, SegnalaErroreLog segnala) {
    char record[LUNGHEZZA_RECORD_LOG];
    componiRigaLog(record, chiaveBusta, sezione, riga, testo);
    if (isam::isamwa(archivio, record) == 0)
        ++aggiunte;
    else if (segnala != nullptr)
        segnala("Errore <{}> in scrittura file log");
}

// The walk starts below the lowest section, so that lines filed under a negative section are
// copied too.
int fnCopiaRigheLog(const char* chiaveBusta, int sorgente, int destinazione, const char* messaggio,
                    SegnalaErroreLog segnala) {
    char record[LUNGHEZZA_RECORD_LOG];
    chiaveRicerca(record, chiaveBusta, INT16_MIN);
    int copiato = 0;
    int rc = isam::isamrg(sorgente, record, 0);
    while (rc == 0 && stessaBusta(record, chiaveBusta)) {
        copiato = -1;
        if (isam::isamwa(destinazione, record) != 0) {
            if (segnala != nullptr) segnala(messaggio);
            break;
        }
        rc = isam::isamrn(sorgente, record, 0);
    }
    return copiato;
}

namespace {

// The walk of the payslip's stored lines that brings them to the lines to store: what it finds
// to rewrite, to delete and to add, known before anything is written, so that it reads the
// payslip's lines as they were. Each stored line is looked at where the archive holds it.
class Allineamento {
  public:
    Allineamento(const std::vector<RigaDaArchiviare>& righe, const std::set<int>* sezioni)
        : archiviata(righe.size(), false), righe_(righe), sezioni_(sezioni) {}

    static bool visitaRiga(const char* record, void* allineamento) {
        return static_cast<Allineamento*>(allineamento)->visita(record);
    }

    // The section at whose first line the walk stopped, having no line to store: the walk goes
    // on past it (nullopt: the walk went to the payslip's last line).
    std::optional<int> saltata;
    std::vector<bool> archiviata;
    // The stored lines to rewrite (their places in `righe`) and to delete (their keys).
    std::vector<size_t> daRiscrivere;
    std::vector<std::pair<int, int>> daCancellare;
    // The walk meets the sections in ascending order: each one kept is added once, in order.
    std::vector<int> sezioniTenute;

  private:
    bool daToccare(int sezione) const { return sezioni_ == nullptr || sezioni_->contains(sezione); }
    bool primaDi(size_t a, int sezione, int riga) const {
        return righe_[a].sezione != sezione ? righe_[a].sezione < sezione : righe_[a].riga < riga;
    }
    // The first line to store, in the keys' order, at the key or after it.
    std::vector<size_t>::const_iterator primaDaArchiviare(int sezione, int riga) const {
        return std::lower_bound(perChiave_.begin(), perChiave_.end(), 0,
                                [&](size_t a, int) { return primaDi(a, sezione, riga); });
    }
    bool visita(const char* record) {
        // The lines to store by key, sorted at the first stored line (a new payslip has none).
        if (perChiave_.size() != righe_.size()) {
            perChiave_.resize(righe_.size());
            for (size_t i = 0; i < righe_.size(); ++i)
                perChiave_[i] = i;
            const auto perOrdine = [&](size_t a, size_t b) {
                return primaDi(a, righe_[b].sezione, righe_[b].riga);
            };
            // Lines recorded section after section come in the keys' order already.
            if (!std::is_sorted(perChiave_.begin(), perChiave_.end(), perOrdine))
                std::sort(perChiave_.begin(), perChiave_.end(), perOrdine);
        }
        const int sezione = pds::intero(record, bl::BL_SEZIONE);
        const int riga = pds::intero(record, bl::BL_RIGA);
        const auto p = primaDaArchiviare(sezione, riga);
        if (p != perChiave_.end() && righe_[*p].sezione == sezione && righe_[*p].riga == riga) {
            archiviata[*p] = true;
            if (sezioniTenute.empty() || sezioniTenute.back() != sezione)
                sezioniTenute.push_back(sezione);
            if (!stessoTesto(record, testoRiga(righe_[*p].testo->c_str())))
                daRiscrivere.push_back(*p);
            return true;
        }
        // A section with no line to store is not read: the walk goes past it, and it goes whole
        // when it is one of the sections to bring.
        if (const auto q = primaDaArchiviare(sezione, INT16_MIN);
            q == perChiave_.end() || righe_[*q].sezione != sezione) {
            if (daToccare(sezione)) daCancellare.emplace_back(sezione, riga);
            saltata = sezione;
            return false;
        }
        if (daToccare(sezione)) daCancellare.emplace_back(sezione, riga);
        return true;
    }

    const std::vector<RigaDaArchiviare>& righe_;
    const std::set<int>* sezioni_;
    std::vector<size_t> perChiave_;
};

}  // namespace

bool allineaRigheArchiviate(const char* chiaveBusta, int archivio,
                            const std::vector<RigaDaArchiviare>& righe,
                            const std::set<int>* sezioni, std::vector<size_t>& daAggiungere) {
    Allineamento a(righe, sezioni);
    char record[LUNGHEZZA_RECORD_LOG];
    char nuovo[LUNGHEZZA_RECORD_LOG];
    // The payslip's lines, in one read from the lowest section, then in one read past each
    // section passed over. A read that fails ends the walk, as the end of the lines would.
    chiaveRicerca(record, chiaveBusta, INT16_MIN);
    while (isam::percorriIntervallo(archivio, record, 1, Allineamento::visitaRiga, &a) == 0 &&
           a.saltata && *a.saltata != INT16_MAX) {
        chiaveRicerca(record, chiaveBusta, *a.saltata + 1, INT16_MIN);
        a.saltata.reset();
    }
    const std::vector<std::pair<int, int>>& daCancellare = a.daCancellare;
    const std::vector<int>& sezioniTenute = a.sezioniTenute;
    // A section none of whose stored lines stays goes in one statement, the others line by line.
    for (size_t i = 0; i < daCancellare.size();) {
        const int sezione = daCancellare[i].first;
        size_t fine = i;
        while (fine < daCancellare.size() && daCancellare[fine].first == sezione)
            ++fine;
        if (!std::binary_search(sezioniTenute.begin(), sezioniTenute.end(), sezione)) {
            chiaveRicerca(record, chiaveBusta, sezione);
            if (isam::cancellaIntervallo(archivio, record, 2) != 0) return false;
        } else {
            for (size_t j = i; j < fine; ++j) {
                componiRigaLog(record, chiaveBusta, sezione, daCancellare[j].second, nullptr);
                if (isam::isamdr(archivio, record) != 0) return false;
            }
        }
        i = fine;
    }
    for (const size_t i : a.daRiscrivere) {
        componiRigaLog(nuovo, chiaveBusta, righe[i].sezione, righe[i].riga,
                       righe[i].testo->c_str());
        if (isam::isamrw(archivio, nuovo) != 0) return false;
    }
    daAggiungere.clear();
    for (size_t i = 0; i < righe.size(); ++i)
        if (!a.archiviata[i]) daAggiungere.push_back(i);
    return true;
}

}  // namespace kal::calclog
