// Archives of several companies whose paths have the same length and differ only in a folder far
// from their end (the company's): within a run, where closed archives are kept for the next open,
// and outside it, each open reads and writes its own archive, never another company's.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

namespace fs = std::filesystem;
using prova::Record;
using prova::record;

// An archive at `percorso` holding the one record `codice`, closed, with its log folded in.
void archivioCon(const std::string& percorso, const char* codice) {
    prova::costruisciCon(percorso, record(codice, 1, "20240131", "0", "prima"));
}

// The code and note of the first record, opened and closed as the engines do around a look-up.
std::string primo(const std::string& percorso) {
    const int fd = isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return "errore " + std::to_string(get_iserrno());
    Record r;
    const std::string esito =
        isamrf(fd, r.b, 0) == 0 ? prova::codice(r) + "/" + prova::nota(r) : "vuoto";
    isamcl(fd);
    return esito;
}

// The note of the record `codice` rewritten through an update open of the archive.
int riscriviNota(const std::string& percorso, const char* codice, const char* nota) {
    const int fd = isamoo(percorso.c_str(), 'u', 'm');
    if (fd < 0) return get_iserrno();
    Record r = record(codice);
    int e = isamrk(fd, r.b, 0);
    if (e == 0) {
        std::memset(r.b + 21, ' ', 11);
        std::memcpy(r.b + 21, nota, std::strlen(nota));
        e = isamrw(fd, r.b);
    }
    const int errore = e == 0 ? 0 : get_iserrno();
    isamcl(fd);
    return errore;
}

TEST(PercorsiSimili, OgniAziendaApreIlSuoArchivio) {
    prova::CartellaProva cartella;
    const std::string radice = cartella.percorso("");
    // The same length, the same last thirty bytes: only the company's folder differs.
    const std::vector<std::string> aziende = {"0001", "0002", "0010", "0100"};
    std::vector<std::string> archivi;
    for (const std::string& a : aziende) {
        archivi.push_back(radice + "ditta" + a + "/archivio_paghe_mensili/anagrafe");
        archivioCon(archivi.back(), ("D" + a).c_str());
    }
    for (const bool inCorsa : {true, false}) {
        SCOPED_TRACE(inCorsa ? "in a run" : "outside a run");
        if (inCorsa) {
            ASSERT_EQ(iniziaAmbitoCalcolo({radice.substr(0, radice.size() - 1)}), 0);
        }
        // Opened and closed in turn, twice: the second round takes the kept archives back.
        for (int giro = 0; giro < 2; ++giro) {
            for (size_t i = 0; i < archivi.size(); ++i) {
                EXPECT_EQ(primo(archivi[i]), "D" + aziende[i] + (inCorsa ? "/prima" : "/seconda"))
                    << archivi[i];
            }
        }
        // A rewrite in one company's archive is seen there only.
        const char* nota = inCorsa ? "seconda" : "terza";
        ASSERT_EQ(riscriviNota(archivi[1], ("D" + aziende[1]).c_str(), nota), 0);
        for (size_t i = 0; i < archivi.size(); ++i) {
            const std::string attesa = i == 1 ? nota : (inCorsa ? "prima" : "seconda");
            EXPECT_EQ(primo(archivi[i]), "D" + aziende[i] + "/" + attesa) << archivi[i];
        }
        if (inCorsa) {
            ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
            // The others get the run's notes too, for the round outside the run.
            for (size_t i = 0; i < archivi.size(); ++i) {
                if (i != 1) {
                    ASSERT_EQ(riscriviNota(archivi[i], ("D" + aziende[i]).c_str(), "seconda"), 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kal::isam
