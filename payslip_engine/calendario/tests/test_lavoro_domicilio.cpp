// The home-work payslip: deliveries priced into LADOM rows (gathered or one row each, lire lines
// converted), the lines marked paid by a saved payslip and freed by its deletion, the surcharge
// and severance rows, a full grid, and the absence days of a base payslip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/lavoro_domicilio.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/domi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dm = pds::domi;
namespace f = prova::rcb;
using testing::dec;
using testing::importo;

// SetUp writes this number into the payslip, and the builders below write it into each delivery
// record. The two must agree for a load to find the deliveries of the payslip's employee.
constexpr int DIPENDENTE = 12;
constexpr int LADOM = 700;

// Builds the head record of a delivery, type 'A'. Its number in DO_11 is repeated by linea on the
// type 'B' record, and that is how a test pairs the two. DO_CAUSALE selects the pay item of the
// resulting row, and the work code 'K' is expected back in the row's RCB_FORZATURA.
std::string consegna(int anno, int mese, int numero, int causale, const char* importoConsegna) {
    std::string r(dm::tracciato.lunghezza, '\0');
    pds::recordVuoto(dm::tracciato, r.data());
    pds::setLettera(r.data(), dm::DO_TIPO, 'A');
    pds::setIntero(r.data(), dm::DO_ANNO, anno);
    pds::setIntero(r.data(), dm::DO_MESE, mese);
    pds::setIntero(r.data(), dm::DO_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r.data(), dm::DO_11, numero);
    pds::setIntero(r.data(), dm::DO_CAUSALE, causale);
    pds::setLettera(r.data(), dm::DO_CODICE_LAVORO, 'K');
    pds::setDec(r.data(), dm::DO_IMPORTO_CONSEGNA, dec(importoConsegna));
    return r;
}

// Builds the priced line of a delivery, type 'B'. Anno, mese and numero must repeat those given to
// consegna, or the line belongs to no head record of the test.
std::string linea(int anno, int mese, int numero, const char* prezzo, const char* quantita) {
    std::string r(dm::tracciato.lunghezza, '\0');
    pds::recordVuoto(dm::tracciato, r.data());
    pds::setLettera(r.data(), dm::DO_TIPO, 'B');
    pds::setIntero(r.data(), dm::DO_ANNO, anno);
    pds::setIntero(r.data(), dm::DO_MESE, mese);
    pds::setIntero(r.data(), dm::DO_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r.data(), dm::DO_7, 1);
    pds::setIntero(r.data(), dm::DO_11, numero);
    pds::setDec(r.data(), dm::DO_PREZZO_UNITARIO, dec(prezzo));
    pds::setDec(r.data(), dm::DO_QUANTITA, dec(quantita));
    // The stored line value is 1 whatever the price and quantity are. An expected row amount such
    // as 2.50 x 40 = 100.00 therefore shows that the load multiplies the two and does not copy
    // this field.
    pds::setDec(r.data(), dm::DO_VALORE_RIGA, dec("1"));
    // 'N' leaves the line open to pricing. Once a saved payslip has turned it to 'S', a later
    // DOMI_CARICA passes over it.
    pds::setLettera(r.data(), dm::DO_PAGATA, 'N');
    return r;
}

// The line of a delivery as it stands in the archive.
std::string lineaLetta(int anno, int numero) {
    // The archive is opened again at each call, by a name relative to the current folder chosen in
    // SetUp, so the caller sees what the routine really wrote and not a copy kept by the test.
    const int fd = isam::isamoo("domi", 'r', 'm');
    EXPECT_GE(fd, 0);
    std::string r(dm::tracciato.lunghezza, '\0');
    // Only the key fields are filled. The month stays at zero, yet the read succeeds for lines of
    // February and of March, so year, employee, DO_7 and DO_11 are enough to find a line.
    pds::setLettera(r.data(), dm::DO_TIPO, 'B');
    pds::setIntero(r.data(), dm::DO_ANNO, anno);
    pds::setIntero(r.data(), dm::DO_DIPENDENTE, DIPENDENTE);
    pds::setIntero(r.data(), dm::DO_7, 1);
    pds::setIntero(r.data(), dm::DO_11, numero);
    // The same buffer gives the key and receives the record. A failed read is reported but does
    // not stop the function, which then returns the bare key, with no paid flag set in it.
    EXPECT_EQ(isam::isamrk(fd, r.data(), 0), 0);
    isam::isamcl(fd);
    return r;
}

