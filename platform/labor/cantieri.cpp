#include "platform/labor/cantieri.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buscant.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::labor::svc5 {

namespace {

namespace bc = pds::buscant;
namespace bu = pds::buste;
namespace co = pds::costo;

constexpr const char* NOME_ARCHIVIO = "buscant";
constexpr const char* ARCHIVIO_CENTRI = "/usr/pag/base/costo";

// The payslip key of a site record: year, employee, month, kind and number.
struct ChiaveBusta {
    int anno;
    int dipendente;
    int mese;
    char genere;
    int numero;

    static ChiaveBusta di(const char* busta) {
        return {pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE),
                pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
                pds::intero(busta, bu::BU_NUMERO)};
    }
    bool della(const char* r) const {
        return pds::intero(r, bc::BC_ANNO) == anno &&
               pds::intero(r, bc::BC_DIPENDENTE) == dipendente &&
               pds::intero(r, bc::BC_MESE) == mese && pds::lettera(r, bc::BC_GENERE) == genere &&
               pds::intero(r, bc::BC_NUMERO) == numero;
    }
    // The first key of the payslip's records of the kind.
    std::vector<char> inizio(char tipo) const {
        std::vector<char> r(static_cast<std::size_t>(bc::tracciato.lunghezza), '\0');
        pds::setLettera(r.data(), bc::BC_TIPO, tipo);
        pds::setIntero(r.data(), bc::BC_ANNO, anno);
        pds::setIntero(r.data(), bc::BC_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), bc::BC_MESE, mese);
        pds::setLettera(r.data(), bc::BC_GENERE, genere);
        pds::setIntero(r.data(), bc::BC_NUMERO, numero);
        return r;
    }
};

void segnala(bool messaggi, const char* formato, int errore, const char* percorso) {
    if (!messaggi) return;
    char testo[LUNGHEZZA_PERCORSO_CANTIERI + 64];
    std::snprintf(testo, sizeof testo, formato, errore, percorso);
    base::errdisp(99, testo);
}

// The payslip's records of the kind, or of every kind when `tipo` is negative: the archive is
// ordered by kind first, so each kind holds the payslip's records in a run of its own, and the
// walk goes from the run of one kind straight to the next kind there is.
std::vector<std::vector<char>> recordBusta(isam::ArchivioAperto& archivio, const ChiaveBusta& k,
                                           int tipo) {
    std::vector<std::vector<char>> trovati;
    const auto tipoDi = [](const std::vector<char>& r) {
        return static_cast<int>(static_cast<unsigned char>(pds::lettera(r.data(), bc::BC_TIPO)));
    };
    for (int t = tipo >= 0 ? tipo : 0; t < 256;) {
        std::vector<char> r = k.inizio(static_cast<char>(t));
        int rc = archivio.leggiDaChiave(r);
        if (rc != 0) break;
        if (tipoDi(r) != t) {
            if (tipo >= 0) break;
            t = tipoDi(r);  // no record of the payslip of the kinds in between
            continue;
        }
        for (; rc == 0 && tipoDi(r) == t && k.della(r.data()); rc = archivio.leggiSuccessivo(r))
            trovati.push_back(r);
        if (tipo >= 0) break;
        ++t;
    }
    return trovati;
}

// Deletes the payslip's records of the kind (every kind when negative). 0 done, -1 failure.
int cancella(const char* percorso, const ChiaveBusta& k, int tipo, bool messaggi,
             bool facoltativo) {
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) {
        if (facoltativo && archivio.errore() == isam::ENOENT_ARCHIVIO) return 0;
        segnala(messaggi, "Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    int esito = 0;
    for (const std::vector<char>& r : recordBusta(archivio, k, tipo)) {
        if (archivio.cancella(r) != 0) {
            segnala(messaggi, "Errore <%d> in cancellazione archivio: %s", archivio.errore(),
                    percorso);
            esito = -1;
        }
    }
    return esito;
}

// Copies the payslip's records of the kind (every kind when negative) from one archive to the
// other, rewriting a record the target has already. A missing source has nothing to copy.
int copia(const char* sorgente, const char* destinazione, const ChiaveBusta& k, int tipo,
          bool messaggi) {
    std::vector<std::vector<char>> record;
    {
        isam::ArchivioAperto da(sorgente, 'r', 'm');
        if (!da) {
            if (da.errore() == isam::ENOENT_ARCHIVIO) return 0;
            segnala(messaggi, "Errore <%d> in apertura archivio: %s", da.errore(), sorgente);
            return -1;
        }
        record = recordBusta(da, k, tipo);
    }
    if (record.empty()) return 0;
    isam::ArchivioAperto a(destinazione, 'u', 'm');
    if (!a) {
        segnala(messaggi, "Errore <%d> in apertura archivio: %s", a.errore(), destinazione);
        return -1;
    }
    int esito = 0;
    for (const std::vector<char>& r : record) {
        int rc = a.aggiungi(r);
        if (rc == isam::EDUPL) rc = a.riscrivi(r);
        if (rc != 0) {
            segnala(messaggi, "Errore <%d> in scrittura archivio: %s", a.errore(), destinazione);
            esito = -1;
        }
    }
    return esito;
}

int copiaNelPercorso(const std::string& p, char* percorso) {
    if (p.size() >= static_cast<std::size_t>(LUNGHEZZA_PERCORSO_CANTIERI)) return -1;
    std::memset(percorso, 0, LUNGHEZZA_PERCORSO_CANTIERI);
    std::memcpy(percorso, p.data(), p.size());
    return static_cast<int>(p.size());
}

}  // namespace

