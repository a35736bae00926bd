// The No Tax Family deduction of 2006 with the figures of art. 12 of the income-tax code then in
// force: 3,200 euro for the spouse, 2,900 for each child (3,450 under three, 3,700 disabled),
// 3,200 for the first child in the place of a missing spouse, 2,900 for any other dependant, times
// (78,000 + deduction - income) / 78,000. The worker of the fixture has a dependent spouse and
// one child at 50 % all year, and an income of 25,000: deduction 3,200 + 1,450 = 4,650,
// coefficient 57,650 / 78,000 = 0.73910, so 2,365.12 + 1,071.70 = 3,436.82 for the year.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/notax_family.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/ricalcolo_notax.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/detra.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/familiari_no_tax.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
using testing::giorno;
namespace ab = pds::abuste;
namespace bl = pds::busta_lavoro;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace dr = pds::detra;
namespace dz = pds::detraz;
namespace fa = pds::familiari_carico;
namespace nu = pds::numerica;
namespace rf = pds::ricalcolo_notax_family;

constexpr const char* DIP = "/usr/pag/0001/dip";

// The 2006 table of the deduction.
void tabella2006(char* t) {
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_SOGLIA, dec("78000"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_CONIUGE, dec("3200"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_FIGLIO, dec("2900"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_FIGLIO_MINORE, dec("3450"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_FIGLIO_HANDICAP, dec("3700"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_FIGLIO_CONIUGE, dec("3200"));
    pds::setDec(t, dz::DZ_NOTAX_FAMILY_ALTRI, dec("2900"));
}

// The dependants buffer of 2006 with member 0 dependent ('X') from month `da` to `a` (1-12) at
// `percentuale`, the other months blank.
std::vector<char> familiari(int da, int a, const char* percentuale) {
    std::vector<char> f(static_cast<std::size_t>(fa::tracciato.lunghezza), ' ');
    pds::setIntero(f.data(), fa::FA_ANNO, 2006);
    pds::setIntero(f.data(), fa::FA_NUMERO_MESI_CONIUGE, 0);
    pds::setIntero(f.data(), fa::FA_NUMERO_MESI_FIGLIO_CONIUGE, 0);
    for (int i = 0; i < fa::FAMILIARI; ++i) {
        pds::setData(f.data(), fa::FA_DATA_NASCITA, 0, i);
        pds::setData(f.data(), fa::FA_DATA_FINE, 0, i);
        for (int m = 0; m < 12; ++m)
            pds::setDec(f.data(), fa::FA_PERCENTUALE, Dec{}, i * 12 + m);
    }
    for (int m = da - 1; m < a; ++m) {
        pds::setLettera(f.data(), fa::FA_MESI_FAMILIARE, 'X', m);
        pds::setDec(f.data(), fa::FA_PERCENTUALE, dec(percentuale), m);
    }
    return f;
}

// A child's or other dependant's yearly amount by the month rule: the same code and share all
// year take the yearly amount at the share once; otherwise each month takes a twelfth, rounded
// (2,900 / 12 = 241.67; 3,450 / 12 = 287.50; at 50 %, 120.83).
TEST(DeduzioneFigliAltri, MesiUgualiEMesiDiversi) {
    struct Caso {
        const char* descrizione;
        char parentela;
        int da, a;
        const char* percentuale;
        char disabile;
        int inizioPeriodo,
            finePeriodo;  // the period of the higher amount (a child under three), or 0
        const char* figliF;
        const char* figliM;
        const char* figliH;
        const char* altri;
    } casi[] = {
        {"figlio tutto l'anno", 'F', 1, 12, "100", ' ', 0, 0, "2900", "0", "0", "0"},
        {"figlio al 50 %", 'F', 1, 12, "50", ' ', 0, 0, "1450", "0", "0", "0"},
        {"figlio da gennaio a giugno: 6 x 241.67", 'F', 1, 6, "100", ' ', 0, 0, "1450.02", "0", "0",
         "0"},
        {"figlio disabile", 'F', 1, 12, "100", 'S', 0, 0, "0", "0", "3700", "0"},
        {"altro familiare", 'A', 1, 12, "100", ' ', 0, 0, "0", "0", "0", "2900"},
        {"minore di tre anni tutto l'anno", 'F', 1, 12, "100", ' ', giorno(2005, 6, 15),
         giorno(2008, 6, 14), "0", "3450", "0", "0"},
        {"nato ad aprile: 9 x 287.50", 'F', 4, 12, "100", ' ', giorno(2006, 4, 10),
         giorno(2009, 4, 9), "0", "2587.50", "0", "0"},
        {"tre anni ad agosto: 8 x 287.50 + 4 x 241.67", 'F', 1, 12, "100", ' ', giorno(2003, 8, 31),
         giorno(2006, 8, 30), "966.68", "2300", "0", "0"},
    };
    valoriModulo().flagValuta = 1;  // amounts in euro, rounded to the cent
    prova::Contesto ctx;
    char tabella[2048] = {};
    tabella2006(tabella);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        char anagrafica[2048] = {};
        pds::setLettera(anagrafica, di::DIP_PARENTELA_FAMILIARI, c.parentela, 0);
        std::vector<char> f = familiari(c.da, c.a, c.percentuale);
        pds::setLettera(f.data(), fa::FA_FLAG, c.disabile, 0);
        if (c.inizioPeriodo != 0) {
            pds::setLettera(f.data(), fa::FA_FLAG_DATA_FINE, 'S', 0);
            pds::setData(f.data(), fa::FA_DATA_NASCITA, c.inizioPeriodo, 0);
            pds::setData(f.data(), fa::FA_DATA_FINE, c.finePeriodo, 0);
        }
        labor::sbCodiciMeseFamiliari(anagrafica, f.data());
        char figliF[7], figliM[7], figliH[7], altri[7], ulteriore[7];
        sbDeduzioneFigliAltri(ctx.get(), anagrafica, f.data(), tabella, figliF, figliM, figliH,
                              altri, ulteriore);
        EXPECT_EQ(Dec::carica(figliF, 7), dec(c.figliF));
        EXPECT_EQ(Dec::carica(figliM, 7), dec(c.figliM));
        EXPECT_EQ(Dec::carica(figliH, 7), dec(c.figliH));
        EXPECT_EQ(Dec::carica(altri, 7), dec(c.altri));
        EXPECT_TRUE(Dec::carica(ulteriore, 7).zero());
    }
}

TEST(DeduzioneFigliAltri, ConfrontoDeiMesiEDellePercentuali) {
    std::vector<char> f = familiari(1, 12, "50");
    EXPECT_EQ(labor::fnMesiUguali(f.data(), 0), 1);
    EXPECT_EQ(labor::fnPercentualiUguali(f.data(), 0), 1);
    pds::setDec(f.data(), fa::FA_PERCENTUALE, dec("100"), 11);
    EXPECT_EQ(labor::fnPercentualiUguali(f.data(), 0), 0);
    pds::setLettera(f.data(), fa::FA_MESI_FAMILIARE, ' ', 11);
    EXPECT_EQ(labor::fnMesiUguali(f.data(), 0), 0);
    char tabella[2048] = {}, importo[7];
    tabella2006(tabella);
    EXPECT_EQ(fnImportoMeseFamiliare(f.data(), tabella, 0, 11, importo), ' ');
    EXPECT_TRUE(Dec::carica(importo, 7).zero());
    EXPECT_EQ(fnImportoMeseFamiliare(f.data(), tabella, 0, -1, importo), 'X');
}

TEST(ProporzionaDeduzioneNoTax, CoefficienteSuiTreInsiemi) {
    struct Caso {
        const char* coefficiente;
        const char* percentuale;
        const char* coniuge;
        const char* figli;
        const char* totale;
    } casi[] = {
        {"0.5", "50", "1600", "725", "2325"},    // halves every share and the total
        {"1.2", "100", "3200", "1450", "4650"},  // from 1 up nothing is scaled
        {"0.73910", "73.91", "2365.12", "1071.70", "3436.82"},
        {"0.12345", "12.34", "395.04", "179", "574.04"},  // 12.345 cut, not rounded
        {"0", "0", "0", "0", "0"},
        {"-0.2", "0", "0", "0", "0"},
    };
    valoriModulo().flagValuta = 1;
    prova::Contesto ctx;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.coefficiente);
        char* busta = ctx.busta();
        pds::setDec(busta, bl::BL_NTF_PERCENTUALE, dec("99"));
        pds::setDec(busta, bl::BL_NTF_CONIUGE, dec("3200"));
        pds::setDec(busta, bl::BL_NTF_FIGLI_F, dec("1450"));
        pds::setDec(busta, bl::BL_NTF_TOTALE, dec("4650"));
        char coefficiente[7];
        dec(c.coefficiente).salva(coefficiente, 7);
        sbProporzionaDeduzioneNoTax(ctx.get(), busta, coefficiente, 1);
        EXPECT_EQ(pds::dec(busta, bl::BL_NTF_PERCENTUALE), dec(c.percentuale));
        EXPECT_EQ(pds::dec(busta, bl::BL_NTF_CONIUGE), dec(c.coniuge));
        EXPECT_EQ(pds::dec(busta, bl::BL_NTF_FIGLI_F), dec(c.figli));
        EXPECT_EQ(pds::dec(busta, bl::BL_NTF_TOTALE), dec(c.totale));
    }
    // The year-end set scales its total only; a coefficient not positive leaves its shares.
    char* nc = ctx->datiNuovoConguaglio;
    pds::setDec(nc, ab::AB_NC_NTF_CONGUAGLIO_CONIUGE, dec("3200"));
    pds::setDec(nc, ab::AB_NC_NTF_CONGUAGLIO_TOTALE, dec("4650"));
    char meta[7], zero[7];
    dec("0.5").salva(meta, 7);
    Dec{}.salva(zero, 7);
    sbProporzionaDeduzioneNoTax(ctx.get(), nc, meta, 2);
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_NTF_CONGUAGLIO_TOTALE), dec("2325"));
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_NTF_CONGUAGLIO_CONIUGE), dec("3200"));
    sbProporzionaDeduzioneNoTax(ctx.get(), nc, zero, 2);
    EXPECT_TRUE(pds::dec(nc, ab::AB_NC_NTF_CONGUAGLIO_TOTALE).zero());
    EXPECT_EQ(pds::dec(nc, ab::AB_NC_NTF_CONGUAGLIO_CONIUGE), dec("3200"));
}