// Each test starts with an empty delivery archive, three pay item definitions and a fresh context.
// Tests then either load deliveries into the grid or place a LADOM row by hand and run the
// surcharge and TFR step on it.
class LavoroDomicilio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The currency flag lives in module-wide values, not in the context, so it outlives the
        // fixture. TearDown puts it back to 0 to keep it from reaching other tests.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("domi", "/usr/pag/0001/domi");
        // The last argument is the unit of the item: the surcharge is monthly, 'M', and the TFR
        // share hourly, 'H'. The unit decides whether the share is priced by month, day or hour,
        // so a test that needs another one rewrites the definitions.
        pds::Record maggiorazione = prova::definizione(710, "MAGLD", '+', 'M');
        pds::Record tfr = prova::definizione(711, "TFRLD", '+', 'H');
        prova::scriviDefinizioni(
            {prova::definizione(LADOM, "LADOM", '+', 'N'), maggiorazione, tfr});
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 9);
        // Exactly eight characters are copied, blanks included and without a terminator, while the
        // program code above takes its terminator as the ninth byte.
        std::memcpy(ctx_->tipoOperazione, "IMM     ", 8);
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }
    // A fatal assertion inside a helper leaves the helper alone. The test goes on after a failed
    // insert, and its later expectations may then fail as a consequence.
    void aggiungi(const std::string& r) { ASSERT_EQ(testing::aggiungiRecord("domi", r), 0); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(LavoroDomicilio, ConsegneDelloStessoMeseInUnaRigaOInDue) {
    aggiungi(consegna(2024, 2, 1, LADOM, "10"));
    aggiungi(linea(2024, 2, 1, "2.50", "40"));
    aggiungi(consegna(2024, 2, 2, LADOM, "4"));
    aggiungi(linea(2024, 2, 2, "2.50", "20"));
    // A delivery of a month after the payslip's stays for a later payslip.
    aggiungi(consegna(2024, 4, 3, LADOM, "1"));
    aggiungi(linea(2024, 4, 3, "9", "9"));

    // Loading fills the grid from row 0 in delivery order. Without the gathering option each
    // delivery takes a row of its own: 2.50 x 40 = 100.00 in row 0 and 2.50 x 20 = 50.00 in row 1.
    // Row 2 must stay empty, or the April delivery has been taken too early.
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    ASSERT_EQ(codiceRiga(ctx_.get(), 0), LADOM);
    ASSERT_EQ(codiceRiga(ctx_.get(), 1), LADOM);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
    const char* r = riga(ctx_.get(), 0);
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "100.00");
    EXPECT_EQ(importo(r, f::RCB_ORE), "40.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO_UNITARIO), "2.50");
    EXPECT_EQ(leggiParola(r, f::RCB_TERNA, 0), 1);
    EXPECT_EQ(pds::lettera(r, f::RCB_FORZATURA), 'K');

    // With the gathering option the two deliveries become one row of several.
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    // The option is read from the employee master. The first load did not mark the lines as paid,
    // so the second finds both again and sums them: 100.00 + 50.00 = 150.00 in amount and 40 + 20
    // = 60 in quantity.
    pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_CUMULO_DOMICILIO, 'S');
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    r = riga(ctx_.get(), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "150.00");
    EXPECT_EQ(importo(r, f::RCB_ORE), "60.00");
    // A gathered row cannot name one delivery, so the first word of its RCB_TERNA holds this
    // marker in place of the 1 found in the ungathered row. Marking and freeing must then reach
    // all the deliveries behind the row.
    EXPECT_EQ(leggiParola(r, f::RCB_TERNA, 0), CONSEGNE_CUMULATE);

    // The total comes back as a seven-byte packed decimal, so the buffer and the length given to
    // Dec::carica have to match.
    char totale[7] = {};
    sbSommaRigheLadom(ctx_.get(), totale, 1);
    EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), "150.00");

    // Saving marks the lines of both deliveries of the gathered row; removing the row frees both.
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_SEGNA_PAGATE), 0);
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 1).data(), dm::DO_PAGATA), 'S');
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 2).data(), dm::DO_PAGATA), 'S');
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_LIBERA_RIGA), 0);
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 1).data(), dm::DO_PAGATA), 'N');
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 2).data(), dm::DO_PAGATA), 'N');
}

