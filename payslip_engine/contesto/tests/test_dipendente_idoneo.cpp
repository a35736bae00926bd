// The eligible employees of a new payslip: the score of each employee (status, selections,
// payslip of the month, additional-pay flags), the search in code, name and second-code order, and
// the write-back of the master with its status.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dip = pds::dip;
namespace bu = pds::buste;

struct Dipendente {
    int codice;
    const char* stato;
    int32_t assunzione;
    bool cessato = false;
    const char* tredicesima = "  ";
};

pds::Record anagrafica(const Dipendente& d, int anno = 2024) {
    pds::Record a(dip::tracciato);
    a.setTesto(dip::DIP_TIPO, "A");
    a.setIntero(dip::DIP_NUMERO, d.codice);
    a.setIntero(dip::DIP_ANNO, anno);
    a.setTesto(dip::DIP_POSIZIONE, d.stato);
    pds::setData(a.dati(), dip::DIP_DATA_ASSUNZIONE, d.assunzione);
    if (d.cessato)
        pds::setData(a.dati(), dip::DIP_DATA_CESSAZIONE, core::numeroGiorno(2024, 1, 31));
    a.setTesto(dip::DIP_TREDICESIMA, std::string(1, d.tredicesima[0]));
    a.setTesto(dip::DIP_TREDICESIMA_2, std::string(1, d.tredicesima[1]));
    return a;
}

class DipendenteIdoneo : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        ctx_->annoRiferimento = 2024;
        pds::recordVuoto(pds::ditte::tracciato, ctx_->recordDitta);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void scrivi(const Dipendente& d) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", anagrafica(d).immagine()), 0);
    }
    void bustaEsistente(int dipendente, int32_t assunzione) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, "B");
        pds::setData(b.dati(), bu::BU_DATA_ASSUNZIONE, assunzione);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

const int32_t GENNAIO_2020 = core::numeroGiorno(2020, 1, 7);

TEST_F(DipendenteIdoneo, IlPunteggioDiOgniDipendente) {
    struct Caso {
        const char* nome;
        Dipendente d;
        char genere, opzione;
        int atteso;
    };
    const Caso casi[] = {
        {"in forza", {1, "1 ", GENNAIO_2020}, 'B', ' ', 1},
        {"cessato", {2, "3 ", GENNAIO_2020}, 'B', ' ', 0},
        {"deceduto senza data", {3, "5 ", GENNAIO_2020}, 'B', ' ', 1},
        {"deceduto con data", {4, "5 ", GENNAIO_2020, true}, 'B', ' ', 0},
        {"assunto ad aprile", {5, "1 ", core::numeroGiorno(2024, 4, 1)}, 'B', ' ', 0},
        {"tredicesima senza flag", {6, "1 ", GENNAIO_2020}, 'A', 'T', 0},
        {"tredicesima con flag", {7, "1 ", GENNAIO_2020, false, "S1"}, 'A', 'T', 1},
        {"aggiuntiva N", {8, "1 ", GENNAIO_2020}, 'A', 'N', 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, c.opzione);
        const pds::Record a = anagrafica(c.d);
        EXPECT_EQ(fnDipendenteIdoneoBusta(1, a.dati(), ctx_.busta()), c.atteso);
    }
    // A selection other than 0 takes only the employees of that cost centre.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    pds::setIntero(ctx_.busta(), bu::BU_CENTRO_COSTO, 3);
    pds::Record a = anagrafica({9, "1 ", GENNAIO_2020});
    EXPECT_EQ(fnDipendenteIdoneoBusta(1, a.dati(), ctx_.busta()), 0);
    a.setIntero(dip::DIP_CENTRO_COSTO, 3);
    EXPECT_EQ(fnDipendenteIdoneoBusta(1, a.dati(), ctx_.busta()), 1);
}