TEST(RegoleDeduzioniAnte2007, AnnoConguaglioEOpzione) {
    struct Caso {
        const char* descrizione;
        int anno, mese, meseConguaglio;
        char conguaglio, opzione, opzioneDitta;
        int tipoConguaglio;
        int atteso;
    } casi[] = {
        {"busta di marzo 2006", 2006, 3, 12, ' ', ' ', ' ', 0, 1},
        {"busta di marzo 2007", 2007, 3, 12, ' ', ' ', ' ', 0, 0},
        {"conguaglio di dicembre 2006", 2006, 12, 12, 'C', ' ', ' ', 1, 0},
        {"opzione 1 con le vecchie regole della ditta", 2006, 12, 12, 'C', '1', 'S', 1, 1},
        {"opzione 1 senza le vecchie regole", 2006, 12, 12, 'C', '1', ' ', 1, 0},
        {"gennaio 2007 sul 2006", 2007, 1, 1, 'C', ' ', ' ', 1, 1},
        {"gennaio 2008 sul 2007", 2008, 1, 1, 'C', ' ', ' ', 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        prova::Contesto ctx;
        char* b = ctx.busta();
        pds::setIntero(b, bu::BU_ANNO, c.anno);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, c.anno);
        pds::setIntero(b, bu::BU_MESE, c.mese);
        pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, c.conguaglio);
        pds::setLettera(b, bu::BU_LETTERA_CONGUAGLIO_2, c.opzione);
        pds::setIntero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        pds::setLettera(ctx->recordDitta, pds::ditte::DT_CONGUAGLIO_AGGIUNTIVE, c.opzioneDitta);
        ctx->tipoConguaglio = c.tipoConguaglio;
        EXPECT_EQ(fnRegoleDeduzioniAnte2007(ctx.get(), b, ctx->recordDitta), c.atteso);
    }
}