int GestioneCantieri_fnIsGestioneAttivataW32(int anno) {
    const std::string dal = env::KalGetEnv32("GestioneCantieri");
    if (dal.size() != 4 || dal.find_first_not_of("0123456789") != std::string::npos) return 0;
    return anno >= std::stoi(dal) ? 1 : 0;
}

int GestioneCantieri_fnSetPathArcW32(int ditta, char* percorso) {
    if (percorso == nullptr || ditta < 0 || ditta > 9999) return -1;
    if (ditta > 0) {
        char testo[64];
        std::snprintf(testo, sizeof testo, "/usr/pag/%04d/%s", ditta, NOME_ARCHIVIO);
        return copiaNelPercorso(testo, percorso);
    }
    // The TEMP copy lies with the payslip's other work archives, in the process's own folder.
    const std::string& temp = fnCartellaTemporaneaLavoro();
    if (temp.empty()) return -1;
    return copiaNelPercorso(temp + NOME_ARCHIVIO, percorso);
}

int GestioneCantieri_fnCreaFileTempW32(const char* percorso) {
    if (percorso == nullptr || *percorso == '\0') return -1;
    const std::string reale = env::percorsoReale(percorso);
    isam::rilasciaArchivio(percorso);
    const auto chiavi = pds::descrizioniChiavi(bc::tracciato);
    if (isam::ais_build(reale.c_str(), bc::tracciato.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 'C') < 0) {
        segnala(true, "Errore <%d> in creazione archivio: %s", isam::get_iserrno(), percorso);
        return -1;
    }
    return 0;
}

int GestioneCantieri_fnCopiaRecordDaBustaW32(const char* sorgente, const char* destinazione,
                                             const char* busta, char tipo, int sostituisci,
                                             int messaggi, int) {
    if (sorgente == nullptr || destinazione == nullptr || busta == nullptr) return -1;
    const ChiaveBusta k = ChiaveBusta::di(busta);
    const int t = static_cast<unsigned char>(tipo);
    if (sostituisci != 0 && cancella(destinazione, k, t, messaggi != 0, true) != 0) return -1;
    return copia(sorgente, destinazione, k, t, messaggi != 0);
}

int GestioneCantieri_fnCancellaTuttiExW32(const char* percorso, const char* busta, int tipo,
                                          int messaggi, int facoltativo) {
    if (percorso == nullptr || busta == nullptr) return -1;
    return cancella(percorso, ChiaveBusta::di(busta), tipo & 0xff, messaggi != 0, facoltativo != 0);
}

int GestioneCantieri_fnCancellaTuttiW32(const char* percorso, const char* busta, int messaggi) {
    if (percorso == nullptr || busta == nullptr) return -1;
    return cancella(percorso, ChiaveBusta::di(busta), -1, messaggi != 0, true);
}

int GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(const char* sorgente,
                                                                 const char* destinazione, int anno,
                                                                 int mese, int dipendente,
                                                                 char genere, int numero) {
    if (sorgente == nullptr || destinazione == nullptr) return -1;
    return copia(sorgente, destinazione, ChiaveBusta{anno, dipendente, mese, genere, numero}, -1,
                 true);
}

int CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(int ditta, int anno) {
    if (GestioneCantieri_fnIsGestioneAttivataW32(anno) == 0 || ditta <= 0) return 0;
    isam::ArchivioAperto centri(ARCHIVIO_CENTRI, 'r', 'm');
    if (!centri) return 0;
    std::vector<char> r(static_cast<std::size_t>(co::tracciato.lunghezza), '\0');
    pds::setIntero(r.data(), co::CO_DITTA, ditta);
    for (int rc = centri.leggiDaChiave(r); rc == 0 && pds::intero(r.data(), co::CO_DITTA) == ditta;
         rc = centri.leggiSuccessivo(r))
        if (pds::lettera(r.data(), co::CO_GESTIONE_CANTIERE) == 'S') return 1;
    return 0;
}

}  // namespace kal::labor::svc5
