// The movements a base payslip leaves in the holiday and leave ledger: the switch of the ledger,
// the month's accrual rows written once however often the payslip is calculated, the opening
// residue of a ledger year split by year of accrual (a ledger year starting in July), the
// takings charged to the current year or to the earlier residue by absence class, and whether
// the month counts as a full month of accrual.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace fp = pds::feper;
namespace tc = pds::tabco;
namespace rcb = pds::riga_causale_busta;

constexpr int DIPENDENTE = 12;
constexpr const char* LIBRO = "/usr/pag/0001/feper";

// A ledger row as the tests read it back.
struct Movimento {
    char tipo;
    int anno, mese, numero;
    char codice, sotto, segno;
    std::string quantita;
    int causale;
};

std::string riga(char tipo, int anno, int mese, char codice, char sotto, char segno,
                 const char* quantita, int causale = 0, char unita = 'G') {
    std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
    pds::recordVuoto(fp::tracciato, r.data());
    pds::setLettera(r.data(), fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r.data(), fp::FP_ANNO, anno);
    pds::setIntero(r.data(), fp::FP_MESE, mese);
    pds::setIntero(r.data(), fp::FP_DIPENDENTE, DIPENDENTE);
    pds::setLettera(r.data(), fp::FP_CODICE_MOVIMENTO, codice);
    pds::setLettera(r.data(), fp::FP_SOTTOCODICE, sotto);
    pds::setLettera(r.data(), fp::FP_ORIGINE, 'A');
    pds::setIntero(r.data(), fp::FP_CAUSALE, causale);
    pds::setLettera(r.data(), fp::FP_SEGNO, segno);
    pds::setDec(r.data(), fp::FP_QUANTITA, testing::dec(quantita));
    pds::setLettera(r.data(), fp::FP_UNITA, unita);
    return r;
}