// Employee 12 of company 0001 in 2006: master, numeric sheet, dependants and the table.
class NoTaxFamily : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        radice_.cartellaDati("/usr/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("detraz", "/usr/base/detraz");
        for (const char* a : {"dip", "detra", "buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        prova::scriviDefinizioni({prova::definizione(40, "FNOTAX", '-')});
        pds::Record t(dz::tracciato);
        t.setTesto(dz::DZ_TIPO, "I");
        t.setIntero(dz::DZ_ANNO, 2006);
        tabella2006(t.dati());
        ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);

        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2006);
        pds::setIntero(b, bu::BU_ANNO_FISCALE, 2006);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("1800"));

        // Spouse all year, one child at 50 %, an income of 25,000 in the master.
        pds::Record a(di::tracciato);
        a.setTesto(di::DIP_TIPO, "A");
        a.setIntero(di::DIP_NUMERO, 12);
        a.setIntero(di::DIP_ANNO, 2006);
        a.setTesto(di::DIP_COGNOME, "VERDI");
        pds::setLettera(a.dati(), di::DIP_DETRAZIONI_FAMILIARI, 'S');
        pds::setLettera(a.dati(), di::DIP_CONIUGE_A_CARICO, 'S');
        pds::setIntero(a.dati(), di::DIP_ANNO_FAMILIARI, 2006);
        pds::setLettera(a.dati(), di::DIP_PARENTELA_FAMILIARI, 'F', 0);
        pds::setDec(a.dati(), di::DIP_REDDITO_PRESUNTO, dec("25000"));
        anagrafica_ = a.immagine();
        ASSERT_EQ(testing::aggiungiRecord(DIP, anagrafica_), 0);
        std::memcpy(ctx_->anagraficaDipendente, anagrafica_.data(), anagrafica_.size());
        numerica(Dec{}, Dec{});

        pds::Record d(dr::tracciato);
        d.setTesto(dr::DR_TIPO, "A");
        d.setIntero(dr::DR_DIPENDENTE, 12);
        d.setIntero(dr::DR_ANNO, 2006);
        for (int m = 0; m < 12; ++m) {
            pds::setLettera(d.dati(), dr::DR_MESI_CONIUGE, 'S', m);
            pds::setLettera(d.dati(), dr::DR_MESI_FAMILIARE, 'X', m);
            pds::setDec(d.dati(), dr::DR_PERCENTUALE, dec("50"), m);
        }
        pds::setIntero(d.dati(), dr::DR_NUMERO_MESI_CONIUGE, 12);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/detra", d.immagine()), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The numeric sheet of 2006 with the deduction already taken and the year's total.
    void numerica(Dec presa, Dec totale) {
        pds::Record n(nu::tracciato);
        n.setTesto(nu::NU_TIPO, "N");
        n.setIntero(nu::NU_NUMERO, 12);
        n.setIntero(nu::NU_ANNO, 2006);
        pds::setDec(n.dati(), di::DIP_N_NOTAX_FAMILY, presa);
        pds::setDec(n.dati(), nu::NU_NOTAX_FAMILY_TOTALE, totale);
        if (!totale.zero()) pds::setDec(n.dati(), nu::NU_NOTAX_FAMILY_PERCENTUALE, dec("73.91"));
        if (numericaScritta_) {
            testing::creaArchivio("dip", DIP);
            ASSERT_EQ(testing::aggiungiRecord(DIP, anagrafica_), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord(DIP, n.immagine()), 0);
        numericaScritta_ = true;
    }
    // A stored payslip of 2006 with its FNOTAX item (code 40) of `importo`.
    void bustaMemorizzata(int mese, int numero, const char* importo, bool riportata) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2006);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        if (riportata) b.setTesto(bu::BU_AGGIORNA_SCHEDA, "S");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        namespace cb = pds::cbuste;
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2006);
        c.setIntero(cb::CB_DIPENDENTE, 12);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        c.setIntero(cb::CB_NUMERO, numero);
        pds::setIntero(c.dati(), cb::CB_CODICE, 40, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, -dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }
    Dec nc(const pds::Campo& c) { return pds::dec(ctx_->datiNuovoConguaglio, c); }
    int rigaFNOTAX() {
        for (int n = 0; n < 40 && codiceRiga(ctx_.get(), n) > 0; ++n)
            if (pds::inizia(ctx_->righeCausali[n], prova::rcb::RCB_PERSONALIZZAZIONE, "FNOTAX"))
                return n;
        return -1;
    }
    Dec importoRiga() {
        const int n = rigaFNOTAX();
        return n < 0 ? Dec{} : pds::dec(ctx_->righeCausali[n], prova::rcb::RCB_IMPORTO);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::string anagrafica_;
    bool numericaScritta_ = false;
};