TEST_F(DipendenteIdoneo, LaRicercaInOrdineDiCodice) {
    // An empty archive: nobody.
    EXPECT_EQ(fnCercaDipendenteIdoneo(ctx_.get(), 0), 2);
    scrivi({1, "3 ", GENNAIO_2020});
    scrivi({2, "1 ", GENNAIO_2020});
    scrivi({4, "1 ", GENNAIO_2020});
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip",
                                      anagrafica({3, "1 ", GENNAIO_2020}, 2023).immagine()),
              0);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    EXPECT_EQ(fnCercaDipendenteIdoneo(ctx_.get(), 0), 1);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_NUMERO), 2);
    // Employee 2 already has the payslip of March: the search meets him and ends with 3, though
    // employee 4 is eligible; the context's master loses its key fields.
    bustaEsistente(2, GENNAIO_2020);
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_NUMERO, 0);
    EXPECT_EQ(fnCercaDipendenteIdoneo(ctx_.get(), 0), 3);
    EXPECT_EQ(pds::intero(ctx_->anagraficaDipendente, dip::DIP_NUMERO), 4);
}

// The orders by surname and name and by second code walk the period's year only: Abate of 2023
// and Zanetti of 2025 are never reached; Rossi (left, status 3) is passed over.
TEST_F(DipendenteIdoneo, LaRicercaInOrdineDiNominativoEDiSecondoCodice) {
    struct Persona {
        int codice, secondo, anno;
        const char* cognome;
        const char* nome;
        const char* stato;
    };
    for (const Persona& p :
         {Persona{1, 30, 2024, "ROSSI", "MARIO", "3 "},
          Persona{2, 20, 2024, "BIANCHI", "LUCA", "1 "},
          Persona{3, 10, 2024, "VERDI", "ANNA", "1 "}, Persona{5, 5, 2023, "ABATE", "UGO", "1 "},
          Persona{6, 40, 2025, "ZANETTI", "PIA", "1 "}}) {
        pds::Record a = anagrafica({p.codice, p.stato, GENNAIO_2020}, p.anno);
        a.setIntero(dip::DIP_CODICE_2, p.secondo);
        a.setTesto(dip::DIP_COGNOME, p.cognome);
        a.setTesto(dip::DIP_NOME, p.nome);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
    }
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
    struct Caso {
        int tipoChiave;
        const char* cognome;
        int secondo;
        int esito, trovato;
    };
    const Caso casi[] = {
        {1, "", 0, 1, 2},   // from the first name of the year: Bianchi
        {1, "C", 0, 1, 3},  // from "C": Rossi passed over, Verdi
        {1, "W", 0, 2, 0},  // beyond Verdi: nobody (Zanetti is of 2025)
        {2, "", 0, 1, 3},   // from the lowest second code: Verdi (10)
        {2, "", 11, 1, 2},  // from 11: Bianchi (20)
        {2, "", 25, 2, 0},  // from 25: Rossi passed over, then the year ends
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.tipoChiave) + " " + c.cognome + " " +
                     std::to_string(c.secondo));
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setTesto(a, dip::DIP_COGNOME, c.cognome);
        pds::setIntero(a, dip::DIP_CODICE_2, c.secondo);
        EXPECT_EQ(fnCercaDipendenteIdoneo(ctx_.get(), c.tipoChiave), c.esito);
        if (c.esito == 1) {
            EXPECT_EQ(pds::intero(a, dip::DIP_NUMERO), c.trovato);
        }
    }
}

TEST_F(DipendenteIdoneo, LaRiscritturaPromuoveLoStatoSoloNellArchivio) {
    scrivi({5, "12", GENNAIO_2020});
    pds::Record a = anagrafica({5, "12", GENNAIO_2020});
    ASSERT_EQ(fnAggiornaAnagraficaDipendente(ctx_.get(), a.dati(), 1), 0);
    EXPECT_EQ(pds::testo(a.dati(), dip::DIP_POSIZIONE), "12");
    char letto[DIMENSIONE_RECORD];
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(letto, 2024, 5, 1, 1), 0);
    EXPECT_EQ(pds::testo(letto, dip::DIP_POSIZIONE), "2 ");
    // A status whose second character is not 2 or 4 is written as it is.
    pds::Record b = anagrafica({5, "13", GENNAIO_2020});
    ASSERT_EQ(fnAggiornaAnagraficaDipendente(ctx_.get(), b.dati(), 1), 0);
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(letto, 2024, 5, 1, 1), 0);
    EXPECT_EQ(pds::testo(letto, dip::DIP_POSIZIONE), "13");
}

}  // namespace
}  // namespace kal::payslip
