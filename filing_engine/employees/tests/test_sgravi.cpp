#include <gtest/gtest.h>

#include <string>

#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

using kal::testing::dec;
namespace tq = pds::tabqu;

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

class Sgravi : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabe", "/usr/pag/base/tabe");
        kal::testing::creaArchivio("sgravi", "/usr/pag/base/sgravi");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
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
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(7, "49  ", "3"));
        kal::testing::aggiungiRecord("/usr/pag/base/sgravi", sgravio(9, "L999", "3"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabco",
                                     testing::CostruttoreRecord("tabco")
                                         .testo("TC_TIPO", "1")
                                         .testo("TC_CONTRATTO", "01")
                                         .testo("TC_LIVELLO", "A")
                                         .decimale("TC_SGRAVIO_CLASSE_1", "1")
                                         .decimale("TC_SGRAVIO_ALTRE_CLASSI", "0.5")
                                         .dati());
    }

    static std::string sgravio(int chiave, const char* codice, const char* aliquota) {
        return testing::CostruttoreRecord("sgravi")
            .testo("SG_TIPO", "A")
            .intero("SG_CHIAVE", chiave)
            .testo("SG_CODICE", codice)
            .decimale("SG_ALIQUOTA", aliquota)
            .dati();
    }
};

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
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string qualifica(2048, '\0');
        char* q = qualifica.data();
        for (const auto& [k, codice] :
             {std::pair{0, "C001"}, {1, "Z999"}, {2, "    "}, {3, "    "}})
            pds::setTesto(q, tq::TQ_CODICI, codice, k);
        pds::setDec(q, tq::TQ_ALIQUOTE_CODICI, dec("2"), 0);
        pds::setDec(q, tq::TQ_ALIQUOTE_CODICI, dec("5"), 1);
        for (const auto& [k, codice] :
             {std::pair{0, "C001"}, {1, "C001"}, {2, "    "}, {3, "    "}})
            pds::setTesto(q, tq::TQ_CODICI_ULTERIORI, codice, k);
        pds::setTesto(q, tq::TQ_FLAG_ULTERIORI, "P", 0);
        pds::setTesto(q, tq::TQ_FLAG_ULTERIORI, " ", 1);
        pds::setDec(q, tq::TQ_ALIQUOTE_ULTERIORI, dec("1.5"), 0);
        pds::setDec(q, tq::TQ_ALIQUOTE_ULTERIORI, dec("9"), 1);
        pds::setTesto(q, tq::TQ_TIPO_CONTRIBUZIONE, " ");
        pds::setTesto(q, tq::TQ_TIPO_FONDO, std::string(1, c.tipo71));
        if (c.periodoQualifica) {
            pds::setIntero(q, tq::TQ_NC_SETTORE, 3);
            pds::setIntero(q, tq::TQ_NC_FASCIA, 4);
        }
        auto b = busta(2024, 5, 3, c.genere)
                     .decimale("BU_ALIQUOTA_SGRAVIO", c.aliquota)
                     .testo("BU_MEZZO_SGRAVIO", std::string(1, c.mezzoSgravio));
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
        pds::setTesto(azienda.data(), pds::ditte::DT_CLASSE_SGRAVIO, "1");
        const std::string p = parametri(2024, 3);
        char aliquota[7];
        sbCalcolaSgravi(p.data(), azienda.data(), dipendente.data(), nullptr, record.data(),
                        qualifica.data(), aliquota);
        EXPECT_EQ(core::Dec::carica(aliquota, sizeof aliquota), dec(c.atteso));
    }
}

TEST(SgraviSupplementari, PrimaChiaveNonScaduta) {
    // Five key slots with their end dates; the payslip's period ends on 31 March 2024.
    struct CasoChiave {
        const char* nome;
        int chiavi[3];
        int32_t fini[3];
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
        std::string supplementare(2048, '\0');
        for (int b = 0; b < 3; ++b) {
            pds::setIntero(supplementare.data(), pds::dipa::DA_CHIAVI_SGRAVIO, c.chiavi[b], b);
            pds::setData(supplementare.data(), pds::dipa::DA_FINE_SGRAVIO, c.fini[b], b);
        }
        int chiave = -7;
        EXPECT_EQ(fnChiaveSgravioSupplementare(supplementare.data(), record.data(), &chiave),
                  c.risultato)
            << c.nome;
        EXPECT_EQ(chiave, c.chiave) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