TEST_F(NoTaxFamily, DeduzioneDellAnnoConIlCoefficienteDelReddito) {
    ASSERT_EQ(sbCaricaDeduzioneNoTaxFamily(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(nc(ab::AB_NC_NOTAX_FAMILY_PERCENTUALE), dec("73.91"));
    EXPECT_EQ(nc(ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE), dec("2365.12"));
    EXPECT_EQ(nc(ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE), dec("1071.70"));
    EXPECT_EQ(nc(ab::AB_NC_NOTAX_FAMILY_TOTALE), dec("3436.82"));

    // Figures the numeric sheet already holds stand as they are.
    numerica(Dec{}, dec("3000"));
    ASSERT_EQ(sbCaricaDeduzioneNoTaxFamily(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(nc(ab::AB_NC_NOTAX_FAMILY_TOTALE), dec("3000"));
    EXPECT_TRUE(nc(ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE).zero());
}

// A termination at the end of June counts January to June: the spouse 6 x 266.67 = 1,600.02,
// the child 6 x 120.83 = 724.98. A termination of an earlier year clears the year-end set.
TEST_F(NoTaxFamily, CessazioneDiGiugno) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_MESE, 6);
    pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
    pds::setData(b, bu::BU_DATA_CESSAZIONE, giorno(2006, 6, 30));
    ASSERT_EQ(sbDeduzioneFamiliariNoTax(ctx_.get(), ctx_->anagraficaDipendente, 0), 0);
    EXPECT_EQ(nc(ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE), dec("1600.02"));
    EXPECT_EQ(nc(ab::AB_NC_DETRAZIONE_FIGLI_SPETTANTE), dec("724.98"));
    EXPECT_EQ(nc(ab::AB_NC_NOTAX_FAMILY_TOTALE), dec("2325"));

    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_NTF_CONGUAGLIO_TOTALE, dec("100"));
    pds::setData(b, bu::BU_DATA_CESSAZIONE, giorno(2005, 12, 31));
    EXPECT_EQ(sbDeduzioneFamiliariNoTax(ctx_.get(), ctx_->anagraficaDipendente, 2), 1);
    EXPECT_TRUE(nc(ab::AB_NC_NTF_CONGUAGLIO_TOTALE).zero());

    // Without family deductions nothing is computed.
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_DETRAZIONI_FAMILIARI, 'N');
    EXPECT_EQ(sbDeduzioneFamiliariNoTax(ctx_.get(), ctx_->anagraficaDipendente, 0), 1);
}

