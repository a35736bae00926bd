// The income-tax amounts of a payslip that the suite's income-tax items carry: the tax withheld
// and the taxable amount in an ordinary month, in the year-end adjustment by the company's option
// and the withholding mode, and for a termination; the income and taxable income of the No Tax
// Area by year, with and without the taxable income asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/imposta/causali_irpef_esterne.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;

Dec d(const char* t) {
    return *Dec::daTesto(t);
}

// An employee paid 2,500.00 a month in 2024 (30,000.00 a year). A month's gross tax on the
// annualised bands: 2,333.33 x 23 % + 166.67 x 35 % = 536.67 + 58.33 = 595.00; the employment
// deduction of 2024 for 30,000.00: 1,910 x (50,000 - 30,000) / 22,000 = 1,736.36 + 65.00 =
// 1,801.36 a year, 150.11 a month; tax withheld 595.00 - 150.11 = 444.89. The year's gross tax
// 28,000 x 23 % + 2,000 x 35 % = 7,140.00, less 1,801.36: 5,338.64 due at the adjustment.
struct Caso {
    const char* nome;
    int mese;
    int meseConguaglio;      // the company's adjustment month, 0 December
    char opzione;            // the company's option for the adjustment's withholding
    char modo;               // the payslip's withholding mode
    bool differenza;         // the adjustment carries the difference
    bool cessazione;         // termination payslip
    char collegata;          // master: linked termination
    char nonRimborsato;      // master: credit not refunded
    const char* soglia;      // threshold
    const char* saldo;       // annual tax of the adjustment
    const char* trattenuta;  // tax withheld by the payslip
    const char* detrazioneTabella;
    const char* aggiunto;
    int esito;
    const char* ritenuta;
    const char* imponibile;
};

