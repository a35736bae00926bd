#pragma once
// The holiday and leave ledger of company 0001 ("feper" of its folder) in a test data root: its
// movements written for a payslip and read back, so that a test sees which movements a step took
// away and which it booked.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip::prova {

inline constexpr const char* LIBRO_FERIE = "/usr/pag/0001/feper";

// Makes company 0001's folder the current one and gives it an empty ledger.
inline void libroFerieVuoto(const testing::RadiceTemporanea& radice) {
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("feper", LIBRO_FERIE);
}

// A movement the payslip `busta` left in the ledger: kind 'F'/'P'/'A', movement code, item code;
// one day taken.
inline void movimentoFerie(const char* busta, char tipo, char codice, int causale) {
    namespace fp = pds::feper;
    namespace bu = pds::buste;
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), fp::FP_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), fp::FP_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(r.data(), fp::FP_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, 'C');
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setIntero(r.data(), fp::FP_CAUSALE, causale);
    pds::setLettera(r.data(), fp::FP_SEGNO, '-');
    pds::setLettera(r.data(), fp::FP_UNITA, 'G');
    ASSERT_EQ(testing::aggiungiRecord(LIBRO_FERIE, r), 0);
}

// The ledger's movements, each as kind, movement code and item code ("F8300"), sorted.
inline std::vector<std::string> movimentiFerie() {
    namespace fp = pds::feper;
    std::vector<std::string> esito;
    isam::ArchivioAperto f(LIBRO_FERIE, 'r', 'm');
    EXPECT_TRUE(static_cast<bool>(f));
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    for (int rc = f.leggiPrimo(r); rc == 0; rc = f.leggiSuccessivo(r))
        esito.push_back(std::string(1, pds::lettera(r.data(), fp::FP_FAMIGLIA)) +
                        pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO) +
                        std::to_string(pds::intero(r.data(), fp::FP_CAUSALE)));
    std::sort(esito.begin(), esito.end());
    return esito;
}

// The opening row of each ledger kind (January 2024, employee 12) in the ledger at `percorso`, its
// first two slots linked to the March payslips `primo` and `secondo`.
inline void righeAperturaCollegate(const std::string& percorso, int primo, int secondo) {
    namespace fp = pds::feper;
    for (char tipo : {'F', 'P', 'A'}) {
        pds::Record r(fp::tracciato);
        r.setTesto(fp::FP_FAMIGLIA, std::string(1, tipo));
        r.setIntero(fp::FP_DIPENDENTE, 12);
        r.setIntero(fp::FP_ANNO, 2024);
        r.setIntero(fp::FP_MESE, 1);
        r.setTesto(fp::FP_CODICE_MOVIMENTO, "1");
        for (int i : {0, 1}) {
            r.setIntero(fp::FP_ANNO_MATURAZIONE, 2023 - i, i);
            r.setIntero(fp::FP_ANNO_AGGIORNAMENTO, 2024, i);
            r.setIntero(fp::FP_MESE_AGGIORNAMENTO, 3, i);
            r.setIntero(fp::FP_NUMERO_AGGIORNAMENTO, i == 0 ? primo : secondo, i);
        }
        ASSERT_EQ(testing::aggiungiRecord(percorso, r.immagine()), 0);
    }
}

// The payslip numbers in the first two slots of each opening row's name of the ledger at
// `percorso`, row by row: kind, then each slot's number ('-' unlinked), then a blank ("A01 F0- ").
inline std::string collegamentiFerie(const std::string& percorso) {
    namespace fp = pds::feper;
    isam::ArchivioAperto a(percorso, 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    std::string esito;
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        esito += pds::lettera(r.data(), fp::FP_FAMIGLIA);
        for (int i : {0, 1})
            esito += pds::intero(r.data(), fp::FP_ANNO_AGGIORNAMENTO, i) == 0
                         ? std::string("-")
                         : std::to_string(pds::intero(r.data(), fp::FP_NUMERO_AGGIORNAMENTO, i));
        esito += ' ';
    }
    return esito;
}

}  // namespace kal::payslip::prova