// The FNOTAX row of the month: what the year has left over the months still to pay. In January
// 3,436.82 / 12 = 286.40; in March, with January and February taken (572.80 on the sheet, or
// February's payslip not yet carried), (3,436.82 - 572.80) / 10 = 286.40 again. The row is a '-'
// item that lowers the taxable amount 1,800.00 to 1,513.60.
TEST_F(NoTaxFamily, CausaleFNOTAXDelMese) {
    struct Caso {
        const char* descrizione;
        int mese;
        const char* presaNumerica;
        bool febbraioDaRiportare;  // February's payslip is stored and not carried
        bool febbraioRiportato;    // February's payslip is stored and carried
        const char* deduzione;
    } casi[] = {
        {"gennaio", 1, "0", false, false, "286.40"},
        {"marzo, due mesi sulla scheda", 3, "572.80", false, false, "286.40"},
        {"marzo, febbraio non riportato", 3, "286.40", true, false, "286.40"},
        // A carried payslip counts through the sheet only, not a second time.
        {"marzo, febbraio riportato", 3, "572.80", false, true, "286.40"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        for (int n = 0; n < 40; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        for (const char* a : {"buste", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("1800"));
        pds::setLettera(ctx_.busta(), bu::BU_MODO_FNOTAX, ' ');
        pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_NOTAX_FAMILY_TOTALE, Dec{});
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        numerica(dec(c.presaNumerica), Dec{});
        if (c.febbraioDaRiportare || c.febbraioRiportato)
            bustaMemorizzata(2, 0, "286.40", c.febbraioRiportato);
        ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(importoRiga(), -dec(c.deduzione));
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1800") - dec(c.deduzione));
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MODO_FNOTAX), 'S');
    }
}