// The January delivery precedes the valid one and gives no row, because its pay item is missing.
// Its quantity of 7 must be dropped with it: the February row shows 5.00 and not 12.00, and 2 x 5
// = 10.00.
TEST_F(LavoroDomicilio, UnaConsegnaSenzaCausaleNonPassaLaQuantitaAllaSeguente) {
    aggiungi(consegna(2024, 1, 1, 999, "1"));  // its pay item is not defined
    aggiungi(linea(2024, 1, 1, "3", "7"));
    aggiungi(consegna(2024, 2, 2, LADOM, "1"));
    aggiungi(linea(2024, 2, 2, "2", "5"));
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    const char* r = riga(ctx_.get(), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), LADOM);
    EXPECT_EQ(importo(r, f::RCB_ORE), "5.00");
    EXPECT_EQ(importo(r, f::RCB_LAVORO, 2), "5.00");
    EXPECT_EQ(importo(r, f::RCB_IMPORTO), "10.00");
}

TEST_F(LavoroDomicilio, LaBustaSalvataSegnaLeRigheELaCancellazioneLeLibera) {
    aggiungi(consegna(2024, 3, 1, LADOM, "5"));
    aggiungi(linea(2024, 3, 1, "1", "5"));
    // A line of a lira year priced into a euro payslip: 19,362.70 lire are 10 euro.
    aggiungi(consegna(2001, 12, 4, LADOM, "1"));
    aggiungi(linea(2001, 12, 4, "19362.70", "2"));
    // The payslip moves back to January 2002, so the December 2001 line is due while the March
    // 2024 delivery lies in its future. Row 0 can then hold the lira line alone.
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2002);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 1);
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    // The price is converted before it is multiplied: 10 euro x 2 = 20.00. Without the conversion
    // the row would show 38,725.40.
    EXPECT_EQ(importo(riga(ctx_.get(), 0), f::RCB_IMPORTO), "20.00");

    // The March 2024 payslip with its row.
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    ASSERT_EQ(codiceRiga(ctx_.get(), 0), LADOM);
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_SEGNA_PAGATE), 0);
    std::string l = lineaLetta(2024, 1);
    EXPECT_EQ(pds::lettera(l.data(), dm::DO_PAGATA), 'S');
    // Marking also stamps the payslip's year and month on the line, which ties the line to the
    // payslip that paid it.
    EXPECT_EQ(pds::intero(l.data(), dm::DO_ANNO_BUSTA), 2024);
    EXPECT_EQ(pds::intero(l.data(), dm::DO_MESE_BUSTA), 3);

    // A paid line is not priced again by another payslip's new immission...
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 0);

    // ...and the deletion of the March payslip frees it.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
    // The grid is empty at this point, since the April load found nothing to price. The release
    // therefore has to work from the payslip's year and month, which is why the month is set back
    // to 3 first.
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_LIBERA_MESE), 0);
    l = lineaLetta(2024, 1);
    EXPECT_EQ(pds::lettera(l.data(), dm::DO_PAGATA), 'N');
    EXPECT_EQ(pds::intero(l.data(), dm::DO_ANNO_BUSTA), 0);
    EXPECT_EQ(pds::intero(l.data(), dm::DO_MESE_BUSTA), 0);

    // The removal of the row frees its delivery alone.
    for (int n = 0; n < RIGHE_CONTESTO; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    // The line was freed just above, so it can be loaded and marked again. This time it is
    // released through row 0 and not through the month.
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_SEGNA_PAGATE), 0);
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 1).data(), dm::DO_PAGATA), 'S');
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_LIBERA_RIGA), 0);
    EXPECT_EQ(pds::lettera(lineaLetta(2024, 1).data(), dm::DO_PAGATA), 'N');
}