class MovimentiFerie : public ::testing::Test {
  protected:
    void SetUp() override {
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("feper", LIBRO);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setTesto(c, tc::TC_TIPO, "1");
        pds::setTesto(c, tc::TC_CONTRATTO, "07");
        pds::setTesto(c, tc::TC_LIVELLO, "A");
        pds::setDec(c.data(), tc::TC_ORE_GIORNALIERE, testing::dec("8"));
        pds::setLettera(c.data(), tc::TC_MATURAZIONE_FERIE, 'M');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);

        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, di::DIP_CONTRATTO, "07");
        pds::setTesto(a, di::DIP_LIVELLO, "A");
        pds::setLettera(a, di::DIP_PERMESSI_IN_ORE, 'G');
        pds::setLettera(a, di::DIP_UNITA_EX_FESTIVITA, 'H');
        pds::setDec(a, di::DIP_ORE_GIORNALIERE, testing::dec("8"));
        // 26 days of holidays, 104 hours of leave and 32 hours of suppressed holidays a year.
        char* b = ctx_.busta();
        pds::setDec(b, bu::BU_RATEO_ANNUO_FERIE, testing::dec("26"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_FERIE, testing::dec("2.16667"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_ANNUO_PERMESSI, testing::dec("104"));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_RATEO_MENSILE_PERMESSI, testing::dec("8.66667"));
        pds::setDec(b, bu::BU_RATEO_ANNUO_ALTRI, testing::dec("32"));
        pds::setDec(b, bu::BU_RATEO_MENSILE_ALTRI, testing::dec("2.66667"));
    }
    void TearDown() override {
        env::impostaCartellaCorrente("");
        ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
    }

    void mese(int anno, int m) {
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, m);
    }
    void libro(const std::vector<std::string>& righe) {
        for (const std::string& r : righe)
            ASSERT_EQ(testing::aggiungiRecord(LIBRO, r), 0);
    }
    // An absence row of the grid: class, quantity in the row's unit.
    void assenza(int n, int codice, char classe, const char* quantita, char unita) {
        prova::riga(ctx_.get(), n, 'C', codice);
        char* r = ctx_->righeCausali[n];
        pds::setLettera(r, rcb::RCB_CLASSE_ASSENZA, classe);
        pds::setLettera(r, rcb::RCB_UNITA, unita);
        pds::setDec(r, rcb::RCB_ORE, testing::dec(quantita));
    }
    std::vector<Movimento> movimenti() {
        std::vector<Movimento> esito;
        isam::ArchivioAperto f(LIBRO, 'r', 'm');
        EXPECT_TRUE(static_cast<bool>(f));
        EXPECT_EQ(f.selezionaChiave(fp::CHIAVE_LIBRO_PERIODO), 0);
        std::string r(static_cast<std::size_t>(fp::tracciato.lunghezza), '\0');
        for (int rc = f.leggiPrimo(r); rc == 0; rc = f.leggiSuccessivo(r))
            esito.push_back(
                {pds::lettera(r.data(), fp::FP_FAMIGLIA), pds::intero(r.data(), fp::FP_ANNO),
                 pds::intero(r.data(), fp::FP_MESE), pds::intero(r.data(), fp::FP_NUMERO),
                 pds::lettera(r.data(), fp::FP_CODICE_MOVIMENTO),
                 pds::lettera(r.data(), fp::FP_SOTTOCODICE), pds::lettera(r.data(), fp::FP_SEGNO),
                 pds::dec(r.data(), fp::FP_QUANTITA).testo(5),
                 pds::intero(r.data(), fp::FP_CAUSALE)});
        return esito;
    }
    std::vector<Movimento> movimenti(char tipo, char codice) {
        std::vector<Movimento> esito;
        for (const Movimento& m : movimenti())
            if (m.tipo == tipo && m.codice == codice) esito.push_back(m);
        return esito;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(MovimentiFerie, IlLibroValeDal2011OPrimaConLImpostazione) {
    struct Caso {
        int anno;
        const char* impostazione;
        int atteso;
    } casi[] = {
        {2010, nullptr, 0}, {2010, "#SI", 1}, {2010, "SI", 0}, {2011, nullptr, 1}, {2024, "NO", 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.anno << " " << (c.impostazione ? c.impostazione : "-"));
        if (c.impostazione != nullptr)
            ::setenv("NEW_FERIE_PERMESSI_ALTRI", c.impostazione, 1);
        else
            ::unsetenv("NEW_FERIE_PERMESSI_ALTRI");
        EXPECT_EQ(fnNuovaGestioneFeriePermessi(c.anno), c.atteso);
        mese(c.anno, 3);
        EXPECT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
        EXPECT_EQ(movimenti(' ', '5').size() + movimenti('F', '5').size(),
                  static_cast<std::size_t>(c.atteso));
        ASSERT_EQ(fnCancellaMovimentiFeper(ctx_->recordDitta, ctx_.busta(), 'F', '5', -1), 0);
    }
}

// March: the month's accrual of each kind, once however often the payslip is calculated, and no
// accrual for a hiring on the 18th of a 30-day month.
TEST_F(MovimentiFerie, LAccantonamentoDelMeseEUnaRigaSolaPerTipo) {
    for (int volta = 0; volta < 2; ++volta)
        ASSERT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
    const std::vector<Movimento> tutti = movimenti();
    ASSERT_EQ(tutti.size(), 3u);
    const std::pair<char, const char*> attesi[] = {
        {'A', "2.66667"}, {'F', "2.16667"}, {'P', "8.66667"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(attesi[i].first);
        EXPECT_EQ(tutti[i].tipo, attesi[i].first);
        EXPECT_EQ(tutti[i].codice, '5');
        EXPECT_EQ(tutti[i].segno, '+');
        EXPECT_EQ(tutti[i].quantita, attesi[i].second);
    }

    // The reduction of the month is a movement of its own, rewritten with the accrual.
    pds::setDec(ctx_.busta(), bu::BU_RIDUZIONE_MATURAZIONE_FERIE, testing::dec("0.5"));
    ASSERT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
    ASSERT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
    const std::vector<Movimento> riduzioni = movimenti('F', '6');
    ASSERT_EQ(riduzioni.size(), 1u);
    EXPECT_EQ(riduzioni[0].segno, '-');
    EXPECT_EQ(riduzioni[0].quantita, "0.50000");
    EXPECT_EQ(movimenti('F', '5').size(), 1u);

    mese(2024, 4);
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2024, 4, 18));
    ASSERT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
    for (const Movimento& m : movimenti())
        EXPECT_EQ(m.mese, 3);
}

TEST_F(MovimentiFerie, MesePienoDiMaturazione) {
    struct Caso {
        const char* nome;
        int assunzione, cessazione;  // day of April 2024, 0 none
        int atteso;
    } casi[] = {{"mese intero", 0, 0, 1},    {"assunto il 16", 16, 0, 1},
                {"assunto il 18", 18, 0, 0}, {"cessato il 14", 0, 14, 0},
                {"cessato il 15", 0, 15, 1}, {"assunto il 2, cessato il 10", 2, 10, 0}};
    mese(2024, 4);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE,
                     c.assunzione != 0 ? core::numeroGiorno(2024, 4, c.assunzione) : 0);
        pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE,
                     c.cessazione != 0 ? core::numeroGiorno(2024, 4, c.cessazione) : 0);
        int pieno = -1;
        EXPECT_EQ(fnMesePienoMaturazione(ctx_.get(), &pieno, 0, 'F'), c.atteso);
        EXPECT_EQ(pieno, c.atteso);
    }
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, 0);
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 20));
    int pieno = -1;
    EXPECT_EQ(fnMesePienoMaturazione(ctx_.get(), &pieno, 0, 'F'), 0);
}

