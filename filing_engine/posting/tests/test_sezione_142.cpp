// The section-142 pay-difference base: the eligible pay items, the absence hours and days of the
// attendance, the linked payslips, and a base that is never negative.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/sezione_142.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova_anagrafica;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace pr = pds::pres;

constexpr int DIPENDENTE = 7;

// A 7-byte decimal result of the routines.
Dec dec(const char* campo) {
    return Dec::carica(campo, 7);
}
using testing::impostaDecimale;

void carattere(std::string& r, const pds::Campo& campo, char c) {
    pds::setTesto(r.data(), campo, std::string(1, c));
}

struct Voce {
    int codice;
    char regola;
    const char* classe;
    const char* importo;
    char marca = ' ';
    char flag126 = '0';
    const char* quantita = "0";
};

class Sezione142 : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"causa", "eventi", "tabco"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"pres", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Event 1: an absence without pay item; event 2: holidays paid as "FECSO".
        evento(1, 'A', 0);
        evento(2, 'A', 201);
        causa(201, '1', "FECSO ");
        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, AZIENDA);
        dipendente_.assign(2048, ' ');
        pds::setIntero(dipendente_.data(), dp::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente_.data(), dp::DIP_TABELLA_INFORTUNI, 0);
        busta_ = busta(2024, DIPENDENTE, 3, 'B').dati();
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 3));
        impostaDecimale(busta_, bu::BU_IMPORTO_EVENTI, "1000");
        impostaDecimale(busta_, bu::BU_PAGA_ORARIA, "10");
        impostaDecimale(busta_, bu::BU_PAGA_GIORNALIERA, "80");
        impostaDecimale(busta_, bu::BU_IMPONIBILE_CONTRIBUTI, "900");
        voci_.assign(2048, '\0');
    }

    static void evento(int codice, char genere, int causale) {
        namespace ev = pds::eventi;
        std::string e(ev::tracciato.lunghezza, ' ');
        pds::setTesto(e.data(), ev::EV_TIPO, "A");
        pds::setIntero(e.data(), ev::EV_CODICE, codice);
        pds::setIntero(e.data(), ev::EV_CAUSALE, causale);
        carattere(e, ev::EV_GENERE, genere);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/eventi", e), 0);
    }
    static void causa(int codice, char regola, const char* classe, char flag126 = '0',
                      const char* aliquota = "10", const char* fisso = "50", char modo = 'E') {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), ca::CA_CODICE, codice);
        carattere(c, ca::CA_ASSOGGETTAMENTO, regola);
        impostaDecimale(c, ca::CA_PERCENTUALE_DETRATTA, "10");
        carattere(c, ca::CA_GRUPPO, flag126);
        pds::setTesto(c.data(), ca::CA_CLASSE, classe);
        impostaDecimale(c, ca::CA_ALIQUOTA_QUANTITA, aliquota);
        impostaDecimale(c, ca::CA_IMPORTO_FISSO, fisso);
        carattere(c, ca::CA_MODO_FISSO, modo);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    // An attendance day of the employee: worked hours and event slots (code, hours).
    static void giornoPresenze(int g, const char* lavorate,
                               std::vector<std::pair<int, const char*>> slot) {
        std::string r(pr::tracciato.lunghezza, '\0');
        pds::setTesto(r.data(), pr::PR_TIPO, "A");
        pds::setIntero(r.data(), pr::PR_ANNO, 2024);
        pds::setIntero(r.data(), pr::PR_MESE, 3);
        pds::setIntero(r.data(), pr::PR_GIORNO, g);
        pds::setIntero(r.data(), pr::PR_DIPENDENTE, DIPENDENTE);
        impostaDecimale(r, pr::PR_ORE, lavorate);
        for (std::size_t i = 0; i < slot.size(); ++i) {
            const int k = static_cast<int>(i);
            impostaDecimale(r, pr::PR_ORE_EVENTO, slot[i].second, k);
            pds::setIntero(r.data(), pr::PR_EVENTO, slot[i].first, k);
        }
        pds::setTesto(r.data(), pr::PR_FESTIVO, "N");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    void aggiungiVoce(int i, const Voce& v) {
        pds::setIntero(voci_.data(), cb::CB_CODICE, v.codice, i);
        pds::setTesto(voci_.data(), cb::CB_SEGNO, std::string(1, v.marca), i);
        impostaDecimale(voci_, cb::CB_QUANTITA, v.quantita, i);
        impostaDecimale(voci_, cb::CB_IMPORTO, v.importo, i);
    }
    Dec base() {
        char imponibile[7];
        fnImponibileDifferenzaSezione142(azienda_.data(), dipendente_.data(), busta_.data(),
                                         nullptr, voci_.data(), imponibile);
        return dec(imponibile);
    }

    std::string azienda_, dipendente_, busta_, voci_;
};