TEST_F(LavoroDomicilio, MaggiorazioneEQuotaTfrDallaBaseDelLavoroADomicilio) {
    prova::riga(ctx_.get(), 0, 'C', LADOM, "LADOM ");
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, dec("1000"));
    // Option 1 starts from this unit price, not from the row amount, and multiplies the resulting
    // share by the payslip's hours set below.
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO_UNITARIO, dec("10"));
    pds::setDec(ctx_.busta(), bu::BU_ORE_LAVORATE, dec("100"));
    LavoroDomicilioPeriodo& p = ctx_->lavoroDomicilio;
    dec("10").salva(p.percentualeMaggiorazione, 7);
    dec("7.4").salva(p.percentualeTfr, 7);
    p.opzioneQuotaTfr = '1';

    sbCalcolaLavoroDomicilio(ctx_.get(), ctx_->altriDatiBusta);
    // Base 1,000.00; surcharge 10 % = 100.00, which joins the base.
    EXPECT_EQ(importo(riga(ctx_.get(), 1), f::RCB_IMPORTO), "100.00");
    // The home-work base is written back to the payslip with the surcharge included, 1,000.00 +
    // 100.00.
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_DOMICILIO), "1100.00");
    // Option 1: (10 + 10 x 10 %) x 12 x 7.4 % / 13.5 = 0.72356 an hour, for 100 hours.
    const char* tfr = riga(ctx_.get(), 2);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 711);
    // The unit value reads 0.72 at two decimals, but the amount is 72.36 and not 72.00, so the
    // multiplication uses the value with its further decimals.
    EXPECT_EQ(importo(tfr, f::RCB_IMPORTO_UNITARIO, 0), "0.72");
    EXPECT_EQ(importo(tfr, f::RCB_IMPORTO), "72.36");

    // A full grid takes neither row.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        prova::riga(ctx_.get(), n, 'C', 900 + n);
    const std::string piena = prova::griglia(ctx_.get());
    // The function is called directly here because its return value matters: 1 says the rows could
    // not be placed. Comparing the whole grid shows that no existing row was overwritten to make
    // room.
    EXPECT_EQ(fnInserisciCausaliLavoroDomicilio(ctx_.get(), ctx_->altriDatiBusta), 1);
    EXPECT_EQ(prova::griglia(ctx_.get()), piena);
}