// Holidays taken against 3 days of the current year and 2 of earlier years: 6 days of class "1"
// go 3 to the current year, 2 to the earlier residue and the last one to the current year again,
// which gathers into the item's row; leave of class "2" comes off the earlier residue.
TEST_F(MovimentiFerie, LeAssenzeGoduteSiRipartisconoTraAnnoCorrenteEPrecedenti) {
    libro({riga('F', 2024, 1, '1', ' ', '+', "2"), riga('F', 2024, 1, '5', ' ', '+', "3"),
           riga('P', 2024, 1, '1', ' ', '+', "10", 0, 'H')});
    assenza(0, 301, '1', "6", 'G');
    assenza(1, 305, '2', "4", 'H');
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_EQ(fnScaricaAssenzeGoduteFeper(ctx_.get(), ctx_.busta(), ctx_->recordDitta,
                                              ctx_->anagraficaDipendente, 0),
                  0);
        ASSERT_EQ(fnScaricaAssenzeGoduteFeper(ctx_.get(), ctx_.busta(), ctx_->recordDitta,
                                              ctx_->anagraficaDipendente, 1),
                  0);
    }
    const std::vector<Movimento> ferie = movimenti('F', '8');
    ASSERT_EQ(ferie.size(), 2u);
    EXPECT_EQ(ferie[0].sotto, 'C');
    EXPECT_EQ(ferie[0].quantita, "4.00000");
    EXPECT_EQ(ferie[1].sotto, 'P');
    EXPECT_EQ(ferie[1].quantita, "2.00000");
    for (const Movimento& m : ferie) {
        EXPECT_EQ(m.causale, 301);
        EXPECT_EQ(m.segno, '-');
    }
    const std::vector<Movimento> permessi = movimenti('P', '8');
    ASSERT_EQ(permessi.size(), 1u);
    EXPECT_EQ(permessi[0].sotto, 'P');
    EXPECT_EQ(permessi[0].quantita, "4.00000");
}

// A ledger year from July to June: June 2024 still belongs to the year begun in July 2023; the
// opening residue of July 2024 splits the balance into the days accrued in 2024 and what is left
// of 2023 after the takings.
TEST_F(MovimentiFerie, AnnoDelLibroCheIniziaALuglio) {
    pds::setIntero(ctx_->recordDitta, dt::DT_INIZIO_FERIE, 7);
    std::vector<std::string> righe = {riga('F', 2023, 7, '1', ' ', '+', "0")};
    for (int m = 7; m <= 18; ++m)
        righe.push_back(riga('F', 2023 + (m - 1) / 12, (m - 1) % 12 + 1, '5', ' ', '+', "2.5"));
    righe.push_back(riga('F', 2023, 12, '8', 'C', '-', "8", 301));
    libro(righe);

    {
        std::optional<isam::ArchivioAperto> f;
        ASSERT_TRUE(fnApriLibroFeper(f));
        int mi = 0, mf = 0, ai = 0, af = 0;
        fnPeriodoAnnoFeper(*f, ctx_->recordDitta, &mi, &mf, &ai, &af, 'F', 2024, 6, DIPENDENTE);
        EXPECT_EQ(ai, 2023);
        EXPECT_EQ(mi, 7);
        EXPECT_EQ(af, 2024);
        EXPECT_EQ(mf, 6);
    }

    mese(2024, 7);
    for (int volta = 0; volta < 2; ++volta)
        ASSERT_EQ(sbMaturazioneFeriePermessiFeper(ctx_.get()), 0);
    std::vector<Movimento> aperture;
    for (const Movimento& m : movimenti('F', '1'))
        if (m.anno == 2024) aperture.push_back(m);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].mese, 7);
    EXPECT_EQ(aperture[0].segno, '+');
    EXPECT_EQ(aperture[0].quantita, "22.00000");

    std::optional<isam::ArchivioAperto> f;
    ASSERT_TRUE(fnApriLibroFeper(f));
    char copia[256];
    ASSERT_EQ(fnEsisteRigaResiduoFeper(*f, 'F', 2024, DIPENDENTE, 7, copia), 1);
    EXPECT_EQ(pds::intero(copia, fp::FP_ANNO_MATURAZIONE, 0), 2024);
    EXPECT_EQ(pds::dec(copia, fp::FP_RESIDUO, 0).testo(2), "15.00");
    EXPECT_EQ(pds::intero(copia, fp::FP_ANNO_MATURAZIONE, 1), 2023);
    EXPECT_EQ(pds::dec(copia, fp::FP_RESIDUO, 1).testo(2), "7.00");
    EXPECT_EQ(pds::testo(copia, fp::FP_NOME_MESE), "Luglio   ");
    EXPECT_EQ(pds::dec(copia, fp::FP_QUANTITA_ALTRA_UNITA).testo(2), "176.00");

    // The new ledger year's accrual follows the opening residue.
    EXPECT_EQ(movimenti('F', '5').size(), 13u);
}

}  // namespace
}  // namespace kal::payslip
