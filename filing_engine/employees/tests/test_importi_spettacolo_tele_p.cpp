// The tele_p pay totals of an entertainment worker of the categories "PM" and "MF": the pay of
// the month's base and additional payslips and their items sorted by the kind of the item.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/importi_spettacolo_tele_p.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace di = pds::dip;
namespace tp = pds::tele_p;

using kal::testing::dec;

struct Voce {
    int codice;
    char riga;
    const char* importo;
};

// An employee of category "PM" paid by the month (pay type '3', conversion ' ': amount / 650 x
// the payslip's days), with items of every kind in the pay-item table; the run is May 2024.
class ImportiSpettacoloTeleP : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri = prova::parametri(2024, 5);
    std::string dipendente = std::string(2048, '\0');
    std::string rapporto = std::string(pds::dipa::tracciato.lunghezza, ' ');
    std::string altri = std::string(2048, ' ');
    std::string teleP = std::string(2048, '\0');

    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        radice.cartellaDati("/usr/pag/base");
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("causa", "/usr/pag/base/causa");
        char* d = dipendente.data();
        pds::setIntero(d, di::DIP_NUMERO, 7);
        pds::setIntero(d, di::DIP_CODICE_IPSEMA, 1);
        pds::setTesto(d, di::DIP_CATEGORIA, "PM");
        pds::setTesto(d, di::DIP_CLASSE_ORARIO, "3");
        pds::setTesto(d, di::DIP_MODO_RIPROPORZIONE, " ");
        pds::setDec(d, di::DIP_ORE_MENSILI, dec("20"));
        for (auto [codice, tipo] : {std::pair{1, 'F'}, {2, 'V'}, {3, 'S'}, {4, ' '}})
            testing::aggiungiRecord("/usr/pag/base/causa",
                                    testing::CostruttoreRecord("causa")
                                        .intero("CA_CODICE", codice)
                                        .testo("CA_TIPO_VOCE", std::string(1, tipo))
                                        .dati());
    }

    // A payslip of May 2024 with its pay (122), days (37) and items.
    std::string busta(char genere, int numero, const char* paga, int giorni,
                      std::initializer_list<Voce> voci, int posizione = 1) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 5)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .dati();
        pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, posizione);
        pds::setDec(b.data(), bu::BU_IMPORTI_RETRIBUZIONE, dec(paga));
        pds::setIntero(b.data(), bu::BU_GIORNI, giorni);
        std::string c = recordVoci(b);
        int i = 0;
        for (const Voce& v : voci) {
            pds::setIntero(c.data(), cb::CB_CODICE, v.codice, i);
            *pds::posto(c.data(), cb::CB_SEGNO, i) = v.riga;
            pds::setDec(c.data(), cb::CB_IMPORTO, dec(v.importo), i);
            ++i;
        }
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
        return b;
    }
    void calcola(const std::string& b) {
        sbImportiSpettacoloTeleP(parametri.data(), dipendente.data(), rapporto.data(), b.data(),
                                 altri.data(), teleP.data(), 5, 2024);
    }
    Dec totale(const pds::Campo& campo) const { return pds::dec(teleP.data(), campo); }
    // The pay-item record of a payslip: its key, no items.
    static std::string recordVoci(const std::string& b) {
        std::string c(2048, '\0');
        pds::setTesto(c.data(), cb::CB_TIPO, "C");
        for (const pds::Campo* k :
             {&cb::CB_ANNO, &cb::CB_DIPENDENTE, &cb::CB_MESE, &cb::CB_GENERE, &cb::CB_NUMERO})
            pds::copia(c.data(), b.data(), *k);
        return c;
    }
};

// The items by kind and row: 'F' on a 'T' row is converted with the pay; 'V' and 'S' on a 'T'
// row are converted and then count nowhere; on a 'C' row they add to their totals unconverted.
TEST_F(ImportiSpettacoloTeleP, VociPerTipoERiga) {
    const struct {
        Voce voce;
        const char *t1203, *t1210, *t1217;
    } casi[] = {
        {{1, 'T', "200"}, "1500", "0", "0"},   // (1000 + 200) / 20 x 25
        {{1, 'C', "100"}, "1350", "0", "0"},   // 1000 / 20 x 25 + 100
        {{1, 'C', "-100"}, "1250", "0", "0"},  // hired before the month: not counted
        {{2, 'C', "70"}, "1250", "70", "0"},   //
        {{3, 'C', "30"}, "1250", "0", "30"},   //
        {{2, 'T', "70"}, "1250", "0", "0"},    //
        {{4, 'C', "70"}, "1250", "0", "0"},    // another kind
        {{9, 'C', "70"}, "1250", "0", "0"},    // no definition
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.voce.codice) + c.voce.riga + c.voce.importo);
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        teleP.assign(2048, '\0');
        calcola(busta('B', 0, "1000", 25, {c.voce}));
        EXPECT_EQ(totale(tp::TP_1203), dec(c.t1203));
        EXPECT_EQ(totale(tp::TP_1210), dec(c.t1210));
        EXPECT_EQ(totale(tp::TP_1217), dec(c.t1217));
    }
}

