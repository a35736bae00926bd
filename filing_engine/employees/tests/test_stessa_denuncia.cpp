// Whether two payslips go into the same worker declaration, and the code and date tests of the
// declaration builders.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/employees/stessa_denuncia.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

using prova_anagrafica::FixturePaghe;

// Employees 5 and 6 of 2024, payslips of March 2024 with their new-adjustment data.
class StessaDenuncia : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"abuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        for (int numero : {5, 6}) {
            kal::testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                                  .testo("DIP_TIPO", "A")
                                                                  .intero("DIP_NUMERO", numero)
                                                                  .intero("DIP_ANNO", 2024)
                                                                  .dati());
            kal::testing::aggiungiRecord("/usr/pag/0001/dipa", testing::CostruttoreRecord("dipa")
                                                                   .testo("DA_TIPO", "A")
                                                                   .intero("DA_NUMERO", numero)
                                                                   .intero("DA_ANNO", 2024)
                                                                   .dati());
        }
    }

    static std::string bustaDi(int dipendente, const char* partTime, int qualifica = 1,
                               bool conDati = true) {
        const std::string b = busta(2024, dipendente, 3, 'B')
                                  .intero("BU_QUALIFICA", qualifica)
                                  .testo("BU_PART_TIME", partTime)
                                  .dati();
        if (conDati) {
            std::string nc(2048, ' ');
            pds::setTesto(nc.data(), pds::abuste::AB_TIPO, "E");
            prova::copiaChiaveBusta(nc, pds::abuste::AB_ANNO, b);
            kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc);
        }
        return b;
    }

    testing::PromptScriptato prompt;
};

TEST_F(StessaDenuncia, StessaQualificaERapporto) {
    const std::string a = bustaDi(5, "F"), b = bustaDi(6, "F");
    EXPECT_EQ(PAG_fnBustePagaStessaDenunciaUniemens(1, a.data(), nullptr, b.data()), 1);
}

TEST_F(StessaDenuncia, PartTimeAccantoATempoPienoNo) {
    const std::string a = bustaDi(5, "P"), b = bustaDi(6, "F");
    EXPECT_EQ(PAG_fnBustePagaStessaDenunciaUniemens(1, a.data(), nullptr, b.data()), 0);
}

TEST_F(StessaDenuncia, QualificaDiversaODatiMancantiNo) {
    const std::string a = bustaDi(5, "F"), b = bustaDi(6, "F", 2);
    EXPECT_EQ(PAG_fnBustePagaStessaDenunciaUniemens(1, a.data(), nullptr, b.data()), 0);
    const std::string senzaDati = busta(2024, 6, 4, 'B').intero("BU_QUALIFICA", 1).dati();
    EXPECT_EQ(PAG_fnBustePagaStessaDenunciaUniemens(1, a.data(), nullptr, senzaDati.data()), 0);
    // An employee without records of the year.
    const std::string altro = bustaDi(9, "F");
    EXPECT_EQ(PAG_fnBustePagaStessaDenunciaUniemens(1, a.data(), nullptr, altro.data()), 0);
}

// Payslips of employee 5 of March 2024 (hired on 1 March 2024 by his employee record) over the
// positions 1 ("1111111111") and 2 ("2222222222").
class BusteDelMese : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        for (const auto& [numero, codice] :
             {std::pair{1, "1111111111"}, std::pair{2, "2222222222"}})
            kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(numero, codice));
        persona = testing::CostruttoreRecord("dip")
                      .testo("DIP_TIPO", "A")
                      .intero("DIP_NUMERO", 5)
                      .data("DIP_DATA_ASSUNZIONE", 2024, 3, 1)
                      .dati();
    }
    // A payslip of employee 5 of March 2024 with its hiring date, written to the archive.
    static std::string scrivi(char genere, int numero, int posizione, int giornoAssunzione,
                              const std::string& collegata = "") {
        std::string b =
            busta(2024, 5, 3, genere, numero, posizione)
                .data("BU_DATA_ASSUNZIONE", 2024, giornoAssunzione > 15 ? 2 : 3, giornoAssunzione)
                .dati();
        if (!collegata.empty())
            std::memcpy(pds::posto(b.data(), pds::buste::BU_CHIAVE_COLLEGATA), collegata.data(),
                        pds::buste::BU_CHIAVE_COLLEGATA.lunghezza);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        return b;
    }
    std::string persona;
};

// The first additional or base payslip of the month, in key order, with a position of the
// filter and a hiring date other than the person's: the additional payslip of the person's own
// hiring (1 March) and the base payslip of position 2 are passed over; a payslip without a
// position number and one of kind "N" do not count.
TEST_F(BusteDelMese, PrimaBustaDiUnAltroRapporto) {
    scrivi('A', 0, 1, 1);   // the person's own hiring date
    scrivi('B', 0, 2, 20);  // 20 February, position 2
    scrivi('B', 1, 0, 20);  // no position number
    scrivi('B', 2, 1, 20);  // 20 February, position 1
    scrivi('N', 0, 1, 20);
    struct Caso {
        const char* filtro;
        int numero;  // number of the base payslip found, -1 none
    } casi[] = {{"1111111111", 2}, {"", 0}, {"3333333333", -1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.filtro);
        const std::string par = prova_anagrafica::parametri(2024, 3, c.filtro);
        std::string trovata(2048, ' ');
        EXPECT_EQ(fnCercaBustaBaseMese(par.data(), persona.data(), trovata.data()),
                  c.numero >= 0 ? 1 : 0);
        if (c.numero >= 0) {
            EXPECT_EQ(pds::lettera(trovata.data(), pds::buste::BU_GENERE), 'B');
            EXPECT_EQ(pds::intero(trovata.data(), pds::buste::BU_NUMERO), c.numero);
        }
    }
    // Without a buffer only the answer; no payslip in April.
    const std::string marzo = prova_anagrafica::parametri(2024, 3, "1111111111");
    EXPECT_EQ(fnCercaBustaBaseMese(marzo.data(), persona.data(), nullptr), 1);
    const std::string aprile = prova_anagrafica::parametri(2024, 4);
    EXPECT_EQ(fnCercaBustaBaseMese(aprile.data(), persona.data(), nullptr), 0);
}

