/*
 * Checks the relief rate that sbCalcolaSgravi works out for a payslip, and the choice of a relief
 * key among the employee's supplementary slots. The fixture stores the excluded-code, relief and
 * contract tables; each case then builds the qualification, payslip, employee and company records
 * in memory and compares the resulting rate. The first table of cases covers rates given by codes
 * and by fixed reliefs, the second covers rates derived from the sector table, including the list
 * entry left when no rate is found. The key choice needs no archives and runs as a plain test.
 */
#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

using kal::testing::dec;
namespace tq = pds::tabqu;

// One row of the rate table. A blank character or a zero means that the feature concerned is not
// in play, so a row differs from the plain case just in the fields it sets.
struct Caso {
    const char* nome;
    char genere;
    char flagSgravio;      // employee relief flag
    const char* propria;   // employee's own relief rate
    const char* aliquota;  // payslip relief rate
    int chiaveSgravio;  // employee's relief key: 7 "49  ", 8 missing, 9 a code the table does not
                        // flag
    char tipo71;
    bool periodoQualifica;  // both new-adjustment values of the qualification set
    char tabellaAziendale;  // company relief table of the contracts in use
    char classe;            // employee relief class
    char mezzoSgravio;      // payslip half relief
    int revisione;          // release 13.1.<revisione>
    const char* atteso;
};

// Adds to the payroll fixture the three tables that the calculation looks up. Their keys must
// agree with the records built in the tests: contract 01 and level A for the company relief, keys
// 7 and 9 for the employee's relief.
class Sgravi : public FixturePaghe {
  protected:
    void SetUp() override {
        // The base set-up goes first, because the archives below are added to the environment it
        // prepares.
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        kal::testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        // Being listed is not enough for a code to count: "Z999" is in the record but without the
        // 'X', so its rate has to be ignored, while "C001" and "49  " are flagged.
        kal::testing::aggiungiRecord("/usr/pag/base/tabe",
                                     testing::CostruttoreRecord("tabe")
                                         .testo("TE_TIPO", "N")
                                         .intero("TE_NUMERO", 1)
                                         .testo("TE_CODICE_ESCLUSO", "C001", 0)
                                         .testo("TE_FLAG_ESCLUSO", "X", 0)
                                         .testo("TE_CODICE_ESCLUSO", "49  ", 1)
                                         .testo("TE_FLAG_ESCLUSO", "X", 1)
                                         .testo("TE_CODICE_ESCLUSO", "Z999", 2)
                                         .dati());
        // Keys 7 and 9 have the same rate of 3 and differ in the code, so a different result for
        // key 9 can come just from "L999" not being in the excluded-code record. Key 8 is left out
        // on purpose for the missing-relief case.
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(7, "49  ", "3"));
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(9, "L999", "3"));
        // The company's own relief is 1 for class 1 and 0.5 for the other classes; it is
        // subtracted from the payslip's rate of 4, leaving 3 or 3.5.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                     testing::CostruttoreRecord("tabco")
                                         .testo("TC_TIPO", "1")
                                         .testo("TC_CONTRATTO", "01")
                                         .testo("TC_LIVELLO", "A")
                                         .decimale("TC_SGRAVIO_CLASSE_1", "1")
                                         .decimale("TC_SGRAVIO_ALTRE_CLASSI", "0.5")
                                         .dati());
    }

    // Builds a relief with a fixed rate. The code is four characters wide, so shorter ones are
    // padded by the caller.
    static std::string sgravio(int chiave, const char* codice, const char* aliquota) {
        return testing::CostruttoreRecord("sgravi")
            .testo("SG_TIPO", "A")
            .intero("SG_CHIAVE", chiave)
            .testo("SG_CODICE", codice)
            .decimale("SG_ALIQUOTA", aliquota)
            .dati();
    }
};