TEST_F(NoTaxFamily, CausaleFNOTAXRigheEStati) {
    // The main payslip of the month took the month's part: the second one takes nothing.
    bustaMemorizzata(3, 0, "286.40", false);
    numerica(dec("572.80"), Dec{});
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(rigaFNOTAX(), -1);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1800"));

    // A manual state keeps the amount typed on the row; never more than the taxable amount.
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
    prova::riga(ctx_.get(), 0, 'C', 40, "FNOTAX");
    pds::setLettera(ctx_->righeCausali[0], prova::rcb::RCB_SEGNO, '-');
    pds::setDec(ctx_->righeCausali[0], prova::rcb::RCB_IMPORTO, dec("-150"));
    pds::setLettera(ctx_.busta(), bu::BU_MODO_FNOTAX, 'M');
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(importoRiga(), dec("-150"));
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1650"));

    // A taxable amount below the month's part caps the deduction at it.
    pds::setLettera(ctx_.busta(), bu::BU_MODO_FNOTAX, 'S');
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("200"));
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(importoRiga(), dec("-200"));
    EXPECT_TRUE(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF).zero());

    // No taxable amount: the row goes.
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(rigaFNOTAX(), -1);

    // A payslip typed by hand gives its row's amount back to the taxable amount.
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'N');
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("1800"));
    prova::riga(ctx_.get(), 0, 'C', 40, "FNOTAX");
    pds::setLettera(ctx_->righeCausali[0], prova::rcb::RCB_SEGNO, '-');
    pds::setDec(ctx_->righeCausali[0], prova::rcb::RCB_IMPORTO, dec("-100"));
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1700"));
    EXPECT_EQ(importoRiga(), dec("-100"));

    // Up to 2004 there is no such deduction.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2004);
    pds::setLettera(ctx_.busta(), bu::BU_MODO_FNOTAX, ' ');
    ASSERT_EQ(sbCausaleFNOTAX(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MODO_FNOTAX), 'N');
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1700"));
}

