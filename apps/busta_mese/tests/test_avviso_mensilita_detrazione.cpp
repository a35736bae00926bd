// The sample clerk's December 2024 base payslip when his company pays the 13th month in it, as a
// consultant sets such a company up: the company's 13th month closes its accrual year in December
// and is paid on the base payslip ('B'); the clerk accrues his additional pays by the month ('M')
// and his numeric sheet holds the eleven months January to November accrued; the 13th-month item
// is the full-time monthly one ("TREDI "), valued by the pay-item computation, part of the gross
// pay and counting the minimum, the cost-of-living allowance, the superminimum and the seniority
// steps whole.
//
// With it, his numeric sheet may hold 13th-month accruals "in detrazione" (accrual his events of
// the year did not let accrue). When his INPS allowance table does not ask for the additional pays
// in deduction, the payslip pays the whole 13th month and the operator is told that the sheet's
// amount is left out; when the table asks for it, the amount becomes the deduction row and there
// is nothing to tell.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace ca = pds::causa;
namespace dd = pds::dipd;
namespace dt = pds::ditte;
namespace tc = pds::tabco;

core::Dec importo(const char* testo) {
    return *core::Dec::daTesto(testo);
}

// The employee's INPS allowance table of the contract tables.
constexpr int TABELLA_INDENNITA = 7;
// The sample's 13th-month item, and the code given here to the 13th-month deduction item.
constexpr int VOCE_TREDICESIMA = 4;
constexpr int VOCE_DETRAZIONE_TREDICESIMA = 30;

// The warning as the operator reads it.
constexpr const char* AVVISO =
    "Sulla scheda numerica sono presenti importi \"In detrazione\" della tredicesima mensilit\xe0"
    " erogata in busta, se si vuole tenerne conto occorre selezionare la casella \"Mensilit\xe0"
    " aggiuntive in detrazione\" posta all'interno della tabella indennit\xe0"
    " c/INPS associata al dipendente.";

class TredicesimaInBustaDicembre : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        ASSERT_NO_FATAL_FAILURE(app::prova::preparaDicembreImpiegato());
        ASSERT_NO_FATAL_FAILURE(genereTredicesima('B'));
        ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaAnagraficaImpiegato([](char* a) {
            pds::setIntero(a, pds::dip::DIP_TABELLA_INDENNITA, TABELLA_INDENNITA);
            pds::setLettera(a, pds::dip::DIP_TIPO_TREDICESIMA, 'M');
        }));
        ASSERT_NO_FATAL_FAILURE(vociTredicesima());
        ASSERT_NO_FATAL_FAILURE(schedaNumerica("0"));
        ASSERT_NO_FATAL_FAILURE(tabellaIndennita(' '));
    }

    // The company pays the 13th month in December, on the payslip of kind `genere`.
    static void genereTredicesima(char genere) {
        isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'm');
        ASSERT_TRUE(ditte);
        std::string d(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
        pds::setLettera(d.data(), dt::DT_TIPO, 'A');
        pds::setIntero(d.data(), dt::DT_DITTA, 1);
        ASSERT_EQ(ditte.leggiEsatto(d), 0);
        pds::setLettera(d.data(), dt::DT_TREDICESIMA, 'S');
        pds::setLettera(d.data(), dt::DT_TREDICESIMA_IN_BUSTA, genere);
        pds::setIntero(d.data(), dt::DT_FINE_MATURAZIONE_13, 12);
        ASSERT_EQ(ditte.riscrivi(d), 0);
    }

    // The 13th-month item made the full-time monthly one, and the 13th-month deduction item.
    static void vociTredicesima() {
        isam::ArchivioAperto causa("/usr/pag/base/causa", 'u', 'm');
        ASSERT_TRUE(causa);
        std::string c(static_cast<std::size_t>(causa.lunghezzaRecord()), '\0');
        pds::setLettera(c.data(), ca::CA_TIPO, ' ');
        pds::setIntero(c.data(), ca::CA_CODICE, VOCE_TREDICESIMA);
        ASSERT_EQ(causa.leggiEsatto(c), 0);
        pds::setTesto(c.data(), ca::CA_CLASSE, "TREDI ");
        pds::setLettera(c.data(), ca::CA_TIPO_VALORIZZAZIONE, '0');
        pds::setLettera(c.data(), ca::CA_CATEGORIA, '0');
        for (int colonna = 0; colonna < 4; ++colonna)
            pds::setDec(c.data(), ca::CA_PERCENTUALE, importo("100"), colonna);
        ASSERT_EQ(causa.riscrivi(c), 0);
        pds::setIntero(c.data(), ca::CA_CODICE, VOCE_DETRAZIONE_TREDICESIMA);
        pds::setTesto(c.data(), ca::CA_DESCRIZIONE, "Ratei 13^ in detrazione");
        pds::setTesto(c.data(), ca::CA_CLASSE, "DETR13");
        pds::setLettera(c.data(), ca::CA_SEGNO, '-');
        for (int colonna = 0; colonna < 4; ++colonna)
            pds::setDec(c.data(), ca::CA_PERCENTUALE, core::Dec{}, colonna);
        ASSERT_EQ(causa.aggiungi(c), 0);
    }

    // The 2024 numeric sheet: January to November accrued by the month (11 months full-time)
    // and `detrazione` of the 13th month in deduction.
    static void schedaNumerica(const char* detrazione) {
        std::string altri(static_cast<std::size_t>(dd::tracciato.lunghezza), '\0');
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), 2024, 1,
                                                                   labor::files::MODO_LEGGI, 1),
                  0);
        pds::setIntero(altri.data(), dd::DD_MESI_RATEI_TEMPO_PIENO, 11, 0);
        pds::setDec(altri.data(), dd::DD_MATURATO_TEMPO_PIENO, importo("11"), 0);
        pds::setLettera(altri.data(), dd::DD_TIPO_RATEI, 'M');
        pds::setDec(altri.data(), dd::DD_DETRAZIONE_TEMPO_PIENO, importo(detrazione), 0);
        ASSERT_EQ(labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), 2024, 1,
                                                                   labor::files::MODO_SCRIVI, 1),
                  0);
    }

    // The employee's INPS allowance table with its "Mensilità aggiuntive in detrazione" switch.
    static void tabellaIndennita(char interruttore) {
        pds::Record t(tc::tracciato);
        t.setTesto(tc::TC_TIPO, "3");
        t.setIntero(tc::TC_CONTRATTO_NUMERO, TABELLA_INDENNITA);
        t.setTesto(tc::TC_LIVELLO, "I");
        t.setTesto(tc::TC_MENSILITA_IN_DETRAZIONE, std::string(1, interruttore));
        isam::ArchivioAperto tabco("/usr/pag/base/tabco", 'u', 'm');
        ASSERT_TRUE(tabco);
        std::string letto = t.immagine();
        if (tabco.leggiEsatto(letto) == 0)
            ASSERT_EQ(tabco.riscrivi(t.immagine()), 0);
        else
            ASSERT_EQ(tabco.aggiungi(t.immagine()), 0);
    }

    // A new December payslip, handed back unsaved: each computation starts afresh.
    static app::prova::Esecuzione dicembre() {
        return app::prova::eseguiCatturando([] {
            return app::calcolaBustaMese(app::RichiestaBusta{1, 1, 2024, 12}, stdout);
        });
    }

    kal::testing::RadiceTemporanea radice_;
};