// Option 2: the share is 7.4 % of the LADOM amounts plus the 10 % surcharge on the home-work base
// of 1,000.00, (1,000.00 + 100.00) x 7.4 % = 81.40 a month, priced by the definition's unit on
// contract "01" level 5 (26 days and 173 hours a month): monthly 81.40; daily 81.40 / 26 =
// 3.13077 for 20 days, 62.62; hourly 81.40 / 173 = 0.47052 for 160 hours, 75.28. A contract
// without the days of its month refuses a daily share, told, with no row.
TEST_F(LavoroDomicilio, QuotaTfrSulleOreOIGiorniDelContratto) {
    namespace tc = pds::tabco;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record contratto(tc::tracciato);
    contratto.setTesto(tc::TC_TIPO, "1");
    contratto.setTesto(tc::TC_CONTRATTO, "01");
    contratto.setTesto(tc::TC_LIVELLO, "5");
    contratto.setDec(tc::TC_GIORNI_MESE_CONTRATTO, dec("26"));
    contratto.setDec(tc::TC_ORE_MESE_CONTRATTO, dec("173"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
    // The same record is reused for level 6 with only the days set to zero. The 173 hours remain,
    // so the refusal of the daily share can come only from the missing days.
    contratto.setTesto(tc::TC_LIVELLO, "6");
    contratto.setDec(tc::TC_GIORNI_MESE_CONTRATTO, dec("0"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
    pds::setTesto(ctx_.busta(), bu::BU_CONTRATTO, "01");
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 20);
    pds::setDec(ctx_.busta(), bu::BU_ORE_LAVORATE, dec("160"));
    struct Caso {
        char unita;
        const char* livello;
        const char* quantita;
        const char* valore;
        const char* importo;
    };
    // Empty strings mark the case that must be refused. The monthly share carries an amount alone,
    // with quantity and unit value at zero. The others need five decimals: 3.13 x 20 would give
    // 62.60 and not 62.62.
    const Caso casi[] = {
        {'M', "5", "0.00000", "0.00000", "81.40"},
        {'G', "5", "20.00000", "3.13077", "62.62"},
        {'H', "5", "160.00000", "0.47052", "75.28"},
        {'G', "6", "", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.unita) + c.livello);
        // SetUp has already written this archive with an hourly share. It is released by its real
        // path before the definitions are rewritten, so that each case works with its own unit.
        isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/causa").c_str());
        prova::scriviDefinizioni({prova::definizione(LADOM, "LADOM", '+', 'N'),
                                  prova::definizione(710, "MAGLD", '+', 'M'),
                                  prova::definizione(711, "TFRLD", '+', c.unita)});
        pds::setTesto(ctx_.busta(), bu::BU_LIVELLO, c.livello);
        // Rows left by the previous case would push the new ones down, while the checks below
        // expect the TFR share in row 2, after LADOM and the surcharge.
        std::memset(&ctx_->righeCausali[0][0], 0, riga_causale::DIMENSIONE_TABELLA);
        prova::riga(ctx_.get(), 0, 'C', LADOM, "LADOM ");
        pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, dec("1000"));
        // The base is given by hand because the inserting function is called on its own. Setting
        // it again in each case keeps out whatever an earlier case left there.
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_DOMICILIO, dec("1000"));
        LavoroDomicilioPeriodo& p = ctx_->lavoroDomicilio;
        dec("10").salva(p.percentualeMaggiorazione, 7);
        dec("7.4").salva(p.percentualeTfr, 7);
        p.opzioneQuotaTfr = '2';
        testing::PromptScriptato prompt;
        if (*c.importo == '\0') {
            prompt.atteso(base::GenereMessaggio::Errore, "non ha i giorni del mese");
            EXPECT_EQ(fnInserisciCausaliLavoroDomicilio(ctx_.get(), ctx_->altriDatiBusta), 1);
            // Only row 2, the place of the TFR share, is checked. Nothing is asserted here about
            // the surcharge row.
            EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
        } else {
            EXPECT_EQ(fnInserisciCausaliLavoroDomicilio(ctx_.get(), ctx_->altriDatiBusta), 0);
            const char* tfr = riga(ctx_.get(), 2);
            EXPECT_EQ(codiceRiga(ctx_.get(), 2), 711);
            EXPECT_EQ(pds::dec(tfr, f::RCB_ORE).testo(5), c.quantita);
            EXPECT_EQ(pds::dec(tfr, f::RCB_IMPORTO_UNITARIO).testo(5), c.valore);
            EXPECT_EQ(importo(tfr, f::RCB_IMPORTO), c.importo);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The payslip's own subjection step takes each of the two rows set into the gross pay and the
// income-tax base: the 10 % surcharge on 1,000.00 (100.00) and the TFR quota of 100 hours at
// 0.72356 (72.36), 172.36 in all, with no stop of the calculation.
TEST_F(LavoroDomicilio, LeRigheDelLavoroADomicilioRaggiungonoIlLordo) {
    // Both items are of the gross-pay category.
    pds::Record maggiorazione = prova::definizione(710, "MAGLD", '+', 'M');
    pds::Record tfr = prova::definizione(711, "TFRLD", '+', 'H');
    for (pds::Record* d : {&maggiorazione, &tfr})
        pds::setLettera(d->dati(), pds::causa::CA_CATEGORIA, '0');
    // The definitions written by SetUp lack the category just set, so they are replaced before the
    // calculation reads them.
    isam::rilasciaArchivio(env::percorsoReale("/usr/pag/base/causa").c_str());
    prova::scriviDefinizioni({prova::definizione(LADOM, "LADOM", '+', 'N'), maggiorazione, tfr});
    testing::creaArchivio("tabe", "/usr/pag/base/tabe");
    std::string generale(2048, '\0');
    pds::setLettera(generale, pds::tabe::TE_TIPO, '1');
    pds::setIntero(generale, pds::tabe::TE_NUMERO, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale), 0);
    prova::riga(ctx_.get(), 0, 'C', LADOM, "LADOM ");
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, dec("1000"));
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO_UNITARIO, dec("10"));
    pds::setDec(ctx_.busta(), bu::BU_ORE_LAVORATE, dec("100"));
    LavoroDomicilioPeriodo& p = ctx_->lavoroDomicilio;
    dec("10").salva(p.percentualeMaggiorazione, 7);
    dec("7.4").salva(p.percentualeTfr, 7);
    p.opzioneQuotaTfr = '1';
    testing::PromptScriptato prompt;
    sbCalcolaLavoroDomicilio(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(riga(ctx_.get(), 1), f::RCB_IMPORTO), "100.00");
    EXPECT_EQ(importo(riga(ctx_.get(), 2), f::RCB_IMPORTO), "72.36");
    // The LADOM row was placed by the test and is not part of this total. The gross pay holds just
    // the two rows that the step inserted, 100.00 + 72.36.
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_TOTALE_LORDO), "172.36");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_IRPEF), "172.36");
}