// Without the archive: -1 and the message.
TEST(BusteDelMeseSenzaArchivio, AperturaNonRiuscita) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/pag/0001");
    ASSERT_EQ(fnCambiaCartellaAzienda(prova_anagrafica::AZIENDA, "pag"), 0);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Errore <2> in apertura archivio: buste")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/buste");
    const std::string par = prova_anagrafica::parametri(2024, 3);
    const std::string persona(2048, ' ');
    EXPECT_EQ(fnCercaBustaBaseMese(par.data(), persona.data(), nullptr), -1);
    EXPECT_EQ(fnEsisteBustaTipoN(1, persona.data(), nullptr), 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The "N" record linked to the base payslip (its first 10 characters at 58) is found; one linked
// to another payslip, or of another month, is not.
TEST_F(BusteDelMese, RecordNCollegatoAllaBusta) {
    const std::string base = scrivi('B', 0, 1, 20);
    const std::string altra = busta(2024, 5, 3, 'B', 1).dati();
    scrivi('N', 0, 1, 20, altra.substr(0, 10));
    std::string trovato(2048, ' ');
    EXPECT_EQ(fnEsisteBustaTipoN(1, base.data(), trovato.data()), 0);
    scrivi('N', 1, 1, 20, base.substr(0, 10));
    EXPECT_EQ(fnEsisteBustaTipoN(1, base.data(), trovato.data()), 1);
    EXPECT_EQ(pds::lettera(trovato.data(), pds::buste::BU_GENERE), 'N');
    EXPECT_EQ(pds::intero(trovato.data(), pds::buste::BU_NUMERO), 1);
    const std::string aprile = busta(2024, 5, 4, 'B').dati();
    EXPECT_EQ(fnEsisteBustaTipoN(1, aprile.data(), trovato.data()), 0);
}

TEST(CodiciDenuncia, CongedoELegge104) {
    for (const char* c : {"L062", "L050", "L320", "L328", "M047"})
        EXPECT_EQ(fnIsCodiceCongedoParentale(c), 1) << c;
    for (const char* c : {"L329", "L300", "M048"})
        EXPECT_EQ(fnIsCodiceCongedoParentale(c), 0) << c;
    for (const char* c : {"L300", "L303", "L306", "L308"})
        EXPECT_EQ(fnIsCodiceLegge104(c), 1) << c;
    for (const char* c : {"L304", "L305", "L309"})
        EXPECT_EQ(fnIsCodiceLegge104(c), 0) << c;
}

TEST(CodiciDenuncia, BitDelCodiceEvento) {
    struct Caso {
        const char* codice;
        bool tabellaA;
        uint32_t basso, alto;
    };
    const Caso casi[] = {{"MA0X", true, 1u << 29, 0}, {"PB01", true, 0, 1u},
                         {"PG0 ", true, 0, 1u << 13}, {"RA1 ", true, 0, 0},
                         {"RA1 ", false, 0, 1u << 5}, {"MB4 ", false, 0, 1u << 11},
                         {"MA0 ", false, 0, 0}};
    for (const Caso& c : casi) {
        uint32_t flag[2] = {0, 0};
        EXPECT_EQ(c.tabellaA ? fnFlagDaCodiceEventoA(c.codice, flag)
                             : fnFlagDaCodiceEventoB(c.codice, flag),
                  0);
        EXPECT_EQ(flag[0], c.basso) << c.codice;
        EXPECT_EQ(flag[1], c.alto) << c.codice;
    }
}

TEST(CodiciDenuncia, PeriodiETipiEvento) {
    EXPECT_EQ(fnIsDaMaggio2023(4, 2023), 0);
    EXPECT_EQ(fnIsDaMaggio2023(5, 2023), 1);
    EXPECT_EQ(fnIsDaMaggio2023(1, 2024), 1);
    EXPECT_EQ(fnIsDaMaggio2023(12, 2022), 0);
    char evento[16] = {};
    for (const auto& [tipo, atteso] :
         {std::pair{14, 0}, std::pair{15, 1}, std::pair{18, 1}, std::pair{19, 0}}) {
        pds::setIntero(evento, pds::evcig::EC_TIPO, tipo);
        EXPECT_EQ(fnIsTipoEvento15_18(evento), atteso) << tipo;
    }
    struct Caso {
        int mese, anno;
        int data[3];
        int atteso;
    };
    const Caso casi[] = {{7, 2022, {2022, 7, 1}, 0}, {6, 2023, {2023, 6, 30}, 0},
                         {6, 2022, {2022, 7, 1}, 1}, {7, 2023, {2023, 6, 30}, 1},
                         {1, 2023, {2023, 7, 1}, 1}, {1, 2023, {2022, 6, 30}, 1}};
    for (const Caso& c : casi) {
        char data[4];
        core::salvaInt32(data, core::numeroGiorno(c.data[0], c.data[1], c.data[2]));
        EXPECT_EQ(fnVerificaFinestra2022_2023(c.mese, c.anno, data), c.atteso)
            << c.mese << "/" << c.anno;
    }
}

}  // namespace
}  // namespace kal::filing