TEST_F(Sezione142, TotaleDelleVociDellaBusta) {
    const Voce voci[] = {
        {101, '1', "PAGA  ", "1000"},                 // 1,000.00
        {102, '2', "PAGA  ", "101"},                  // half, to the whole euro: 51
        {103, '3', "PAGA  ", "150", ' ', '0', "20"},  // 150 - 10 x 20: never negative
        {104, '4', "PAGA  ", "200"},                  // less 10 %: 180
        {105, '8', "PAGA  ", "30"},                   // 'E' not above the fixed 50: 0
        {106, '1', "MALORE", "70"},                   // excluded class
        {107, '1', "DETR13", "-20"},                  // a negative amount that counts
        {108, '1', "PAGA  ", "-20"},                  // a negative amount that does not
        {109, '1', "PAGA  ", "300", 'T'},             // marked 'T'
        {110, '0', "PAGA  ", "300"},                  // rule 0
        {111, '1', "      ", "300", ' ', '1'},        // blank class with 126 not '0'
    };
    for (int i = 0; i < static_cast<int>(std::size(voci)); ++i) {
        const Voce& v = voci[i];
        causa(v.codice, v.regola, v.classe, v.flag126);
        aggiungiVoce(i, v);
    }
    // After the first empty slot nothing counts.
    causa(112, '1', "PAGA  ");
    aggiungiVoce(12, {112, '1', "PAGA  ", "999"});
    // Rule '8' with 'L' and no monthly mark: the fixed amount times the quantity.
    causa(113, '8', "PAGA  ", '0', "10", "40", 'L');
    char totale[7];
    fnTotaleCausaliRetribuzione(voci_.data(), totale);
    EXPECT_EQ(dec(totale).testo(2), "1211.00");
    aggiungiVoce(11, {113, '8', "PAGA  ", "5", ' ', '0', "3"});
    fnTotaleCausaliRetribuzione(voci_.data(), totale);
    // 40 x 3, and the slot after it is read now.
    EXPECT_EQ(dec(totale).testo(2), "2330.00");
}