// The host's window: the payslip's own set, the income and the coefficient.
TEST_F(NoTaxFamily, DatiDellaFinestraDiRicalcolo) {
    pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, dec("25000"));
    ASSERT_EQ(sbCalcolaDeduzioneNoTaxFamily(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
    const char* blocco = ctx_->ricalcoloNoTax.blocco;
    const std::pair<const pds::Campo*, const char*> attesi[] = {
        {&rf::RF_SOGLIA, "78000"},
        {&rf::RF_CONIUGE, "3200"},
        {&rf::RF_FIGLI_F, "1450"},
        {&rf::RF_FIGLI_M, "0"},
        {&rf::RF_REDDITO, "25000"},
        {&rf::RF_NUMERATORE, "57650"},
        {&rf::RF_CENTO, "100"},
        {&rf::RF_PERCENTUALE, "73.91"},
        {&rf::RF_TOTALE_PRIMA, "4650"},
        {&rf::RF_TOTALE_DOPO, "3436.82"},
        {&rf::RF_REDDITO_ANAGRAFICA, "25000"},
        {&rf::RF_TOTALE_NUMERICA, "0"}};
    for (const auto& [campo, valore] : attesi)
        EXPECT_EQ(pds::dec(blocco, *campo), dec(valore)) << campo->nome;
    EXPECT_EQ(pds::dec(ctx_.busta(), bl::BL_NTF_TOTALE), dec("3436.82"));
    EXPECT_EQ(pds::dec(ctx_.busta(), bl::BL_NTF_CONIUGE), dec("2365.12"));

    // Asked to recompute the income: the year's projection, here March's taxable 1,800.00 over
    // the ten months still to pay, 18,000.00; coefficient (78,000 + 4,650 - 18,000) / 78,000 =
    // 0.82885, deduction 2,652.32 + 1,201.83 = 3,854.15. A seasonal worker keeps the master's.
    struct Caso {
        char stagionale;
        const char* reddito;
        const char* totale;
    } casi[] = {{' ', "18000", "3854.15"}, {'S', "25000", "3436.82"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stagionale);
        pds::setLettera(ctx_->anagraficaDipendente, di::DIP_LAVORATORE_STAGIONALE, c.stagionale);
        pds::Record a(di::tracciato, anagrafica_);
        pds::setLettera(a.dati(), di::DIP_LAVORATORE_STAGIONALE, c.stagionale);
        anagrafica_ = a.immagine();
        numerica(Dec{}, Dec{});
        pds::setDec(ctx_.busta(), bu::BU_REDDITO_NOTAX, Dec{});
        ASSERT_EQ(sbCalcolaDeduzioneNoTaxFamily(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_REDDITO_NOTAX), dec(c.reddito));
        EXPECT_EQ(pds::dec(blocco, rf::RF_REDDITO), dec(c.reddito));
        EXPECT_EQ(pds::dec(blocco, rf::RF_TOTALE_DOPO), dec(c.totale));
    }

    // 2004 has no such deduction.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2004);
    EXPECT_EQ(sbCalcolaDeduzioneNoTaxFamily(ctx_.get(), ctx_->altriDatiBusta, 0), 1);
}

// The December 2006 adjustment: income 25,000 with 500 of deductible charges, coefficient
// (78,000 + 4,650 + 500 - 25,000) / 78,000 = 0.74551, deduction 4,650 x 0.74551 = 3,466.62 off
// the annual taxable income 24,500.00: 21,033.38.
TEST_F(NoTaxFamily, ConguaglioDiFineAnno) {
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_MESE, 12);
    pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
    char* cg = ctx_->datiNuovoConguaglio;
    pds::setDec(cg, ab::AB_NC_REDDITO_COMPLESSIVO, dec("25000"));
    pds::setDec(cg, ab::AB_NC_ONERI_DEDUCIBILI_ANNUI, dec("500"));
    pds::setDec(cg, ab::AB_NC_REDDITO_NETTO_ONERI, dec("24500"));
    pds::setDec(cg, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("24500"));
    EXPECT_EQ(sbConguaglioNoTaxFamily(ctx_.get(), cg), 0);
    EXPECT_EQ(nc(ab::AB_NC_NTF_CONGUAGLIO_SOGLIA), dec("78000"));
    EXPECT_EQ(nc(ab::AB_NC_ONERI_DEDUCIBILI_NOTAX), dec("500"));
    EXPECT_EQ(nc(ab::AB_NC_REDDITO_ABITAZIONE_NOTAX), dec("25000"));
    EXPECT_EQ(nc(ab::AB_NC_NTF_CONGUAGLIO_PERCENTUALE), dec("74.55"));
    EXPECT_EQ(nc(ab::AB_NC_NTF_CONGUAGLIO_CONIUGE), dec("3200"));
    EXPECT_EQ(nc(ab::AB_NC_NTF_CONGUAGLIO_TOTALE), dec("3466.62"));
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_CONGUAGLIO), dec("21033.38"));

    // A small income: the deduction is cut to the income net of the charges and the cap, and the
    // annual taxable income never turns negative.
    pds::setDec(cg, ab::AB_NC_REDDITO_COMPLESSIVO, dec("3000"));
    pds::setDec(cg, ab::AB_NC_REDDITO_NETTO_ONERI, dec("2500"));
    pds::setDec(cg, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("2000"));
    EXPECT_EQ(sbConguaglioNoTaxFamily(ctx_.get(), cg), 0);
    EXPECT_EQ(nc(ab::AB_NC_NTF_CONGUAGLIO_TOTALE), dec("2500"));
    EXPECT_TRUE(nc(ab::AB_NC_IMPONIBILE_CONGUAGLIO).zero());

    // A posted payslip changes nothing and answers the sign of its total.
    pds::setLettera(b, bu::BU_AGGIORNA_SCHEDA, 'S');
    pds::setDec(cg, ab::AB_NC_IMPONIBILE_CONGUAGLIO, dec("2000"));
    EXPECT_EQ(sbConguaglioNoTaxFamily(ctx_.get(), cg), 1);
    EXPECT_EQ(nc(ab::AB_NC_IMPONIBILE_CONGUAGLIO), dec("2000"));
}