// December's figures worked by hand. The month's pay is 2,130.56 + 156.96 = 2,287.52. The 13th
// month: 11 months accrued on the sheet + December = 12 instalments of 2,287.52 / 12, so one row
// "TREDI" of quantity 12 and amount 2,287.52. Gross 2 x 2,287.52 = 4,575.04; INPS base 4,575.00
// (to the euro); employee's IVS 9.19 % = 420.44. The 2024 IVS reduction is on the month's pay
// only, net of the 13th month, which takes none: 6 % of 4,575 - 2,288 (the 13th to the euro) =
// 2,287 (within 2,692): 137.22; withholding 420.44 - 137.22 = 283.22. IRPEF base 4,575.04 -
// 283.22 = 4,291.82, taxed on the month's brackets: 2,333.33 at 23 % = 536.67, 1,833.34 at 35 %
// = 641.67, 125.15 at 43 % = 53.81; gross tax 1,232.15.
TEST_F(TredicesimaInBustaDicembre, LaBustaDiDicembrePagaLaTredicesima) {
    const app::prova::Esecuzione e = dicembre();
    ASSERT_EQ(e.esito, 0) << e.testo;
    for (const char* atteso : {
             "C      4 TREDI  quantita' 12.00 importo 2287.52",
             "C  10465        quantita' 1.00 importo 137.22",
             "Totale lordo: 4575.04",
             "Imponibile contributivo: 4575.00",
             "Ritenute INPS: 283.22",
             "Imponibile IRPEF: 4291.82",
             "Imposta lorda: 1232.15",
         })
        EXPECT_NE(e.testo.find(atteso), std::string::npos) << atteso << "\n" << e.testo;
    // In 2024 the 13th month takes no reduction of its own.
    EXPECT_EQ(e.testo.find("C  10467"), std::string::npos) << e.testo;
}

// The warning speaks only when the sheet holds an amount in deduction of a pay the payslip pays
// and the allowance table leaves it out; with the table's switch the amount is the deduction row.
TEST_F(TredicesimaInBustaDicembre, AvvisaDelleDetrazioniCheLaTabellaIgnora) {
    const struct {
        const char* caso;
        char interruttore;
        const char* detrazione;
        char genere;  // payslip kind the company pays the 13th month in
        bool avviso;
        bool rigaDetrazione;
    } casi[] = {
        {"tabella senza detrazioni, 150.00 in scheda", ' ', "150", 'B', true, false},
        {"tabella con le detrazioni", 'S', "150", 'B', false, true},
        {"nulla in detrazione", ' ', "0", 'B', false, false},
        {"tredicesima su una busta propria", ' ', "150", 'A', false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(tabellaIndennita(c.interruttore));
        ASSERT_NO_FATAL_FAILURE(schedaNumerica(c.detrazione));
        ASSERT_NO_FATAL_FAILURE(genereTredicesima(c.genere));
        const app::prova::Esecuzione e = dicembre();
        ASSERT_EQ(e.esito, 0) << e.testo;
        const std::size_t tredicesima = e.testo.find(" TREDI  quantita' 12.00 importo 2287.52");
        EXPECT_EQ(tredicesima != std::string::npos, c.genere == 'B') << e.testo;
        EXPECT_EQ(e.testo.find(AVVISO) != std::string::npos, c.avviso) << e.testo;
        EXPECT_EQ(
            e.testo.find("C     30 DETR13 quantita' 0.00 importo -150.00") != std::string::npos,
            c.rigaDetrazione)
            << e.testo;
    }
}

}  // namespace