// The expected rate is the 3.5 of the qualification's codes plus the relief. From the payslip that
// is 3.5 + 4 = 7.5; the employee's own rate replaces the 4, giving 3.5 + 6 = 9.5; a kind C payslip
// takes the table's 3, giving 6.5, even with qualification type 4, which stops the relief for kind
// B. With the company table it is 3.5 + 4 - 1 = 6.5 in class 1 and 3.5 + 4 - 0.5 = 7 in class 2.
TEST_F(Sgravi, AliquotaDellaBusta) {
    // The qualification's flagged codes give 2 + 1.5 = 3.5: "Z999" is not flagged, the second
    // further code is not a payslip rate.
    const Caso casi[] = {
        {"senza sgravio: codici della qualifica", 'B', ' ', "0", "4", 7, ' ', false, ' ', ' ', ' ',
         0, "3.5"},
        {"periodo della qualifica: nessun codice", 'B', ' ', "0", "4", 7, ' ', true, ' ', ' ', ' ',
         0, "0"},
        {"sgravio dalla busta", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ', ' ', 0, "7.5"},
        {"sgravio proprio del dipendente", 'B', 'S', "6", "4", 7, ' ', false, ' ', ' ', ' ', 0,
         "9.5"},
        {"qualifica 4: niente sgravio ne' dimezzamento", 'B', 'S', "0", "4", 7, '4', false, ' ',
         ' ', 'S', 2, "3.5"},
        {"qualifica 3 con riferimenti uguali", 'A', 'S', "0", "4", 7, '3', false, ' ', ' ', ' ', 0,
         "3.5"},
        {"busta C: aliquota della tabella sgravi", 'C', 'S', "0", "4", 7, '4', false, ' ', ' ', ' ',
         0, "6.5"},
        {"sgravio aziendale classe 1", 'B', 'S', "0", "4", 7, ' ', false, 'S', '1', ' ', 0, "6.5"},
        {"sgravio aziendale altra classe", 'B', 'S', "0", "4", 7, ' ', false, 'S', '2', ' ', 0,
         "7"},
        {"sgravio aziendale classe dell'azienda", 'B', 'S', "0", "4", 7, ' ', false, 'S', ' ', ' ',
         0, "6.5"},
        {"mezzo sgravio fino alla release 13012", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ', 'S',
         2, "3.75"},
        {"mezzo sgravio dalla release 13013: intero", 'B', 'S', "0", "4", 7, ' ', false, ' ', ' ',
         'S', 3, "7.5"},
        {"sgravio mancante", 'B', 'S', "0", "4", 8, ' ', false, ' ', ' ', ' ', 0, "3.5"},
        {"codice di sgravio non in tabella", 'B', 'S', "0", "4", 9, ' ', false, ' ', ' ', ' ', 0,
         "3.5"},
    };
    // Half relief halves the whole sum and not just the relief: 7.5 / 2 = 3.75 up to revision 2,
    // and the full 7.5 from revision 3. With qualification type 4 the same flag changes nothing,
    // so 3.5 stays 3.5. A missing relief key, or a code that is not flagged, drops the 4 and keeps
    // the code rates.
    for (const Caso& c : casi) {
        // Puts the case name into the failure messages, since the expectation below is shared by
        // the whole table.
        SCOPED_TRACE(c.nome);
        // The buffer is rebuilt for each case, so the period values set for one row do not carry
        // over to the next.
        std::string qualifica(2048, '\0');
        char* q = qualifica.data();
        for (const auto& [k, codice] :
             {std::pair{0, "C001"}, {1, "Z999"}, {2, "    "}, {3, "    "}})
            pds::setTesto(q, tq::TQ_CODICI, codice, k);
        pds::setDec(q, tq::TQ_ALIQUOTE_CODICI, dec("2"), 0);
        // This 5 belongs to the unflagged "Z999"; if it counted, the plain case would give 8.5
        // instead of 3.5.
        pds::setDec(q, tq::TQ_ALIQUOTE_CODICI, dec("5"), 1);
        for (const auto& [k, codice] :
             {std::pair{0, "C001"}, {1, "C001"}, {2, "    "}, {3, "    "}})
            pds::setTesto(q, tq::TQ_CODICI_ULTERIORI, codice, k);
        // The "P" is what admits a further code as a payslip rate. The second one has the same
        // flagged "C001" but a blank here, so its 9 must stay out.
        pds::setTesto(q, tq::TQ_FLAG_ULTERIORI, "P", 0);
        pds::setTesto(q, tq::TQ_FLAG_ULTERIORI, " ", 1);
        pds::setDec(q, tq::TQ_ALIQUOTE_ULTERIORI, dec("1.5"), 0);
        pds::setDec(q, tq::TQ_ALIQUOTE_ULTERIORI, dec("9"), 1);
        pds::setTesto(q, tq::TQ_TIPO_CONTRIBUZIONE, " ");
        pds::setTesto(q, tq::TQ_TIPO_FONDO, std::string(1, c.tipo71));
        // With both values set the code rates are dropped altogether, which is why that case
        // expects 0 and not 3.5.
        if (c.periodoQualifica) {
            pds::setIntero(q, tq::TQ_NC_SETTORE, 3);
            pds::setIntero(q, tq::TQ_NC_FASCIA, 4);
        }
        auto b = busta(2024, 5, 3, c.genere)
                     .decimale("BU_ALIQUOTA_SGRAVIO", c.aliquota)
                     .testo("BU_MEZZO_SGRAVIO", std::string(1, c.mezzoSgravio));
        // The release is held as three numbers, so revision 2 is 13, 1, 2 and corresponds to the
        // 13012 of the case names. A revision of 0 leaves the field as the builder made it.
        if (c.revisione != 0)
            b.intero("BU_RILASCIO", 13, 0)
                .intero("BU_RILASCIO", 1, 1)
                .intero("BU_RILASCIO", c.revisione, 2);
        const std::string record = b.dati();
        const std::string dipendente = testing::CostruttoreRecord("dip")
                                           .testo("DIP_CONTRATTO", "01")
                                           .testo("DIP_LIVELLO", "A")
                                           .testo("DIP_FLAG_SGRAVIO", std::string(1, c.flagSgravio))
                                           .testo("DIP_CLASSE_SGRAVIO", std::string(1, c.classe))
                                           .decimale("DIP_ALIQUOTA_SGRAVIO", c.propria)
                                           .intero("DIP_CHIAVE_SGRAVIO", c.chiaveSgravio)
                                           .dati();
        std::string azienda(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_TABELLA_SGRAVI_CONTRATTO,
                      std::string(1, c.tabellaAziendale));
        // The company's class applies when the employee's is blank, so that case gives the same
        // 6.5 as an employee of class 1.
        pds::setTesto(azienda.data(), pds::ditte::DT_CLASSE_SGRAVIO, "1");
        const std::string p = parametri(2024, 3);
        // Receives a packed decimal of seven bytes; the buffer's size is also the length with
        // which it is loaded back.
        char aliquota[7];
        sbCalcolaSgravi(p.data(), azienda.data(), dipendente.data(), nullptr, record.data(),
                        qualifica.data(), aliquota);
        EXPECT_EQ(core::Dec::carica(aliquota, sizeof aliquota), dec(c.atteso));
    }
}

// A relief of kinds 'C', 'I', 'L' whose rate comes from the sector table: the qualification's
// sector 93 and band 2 (an industrial company of 16 to 50 workers) have from 2016 the 2024 IVS
// rates, 33.00 % in all and 9.19 % the worker's; the relief (key 10, "49  ", no fixed rate)
// takes 100 % of the employer's share. The qualification's sector leaves out its code rates.
TEST_F(Sgravi, BustaCILAliquotaDallaTabellaSettore) {
    kal::testing::creaArchivio("idsett", "/usr/pag/base/idsett");
    // Just band 2 gets a row. The case with band 3 therefore finds no rate that has come into
    // force.
    kal::testing::aggiungiRecord("/usr/pag/base/idsett",
                                 testing::CostruttoreRecord("idsett")
                                     .testo("IS_TIPO", "D")
                                     .intero("IS_SETTORE", 93)
                                     .intero("IS_FASCIA", 2)
                                     .intero("IS_ELEMENTO", 1)
                                     .data("IS_DECORRENZA", 2016, 1, 1)
                                     .decimale("IS_ALIQUOTA_IVS", "33")
                                     .decimale("IS_ALIQUOTA_IVS_DIPENDENTE", "9.19")
                                     .dati());
    // No fixed rate is set here, only the calculated percentage, so the relief depends wholly on
    // the sector's rates: 100 % of 33.00 - 9.19 = 23.81.
    kal::testing::aggiungiRecord("/usr/pag/base/sgravi",
                                 testing::CostruttoreRecord("sgravi")
                                     .testo("SG_TIPO", "A")
                                     .intero("SG_CHIAVE", 10)
                                     .testo("SG_CODICE", "49  ")
                                     .decimale("SG_ALIQUOTA_CALCOLATA", "100")
                                     .dati());
    // Employee 12 is subject to the additional contribution of fixed-term work, 13 is not.
    kal::testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    // The mark is stored in the employee's supplementary record for 2024, apart from the employee
    // record that the cases build in memory.
    for (const auto& [numero, segno] : {std::pair{12, 'S'}, {13, 'N'}}) {
        std::string supplementare(2048, '\0');
        *pds::posto(supplementare.data(), pds::dipa::DA_ADDIZIONALE_NASPI) = segno;
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
                      "/usr/pag/0001/dipa", supplementare.data(), 2024, numero, 3, 1),
                  0);
    }
    // The cases vary four things at most: employee, band, additional contribution and, as a
    // result, the rate with the lists written on the way.
    struct CasoTabella {
        const char* nome;
        int dipendente;
        int fascia;
        const char* naspi;  // the payslip's additional NASpI contribution
        const char* atteso;
        const char* liste;  // the report's lists after the payslip
    } casi[] = {
        {"quota datoriale: 33.00 - 9.19", 12, 2, "0", "23.81", ""},
        {"con l'addizionale dei contratti a termine: 23.81 + 1.40", 12, 2, "15.40", "25.21", ""},
        {"addizionale senza il contratto a termine nell'anagrafica", 13, 2, "15.40", "23.81", ""},
        {"fascia senza decorrenza: nessuno sgravio, lista H", 12, 3, "0", "0", "H12;"},
    };
    // The added 1.40 needs both conditions. Employee 12 without an additional contribution stays
    // at 23.81, and so does employee 13 with 15.40 on the payslip but the mark 'N'; employee 12
    // with 15.40 gets 23.81 + 1.40 = 25.21.
    for (const CasoTabella& c : casi) {
        SCOPED_TRACE(c.nome);
        // The work archive has to exist before the calculation, which records in it an employee
        // whose rate cannot be found.
        ASSERT_GE(fnCreaArchivioLavTmp(), 0);
        std::string qualifica(2048, '\0');
        // Sector and band are the key into the sector table; the codes stay empty in this
        // zero-filled record.
        pds::setIntero(qualifica.data(), tq::TQ_SETTORE, 93);
        pds::setIntero(qualifica.data(), tq::TQ_FASCIA, c.fascia);
        std::string record = busta(2024, 12, 3, 'C').data("BU_DATA_CIL", 2024, 3, 1).dati();
        pds::setDec(record.data(), pds::buste::BU_CONTRIBUTO_NASPI_CIL, dec(c.naspi));
        const std::string dipendente = testing::CostruttoreRecord("dip")
                                           .intero("DIP_NUMERO", c.dipendente)
                                           .intero("DIP_ANNO", 2024)
                                           .testo("DIP_FLAG_SGRAVIO", "S")
                                           .intero("DIP_CHIAVE_SGRAVIO", 10)
                                           .dati();
        // A blank company record leaves the company's own relief table out of use, so nothing is
        // subtracted.
        const std::string azienda(2048, ' ');
        const std::string p = parametri(2024, 3);
        char aliquota[7];
        sbCalcolaSgravi(p.data(), azienda.data(), dipendente.data(), nullptr, record.data(),
                        qualifica.data(), aliquota);
        EXPECT_EQ(core::Dec::carica(aliquota, sizeof aliquota), dec(c.atteso));
        std::string liste;
        // Each list record becomes its letter, its number and a semicolon, so employee 12 in list
        // H reads "H12;" and an empty archive gives an empty text.
        for (const std::string& r : prova::tutti(env::KalGetEnv32("HOME") + "/lav_tmp"))
            liste += std::string(pds::testo(r.data(), pds::lav_tmp::LT_TIPO)) +
                     std::to_string(pds::intero(r.data(), pds::lav_tmp::LT_NUMERO)) + ";";
        EXPECT_EQ(liste, c.liste);
    }
}