// An early-year payslip (February, the company's adjustment month 2) belongs to 2005: the
// deduction is worked on the 2005 table, which the fixture lacks until it is added.
TEST_F(NoTaxFamily, BustaDiFebbraioSullaTabellaDel2005) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 2);
    EXPECT_EQ(sbDeduzioneFamiliariNoTax(ctx_.get(), ctx_->anagraficaDipendente, 0), 1);
    pds::Record t(dz::tracciato);
    t.setTesto(dz::DZ_TIPO, "I");
    t.setIntero(dz::DZ_ANNO, 2005);
    tabella2006(t.dati());  // the same amounts were in force in 2005
    pds::setDec(t.dati(), dz::DZ_NOTAX_FAMILY_CONIUGE, dec("3000"));  // told apart from 2006
    ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", t.immagine()), 0);
    ASSERT_EQ(sbDeduzioneFamiliariNoTax(ctx_.get(), ctx_->anagraficaDipendente, 0), 0);
    EXPECT_EQ(nc(ab::AB_NC_DETRAZIONE_CONIUGE_SPETTANTE), dec("3000"));
    EXPECT_EQ(nc(ab::AB_NC_NOTAX_FAMILY_TOTALE), dec("4450"));
}

// The IRPEF base of a January 2006 payslip takes the FNOTAX row: 1,800.00 less 286.40, in the
// payslip's base and in the working base alike; a 2024 payslip has no such row.
TEST_F(NoTaxFamily, LaBaseIrpefPrendeLaRigaFNOTAX) {
    testing::creaArchivio("tabae", "/usr/pag/base/tabae");
    pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    dec("1800").salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
    sbCalcolaImponibileIRPEF(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_EQ(importoRiga(), dec("-286.40"));
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1513.60"));
    EXPECT_EQ(Dec::carica(ctx_->imposta.imponibileIRPEFCalcolo, 7), dec("1513.60"));

    for (int n = 0; n < 40; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO_FISCALE, 2024);
    pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF, dec("1800"));
    dec("1800").salva(ctx_->imposta.imponibileIRPEFCalcolo, 7);
    sbCalcolaImponibileIRPEF(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_EQ(rigaFNOTAX(), -1);
    EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), dec("1800"));
}

}  // namespace
}  // namespace kal::payslip