TEST(CausaliIrpefEsterne, RitenutaEImponibileDellaBusta) {
    for (const Caso& c : {
             // 595.00 - 150.11 = 444.89, no threshold: all taxable, all withheld.
             Caso{"mese ordinario", 3, 0, 'N', ' ', false, false, 'N', 'N', "0", "0", "444.89", "0",
                  "0", -1, "444.89", "444.89"},
             // 444.89 - 44.89 of the table deduction = 400.00, plus 100.00 added.
             Caso{"detrazione di tabella e importo aggiunto", 3, 0, 'N', ' ', false, false, 'N',
                  'N', "0", "0", "444.89", "44.89", "100", -1, "444.89", "500.00"},
             // Gross tax 595.00 below a threshold of 600.00.
             Caso{"sotto la soglia", 3, 0, 'N', ' ', false, false, 'N', 'N', "600", "0", "444.89",
                  "0", "0", 0, "0", "0"},
             // 444.89 - 300.00 of threshold.
             Caso{"oltre la soglia", 3, 0, 'N', ' ', false, false, 'N', 'N', "300", "0", "444.89",
                  "0", "0", -1, "444.89", "144.89"},
             Caso{"credito non rimborsato", 3, 0, 'N', ' ', false, false, 'N', 'S', "0", "0",
                  "444.89", "0", "0", -1, "444.89", "0"},
             // December: 5,338.64 due less 440.00 withheld = 4,898.64.
             Caso{"conguaglio per differenza", 12, 0, 'N', ' ', true, false, 'N', 'N', "0",
                  "5338.64", "440", "0", "0", -1, "440.00", "4898.64"},
             Caso{"conguaglio per imposta annua", 12, 0, 'N', ' ', false, false, 'N', 'N', "0",
                  "5338.64", "440", "0", "0", -1, "0", "5338.64"},
             // Mode 1 under the company's option: the option's amounts (30,000.00 and 5,100.00).
             Caso{"opzione aziendale modo 1", 12, 0, 'S', '1', false, false, 'N', 'N', "0",
                  "5338.64", "440", "0", "0", -1, "5100.00", "30000.00"},
             // Neither mode 1 nor 2 under the option: as an ordinary month.
             Caso{"opzione aziendale senza modo", 12, 0, 'S', ' ', false, false, 'N', 'N', "0",
                  "5338.64", "444.89", "0", "0", -1, "444.89", "444.89"},
             // A March termination linked to the credit: the annual tax of its adjustment.
             Caso{"cessazione collegata", 3, 0, 'N', ' ', false, true, 'S', 'N', "0", "1200",
                  "444.89", "0", "0", -1, "444.89", "1200.00"},
             Caso{"cessazione non collegata", 3, 0, 'N', ' ', false, true, 'N', 'N', "0", "1200",
                  "444.89", "0", "0", -1, "444.89", "0"},
             // January adjustment of a company adjusting in January: the termination counts as
             // linked for the call.
             Caso{"cessazione di gennaio", 1, 1, 'N', ' ', false, true, 'N', 'N', "0", "1200",
                  "444.89", "0", "0", -1, "0", "1200.00"},
         }) {
        SCOPED_TRACE(c.nome);
        pds::Record busta(bu::tracciato);
        busta.setTesto(bu::BU_TIPO, "B");
        busta.setIntero(bu::BU_ANNO, 2024);
        busta.setIntero(bu::BU_DIPENDENTE, 12);
        busta.setIntero(bu::BU_MESE, c.mese);
        busta.setTesto(bu::BU_GENERE, "B");
        busta.setTesto(bu::BU_MODO_RITENUTA_IRPEF, std::string(1, c.modo));
        busta.setTesto(bu::BU_CONGUAGLIO_DIFFERENZA, c.differenza ? "S" : "N");
        busta.setTesto(bu::BU_CONGUAGLIO_CESSAZIONE, c.cessazione ? "S" : "N");
        pds::setDec(busta.dati(), bu::BU_IMPOSTA_LORDA, d("595"));
        pds::setDec(busta.dati(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, d("150.11"));
        pds::setDec(busta.dati(), bu::BU_IMPOSTA_DOVUTA, d(c.soglia));
        pds::setDec(busta.dati(), bu::BU_SALDO_CONGUAGLIO, d(c.saldo));
        pds::setDec(busta.dati(), bu::BU_IRPEF_TRATTENUTA, d(c.trattenuta));
        pds::setDec(busta.dati(), bu::BU_IMPONIBILE_IRPEF_OPZIONE, d("30000"));
        pds::setDec(busta.dati(), bu::BU_IRPEF_TRATTENUTA_OPZIONE, d("5100"));
        pds::Record nuovo(ab::tracciato);
        pds::setDec(nuovo.dati(), ab::AB_NC_DETRAZIONE_TABELLA, d(c.detrazioneTabella));
        pds::setDec(nuovo.dati(), ab::AB_NC_IMPONIBILE_AGGIUNTO, d(c.aggiunto));
        pds::Record anagrafica(dip::tracciato);
        anagrafica.setTesto(dip::DIP_CREDITO_CESSAZIONE_COLLEGATO, std::string(1, c.collegata));
        anagrafica.setTesto(dip::DIP_CREDITO_NON_RIMBORSATO, std::string(1, c.nonRimborsato));
        pds::Record ditta(dt::tracciato);
        ditta.setIntero(dt::DT_MESE_CONGUAGLIO, c.meseConguaglio);
        ditta.setTesto(dt::DT_CONGUAGLIO_AGGIUNTIVE, std::string(1, c.opzione));
        const std::vector<char> sBuste(4096, '\0');
        Dec ritenuta = d("1");
        Dec imponibile = d("1");
        EXPECT_EQ(fnCaricaCausaliIRPEFBusta(busta.dati(), nuovo.dati(), sBuste.data(),
                                            anagrafica.dati(), ditta.dati(), ritenuta, imponibile),
                  c.esito);
        EXPECT_EQ(ritenuta, d(c.ritenuta)) << ritenuta.testo(2);
        EXPECT_EQ(imponibile, d(c.imponibile)) << imponibile.testo(2);
        // The master's mark is the same after the call.
        EXPECT_EQ(pds::lettera(anagrafica.dati(), dip::DIP_CREDITO_CESSAZIONE_COLLEGATO),
                  c.collegata);
    }
}

// An employee who declared 18,000.00 on his payslip (20,000.00 in his master), whose year's total
// income in the new-adjustment record is 21,500.00 and whose termination figure is 19,250.00.
TEST(CausaliIrpefEsterne, RedditoEImponibileNoTax) {
    const struct {
        const char* nome;
        int anno;
        int conImponibile;
        bool conguaglio, cessazione;
        char detrazioniLavoratore, detrazioniFamiliari, categoria;
        bool senzaRedditoBusta;
        const char* reddito;
        const char* imponibile;
    } casi[] = {
        {"2005 mese", 2005, 0, false, false, ' ', ' ', ' ', false, "18000.00", "0.00"},
        {"2005 reddito dell'anagrafica", 2005, 0, false, false, ' ', ' ', ' ', true, "20000.00",
         "0.00"},
        {"2005 conguaglio", 2005, 0, true, false, ' ', ' ', ' ', false, "21500.00", "0.00"},
        {"2006 senza categoria ne' familiari", 2006, 0, false, false, ' ', 'N', 'N', false, "0.00",
         "0.00"},
        {"2006 con imponibile", 2006, 1, false, false, ' ', ' ', ' ', false, "18000.00",
         "21500.00"},
        {"2007 con imponibile, cessazione", 2007, 1, false, true, ' ', ' ', ' ', false, "19250.00",
         "21500.00"},
        {"2007 senza imponibile", 2007, 0, false, false, ' ', ' ', ' ', false, "18000.00", "0.00"},
        {"2008 con imponibile", 2008, 1, false, false, ' ', ' ', ' ', false, "18000.00",
         "21500.00"},
        {"2008 cessazione", 2008, 1, false, true, ' ', ' ', ' ', false, "19250.00", "21500.00"},
        {"2009 conguaglio", 2009, 0, true, false, ' ', ' ', ' ', false, "21500.00", "0.00"},
        {"2009 senza detrazioni", 2009, 1, false, false, 'N', 'N', ' ', false, "0.00", "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::Record busta(bu::tracciato), anagrafica(dip::tracciato), altri(ab::tracciato),
            conguaglio(ab::tracciato);
        busta.setIntero(bu::BU_ANNO, c.anno);
        if (!c.senzaRedditoBusta) busta.setDec(bu::BU_REDDITO_NOTAX, d("18000"));
        if (c.conguaglio) pds::setLettera(busta.dati(), bu::BU_CONGUAGLIO_FISCALE, 'C');
        if (c.cessazione) pds::setLettera(busta.dati(), bu::BU_CONGUAGLIO_CESSAZIONE, 'S');
        pds::setLettera(busta.dati(), bu::BU_CATEGORIA_LAVORATORE, 'N');
        anagrafica.setDec(dip::DIP_REDDITO_PRESUNTO, d("20000"));
        pds::setLettera(anagrafica.dati(), dip::DIP_DETRAZIONI_LAVORATORE, c.detrazioniLavoratore);
        pds::setLettera(anagrafica.dati(), dip::DIP_DETRAZIONI_FAMILIARI, c.detrazioniFamiliari);
        pds::setLettera(anagrafica.dati(), dip::DIP_CATEGORIA_LAVORATORE, c.categoria);
        pds::setDec(altri.dati(), ab::AB_REDDITO_DETRAZIONI, d("19250"));
        pds::setDec(conguaglio.dati(), ab::AB_NC_REDDITO_DETRAZIONI, d("21500"));
        Dec reddito, imponibile;
        sbImponibileIRPEFNoTaxBusta(busta.dati(), anagrafica.dati(), altri.dati(),
                                    conguaglio.dati(), reddito, imponibile, c.conImponibile);
        EXPECT_EQ(reddito.testo(2), c.reddito);
        EXPECT_EQ(imponibile.testo(2), c.imponibile);
    }
}

}  // namespace
}  // namespace kal::payslip