// The first slot with a key and an end date not before the period's end wins. With ends of 28
// February and 30 April the result is the second key, 6; an end of 31 March still counts, while 30
// March is expired. A slot without a key is skipped even if its date lies in the future.
TEST(SgraviSupplementari, PrimaChiaveNonScaduta) {
    // Five key slots with their end dates; the payslip's period ends on 31 March 2024.
    struct CasoChiave {
        const char* nome;
        // The cases fill the first three slots only.
        int chiavi[3];
        int32_t fini[3];
        // -1 when a key was found, 0 when there is none.
        int risultato;
        int chiave;
    } casi[] = {
        {"scaduta prima della busta ignorata",
         {5, 6, 0},
         {giorno(2024, 2, 28), giorno(2024, 4, 30), 0},
         -1,
         6},
        {"fine uguale alla data della busta", {5, 0, 0}, {giorno(2024, 3, 31), 0, 0}, -1, 5},
        {"tutte scadute", {5, 6, 0}, {giorno(2024, 2, 28), giorno(2024, 3, 30), 0}, 0, -7},
        {"posto vuoto saltato", {0, 8, 0}, {giorno(2025, 1, 1), giorno(2025, 1, 1), 0}, -1, 8},
    };
    const std::string record =
        testing::CostruttoreRecord("buste").data("BU_PERIODO_FINE", 2024, 3, 31).dati();
    for (const auto& c : casi) {
        // Zero-filled, so the slots that the loop does not reach have no key and cannot be chosen.
        std::string supplementare(2048, '\0');
        for (int b = 0; b < 3; ++b) {
            pds::setIntero(supplementare.data(), pds::dipa::DA_CHIAVI_SGRAVIO, c.chiavi[b], b);
            pds::setData(supplementare.data(), pds::dipa::DA_FINE_SGRAVIO, c.fini[b], b);
        }
        // A value that no slot contains: if it is still there after the call, the function left
        // the output alone, as it must when it returns 0.
        int chiave = -7;
        EXPECT_EQ(fnChiaveSgravioSupplementare(supplementare.data(), record.data(), &chiave),
                  c.risultato)
            << c.nome;
        EXPECT_EQ(chiave, c.chiave) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