TEST_F(Sezione142, BaseDiOreEGiorniDiAssenza) {
    // Day 1 worked with 2 absence hours, day 2 absent for 8 hours, day 3 without attendance.
    giornoPresenze(1, "6", {{1, "2"}});
    giornoPresenze(2, "0", {{1, "8"}});
    struct Caso {
        const char* nome;
        char classe, opzione;
        const char* atteso;
    } const casi[] = {
        {"a ore: 10 ore x 10.00", '1', 'N', "200.00"},
        {"a giorni: 1 giorno x 80.00", '2', 'N', "180.00"},
        {"altra classe: solo l'importo", ' ', ' ', "100.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        carattere(dipendente_, dp::DIP_CLASSE_ORARIO, c.classe);
        carattere(dipendente_, dp::DIP_MODO_RIPROPORZIONE, c.opzione);
        EXPECT_EQ(base().testo(2), c.atteso);
    }
    // A payslip of kind 'A' has no attendance hours.
    carattere(dipendente_, dp::DIP_CLASSE_ORARIO, '1');
    carattere(dipendente_, dp::DIP_MODO_RIPROPORZIONE, 'N');
    carattere(busta_, bu::BU_GENERE, 'A');
    EXPECT_EQ(base().testo(2), "100.00");
}

TEST_F(Sezione142, OreDelleBusteCollegateDiTipoM) {
    carattere(dipendente_, dp::DIP_CLASSE_ORARIO, '1');
    carattere(dipendente_, dp::DIP_MODO_RIPROPORZIONE, 'N');
    pds::setTesto(dipendente_.data(), dp::DIP_CONTRATTO_TABCO, "01");
    carattere(busta_, bu::BU_MALATTIA, 'S');
    pds::setIntero(busta_.data(), bu::BU_CENTRO_COSTO, 4);
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "3")
                                                            .testo("TC_CONTRATTO", "01")
                                                            .testo("TC_LIVELLO", "I")
                                                            .testo("TC_MESI_MN", "1")
                                                            .dati());
    for (auto [genere, riferimento, ore] :
         {std::tuple{'M', 4, "5"}, {'N', 4, "2"}, {'M', 9, "100"}}) {
        std::string m = busta(2024, DIPENDENTE, 3, genere, riferimento).dati();
        pds::setIntero(m.data(), bu::BU_LEGAME_M, riferimento);
        pds::setIntero(m.data(), bu::BU_LEGAME_M_2, 0);
        std::memcpy(pds::posto(m.data(), bu::BU_CHIAVE_COLLEGATA), busta_.data(),
                    bu::BU_CHIAVE_COLLEGATA.lunghezza);
        impostaDecimale(m, bu::BU_ORE_MN, ore);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", m), 0);
    }
    char ore[7], conta[7];
    EXPECT_EQ(fnSommaBusteTipoMN(busta_.data(), ore, conta), 0);
    EXPECT_EQ(dec(ore).testo(2), "7.00");
    EXPECT_EQ(dec(conta), Dec::daIntero(2));
    // 1,000 + 7 hours x 10.00 - 900.
    EXPECT_EQ(base().testo(2), "170.00");
}

TEST_F(Sezione142, BaseMaiNegativaEDetrazioneASTFR) {
    impostaDecimale(busta_, bu::BU_IMPONIBILE_CONTRIBUTI, "2000");
    EXPECT_EQ(base(), Dec{});
    impostaDecimale(busta_, bu::BU_IMPONIBILE_CONTRIBUTI, "900");
    carattere(dipendente_, dp::DIP_CLASSE_ORARIO, '3');
    carattere(dipendente_, dp::DIP_MODO_RIPROPORZIONE, 'S');
    causa(120, '0', "ASTFR ");
    aggiungiVoce(0, {120, '0', "ASTFR ", "-30"});
    giornoPresenze(2, "0", {{1, "8"}});
    // Only the "ASTFR" items come off: no hours nor days for this employee.
    EXPECT_EQ(base().testo(2), "70.00");
}

TEST_F(Sezione142, FerieChiudonoLaGiornataInModo1) {
    std::string r(pr::tracciato.lunghezza, '\0');
    impostaDecimale(r, pr::PR_ORE, "0");
    impostaDecimale(r, pr::PR_ORE_EVENTO, "8", 0);
    pds::setIntero(r.data(), pr::PR_EVENTO, 2, 0);
    impostaDecimale(r, pr::PR_ORE_EVENTO, "4", 1);
    pds::setIntero(r.data(), pr::PR_EVENTO, 1, 1);
    pds::setTesto(r.data(), pr::PR_FESTIVO, "N");
    char lavorate[7], eventi[7];
    for (auto [modo, atteso] :
         {std::pair{ORE_EVENTI_PRESENZE, "8.00"}, {ORE_EVENTI_CALENDARIO, "12.00"}}) {
        Dec{}.salva(lavorate, 7);
        Dec{}.salva(eventi, 7);
        sbSommaOreEventi(-1, r.data(), lavorate, nullptr, eventi, modo, nullptr, 0);
        EXPECT_EQ(dec(eventi).testo(2), atteso) << modo;
    }
}

}  // namespace
}  // namespace kal::filing