// The month's base and additional payslips with a position add up; one without position and one
// of another month leave theirs out.
TEST_F(ImportiSpettacoloTeleP, BusteDelMese) {
    pds::setTesto(dipendente.data(), di::DIP_MODO_RIPROPORZIONE, "X");  // no conversion
    busta('A', 0, "100", 0, {{2, 'C', "5"}});
    const std::string b = busta('B', 0, "1000", 0, {{2, 'C', "7"}, {1, 'C', "10"}});
    busta('B', 1, "9999", 0, {{2, 'C', "9999"}}, 0);
    testing::aggiungiRecord("/usr/pag/0001/buste", testing::CostruttoreRecord("buste")
                                                       .testo("BU_TIPO", "B")
                                                       .intero("BU_ANNO", 2024)
                                                       .intero("BU_DIPENDENTE", 7)
                                                       .intero("BU_MESE", 6)
                                                       .testo("BU_GENERE", "B")
                                                       .dati());
    pds::setDec(teleP.data(), tp::TP_1210, dec("1"));
    calcola(b);
    EXPECT_EQ(totale(tp::TP_1203), dec("1110"));
    EXPECT_EQ(totale(tp::TP_1210), dec("13"));
    EXPECT_EQ(MarcatoreImportiSpettacolo, 'S');
}

// A negative 'F' amount of another row counts when the payslip hires or ends in the month; the
// totals never go below zero; the employment record's flag 440 marks 186.
TEST_F(ImportiSpettacoloTeleP, AssunzioneNegativiEFlag) {
    pds::setTesto(dipendente.data(), di::DIP_MODO_RIPROPORZIONE, "X");
    std::string b = testing::CostruttoreRecord("buste")
                        .testo("BU_TIPO", "B")
                        .intero("BU_ANNO", 2024)
                        .intero("BU_DIPENDENTE", 7)
                        .intero("BU_MESE", 5)
                        .testo("BU_GENERE", "B")
                        .data("BU_DATA_ASSUNZIONE", 2024, 5, 10)
                        .dati();
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 1);
    pds::setDec(b.data(), bu::BU_IMPORTI_RETRIBUZIONE, dec("50"));
    std::string c = recordVoci(b);
    pds::setIntero(c.data(), cb::CB_CODICE, 1, 0);
    pds::setTesto(c.data(), cb::CB_SEGNO, "C", 0);
    pds::setDec(c.data(), cb::CB_IMPORTO, dec("-80"), 0);
    pds::setIntero(c.data(), cb::CB_CODICE, 3, 1);
    pds::setTesto(c.data(), cb::CB_SEGNO, "C", 1);
    pds::setDec(c.data(), cb::CB_IMPORTO, dec("-5"), 1);
    testing::aggiungiRecord("/usr/pag/0001/buste", b);
    testing::aggiungiRecord("/usr/pag/0001/cbuste", c);
    pds::setTesto(rapporto.data(), pds::dipa::DA_440, "S");
    calcola(b);
    EXPECT_EQ(totale(tp::TP_1203), Dec{});  // 50 - 80
    EXPECT_EQ(totale(tp::TP_1217), Dec{});
    EXPECT_EQ(pds::testo(teleP.data(), tp::TP_186), "S");
}

// Another category leaves the record as it was.
TEST_F(ImportiSpettacoloTeleP, SoloCategoriePMeMF) {
    const std::string b = busta('B', 0, "1000", 25, {});
    for (auto [categoria, altra] : {std::pair{"SC", "  "}, {"PM", "SC"}}) {
        pds::setTesto(dipendente.data(), di::DIP_CATEGORIA, categoria);
        pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, altra);
        teleP.assign(2048, '\0');
        calcola(b);
        EXPECT_EQ(totale(tp::TP_1203), Dec{}) << categoria << altra;
    }
    pds::setTesto(altri.data(), pds::abuste::AB_CATEGORIA, "MF");
    calcola(b);
    EXPECT_EQ(totale(tp::TP_1203), dec("1250"));
}

// A company folder without payslips: the failure is shown and the record stays as it was.
TEST_F(ImportiSpettacoloTeleP, BusteMancanti) {
    const std::string b = busta('B', 0, "1000", 25, {});
    pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, 2);
    prompt.atteso(base::GenereMessaggio::Errore, "apertura archivio: /usr/pag/0002/buste");
    pds::setDec(teleP.data(), tp::TP_1203, dec("3"));
    calcola(b);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(totale(tp::TP_1203), dec("3"));
}

}  // namespace
}  // namespace kal::filing