TEST_F(LavoroDomicilio, GiorniDiAssenzaDellaBustaBase) {
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    pds::Record ferie = prova::definizione(720, "FERETH", '+', 'H');
    prova::scriviDefinizioni({ferie});
    pds::setDec(ctx_.busta(), bu::BU_ORE_GIORNALIERE, dec("8"));
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI, 6);
    prova::riga(ctx_.get(), 0, 'C', 720, "FERETH");
    pds::setDec(riga(ctx_.get(), 0), f::RCB_ORE, dec("32"));
    pds::setLettera(ctx_->anagraficaDipendente, pds::dip::DIP_CLASSE_ORARIO, '1');

    ctx_->calendarioConGiorniS = 0;
    sbValorizzaOreGiorniAssenze(ctx_.get());
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSENZA), 10);  // 32 h / 8 + 6
    // A calendar with 'S' days counts six days for every five.
    ctx_->calendarioConGiorniS = 1;
    // The six-for-five ratio applies to the whole count, 10 x 6 / 5 = 12, not to the four days of
    // absence alone. The second call also replaces the earlier 10 and does not add to it.
    sbValorizzaOreGiorniAssenze(ctx_.get());
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSENZA), 12);
    // An additional payslip is left alone.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    // The field is cleared first, so any value written for the additional payslip would show.
    pds::setIntero(ctx_.busta(), bu::BU_GIORNI_ASSENZA, 0);
    sbValorizzaOreGiorniAssenze(ctx_.get());
    EXPECT_EQ(pds::intero(ctx_.busta(), bu::BU_GIORNI_ASSENZA), 0);
}

TEST_F(LavoroDomicilio, ArchivioMancanteNonScriveNulla) {
    // The new folder has no delivery archive. The routine still returns 0, so a caller learns of
    // the failure from the message and not from the result.
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    const std::string prima = prova::griglia(ctx_.get());
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio : domi");
    EXPECT_EQ(fnAggiornaArchivioDomi(ctx_.get(), 0, DOMI_CARICA), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
}

}  // namespace
}  // namespace kal::payslip
